#pragma once

#include "core/theme/AppThemeBuilder.h"
#include "lib/ui/PinCodeField.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QAction;
class QFrame;
class QLabel;
class QPainter;
class QRectF;
class QVBoxLayout;
class QWidget;

// The brand look shared by the splash and the sign-in, PIN and server setup pages: the theme's colours they
// use, their fonts, the brand texts and the patterns painted on their backdrops.
namespace BrandLook {

// The PIN cells in the current theme's colours.
PinCodeField::Colors pinFieldColors();

QColor withAlpha(QColor color, qreal alpha);
// Condensed titles (Barlow Condensed), body texts (Nunito Sans), splash texts (Rajdhani); the system's
// sans-serif face stands in when the family is not installed.
QFont condensedFont(int pixelSize, int weight = QFont::Bold, qreal letterSpacing = 0);
QFont textFont(int pixelSize, int weight = QFont::Normal, qreal letterSpacing = 0);
QFont splashFont(int pixelSize, int weight = QFont::Normal, qreal letterSpacing = 0);

inline const QString productName = QStringLiteral("TARNEL");
inline const QString companyName = QStringLiteral("Brackett Harvest Group");

// A colour picked from the theme, taken afresh after each theme change.
using Ink = std::function<QColor(const AppTheme &)>;
Ink ink(QColor AppColorScheme::*role);

// A label in the theme's `role` colour, which it keeps across theme changes.
QLabel *label(const QString &text, const QFont &font, QColor AppColorScheme::*role,
              QWidget *parent = nullptr);
// Gives `label` the colour `ink` picks from the theme, now and after each theme change.
void setInk(QLabel *label, Ink ink);
// The button's icon drawn in the colour `ink` picks, now and after each theme change.
void setIcon(QAbstractButton *button, const QString &icon, Ink ink);
void setIcon(QAction *action, const QString &icon, Ink ink);
// The label shows the icon `size` pixels high in the colour `ink` picks, now and after each theme change.
void setGlyph(QLabel *label, const QString &icon, int size, Ink ink);
// The height of a text field showing `lines` whole lines of its font in the theme's field look: the line
// spacing, a multi-line editor's document margin, the field's padding and its widest border.
int fieldHeight(QWidget *field, int lines);
// Shows `error` under a field (the label hidden when there is none) and the error border on the field's
// editor with it, the one error look of every field kind. The label remembers its field, so that a failed
// save can bring the field into view.
void showFieldError(QWidget *field, QLabel *message, const std::optional<QString> &error);
// The editor that carries a field's border: the field itself when it is a line edit, text area, drop-down or
// spin box, else the first such editor inside it (a labelled text area, a picker with its loading looks).
QWidget *fieldEditor(QWidget *field);
// The field whose check's text `message` shows; none for a label that is no such text.
QWidget *fieldOfError(const QLabel *message);
// `label` over `editor`, `spacing` pixels apart (-1 for the style's spacing), in a box without margins.
QWidget *labelled(QWidget *label, QWidget *editor, int spacing = 4);
// The same under a caption in `font` and the theme's onSurfaceVariant.
QWidget *labelled(const QString &caption, const QFont &font, QWidget *editor, int spacing = 4);
// A thin horizontal rule in the theme's divider colour.
QFrame *divider(QWidget *parent);
// The centred header of a card: the title, the subtitle below it, a divider and a gap of 8. Returns the
// title.
QLabel *addHeader(QVBoxLayout *layout, const QString &title, const QFont &titleFont, const QString &subtitle,
                  QWidget *parent);
// The animated company logo at the given height.
QWidget *logo(int size, QWidget *parent = nullptr);
// The back control of a page pushed above another (in the on-primary colour); it pops the page.
QWidget *backButton(QWidget *parent);
// A short rounded accent bar in the secondary colour.
QWidget *accentBar(int width, qreal height, QWidget *parent = nullptr);

// The brand on the primary colour: the logo, the product name and the accent bar (in the order given), the
// company name in the on-primary colour, all centred. Returns the company name's label.
struct Brand {
    enum class Bar { AboveProduct, BelowProduct };
    int logoSize;
    int barWidth;
    qreal barHeight;
    Bar bar;
    int productSize;
    qreal productSpacing;
    int companySize;
    QString company = companyName;
};
QLabel *addBrand(QVBoxLayout *column, const Brand &brand, QWidget *parent);

// 45-degree lines from (x, 0) to (x + height, height), x from minus the diagonal up to twice the diagonal.
void paintDiagonalLines(QPainter &painter, const QRectF &area, qreal spacing, const QColor &color);
// Vertical gradient of the primary colour used behind the phone layouts: 55 %, 85 % at 45 %, 97 %.
void paintPhoneBackdrop(QPainter &painter, const QRectF &area, const QColor &primary);

} // namespace BrandLook
