#pragma once
// Qt's own texts (the file dialog's "Save", "Cancel", "File name", the message boxes' "Yes"
// and "No") in Slovak, as the window's captions are, whatever the locale.

namespace ui::qt {

// Installs Qt's Slovak translations (Debian's qt6-translations-l10n) into the application
// object; returns false when they are not installed.
bool InstallToolkitTranslations();

}  // namespace ui::qt
