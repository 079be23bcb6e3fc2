/*
 * Sets up the four order list pages, which differ only in provider, texts, placeholders and
 * create-order bar. Each constructor fills a Setup and passes it with its provider to
 * OrderListPageOf, which watches the list and shows it. The header bar is made while the base's
 * arguments are built, so it has no parent yet; the page's layout adopts it.
 */
#include "ZizirOrderLists.h"

#include "CreateOrderBar.h"
#include "core/CCommon.h"
#include "features/ZizirOrders/State/OrderListModel.h"

namespace {

using Bar = BhgOrderSession::NewOrderBar;

// The bar of `kind` when the profile may create under `menuCode`.
QWidget *createBar(const char *menuCode, Bar kind)
{
    // The right is read once, when the page is built; a profile change shows only on a page built
    // later. Without the right the header is null and the page adds no widget for it.
    const bool mayCreate =
        CCommon::getUserProfileMenuAccessByMenuCode(QString::fromLatin1(menuCode), QStringLiteral("ORM"))
            .canCreate();
    return mayCreate ? new CreateOrderBar(kind) : nullptr;
}

} // namespace

// The bar here depends on a different menu code than on the other three pages, so a profile may
// see it here and not there, or the other way round.
ZizirOrderManage::ZizirOrderManage(QWidget *parent)
    : OrderListPageOf(bhgOrderManageListProvider,
                      {.objectName = QStringLiteral("zizirOrderManage"),
                       .subtitle = QStringLiteral("Admin | Manage Orders"),
                       .placeholders = OrderListModel::placeholders(2),
                       .header = createBar("ORM_ORDER_ACCESS_CUSTOMER", Bar::plain)},
                      parent)
{
}

ZizirOrderPending::ZizirOrderPending(QWidget *parent)
    : OrderListPageOf(bhgOrderPendingListProvider,
                      {.objectName = QStringLiteral("zizirOrderPending"),
                       .subtitle = QStringLiteral("My Order List | In-Process"),
                       .placeholders = OrderListModel::placeholders(2),
                       .header = createBar("ORM_ORDER_MANAGE_PAGE", Bar::forStore)},
                      parent)
{
}

ZizirOrderShipped::ZizirOrderShipped(QWidget *parent)
    : OrderListPageOf(bhgOrderShippedListProvider,
                      {.objectName = QStringLiteral("zizirOrderShipped"),
                       .subtitle = QStringLiteral("My Order List | Shipped"),
                       .placeholders = OrderListModel::placeholders(2),
                       .header = createBar("ORM_ORDER_MANAGE_PAGE", Bar::plain)},
                      parent)
{
}

// Passes 5 to placeholders(), where the other lists pass 2.
ZizirOrderProcessed::ZizirOrderProcessed(QWidget *parent)
    : OrderListPageOf(bhgOrderCompletedListProvider,
                      {.objectName = QStringLiteral("zizirOrderProcessed"),
                       .subtitle = QStringLiteral("My Order List | Completed Orders"),
                       .placeholders = OrderListModel::placeholders(5),
                       .header = createBar("ORM_ORDER_MANAGE_PAGE", Bar::forStore)},
                      parent)
{
}
