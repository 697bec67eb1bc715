// The drawing area's union of the rectangles reported during one input: the same region as
// Qt's own union, for hand-picked shapes and for random sets like the outlines' parts.
#include <QRegion>
#include <QTest>

#include <random>
#include <vector>

#include "RegionUnion.h"

namespace {

QRegion QtUnion(const std::vector<QRect>& rects) {
  QRegion region;
  for (const QRect& r : rects) region += r;
  return region;
}

}  // namespace

class RegionUnionTest : public QObject {
  Q_OBJECT

 private slots:
  void Cases_data() {
    QTest::addColumn<std::vector<QRect>>("rects");
    QTest::newRow("none") << std::vector<QRect>{};
    QTest::newRow("only empty ones") << std::vector<QRect>{QRect(3, 3, 0, 5), QRect(1, 1, 4, 0)};
    QTest::newRow("one") << std::vector<QRect>{QRect(2, 3, 4, 5)};
    QTest::newRow("the same twice") << std::vector<QRect>{QRect(2, 3, 4, 5), QRect(2, 3, 4, 5)};
    QTest::newRow("one inside another") << std::vector<QRect>{QRect(0, 0, 10, 10), QRect(2, 2, 3, 3)};
    QTest::newRow("touching side by side") << std::vector<QRect>{QRect(0, 0, 5, 5), QRect(5, 0, 5, 5)};
    QTest::newRow("touching one above the other") << std::vector<QRect>{QRect(0, 0, 5, 5), QRect(0, 5, 5, 5)};
    QTest::newRow("crossing") << std::vector<QRect>{QRect(0, 4, 20, 2), QRect(9, 0, 2, 10)};
    QTest::newRow("a gap between bands") << std::vector<QRect>{QRect(0, 0, 4, 2), QRect(0, 6, 4, 2)};
    QTest::newRow("negative coordinates") << std::vector<QRect>{QRect(-8, -8, 4, 20), QRect(-6, 0, 10, 3)};
  }

  void Cases() {
    QFETCH(std::vector<QRect>, rects);
    const QRegion ours = ui::qt::UnionOf(rects);
    QCOMPARE((ours ^ QtUnion(rects)), QRegion());
  }

  // Sets of up to 70 rectangles over a picture-sized area, many overlapping, as an outline's
  // parts put back and drawn give; the region must also keep the form Qt keeps (it is handed
  // to Qt as it is), so the rectangles are compared one by one too.
  void RandomSets() {
    std::mt19937 random(20261218);
    for (int set = 0; set < 2000; ++set) {
      std::vector<QRect> rects(std::uniform_int_distribution<int>(0, 70)(random));
      for (QRect& r : rects) {
        const int x = std::uniform_int_distribution<int>(-5, 600)(random);
        const int y = std::uniform_int_distribution<int>(-5, 490)(random);
        r = QRect(x, y, std::uniform_int_distribution<int>(0, 120)(random), std::uniform_int_distribution<int>(0, 60)(random));
      }
      const QRegion ours = ui::qt::UnionOf(rects), theirs = QtUnion(rects);
      QVERIFY2((ours ^ theirs).isEmpty(), qPrintable(QString("set %1").arg(set)));
      QCOMPARE(std::vector<QRect>(ours.begin(), ours.end()), std::vector<QRect>(theirs.begin(), theirs.end()));
    }
  }
};

QTEST_APPLESS_MAIN(RegionUnionTest)
#include "RegionUnionTest.moc"
