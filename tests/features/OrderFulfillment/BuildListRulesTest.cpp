// The build list's rules without a window: weights of rows, seeding, the card's texts and the holder.

#include "features/OrderFulfillment/State/BuildListRules.h"
#include "core/models/BHGUnitTypes.h"
#include "features/OrderFulfillment/State/WidgetPCartBuildList.h"
#include "features/ZizirOrders/Model/CartLineText.h"

#include <QUuid>

#include <gtest/gtest.h>

using namespace BuildListRules;

namespace {

// Ids the rules tell units apart by. Pounds, kilograms and grams count as weights, pieces do not.
// `caseUnit` is the unit of the pack option itself, never of what is packed in it.
constexpr qint64 kilograms = 202307004;
constexpr qint64 pounds = 202307009;
constexpr qint64 pieces = 202307001;
constexpr qint64 grams = 202506015;
constexpr qint64 caseUnit = 202402011;

// A line ordered by a pack option of `quantity` packs of `packed` in `unit`.
BHGZizirProductModel packLine(double quantity, double packed, qint64 unit, qint64 prePacked = 1)
{
    // Hands out a line whose option and selected id agree on 31. The ordered quantity is not set
    // here, so a test that needs one has to set it.
    BHGZizirProductModel line = BHGZizirProductModel::empty();
    line.hasScanOption = true;
    line.selectedScanOptionID = 31;
    ProductScanOptionModel option;
    option.ID = 31;
    option.OptionUnitID = caseUnit;
    option.OptionUnitName = QStringLiteral("Case");
    option.Quantity = quantity;
    option.PerQTYUnitSymbol = QStringLiteral("ea");
    option.isPrePacked = prePacked;
    option.PrePackedQty = packed;
    option.PrePackedUnitID = unit;
    // Every unit but grams gets "lb", pieces included. That is why the "pieces pack" case further
    // down expects "3  x 4 lb ea per Case"; the symbol is display text and decides no rule.
    option.PrePackedUnitSymbol = unit == grams ? QStringLiteral("g") : QStringLiteral("lb");
    line.selectedScanOption = option;
    return line;
}

// The counterpart of `packLine`: with no pack option, the rules fall back on the product's own
// unit and its name.
BHGZizirProductModel unitLine(qint64 unit, double ordered,
                              const QString &unitName = QStringLiteral("Kilograms"))
{
    BHGZizirProductModel line = BHGZizirProductModel::empty();
    line.hasScanOption = false;
    line.selectedScanOptionID = 0;
    line.productBHGUnitID = unit;
    line.productBHGUnitName = unitName;
    line.enteredQuantity = ordered;
    return line;
}

// Weight and unit id default to 0, so a case that passes them shows whether a rule keeps or
// replaces what the row already held. Kilograms are not a parameter, because the weight rule
// derives them from pounds.
BHGBuildProductOrder row(const QString &uuid, double quantity, double lbs = 0, qint64 unitId = 0)
{
    BHGBuildProductOrder r = BHGBuildProductOrder::empty();
    r.uuid = uuid;
    r.perUnitQty = quantity;
    r.weightInLbs = lbs;
    r.perUnitQtyUnitId = unitId;
    return r;
}

} // namespace

// Pounds of a pre-packed option are packs x packed x row quantity. 12 packs of 500 g in 3 cases
// make 18000 g, so 18 kg and 18 x 2.204623 = 39.683214 lb; 2 packs of 5 lb in 3 cases make 30 lb.
// Pounds already in the row (7 for pieces, 9 at quantity 0) are overwritten with 0 there. They
// survive only where nothing is computed, and then 22.04623 lb gives 10 kg.
TEST(BuildListRules, TheWeightRuleComputesPackedPoundsAndAlwaysDerivesKilograms)
{
    // The same pack with the pre-packed flag at 0: typed pounds stand, yet the row still takes the
    // option's unit.
    BHGZizirProductModel byHand = packLine(12, 500, grams, 0);
    const struct {
        const char *what;
        BHGZizirProductModel line;
        BHGBuildProductOrder row;
        double lbs, kgs;
        qint64 unitId;
    } cases[] = {
        {"grams packed", packLine(12, 500, grams), row("a", 3), 39.683214, 18, caseUnit},
        {"pounds packed", packLine(2, 5, pounds), row("a", 3), 30, 30 / poundsPerKilogram, caseUnit},
        {"pieces packed", packLine(2, 5, pieces), row("a", 3, 7), 0, 0, caseUnit},
        {"quantity 0", packLine(12, 500, grams), row("a", 0, 9), 0, 0, caseUnit},
        {"not pre-packed keeps typed pounds", byHand, row("a", 3, 22.04623), 22.04623, 10, caseUnit},
        {"no option keeps the unit", unitLine(kilograms, 4), row("a", 3, 22.04623, 77), 22.04623, 10, 77},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const BHGBuildProductOrder out = withWeights(c.row, c.line);
        EXPECT_NEAR(out.weightInLbs, c.lbs, 1e-9);
        EXPECT_NEAR(out.weightInKgs, c.kgs, 1e-9);
        // With an option the row's unit id becomes the option's. Without one, 77 stays, although
        // the line itself is in kilograms.
        EXPECT_EQ(out.perUnitQtyUnitId, c.unitId);
        EXPECT_EQ(out.perUnitQty, c.row.perUnitQty);
    }
}

