/*
 * Turns loosely typed values into number text and tests unit names against a fixed list.
 */
#include "CCommon.h"

#include "core/utils/NumberText.h"

#include <QStringList>

QString CCommon::formatNumber(const QVariant &value, const QString &format)
{
    bool ok = false;
    double number = value.toString().trimmed().toDouble(&ok);
    if (!ok)
        number = 0;
    // The trailing space is part of the result; a caller that compares or joins the text has to
    // allow for it.
    return NumberText::format(number, format) + QLatin1Char(' ');
}

bool CCommon::isBHGUnitInteger(const QString &unit)
{
    static const QStringList units{
        QStringLiteral("PIECES"), QStringLiteral("PIECE"), QStringLiteral("BUNDLE"), QStringLiteral("ROLLS"),
        QStringLiteral("RUCK"),   QStringLiteral("PACK"),  QStringLiteral("CASE"),   QStringLiteral("PAIL"),
        QStringLiteral("FEET"),   QStringLiteral("METER"),
    };
    // Letter case is ignored but blanks are not: "feet" matches, " feet" does not.
    return units.contains(unit.toUpper());
}
