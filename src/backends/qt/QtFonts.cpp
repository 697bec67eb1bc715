#include "QtFonts.h"

#include <QApplication>

namespace ui::qt {

QFont ToQFont(const TFont& font) {
  QFont result = QApplication::font();
  if (font.Name != "default") result.setFamilies({QString::fromStdString(font.Name), kFallbackFace});
  // A negative height is the em height (character height without internal leading), which is
  // what Qt's pixel size means; a positive one includes the leading and is taken as is.
  if (font.Height != 0) result.setPixelSize(font.Height < 0 ? -font.Height : font.Height);
  result.setBold(font.Style & fsBold);
  result.setItalic(font.Style & fsItalic);
  result.setUnderline(font.Style & fsUnderline);
  result.setStrikeOut(font.Style & fsStrikeOut);
  return result;
}

}  // namespace ui::qt
