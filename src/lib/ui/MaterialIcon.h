#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <optional>

// Google's Material Icons font (compiled into the resources), drawn by icon name: "wifi_off", "shield",
// "timer", ... The font is registered with QFontDatabase on first use. A name with the suffix "_outlined",
// "_rounded" or "_sharp" that the font lacks is drawn with the regular glyph.
class MaterialIcon {
public:
    MaterialIcon() = delete;

    // The font's family; empty when the font could not be loaded.
    static QString family();
    // Registers the font and reads its name table now rather than at the first icon.
    static void preload();
    // The glyph of a name; none for a name the font does not know.
    static std::optional<char32_t> codepoint(const QString &name);
    // The glyph in `color`, drawn at whatever size the icon is asked for (a disabled icon is faded). An
    // unknown name gives a null icon and a warning that names it.
    static QIcon icon(const QString &name, const QColor &color);
    // The glyph in `color`, `size` logical pixels square; a null pixmap for an unknown name.
    static QPixmap pixmap(const QString &name, const QColor &color, int size, qreal devicePixelRatio = 1);
};
