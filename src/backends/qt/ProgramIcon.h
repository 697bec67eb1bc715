#pragma once
// The program's icon: the pictures of the "MAINICON" resource, or the icon theme's "kresbar"
// where the program carries none.
#include <QIcon>

namespace ui::qt {

QIcon ProgramIcon();

}  // namespace ui::qt
