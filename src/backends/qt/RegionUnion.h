#pragma once
// The union of rectangles as a region, made in one sweep from top to bottom. Adding the
// rectangles one by one to a region (as a series of QWidget::update calls does) costs more
// with each one; an outline as large as the picture reports some 60 rectangles per move.
#include <QRect>
#include <QRegion>

#include <vector>

namespace ui::qt {

QRegion UnionOf(const std::vector<QRect>& rects);

}  // namespace ui::qt
