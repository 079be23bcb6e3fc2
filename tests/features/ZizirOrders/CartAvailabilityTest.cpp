// Which part of each cart line can be placed for a ship date.

#include "features/ZizirOrders/Model/CartAvailability.h"

#include <gtest/gtest.h>

using namespace CartAvailability;

namespace {

// Runs cart lines through splitCartForSubmission and checks the submitted and remaining lists
// against availableProductCount. The lines come from one builder whose nearest ship date matches
// this constant, so a case differs in quantity, stock, kind and requested date. The first test
// takes one line at a time from a table; the later ones feed the remaining list back in, check
// list order and call the date check directly. In these cases kind 2 goes only as far as its
// stock, while kinds 1, 3 and 4 with no stock go in full unless the requested day is before the
// nearest one.
const QDateTime Nearest(QDate(2026, 3, 16), QTime(0, 0));

// The date text has to name the same day as Nearest, because the cases are built as offsets from
// that constant. hasScanOption starts true so that a split can be seen to clear it.
BHGZizirProductModel line(double ordered, double stock, qint64 kind)
{
    BHGZizirProductModel l = BHGZizirProductModel::empty();
    l.id = 101;
    l.hasScanOption = true;
    l.selectedScanOptionID = 7;
    l.enteredQuantity = ordered;
    l.stockQty = stock;
    l.isProcessedProduct = kind;
    l.nearestAvailableShipDate = QStringLiteral("2026-03-16");
    l.orderUUID = QStringLiteral("line-1");
    return l;
}

// Both optionals hold a value only when the line is cut in two. count is what
// availableProductCount should return, and it is 1 for a split line as well.
struct SplitCase {
    const char *name;
    BHGZizirProductModel line;
    std::optional<QDateTime> shipDate;
    std::optional<double> submitted; // none: nothing goes
    std::optional<double> staying;   // none: nothing stays
    int count;
};

} // namespace

TEST(CartAvailability, SplitsEachLineByStockAndNearestShipDate)
{
    // 15 March at 23:00, one hour short of the nearest day, is still blocked; 16 March at 15:00 is
    // not.
    const QDateTime dayBefore = Nearest.addDays(-1).addSecs(23 * 3600);
    const QDateTime sameDayLater = Nearest.addSecs(15 * 3600);
    const SplitCase cases[] = {
        {"short stock, not dated", line(5, 3, 2), Nearest, 3, 2, 1},
        {"short stock, not dated, no ship date", line(5, 3, 2), std::nullopt, 3, 2, 1},
        {"no stock, not dated", line(5, 0, 2), Nearest.addDays(30), std::nullopt, 5, 0},
        {"no stock, dated, on the nearest day", line(5, 0, 1), sameDayLater, 5, std::nullopt, 1},
        {"no stock, dated, after the nearest day", line(5, 0, 3), Nearest.addDays(4), 5, std::nullopt, 1},
        {"no stock, dated, the day before", line(5, 0, 1), dayBefore, std::nullopt, 5, 0},
        {"short stock, carcass, blocked", line(5, 3, 4), dayBefore, 3, 2, 1},
        {"no stock, dated, no ship date", line(5, 0, 4), std::nullopt, 5, std::nullopt, 1},
        {"enough stock, blocked", line(2, 2, 1), dayBefore, 2, std::nullopt, 1},
        {"enough stock, not dated", line(2, 2, 2), dayBefore, 2, std::nullopt, 1},
    };
    for (const SplitCase &c : cases) {
        const CartSplit split = splitCartForSubmission({c.line}, c.shipDate);
        ASSERT_EQ(split.toSubmit.size(), c.submitted ? 1 : 0) << c.name;
        ASSERT_EQ(split.remaining.size(), c.staying ? 1 : 0) << c.name;
        // A line cut in two loses its scan option flag on both parts, while one that goes or stays
        // whole keeps it. The staying part keeps selectedScanOptionID either way.
        const bool split2 = c.submitted && c.staying;
        if (c.submitted) {
            const BHGZizirProductModel &sent = split.toSubmit.front();
            EXPECT_EQ(sent.enteredQuantity, *c.submitted) << c.name;
            EXPECT_EQ(sent.orderUUID, c.line.orderUUID) << c.name;
            EXPECT_EQ(sent.stockQty, c.line.stockQty) << c.name;
            EXPECT_EQ(sent.hasScanOption, !split2) << c.name;
        }
        if (c.staying) {
            const BHGZizirProductModel &kept = split.remaining.front();
            EXPECT_EQ(kept.enteredQuantity, *c.staying) << c.name;
            EXPECT_EQ(kept.orderUUID, c.line.orderUUID) << c.name;
            EXPECT_EQ(kept.stockQty, 0) << c.name << ": what goes leaves the stock";
            EXPECT_EQ(kept.hasScanOption, !split2) << c.name;
            EXPECT_EQ(kept.selectedScanOptionID, c.line.selectedScanOptionID) << c.name;
        }
        EXPECT_EQ(availableProductCount({c.line}, c.shipDate), c.count) << c.name;
    }
}

