/*
 * Draws a list row through a delegate with known rectangles and checks what the skeleton makes of
 * it: blocks in place of picture and text, the outline kept, and a light that moves while it is
 * on. The first test hands a drawn image straight to the block finder, while the fixture's other
 * tests grab the real view and compare pixels. Colours are compared within a tolerance. A last
 * test checks the block colour against the background in a light and a dark theme.
 */
#include "lib/ui/SkeletonDelegate.h"

#include "core/theme/AppThemeBuilder.h"
#include "core/theme/ColorContrast.h"

#include <QListView>
#include <QPainter>
#include <QStringListModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Draws a row as the register lists do: an outline, a thumbnail, a bold name over a muted line.
class RowDelegate : public QStyledItemDelegate {
public:
    // The three rectangles are relative to the row's top left corner. The tests use them again to
    // know where blocks must appear.
    static constexpr QRect thumb{12, 8, 40, 40};
    static constexpr QRect name{64, 8, 220, 18};
    static constexpr QRect place{64, 30, 220, 18};

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        p->save();
        // Moves the origin to the row, so the fixed rectangles fit a row at any height in the
        // list. The restore at the end undoes it, along with the pen and the font.
        p->translate(option.rect.topLeft());
        p->fillRect(QRect(0, 0, option.rect.width(), option.rect.height()), option.palette.base());
        p->setPen(option.palette.color(QPalette::Mid));
        // A one-pixel pen draws the right and bottom lines at left plus width and top plus height,
        // so one pixel less keeps them inside the row.
        p->drawRect(QRect(0, 0, option.rect.width() - 1, option.rect.height() - 1));
        p->fillRect(thumb, QColor(0x5d, 0x8a, 0xa8));
        QFont bold = option.font;
        bold.setBold(true);
        p->setFont(bold);
        p->setPen(option.palette.color(QPalette::Text));
        p->drawText(name, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        p->setFont(option.font);
        p->drawText(place, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Location  ·  Room"));
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {360, 56}; }
};

QPalette lightPalette()
{
    return AppThemeBuilder::build(AppColorPalette::navy, false).qpalette;
}

// Adds up the differences of the three channels: 0 is the same colour and 765 is black against
// white. Alpha is left out.
int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// A list of three placeholder rows drawn through the skeleton.
struct SkeletonFixture : ::testing::Test {
    QStringListModel rows{{QStringLiteral("Equipment Name"), QStringLiteral("Equipment Name"),
                           QStringLiteral("Equipment Name")}};
    RowDelegate inner;
    SkeletonDelegate skeleton{&inner};
    // The view does not own its model or delegate. Declared last, it is destroyed first, while
    // both still exist.
    QListView view;

    void SetUp() override
    {
        view.setPalette(lightPalette());
        view.setModel(&rows);
        view.setItemDelegate(&skeleton);
        skeleton.attach(&view);
        view.resize(380, 200);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QImage firstRow()
    {
        // Grabs the whole viewport and cuts out the first row, so pixel positions in the result
        // are relative to the row, as the delegate's rectangles are. The fixed format drops alpha
        // and lets two shots be compared.
        const QImage shot = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shot.copy(view.visualRect(rows.index(0)));
    }
};

TEST_F(SkeletonFixture, EachLineOfInkBecomesOneBlockAndOutlinesStay)
{
    QImage drawn(360, 56, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read.
        QPainter p(&drawn);
        QStyleOptionViewItem option;
        option.rect = drawn.rect();
        option.palette = lightPalette();
        inner.paint(&p, option, rows.index(0));
    }
    const QList<QRectF> blocks = SkeletonDelegate::blocksOf(drawn);
    // The background and the outline must add no block of their own, and the letters of a line
    // must not be counted singly.
    ASSERT_EQ(blocks.size(), 3) << "thumbnail, name and place line";
    EXPECT_EQ(blocks[0].toRect(), RowDelegate::thumb);
    for (const QRectF &line : {blocks[1], blocks[2]}) {
        EXPECT_GE(line.left(), RowDelegate::name.left());
        // QRect's right() is the last pixel inside, 64 + 220 - 1 = 283, while QRectF's is the edge
        // after it, so 284 is still within the name's rectangle.
        EXPECT_LE(line.right(), RowDelegate::name.right() + 1);
        EXPECT_GE(line.width(), 60) << "the words of a line join into one block";
    }
    EXPECT_LT(blocks[1].bottom(), blocks[2].top()) << "the two lines stay apart";
}

TEST_F(SkeletonFixture, OnItHidesTheTextBehindBoneBlocks)
{
    const QColor text = lightPalette().color(QPalette::Text);
    // Counts the pixels close to the text colour. The limit of 40 takes in slightly blended ones
    // and leaves out the fainter edges of the letters.
    auto textPixels = [&](const QImage &row) {
        int n = 0;
        for (int y = 0; y < row.height(); ++y)
            for (int x = 0; x < row.width(); ++x)
                n += distance(row.pixelColor(x, y), text) < 40;
        return n;
    };
    // This first count proves that the text can be found at all; without it the zero expected
    // below would mean little.
    EXPECT_GT(textPixels(firstRow()), 50) << "off, the delegate draws alone";

    skeleton.setActive(true);
    skeleton.setPhase(0); // the light stands left of the row
    const QImage row = firstRow();
    EXPECT_EQ(textPixels(row), 0);
    const QColor bone = SkeletonDelegate::boneColor(lightPalette());
    // Samples a point 10 px into the name at half its height, which lies in the block whether or
    // not a letter was there.
    EXPECT_LT(distance(row.pixelColor(RowDelegate::name.left() + 10, RowDelegate::name.center().y()), bone),
              12);
    EXPECT_LT(distance(row.pixelColor(RowDelegate::thumb.center()), bone), 12);
    // The row's top pixel line is where the delegate drew its outline.
    EXPECT_LT(distance(row.pixelColor(200, 0), lightPalette().color(QPalette::Mid)), 12) << "outline kept";

    skeleton.setActive(false);
    EXPECT_GT(textPixels(firstRow()), 50);
}

TEST_F(SkeletonFixture, TheLightSweepsWhileOn)
{
    skeleton.setActive(true);
    skeleton.setPhase(0);
    const QImage before = firstRow();
    // Nothing but the phase is set between the two shots, so a difference comes from the light.
    skeleton.setPhase(0.45);
    EXPECT_NE(firstRow(), before);
    // The phase is read back just before the wait, so any change after it comes from the
    // skeleton's own advance.
    const qreal start = skeleton.phase();
    QTest::qWait(120);
    EXPECT_NE(skeleton.phase(), start) << "it advances by itself";
    skeleton.setActive(false);
    // Taken after switching off: from here on the phase must stand still.
    const qreal stopped = skeleton.phase();
    QTest::qWait(80);
    EXPECT_EQ(skeleton.phase(), stopped);
}

TEST(SkeletonDelegate, BonesShowOnLightAndDarkBackgrounds)
{
    for (bool dark : {false, true}) {
        const QPalette palette = AppThemeBuilder::build(AppColorPalette::navy, dark).qpalette;
        const QColor bone = SkeletonDelegate::boneColor(palette);
        // A contrast ratio of 1 means no difference at all. The block must reach 1.2 to be seen
        // and stay under 3 so that it does not stand out like text.
        EXPECT_GE(ColorContrast::ratio(bone, palette.color(QPalette::Base)), 1.2) << dark;
        EXPECT_LT(ColorContrast::ratio(bone, palette.color(QPalette::Base)), 3) << "a placeholder, not text";
    }
}

} // namespace
