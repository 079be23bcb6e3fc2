// What the tag scanner reads off a tag: the carcass number by the lines' order and labels, the ten-digit
// serial, and the scan window on the camera panel and in the picture.

#include "features/OrderFulfillment/Model/CarcassTagLine.h"

#include <gtest/gtest.h>

using namespace TagScanRules;

// Runs fixed cases through plain functions, without a camera or a window: tag lines give a carcass
// number or a serial, and a panel size gives the scan window, which is then scaled to the picture
// and used to tell boxes inside from boxes outside.
TEST(CarcassTagRules, TheCarcassNumberIsTakenByTheLinesOrderAndLabels)
{
    const struct {
        const char *what;
        // Each number is the line's position, not its place in the list: in the first case A 4471
        // at 30 lies between 10 and 50, directly above the DATE line, and only its digits are
        // taken.
        QList<CarcassTagLine> lines;
        std::optional<QString> number;
    } cases[] = {
        {"above the first DATE line",
         {{30, "A 4471"}, {10, "PLANT 12"}, {50, "KILL DATE 03/05"}},
         QStringLiteral("4471")},
        {"DATE first: the first line that is no label",
         {{10, "KILL DATE 03/05"}, {30, "WT 512"}, {50, "C-889"}},
         QStringLiteral("889")},
        {"only labels without digits: the first, trimmed",
         {{20, " Tattoo "}, {40, "wt"}},
         QStringLiteral("Tattoo")},
        {"a lower-case date counts", {{10, "lot 77"}, {20, "date"}}, QStringLiteral("77")},
        {"a blank candidate", {{10, "   "}}, std::nullopt},
        {"no lines", {}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseCarcassNumberFromTagLines(c.lines), c.number) << c.what;
}

TEST(CarcassTagRules, TheSerialIsTheFirstPieceOfTenDigits)
{
    const struct {
        // Dashes inside a piece are dropped, but a space ends it: 001-234-5678 keeps its leading
        // zeros as text, eleven digits are passed over, and 123 456 7890 is three short pieces.
        QStringList lines;
        std::optional<QString> serial;
    } cases[] = {
        {{"SERIAL 001-234-5678"}, QStringLiteral("0012345678")},
        {{"12345678901 4821937560"}, QStringLiteral("4821937560")},
        {{"USDA EST 38", "ID:1234567890 GRADE"}, QStringLiteral("1234567890")},
        {{"123 456 7890"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(serialFromTagLines(c.lines), c.serial) << c.lines.join('|').toStdString();
}

TEST(CarcassTagRules, TheScanWindowSitsOnThePanelAndScalesIntoThePicture)
{
    const struct {
        double W, H;
        // The width is nine tenths of the panel's, 400 to 360, and the window is at least 280 by
        // 180. Its centre sits at 43 percent of the height, 215 of 500 and 129 of 300, unless the
        // top would fall below 0.
        QRectF window;
    } cases[] = {
        {400, 500, {20, 110, 360, 210}},
        {300, 300, {10, 39, 280, 180}},
        {250, 150, {0, 0, 280, 180}},
    };
    for (const auto &c : cases) {
        const QRectF window = _computeScanRect(c.W, c.H);
        EXPECT_NEAR(window.left(), c.window.left(), 1e-9) << c.W;
        EXPECT_NEAR(window.top(), c.window.top(), 1e-9) << c.W;
        EXPECT_NEAR(window.width(), c.window.width(), 1e-9) << c.W;
        EXPECT_NEAR(window.height(), c.window.height(), 1e-9) << c.W;
    }
    EXPECT_TRUE(_displayScanRect({}, 800, 1000).isEmpty());
    // The picture is twice the panel each way, so the window (20, 110, 360, 210) doubles in all
    // four values.
    const QRectF picture = _displayScanRect({400, 500}, 800, 1000);
    EXPECT_EQ(picture, QRectF(40, 220, 720, 420));

    // Centres on the left and top edges are inside, on the right and bottom edges outside.
    EXPECT_TRUE(isInside(picture, QRectF(30, 400, 20, 10)));
    EXPECT_TRUE(isInside(picture, QRectF(300, 215, 20, 10)));
    // The centre's x is 750 + 10 = 760, exactly the window's right edge, 40 + 720.
    EXPECT_FALSE(isInside(picture, QRectF(750, 400, 20, 10)));
    EXPECT_FALSE(isInside(picture, QRectF(300, 635, 20, 10)));
    EXPECT_FALSE(isInside({}, QRectF(0, 0, 0, 0)));
}
