#pragma once
// TLabel: a heading drawn by its parent. It sizes itself to its caption in the back end;
// Left and Top stay. Its own colour is clNone (no background) unless set.
#include "ui/Control.h"

namespace ui {

class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner);
  std::string_view ClassName() const override { return "TLabel"; }
};

}  // namespace ui
