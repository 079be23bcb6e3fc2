#include "WidgetTree.h"

#include "core/session/UserSession.h"

#include <QLabel>
#include <QVBoxLayout>

WidgetTree::WidgetTree(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("widgetTree"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("TARNEL"), this);
    QFont font = title->font();
    font.setPixelSize(28);
    font.setBold(true);
    title->setFont(font);
    layout->addStretch();
    layout->addWidget(title, 0, Qt::AlignHCenter);
    const auto &user = UserSession::current().user();
    auto *signedIn = new QLabel(user ? QStringLiteral("Signed in as %1 %2 (Employee #%3)")
                                           .arg(user->FirstName, user->LastName, user->EmployeeID)
                                     : QStringLiteral("Nobody is signed in"),
                                this);
    signedIn->setObjectName(QStringLiteral("signedInUserLabel"));
    layout->addWidget(signedIn, 0, Qt::AlignHCenter);
    layout->addStretch();
}
