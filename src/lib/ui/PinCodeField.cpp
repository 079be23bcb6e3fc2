/*
 * Holds a short code as a string and paints it as a row of cells. Keys, pasted text and input
 * method commits all go through insert(), which filters and appends, while setText() filters a
 * whole replacement. Both end in changeText(), which stores the text, repaints and sends
 * textChanged. Only insert() plays the pop-in animation and sends completed.
 */
#include "PinCodeField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace {

constexpr qreal cellSide = 62;
constexpr qreal cellGap = 12;
constexpr qreal cellRadius = 14;

} // namespace

// The pattern is tested against one character at a time, so it must be able to match a single
// character.
PinCodeField::PinCodeField(int length, QRegularExpression accepted, QWidget *parent)
    : QWidget(parent), m_length(length), m_accepted(std::move(accepted))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_popIn = new QVariantAnimation(this);
    m_popIn->setStartValue(0.0);
    m_popIn->setEndValue(1.0);
    m_popIn->setDuration(180);
    m_popIn->setEasingCurve(QEasingCurve::InCubic);
    // Each animation step only repaints; paintEvent() reads the current value itself.
    connect(m_popIn, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

// Replaces the content, keeping the first accepted characters up to the length.
void PinCodeField::setText(const QString &text)
{
    QString kept;
    for (QChar c : text) {
        if (kept.size() < m_length && m_accepted.match(QString(c)).hasMatch())
            kept.append(c);
    }
    changeText(kept);
}

void PinCodeField::setColors(const Colors &colors)
{
    m_colors = colors;
    update();
}

void PinCodeField::setErrorLook(bool error)
{
    if (m_error == error)
        return;
    m_error = error;
    update();
}

QSize PinCodeField::sizeHint() const
{
    // Six cells need 6 * 62 + 5 * 12 = 432, so the hint is 440 x 70. The extra 8 leaves 4 on each
    // side, enough for the focus glow, which reaches 3 beyond the cell.
    return QSize(int(m_length * cellSide + (m_length - 1) * cellGap) + 8, int(cellSide) + 8);
}

QRectF PinCodeField::cellRect(int index) const
{
    const qreal total = m_length * cellSide + (m_length - 1) * cellGap;
    const qreal left = (width() - total) / 2;
    const qreal top = (height() - cellSide) / 2;
    return QRectF(left + index * (cellSide + cellGap), top, cellSide, cellSide);
}

void PinCodeField::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Index of the first empty cell. In a full field it equals the length, so no cell is drawn as
    // focused.
    const int next = int(m_text.size());
    for (int i = 0; i < m_length; ++i) {
        const QRectF rect = cellRect(i);
        const bool filled = i < next;
        const bool focused = hasFocus() && i == next;
        QColor fill = m_colors.surfaceContainerHighest;
        QPen border(m_colors.outlineVariant, 1.5);
        // The error look comes before focus and filling, so it colours every cell alike; the
        // focused cell still gets its entry bar below.
        if (m_error) {
            fill = m_colors.errorContainer;
            fill.setAlphaF(0.6);
            border = QPen(m_colors.error, 2.0);
        } else if (focused) {
            QColor glow = m_colors.primary;
            glow.setAlphaF(0.18);
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            // Drawn before the cell itself, which then covers all but the rim of the glow.
            p.drawRoundedRect(rect.adjusted(-3, -3, 3, 3), cellRadius + 3, cellRadius + 3);
            fill = m_colors.surface;
            border = QPen(m_colors.primary, 2.5);
        } else if (filled) {
            fill = m_colors.primary;
            fill.setAlphaF(0.06);
            QColor half = m_colors.primary;
            half.setAlphaF(0.5);
            border = QPen(half, 1.5);
        }
        p.setPen(border);
        p.setBrush(fill);
        p.drawRoundedRect(rect.adjusted(1, 1, -1, -1), cellRadius, cellRadius);

        if (filled) {
            // Only the last dot grows, and only while the animation runs; the others keep their
            // full size.
            const bool newest = i == next - 1 && m_popIn->state() == QAbstractAnimation::Running;
            const qreal scale = newest ? m_popIn->currentValue().toReal() : 1.0;
            QFont font = p.font();
            // The animation starts at 0, and a font's pixel size must be above 0.
            font.setPixelSize(qMax(1, int(28 * scale)));
            font.setBold(true);
            p.setFont(font);
            p.setPen(m_error ? m_colors.error : m_colors.onSurface);
            p.drawText(rect, Qt::AlignCenter, QStringLiteral("•"));
        } else if (focused) {
            const QRectF bar(rect.center().x() - 11, rect.bottom() - 14, 22, 2.5);
            p.setPen(Qt::NoPen);
            p.setBrush(m_colors.primary);
            p.drawRoundedRect(bar, 1.25, 1.25);
        }
    }
}

void PinCodeField::keyPressEvent(QKeyEvent *event)
{
    // There is no cursor to move, so both keys take away the last character.
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        removeLast();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        insert(QGuiApplication::clipboard()->text());
        return;
    }
    // Tab moves the focus, and keys without printable text, such as Enter or arrows, are left to
    // the base class, so the surrounding form can still react to them.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab || event->text().isEmpty() ||
        !event->text().at(0).isPrint()) {
        QWidget::keyPressEvent(event);
        return;
    }
    insert(event->text());
}

void PinCodeField::inputMethodEvent(QInputMethodEvent *event)
{
    // Only committed text is taken; text still being composed is not shown.
    insert(event->commitString());
    event->accept();
}

QVariant PinCodeField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Asks an on-screen keyboard for digits without word suggestions and marks the input as
    // sensitive. These are hints only: what goes in is decided by the pattern.
    if (query == Qt::ImHints)
        return int(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
    return QWidget::inputMethodQuery(query);
}

void PinCodeField::mousePressEvent(QMouseEvent *)
{
    setFocus(Qt::MouseFocusReason);
}

void PinCodeField::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The glow and entry bar depend on hasFocus(), so a change of focus needs a repaint.
    update();
}

void PinCodeField::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

// With "12" in a field of 4 that accepts digits, pasting "3-45" gives "1234": the dash is refused
// and the 5 finds no room.
void PinCodeField::insert(const QString &typed)
{
    QString text = m_text;
    for (QChar c : typed) {
        if (text.size() < m_length && m_accepted.match(QString(c)).hasMatch())
            text.append(c);
    }
    // Input that adds nothing ends here, so typing into a full field does not send completed
    // again.
    if (text == m_text)
        return;
    // Stopped first, so fast typing restarts the animation from 0 for the newest dot.
    m_popIn->stop();
    m_popIn->start();
    changeText(text);
    // Checks the member and not the local text, since a textChanged handler may already have
    // changed the field.
    if (m_text.size() == m_length)
        Q_EMIT completed(m_text);
}

void PinCodeField::removeLast()
{
    if (!m_text.isEmpty())
        changeText(m_text.left(m_text.size() - 1));
}

void PinCodeField::changeText(const QString &text)
{
    // Setting the same text again sends no signal.
    if (text == m_text)
        return;
    m_text = text;
    update();
    Q_EMIT textChanged(m_text);
}

#include "moc_PinCodeField.cpp"
