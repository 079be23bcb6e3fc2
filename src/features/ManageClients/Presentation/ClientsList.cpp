/*
 * Shows the client list page: search field and type chips in the bar, the rows below, and an add
 * button floating over them. The list's state lives in clientListProvider; user actions call it,
 * and its changes come back through showState(), which chooses between skeleton, rows and empty
 * view. Search, chips, pull to refresh and the shortcuts all go through _reload(), so each load
 * uses the current filter and text. Scrolling, resizing and state changes lead to
 * askWhenEndRowShown(), which asks for the next page once the end row is in sight.
 */
#include "ClientsList.h"

#include "ClientTile.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "features/ManageClients/Model/ManageClientsPages.h"
#include "features/ManageClients/State/ClientForm.h"
#include "features/ManageClients/State/ClientListModel.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/PullToRefresh.h"
#include "lib/ui/SkeletonDelegate.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/FocusRing.h"
#include "widgets/ListOpening.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int barStripHeight = 96;
// Fits the add button: 48 px of height and 16 px of margin make 64, which leaves 16 px free above
// it.
constexpr int addButtonRoom = 80;
constexpr int placeholderRows = 6;

// The rows drawn under the skeleton while a first page loads.
ClientPaginatedState placeholderState()
{
    ClientPaginatedState state;
    state.hasMore = false;
    for (int i = 0; i < placeholderRows; ++i) {
        // The type alternates between 1 and 2, the values of the Company and Personal chips, so
        // the skeleton is drawn over both kinds of row.
        ClientModel client =
            ClientModel::empty().copyWith({.clientTypeId = i % 2 ? 2 : 1,
                                           .companyName = QStringLiteral("Client company name"),
                                           .firstName = QStringLiteral("Client first"),
                                           .lastName = QStringLiteral("name"),
                                           .addresses = QList{ClientAddressModel::empty(1, true)}});
        // Ids run from -1 to -6, so each placeholder has its own.
        client.id = -1 - i;
        state.items << client;
    }
    return state;
}

// Room below the last row, so the add button never covers it.
class ClientListView : public QListView {
public:
    // The margins shrink the viewport itself, so rows stop above the button at any scroll
    // position, not just at the list's end.
    ClientListView() { setViewportMargins(0, 8, 0, addButtonRoom); }
};

// Returned without a parent; the layout it is added to takes ownership. The stretches above and
// below keep icon and text in the middle.
QWidget *emptyView()
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("clientListEmpty"));
    auto *column = new QVBoxLayout(view);
    column->addStretch();
    auto *icon = new QLabel;
    BrandLook::setGlyph(icon, QStringLiteral("people"), 72, BrandLook::ink(&AppColorScheme::outline));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    auto *text = BrandLook::label(QStringLiteral("No clients found"), BrandLook::textFont(16),
                                  &AppColorScheme::onSurfaceVariant);
    text->setObjectName(QStringLiteral("clientListEmptyText"));
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    column->addStretch();
    return view;
}

} // namespace

