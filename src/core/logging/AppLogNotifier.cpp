#include "AppLogNotifier.h"

namespace {

QList<AppLogEntry> &entries()
{
    static QList<AppLogEntry> list;
    return list;
}

QList<AppLogNotifier *> &liveNotifiers()
{
    static QList<AppLogNotifier *> notifiers;
    return notifiers;
}

} // namespace

const Provider<AppLogNotifier> appLogProvider{
    "appLogProvider", [](ProviderContainer &) { return std::make_unique<AppLogNotifier>(); },
    ProviderLifetime::KeepAlive};

AppLogNotifier::AppLogNotifier()
{
    liveNotifiers().append(this);
}

AppLogNotifier::~AppLogNotifier()
{
    liveNotifiers().removeOne(this);
}

const QList<AppLogEntry> &AppLogNotifier::state()
{
    return entries();
}

void AppLogNotifier::addEntry(AppLogEntry entry)
{
    auto &list = entries();
    list.prepend(std::move(entry));
    if (list.size() > MaxEntries)
        list.resize(MaxEntries);
    notifyAll();
}

void AppLogNotifier::clearAll()
{
    entries().clear();
    notifyAll();
}

void AppLogNotifier::notifyAll()
{
    // A watcher may drop its watch while being told; work on a copy.
    const auto notifiers = liveNotifiers();
    for (AppLogNotifier *notifier : notifiers) {
        if (liveNotifiers().contains(notifier))
            Q_EMIT notifier->changed();
    }
}
