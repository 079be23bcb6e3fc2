#pragma once

#include "ProviderState.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class ProviderContainer;

// Whether a provider's state is destroyed when its last watcher goes (AutoDispose) or lives for the run.
enum class ProviderLifetime { AutoDispose, KeepAlive };

class ProviderBase {
public:
    ProviderBase(const char *name, ProviderLifetime lifetime) : m_name(name), m_lifetime(lifetime) {}
    ProviderBase(const ProviderBase &) = delete;
    ProviderBase &operator=(const ProviderBase &) = delete;
    const char *name() const { return m_name; }
    ProviderLifetime lifetime() const { return m_lifetime; }

private:
    const char *m_name;
    ProviderLifetime m_lifetime;
};

// A provider of one shared state object of type S, created on first watch or read.
// Define providers as globals: `const Provider<Theme> themeProvider{"theme", factory, KeepAlive};`
template <typename S> class Provider : public ProviderBase {
public:
    using Factory = std::function<std::unique_ptr<S>(ProviderContainer &)>;
    Provider(const char *name, Factory factory, ProviderLifetime lifetime = ProviderLifetime::AutoDispose)
        : ProviderBase(name, lifetime), m_factory(std::move(factory))
    {
    }
    const Factory &factory() const { return m_factory; }

private:
    Factory m_factory;
};

// A family: one state object per argument value (arguments compared with ==).
template <typename S, typename Arg> class FamilyProvider : public ProviderBase {
public:
    using Factory = std::function<std::unique_ptr<S>(ProviderContainer &, const Arg &)>;
    FamilyProvider(const char *name, Factory factory,
                   ProviderLifetime lifetime = ProviderLifetime::AutoDispose)
        : ProviderBase(name, lifetime), m_factory(std::move(factory))
    {
    }
    const Factory &factory() const { return m_factory; }

private:
    Factory m_factory;
};

namespace StateDetail {

struct ArgKey {
    virtual ~ArgKey() = default;
    virtual bool equals(const ArgKey &other) const = 0;
};

template <typename Arg> struct ArgKeyOf final : ArgKey {
    explicit ArgKeyOf(Arg v) : value(std::move(v)) {}
    bool equals(const ArgKey &other) const override
    {
        const auto *same = dynamic_cast<const ArgKeyOf *>(&other);
        return same && same->value == value;
    }
    Arg value;
};

struct Entry;

} // namespace StateDetail

// RAII watch of a provider: keeps its state alive and calls back on each change, for as long as both
// the handle and its receiver live. `->` always reaches the current state object (also after invalidate).
template <typename S> class Watch {
public:
    Watch() = default;
    Watch(Watch &&other) noexcept { *this = std::move(other); }
    Watch &operator=(Watch &&other) noexcept;
    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;
    ~Watch() { reset(); }

    S *get() const;
    S *operator->() const { return get(); }
    S &operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset();

private:
    friend class ProviderContainer;
    Watch(ProviderContainer *container, StateDetail::Entry *entry, quint64 id)
        : m_container(container), m_entry(entry), m_id(id)
    {
    }

    QPointer<ProviderContainer> m_container;
    StateDetail::Entry *m_entry = nullptr;
    quint64 m_id = 0;
};

// The state container: one per run (created in main) and a fresh one per test. The newest living
// container is `current()`.
class ProviderContainer : public QObject {
    Q_OBJECT
public:
    ProviderContainer();
    ~ProviderContainer() override;

    static ProviderContainer &current();
    // The newest living container, or null before the run's container exists and after it is gone.
    static ProviderContainer *currentOrNull();

    template <typename S> S &read(const Provider<S> &provider)
    {
        return *static_cast<S *>(objectOf(entryFor(provider, nullptr, plainFactory(provider))));
    }
    template <typename S, typename Arg> S &read(const FamilyProvider<S, Arg> &provider, const Arg &arg)
    {
        auto key = std::make_unique<StateDetail::ArgKeyOf<Arg>>(arg);
        return *static_cast<S *>(objectOf(entryFor(provider, std::move(key), familyFactory(provider, arg))));
    }

