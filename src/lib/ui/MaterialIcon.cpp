/*
 * Turns icon names into QIcons drawn from a font in the application's resources. A name is looked
 * up in a table read from a second resource, and its code point and a colour go into an icon
 * engine that paints the glyph as text at whatever size is asked for. Font and table are each
 * loaded once, on first use or through preload(), and kept for the life of the process. Painted
 * pixmaps are shared through QPixmapCache.
 */
#include "MaterialIcon.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>

namespace {

const QString fontResource = QStringLiteral(":/fonts/MaterialIcons-Regular.ttf");
// One "name codepoint" pair per line, the code point in hexadecimal.
const QString codepointsResource = QStringLiteral(":/fonts/MaterialIcons-Regular.codepoints");

// Lines without exactly two fields, or whose second is not hexadecimal, are skipped; "name e5cd"
// stores 0xE5CD under "name". An unreadable file gives an empty table, so every later lookup
// fails.
QHash<QString, char32_t> readCodepoints()
{
    QHash<QString, char32_t> table;
    QFile file(codepointsResource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("Material Icons: cannot read %s", qPrintable(codepointsResource));
        return table;
    }
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
        bool ok = false;
        const uint codepoint = fields.size() == 2 ? fields[1].toUInt(&ok, 16) : 0;
        if (ok)
            table.insert(QString::fromLatin1(fields[0]), char32_t(codepoint));
    }
    return table;
}

// The font and its names never change while the process runs.
const QHash<QString, char32_t> &codepoints()
{
    static const QHash<QString, char32_t> table = readCodepoints();
    return table;
}

void paintGlyph(QPainter &painter, const QRect &rect, char32_t codepoint, const QColor &color)
{
    QFont font(MaterialIcon::family());
    // The shorter side sets the glyph's size, so a 36 x 24 rectangle gets a 24 pixel glyph centred
    // in it. At least 1, since QFont refuses a pixel size of zero.
    font.setPixelSize(qMax(1, qMin(rect.width(), rect.height())));
    // Keeps Qt from taking a glyph the font lacks from some other font.
    font.setStyleStrategy(QFont::NoFontMerging);
    // The painter may be the caller's own, so its font, pen and hints are put back afterwards.
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, QString::fromUcs4(&codepoint, 1));
    painter.restore();
}

// Draws one glyph in one colour. The on/off state is ignored, and of the modes only Disabled looks
// different: it multiplies the alpha by 0.38, so a half-transparent colour goes from 0.5 to 0.19.
class GlyphEngine : public QIconEngine {
public:
    GlyphEngine(char32_t codepoint, const QColor &color) : m_codepoint(codepoint), m_color(color) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor color = m_color;
        if (mode == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * 0.38);
        paintGlyph(*painter, rect, m_codepoint, color);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // Controls and rows ask for their icons on every paint: each look is drawn once and shared.
        const QString key = QStringLiteral("materialIcon/%1/%2/%3x%4/%5")
                                .arg(uint(m_codepoint))
                                .arg(m_color.rgba())
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode));
        // The key must name everything paint() depends on, or two looks would share one pixmap.
        // The state is left out because paint() ignores it.
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;
        pixmap = QPixmap(size);
        // A new QPixmap has undefined content, so it is cleared before the glyph goes on.
        pixmap.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is copied into the cache.
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(), size), mode, state);
        }
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    QIconEngine *clone() const override { return new GlyphEngine(m_codepoint, m_color); }
    QString key() const override { return QStringLiteral("MaterialIcon"); }

private:
    char32_t m_codepoint;
    QColor m_color;
};

} // namespace

// The static runs the load once, so a failure is logged once, not retried, and leaves the name
// empty.
QString MaterialIcon::family()
{
    static const QString name = [] {
        const QStringList families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(fontResource));
        if (families.isEmpty())
            qWarning("Material Icons: cannot load the font %s", qPrintable(fontResource));
        return families.value(0);
    }();
    return name;
}

// Does both one-time loads now, so the first icon does not have to wait for them.
void MaterialIcon::preload()
{
    family();
    codepoints();
}

// The exact name wins. Failing that, a style suffix is dropped, so "home_outlined" finds "home"
// and is drawn in the shape this one font has for it.
std::optional<char32_t> MaterialIcon::codepoint(const QString &name)
{
    const auto &table = codepoints();
    if (const auto found = table.constFind(name); found != table.cend())
        return *found;
    for (const QLatin1String suffix :
         {QLatin1String("_outlined"), QLatin1String("_rounded"), QLatin1String("_sharp")}) {
        if (!name.endsWith(suffix))
            continue;
        if (const auto found = table.constFind(name.chopped(suffix.size())); found != table.cend())
            return *found;
    }
    return std::nullopt;
}

QIcon MaterialIcon::icon(const QString &name, const QColor &color)
{
    const std::optional<char32_t> glyph = codepoint(name);
    if (!glyph) {
        qWarning("Material Icons: no icon named \"%s\"", qPrintable(name));
        // A null icon, which callers can test with isNull() as pixmap() does.
        return {};
    }
    family(); // registers the font before the first paint
    // The QIcon takes ownership of the engine.
    return QIcon(new GlyphEngine(*glyph, color));
}

// `size` is in logical pixels: 24 at a ratio of 2 gives a 48 x 48 pixmap that is drawn 24 wide.
QPixmap MaterialIcon::pixmap(const QString &name, const QColor &color, int size, qreal devicePixelRatio)
{
    const QIcon glyph = icon(name, color);
    if (glyph.isNull())
        return {};
    return glyph.pixmap(QSize(size, size), devicePixelRatio);
}
