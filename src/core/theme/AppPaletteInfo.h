#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The colour palettes a user can choose from, in the order the appearance panel offers them.
enum class AppColorPalette { navy, forest, slate, crimson, classic, facebook };

// One row of the constant palette table.
struct AppPaletteInfo {
    AppColorPalette palette;
    QString key; // the text stored in the preferences
    QString label;
    QColor primary; // brand colour
    QColor accent;
    QString icon; // a name of the icon font: "anchor", "forest", "layers", "local_fire_department", ...

    static const QList<AppPaletteInfo> &all();
    static const AppPaletteInfo &of(AppColorPalette palette);
    // The palette whose key equals `key` exactly; navy when none does.
    static AppColorPalette fromKey(const QString &key);
};