ClientsList::ClientsList(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("clientsList"));

    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("clientSearchField"));
    m_search->setPlaceholderText(QStringLiteral("Search clients..."));
    m_search->setFixedHeight(BrandLook::fieldHeight(m_search, 1));
    BrandLook::setIcon(m_search->addAction(QIcon(), QLineEdit::LeadingPosition), QStringLiteral("search"),
                       BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    QAction *clear = m_search->addAction(QIcon(), QLineEdit::TrailingPosition);
    BrandLook::setIcon(clear, QStringLiteral("clear"), BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    clear->setObjectName(QStringLiteral("clientSearchClear"));
    clear->setToolTip(QStringLiteral("Clear"));
    clear->setVisible(false);
    // QLineEdit makes the button for an action itself and offers no accessor for it, so it is
    // found by its default action in order to be named.
    for (auto *button : m_search->findChildren<QToolButton *>()) {
        if (button->defaultAction() == clear)
            button->setObjectName(QStringLiteral("clientSearchClearButton"));
    }
    // Clearing the text does not emit returnPressed, so the reload has to be asked for here.
    // Typing alone does not load anything either.
    connect(clear, &QAction::triggered, this, [this] {
        m_search->clear();
        _reload();
    });
    connect(m_search, &QLineEdit::textChanged, clear,
            [clear](const QString &text) { clear->setVisible(!text.isEmpty()); });
    connect(m_search, &QLineEdit::returnPressed, this, [this] { _reload(); });

    auto *chipRow = new QHBoxLayout;
    chipRow->setSpacing(8);
    // The number is the type filter passed to loadInitial(); 0 stands for no restriction by type.
    for (const auto &[label, value] :
         {std::pair{"All", 0}, std::pair{"Company", 1}, std::pair{"Personal", 2}})
        chipRow->addWidget(m_chips.emplace_back(_filterChip(QString::fromLatin1(label), value)));
    chipRow->addStretch();

    m_strip = new QWidget;
    m_strip->setFixedHeight(barStripHeight);
    auto *stripColumn = new QVBoxLayout(m_strip);
    stripColumn->setContentsMargins(12, 4, 12, 8);
    stripColumn->setSpacing(8);
    stripColumn->addWidget(m_search);
    stripColumn->addLayout(chipRow);

    // Two models let the page swap between placeholder rows and real ones: m_placeholders is
    // filled once, m_model receives each state in showState().
    m_model = new ClientListModel(this);
    m_placeholders = new ClientListModel(this);
    m_placeholders->setState(placeholderState());
    auto *tile = new ClientTile(this);

    m_view = new ClientListView;
    m_view->setObjectName(QStringLiteral("clientListView"));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setMouseTracking(true);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setModel(m_model);
    m_skeleton = new SkeletonDelegate(tile, this);
    m_skeleton->attach(m_view);
    m_view->setItemDelegate(m_skeleton);
    // rowClicked() is given only an index, so this filter notes where the mouse was released to
    // tell the menu button from the rest of the card.
    m_view->viewport()->installEventFilter(this);
    ListOpening::follow(m_view, [this](const QModelIndex &index) { rowClicked(index); });
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { askWhenEndRowShown(true); });
    connect(new PullToRefresh(m_view), &PullToRefresh::refreshRequested, this, [this] { _reload(); });
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)})
        new QShortcut(
            keys, this, this, [this] { _reload(); }, Qt::WidgetWithChildrenShortcut);

    m_empty = emptyView();
    auto *body = new QWidget;
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->addWidget(m_view);
    bodyColumn->addWidget(m_empty);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarSubPage(QStringLiteral("Manage Clients"), QStringLiteral("Client List"),
                                        nullptr, {}, m_strip));
    layout->addWidget(body, 1);

    // A child of the page outside its layout, so that it can overlap the list; placeAddButton()
    // positions it on each resize.
    m_add = new QPushButton(QStringLiteral("Add Client"), this);
    BrandLook::setIcon(m_add, QStringLiteral("add"), BrandLook::ink(&AppColorScheme::onPrimary));
    m_add->setObjectName(QStringLiteral("addClientButton"));
    m_add->setProperty("role", "filled");
    m_add->setFixedHeight(48);
    m_add->adjustSize();
    connect(m_add, &QPushButton::clicked, this, [this] { _openAddEdit(std::nullopt); });

    followTheme(m_strip, [this](const AppTheme &theme) { styleChips(theme); });
    FocusRing::setInkWithin(m_strip, [](const AppTheme &theme) { return theme.subPageBarForeground; });
    // Must come after the views and models are built, as showState() uses them all. The direct
    // call shows the present state without waiting for a change.
    m_list = ProviderContainer::current().watch(clientListProvider, this, [this] { showState(); });
    showState();
    // The page's own first load, once its first frame is out (the provider's, for all types, is dropped).
    QTimer::singleShot(0, this, [this] { _reload(); });
}

void ClientsList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeAddButton();
    // Deferred to the event loop so that the layout has given the list its new size before the end
    // row is looked for.
    QTimer::singleShot(0, this, [this] { askWhenEndRowShown(false); });
}

// Sizes the button first, since its place depends on its width: on an 800 x 600 page a button 140
// px wide goes to x 644, y 536. raise() keeps it above the list.
void ClientsList::placeAddButton()
{
    m_add->adjustSize();
    m_add->move(width() - m_add->width() - 16, height() - m_add->height() - 16);
    m_add->raise();
}

// Returns at once; the outcome arrives through the watch on m_list. Spaces around the search text
// are dropped before it is sent.
void ClientsList::_reload()
{
    Zone::spawn(m_list->loadInitial(m_typeFilter, m_search->text().trimmed()));
}

QPushButton *ClientsList::_filterChip(const QString &label, int value)
{
    auto *chip = new QPushButton(label);
    chip->setObjectName(QStringLiteral("clientFilter") + label);
    chip->setProperty("role", "chip");
    chip->setProperty("filterValue", value);
    chip->setCheckable(true);
    // A checkable button toggles itself on a click, so clicking the selected chip would uncheck
    // it. showChips() sets all chips again from m_typeFilter, and its setChecked() does not emit
    // clicked.
    connect(chip, &QPushButton::clicked, this, [this, value] {
        m_typeFilter = value;
        showChips();
        _reload();
    });
    return chip;
}

void ClientsList::showChips()
{
    for (QPushButton *chip : m_chips) {
        const bool selected = chip->property("filterValue").toInt() == m_typeFilter;
        chip->setChecked(selected);
        QFont font = chip->font();
        font.setBold(selected);
        chip->setFont(font);
    }
}

void ClientsList::styleChips(const AppTheme &theme)
{
    // On the bar's ground the chips are ringed in its ink, as its tool buttons are.
    m_strip->setStyleSheet(
        QStringLiteral("QPushButton[role=\"chip\"]:!checked { color: %1; background-color: %2; }"
                       " QPushButton[role=\"chip\"]:focus { border-color: %1; }")
            .arg(AppThemeBuilder::css(theme.subPageBarForeground),
                 AppThemeBuilder::css(BrandLook::withAlpha(theme.subPageBarForeground, 0.13))));
}

