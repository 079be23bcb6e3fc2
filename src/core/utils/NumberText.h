#pragma once

#include <QString>

// Numbers shown by pattern, en_US: "###0.##" (no grouping, at most two decimals), "#,##0.##",
// "#,##0.####", "0.00"... Decimals are rounded half away from zero, and trailing optional zeros dropped.
namespace NumberText {

QString format(double value, const QString &pattern);

} // namespace NumberText
