// The search results as rows: groups in the order of their first product, cards in rows of the column
// count, the spinner row while a further page loads.

#include "features/ZizirOrders/State/ProductSearchListModel.h"

#include <gtest/gtest.h>

using Kind = ProductSearchListModel::Kind;

namespace {

// Starting from the empty product leaves only the ID and the two group names to tell the samples
// apart.
BHGZizirProductModel product(qint64 id, const QString &inventory, const QString &category)
{
    BHGZizirProductModel p = BHGZizirProductModel::empty();
    p.id = id;
    p.inventoryTypeName = inventory;
    p.categoryName = category;
    return p;
}

} // namespace

TEST(ProductSearchListModel, GroupsKeepTheOrderOfTheirFirstProduct)
{
    // The list is not const, because rowsOf() puts the products themselves into display order. A
    // row of cards holds just a start and a count, so products 1 and 4 can share a row only once
    // they stand next to each other.
    QList<BHGZizirProductModel> products{
        product(1, "Cooler", "Deli"),  product(2, "Freezer", "Frozen Beef"),
        product(3, "Cooler", "Dairy"), product(4, "Cooler", "Deli"),
        product(5, "Cooler", "Deli"),  product(6, "Freezer", "Frozen Beef"),
    };
    const QList<ProductSearchListModel::Row> rows = ProductSearchListModel::rowsOf(products, 2, true);

    QStringList shown;
    for (const ProductSearchListModel::Row &row : rows) {
        switch (row.kind) {
        case Kind::InventoryHeading:
            shown << QStringLiteral("# ") + row.text;
            break;
        case Kind::CategoryHeading:
            shown << QStringLiteral("## ") + row.text;
            break;
        case Kind::Cards: {
            QStringList ids;
            for (int i = 0; i < row.count; ++i)
                ids << QString::number(products[row.firstProduct + i].id);
            shown << ids.join(QLatin1Char(' '));
            break;
        }
        case Kind::LoadingMore:
            shown << QStringLiteral("...");
            break;
        }
    }
    // Cooler comes first through product 1, and within it Deli before Dairy. Deli's three products
    // at two columns fill "1 4" and leave "5" on a row of its own. The storage headings are
    // upper-cased, the category headings are not.
    EXPECT_EQ(shown, (QStringList{"# COOLER", "## Deli", "1 4", "5", "## Dairy", "3", "# FREEZER",
                                  "## Frozen Beef", "2 6", "..."}));
}

TEST(ProductSearchListModel, ColumnsRearrangeTheSameCards)
{
    ProductSearchListModel model;
    QList<BHGZizirProductModel> items;
    for (int i = 1; i <= 7; ++i)
        items << product(i, "Cooler", "Deli");
    model.setItems(items, false);
    model.setColumns(6);
    // Two headings, then seven cards at six columns: one full row and one with a single card, four
    // rows together.
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.productAt(2, 5)->id, 6);
    EXPECT_EQ(model.productAt(3, 0)->id, 7);
    // A place beyond the last card of a row, like any place on a heading row, has no product and
    // gives null, so callers must check before using it.
    EXPECT_EQ(model.productAt(3, 1), nullptr);
    EXPECT_EQ(model.productAt(0, 0), nullptr);

    model.setColumns(2);
    // The same items need no second setItems(): two headings and rows of 2, 2, 2 and 1 cards make
    // six.
    EXPECT_EQ(model.rowCount(), 6);
}

TEST(ProductSearchListModel, PlaceholdersAreFiveSamples)
{
    const QList<BHGZizirProductModel> samples = ProductSearchListModel::placeholderProducts();
    ASSERT_EQ(samples.size(), 5);
    EXPECT_EQ(samples.front().name, QStringLiteral("Sample"));
    // The samples share their looks but not their order UUID, so they can still be told apart.
    EXPECT_NE(samples[0].orderUUID, samples[1].orderUUID);
}
