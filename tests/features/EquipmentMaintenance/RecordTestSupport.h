#pragma once

#include "core/utils/Json.h"

#include <QDateTime>

#include <functional>

namespace RecordTest {

inline Json doc(const char *text)
{
    return JsonUtil::parse(QByteArray(text));
}

// The key a failed read names, or "<no error>".
inline QString failingKey(const std::function<void()> &read)
{
    try {
        read();
    } catch (const JsonUtil::JsonReadError &e) {
        return e.key();
    }
    return QStringLiteral("<no error>");
}

// The fixed "current" time the lenient readers are given.
inline QDateTime fixedNow()
{
    return QDateTime(QDate(2025, 6, 30), QTime(8, 15, 42, 250), Qt::LocalTime);
}

// Record text after read and write.
template <typename T> QString rewritten(const char *text)
{
    return JsonUtil::dump(T::fromJson(doc(text)).toJson());
}

} // namespace RecordTest
