/*
 * Gives the priority levels their labels and finds a level by its label. Both label lists and
 * lookups run over values(), so a level left out there can be neither listed nor found.
 */
#include "EMPriorityLevel.h"

QString EMPriorityLevel::label() const
{
    // Without a default branch, compilers can warn when a new level has no label.
    switch (m_value) {
    case low:
        return QStringLiteral("Low");
    case medium:
        return QStringLiteral("Medium");
    case high:
        return QStringLiteral("High");
    case critical:
        return QStringLiteral("Critical");
    }
    return {};
}

QList<EMPriorityLevel> EMPriorityLevel::values()
{
    return {low, medium, high, critical};
}

QStringList EMPriorityLevel::labels()
{
    QStringList list;
    for (const EMPriorityLevel level : values())
        list << level.label();
    return list;
}

EMPriorityLevel EMPriorityLevel::fromName(const QString &text)
{
    const QString wanted = text.toLower();
    for (const EMPriorityLevel level : values()) {
        // "HIGH" finds high, but "high " with a trailing space matches nothing and ends as medium.
        if (level.label().toLower() == wanted)
            return level;
    }
    return medium;
}
