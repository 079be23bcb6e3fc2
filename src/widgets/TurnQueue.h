#pragma once

#include <functional>

class QObject;

// Runs costly steps asked for together (a page's first layout, the pictures it then needs) one per turn of
// the event loop, in the order asked, so that input and paints go on between them. A step whose `context`
// is gone by its turn is dropped.
namespace TurnQueue {
void post(QObject *context, std::function<void()> step);
}
