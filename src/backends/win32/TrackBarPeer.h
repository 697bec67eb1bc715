#pragma once
// A slider: a native msctls_trackbar32 with a tick at every value below the channel. Its
// scroll notifications become the model's position; a mouse release on it is reported too.
#include "NativeControl.h"
#include "ui/TrackBar.h"

namespace ui::win32 {

class TrackBarPeer : public NativeControl {
 public:
  TrackBarPeer(FormContext& form, TTrackBar& bar) : NativeControl(form, bar), bar_(bar) {}

  void Create(int id) override;
  void OnScroll(int code) override;
  HBRUSH OnControlColor(HDC dc) override;

 protected:
  void ShowState() override;
  LRESULT SubclassMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

 private:
  TTrackBar& bar_;
};

}  // namespace ui::win32
