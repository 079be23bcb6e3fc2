#pragma once

#include "AsyncValue.h"
#include "ProviderState.h"
#include "lib/zone/Zone.h"

#include <QCoroTask>
#include <QPointer>

#include <exception>

// State built by a coroutine: loading until `build()` ends, then its value or its error text. `reload()`
// keeps the previous value while loading again; a result that is no longer the latest is dropped.
template <typename T> class AsyncNotifier : public StateNotifier<AsyncValue<T>> {
public:
    void onCreated() override { reload(); }

    void reload()
    {
        const int generation = ++m_generation;
        this->setState(this->state().reloading());
        Zone::spawn(run(generation));
    }

protected:
    virtual QCoro::Task<T> build() = 0;

private:
    QCoro::Task<> run(int generation)
    {
        QPointer<AsyncNotifier> self(this);
        std::optional<T> value;
        QString error;
        try {
            value.emplace(co_await build());
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
        if (!self || generation != m_generation)
            co_return;
        if (value)
            this->setState(AsyncValue<T>::data(std::move(*value)));
        else
            this->setState(AsyncValue<T>::error(error, this->state().valueOrNone()));
    }

    int m_generation = 0;
};
