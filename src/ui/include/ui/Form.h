#pragma once
// TForm: a window. Left and Top are the screen position of its client area; Width and
// Height are the client area's size (ClientWidth, ClientHeight), the frame being added
// around it by the back end.
//
// A form class derives from TForm, overrides ClassName() with its own name and Publish()
// with its fields and handlers, and is created by TApplication::CreateForm, which reads its
// description through LoadForm (FormLoading.h). A form built in code (no description) is
// constructed, filled between BeginLoading() and EndLoading(), or simply used as it is.
#include <vector>

#include "ui/Published.h"
#include "ui/WinControl.h"

namespace ui {

class TForm : public TWinControl {
 public:
  // Sets the window defaults; reads nothing.
  explicit TForm(TComponent* owner);

  std::string_view ClassName() const override { return "TForm"; }
  const PropertyTable& Properties() const override;

  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  void SetClientWidth(int w) { SetWidth(w); }
  void SetClientHeight(int h) { SetHeight(h); }
  // (0, 0) to (ClientWidth, ClientHeight).
  TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }

  TNotifyEvent OnCreate;

  // The fields and handlers of the form class, gathered from Publish() on first use.
  const Published& PublishedNames();

  // The largest client width and height a form takes: above any screen there is (an 8K
  // screen is 7680 pixels wide), and small enough that its place plus its size never
  // leaves 32 bits. The back ends keep the native window within it.
  static constexpr int kMaxClientSize = 16384;

  // The back end reports the user's new client size, taken into 0..kMaxClientSize; no
  // control moves or resizes.
  void UserResized(int clientWidth, int clientHeight);

  // Raises OnCreate (the application does this once the description is loaded).
  void DoCreate();

 protected:
  virtual void Publish(Published& names) { (void)names; }

 private:
  Published published_;
  bool publishedGathered_ = false;
};

}  // namespace ui
