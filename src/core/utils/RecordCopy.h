#pragma once

#include "core/utils/Json.h"

#include <optional>

// The copies of the records never clear a field: an argument not given (nullopt), or given as
// JSON null, keeps the current value.
template <typename T> void replaceIfGiven(T &field, const std::optional<T> &value)
{
    if (value)
        field = *value;
}

template <typename T> void replaceIfGiven(std::optional<T> &field, const std::optional<T> &value)
{
    if (value)
        field = *value;
}

inline void replaceIfGiven(std::optional<Json> &field, const std::optional<Json> &value)
{
    if (value && !value->is_null())
        field = *value;
}
