/*
 * Shows the PIN step as a page around one LoginPinForm, which a ResponsiveBuilder sets into the
 * card frame for the current width class. The form's signedIn signal leads to openShell, which
 * swaps the navigator's pages, while Escape goes back to the page below.
 */
#include "LoginPin.h"

#include "LoginPinForm.h"
#include "core/CCNotifiers.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/Routes.h"
#include "widgets/ResponsiveBuilder.h"

#include <QKeyEvent>
#include <QVBoxLayout>

LoginPin::LoginPin(const QString &employeeId, QWidget *parent)
    : QWidget(parent), m_form(new LoginPinForm(employeeId))
{
    setObjectName(QStringLiteral("loginPin"));
    auto *body = new ResponsiveBuilder(
        m_form,
        CardFrame::builder({LoginPinFrames::LoginPinMobile, LoginPinFrames::LoginPinTabletPortrait,
                            LoginPinFrames::LoginPinTabletLandscape, LoginPinFrames::LoginPinDesktop}),
        this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body);
    connect(m_form, &LoginPinForm::signedIn, this, &LoginPin::openShell);
}

void LoginPin::openShell()
{
    if (Navigator *navigator = AppNavigator::navigatorKey()) {
        // The PIN page must go first, so that the replace acts on the sign-in page beneath it;
        // otherwise that page would stay under the shell.
        navigator->pop();
        navigator->replaceNamed(Routes::home);
        CCNotifiers().showSuccessMessage(QStringLiteral("Welcome!"));
    }
}

void LoginPin::keyPressEvent(QKeyEvent *event)
{
    // Escape counts as handled even when there is no navigator to pop.
    if (event->key() == Qt::Key_Escape) {
        if (auto *navigator = AppNavigator::navigatorKey())
            navigator->pop();
        return;
    }
    QWidget::keyPressEvent(event);
}

#include "moc_LoginPin.cpp"
