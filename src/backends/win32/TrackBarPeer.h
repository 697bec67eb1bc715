#pragma once
// A slider: a native msctls_trackbar32 with a tick at every value below the channel. Its raw
// mouse and keys go to the model, which decides how far they move it; the peer finds where a
// press landed (thumb, channel before or after it) and the value under the pointer, holds
// the mouse from a left press to its release, and shows the model's range and position.
#include "NativeControl.h"
#include "ui/TrackBar.h"

namespace ui::win32 {

class TrackBarPeer : public NativeControl {
 public:
  TrackBarPeer(FormContext& form, TTrackBar& bar) : NativeControl(form, bar), bar_(bar) {}

  void Create(int id) override;
  HBRUSH OnControlColor(HDC dc) override;

 protected:
  void ShowState() override;
  LRESULT SubclassMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

 private:
  TrackPart PartAt(LPARAM point) const;
  int ValueAt(LPARAM point) const;
  // Hands a mouse or key message to the model; false for the messages that are not input.
  bool DeliverInput(UINT msg, WPARAM wParam, LPARAM lParam);

  TTrackBar& bar_;
};

}  // namespace ui::win32
