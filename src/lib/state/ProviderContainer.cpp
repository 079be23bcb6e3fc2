/*
 * Creates state objects on first demand and keeps one entry for each pair of provider and optional
 * argument. entryFor() finds or builds the entry, and addWatcher() ties callbacks to its object's
 * changed() signal. Invalidating replaces the object while the entry and its listeners stay. An
 * AutoDispose entry goes once it has no listeners; the others last as long as the container.
 */
#include "ProviderContainer.h"

#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace StateDetail {

struct Listener {
    quint64 id;
    std::function<void()> onChange;
    QPointer<QObject> receiver;
    // Tells a receiver that was never given from one that has since been destroyed, as the
    // QPointer is null in both cases.
    bool hasReceiver;
    QMetaObject::Connection connection;
};

struct Entry {
    const ProviderBase *provider = nullptr;
    std::unique_ptr<ArgKey> arg;
    // Kept after the first use so that invalidateEntry() can build a replacement, with an override
    // still in force.
    std::function<std::unique_ptr<ProviderState>()> create;
    ProviderState *object = nullptr; // owned
    std::vector<Listener> listeners;
};

} // namespace StateDetail

using StateDetail::Entry;

namespace {

ProviderContainer *g_current = nullptr;

void connectListener(ProviderContainer *container, Entry *entry, StateDetail::Listener &listener)
{
    if (!listener.onChange)
        return;
    // Without a receiver the container is the context, so the connection ends with it. A destroyed
    // receiver gets no new connection.
    QObject *context = listener.hasReceiver ? listener.receiver.data() : container;
    if (!context)
        return;
    listener.connection =
        QObject::connect(entry->object, &ProviderState::changed, context, listener.onChange);
}

void destroyObject(ProviderState *object)
{
    if (!object)
        return;
    object->dispose();
    // Cuts the watchers off now, so nothing the object emits before its deferred deletion reaches
    // them.
    object->disconnect();
    // Deferred: the object may be the sender of the signal that led here.
    object->deleteLater();
}

} // namespace

ProviderContainer::ProviderContainer() : m_previous(g_current)
{
    // Containers nest: the newest is current and the destructor restores the one before, so they
    // must be destroyed in reverse order of creation.
    g_current = this;
}

ProviderContainer::~ProviderContainer()
{
    for (auto &entry : m_entries)
        delete entry->object;
    m_entries.clear();
    if (g_current == this)
        g_current = m_previous;
}

ProviderContainer &ProviderContainer::current()
{
    if (!g_current)
        throw std::logic_error("no ProviderContainer exists");
    return *g_current;
}

ProviderContainer *ProviderContainer::currentOrNull()
{
    return g_current;
}

ProviderState *ProviderContainer::objectOf(Entry *entry)
{
    return entry->object;
}

Entry *ProviderContainer::findEntry(const ProviderBase &provider, const StateDetail::ArgKey &arg) const
{
    // Providers are matched by address, so a provider must stay at the same place for as long as
    // its entry is used.
    for (const auto &entry : m_entries)
        if (entry->provider == &provider && entry->arg && entry->arg->equals(arg))
            return entry.get();
    return nullptr;
}

Entry *ProviderContainer::findEntry(const ProviderBase &provider) const
{
    for (const auto &entry : m_entries)
        if (entry->provider == &provider && !entry->arg)
            return entry.get();
    return nullptr;
}

Entry *ProviderContainer::entryFor(const ProviderBase &provider, std::unique_ptr<StateDetail::ArgKey> arg,
                                   Creator create)
{
    if (Entry *existing = arg ? findEntry(provider, *arg) : findEntry(provider))
        return existing;
    // There is no break, so the last override set for a provider wins. An entry that already
    // exists was returned above and keeps its creator.
    for (const auto &[overridden, overrideCreate] : m_overrides)
        if (overridden == &provider)
            create = overrideCreate;
    auto entry = std::make_unique<Entry>();
    entry->provider = &provider;
    entry->arg = std::move(arg);
    entry->create = std::move(create);
    // Created before the entry is kept, so a factory that throws leaves nothing behind.
    entry->object = entry->create().release();
    Entry *raw = entry.get();
    m_entries.push_back(std::move(entry));
    // Called after the entry is stored, so that code run from onCreated() which asks for the same
    // provider finds this entry instead of building a second one.
    raw->object->onCreated();
    // A state read but never watched goes at the next turn of the loop, unless someone watches it by then.
    if (provider.lifetime() == ProviderLifetime::AutoDispose) {
        QTimer::singleShot(0, this, [this, raw] { disposeIfUnwatched(raw); });
    }
    return raw;
}

quint64 ProviderContainer::addWatcher(Entry *entry, QObject *receiver, std::function<void()> onChange)
{
    StateDetail::Listener listener{m_nextWatchId++, std::move(onChange), receiver, receiver != nullptr, {}};
    // A listener without a callback is not connected, but it is still stored and so keeps an
    // AutoDispose entry alive.
    connectListener(this, entry, listener);
    entry->listeners.push_back(std::move(listener));
    return entry->listeners.back().id;
}

void ProviderContainer::removeWatcher(Entry *entry, quint64 id)
{
    auto &listeners = entry->listeners;
    const auto it =
        std::find_if(listeners.begin(), listeners.end(), [id](const auto &l) { return l.id == id; });
    if (it == listeners.end())
        return;
    QObject::disconnect(it->connection);
    listeners.erase(it);
    // This may destroy the entry at once, so callers must not use the pointer after removing its
    // last watcher.
    disposeIfUnwatched(entry);
}

void ProviderContainer::disposeIfUnwatched(Entry *entry)
{
    // The entry may be gone already (a deferred check after its last watcher left).
    const auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [entry](const auto &e) { return e.get() == entry; });
    // The test against end() comes first because the entry may be read only once it is known to be
    // stored.
    if (it == m_entries.end() || !entry->listeners.empty() ||
        entry->provider->lifetime() == ProviderLifetime::KeepAlive)
        return;
    destroyObject(entry->object);
    m_entries.erase(it);
}

void ProviderContainer::invalidate(const ProviderBase &provider)
{
    invalidateEntry(findEntry(provider));
}

void ProviderContainer::invalidateEntry(Entry *entry)
{
    if (!entry)
        return;
    ProviderState *old = entry->object;
    // The replacement is built before the old object is touched, so a factory that throws leaves
    // the entry as it was.
    entry->object = entry->create().release();
    destroyObject(old);
    // The old connections went with the old object. Listeners are joined to the new one before
    // onCreated(), so they also see the changes it makes.
    for (auto &listener : entry->listeners)
        connectListener(this, entry, listener);
    entry->object->onCreated();
    // Replacing the object sends no signal by itself, so watchers are told here to read the new
    // state.
    Q_EMIT entry->object->changed();
}

bool ProviderContainer::exists(const ProviderBase &provider) const
{
    return findEntry(provider) != nullptr;
}

void ProviderContainer::setOverride(const ProviderBase &provider, Creator create)
{
    m_overrides.emplace_back(&provider, std::move(create));
}

#include "moc_ProviderContainer.cpp"
