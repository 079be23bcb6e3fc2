/*
 * Shows the cart as a title, an empty-cart text and a list that is as high as all its rows.
 * setCart() passes the lines to CartListModel and then fits the height, while ZizirOrderItemCart
 * draws the rows. A removal, by button or by keyboard, goes through _cartItem(), which asks first
 * and then changes the order session, not the model. The rows change only when the owner calls
 * setCart() again.
 */
#include "ZizirOrderAddCartList.h"

#include "CartListModel.h"
#include "ZizirOrderItemCart.h"
#include "core/imagehelper/NetworkImageCache.h"
#include "core/theme/ThemeNotifier.h"
#include "features/ZizirOrders/State/BhgOrderSession.h"
#include "lib/ui/MessageDialog.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"
#include "widgets/ListOpening.h"

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QVBoxLayout>

ZizirOrderAddCartList::ZizirOrderAddCartList(QWidget *parent)
    : QWidget(parent), m_model(new CartListModel(this)), m_view(new QListView)
{
    setObjectName(QStringLiteral("cartList"));
    auto *title = BrandLook::label(QStringLiteral("My Cart"), BrandLook::textFont(20, QFont::Bold),
                                   &AppColorScheme::primary);
    title->setObjectName(QStringLiteral("cartTitle"));
    m_empty = BrandLook::label(QStringLiteral("0 Items in Cart"), BrandLook::textFont(14),
                               &AppColorScheme::onSurfaceVariant);
    m_empty->setObjectName(QStringLiteral("cartEmptyText"));
    m_empty->setAlignment(Qt::AlignCenter);

    m_view->setObjectName(QStringLiteral("cartListView"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(new ZizirOrderItemCart(
        [this](const BHGZizirProductModel &line) { Zone::spawn(_cartItem(line)); }, m_view));
    // A card's one action is its remove button: from the keyboard, Return on the card asks the same.
    ListOpening::follow(m_view,
                        [this](const QModelIndex &index) {
                            // Group headers and the warning strip are rows as well and can be
                            // activated, so only cards are let through. The entry's original line
                            // is passed on, not the part shown on the card.
                            const CartListModel::Row &row = m_model->rowAt(index.row());
                            if (row.kind == CartListModel::Kind::Card)
                                Zone::spawn(_cartItem(row.entry.original));
                        },
                        {.byClick = false});
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view is given the height of all its rows, so a bar of its own would have nothing to
    // scroll.
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setMouseTracking(true);
    // Headers, cards and the warning strip may differ in height, so each row has to be measured
    // for itself.
    m_view->setUniformItemSizes(false);
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *images = &ProviderContainer::current().read(networkImageCacheProvider);
    // A picture can arrive after its card was drawn, and a repaint then lets the delegate draw
    // again. The viewport is the connection's context object, so the handler goes when the
    // viewport does.
    connect(images, &NetworkImageCache::loaded, m_view->viewport(), [this] { m_view->viewport()->update(); });
    connect(images, &NetworkImageCache::failed, m_view->viewport(), [this] { m_view->viewport()->update(); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(title);
    column->addWidget(m_empty);
    column->addWidget(m_view);
    column->addSpacing(80); // the last card clears the page's bottom bar
}

void ZizirOrderAddCartList::setCart(const QList<BHGZizirProductModel> &lines,
                                    const std::optional<QDateTime> &shipDate)
{
    m_model->setCart(lines, shipDate);
    m_empty->setVisible(lines.isEmpty());
    m_view->setVisible(!lines.isEmpty());
    // Must follow the model's update, since the height is added up from the new rows.
    fitHeight();
}

// Adds up the row heights. A header of 40 and two cards of 120 give 280, and the view is fixed at
// 282.
void ZizirOrderAddCartList::fitHeight()
{
    int height = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        height += m_view->sizeHintForRow(row);
    m_view->setFixedHeight(height + 2);
}

// The line is taken by value because the cart, and the row it came from, may change while the
// question is open.
QCoro::Task<> ZizirOrderAddCartList::_cartItem(BHGZizirProductModel line)
{
    QPointer<ZizirOrderAddCartList> self(this);
    const QList<MessageDialog::Button> buttons{
        {QStringLiteral("Cancel"), QStringLiteral("removeItemCancelButton"), MessageDialog::Role::Reject},
        {QStringLiteral("Confirm"), QStringLiteral("removeItemConfirmButton"),
         MessageDialog::Role::Destructive}};
    const int answer = co_await MessageDialog::ask(
        this, QStringLiteral("Remove Item?"),
        QStringLiteral("Product will be removed from your cart.\n Continue?"), buttons);
    // The answer is the button's position in the list above: 0 is "Cancel" and 1 is "Confirm".
    // Anything but 1 leaves the cart as it is.
    if (!self || answer != 1)
        co_return;
    ProviderContainer::current().read(bhgOrderSessionProvider).removeProductfromCart(line);
}

#include "moc_ZizirOrderAddCartList.cpp"
