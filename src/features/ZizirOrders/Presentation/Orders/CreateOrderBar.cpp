/*
 * Shows one themed button whose label follows the order session and whose press starts a
 * coroutine. The button is created first because the theme and session callbacks both write to it.
 * A press clears the busy overlay, waits for the session to prepare the order for this bar's kind,
 * and only then moves the shell to the new-order page.
 */
#include "CreateOrderBar.h"

#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "features/ZizirOrders/Model/ZizirOrdersPages.h"
#include "lib/zone/Zone.h"
#include "widgets/FocusRing.h"

#include <QHBoxLayout>
#include <QPushButton>

CreateOrderBar::CreateOrderBar(BhgOrderSession::NewOrderBar kind, QWidget *parent)
    : QFrame(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("createOrderBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("createOrderButton"));
    m_button->setCursor(Qt::PointingHandCursor);
    // The strip's background and the ink given to the focus ring are both computed from this one
    // function, so they keep fitting each other when the theme changes.
    const auto ground = [](const AppTheme &theme) {
        return AppThemeBuilder::blend(AppThemeBuilder::withOpacity(theme.colors.surface, 0.5),
                                      theme.colors.primary);
    };
    FocusRing::setInkWithin(
        this, [ground](const AppTheme &theme) { return AppThemeBuilder::inkOn(ground(theme)); });
    followTheme(this, [this, ground](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        setStyleSheet(QStringLiteral("QFrame#createOrderBar { background: %1; }")
                          .arg(AppThemeBuilder::css(ground(theme))));
        m_button->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; font-weight: bold; border: "
                           "none; border-radius: 8px; padding: 8px 16px; }")
                .arg(AppThemeBuilder::css(c.primary), AppThemeBuilder::css(c.onPrimary)));
    });
    row->addWidget(m_button);
    row->addStretch();
    m_session = ProviderContainer::current().watch(bhgOrderSessionProvider, this, [this] {
        m_button->setText(BhgOrderSession::newOrderLabel(m_session->state().valueOrNone()));
    });
    // The callback serves later changes; the label for the state at hand is set here.
    m_button->setText(BhgOrderSession::newOrderLabel(m_session->state().valueOrNone()));
    connect(m_button, &QPushButton::clicked, this, [this] { Zone::spawn(press()); });
}

QCoro::Task<> CreateOrderBar::press()
{
    CCommon::dismissBusyOverlay();
    // The session, not this bar, carries the sequence: the page changes even when the bar is gone by then.
    QPointer<BhgOrderSession> session = m_session.get();
    // After this wait no member of the bar is touched. The session pointer turns null if the
    // session is destroyed meanwhile, and then no page is shown.
    co_await session->prepareNewOrder(m_kind);
    Shell *shell = session ? AppShell::shell() : nullptr;
    if (shell)
        co_await shell->moveToWidget(AppPage::of<Pages::ZizirOrderAddNew>());
}

#include "moc_CreateOrderBar.cpp"
