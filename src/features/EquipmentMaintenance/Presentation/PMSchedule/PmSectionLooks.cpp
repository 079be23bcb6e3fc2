/*
 * Supplies the building blocks from which a procedure section is drawn: a plain-text label, a
 * callout, a one-line value box, a capture box that embeds such a value box, and a divider rule.
 * Content arrives through the show and set methods, while the paint methods ask for the current
 * theme on each paint and so hold no colours. The callout differs in part: its icon and message
 * colour are stored in child labels, and restyle() has to run again whenever level, text or theme
 * changes.
 */
#include "PmSectionLooks.h"

#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/PmCalloutLook.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/BrandLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

QFont italic(QFont font)
{
    font.setItalic(true);
    return font;
}

} // namespace

QLabel *sectionTextLabel(const QString &text, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Left to guess the format, QLabel would render user text that looks like HTML as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font);
    // An explicit minimum overrides the label's own minimum hint, which for wrapped text grows
    // with its longest word.
    label->setMinimumWidth(1);
    label->setText(text);
    return label;
}

PmCalloutBox::PmCalloutBox(const Look &look, QWidget *parent)
    : QFrame(parent), m_look(look), m_icon(new QLabel(this)),
      m_message(sectionTextLabel({}, BrandLook::textFont(look.textSize), this))
{
    m_message->setObjectName(QStringLiteral("calloutMessage"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 12, 10);
    row->setSpacing(10);
    row->addWidget(m_icon, 0, Qt::AlignTop);
    row->addWidget(m_message, 1);
    // The icon pixmap and message palette are made from theme colours, so a theme change has to
    // rebuild them; paintEvent() fetches the ground and the bar itself.
    followTheme(this, [this](const AppTheme &) { restyle(); });
}

void PmCalloutBox::showCallout(const PmSectionContent::Callout &callout)
{
    m_level = callout.level;
    const QString text = m_look.trimmed ? callout.text.trimmed() : callout.text;
    // Blankness is judged on the trimmed text even when the look shows text as stored: "   "
    // counts as blank, while " a " keeps its spaces if `trimmed` is false.
    const bool blank = callout.text.trimmed().isEmpty();
    m_message->setText(blank ? m_look.placeholder : text);
    // The italic flag also tells restyle() that a placeholder is showing, so the font must be set
    // before restyle() is called below.
    m_message->setFont(blank ? italic(BrandLook::textFont(m_look.textSize))
                             : BrandLook::textFont(m_look.textSize));
    setVisible(!blank || !m_look.placeholder.isEmpty());
    restyle();
}

void PmCalloutBox::restyle()
{
    const PmCalloutLook look = PmCalloutLook::of(m_level, currentThemeColors());
    m_icon->setPixmap(MaterialIcon::pixmap(look.icon, look.accent, m_look.iconSize, devicePixelRatioF()));
    // Read back from the font that showCallout() chose; no separate flag is kept. An italic font
    // for real messages would fade them too.
    const bool placeholder = m_message->font().italic();
    QPalette pal = m_message->palette();
    pal.setColor(QPalette::WindowText,
                 placeholder ? BrandLook::withAlpha(look.message, 100 / 255.0) : look.message);
    m_message->setPalette(pal);
    update();
}

void PmCalloutBox::paintEvent(QPaintEvent *)
{
    const PmCalloutLook look = PmCalloutLook::of(m_level, currentThemeColors());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 8, 8);
    // The clip rounds the accent bar's left corners; without it the square 3 px strip would stick
    // out of the rounded ground.
    p.setClipPath(box);
    p.fillPath(box, look.background);
    p.fillRect(QRect(0, 0, 3, height()), look.accent);
}

PmValueBox::PmValueBox(const Look &look, QWidget *parent) : QWidget(parent), m_look(look)
{
    setFixedSize(look.size);
}

void PmValueBox::setText(const QString &text)
{
    m_text = text;
    // The tooltip carries the whole text, since painting may cut it.
    setToolTip(text);
    update();
}

