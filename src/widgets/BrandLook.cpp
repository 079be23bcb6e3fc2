/*
 * Supplies the shared building blocks of the app's look: fonts, theme-bound colours and icons,
 * form fields with their error state, headers, the brand block and backdrop painting. A colour is
 * passed around as an Ink, a function of the theme, and the setters evaluate it inside a
 * followTheme callback, so it is taken from the theme handed in rather than fixed when the widget
 * is built. The larger helpers are put together from the small ones, mainly label, textFont and
 * ink. Field errors are kept in dynamic properties on the widgets, which links showFieldError with
 * fieldOfError.
 */
#include "BrandLook.h"

#include "FocusRing.h"

#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/theme/AppFonts.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/BhgLogoLottie.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

namespace BrandLook {

namespace {

// The three public font functions differ only in the family they pass here. Sizes are in pixels,
// not points, so they line up with layouts measured in pixels.
QFont familyFont(const QString &family, int pixelSize, int weight, qreal letterSpacing)
{
    QFont font(AppFonts::resolve(family));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    // Zero leaves the font's own spacing untouched instead of setting an absolute value.
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

class AccentBar : public QWidget {
public:
    AccentBar(int width, qreal height, QWidget *parent) : QWidget(parent), m_height(height)
    {
        setFixedSize(width, qCeil(height));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(currentThemeColors().secondary);
        p.drawRoundedRect(QRectF(0, 0, width(), m_height), m_height / 2, m_height / 2);
    }

private:
    qreal m_height;
};

} // namespace

// Picks the colours from the theme current at the call; unlike setInk and setIcon, it registers
// nothing with followTheme.
PinCodeField::Colors pinFieldColors()
{
    const AppColorScheme &c = currentThemeColors();
    return {.primary = c.primary,
            .surface = c.surface,
            .surfaceContainerHighest = c.surfaceContainerHighest,
            .outlineVariant = c.outlineVariant,
            .error = c.error,
            .errorContainer = c.errorContainer,
            .onSurface = c.onSurface};
}

// Replaces the alpha rather than multiplying it: a colour already at 0.5 given 0.5 stays at 0.5.
// The parameter is a copy, so the caller's colour is unchanged.
QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(alpha);
    return color;
}

QFont condensedFont(int pixelSize, int weight, qreal letterSpacing)
{
    return familyFont(AppFonts::condensedFamily(), pixelSize, weight, letterSpacing);
}

QFont textFont(int pixelSize, int weight, qreal letterSpacing)
{
    return familyFont(AppFonts::textFamily(), pixelSize, weight, letterSpacing);
}

QFont splashFont(int pixelSize, int weight, qreal letterSpacing)
{
    return familyFont(AppFonts::displayFamily(), pixelSize, weight, letterSpacing);
}

// Captures which member to read, not its colour, so one Ink gives the right shade for whichever
// theme it is called with.
Ink ink(QColor AppColorScheme::*role)
{
    return [role](const AppTheme &theme) { return theme.colors.*role; };
}

QLabel *label(const QString &text, const QFont &font, QColor AppColorScheme::*role, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setFont(font);
    setInk(l, ink(role));
    return l;
}

void setInk(QLabel *label, Ink ink)
{
    followTheme(label, [label, ink = std::move(ink)](const AppTheme &theme) {
        // Starting from the label's present palette changes the text colour alone and keeps the
        // other roles.
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, ink(theme));
        label->setPalette(pal);
    });
}

void setIcon(QAbstractButton *button, const QString &icon, Ink ink)
{
    followTheme(button, [button, icon, ink = std::move(ink)](const AppTheme &theme) {
        button->setIcon(MaterialIcon::icon(icon, ink(theme)));
    });
}

void setIcon(QAction *action, const QString &icon, Ink ink)
{
    followTheme(action, [action, icon, ink = std::move(ink)](const AppTheme &theme) {
        action->setIcon(MaterialIcon::icon(icon, ink(theme)));
    });
}

