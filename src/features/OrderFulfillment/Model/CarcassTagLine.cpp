/*
 * Reads numbers from the recognised text of a tag and works out where in the picture the tag is
 * looked for. The carcass number is found by position, from the lines sorted top to bottom, while
 * the serial is found by its digit count alone, in the order the lines are given. The scan window
 * is computed in panel units and then scaled to the picture, so both use one formula.
 */
#include "CarcassTagLine.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QString digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        // Only 0 to 9 count; QChar::isDigit would also accept the digits of other scripts.
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

bool isLabel(const QString &text)
{
    // The words are matched anywhere in the line, so "WT" inside a longer word makes it a label
    // too.
    const QString upper = text.toUpper();
    return upper.contains(QLatin1String("DATE")) || upper.contains(QLatin1String("WT")) ||
           upper.contains(QLatin1String("TATTOO"));
}

} // namespace

std::optional<QString> parseCarcassNumberFromTagLines(const QList<CarcassTagLine> &lines)
{
    if (lines.isEmpty())
        return std::nullopt;
    QList<CarcassTagLine> sorted = lines;
    // A stable sort keeps lines of equal height in the order they were given.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CarcassTagLine &a, const CarcassTagLine &b) { return a.top < b.top; });
    const auto date = std::find_if(sorted.begin(), sorted.end(), [](const CarcassTagLine &line) {
        return line.text.toUpper().contains(QLatin1String("DATE"));
    });
    const CarcassTagLine *candidate = nullptr;
    // A date in the first line has nothing above it, so it is handled like a missing date: "DATE
    // 5" followed by "482" gives 482.
    if (date != sorted.end() && date != sorted.begin()) {
        candidate = &*(date - 1);
    } else {
        const auto plain = std::find_if(sorted.begin(), sorted.end(),
                                        [](const CarcassTagLine &line) { return !isLabel(line.text); });
        candidate = plain != sorted.end() ? &*plain : &sorted.front();
    }
    // All digits of the line are joined, so "12-34B" gives "1234".
    const QString digits = digitsOf(candidate->text);
    if (!digits.isEmpty())
        return digits;
    const QString trimmed = candidate->text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

QRectF TagScanRules::_computeScanRect(double W, double H)
{
    // A panel of 400 × 800 gives a window 360 wide and 336 high, at left 20 and top 344 - 168 =
    // 176.
    const double width = std::max(0.9 * W, 280.0);
    const double height = std::max(0.42 * H, 180.0);
    const double left = std::max((W - width) / 2, 0.0);
    // The inner max keeps the upper bound from falling below 0 on a panel lower than the window;
    // std::clamp needs its bounds in order.
    const double top = std::clamp(0.43 * H - height / 2, 0.0, std::max(H - height, 0.0));
    return {left, top, width, height};
}

QRectF TagScanRules::_displayScanRect(const QSizeF &panel, double w, double h)
{
    // Also guards the divisions below.
    if (panel.width() <= 0 || panel.height() <= 0)
        return {};
    const QRectF window = _computeScanRect(panel.width(), panel.height());
    const double sx = w / panel.width();
    const double sy = h / panel.height();
    return {window.left() * sx, window.top() * sy, window.width() * sx, window.height() * sy};
}

bool TagScanRules::isInside(const QRectF &window, const QRectF &box)
{
    const QPointF centre = box.center();
    return window.left() <= centre.x() && centre.x() < window.right() && window.top() <= centre.y() &&
           centre.y() < window.bottom();
}

std::optional<QString> TagScanRules::serialFromTagLines(const QStringList &lines)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &line : lines) {
        for (const QString &piece : line.split(blanks, Qt::SkipEmptyParts)) {
            // Digits are counted within one piece: "12345-67890" is a serial, "12345 67890" is two
            // pieces of five and is not.
            const QString digits = digitsOf(piece.trimmed());
            if (digits.size() == 10)
                return digits;
        }
    }
    return std::nullopt;
}
