/*
 * Offers the callout levels to choose from and picks an icon and theme colours for a level. The
 * level values listed and the texts compared in the lookup have to stay the same, or a chosen
 * level silently gets the "info" look.
 */
#include "PmCalloutLook.h"

#include "core/theme/AppThemeBuilder.h"

const QList<PmCalloutLook::Level> &PmCalloutLook::levels()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good.
    static const QList<Level> all{{QStringLiteral("info"), QStringLiteral("Info")},
                                  {QStringLiteral("note"), QStringLiteral("Note")},
                                  {QStringLiteral("caution"), QStringLiteral("Caution")},
                                  {QStringLiteral("warning"), QStringLiteral("Warning")},
                                  {QStringLiteral("danger"), QStringLiteral("Danger")}};
    return all;
}

PmCalloutLook PmCalloutLook::of(const QString &level, const AppColorScheme &c)
{
    // The comparison minds letter case. The values fill the struct by position: icon, background,
    // accent, message, badge background, badge text; two swapped colours would still compile.
    if (level == QLatin1String("note"))
        return {QStringLiteral("edit_note"), c.surfaceContainerHighest, c.outline, c.onSurface,
                c.surfaceContainerHighest,   c.onSurfaceVariant};
    if (level == QLatin1String("caution"))
        return {QStringLiteral("report_problem"),
                c.tertiaryContainer,
                c.tertiary,
                c.onTertiaryContainer,
                c.tertiaryContainer,
                c.onTertiaryContainer};
    if (level == QLatin1String("warning"))
        return {QStringLiteral("warning_amber"),
                c.errorContainer,
                c.error,
                c.onErrorContainer,
                c.errorContainer,
                c.onErrorContainer};
    if (level == QLatin1String("danger"))
        return {QStringLiteral("dangerous"),
                AppThemeBuilder::withOpacity(c.error, 0.1),
                c.error,
                c.onSurface,
                c.error,
                c.onError};
    // "info" has no branch of its own and lands here with unknown levels.
    return {QStringLiteral("info_outline"), c.secondaryContainer, c.secondary,
            c.onSecondaryContainer,         c.secondaryContainer, c.onSecondaryContainer};
}
