#pragma once
// The control classes a description may create, by class name.
#include <string_view>

namespace ui {

class TComponent;
class TControl;

// A new control of the class named className ("TButton", "TImage", "TSpeedButton",
// "TRadioButton", "TLabel", "TColorListBox", "TTrackBar"), owned by owner (which frees it);
// nullptr for a name that is not a control class. The caller sets its name and parent.
TControl* CreateControl(std::string_view className, TComponent* owner);

}  // namespace ui
