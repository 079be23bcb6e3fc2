/*
 * Leads the user from a list of saved clients to a filled-in customer through a chain of dialogs.
 * refresh() copies the watched client list into m_shown and m_rows, and choose() either writes the
 * client into the order session at once or leaves its decision in m_next and m_chosen. show()
 * reads those two after the picker has closed and then opens the address sheet or the customer
 * form. m_shown and m_rows are filled together, so a row number means the same client in both.
 */
#include "ClientPickerSheet.h"

#include "OrderInfoForms.h"
#include "core/theme/ThemeNotifier.h"
#include "features/ZizirOrders/Presentation/ClientPickerTile.h"
#include "features/ZizirOrders/Presentation/QuickAddClientDialog.h"
#include "features/ZizirOrders/State/BhgOrderSession.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/SheetFit.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"
#include "widgets/ListOpening.h"

#include <QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPushButton *wideButton(const QString &objectName, const QString &icon, const QString &text,
                        const QString &role)
{
    const AppColorScheme colors = currentThemeColors();
    // The icon takes its colour once, from the theme in force when the button is made: onPrimary
    // for the "filled" role, primary for other roles.
    auto *button = new QPushButton(
        MaterialIcon::icon(icon, role == QLatin1String("filled") ? colors.onPrimary : colors.primary), text);
    button->setObjectName(objectName);
    button->setProperty("role", role);
    button->setFixedHeight(44);
    return button;
}

// Waits for `dialog` to close and frees it.
QCoro::Task<int> runDialog(QDialog *dialog)
{
    // The dialog may be deleted together with its parent window while this coroutine is suspended.
    // The QPointer then reads null and the cleanup below is skipped.
    QPointer<QDialog> guard(dialog);
    guard->open();
    const int result = co_await qCoro(guard.data(), &QDialog::finished);
    // The resume can still be running inside the dialog's own finished signal, so freeing it is
    // left to the event loop.
    if (guard)
        guard->deleteLater();
    co_return result;
}

} // namespace

QCoro::Task<> ClientPickerSheet::show(QWidget *context)
{
    // The page can go away while the picker is open, so it is checked again before another sheet
    // is opened over it.
    QPointer<QWidget> page(context);
    const std::optional<BhgOrderModel> order = currentOrderSession().state().valueOrNone();
    // The order's type is used as the client type to filter by. Without an order it is 0, which
    // refresh() takes as "show clients of every type".
    QPointer<ClientPickerSheet> sheet = new ClientPickerSheet(context, order ? order->orderTypeId : 0);
    sheet->open();
    co_await qCoro(sheet.data(), &QDialog::finished);
    if (!sheet)
        co_return;
    // Both results are copied out before deleteLater(), because the sheet can be gone as soon as
    // one of the co_awaits below lets the event loop run.
    const Next next = sheet->m_next;
    const std::optional<ClientModel> chosen = sheet->m_chosen;
    sheet->deleteLater();
    if (!page)
        co_return;
    // Next::Nothing falls through both branches: the sheet was dismissed, or choose() has already
    // applied the client.
    if (next == Next::PickAddress && chosen)
        co_await _showAddressPicker(page, *chosen);
    else if (next == Next::EnterManually)
        co_await OrderInfoForms::showCustomerInfo(page);
}

