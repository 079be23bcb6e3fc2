/*
 * Puts a catch-all around Qt's event delivery and installs application-wide event filters, whose
 * rules thereby reach widgets that know nothing of them.
 */
#include "GuardedApplication.h"

#include "lib/ui/ContainersTakeNoFocus.h"
#include "lib/ui/FocusKeeper.h"
#include "lib/ui/FocusMoves.h"
#include "lib/ui/PlainTextLabels.h"
#include "lib/ui/PopupInWindow.h"
#include "lib/ui/WheelNeedsFocus.h"
#include "lib/zone/Zone.h"

#include <QThreadPool>

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // Qt asks the filter installed last first, so TabFollowsDrawing sees an event before
    // WheelNeedsFocus does.
    installEventFilter(new WheelNeedsFocus(this));
    installEventFilter(new PlainTextLabels(this));
    installEventFilter(new PopupInWindow(this));
    installEventFilter(new ContainersTakeNoFocus(this));
    installEventFilter(new TabFollowsDrawing(this));
    new FocusKeeper(this);
}

GuardedApplication::~GuardedApplication()
{
    // Qt itself waits for the pool only once the GUI parts of the application are gone.
    QThreadPool::globalInstance()->waitForDone();
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // current_exception() yields the exception only inside this handler; the false below tells
        // Qt the event was not handled.
        Zone::report(std::current_exception());
        return false;
    }
}

#include "moc_GuardedApplication.cpp"
