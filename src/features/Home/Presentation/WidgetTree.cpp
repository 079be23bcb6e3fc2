/*
 * Puts the signed-in window together and keeps the page it shows in step with two watched states,
 * the shell's page list and the selected position. A change of either queues one rebuild step,
 * which reads the current page, asks the page factories for its widget and hands that to the
 * scaffold as its body. The app bar's buttons act on the scaffold, the sidebar state and the
 * navigator. For as long as the shell lives, it also has a handler registered with the window
 * close guard, which asks about signing out and answers whether the window may close.
 */
#include "WidgetTree.h"

#include "AuthenticatedAppDrawer.h"
#include "ScaffoldResponsive.h"
#include "core/feedback/Feedback.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/AppPageFactories.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/Routes.h"
#include "core/platform/WindowCloseGuard.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "lib/boxstore/BoxStore.h"
#include "lib/ui/FocusKeeper.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/MessageDialog.h"
#include "lib/zone/AfterQueuedPaints.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"
#include "widgets/PlaceholderPage.h"
#include "widgets/WsUserHub.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The tool tip doubles as the accessible name, since the button shows an icon without text. The
// icon's colour is given as a function of the theme, not as a fixed value.
QToolButton *appBarButton(const QString &objectName, const QString &icon, const QString &toolTip)
{
    auto *button = new QToolButton;
    button->setObjectName(objectName);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setAutoRaise(true);
    button->setFixedSize(44, 44);
    button->setIconSize(QSize(24, 24));
    BrandLook::setIcon(button, icon, [](const AppTheme &theme) { return theme.appBarForeground; });
    return button;
}

} // namespace

WidgetTree::WidgetTree(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("widgetTree"));
    ProviderContainer &run = ProviderContainer::current();
    m_drawer = new AuthenticatedAppDrawer;
    // buildAppBar() runs while m_scaffold is still null, so the bar may use it in click handlers
    // but not while it is being built. The drawer has to exist before this line because the
    // scaffold receives it here.
    m_scaffold = new ScaffoldResponsive(nullptr, buildAppBar(), m_drawer, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scaffold);

    // Both states are watched because either can change alone: a move to a page type already
    // selected replaces the page in its slot while the position stays the same.
    m_pages = run.watch(pageListMainMenuProvider, this, [this] { showSelectedPageSoon(); });
    m_selected = run.watch(selectedAppDrawerMenuProvider, this, [this] { showSelectedPageSoon(); });
    // The first page is built at once, so the shell has a body when the constructor ends. It must
    // follow the watches, since it reads m_selected.
    showSelectedPage();

    // The guard may hold this handler longer than the shell lives, hence the guarded pointer; with
    // the shell gone there is nothing to ask and the answer is true.
    run.read(windowCloseGuardProvider).registerHandler([self = QPointer<WidgetTree>(this)]() -> QCoro::Task<bool> {
        if (!self)
            co_return true;
        co_return co_await self->askToSignOut();
    });
}

WidgetTree::~WidgetTree()
{
    // The run's container can already be gone when the shell is destroyed, so it is looked up in
    // the form that may return null.
    if (ProviderContainer *run = ProviderContainer::currentOrNull())
        run->read(windowCloseGuardProvider).unregister();
}

QWidget *WidgetTree::currentPage() const
{
    return m_scaffold->body();
}