void ClientsList::showState()
{
    const ClientPaginatedState &state = m_list->state();
    m_skeleton->setActive(state.isLoading);
    QAbstractItemModel *shown = state.isLoading ? m_placeholders : m_model;
    // Setting a model resets the view, so it happens only when the model really changes.
    if (m_view->model() != shown)
        m_view->setModel(shown);
    // Passed on during loading too, so m_model is up to date when it is shown again.
    m_model->setState(state);
    // An empty list counts only once loading is over; before that the placeholders stay visible.
    const bool empty = !state.isLoading && state.items.isEmpty();
    m_view->setVisible(!empty);
    m_empty->setVisible(empty);
    showChips();
    askWhenEndRowShown(false);
}

// Asks for the next page if the end row is visible and no such load is running. The model is
// tested besides the state, because the scroll bar can move while showState() is still swapping
// models and m_model holds older rows.
void ClientsList::askWhenEndRowShown(bool byUser)
{
    const ClientPaginatedState &state = m_list->state();
    if (!state.hasEndRow() || state.isLoadingMore || !m_view->isVisible() || m_view->model() != m_model ||
        !m_model->hasEndRow())
        return;
    // Lays the rows out now, so that the end row's rectangle fits the current rows and size and
    // not a layout still pending.
    m_view->doItemsLayout();
    const QRect endRow = m_view->visualRect(m_model->index(m_model->endRow()));
    if (!endRow.isValid() || !m_view->viewport()->rect().intersects(endRow))
        return;
    // showState() also leads here, so a load that changes the state comes straight back. With
    // plain loadMore() a failing load could repeat without end; only scrolling takes that path.
    Zone::spawn(byUser ? m_list->loadMore() : m_list->loadMoreUnlessFailed());
}

// Stores the point in viewport coordinates, the same ones visualRect() uses, and passes the event
// on so the view still handles it.
bool ClientsList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::MouseButtonRelease)
        m_releasedAt = static_cast<QMouseEvent *>(event)->position().toPoint();
    return QWidget::eventFilter(watched, event);
}

void ClientsList::rowClicked(const QModelIndex &index)
{
    // Taps on the placeholders and on the end row do nothing.
    if (m_view->model() != m_model || index.row() >= m_model->clients().size())
        return;
    // A copy, because the row menu and the delete dialog hold on to the client while the list may
    // reload underneath.
    const ClientModel client = m_model->clients()[index.row()];
    const QRect menuButton = ClientTile::menuButtonRect(m_view->visualRect(index));
    if (menuButton.contains(m_releasedAt))
        showRowMenu(client, m_view->viewport()->mapToGlobal(menuButton.bottomLeft()));
    else
        _openAddEdit(client);
}

void ClientsList::showRowMenu(const ClientModel &client, const QPoint &at)
{
    const QColor ink = currentThemeColors().onSurface;
    // popup() returns without waiting for a choice, so the menu deletes itself on closing and its
    // actions carry their own copy of the client.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("clientRowMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *edit = menu->addAction(MaterialIcon::icon(QStringLiteral("edit"), ink), QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("edit"));
    connect(edit, &QAction::triggered, this, [this, client] { _openAddEdit(client); });
    QAction *remove =
        menu->addAction(MaterialIcon::icon(QStringLiteral("delete"), ink), QStringLiteral("Delete"));
    remove->setObjectName(QStringLiteral("delete"));
    connect(remove, &QAction::triggered, this, [this, client] { _confirmDelete(client); });
    menu->popup(at);
}

// The page may be gone by the time the user confirms, so the callback holds a QPointer and does
// nothing if it is null.
void ClientsList::_confirmDelete(const ClientModel &client)
{
    CCommon::confirm(
        this, QStringLiteral("Delete Client"),
        QStringLiteral("Delete \"%1\"? This cannot be undone.").arg(client.displayName()),
        [self = QPointer(this), client] {
            if (self)
                Zone::spawn(self->deleteClient(client));
        },
        QStringLiteral("Delete"), ConfirmKind::Destructive);
}

// Takes the client by value, since a reference could dangle once the coroutine is suspended. After
// the wait `this` may be destroyed as well, so `self` is tested before any message is shown.
QCoro::Task<> ClientsList::deleteClient(ClientModel client)
{
    QPointer<ClientsList> self(this);
    QPointer<ClientList> list(m_list.get());
    const bool deleted = co_await list->deleteClient(client.id);
    if (!self)
        co_return;
    if (deleted)
        CCNotifiers(this).showSuccessMessage(QStringLiteral("Client deleted."));
    else
        CCNotifiers(this).showErrorMessage(QStringLiteral("Failed to delete client."));
}

// Fills the form before the page is shown, as ClientAddEdit displays what clientFormProvider
// holds; without a client it gets an empty one, which also clears an earlier edit. `existing` is
// read here before it is moved into the page below.
void ClientsList::_openAddEdit(std::optional<ClientModel> existing)
{
    ProviderContainer::current().read(clientFormProvider).load(existing.value_or(ClientModel::empty()));
    AppShell::show(AppPage::of<Pages::ClientAddEdit>({.existing = std::move(existing)}));
}

#include "moc_ClientsList.cpp"
