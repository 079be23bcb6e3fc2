#pragma once

#include <QColor>
#include <QList>
#include <QString>

struct AppColorScheme;

// The look of a callout level, the same for the editor's badge and preview and for the renderer; every
// colour a role of the theme, so it follows the light or dark form.
struct PmCalloutLook {
    QString icon;
    QColor background, accent, message;
    QColor badgeBackground, badgeText;

    struct Level {
        QString value, label;
    };
    // The five levels a callout offers, in the chooser's order.
    static const QList<Level> &levels();
    // The level's look; a level outside the five looks as "info" does.
    static PmCalloutLook of(const QString &level, const AppColorScheme &colors);
    // What the badge says: the level in capitals, whatever it is.
    static QString badgeLabel(const QString &level) { return level.toUpper(); }
};