// Gives the height at which `lines` lines fit without scrolling. With a line spacing of 18 and a
// document margin of 4, three lines in a plain-text editor need 54 + 2 * (4 + padding + border) +
// 1. Polishing must come first, since the font metrics are read afterwards.
int fieldHeight(QWidget *field, int lines)
{
    field->ensurePolished(); // the style sheet may set the font
    QTextDocument *document = nullptr;
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        document = plain->document();
    else if (auto *rich = qobject_cast<QTextEdit *>(field))
        document = rich->document();
    // Only the two multi-line editors have a document margin; it is rounded up so that a fraction
    // cannot cut into the text.
    const int margin = document ? qCeil(document->documentMargin()) : 0;
    // A plain-text editor counts its lines as shown only with a pixel to spare under the bottom margin;
    // without it the focused field scrolls its last line though every line fits.
    const int spare = qobject_cast<QPlainTextEdit *>(field) ? 1 : 0;
    return lines * field->fontMetrics().lineSpacing() +
           2 * (margin + AppThemeBuilder::fieldPadding + AppThemeBuilder::fieldBorder) + spare;
}

// Whether an error is present decides the state, not its text: nullopt hides the message and
// clears the mark, while an empty string still counts as an error.
void showFieldError(QWidget *field, QLabel *message, const std::optional<QString> &error)
{
    // Lets fieldOfError get from the message back to its field. The QPointer turns null if the
    // field is destroyed first.
    message->setProperty("errorOf", QVariant::fromValue(QPointer<QObject>(field)));
    message->setText(error.value_or(QString()));
    message->setVisible(error.has_value());
    QWidget *editor = fieldEditor(field);
    // Checked after the text is set, so one error can replace another while the costly repolish
    // runs only when the state flips.
    if (editor->property("error").toBool() == error.has_value())
        return;
    editor->setProperty("error", error.has_value());
    // The style sheet reads dynamic properties only when the widget is polished again.
    editor->style()->unpolish(editor);
    editor->style()->polish(editor);
    editor->update();
}

// Finds the widget that carries the error mark, which may sit inside a wrapper. The field itself
// is tested before its children, so a combo box or spin box is returned whole and not as its inner
// line edit. With no editor inside, the field itself is the answer.
QWidget *fieldEditor(QWidget *field)
{
    const auto isEditor = [](const QWidget *w) {
        return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
               qobject_cast<const QTextEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
               qobject_cast<const QAbstractSpinBox *>(w);
    };
    if (isEditor(field))
        return field;
    for (QWidget *child : field->findChildren<QWidget *>()) {
        if (isEditor(child))
            return child;
    }
    return field;
}

// Null when the label was never given to showFieldError or its field no longer exists.
QWidget *fieldOfError(const QLabel *message)
{
    return qobject_cast<QWidget *>(message->property("errorOf").value<QPointer<QObject>>().data());
}

void setGlyph(QLabel *label, const QString &icon, int size, Ink ink)
{
    followTheme(label, [label, icon, size, ink = std::move(ink)](const AppTheme &theme) {
        label->setPixmap(MaterialIcon::pixmap(icon, ink(theme), size, label->devicePixelRatioF()));
    });
}

QWidget *labelled(QWidget *label, QWidget *editor, int spacing)
{
    // The box has no parent until the caller places it. The layout makes label and editor its
    // children, so deleting the box deletes both.
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    column->addWidget(label);
    column->addWidget(editor);
    return box;
}

QWidget *labelled(const QString &caption, const QFont &font, QWidget *editor, int spacing)
{
    return labelled(label(caption, font, &AppColorScheme::onSurfaceVariant), editor, spacing);
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setProperty("role", "divider");
    line->setFixedHeight(1);
    return line;
}