QWidget *WidgetTree::buildAppBar()
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("shellAppBar"));
    MessageBarHost::markTopBar(bar);
    bar->setProperty("role", QStringLiteral("appBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(56);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 0, 8, 0);
    row->setSpacing(8);

    auto *toggle = appBarButton(QStringLiteral("toggleMenuButton"), QStringLiteral("menu"),
                                QStringLiteral("Toggle menu"));
    FocusKeeper::markLeaving(toggle);
    connect(toggle, &QToolButton::clicked, this, Zone::wrap([this](auto &&...) {
                m_scaffold->openDrawer();
                ProviderContainer::current().read(isSidebarVisibleProvider).toggle();
            }));
    row->addWidget(toggle);

    m_hubSlot = new QWidget;
    m_hubSlot->setObjectName(QStringLiteral("userHubSlot"));
    auto *hubLayout = new QHBoxLayout(m_hubSlot);
    hubLayout->setContentsMargins(0, 0, 0, 0);
    hubLayout->addWidget(new WsUserHub);
    row->addWidget(m_hubSlot);

    auto *title = new QLabel(BrandLook::productName);
    title->setFont(BrandLook::condensedFont(22, QFont::Bold, 2.5));
    BrandLook::setInk(title, [](const AppTheme &theme) { return theme.appBarForeground; });
    title->setObjectName(QStringLiteral("shellTitle"));
    row->addWidget(title);
    row->addStretch();

    auto *settings = appBarButton(QStringLiteral("settingsButton"), QStringLiteral("settings"),
                                  QStringLiteral("Settings"));
    connect(settings, &QToolButton::clicked, this, Zone::wrap([](auto &&...) {
                // The navigator is looked up at each click, and the click does nothing when there
                // is none.
                if (Navigator *navigator = AppNavigator::navigatorKey())
                    navigator->pushNamed(Routes::systemsConfiguration);
            }));
    row->addWidget(settings);
    return bar;
}

void WidgetTree::showSelectedPage()
{
    const AppPage page = m_selected->currentPage();
    // Compares the page instance, not its type: a new page value of the type already shown still
    // gets a fresh widget, while a repeated call for the same value ends here. The body check
    // makes the first call build a page whatever m_shown holds.
    if (page.isSameInstance(m_shown) && m_scaffold->body())
        return;
    m_shown = page;
    QWidget *widget = ProviderContainer::current().read(appPageFactoriesProvider).create(page);
    // A page the factories make no widget for shows a placeholder with its name, so the scaffold
    // is not handed a null body.
    if (!widget)
        widget = new PlaceholderPage(page.name());
    m_scaffold->setBody(widget);
}

// SelectedAppDrawerMenu::moveToWidget sets the list and then the position without suspending in
// between. Because the page is read in the queued step and not here, that step sees both changes
// together, not the new list with the old position.
void WidgetTree::showSelectedPageSoon()
{
    // Built in a turn of its own, after the paints already queued (the move's busy overlay): the page's
    // build and its first paint then fall in separate turns of the loop, each shorter than a frame. A
    // second change of the same move finds the page already made.
    AfterQueuedPaints::call(this, [this] { showSelectedPage(); });
}

// Gives the close guard its answer: true lets the window close, after the sign-out has finished;
// false keeps it open and changes nothing.
QCoro::Task<bool> WidgetTree::askToSignOut()
{
    // Named first: GCC 12 destroys temporaries inside a co_await operand twice.
    // Signing out drops what a page holds unsaved: "No" is the default, so Enter keeps the window.
    QList<MessageDialog::Button> buttons{
        {QStringLiteral("Yes"), QStringLiteral("signOutYesButton"), MessageDialog::Role::Destructive},
        {QStringLiteral("No"), QStringLiteral("signOutNoButton"), MessageDialog::Role::Reject}};
    // The answer is a position in `buttons`: 0 is "Yes", so reordering the buttons would change
    // what is confirmed. Any other answer counts as a refusal.
    const int answer = co_await MessageDialog::ask(window(), closeQuestion, QString(), std::move(buttons));
    if (answer != 0)
        co_return false;
    // No member is used from here on, so the rest of the sign-out does not depend on the shell
    // still existing. The feedback object is looked up again after the wait instead of being kept
    // across it.
    if (Feedback *feedback = installedFeedback())
        feedback->showBusyOverlay(QStringLiteral("loading"));
    const LoginAuthFacade facade;
    co_await facade.signOut();
    // The process ends with the window: what the boxes still hold in memory goes to disk first.
    BoxStore::current().flushAll();
    if (Feedback *feedback = installedFeedback())
        feedback->dismissBusyOverlay();
    co_return true;
}

#include "moc_WidgetTree.cpp"
