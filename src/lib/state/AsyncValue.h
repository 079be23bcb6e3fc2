#pragma once

#include <QString>

#include <optional>
#include <utility>

// The value of asynchronous state: loading, data or error. Loading and error keep the previous value
// (when there was one) so a screen can go on showing it while it reloads.
template <typename T> class AsyncValue {
public:
    enum class Kind { Loading, Data, Error };

    AsyncValue() = default; // loading, no value

    static AsyncValue loading(std::optional<T> previous = std::nullopt)
    {
        return AsyncValue(Kind::Loading, std::move(previous), {});
    }
    static AsyncValue data(T value) { return AsyncValue(Kind::Data, std::move(value), {}); }
    static AsyncValue error(QString message, std::optional<T> previous = std::nullopt)
    {
        return AsyncValue(Kind::Error, std::move(previous), std::move(message));
    }

    Kind kind() const { return m_kind; }
    bool isLoading() const { return m_kind == Kind::Loading; }
    bool hasError() const { return m_kind == Kind::Error; }
    bool hasValue() const { return m_value.has_value(); }
    // The current value, or the previous one while loading or after an error.
    const T &value() const { return *m_value; }
    const std::optional<T> &valueOrNone() const { return m_value; }
    const QString &errorText() const { return m_error; }

    // Same data, now reloading.
    AsyncValue reloading() const { return loading(m_value); }

private:
    AsyncValue(Kind kind, std::optional<T> value, QString error)
        : m_kind(kind), m_value(std::move(value)), m_error(std::move(error))
    {
    }

    Kind m_kind = Kind::Loading;
    std::optional<T> m_value;
    QString m_error;
};
