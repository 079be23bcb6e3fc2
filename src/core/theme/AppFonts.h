#pragma once

#include <QFont>
#include <QString>

// The text styles of the theme (sizes in logical pixels).
enum class AppTextStyle {
    displayLarge,
    displayMedium,
    displaySmall,
    headlineLarge,
    headlineMedium,
    headlineSmall,
    titleLarge,
    titleMedium,
    titleSmall,
    bodyLarge,
    bodyMedium,
    bodySmall,
    labelLarge,
    labelMedium,
    labelSmall,
};

// Font families by name: each is used when installed, otherwise the system's sans-serif face stands in.
// Nothing is downloaded.
namespace AppFonts {

QString condensedFamily(); // "Barlow Condensed"
QString textFamily();      // "Nunito Sans"
QString displayFamily();   // "Rajdhani"

// `family` when it is installed, otherwise the system's sans-serif family.
QString resolve(const QString &family);

QFont font(AppTextStyle style);

} // namespace AppFonts
