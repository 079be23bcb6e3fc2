#include "SystemsConfigurationPage.h"

#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/PlaceholderPage.h"

#include <QKeyEvent>
#include <QVBoxLayout>

SystemsConfigurationPage::SystemsConfigurationPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("systemsConfigurationPage"));
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarSubPage(QStringLiteral("Settings"), QStringLiteral("System Configuration")));
    layout->addWidget(new PlaceholderPage(QStringLiteral("System Configuration")), 1);
}

void SystemsConfigurationPage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (Navigator *navigator = AppNavigator::navigatorKey())
            navigator->pop();
        return;
    }
    QWidget::keyPressEvent(event);
}
