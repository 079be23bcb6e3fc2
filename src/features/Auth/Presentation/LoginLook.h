#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPainter;
class QRectF;
class QWidget;

// The look shared by the sign-in, PIN and server setup pages: the theme's colours they use, their fonts,
// the brand texts and the patterns painted on their backdrops.
namespace LoginLook {

struct Colors {
    QColor primary;
    QColor onPrimary;
    QColor secondary;
    QColor surface;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor surfaceContainerHighest;
    QColor outlineVariant;
    QColor error;
    QColor errorContainer;
    QColor onErrorContainer;
};

Colors colors();

QColor withAlpha(QColor color, qreal alpha);
// Condensed titles (Barlow Condensed), body texts (Nunito Sans), splash texts (Rajdhani); the system's
// sans-serif face stands in when the family is not installed.
QFont condensedFont(int pixelSize, int weight = QFont::Bold, qreal letterSpacing = 0);
QFont textFont(int pixelSize, int weight = QFont::Normal, qreal letterSpacing = 0);
QFont splashFont(int pixelSize, int weight = QFont::Normal, qreal letterSpacing = 0);

inline const QString productName = QStringLiteral("TARNEL");
inline const QString companyName = QStringLiteral("Brackett Harvest Group");

QLabel *label(const QString &text, const QFont &font, const QColor &color, QWidget *parent = nullptr);
// The animated company logo at the given height.
QWidget *logo(int size, QWidget *parent = nullptr);
// The back control of a page pushed above another (in the on-primary colour); it pops the page.
QWidget *backButton(QWidget *parent);
// A short rounded accent bar in the secondary colour.
QWidget *accentBar(int width, qreal height, QWidget *parent = nullptr);

// 45-degree lines from (x, 0) to (x + height, height), x from minus the diagonal up to twice the diagonal.
void paintDiagonalLines(QPainter &painter, const QRectF &area, qreal spacing, const QColor &color);
// Vertical gradient of the primary colour used behind the phone layouts: 55 %, 85 % at 45 %, 97 %.
void paintPhoneBackdrop(QPainter &painter, const QRectF &area, const QColor &primary);

} // namespace LoginLook
