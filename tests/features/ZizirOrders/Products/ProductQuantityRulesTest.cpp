// The quantity rules of the product view, without a window: the buttons, the fields, the entry forms, the
// option totals and the cart line.

#include "features/ZizirOrders/Model/ProductQuantityRules.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace ProductQuantityRules;

namespace {

// The pack option that the form, total and cart line tests share. Its ID 7 is the one the chosen
// sessions below name, and its 1 × 35 lbs gives the 105 lbs expected for a quantity of three.
ProductScanOptionModel caseOption()
{
    ProductScanOptionModel option;
    option.ID = 7;
    option.Name = QStringLiteral("Case of 35");
    option.OptionUnitName = QStringLiteral("CASE");
    option.Quantity = 1;
    option.PrePackedQty = 35;
    option.PrePackedUnitSymbol = QStringLiteral("lbs");
    option.PerQTYUnitSymbol = QStringLiteral("cs");
    return option;
}

bool accepts(const QString &unit, const QString &typed)
{
    // The anchoring makes the pattern cover the whole text. Without it a fitting part would count
    // as a match, and "2.12345" could pass on the strength of "2.1234".
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(freeInputPattern(unit)));
    return pattern.match(typed).hasMatch();
}

} // namespace

TEST(ProductQuantityRules, TheButtonsStepWholeNumbersWithinTheRange)
{
    struct Case {
        QString text;
        int step;
        QString result;
    };
    // An empty field counts as 1, so one step up gives 2 and one step down gives 0, while
    // unreadable text counts as 0 and steps up to 1. Decimals are cut off before the step: "2.7"
    // becomes 2, then 3. The result is held between 0 and 999999, so "1234567" comes down to the
    // top even on a step up.
    const Case cases[] = {
        {"1", 1, "2"},  {"999999", 1, "999999"},  {"0", -1, "0"},  {"", -1, "0"},
        {"", 1, "2"},   {"1234567", 1, "999999"}, {"2.7", 1, "3"}, {"abc", 1, "1"},
        {"3", -1, "2"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stepped(c.text, c.step), c.result) << c.text.toStdString() << " " << c.step;
}

TEST(ProductQuantityRules, FreeFieldsReadWithinTheRange)
{
    EXPECT_EQ(freeQuantity(QStringLiteral("2.5")), 2.5);
    // Here an empty field reads as 0, unlike in stepped(), where it stands for 1.
    EXPECT_EQ(freeQuantity(QStringLiteral("")), 0);
    EXPECT_EQ(freeQuantity(QStringLiteral(".")), 0);
    // Too large a number is brought down to the maximum, not read as 0 like unreadable text.
    EXPECT_EQ(freeQuantity(QStringLiteral("1234567.5")), maxQuantity);
    EXPECT_EQ(quantityText(2.5), QStringLiteral("2.5"));
    // A whole quantity is written without a decimal point, so that the text also fits a field that
    // takes digits only.
    EXPECT_EQ(quantityText(3), QStringLiteral("3"));
}

TEST(ProductQuantityRules, WholeUnitsTakeDigitsOnlyOthersFourDecimals)
{
    EXPECT_TRUE(accepts(QStringLiteral("POUNDS"), QStringLiteral("2.5")));
    EXPECT_TRUE(accepts(QStringLiteral("POUNDS"), QStringLiteral("2.1234")));
    // Four decimals are the limit: "2.1234" passes and the fifth digit makes the whole text fail.
    EXPECT_FALSE(accepts(QStringLiteral("POUNDS"), QStringLiteral("2.12345")));
    EXPECT_TRUE(accepts(QStringLiteral("PIECES"), QStringLiteral("12")));
    EXPECT_FALSE(accepts(QStringLiteral("PIECES"), QStringLiteral("1.5")));
    // The unit's letter case does not matter: lower-case pieces are held to whole numbers too, and
    // even a point with nothing after it is refused.
    EXPECT_FALSE(accepts(QStringLiteral("pieces"), QStringLiteral("1.")));
}

TEST(ProductQuantityRules, TheFormFollowsTypeOptionsAndChoice)
{
    BHGOrderItemDetailModel withOptions;
    withOptions.ScanOptionList = QList{caseOption()};
    BHGOrderItemDetailModel without;
    without.ScanOptionList = QList<ProductScanOptionModel>{};
    // The option pointer is null although an option is chosen, so the form has to be found without
    // reading the option itself.
    const BHGProductViewSession chosen{true, 7, nullptr, 1};
    const BHGProductViewSession none = BHGProductViewSession::empty();
    struct Case {
        BHGOrderItemDetailModel detail;
        qint64 type;
        BHGProductViewSession view;
        QuantityForm form;
    };
    // Options on a type 1 product call for a choice first: with one the form is Option, without
    // one it is None and does not fall back to free entry. Type 2 has a form only when there are
    // no options, so even a chosen option gives None there. Type 0 has no form at all.
    const Case cases[] = {
        {withOptions, 1, chosen, QuantityForm::Option}, {withOptions, 1, none, QuantityForm::None},
        {without, 1, none, QuantityForm::FreeStock},    {without, 2, none, QuantityForm::FreeMadeToOrder},
        {withOptions, 2, chosen, QuantityForm::None},   {without, 0, none, QuantityForm::None},
    };
    // Each case is copied, because the type is written into its detail and the table itself is
    // const.
    for (Case c : cases) {
        c.detail.ProductTypeID = c.type;
        EXPECT_EQ(formOf(c.detail, c.view), c.form) << c.type;
    }
}

TEST(ProductQuantityRules, FreeFormsTakeTheirUnitFromTheirOwnRecord)
{
    BHGOrderItemDetailModel detail;
    InventoryProductInfo info;
    info.BHGUnitName = QStringLiteral("POUNDS");
    detail.inventoryProductInfo = info;
    BHGZizirProductModel product = BHGZizirProductModel::empty();
    product.productBHGUnitName = QStringLiteral("PIECES");
    // The two records carry different units, so a form that read the wrong record would show up:
    // stock takes POUNDS from the inventory info, made to order takes PIECES from the product.
    EXPECT_EQ(freeUnitName(QuantityForm::FreeStock, detail, product), QStringLiteral("POUNDS"));
    EXPECT_EQ(freeUnitName(QuantityForm::FreeMadeToOrder, detail, product), QStringLiteral("PIECES"));
    // Without inventory info the unit stays empty. The product's PIECES must not stand in for it.
    EXPECT_EQ(freeUnitName(QuantityForm::FreeStock, BHGOrderItemDetailModel{}, product), QString());
}

TEST(ProductQuantityRules, OptionTotalsCountUnitsAndPackedWeight)
{
    const OptionTotals totals = optionTotals(caseOption(), 3);
    // Three of the option at 1 unit each make 3 CASE, and 3 × 1 × 35 makes 105 lbs. The spaces in
    // the expected texts count, including the one after 105 and the two before the × sign.
    EXPECT_EQ(totals.units, QStringLiteral("Total CASE: 3"));
    EXPECT_EQ(totals.packed, QStringLiteral("Total lbs: 105 "));
    EXPECT_EQ(optionPackText(caseOption()), QStringLiteral("1  × 35 lbs / cs"));
}

TEST(ProductQuantityRules, TheCartLineTakesTheChoiceTheDetailAndTheQuantity)
{
    BHGZizirProductModel product = BHGZizirProductModel::empty();
    product.id = 102;
    // Neither the session nor the detail carries this value, so finding it on the line shows that
    // the line starts from the product and changes only what the other two supply.
    product.orderUUID = QStringLiteral("kept");
    BHGOrderItemDetailModel detail;
    detail.NearestAvailableShipDate = QStringLiteral("2026-03-02T00:00:00");
    detail.NextAvailableShipDate = QStringLiteral("2026-03-03T00:00:00");
    detail.isProcessedProduct = 3;
    InventoryProductInfo info;
    info.StockQty = 5;
    detail.inventoryProductInfo = info;
    // The session holds the option through a shared pointer, and the line is later compared with
    // the option by value, not by address.
    const BHGProductViewSession view{true, 7, std::make_shared<const ProductScanOptionModel>(caseOption()),
                                     3};

    const BHGZizirProductModel line = cartLine(product, view, detail, QStringLiteral("3"));
    EXPECT_TRUE(line.hasScanOption);
    EXPECT_EQ(line.selectedScanOptionID, 7);
    EXPECT_EQ(line.selectedScanOption, caseOption());
    EXPECT_EQ(line.enteredQuantity, 3);
    EXPECT_EQ(line.nearestAvailableShipDate, detail.NearestAvailableShipDate);
    EXPECT_EQ(line.nextAvailableShipDate, detail.NextAvailableShipDate);
    EXPECT_EQ(line.isProcessedProduct, 3);
    EXPECT_EQ(line.stockQty, 5);
    EXPECT_EQ(line.orderUUID, QStringLiteral("kept"));

    // The text decides the quantity, not the session: the session still says 3, but "." reads as
    // 0.
    EXPECT_EQ(cartLine(product, view, BHGOrderItemDetailModel{}, QStringLiteral(".")).enteredQuantity, 0);
    // A detail without inventory info gives a stock of 0.
    EXPECT_EQ(cartLine(product, view, BHGOrderItemDetailModel{}, QStringLiteral("1")).stockQty, 0);
}

TEST(ProductQuantityRules, OnlyAPositiveQuantityGoesToTheCart)
{
    EXPECT_FALSE(acceptsQuantity(0));
    EXPECT_FALSE(acceptsQuantity(-1));
    // The limit lies just above zero, not at one, so that part of a unit can be ordered.
    EXPECT_TRUE(acceptsQuantity(0.5));
}
