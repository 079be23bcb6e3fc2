/*
 * Holds the fixed table of palettes and finds rows by enum value or by stored key. The table is
 * built on the first call of all() and stays until the program exits, so the references that of()
 * hands out remain valid. Both lookups scan the rows in order and fall back to navy when nothing
 * matches.
 */
#include "AppPaletteInfo.h"

const QList<AppPaletteInfo> &AppPaletteInfo::all()
{
    static const QList<AppPaletteInfo> table{
        {AppColorPalette::navy, QStringLiteral("navy"), QStringLiteral("Navy"), QColor::fromRgba(0xFF1B2A3B),
         QColor::fromRgba(0xFFC0392B), QStringLiteral("anchor")},
        {AppColorPalette::forest, QStringLiteral("forest"), QStringLiteral("Forest"),
         QColor::fromRgba(0xFF1A3D2B), QColor::fromRgba(0xFFD4AC0D), QStringLiteral("forest")},
        {AppColorPalette::slate, QStringLiteral("slate"), QStringLiteral("Slate"),
         QColor::fromRgba(0xFF2D3436), QColor::fromRgba(0xFFE17055), QStringLiteral("layers")},
        {AppColorPalette::crimson, QStringLiteral("crimson"), QStringLiteral("Crimson"),
         QColor::fromRgba(0xFF7B1223), QColor::fromRgba(0xFFF39C12), QStringLiteral("local_fire_department")},
        {AppColorPalette::classic, QStringLiteral("classic"), QStringLiteral("Classic"),
         QColor::fromRgba(0xFF4527A0), QColor::fromRgba(0xFF26A69A), QStringLiteral("palette")},
        {AppColorPalette::facebook, QStringLiteral("facebook"), QStringLiteral("Facebook"),
         QColor::fromRgba(0xFF1464D8), QColor::fromRgba(0xFF42B72A), QStringLiteral("thumb_up_outlined")},
    };
    return table;
}

const AppPaletteInfo &AppPaletteInfo::of(AppColorPalette palette)
{
    for (const AppPaletteInfo &info : all()) {
        if (info.palette == palette)
            return info;
    }
    // This falls back to whichever row is first, while fromKey() names navy outright, so moving
    // the navy row would make the two differ.
    return all().first();
}

AppColorPalette AppPaletteInfo::fromKey(const QString &key)
{
    for (const AppPaletteInfo &info : all()) {
        if (info.key == key)
            return info.palette;
    }
    return AppColorPalette::navy;
}