ClientPickerSheet::ClientPickerSheet(QWidget *context, qint64 clientType)
    : QDialog(context ? context->window() : nullptr), m_clientType(clientType)
{
    setObjectName(QStringLiteral("clientPickerSheet"));
    // Keeps this dialog out of the windows whose closing can end the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(true);
    setWindowTitle(QStringLiteral("Select Client"));
    const AppColorScheme colors = currentThemeColors();

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(BrandLook::label(QStringLiteral("Select Client"),
                                         BrandLook::textFont(18, QFont::Bold), &AppColorScheme::onSurface));
    // The chip only tells which type the list is limited to, so it is a disabled flat button. With
    // any type other than 1 or 2 there is no chip.
    if (clientType == 1 || clientType == 2) {
        const bool company = clientType == 1;
        auto *chip = new QPushButton(
            MaterialIcon::icon(company ? QStringLiteral("business") : QStringLiteral("person"),
                               colors.onSecondaryContainer),
            company ? QStringLiteral("Company") : QStringLiteral("Personal"));
        chip->setObjectName(QStringLiteral("clientPickerChip"));
        chip->setEnabled(false);
        chip->setFlat(true);
        titleRow->addWidget(chip);
    }
    titleRow->addStretch();

    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("clientPickerSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search by name..."));
    BrandLook::setIcon(m_search->addAction(QIcon(), QLineEdit::LeadingPosition), QStringLiteral("search"),
                       BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    // textEdited reports typing only, not text set by code. Each edit starts a load of its own.
    connect(m_search, &QLineEdit::textEdited, this, &ClientPickerSheet::search);

    m_rows = new QStandardItemModel(this);
    m_view = new QListView;
    m_view->setObjectName(QStringLiteral("clientPickerList"));
    m_view->setModel(m_rows);
    m_view->setItemDelegate(new ClientPickerTile(m_view));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setMouseTracking(true);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list's share of the window it opens over, so the buttons below stay in the window.
    m_maxListHeight = int((context ? context->window()->height() : 800) * 0.45);
    // The row number is looked up in m_shown, not in the model's item. The bounds check covers an
    // index that no longer has a client behind it.
    ListOpening::follow(m_view, [this](const QModelIndex &index) {
        if (index.row() < m_shown.size())
            choose(m_shown.at(index.row()));
    });
    m_loading = BrandLook::label(QStringLiteral("Loading…"), BrandLook::textFont(13),
                                 &AppColorScheme::onSurfaceVariant);
    m_loading->setObjectName(QStringLiteral("clientPickerLoading"));
    m_loading->setAlignment(Qt::AlignCenter);
    m_empty = BrandLook::label(QStringLiteral("No clients found"), BrandLook::textFont(14),
                               &AppColorScheme::onSurfaceVariant);
    m_empty->setObjectName(QStringLiteral("clientPickerEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    auto *add = wideButton(QStringLiteral("addNewClientButton"), QStringLiteral("person_add"),
                           QStringLiteral("Add New Client"), QStringLiteral("filled"));
    // The quick-add dialog opens on top and this sheet stays open beneath it, so the user can
    // still pick from the list afterwards.
    connect(add, &QPushButton::clicked, this,
            [this] { Zone::spawn(QuickAddClientDialog::show(this, m_clientType)); });
    auto *manual = wideButton(QStringLiteral("enterManuallyButton"), QStringLiteral("edit"),
                              QStringLiteral("Enter Manually"), QStringLiteral("outlined"));
    connect(manual, &QPushButton::clicked, this, [this] {
        // The choice has to be stored before accept(), since closing the dialog is what lets
        // show() go on and read it.
        m_next = Next::EnterManually;
        accept();
    });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 20, 16, 16);
    column->setSpacing(12);
    column->addLayout(titleRow);
    column->addWidget(m_search);
    column->addWidget(m_loading);
    column->addWidget(m_empty);
    column->addWidget(m_view, 1);
    column->addWidget(divider);
    column->addWidget(add);
    column->addWidget(manual);
    SheetFit::keepWithinWindow(this, 440);

    // The watch comes after the widgets are built because refresh() writes to them, and before the
    // loads because those go through m_list.
    m_list = ProviderContainer::current().watch(clientListProvider, this, [this] { refresh(); });
    Zone::spawn(m_list->loadInitial(m_clientType));
    // A newly made list starts an unfiltered load of its own; this later one wins.
    QTimer::singleShot(0, this, [this] { Zone::spawn(m_list->loadInitial(m_clientType)); });
    // Shows the state the list holds right now, without counting on a change to arrive first.
    refresh();
}

void ClientPickerSheet::search(const QString &text)
{
    // Spaces around the name are cut, so " ann " searches for "ann". The client type goes along
    // with every search.
    Zone::spawn(m_list->loadInitial(m_clientType, text.trimmed()));
}

