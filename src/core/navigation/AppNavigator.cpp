#include "AppNavigator.h"

#include "MyApp.h"

#include <QApplication>

namespace AppNavigator {

Navigator *navigatorKey()
{
    return MyApp::instance() ? MyApp::instance()->navigator() : nullptr;
}

MessageBarHost *snackbarKey()
{
    return MyApp::instance() ? MyApp::instance()->messageBars() : nullptr;
}

QWidget *windowFor(const QWidget *context)
{
    if (context)
        return context->window();
    if (MyApp::instance())
        return MyApp::instance();
    return QApplication::activeWindow();
}

} // namespace AppNavigator
