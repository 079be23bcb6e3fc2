/*
 * Builds the drawer's widgets once and refills them on change: the watches on the selection, the
 * page list and the module list call refresh(), which turns the current state into DrawerRow
 * values held both in m_rows and in the list's model. The tile delegate paints from the model,
 * while activate() looks a row up in m_rows by its number, so the two must keep the same order.
 * Choosing a row acts on the shared selection, and the watch on it brings the new highlight back.
 * Colours take a separate path, from the theme through applyColours().
 */
#include "AuthenticatedAppDrawer.h"

#include "DrawerListTile.h"
#include "core/feedback/Feedback.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/Routes.h"
#include "core/session/UserSession.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "features/Home/Model/HomePages.h"
#include "lib/ui/FocusKeeper.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"
#include "widgets/FocusRing.h"
#include "widgets/IdleCountdownWidget.h"
#include "widgets/ListOpening.h"

#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

AuthenticatedAppDrawer::AuthenticatedAppDrawer(QWidget *parent)
    : QWidget(parent), m_countdown(new IdleCountdownWidget), m_avatar(new QToolButton), m_name(new QLabel), m_chip(new QLabel(BrandLook::productName)),
      m_list(new QListView), m_model(new QStandardItemModel(this)), m_signOut(new QToolButton)
{
    setObjectName(QStringLiteral("appDrawer"));
    setProperty("role", QStringLiteral("drawer"));
    setAttribute(Qt::WA_StyledBackground);
    ProviderContainer &run = ProviderContainer::current();
    // Created before followTheme() is set up below, because applyColours() hands the tints to this
    // delegate.
    m_tile = new DrawerListTile(this);

    // Header: the idle countdown, then the avatar with the name and the product chip.
    auto *header = new QVBoxLayout;
    header->setContentsMargins(16, 12, 16, 8);
    header->setSpacing(10);
    header->addWidget(m_countdown);
    m_avatar->setObjectName(QStringLiteral("drawerAvatar"));
    m_avatar->setFixedSize(52, 52);
    m_avatar->setCursor(Qt::PointingHandCursor);
    m_avatar->setToolTip(QStringLiteral("My Profile"));
    // m_selected is still unassigned when this handler is connected; it is read at the click, by
    // which time the constructor has set it.
    connect(m_avatar, &QToolButton::clicked, this, Zone::wrap([this](auto &&...) {
                Zone::spawn(m_selected->moveToWidget(AppPage::of<Pages::UserProfilePage>()));
            }));
    m_name->setObjectName(QStringLiteral("drawerUserName"));
    m_name->setFont(BrandLook::textFont(15, QFont::Bold));
    m_chip->setFont(BrandLook::condensedFont(11, QFont::Bold, 1.5));
    auto *who = new QVBoxLayout;
    who->setSpacing(4);
    who->addWidget(m_name);
    who->addWidget(m_chip, 0, Qt::AlignLeft);
    auto *identity = new QHBoxLayout;
    identity->setSpacing(12);
    identity->addWidget(m_avatar);
    identity->addLayout(who, 1);
    header->addLayout(identity);

    m_list->setObjectName(QStringLiteral("drawerList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_tile);
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    // A scroll bar that is permanently there keeps the row width the same when opening a module
    // adds rows; the tiles are laid out from that width.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The highlight comes from DrawerRow::selected, which follows the page on show, so the view
    // keeps no selection of its own that could disagree with it.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // Focus given to the drawer as a whole lands on the list. ScaffoldResponsive::openDrawer()
    // relies on this when it calls setFocus() on the drawer it holds.
    setFocusProxy(m_list);
    m_list->viewport()->setAutoFillBackground(false);
    ListOpening::follow(m_list, Zone::wrap([this](const QModelIndex &index) { activate(index); }));
    FocusRing::setInkWithin(this, [](const AppTheme &theme) { return theme.drawerForeground; });

    m_signOut->setObjectName(QStringLiteral("signOutButton"));
    FocusKeeper::markLeaving(m_signOut);
    m_signOut->setText(QStringLiteral("Sign Out"));
    m_signOut->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_signOut->setAutoRaise(true);
    m_signOut->setIconSize(QSize(22, 22));
    m_signOut->setFont(BrandLook::textFont(14, QFont::Bold));
    m_signOut->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_signOut->setFixedHeight(48);
    connect(m_signOut, &QToolButton::clicked, this, Zone::wrap([this](auto &&...) { signOut(); }));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(BrandLook::divider(this));
    layout->addWidget(m_list, 1);
    layout->addSpacing(12);
    layout->addWidget(BrandLook::divider(this));
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(8, 4, 8, 8);
    footer->addWidget(m_signOut);
    layout->addLayout(footer);

    // The watches must be in place before the refresh() that ends the constructor, since it reads
    // m_modules and m_selected. m_pages is not read in this class: holding its watch makes a
    // change of the page list rebuild the rows too.
    const auto refreshSoon = [this] { refresh(); };
    m_selected = run.watch(selectedAppDrawerMenuProvider, this, refreshSoon);
    m_pages = run.watch(pageListMainMenuProvider, this, refreshSoon);
    m_modules = run.watch(menuListProvider, this, refreshSoon);
    followTheme(this, [this](const AppTheme &theme) { applyColours(theme); });
    refresh();
}

// Rebuilds everything from the current state instead of patching single rows, so it can be called
// at any time after the watches are set. The name and initials are read again here as well, so
// they are as fresh as the last refresh.
void AuthenticatedAppDrawer::refresh()
{
    const UserSession &session = UserSession::current();
    m_name->setText(session.currentUserFullName());
    m_avatar->setText(session.currentUserInitials());
    m_rows = drawerRows(AppDrawerMenus::drawerModules(m_modules->modules()), m_selected->currentPage());
    m_model->clear();
    for (const DrawerRow &row : m_rows) {
        auto *item = new QStandardItem(row.title);
        // The whole row travels in the item under the delegate's role; DrawerListTile takes its
        // height, icon, tint and chevron from this value and not from the item's text.
        item->setData(QVariant::fromValue(row), DrawerListTile::RowRole);
        item->setAccessibleText(row.title);
        // Enabled alone leaves out the selectable flag, so a heading is not offered as a choice;
        // activate() ignores it as well.
        if (row.kind == DrawerRow::Kind::SectionLabel)
            item->setFlags(Qt::ItemIsEnabled);
        m_model->appendRow(item);
    }
}

// Style sheets and the delegate's colours are fixed values that do not follow the theme by
// themselves, so each one is set anew for every theme.
void AuthenticatedAppDrawer::applyColours(const AppTheme &theme)
{
    const QString fg = AppThemeBuilder::css(theme.drawerForeground);
    m_countdown->setTextColor(theme.drawerForeground);
    m_tile->setColours({.foreground = theme.drawerForeground,
                        .hovered = theme.drawerHovered,
                        .selected = theme.drawerSelected,
                        .subSelected = theme.drawerSubSelected});
    m_name->setStyleSheet(QStringLiteral("color: %1;").arg(fg));
    // The radius of 26 is half the fixed 52-pixel side, which makes the button a circle; a new
    // size needs a new radius. Its fill is the text colour at 0.18 opacity.
    m_avatar->setStyleSheet(
        QStringLiteral("QToolButton { color: %1; background: %2; border: none; border-radius: "
                       "26px; font-weight: bold; font-size: 18px; }")
            .arg(fg, AppThemeBuilder::css(BrandLook::withAlpha(theme.drawerForeground, 0.18))));
    m_chip->setStyleSheet(QStringLiteral("color: %1; border: 1px solid %1; border-radius: 4px; padding: 1px 6px;")
                              .arg(fg));
    m_signOut->setIcon(MaterialIcon::icon(QStringLiteral("power_settings_new"), theme.drawerSignOut));
    // Ringed in the drawer's text colour while focused: it fills the drawer's width, where a ring outside
    // it would be cut off.
    m_signOut->setStyleSheet(
        QStringLiteral("QToolButton { color: %1; text-align: left; padding-left: 6px; border: 2px solid transparent;"
                       " border-radius: 6px; } QToolButton:focus { border-color: %2; }")
            .arg(AppThemeBuilder::css(theme.drawerSignOut), fg));
    // The delegate only stores its new colours, so the view has to be told to repaint the rows.
    m_list->viewport()->update();
}

// Opens what a row stands for. Home and a module are plain calls on the selection, while a
// sub-entry's move is a task and has to be spawned.
void AuthenticatedAppDrawer::activate(const QModelIndex &index)
{
    // The row number is checked against m_rows, not the model, because m_rows is what gets indexed
    // below.
    if (!index.isValid() || index.row() >= m_rows.size())
        return;
    // A copy, not a reference: changing the selection can lead to refresh(), which replaces m_rows
    // while this row is still in use.
    const DrawerRow row = m_rows[index.row()];
    SelectedAppDrawerMenu &selected = *m_selected;
    switch (row.kind) {
    case DrawerRow::Kind::SectionLabel:
        return;
    case DrawerRow::Kind::Home:
        selected.update();
        return;
    case DrawerRow::Kind::Module:
        selected.openModule(row.entry);
        return;
    case DrawerRow::Kind::SubEntry:
        Zone::spawn(selected.moveToWidget(row.entry.page));
        return;
    }
}

// Shows the busy overlay, waits for the sign-out, then goes to the sign-in route. The drawer is
// passed as a parameter and not captured: a coroutine keeps its parameters in its own frame,
// whereas captures would die with the temporary lambda at the first suspension.
void AuthenticatedAppDrawer::signOut()
{
    // Whatever the server answers, the user ends on the sign-in page.
    Zone::spawn([](QPointer<AuthenticatedAppDrawer> self) -> QCoro::Task<> {
        if (Feedback *feedback = installedFeedback())
            feedback->showBusyOverlay(QStringLiteral("loading"));
        const LoginAuthFacade facade;
        co_await facade.signOut();
        // Looked up again after the wait instead of reusing the earlier pointer, which may have
        // become stale. It comes before the check on the drawer so that the overlay goes away even
        // if the drawer has been deleted meanwhile.
        if (Feedback *feedback = installedFeedback())
            feedback->dismissBusyOverlay();
        if (!self)
            co_return;
        // replaceNamed() puts the sign-in page in place of the current route instead of on top of
        // it.
        if (Navigator *navigator = AppNavigator::navigatorKey())
            navigator->replaceNamed(Routes::login);
    }(this));
}

#include "moc_AuthenticatedAppDrawer.cpp"
