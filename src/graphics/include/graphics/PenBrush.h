#pragma once
// The canvas's pen and brush, with the class library's setter rules.
#include <cstdint>

#include "graphics/Color.h"

namespace graphics {

enum TBrushStyle : std::int32_t {
  bsSolid = 0,
  bsClear = 1,
  bsHorizontal = 2,
  bsVertical = 3,
  bsFDiagonal = 4,
  bsBDiagonal = 5,
  bsCross = 6,
  bsDiagCross = 7,
};

class TPen {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor c) { color_ = c; }
  std::int32_t Width() const { return width_; }
  void SetWidth(std::int32_t w) { width_ = w < 1 ? 1 : w; }  // below 1 is stored as 1

 private:
  TColor color_ = clBlack;
  std::int32_t width_ = 1;
};

class TBrush {
 public:
  TColor Color() const { return color_; }
  // A colour set while the style is clear makes the brush solid, even the same colour.
  void SetColor(TColor c) {
    color_ = c;
    if (style_ == bsClear) style_ = bsSolid;
  }
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle s) { style_ = s; }

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

}  // namespace graphics
