#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Why a work order was raised; `id()` is what the work order stores as text in "request_type_id".
class EMRequestType {
public:
    enum Value { corrective = 1, preventive = 2, predictive = 3, emergency = 4 };

    constexpr EMRequestType(Value value = corrective) : m_value(value) {}

    int id() const { return m_value; }
    Value value() const { return m_value; }
    QString label() const;
    // "EMRequestType." and the value's name, e.g. "EMRequestType.corrective".
    QString toString() const;

    static QList<EMRequestType> values();
    static QStringList labels();
    // Unknown ids and labels give corrective; labels are compared case-insensitively.
    static EMRequestType fromID(qint64 id);
    static EMRequestType fromName(const QString &label);

    bool operator==(const EMRequestType &) const = default;

private:
    Value m_value;
};
