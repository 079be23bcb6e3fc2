#include "LoginPin.h"

#include "LoginPinDesktop.h"
#include "LoginPinForm.h"
#include "LoginPinMobile.h"
#include "LoginPinTabletLandscape.h"
#include "LoginPinTabletPortrait.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "widgets/ResponsiveBuilder.h"

#include <QKeyEvent>
#include <QVBoxLayout>

LoginPin::LoginPin(const QString &employeeId, QWidget *parent) : QWidget(parent), m_employeeId(employeeId)
{
    setObjectName(QStringLiteral("loginPin"));
    m_body = new ResponsiveBuilder([this] { return wire(new LoginPinMobile(m_employeeId, m_pin)); },
                                   [this] { return wire(new LoginPinTabletPortrait(m_employeeId, m_pin)); },
                                   [this] { return wire(new LoginPinTabletLandscape(m_employeeId, m_pin)); },
                                   [this] { return wire(new LoginPinDesktop(m_employeeId, m_pin)); }, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_body);
}

QWidget *LoginPin::wire(QWidget *layout)
{
    connect(layout->findChild<LoginPinForm *>(), &LoginPinForm::pinChanged, this,
            [this](const QString &pin) { m_pin = pin; });
    return layout;
}

void LoginPin::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (auto *navigator = AppNavigator::navigatorKey())
            navigator->pop();
        return;
    }
    QWidget::keyPressEvent(event);
}
