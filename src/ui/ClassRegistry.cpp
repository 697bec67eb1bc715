/*
 * Turns a class name from a description into a new control by searching a fixed table of names and
 * creators. The match is exact, including case, and an unlisted name gives null, which the form
 * reader reports as an unknown class.
 */
#include "ui/ClassRegistry.h"

#include <array>
#include <utility>

#include "ui/Controls.h"

namespace ui {

namespace {

template <class C>
TControl* Make(TComponent* owner) {
  // The constructor enters the control in its owner's list, and the owner deletes it.
  return new C(owner);
}

constexpr std::array<std::pair<std::string_view, TControl* (*)(TComponent*)>, 7> kClasses{{
    {"TButton", &Make<TButton>},
    {"TColorListBox", &Make<TColorListBox>},
    {"TImage", &Make<TImage>},
    {"TLabel", &Make<TLabel>},
    {"TRadioButton", &Make<TRadioButton>},
    {"TSpeedButton", &Make<TSpeedButton>},
    {"TTrackBar", &Make<TTrackBar>},
}};

}  // namespace

TControl* CreateControl(std::string_view className, TComponent* owner) {
  for (const auto& [name, make] : kClasses)
    if (name == className) return make(owner);
  return nullptr;
}

}  // namespace ui
