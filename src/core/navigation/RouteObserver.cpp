/*
 * Keeps subscriber and route pairs for the run and answers a subscription with didPush() before
 * subscribe() returns.
 */
#include "RouteObserver.h"

#include <algorithm>

const Provider<RouteObserver> routeObserver{
    "routeObserver", [](ProviderContainer &) { return std::make_unique<RouteObserver>(); },
    ProviderLifetime::KeepAlive};

void RouteObserver::subscribe(RouteAware *subscriber, const QString &route)
{
    // An earlier entry goes first, so subscribing twice leaves one entry, with the route given
    // last, yet calls didPush() both times.
    unsubscribe(subscriber);
    m_subscribers.append({subscriber, route});
    subscriber->didPush();
}

void RouteObserver::unsubscribe(RouteAware *subscriber)
{
    m_subscribers.removeIf([subscriber](const auto &entry) { return entry.first == subscriber; });
}

bool RouteObserver::isSubscribed(const RouteAware *subscriber) const
{
    return std::any_of(m_subscribers.begin(), m_subscribers.end(),
                       [subscriber](const auto &entry) { return entry.first == subscriber; });
}

#include "moc_RouteObserver.cpp"
