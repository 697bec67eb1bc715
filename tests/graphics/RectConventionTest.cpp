// TRect: right column and bottom row excluded, as GDI's Rectangle and FillRect.
#include <gtest/gtest.h>

#include <climits>

#include "graphics/Rect.h"

namespace graphics {
namespace {

TEST(RectConvention, RightAndBottomAreExcluded) {
  const TRect r{2, 3, 5, 7};
  EXPECT_EQ(r.Width(), 3);
  EXPECT_EQ(r.Height(), 4);
  EXPECT_TRUE(r.Contains(2, 3));
  EXPECT_TRUE(r.Contains(4, 6));
  EXPECT_FALSE(r.Contains(5, 6));
  EXPECT_FALSE(r.Contains(4, 7));
  EXPECT_FALSE(r.Contains(1, 3));
}

TEST(RectConvention, ZeroOrReversedExtentIsEmpty) {
  EXPECT_TRUE((TRect{2, 3, 2, 7}).IsEmpty());
  EXPECT_TRUE((TRect{2, 3, 5, 3}).IsEmpty());
  EXPECT_TRUE((TRect{5, 3, 2, 7}).IsEmpty());
  EXPECT_FALSE((TRect{2, 3, 3, 4}).IsEmpty());
}

TEST(RectConvention, ExtentOfTheWholeInt32RangeDoesNotOverflow) {
  const TRect all{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  EXPECT_EQ(all.Width(), std::int64_t{UINT32_MAX});
  EXPECT_EQ(all.Height(), std::int64_t{UINT32_MAX});
  EXPECT_FALSE(all.IsEmpty());
}

TEST(RectConvention, IntersectionAndUnion) {
  const TRect a{0, 0, 10, 10}, b{5, 6, 20, 8};
  EXPECT_EQ(a.Intersected(b), (TRect{5, 6, 10, 8}));
  EXPECT_EQ(a.Intersected({10, 0, 20, 10}), TRect{});  // touching edges share no pixel
  EXPECT_EQ(a.United(b), (TRect{0, 0, 20, 10}));
  EXPECT_EQ(a.United(TRect{}), a);
  EXPECT_EQ(TRect{}.United(b), b);
  EXPECT_EQ((TRect{50, 50, 50, 60}).United(b), b);  // an empty rectangle adds nothing, wherever it is
}

}  // namespace
}  // namespace graphics