// Weighed and computed are separate answers. A pack of pieces is computed but not weighed, so its
// rows get weight 0 whatever was typed, while a measured pack is weighed but not computed, so its
// pounds are typed. Multi needs more than one pack in the option: 12 and 3 pass, 1 does not.
TEST(BuildListRules, ProductTestsDecideWeightsColumnsAndTheUnitLabel)
{
    BHGZizirProductModel noOption = packLine(12, 500, grams);
    // The line still claims an option and keeps its id, but the option itself is gone. Each test
    // must then answer no and the label must be empty, without reading the absent option.
    noOption.selectedScanOption.reset();
    BHGZizirProductModel measured = packLine(1, 2, pounds);
    // A measurement type of 1 turns the computing off even though the option is pre-packed in
    // pounds.
    measured.selectedScanOption->PrePackedMeasurementType = 1;
    const struct {
        const char *what;
        BHGZizirProductModel line;
        bool weighed, computed, multi;
        QString label, pack;
    } cases[] = {
        {"grams case", packLine(12, 500, grams), true, true, true, "case", "12  x 500 g ea per Case"},
        {"one pack", packLine(1, 2.5, pounds), true, true, false, "case", "2.5 lb per Case"},
        {"by weight", measured, true, false, false, "case", "2 lb per Case"},
        {"pieces pack", packLine(3, 4, pieces), false, true, true, "case", "3  x 4 lb ea per Case"},
        {"option missing", noOption, false, false, false, "", "0  per "},
        {"kilograms", unitLine(kilograms, 10), true, false, false, "kilograms", "Kilograms"},
        {"pieces", unitLine(pieces, 10, "Pieces"), false, false, false, "pieces", "Pieces"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isWeighedProduct(c.line), c.weighed);
        EXPECT_EQ(isComputedWeight(c.line), c.computed);
        EXPECT_EQ(isMultiUnit(c.line), c.multi);
        EXPECT_EQ(unitLabel(c.line), c.label);
        // The pack as the cart line words it.
        EXPECT_EQ(CartLineText::unitText(c.line), c.pack);
    }
}