// Rebuilds the rows from the list's state and shows exactly one of three widgets: the loading
// text, the "No clients found" text or the list. While loading no rows are added, so the old
// results vanish until the new ones are in.
void ClientPickerSheet::refresh()
{
    const ClientPaginatedState &state = m_list->state();
    m_shown.clear();
    m_rows->clear();
    if (!state.isLoading) {
        for (const ClientModel &client : state.items) {
            // The type is checked here too, whatever the list delivers. With m_clientType 2, items
            // of types 1, 2 and 2 give two rows; with 0 all three stay.
            if (m_clientType >= 1 && client.clientTypeId != m_clientType)
                continue;
            m_shown.append(client);
            m_rows->appendRow(ClientPickerTile::rowFor(client));
        }
    }
    m_loading->setVisible(state.isLoading);
    m_empty->setVisible(!state.isLoading && m_shown.isEmpty());
    m_view->setVisible(!m_shown.isEmpty());
    // As tall as its rows need, up to its share of the window; it scrolls beyond.
    int rows = 0;
    for (int row = 0; row < m_rows->rowCount(); ++row)
        rows += m_view->sizeHintForRow(row);
    // With rows of 56 pixels in a window 600 high, the limit is 270: three rows give 170, while
    // five would need 282 and are held at 270 with scrolling.
    m_view->setFixedHeight(qMin(rows + 2, m_maxListHeight));
}

// With no address or just one there is nothing to choose, so the client goes into the order at
// once. From two addresses on, the order stays untouched here and show() opens the address sheet
// with the stored copy.
void ClientPickerSheet::choose(const ClientModel &client)
{
    if (client.addresses.size() < 2) {
        currentOrderSession().applyClientToSession(client);
    } else {
        m_chosen = client;
        m_next = Next::PickAddress;
    }
    accept();
}

// The client is taken by value, so the coroutine keeps its own copy while the sheet is open and
// the picker's list is long gone.
QCoro::Task<> ClientPickerSheet::_showAddressPicker(QWidget *context, ClientModel client)
{
    const AppColorScheme colors = currentThemeColors();
    auto *sheet = new QDialog(context ? context->window() : nullptr);
    sheet->setObjectName(QStringLiteral("addressPickerSheet"));
    sheet->setAttribute(Qt::WA_QuitOnClose, false);
    sheet->setModal(true);
    sheet->setWindowTitle(QStringLiteral("Select Address"));
    auto *rows = new QStandardItemModel(sheet);
    for (const ClientAddressModel &address : client.addresses) {
        QString full = address.fullAddress();
        auto *item = new QStandardItem(MaterialIcon::icon(QStringLiteral("location_on"), colors.primary),
                                       address.addressLabel() + QLatin1Char('\n') + full);
        item->setEditable(false);
        item->setToolTip(full);
        // The address id travels with the row and is what the activation handler below reads back.
        item->setData(address.id, Qt::UserRole);
        rows->appendRow(item);
    }
    auto *view = new QListView;
    view->setObjectName(QStringLiteral("addressPickerList"));
    view->setModel(rows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFrameShape(QFrame::NoFrame);
    view->setWordWrap(true);
    view->setTextElideMode(Qt::ElideRight);
    view->setSpacing(4);
    // The handler writes to this variable by reference. That holds because the coroutine's frame,
    // where it lives, stays suspended until the dialog has finished.
    std::optional<qint64> picked;
    ListOpening::follow(view, [&picked, sheet](const QModelIndex &index) {
        picked = index.data(Qt::UserRole).toLongLong();
        sheet->accept();
    });
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 20, 16, 16);
    column->addWidget(BrandLook::label(QStringLiteral("Select Address"), BrandLook::textFont(18, QFont::Bold),
                                       &AppColorScheme::onSurface));
    column->addWidget(view);
    SheetFit::keepWithinWindow(sheet, 420);
    co_await runDialog(sheet);
    // Dismissing the sheet leaves picked empty, and then neither the client nor an address reaches
    // the order.
    if (picked)
        currentOrderSession().applyClientToSession(client, picked);
}

#include "moc_ClientPickerSheet.cpp"
