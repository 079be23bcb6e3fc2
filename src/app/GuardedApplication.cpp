#include "GuardedApplication.h"

#include "lib/zone/Zone.h"

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        Zone::report(std::current_exception());
        return false;
    }
}