TEST(CartAvailability, WhatStaysAfterAPlacementShipsOnlyAsItsKindAllows)
{
    // 200 lb against 120 in stock: 120 go, and the 80 that stay are not in stock.
    const CartSplit placed = splitCartForSubmission({line(200, 120, 2)}, Nearest);
    ASSERT_EQ(placed.remaining.size(), 1);
    EXPECT_EQ(placed.remaining.front().enteredQuantity, 80);
    EXPECT_EQ(availableProductCount(placed.remaining, Nearest), 0);
    EXPECT_TRUE(splitCartForSubmission(placed.remaining, Nearest).toSubmit.isEmpty());
    // A dated line that stays still goes in full once its day has come.
    const CartSplit blocked = splitCartForSubmission({line(200, 120, 3)}, Nearest.addDays(-1));
    ASSERT_EQ(blocked.remaining.size(), 1);
    // One day early the 80 left have neither stock nor an allowed date, so nothing counts as
    // available. Asked again for the nearest day, all 80 go.
    EXPECT_EQ(availableProductCount(blocked.remaining, Nearest.addDays(-1)), 0);
    EXPECT_EQ(splitCartForSubmission(blocked.remaining, Nearest).toSubmit.front().enteredQuantity, 80);
}

TEST(CartAvailability, KeepsCartOrderInBothLists)
{
    // Line a splits into 3 and 2, b has no stock and is two days early, and c is fully in stock.
    // So a is in both lists, and the count is 2, for a and c.
    BHGZizirProductModel a = line(5, 3, 2), b = line(4, 0, 1), c = line(1, 1, 2);
    a.orderUUID = QStringLiteral("a");
    b.orderUUID = QStringLiteral("b");
    c.orderUUID = QStringLiteral("c");
    const QDateTime blocked = Nearest.addDays(-2);
    const CartSplit split = splitCartForSubmission({a, b, c}, blocked);
    QStringList sent, kept;
    for (const auto &l : split.toSubmit)
        sent << l.orderUUID;
    for (const auto &l : split.remaining)
        kept << l.orderUUID;
    EXPECT_EQ(sent, (QStringList{"a", "c"}));
    EXPECT_EQ(kept, (QStringList{"a", "b"}));
    EXPECT_EQ(availableProductCount({a, b, c}, blocked), 2);
}

TEST(CartAvailability, ANearestDateThatDoesNotParseNeverBlocks)
{
    for (const char *text : {"", "soon", "2026-13-45"}) {
        BHGZizirProductModel l = line(5, 0, 1);
        l.nearestAvailableShipDate = QString::fromLatin1(text);
        EXPECT_FALSE(_isDateBlocked(l, Nearest.addDays(-10))) << text;
    }
    // The same line with its valid date is the control: blocked one day early, and not blocked
    // when no ship date is given.
    EXPECT_TRUE(_isDateBlocked(line(5, 0, 1), Nearest.addDays(-1)));
    EXPECT_FALSE(_isDateBlocked(line(5, 0, 1), std::nullopt));
}
