// A 608 by 496 picture drawn through GDI: a top-down 32-bit DIB section in a
// memory DC, with the pen, the brush and the snapshot of a canvas script.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "Script.h"

namespace gdiref {

class GdiPicture {
 public:
  static constexpr int kWidth = 608;
  static constexpr int kHeight = 496;

  GdiPicture();
  ~GdiPicture();
  GdiPicture(const GdiPicture&) = delete;
  GdiPicture& operator=(const GdiPicture&) = delete;

  // Draws `op`; false when GDI changed pixels beyond the shape's reach (StrayPixels.h).
  bool apply(const Op& op);
  // Pixels as 0x00RRGGBB, top-down rows.
  std::vector<uint32_t> pixels() const;

 private:
  struct Surface {
    HBITMAP bitmap = nullptr;
    uint32_t* bits = nullptr;
  };
  static Surface CreateSurface();
  void SelectPen(uint32_t color, int width);
  void SelectBrush(uint32_t color, int style);
  void TakeSnapshot();
  void DrawSnapshot();
  void draw(const Op& op);

  HDC dc_;
  Surface picture_;
  HGDIOBJ originalBitmap_;
  HGDIOBJ originalPen_;
  HGDIOBJ originalBrush_;
  HPEN pen_ = nullptr;
  int penWidth_ = 1;
  HBRUSH brush_ = nullptr;
  Surface snapshot_;
};

}  // namespace gdiref