QLabel *addHeader(QVBoxLayout *layout, const QString &title, const QFont &titleFont, const QString &subtitle,
                  QWidget *parent)
{
    auto *titleLabel = label(title, titleFont, &AppColorScheme::onSurface, parent);
    layout->addWidget(titleLabel, 0, Qt::AlignHCenter);
    layout->addWidget(label(subtitle, textFont(13), &AppColorScheme::onSurfaceVariant, parent), 0,
                      Qt::AlignHCenter);
    layout->addWidget(divider(parent));
    layout->addSpacing(8);
    // The title label is returned so that the caller can still change it; the subtitle label is
    // not.
    return titleLabel;
}

QWidget *logo(int size, QWidget *parent)
{
    // `size` is the logo's height; the widget works out its width from the picture's proportions.
    return new BhgLogoLottie(size, parent);
}

QWidget *backButton(QWidget *parent)
{
    auto *back = new QToolButton(parent);
    back->setObjectName(QStringLiteral("backButton"));
    setIcon(back, QStringLiteral("arrow_back"), ink(&AppColorScheme::onPrimary));
    back->setIconSize(QSize(24, 24));
    back->setToolTip(QStringLiteral("Back"));
    back->setAutoRaise(true);
    back->setFixedSize(48, 48);
    back->setStyleSheet(QStringLiteral("QToolButton { border: none; }"));
    // It stands on the sign-in backdrop, whose shade changes with the width and theme.
    FocusRing::setInkWithin(back, FocusRing::anyGround);
    QObject::connect(back, &QToolButton::clicked, back, [] {
        // Looked up at the moment of the click, and a click without a navigator does nothing.
        if (auto *navigator = AppNavigator::navigatorKey())
            navigator->pop();
    });
    return back;
}

QWidget *accentBar(int width, qreal height, QWidget *parent)
{
    return new AccentBar(width, height, parent);
}

QLabel *addBrand(QVBoxLayout *column, const Brand &brand, QWidget *parent)
{
    column->addWidget(logo(brand.logoSize, parent), 0, Qt::AlignHCenter);
    // Created ahead of both checks so that either position, above or below the product name, uses
    // the same bar.
    QWidget *bar = accentBar(brand.barWidth, brand.barHeight, parent);
    if (brand.bar == Brand::Bar::AboveProduct)
        column->addWidget(bar, 0, Qt::AlignHCenter);
    column->addWidget(label(productName, condensedFont(brand.productSize, QFont::Bold, brand.productSpacing),
                            &AppColorScheme::onPrimary, parent),
                      0, Qt::AlignHCenter);
    if (brand.bar == Brand::Bar::BelowProduct)
        column->addWidget(bar, 0, Qt::AlignHCenter);
    auto *company = label(brand.company, textFont(brand.companySize, QFont::Medium, 1),
                          &AppColorScheme::onPrimary, parent);
    column->addWidget(company, 0, Qt::AlignHCenter);
    return company;
}

// Draws 45-degree lines falling to the right, each moving as far across as the area is high.
// `spacing` must be above zero, or the loop would never end. The clip and pen are undone by
// restore().
void paintDiagonalLines(QPainter &painter, const QRectF &area, qreal spacing, const QColor &color)
{
    const qreal diagonal = std::hypot(area.width(), area.height());
    painter.save();
    painter.setClipRect(area);
    painter.setPen(QPen(color, 1));
    // Starting left of the area fills its lower left corner. For 300 by 400 the diagonal is 500,
    // and the line from x = -400 just reaches the bottom left corner; what falls outside is
    // clipped.
    for (qreal x = -diagonal; x < 2 * diagonal; x += spacing)
        painter.drawLine(QPointF(area.left() + x, area.top()),
                         QPointF(area.left() + x + area.height(), area.top() + area.height()));
    painter.restore();
}

void paintPhoneBackdrop(QPainter &painter, const QRectF &area, const QColor &primary)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, withAlpha(primary, 0.55));
    gradient.setColorAt(0.45, withAlpha(primary, 0.85));
    gradient.setColorAt(1.0, withAlpha(primary, 0.97));
    painter.fillRect(area, gradient);
}

} // namespace BrandLook
