#include "AppFonts.h"

#include <QFontDatabase>
#include <QHash>

namespace AppFonts {

QString resolve(const QString &family)
{
    // Painters ask on every frame and the installed families stay the same while the process runs, so
    // each answer is kept. The list of families is read once: hasFamily() would ask fontconfig to match
    // aliases (about a millisecond a family, at start-up), which a brand family does not need.
    static QHash<QString, QString> resolved;
    if (const auto known = resolved.constFind(family); known != resolved.cend())
        return *known;
    static const QStringList installed = QFontDatabase::families();
    const QString answer = installed.contains(family, Qt::CaseInsensitive)
                               ? family
                               : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    resolved.insert(family, answer);
    return answer;
}

QString condensedFamily()
{
    return resolve(QStringLiteral("Barlow Condensed"));
}

QString textFamily()
{
    return resolve(QStringLiteral("Nunito Sans"));
}

QString displayFamily()
{
    return resolve(QStringLiteral("Rajdhani"));
}

QFont font(AppTextStyle style)
{
    struct StyleRow {
        bool condensed;
        int weight;
        int size;
        qreal spacing;
    };
    static const StyleRow rows[] = {
        {true, 700, 57, -0.25}, // displayLarge
        {true, 600, 45, 0},     // displayMedium
        {true, 600, 36, 0},     // displaySmall
        {true, 700, 32, 0.5},   // headlineLarge
        {true, 600, 28, 0},     // headlineMedium
        {true, 600, 24, 0},     // headlineSmall
        {true, 600, 22, 0.5},   // titleLarge
        {false, 600, 16, 0},    // titleMedium
        {false, 600, 14, 0},    // titleSmall
        {false, 400, 16, 0},    // bodyLarge
        {false, 400, 14, 0},    // bodyMedium
        {false, 400, 12, 0},    // bodySmall
        {false, 700, 14, 0.5},  // labelLarge
        {false, 600, 12, 0},    // labelMedium
        {false, 600, 11, 0.5},  // labelSmall
    };
    const StyleRow &row = rows[static_cast<int>(style)];
    QFont font(row.condensed ? condensedFamily() : textFamily());
    font.setWeight(QFont::Weight(row.weight));
    font.setPixelSize(row.size);
    if (row.spacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, row.spacing);
    return font;
}

} // namespace AppFonts
