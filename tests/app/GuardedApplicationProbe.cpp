// Runs a GuardedApplication whose event handler throws, then ends with code 0 on a later turn of the loop;
// a process that got there shows the error did not cross the event loop.
#include "app/GuardedApplication.h"

#include <QTimer>

#include <stdexcept>

namespace {

class Throwing : public QObject {
protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("event handler failure");
        return QObject::event(event);
    }
};

} // namespace

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    Throwing target;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QTimer::singleShot(20, [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
