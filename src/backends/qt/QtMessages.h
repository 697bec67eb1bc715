#pragma once
// Qt's own messages as the program's: one line each, "kresbar: ...", on stderr. While the
// toolkit starts they are held back, and a fatal one (no usable platform plugin, a display
// that goes away during start-up) ends the process with one line and exit status 1, where Qt
// would print a paragraph and abort.
namespace ui::qt {

// Installs the message handler and holds messages back until EndStartMessages().
void BeginStartMessages();
// Prints the messages held back; later ones are printed as they come.
void EndStartMessages();

}  // namespace ui::qt
