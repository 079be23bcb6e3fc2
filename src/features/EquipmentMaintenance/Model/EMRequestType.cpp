/*
 * Turns the request types into texts and finds them again by id or label. The switch in names()
 * holds the texts, and values() is the list that labels() and both lookups walk, so a new type
 * must be added to both.
 */
#include "EMRequestType.h"

namespace {

struct Names {
    const char *name;
    const char *label;
};

Names names(EMRequestType::Value value)
{
    switch (value) {
    case EMRequestType::corrective:
        return {"corrective", "Corrective"};
    case EMRequestType::preventive:
        return {"preventive", "Preventive"};
    case EMRequestType::predictive:
        return {"predictive", "Predictive"};
    case EMRequestType::emergency:
        return {"emergency", "Emergency"};
    }
    // Reached only by a value outside the enumerators; the empty texts keep label() and toString()
    // from being handed null pointers.
    return {"", ""};
}

} // namespace

QString EMRequestType::label() const
{
    return QString::fromLatin1(names(m_value).label);
}

QString EMRequestType::toString() const
{
    return QStringLiteral("EMRequestType.") + QString::fromLatin1(names(m_value).name);
}

QList<EMRequestType> EMRequestType::values()
{
    return {corrective, preventive, predictive, emergency};
}

QStringList EMRequestType::labels()
{
    QStringList list;
    for (const EMRequestType type : values())
        list << type.label();
    return list;
}

// For example, 3 gives predictive, while 0 or 5 matches nothing and ends at corrective.
EMRequestType EMRequestType::fromID(qint64 id)
{
    for (const EMRequestType type : values()) {
        if (type.id() == id)
            return type;
    }
    return corrective;
}

EMRequestType EMRequestType::fromName(const QString &label)
{
    const QString wanted = label.toLower();
    for (const EMRequestType type : values()) {
        if (type.label().toLower() == wanted)
            return type;
    }
    return corrective;
}
