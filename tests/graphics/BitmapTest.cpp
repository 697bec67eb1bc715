// The bitmap: copy-on-write sharing, and CopyFrom whose shortcut over the rectangle changed
// since the last shared pixels always gives the pixels of a full copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

#include "PixelTest.h"
#include "graphics/Bitmap.h"

namespace graphics {
namespace {

void Put(TBitmap& b, std::int32_t x, std::int32_t y, Pixel value) {
  b.BeginWrite({x, y, x + 1, y + 1})[static_cast<std::ptrdiff_t>(y) * b.Width() + x] = value;
}

TEST(Bitmap, NewBitmapIsBlackAndNegativeSizesCountAsZero) {
  TBitmap b(3, 2);
  EXPECT_EQ(b.Width(), 3);
  EXPECT_EQ(b.Height(), 2);
  for (std::int32_t y = 0; y < 2; ++y)
    for (std::int32_t x = 0; x < 3; ++x) EXPECT_EQ(b.PixelAt(x, y), 0u);
  b.SetSize(-4, 5);
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.Width(), 0);
  EXPECT_EQ(b.Bits(), nullptr);
  EXPECT_TRUE(TBitmap().Empty());
}

// A new picture is known to be all zeros until anything writes it, whichever bitmap writes
// the pixels it shares.
// Picture-size pixels have mappings of their own and the last freed one is reused for a copy:
// a new picture made after a drawn one is freed is still black, and a copy made into the
// reused block holds the source's pixels.
TEST(Bitmap, PictureSizeBlocksComeBackBlackAndCopiesExact) {
  const std::int32_t w = 608, h = 496;
  for (int round = 0; round < 3; ++round) {
    {
      TBitmap drawn(w, h);
      Pixel* px = drawn.BeginWrite(drawn.BoundsRect());
      std::fill(px, px + static_cast<std::ptrdiff_t>(w) * h, 0x00ABCDEFu);
    }
    TBitmap fresh(w, h);
    const Pixel* bits = fresh.Bits();
    EXPECT_TRUE(std::all_of(bits, bits + static_cast<std::ptrdiff_t>(w) * h, [](Pixel p) { return p == 0; }));
    Put(fresh, w - 1, h - 1, 0x00123456u);
    TBitmap copy;
    copy.Assign(fresh);
    { TBitmap dropped(w, h); Put(dropped, 0, 0, 0x00FFFFFFu); }  // frees a block for the copy to reuse
    Put(copy, 0, 0, 0x00654321u);
    EXPECT_EQ(copy.PixelAt(w - 1, h - 1), 0x00123456u);
    EXPECT_EQ(copy.PixelAt(1, 0), 0u);
    EXPECT_EQ(fresh.PixelAt(0, 0), 0u);
  }
}

TEST(Bitmap, BlankUntilItsPixelsAreWritten) {
  TBitmap picture(4, 4);
  EXPECT_TRUE(picture.Blank());
  EXPECT_FALSE(TBitmap().Blank());

  TBitmap snapshot;
  snapshot.Assign(picture);
  Put(picture, 1, 1, 0);  // even a zero written counts: the flag follows writes, not values
  EXPECT_FALSE(picture.Blank());
  EXPECT_TRUE(snapshot.Blank());  // its pixels were left as they were

  TBitmap copy(4, 4);
  copy.CopyFrom(picture, 0, 0);
  EXPECT_FALSE(copy.Blank());
  copy.SetSize(4, 4);
  EXPECT_TRUE(copy.Blank());
}

TEST(Bitmap, AssignSharesUntilEitherSideIsWritten) {
  TBitmap picture(4, 4);
  Put(picture, 1, 1, 0x111111);
  TBitmap snapshot;
  snapshot.Assign(picture);
  EXPECT_EQ(snapshot.Bits(), picture.Bits());  // taking the snapshot copied nothing

  Put(picture, 2, 2, 0x222222);
  EXPECT_NE(snapshot.Bits(), picture.Bits());
  EXPECT_EQ(snapshot.PixelAt(2, 2), 0u);
  EXPECT_EQ(snapshot.PixelAt(1, 1), 0x111111u);
  EXPECT_EQ(picture.PixelAt(1, 1), 0x111111u);

  TBitmap other;
  other.Assign(snapshot);
  Put(other, 1, 1, 0x333333);
  EXPECT_EQ(snapshot.PixelAt(1, 1), 0x111111u);
}

TEST(Bitmap, SnapshotCanBePutBackAnyNumberOfTimes) {
  TBitmap picture = test::Filled(5, 5, 0x0000FF);
  TBitmap snapshot;
  snapshot.Assign(picture);
  for (int round = 0; round < 3; ++round) {
    Put(picture, round, round, 0xFFFFFF);
    picture.CopyFrom(snapshot, 0, 0);
    EXPECT_TRUE(test::SamePixels(picture, test::Filled(5, 5, 0x0000FF))) << round;
    EXPECT_TRUE(test::SamePixels(snapshot, test::Filled(5, 5, 0x0000FF))) << round;
  }
}

TEST(Bitmap, CopyFromPutsBackOnlyTheChangedRectangle) {
  TBitmap picture = test::Filled(50, 40, 0x123456);
  TBitmap snapshot;
  snapshot.Assign(picture);
  Put(picture, 10, 12, 0);
  Put(picture, 20, 15, 0);
  EXPECT_EQ(picture.CopyFrom(snapshot, 0, 0).Bounds(), (TRect{10, 12, 21, 16}));
  EXPECT_TRUE(test::SamePixels(picture, snapshot));
  EXPECT_TRUE(picture.CopyFrom(snapshot, 0, 0).IsEmpty());  // nothing changed since
  Put(picture, 3, 4, 0);
  EXPECT_EQ(picture.CopyFrom(snapshot, 0, 0).Bounds(), (TRect{3, 4, 4, 5}));
}

// Regression: a write in place to the snapshot (no longer shared, so no copy is made) must
// end the shortcut, or CopyFrom would leave the picture with stale pixels outside the
// rectangle the picture changed.
TEST(Bitmap, CopyFromAfterInPlaceWriteToTheBaseCopiesEverything) {
  TBitmap picture = test::Filled(8, 8, 0x0000FF);
  TBitmap snapshot;
  snapshot.Assign(picture);
  Put(picture, 1, 1, 0xFFFFFF);   // picture detaches; snapshot is the base
  Put(snapshot, 6, 6, 0x00FF00);  // snapshot owns its pixels now: written in place
  picture.CopyFrom(snapshot, 0, 0);
  EXPECT_EQ(picture.PixelAt(6, 6), 0x00FF00u);
  EXPECT_EQ(picture.PixelAt(1, 1), 0x0000FFu);
  EXPECT_TRUE(test::SamePixels(picture, snapshot));
}

// Regression: when the source is the one that changed since it shared the target's
// pixels, only its changed rectangle differs, but the target must not assume that once it
// has written its own pixels since.
TEST(Bitmap, CopyFromChangedSourceOntoItsBase) {
  TBitmap picture = test::Filled(8, 8, 0x0000FF);
  TBitmap edited;
  edited.Assign(picture);
  Put(edited, 2, 3, 0xABCDEF);
  EXPECT_EQ(picture.CopyFrom(edited, 0, 0).Bounds(), (TRect{2, 3, 3, 4}));
  EXPECT_TRUE(test::SamePixels(picture, edited));

  TBitmap edited2;
  edited2.Assign(picture);
  Put(edited2, 4, 4, 0x111111);
  Put(picture, 5, 5, 0x222222);  // the base moved on: no shortcut
  picture.CopyFrom(edited2, 0, 0);
  EXPECT_TRUE(test::SamePixels(picture, edited2));
}

TEST(Bitmap, CopyFromClipsAndLeavesPixelsWithoutSourceAlone) {
  TBitmap target = test::Filled(6, 5, 0x0000FF);
  const TBitmap source = test::Filled(3, 2, 0xFFFFFF);
  EXPECT_EQ(target.CopyFrom(source, 4, -1).Bounds(), (TRect{4, 0, 6, 1}));
  EXPECT_EQ(test::PixelsOf(target, 0xFFFFFF), (test::Points{{4, 0}, {5, 0}}));
  EXPECT_TRUE(target.CopyFrom(source, 6, 0).IsEmpty());
  EXPECT_TRUE(target.CopyFrom(source, -3, 0).IsEmpty());
  EXPECT_TRUE(target.CopyFrom(TBitmap(), 0, 0).IsEmpty());
}

TEST(Bitmap, CopyFromAtExtremeOffsetsIsSafe) {
  TBitmap target(6, 5);
  const TBitmap source = test::Filled(3, 2, 0xFFFFFF);
  for (const std::int32_t x : {INT32_MIN, INT32_MIN + 1, -3, INT32_MAX - 1, INT32_MAX}) {
    for (const std::int32_t y : {INT32_MIN, INT32_MAX}) {
      EXPECT_TRUE(target.CopyFrom(source, x, y).IsEmpty()) << x << "," << y;
    }
  }
  EXPECT_TRUE(test::PixelsOf(target, 0xFFFFFF).empty());
}

TEST(Bitmap, CopyFromItselfAtAnOffset) {
  TBitmap b(4, 1);
  Pixel* p = b.BeginWrite(b.BoundsRect());
  for (int x = 0; x < 4; ++x) p[x] = static_cast<Pixel>(x + 1);
  b.CopyFrom(b, 1, 0);
  EXPECT_EQ(b.PixelAt(0, 0), 1u);
  EXPECT_EQ(b.PixelAt(1, 0), 1u);
  EXPECT_EQ(b.PixelAt(2, 0), 2u);
  EXPECT_EQ(b.PixelAt(3, 0), 3u);
}

// Three bitmaps and a plain model of their pixels; a long random sequence of writes (of
// rectangles, or of spans that the snapshot put back copies alone), snapshots and copies in
// every direction must keep them equal, and every CopyFrom must report every pixel it changed.
TEST(Bitmap, CopyFromEqualsFullCopyOverARandomSequence) {
  constexpr std::int32_t kW = 13, kH = 9;
  std::mt19937 random(2024);
  TBitmap bitmaps[3];
  std::vector<Pixel> model[3];
  for (int i = 0; i < 3; ++i) {
    bitmaps[i].SetSize(kW, kH);
    model[i].assign(kW * kH, 0);
  }
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  for (int step = 0; step < 20000; ++step) {
    const int a = pick(3), b = pick(3);
    switch (pick(6)) {
      case 0:
      case 1: {  // a write into one to three random rectangles, claimed as one region
        TRegion parts;
        for (int n = 1 + pick(3); n > 0; --n) {
          const int l = pick(kW), t = pick(kH);
          parts.Add({l, t, l + 1 + pick(kW - l), t + 1 + pick(kH - t)});
        }
        const Pixel value = static_cast<Pixel>(random());
        Pixel* p = bitmaps[a].BeginWrite(parts);
        for (const TRect& part : parts) {
          for (int y = part.Top; y < part.Bottom; ++y)
            for (int x = part.Left; x < part.Right; ++x) p[y * kW + x] = model[a][y * kW + x] = value;
        }
        break;
      }
      case 5: {  // a shape's spans, which may reach past the sides, and a box that holds them
        std::vector<TSpan> spans;
        TRect box;
        for (int n = 1 + pick(4); n > 0; --n) {
          const int y = pick(kH), x0 = pick(kW + 4) - 2, x1 = x0 + 1 + pick(5);
          spans.push_back({y, x0, x1});
          box = box.United(TRect{std::max(x0, 0), y, std::min(x1, kW), y + 1});
        }
        const TRegion parts = box;
        const Pixel value = static_cast<Pixel>(random());
        Pixel* p = bitmaps[a].BeginWrite(parts, spans);
        for (const TSpan& s : spans)
          for (int x = std::max(s.x0, 0); x < std::min(s.x1, kW); ++x) p[s.y * kW + x] = model[a][s.y * kW + x] = value;
        break;
      }
      case 2:  // a snapshot
        bitmaps[a].Assign(bitmaps[b]);
        model[a] = model[b];
        break;
      case 3: {  // put back at (0, 0), the shortcut's case
        const std::vector<Pixel> before = model[a];
        const TRegion changed = bitmaps[a].CopyFrom(bitmaps[b], 0, 0);
        model[a] = model[b];
        for (int y = 0; y < kH; ++y) {
          for (int x = 0; x < kW; ++x) {
            if (before[y * kW + x] != model[a][y * kW + x]) {
              ASSERT_TRUE(changed.Contains(x, y)) << step;
            }
          }
        }
        break;
      }
      case 4: {  // a copy at an offset
        const int dx = pick(2 * kW) - kW, dy = pick(2 * kH) - kH;
        bitmaps[a].CopyFrom(bitmaps[b], dx, dy);
        const std::vector<Pixel> from = model[b];
        for (int y = 0; y < kH; ++y)
          for (int x = 0; x < kW; ++x) {
            const int sx = x - dx, sy = y - dy;
            if (sx >= 0 && sx < kW && sy >= 0 && sy < kH) model[a][y * kW + x] = from[sy * kW + sx];
          }
        break;
      }
    }
    for (int i = 0; i < 3; ++i) {
      ASSERT_EQ(std::vector<Pixel>(bitmaps[i].Bits(), bitmaps[i].Bits() + kW * kH), model[i]) << "step " << step;
    }
  }
}

}  // namespace
}  // namespace graphics