    // `onChange` runs on every change while `receiver` (when given) lives.
    template <typename S>
    Watch<S> watch(const Provider<S> &provider, QObject *receiver = nullptr,
                   std::function<void()> onChange = {})
    {
        auto *entry = entryFor(provider, nullptr, plainFactory(provider));
        return Watch<S>(this, entry, addWatcher(entry, receiver, std::move(onChange)));
    }
    template <typename S, typename Arg>
    Watch<S> watch(const FamilyProvider<S, Arg> &provider, const Arg &arg, QObject *receiver = nullptr,
                   std::function<void()> onChange = {})
    {
        auto key = std::make_unique<StateDetail::ArgKeyOf<Arg>>(arg);
        auto *entry = entryFor(provider, std::move(key), familyFactory(provider, arg));
        return Watch<S>(this, entry, addWatcher(entry, receiver, std::move(onChange)));
    }

    // Replaces how a provider creates its state (tests; start-up's root overrides). Applies to states
    // created afterwards.
    template <typename S>
    void overrideProvider(const Provider<S> &provider, typename Provider<S>::Factory factory)
    {
        setOverride(provider, [factory = std::move(factory), this]() -> std::unique_ptr<ProviderState> {
            return factory(*this);
        });
    }

    // Throws the current state away and creates a new one; watchers are told.
    void invalidate(const ProviderBase &provider);
    template <typename Arg> void invalidate(const ProviderBase &provider, const Arg &arg)
    {
        invalidateEntry(findEntry(provider, StateDetail::ArgKeyOf<Arg>(arg)));
    }

    // Whether a state object currently exists (for tests and diagnostics).
    bool exists(const ProviderBase &provider) const;
    template <typename Arg> bool exists(const ProviderBase &provider, const Arg &arg) const
    {
        return findEntry(provider, StateDetail::ArgKeyOf<Arg>(arg)) != nullptr;
    }

private:
    template <typename S> friend class Watch;
    using Creator = std::function<std::unique_ptr<ProviderState>()>;

    template <typename S> Creator plainFactory(const Provider<S> &provider)
    {
        return [this, &provider]() -> std::unique_ptr<ProviderState> { return provider.factory()(*this); };
    }
    template <typename S, typename Arg>
    Creator familyFactory(const FamilyProvider<S, Arg> &provider, const Arg &arg)
    {
        return [this, &provider, arg]() -> std::unique_ptr<ProviderState> {
            return provider.factory()(*this, arg);
        };
    }

    StateDetail::Entry *entryFor(const ProviderBase &provider, std::unique_ptr<StateDetail::ArgKey> arg,
                                 Creator create);
    StateDetail::Entry *findEntry(const ProviderBase &provider, const StateDetail::ArgKey &arg) const;
    StateDetail::Entry *findEntry(const ProviderBase &provider) const;
    quint64 addWatcher(StateDetail::Entry *entry, QObject *receiver, std::function<void()> onChange);
    void removeWatcher(StateDetail::Entry *entry, quint64 id);
    void invalidateEntry(StateDetail::Entry *entry);
    void disposeIfUnwatched(StateDetail::Entry *entry);
    void setOverride(const ProviderBase &provider, Creator create);
    static ProviderState *objectOf(StateDetail::Entry *entry);

    std::vector<std::unique_ptr<StateDetail::Entry>> m_entries;
    std::vector<std::pair<const ProviderBase *, Creator>> m_overrides;
    quint64 m_nextWatchId = 1;
    ProviderContainer *m_previous = nullptr;
};

template <typename S> Watch<S> &Watch<S>::operator=(Watch &&other) noexcept
{
    if (this != &other) {
        reset();
        m_container = other.m_container;
        m_entry = std::exchange(other.m_entry, nullptr);
        m_id = std::exchange(other.m_id, 0);
        other.m_container = nullptr;
    }
    return *this;
}

template <typename S> S *Watch<S>::get() const
{
    if (!m_container || !m_entry)
        return nullptr;
    return static_cast<S *>(ProviderContainer::objectOf(m_entry));
}

template <typename S> void Watch<S>::reset()
{
    if (m_container && m_entry)
        m_container->removeWatcher(m_entry, m_id);
    m_container = nullptr;
    m_entry = nullptr;
    m_id = 0;
}
