#pragma once

#include <QString>
#include <QVariant>

// Numbers shown by pattern, en_US: "###0.##" (no grouping, at most two decimals), "#,##0.##",
// "#,##0.####", "0.00"... Decimals are rounded half away from zero, and trailing optional zeros dropped.
namespace NumberText {

QString format(double value, const QString &pattern);

// `value`'s text read as a real number (0 when it is none), formatted by `pattern` and followed by one
// blank, as every number on the screens is shown.
QString formatValue(const QVariant &value, const QString &pattern);

// A real in the shortest plain decimal form that reads back to the same value; a whole one keeps one
// decimal place (10 gives "10.0", 7.25 "7.25").
QString shortestReal(double value);

// Whether quantities of the unit are whole numbers (PIECES, CASE, METER..., in any letter case).
bool isIntegerUnit(const QString &unit);

} // namespace NumberText
