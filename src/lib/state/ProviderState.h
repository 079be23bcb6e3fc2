#pragma once

#include <QObject>

// Base of every state object a provider creates. `changed()` tells watchers that the state is new.
class ProviderState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Called by the container once the object is in place (a constructor cannot call virtuals).
    virtual void onCreated() {}

    // Whether the container has let go of this object, which it deletes on a later turn: work of it that
    // ends meanwhile must not write where its successor does.
    bool isDisposed() const { return m_disposed; }
    // Called by the container only.
    void dispose() { m_disposed = true; }

Q_SIGNALS:
    void changed();

private:
    bool m_disposed = false;
};

// A state object holding one value; `setState` replaces it and tells the watchers.
template <typename T> class StateNotifier : public ProviderState {
public:
    explicit StateNotifier(T initial = T{}) : m_state(std::move(initial)) {}

    const T &state() const { return m_state; }
    void setState(T value)
    {
        m_state = std::move(value);
        Q_EMIT changed();
    }
    // Changes the state where it is and tells the watchers: a list that only the state holds grows by a
    // page without being copied whole.
    template <typename Change> void updateState(Change change)
    {
        change(m_state);
        Q_EMIT changed();
    }

private:
    T m_state;
};
