#pragma once

#include "ProviderState.h"

// A run's slot for an object that someone else owns and registers (the root window's navigator, its
// feedback): empty until registered, and only the registered object empties it again, so a later
// registration is kept.
template <typename T> class RunSlot : public ProviderState {
public:
    void set(T *object) { m_object = object; }
    void clear(T *object)
    {
        if (m_object == object)
            m_object = nullptr;
    }
    T *get() const { return m_object; }

private:
    T *m_object = nullptr;
};
