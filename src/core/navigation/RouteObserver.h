#pragma once

#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QList>
#include <QString>

// A view that wants to hear of its route being shown.
class RouteAware {
public:
    virtual ~RouteAware() = default;
    virtual void didPush() {}
};

// The root window's observer of modal routes. It is not attached to the navigator, so a subscriber hears
// only of its own subscription (as a push of its route, at once) and of no later route change.
class RouteObserver : public ProviderState {
    Q_OBJECT
public:
    void subscribe(RouteAware *subscriber, const QString &route);
    void unsubscribe(RouteAware *subscriber);
    bool isSubscribed(const RouteAware *subscriber) const;

private:
    QList<std::pair<RouteAware *, QString>> m_subscribers;
};

extern const Provider<RouteObserver> routeObserver;
