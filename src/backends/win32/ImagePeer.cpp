/*
 * Copies the visible part of a picture to the form and translates between the form's coordinates
 * and the picture's, which differ by the control's Left and Top. PictureArea bounds both the
 * painting and the invalidating, so neither reaches past the picture or the control.
 */
#include "ImagePeer.h"

#include "GdiObjects.h"

namespace ui::win32 {

TRect ImagePeer::PictureArea() const {
  const graphics::TBitmap& picture = image_.Picture();
  TRect bounds = image_.BoundsRect();
  // A control 200 wide at 10 with a picture 120 wide gives 10 to 130; a wider picture is cut at
  // 210.
  return bounds.Intersected({bounds.Left, bounds.Top, bounds.Left + picture.Width(), bounds.Top + picture.Height()});
}

void ImagePeer::Paint(HDC dc, const RECT& update) {
  if (!control_) return;
  TRect area = PictureArea().Intersected(ToTRect(update));
  if (area.IsEmpty()) return;
  const graphics::TBitmap& picture = image_.Picture();
  // With the control at 10 and an update from 50, the copy starts at picture column 40.
  int pictureLeft = area.Left - image_.Left();
  int pictureTop = area.Top - image_.Top();
  int rows = static_cast<int>(area.Height());

  // A top-down DIB made of just the rows to copy, with the picture's full row length as the
  // stride: source row 0 is then the first row to show, whichever way GDI counts rows.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.Width();
  info.bmiHeader.biHeight = -rows;
  info.bmiHeader.biPlanes = 1;
  // At 32 bits a row takes Width * 4 bytes without padding. GDI steps through memory by that
  // amount, so the picture's rows must follow one another from the top down.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, area.Left, area.Top, static_cast<DWORD>(area.Width()), static_cast<DWORD>(rows), pictureLeft,
                    0, 0, static_cast<UINT>(rows), picture.ScanLine(pictureTop), &info, DIB_RGB_COLORS);
}

void ImagePeer::InvalidateRect(const TRect& pictureRect) {
  TRect onForm{pictureRect.Left + image_.Left(), pictureRect.Top + image_.Top(), pictureRect.Right + image_.Left(),
               pictureRect.Bottom + image_.Top()};
  // A change in a part that does not show leaves an empty rectangle, which InvalidateClient
  // ignores.
  form_.InvalidateClient(onForm.Intersected(PictureArea()));
}

void ImagePeer::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  image_.UserMouseDown(button, shift, x - image_.Left(), y - image_.Top());
}

void ImagePeer::MouseMove(TShiftState shift, int x, int y, bool over) {
  // While the mouse is captured, the picture coordinates can be negative or beyond the picture;
  // over tells whether the pointer is on the control.
  image_.UserMouseMove(shift, x - image_.Left(), y - image_.Top(), over);
}

void ImagePeer::MouseUp(TMouseButton button, TShiftState shift, int x, int y, bool over) {
  image_.UserMouseUp(button, shift, x - image_.Left(), y - image_.Top(), over);
}

}  // namespace ui::win32
