// The product view's detail rows, without a window: stock by storage area with its colour, the supplier,
// missing texts, and the shipment rows by product type.

#include "features/ZizirOrders/Model/ProductDetailRows.h"

#include <gtest/gtest.h>

using namespace ProductDetailRows;

namespace {

// Builds a record with nothing set but what fill puts into its inventory part, so each case shows
// the effect of a single field.
BHGOrderItemDetailModel detailWith(const std::function<void(InventoryProductInfo &)> &fill)
{
    BHGOrderItemDetailModel detail;
    InventoryProductInfo info;
    fill(info);
    detail.inventoryProductInfo = info;
    return detail;
}

std::optional<Row> stockRow(const BHGOrderItemDetailModel &detail, qint64 inventoryTypeId)
{
    // The stock row comes fourth, after code, supplier and unit. A type without a stock row gives
    // only three rows, and the result is then empty rather than a wrong row.
    const QList<Row> rows = productRows(detail, inventoryTypeId);
    return rows.size() == 4 ? std::optional(rows[3]) : std::nullopt;
}

} // namespace

TEST(ProductDetailRows, StockRowsFollowTheStorageArea)
{
    // The inventory type picks both the stock field and the label: 2 is the cooler, 3 the freezer
    // and 4 the dry storage, while type 1 has no stock row.
    struct Case {
        const char *name;
        BHGOrderItemDetailModel detail;
        qint64 inventoryTypeId;
        std::optional<Row> row;
    };
    // Each area has its own rules. In the freezer, zero or a missing amount reads "Out of Stock"
    // in red, a bare positive number is green, and a text with a unit is plain. Dry storage is red
    // only for a zero that was given, not for a missing amount, and it groups thousands, so "1200"
    // becomes "1,200 ". The cooler stays plain even at zero. The space after a bare number is part
    // of the expected text.
    const Case cases[] = {
        {"freezer 0", detailWith([](auto &i) { i.StockQTY_Freezer = QStringLiteral("0"); }), 3,
         Row{"Stock (Freezer)", "Out of Stock", Tone::Red}},
        {"freezer missing", detailWith([](auto &) {}), 3, Row{"Stock (Freezer)", "Out of Stock", Tone::Red}},
        {"freezer 12.5", detailWith([](auto &i) { i.StockQTY_Freezer = QStringLiteral("12.5"); }), 3,
         Row{"Stock (Freezer)", "12.5 ", Tone::Green}},
        {"freezer with unit", detailWith([](auto &i) { i.StockQTY_Freezer = QStringLiteral("5 lbs"); }), 3,
         Row{"Stock (Freezer)", "5 lbs", Tone::Plain}},
        {"dry storage 0", detailWith([](auto &i) { i.StockQTY_DryStorage = QStringLiteral("0"); }), 4,
         Row{"Stock (Dry Storage)", "0 ", Tone::Red}},
        {"dry storage missing", detailWith([](auto &) {}), 4, Row{"Stock (Dry Storage)", "0 ", Tone::Plain}},
        {"dry storage 1200", detailWith([](auto &i) { i.StockQTY_DryStorage = QStringLiteral("1200"); }), 4,
         Row{"Stock (Dry Storage)", "1,200 ", Tone::Plain}},
        {"cooler 0", detailWith([](auto &i) { i.StockQTY_Cooler = QStringLiteral("0"); }), 2,
         Row{"Stock (Cooler)", "0 ", Tone::Plain}},
        {"cooler with unit", detailWith([](auto &i) { i.StockQTY_Cooler = QStringLiteral("12.5 lbs"); }), 2,
         Row{"Stock (Cooler)", "12.5 lbs", Tone::Plain}},
        {"dry storage with unit",
         detailWith([](auto &i) { i.StockQTY_DryStorage = QStringLiteral("1200 lbs"); }), 4,
         Row{"Stock (Dry Storage)", "1,200 lbs", Tone::Plain}},
        {"dry storage 0 with unit",
         detailWith([](auto &i) { i.StockQTY_DryStorage = QStringLiteral("0 lbs"); }), 4,
         Row{"Stock (Dry Storage)", "0 lbs", Tone::Red}},
        {"cooler not a number", detailWith([](auto &i) { i.StockQTY_Cooler = QStringLiteral("n/a"); }), 2,
         Row{"Stock (Cooler)", "0 ", Tone::Plain}},
        {"fresh meat", detailWith([](auto &i) { i.StockQTY_Cooler = QStringLiteral("3"); }), 1, std::nullopt},
    };
    // The comparison takes in label, text and colour together, and the case name tells which entry
    // failed.
    for (const Case &c : cases)
        EXPECT_EQ(stockRow(c.detail, c.inventoryTypeId), c.row) << c.name;
}

TEST(ProductDetailRows, TextsOfTheInventoryRecord)
{
    const QList<Row> own = productRows(detailWith([](auto &i) {
                                           i.Code = QStringLiteral("P0101");
                                           // The short name "BHG" is replaced by the full company
                                           // name, while any other supplier is shown as it came.
                                           i.SupplierName = QStringLiteral("BHG");
                                           i.BHGUnitName = QStringLiteral("CASE");
                                       }),
                                       1);
    EXPECT_EQ(own, (QList<Row>{{"Product Code", "P0101"},
                               {"Supplier", "Brackett Harvest Group Co. LTD."},
                               {"Base Unit", "CASE"}}));
    EXPECT_EQ(supplierText(QStringLiteral("Prairie Supply Co.")), QStringLiteral("Prairie Supply Co."));
    // This detail has no inventory record at all. It must still give the same three rows, each
    // with a dash.
    const QList<Row> none = productRows(BHGOrderItemDetailModel{}, 1);
    EXPECT_EQ(none, (QList<Row>{{"Product Code", "—"}, {"Supplier", "—"}, {"Base Unit", "—"}}));
}

TEST(ProductDetailRows, ShipmentRowsByProductType)
{
    BHGOrderItemDetailModel detail;
    detail.ID = 102;
    // The time of day is dropped and only the date is shown, so this becomes "Mar 02, 2026". The
    // blank next date gives a dash.
    detail.NearestAvailableShipDate = QStringLiteral("2026-03-02T00:00:00");
    detail.NextAvailableShipDate = QString();
    detail.ProductTypeID = 1;
    EXPECT_EQ(
        shipmentRows(detail),
        (QList<Row>{{"Shipment ID", "102"}, {"Nearest Available", "Mar 02, 2026"}, {"Next Available", "—"}}));
    // Only the type changes here, with both dates left as they were, so the drop from three rows
    // to two comes from the type alone.
    detail.ProductTypeID = 2;
    EXPECT_EQ(shipmentRows(detail).size(), 2);
}