void PmValueBox::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = currentTheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_look.border(theme), 1));
    p.setBrush(m_look.filled ? QBrush(theme.colors.surface) : Qt::NoBrush);
    // The half-pixel inset centres the 1 px pen on pixels and keeps the stroke inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    QFont font = BrandLook::textFont(m_look.textSize);
    font.setItalic(m_look.italic);
    p.setFont(font);
    p.setPen(m_look.text(theme));
    // With 4 px kept free at each side, a box 64 px wide leaves 56 px before the text is elided.
    const QRect inside = rect().adjusted(4, 0, -4, 0);
    p.drawText(inside, Qt::AlignCenter,
               QFontMetrics(font).elidedText(m_text, Qt::ElideRight, inside.width()));
}

PmCaptureBox::PmCaptureBox(const QString &icon, const Look &look, PmValueBox *box, QWidget *parent)
    : QFrame(parent), m_framed(look.framed),
      m_title(sectionTextLabel({}, BrandLook::textFont(look.titleSize, QFont::DemiBold), this)),
      m_line(sectionTextLabel({}, BrandLook::textFont(look.lineSize), this)),
      m_note(sectionTextLabel({}, italic(BrandLook::textFont(look.noteSize)), this)), m_box(box)
{
    m_title->setObjectName(QStringLiteral("captureTitle"));
    m_line->setObjectName(QStringLiteral("captureLine"));
    m_note->setObjectName(QStringLiteral("captureNote"));
    BrandLook::setInk(m_title, BrandLook::ink(&AppColorScheme::onSurface));
    BrandLook::setInk(m_line, BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    BrandLook::setInk(m_note, BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    auto *glyph = new QLabel(this);
    BrandLook::setGlyph(glyph, icon, 16, BrandLook::ink(&AppColorScheme::primary));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_title);
    texts->addWidget(m_line);
    texts->addWidget(m_note);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(look.framed ? QMargins(12, 10, 12, 10) : QMargins(0, 4, 0, 4));
    row->setSpacing(10);
    row->addWidget(glyph, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    // The capture box becomes the parent, and so the owner, of the given value box, which must not
    // be null.
    box->setParent(this);
    row->addWidget(box, 0, Qt::AlignVCenter);
}

void PmCaptureBox::showText(const PmSectionContent::CaptureText &text)
{
    m_title->setText(text.title);
    m_line->setText(text.line);
    // A hidden label takes no room in the layout, so an empty line or note leaves no gap.
    m_line->setVisible(!text.line.isEmpty());
    m_note->setText(text.note);
    m_note->setVisible(!text.note.isEmpty());
    m_box->setText(text.box);
}

void PmCaptureBox::paintEvent(QPaintEvent *)
{
    if (!m_framed)
        return;
    const AppColorScheme &c = currentThemeColors();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c.outlineVariant, 0.8));
    p.setBrush(c.surfaceContainerHighest);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

PmDividerRule::PmDividerRule(QWidget *parent) : QWidget(parent)
{
    // Set on the widget itself, so that sizeHint() and paintEvent() measure with the same font.
    setFont(BrandLook::textFont(11));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PmDividerRule::setLabel(const QString &label)
{
    m_label = label.trimmed();
    setToolTip(m_label);
    update();
}

QSize PmDividerRule::sizeHint() const
{
    return {0, fontMetrics().height() + 8};
}

void PmDividerRule::paintEvent(QPaintEvent *)
{
    const AppColorScheme &c = currentThemeColors();
    QPainter p(this);
    const int y = height() / 2;
    p.setPen(QPen(c.outlineVariant, 1));
    if (m_label.isEmpty()) {
        p.drawLine(0, y, width(), y);
        return;
    }
    // The label never pushes the rule out of its box: it gives way with "…".
    const QString shown = fontMetrics().elidedText(m_label, Qt::ElideRight, std::max(0, width() - 40));
    // In a rule 300 px wide with a label of 80 px, the text spans 110 to 190 and the lines run
    // from 0 to 100 and from 200 to 300. The 40 px held back above leave at least 10 px of line
    // beyond each gap.
    const int textWidth = fontMetrics().horizontalAdvance(shown);
    const int left = (width() - textWidth) / 2 - 10;
    const int right = (width() + textWidth) / 2 + 10;
    p.drawLine(0, y, left, y);
    p.drawLine(right, y, width(), y);
    p.setPen(c.onSurfaceVariant);
    p.drawText(rect(), Qt::AlignCenter, shown);
}

#include "moc_PmSectionLooks.cpp"
