/*
 * Turns numbers into display text. The pattern is first reduced to four settings, then the value
 * is scaled and rounded to a whole number, and everything after that works on its decimal digits
 * as text: splitting, trimming, padding, grouping and the sign. The QVariant form feeds the same
 * path, while the shortest form of a real uses no pattern at all.
 */
#include "NumberText.h"

#include <QStringList>

#include <charconv>
#include <cmath>

namespace NumberText {

namespace {

struct Pattern {
    bool grouping = false;
    int minInteger = 1;
    int minFraction = 0;
    int maxFraction = 0;
};

Pattern parsePattern(const QString &pattern)
{
    Pattern p;
    const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
    const QString integer = dot < 0 ? pattern : pattern.left(dot);
    const QString fraction = dot < 0 ? QString() : pattern.mid(dot + 1);
    p.grouping = integer.contains(QLatin1Char(','));
    // Only zeros, the point and a comma count in the integer part, so "#,##0.0#" gives grouping,
    // at least one integer digit, one fixed decimal and at most two.
    p.minInteger = int(integer.count(QLatin1Char('0')));
    p.minFraction = int(fraction.count(QLatin1Char('0')));
    p.maxFraction = p.minFraction + int(fraction.count(QLatin1Char('#')));
    return p;
}

QString groupThousands(const QString &digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A comma goes in wherever a multiple of three digits remains: "1234567" gets one before
        // index 1 and one before index 4, giving "1,234,567".
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits.at(i);
    }
    return out;
}

} // namespace

QString format(double value, const QString &pattern)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");
    const Pattern p = parsePattern(pattern);
    const double scale = std::pow(10.0, p.maxFraction);
    // Round on the decimal text of the value so 1.005 rounds like the digits a reader sees.
    const double shifted = std::round(QString::number(std::fabs(value) * scale, 'f', 6).toDouble());
    QString digits = QString::number(shifted, 'f', 0);
    // Leaves at least one digit before the point: 0.05 with two decimals is "5" here, becomes
    // "005" and splits into "0" and "05".
    if (digits.size() <= p.maxFraction)
        digits = QString(p.maxFraction - digits.size() + 1, QLatin1Char('0')) + digits;
    QString integer = digits.left(digits.size() - p.maxFraction);
    QString fraction = digits.right(p.maxFraction);
    while (fraction.size() > p.minFraction && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    while (integer.size() > 1 && integer.startsWith(QLatin1Char('0')) && integer.size() > p.minInteger)
        integer.remove(0, 1);
    if (integer.size() < p.minInteger)
        integer = QString(p.minInteger - integer.size(), QLatin1Char('0')) + integer;
    // Without a zero in the integer part, 0.5 under "#.##" shows as ".5", but plain zero keeps its
    // "0" since no fraction is left.
    if (p.minInteger == 0 && integer == QLatin1String("0") && !fraction.isEmpty())
        integer.clear();
    QString text = p.grouping ? groupThousands(integer) : integer;
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    // Tested after rounding, so -0.001 at two decimals shows "0" and not "-0".
    const bool zero = shifted == 0.0;
    if (value < 0 && !zero)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString formatValue(const QVariant &value, const QString &pattern)
{
    bool ok = false;
    double number = value.toString().trimmed().toDouble(&ok);
    if (!ok)
        number = 0;
    return format(number, pattern) + QLatin1Char(' ');
}

bool isIntegerUnit(const QString &unit)
{
    static const QStringList units{
        QStringLiteral("PIECES"), QStringLiteral("PIECE"), QStringLiteral("BUNDLE"), QStringLiteral("ROLLS"),
        QStringLiteral("RUCK"),   QStringLiteral("PACK"),  QStringLiteral("CASE"),   QStringLiteral("PAIL"),
        QStringLiteral("FEET"),   QStringLiteral("METER"),
    };
    return units.contains(unit.toUpper());
}

QString shortestReal(double value)
{
    // Wide enough for every double in fixed form: the largest have 309 digits, the smallest well
    // under 400 characters.
    char text[400];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (error != std::errc())
        return QString::number(value);
    QString out = QString::fromLatin1(text, end - text);
    if (std::isfinite(value) && !out.contains(QLatin1Char('.')))
        out += QStringLiteral(".0");
    return out;
}

} // namespace NumberText
