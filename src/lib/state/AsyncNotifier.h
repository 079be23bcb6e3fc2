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
    // The text of the error state for a failed build.
    virtual QString errorText(const std::exception &error) const { return QString::fromUtf8(error.what()); }

private:
    QCoro::Task<> run(int generation)
    {
        QPointer<AsyncNotifier> self(this);
        std::optional<T> value;
        std::exception_ptr failure;
        try {
            value.emplace(co_await build());
        } catch (const std::exception &) {
            failure = std::current_exception();
        }
        if (!self || generation != m_generation)
            co_return;
        if (value)
            this->setState(AsyncValue<T>::data(std::move(*value)));
        else
            this->setState(AsyncValue<T>::error(textOf(failure), this->state().valueOrNone()));
    }

    QString textOf(std::exception_ptr failure) const
    {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception &e) {
            return errorText(e);
        }
    }

    int m_generation = 0;
};