// A seeded row starts at quantity 0. For a line in kilograms it already carries the ordered
// weight: 10 kg gives 22.04623 lb. A pre-packed line starts at 0 lb, since its weight follows from
// the quantity. No row is offered for a pack quantity below 1 (0.5 here), an option that is not
// pre-packed, or a unit id of 0.
TEST(BuildListRules, SeedingOffersOneRowOnlyWhenThePackTellsTheUnitAndNeverPoundsForPieces)
{
    BHGZizirProductModel smallPack = packLine(0.5, 2, pounds);
    BHGZizirProductModel noUnit = unitLine(0, 3);
    const struct {
        const char *what;
        BHGZizirProductModel line;
        bool seeded;
        qint64 unitId;
        double lbs;
    } cases[] = {
        {"10 kg", unitLine(kilograms, 10), true, kilograms, 22.04623},
        {"pieces", unitLine(pieces, 10, "Pieces"), true, pieces, 0},
        {"pre-packed", packLine(2, 5, pounds), true, caseUnit, 0},
        {"pack below 1", smallPack, false, 0, 0},
        {"not pre-packed", packLine(2, 5, pounds, 0), false, 0, 0},
        {"no unit", noUnit, false, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QList<BHGBuildProductOrder> rows = openingRows(c.line);
        // This has to be an ASSERT: the checks below index `rows[0]`, which an empty list does not
        // have.
        ASSERT_EQ(rows.size(), c.seeded ? 1 : 0);
        if (!c.seeded)
            continue;
        // Later updates and removals find a row by its uuid, so each seeded row needs a fresh
        // random one.
        EXPECT_EQ(QUuid(rows[0].uuid).version(), QUuid::Random);
        EXPECT_EQ(rows[0].perUnitQty, 0);
        EXPECT_EQ(rows[0].perUnitQtyUnitId, c.unitId);
        EXPECT_NEAR(rows[0].weightInLbs, c.lbs, 1e-9);
        EXPECT_NEAR(rows[0].weightInKgs, c.lbs / poundsPerKilogram, 1e-9);
        // The seeded row adds nothing to the total, so the whole order remains: "Remaining: 10 "
        // for 10 kg. The pre-packed line has no ordered quantity set and takes the other branch.
        EXPECT_EQ(allocationText(rowsTotal(rows), c.line.enteredQuantity),
                  c.line.enteredQuantity > 0 ? QStringLiteral("Remaining: ") +
                                                   QString::number(c.line.enteredQuantity) + QLatin1Char(' ')
                                             : QStringLiteral("Fully allocated"));
    }

    // Stored rows are copied as they are, and seeding never touches them.
    BHGZizirProductModel saved = unitLine(kilograms, 10);
    // One held row is enough to stop the seeding: the result is that row alone, with no fresh one
    // at quantity 0 beside it.
    saved.productOrderBuild = QList<BHGBuildProductOrder>{row("kept", 4, 1)};
    EXPECT_EQ(openingRows(saved), *saved.productOrderBuild);
}

// In doubles 0.1 + 0.2 comes out slightly above 0.3, so a plain comparison would report an excess.
// Zero built has its own warning, ahead of "lower than ordered", but only when something was
// ordered: 0 of 0 is fully allocated and gives no warning. The chip ends in a space unless it is
// fully allocated.
TEST(BuildListRules, AllocationAndWarningsCompareWithinATinyTolerance)
{
    const struct {
        double built, ordered;
        QString chip, warning;
    } cases[] = {
        {0, 5, "Remaining: 5 ", "Build quantity is zero."},
        {2, 5, "Remaining: 3 ", "Build quantity is lower than ordered quantity."},
        {7.5, 5, "Over by 2.5 ", "Build quantity exceeds ordered quantity."},
        {5, 5, "Fully allocated", ""},
        {0.1 + 0.2, 0.3, "Fully allocated", ""},
        {0, 0, "Fully allocated", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.built);
        EXPECT_EQ(allocationText(c.built, c.ordered), c.chip);
        EXPECT_EQ(buildWarning(c.built, c.ordered), c.warning);
    }
}

// The count is the sum of the line's row quantities, 1.5 + 2 = 3.5. A line without rows and a uuid
// the order does not hold both give 0.
TEST(BuildListRules, TheBuildCountIsTheHeldLineOfTheSameUuid)
{
    BhgOrderModel order = BhgOrderModel::empty();
    BHGZizirProductModel first = unitLine(kilograms, 5);
    first.orderUUID = QStringLiteral("line-1");
    first.productOrderBuild = QList<BHGBuildProductOrder>{row("a", 1.5), row("b", 2)};
    BHGZizirProductModel bare = unitLine(kilograms, 5);
    bare.orderUUID = QStringLiteral("line-2");
    order.products << first << bare;
    EXPECT_DOUBLE_EQ(buildCount(order, QStringLiteral("line-1")), 3.5);
    EXPECT_EQ(buildCount(order, QStringLiteral("line-2")), 0);
    EXPECT_EQ(buildCount(order, QStringLiteral("elsewhere")), 0);
}

// The card puts the third part first and keeps the last hyphen when the fourth part is empty; the
// field keeps the parts in order and drops that hyphen. A code is complete once its first three
// parts are filled. With only the fourth filled it is incomplete, yet no message is given.
TEST(BuildListRules, ProductionCodesReadInTheirTwoOrdersAndPartialChoicesAreNamed)
{
    const struct {
        ProductProductionCodeModel code;
        QString card, field;
        QStringList messages;
    } cases[] = {
        {{"A", "12", "05", ""}, "05-A-12-", "A-12-05", {}},
        {{"A", "05", "12", "3"}, "12-A-05-3", "A-05-12-3", {}},
        {{"", "", "", "7"}, "—", "", {}},
        {{"B", "", "", ""}, "—", "", {"Production day is required.", "Production product code is required."}},
        {{"", "02", "09", ""}, "09--02-", "", {"Production month is required."}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.card.toStdString());
        EXPECT_EQ(cardProductionCode(c.code), c.card);
        EXPECT_EQ(productionCodeText(c.code), c.field);
        EXPECT_EQ(isComplete(c.code), !c.field.isEmpty());
        EXPECT_EQ(productionCodeMessages(c.code), c.messages);
    }
}

// Blanks around a number are ignored, and a comma is not read as a decimal sign. NaN has to become
// 0 here, because it would spread through every total it is added to.
TEST(BuildListRules, TypedNumbersThatDoNotReadCountZero)
{
    const struct {
        QString text;
        double value;
    } cases[] = {{"12.50", 12.5}, {" 3 ", 3}, {"", 0}, {"abc", 0}, {"1,5", 0}, {"1000", 1000}, {"nan", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(readNumber(c.text), c.value) << c.text.toStdString();
}

TEST(BuildListRules, TypedAmountsRefuseWhatIsNoQuantityWithTheReason)
{
    const struct {
        QString text;
        double value;
        QString problem;
    } cases[] = {{"12.50", 12.5, ""},
                 {" 3 ", 3, ""},
                 {"", 0, ""},
                 {"0", 0, ""},
                 {"999999999.99", 999999999.99, ""},
                 {"-2", 0, "Quantity cannot be negative"},
                 {"-0.01", 0, "Quantity cannot be negative"},
                 {"1e400", 0, "Quantity must be a number"},
                 {"12345678901234567890123", 0, "Quantity is too large"},
                 {"1000000000", 0, "Quantity is too large"},
                 {"abc", 0, "Quantity must be a number"},
                 {"1,5", 0, "Quantity must be a number"},
                 {"nan", 0, "Quantity must be a number"},
                 {"inf", 0, "Quantity must be a number"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const TypedAmount read = readAmount(c.text, QStringLiteral("Quantity"));
        EXPECT_EQ(read.value, c.value);
        EXPECT_EQ(read.problem, c.problem);
    }
}

TEST(BuildListHolder, OperationsFindRowsByUuidAndPublishEveryChange)
{
    WidgetPCartBuildList holder;
    int published = 0;
    QObject::connect(&holder, &ProviderState::changed, [&] { ++published; });
    const BHGZizirProductModel line = packLine(12, 500, grams);
    holder.loadList({row("a", 1), row("b", 2)});
    holder.addItem(row("c", 0));
    // The update goes through the weight rule with the given line: 3 cases of 12 x 500 g give the
    // 18 kg checked below. Row "a" must stay as loaded, since only the matching row is recomputed.
    holder.updateItemUnitCount(row("b", 3), line);
    ASSERT_EQ(holder.state().size(), 3);
    EXPECT_EQ(holder.state()[1].uuid, QStringLiteral("b"));
    EXPECT_NEAR(holder.state()[1].weightInKgs, 18, 1e-9);
    EXPECT_EQ(holder.state()[0], row("a", 1));

    const QList<BHGBuildProductOrder> before = holder.state();
    holder.updateItemUnitCount(row("unknown", 9), line);
    holder.removeItem(row("unknown", 0));
    EXPECT_EQ(holder.state(), before);
    holder.removeItem(row("a", 0));
    // The uuid alone decides: the held row "b" has quantity 3, the one passed in has 0, and it is
    // removed all the same.
    holder.removeItem(row("b", 0));
    holder.removeItem(row("c", 0));
    EXPECT_TRUE(holder.state().isEmpty());
    // Eight calls, eight signals: one load, one add, two updates and four removals. The two calls
    // with an unknown uuid are among them, although they leave the rows unchanged.
    EXPECT_EQ(published, 8);
}

// Kind 0 asks for nothing, so a bare row passes. Kind 1 wants the production code and does not
// accept a lot number instead; kinds 2 and 3 take the lot, and 3 is shown refusing a code. Kind 4
// is refused both bare and with a code.
TEST(BuildListRules, ARowIsTrackedWhenTheFieldItsLineCallsForIsFilledIn)
{
    BHGBuildProductOrder coded = BHGBuildProductOrder::empty();
    // The fourth part stays empty on purpose: a code with its first three parts is already enough
    // to count as tracked.
    coded.buildItemProductionCode = ProductProductionCodeModel::empty().copyWith("A", "05", "12", "");
    BHGBuildProductOrder lot = BHGBuildProductOrder::empty();
    lot.buildItemNonBHGTracking.selectionType = 1;
    lot.buildItemNonBHGTracking.serialLotNumber = QStringLiteral("L-77");
    const BHGBuildProductOrder bare = BHGBuildProductOrder::empty();
    const struct {
        qint64 kind;
        const BHGBuildProductOrder &row;
        bool tracked;
    } cases[] = {{0, bare, true}, {1, coded, true}, {1, bare, false}, {1, lot, false}, {2, lot, true},
                 {3, lot, true},  {3, coded, false}, {4, bare, false}, {4, coded, false}};
    for (const auto &c : cases) {
        BHGZizirProductModel line = BHGZizirProductModel::empty();
        line.isProcessedProduct = c.kind;
        EXPECT_EQ(isTracked(c.row, line), c.tracked) << "kind " << c.kind;
    }
}
