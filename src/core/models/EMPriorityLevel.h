#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The priority scale of maintenance schedules and work orders; `id()` is what the server stores.
class EMPriorityLevel {
public:
    enum Value { low = 1, medium = 2, high = 3, critical = 4 };

    constexpr EMPriorityLevel(Value value = medium) : m_value(value) {}

    int id() const { return m_value; }
    Value value() const { return m_value; }
    QString label() const;

    static QList<EMPriorityLevel> values();
    static QStringList labels();
    // Compared case-insensitively; an empty or unknown text gives medium.
    static EMPriorityLevel fromName(const QString &text);

    bool operator==(const EMPriorityLevel &) const = default;

private:
    Value m_value;
};
