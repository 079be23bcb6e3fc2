/*
 * Keeps a round button in the host's bottom right corner and unfolds a column of items above it.
 * One widget serves both states: place() shrinks it to the main button when closed and stretches
 * it over the host when open. Clicks on the buttons or the dimmed area and the Esc key all go
 * through setOpen, which shows or hides the items, moves the focus and runs m_unfold. The
 * animation feeds m_progress, from which the turn of the plus, the lift of the items and the
 * strength of the dimming follow.
 */
#include "ExpandableFab.h"

#include "MaterialIcon.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int margin = 16;
constexpr int mainSize = 56;
constexpr int itemDisc = 40;
constexpr int itemGap = 12;

void drawFocusRing(QPainter &p, const QWidget *button, const QRectF &box)
{
    if (!button->hasFocus())
        return;
    p.setPen(QPen(button->palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(1, 1, -1, -1), box.height() / 2, box.height() / 2);
}

// A button of the floating button: focusable by Tab, and leaving the arrows and Esc to the floating button,
// which moves between its own buttons.
class FabButton : public QAbstractButton {
public:
    explicit FabButton(QWidget *parent) : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Escape:
            // An ignored key goes on to the parent widget, which is how
            // ExpandableFab::keyPressEvent comes to see it.
            event->ignore();
            return;
        default:
            QAbstractButton::keyPressEvent(event);
        }
    }
};

// The round main button; its plus turns into a cross as the button opens.
class MainButton : public FabButton {
public:
    explicit MainButton(QWidget *parent) : FabButton(parent)
    {
        setObjectName(QStringLiteral("fabMain"));
        setFixedSize(mainSize, mainSize);
        setToolTip(QStringLiteral("Open"));
    }
    void setTurn(qreal turn)
    {
        m_turn = turn;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::Highlight));
        p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
        // The origin moves to the button's centre so that the icon turns about its own middle; 45
        // degrees at full turn makes the plus a cross.
        p.translate(width() / 2.0, height() / 2.0);
        p.rotate(45 * m_turn);
        const int icon = 28;
        p.drawPixmap(QPointF(-icon / 2.0, -icon / 2.0),
                     MaterialIcon::pixmap(QStringLiteral("add"), palette().color(QPalette::HighlightedText),
                                          icon, devicePixelRatioF()));
        // The ring is given in the widget's own coordinates and would otherwise be drawn shifted
        // and turned with the icon.
        p.resetTransform();
        drawFocusRing(p, this, rect());
    }

private:
    qreal m_turn = 0;
};

// One item: its label in bold on a small card beside a disc with its icon; all of it is clickable.
class FabItem : public FabButton {
public:
    FabItem(const QString &label, const QString &icon, ExpandableFab::Colors colors, QWidget *parent)
        : FabButton(parent), m_icon(icon), m_colors(std::move(colors))
    {
        setText(label);
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }
    QSize sizeHint() const override
    {
        // Must agree with paintEvent, which takes the disc and the gap off the width and leaves
        // the rest to the card. A text 60 wide gives 60 + 24 + 12 + 40 = 136, so the card is 84
        // wide with 12 pixels on either side of the text.
        return {fontMetrics().horizontalAdvance(text()) + 24 + itemGap + itemDisc, itemDisc};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF label(0, 6, width() - itemDisc - itemGap, height() - 12);
        p.setPen(QPen(palette().color(QPalette::Mid), 0.5));
        p.setBrush(palette().color(QPalette::Base));
        p.drawRoundedRect(label, 6, 6);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(label, Qt::AlignCenter, text());
        const QRectF disc(width() - itemDisc, 0, itemDisc, itemDisc);
        const auto [color, iconColor] = m_colors();
        p.setPen(Qt::NoPen);
        p.setBrush(isDown() ? color.darker(115) : color);
        p.drawEllipse(disc);
        const int icon = 22;
        p.drawPixmap(disc.center() - QPointF(icon / 2.0, icon / 2.0),
                     MaterialIcon::pixmap(m_icon, iconColor, icon, devicePixelRatioF()));
        drawFocusRing(p, this, rect());
    }

private:
    QString m_icon;
    ExpandableFab::Colors m_colors;
};

} // namespace

ExpandableFab::ExpandableFab(QWidget *host) : QWidget(host), m_host(host), m_main(new MainButton(this))
{
    setObjectName(QStringLiteral("expandableFab"));
    // The filter lets place() run when the host changes size; the host must not be null.
    host->installEventFilter(this);
    m_unfold.setDuration(180);
    m_unfold.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_unfold, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_progress = value.toReal();
        // m_main is declared as a plain button but holds the MainButton made in the constructor,
        // so the cast holds.
        static_cast<MainButton *>(m_main)->setTurn(m_progress);
        place();
        update();
    });
    connect(m_main, &QAbstractButton::clicked, this, [this] { setOpen(!m_open); });
    place();
    raise();
}

// The new item is a child of this widget and takes the place nearest the main button, pushing
// earlier ones up. `colors` must be callable, as painting calls it, while `action` may be empty.
QAbstractButton *ExpandableFab::addItem(const QString &objectName, const QString &label, const QString &icon,
                                        Colors colors, std::function<void()> action)
{
    auto *item = new FabItem(label, icon, std::move(colors), this);
    item->setObjectName(objectName);
    item->setVisible(m_open);
    connect(item, &QAbstractButton::clicked, this, [this, action = std::move(action)] {
        // Closing can put the focus on the main button, so it comes first: an action that moves
        // the focus elsewhere then has the last word.
        setOpen(false);
        if (action)
            action();
    });
    m_items << item;
    place();
    return item;
}

void ExpandableFab::setOpen(bool open)
{
    // Nothing happens without a change of state, so openChanged is not sent twice for the same
    // one.
    if (open == m_open)
        return;
    // Taken before the items hide, which hands their focus on.
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    m_open = open;
    for (QAbstractButton *item : std::as_const(m_items))
        item->setVisible(open);
    m_unfold.stop();
    // Starts from the present progress, so closing while still at 0.4 runs from 0.4 to 0 without a
    // jump.
    m_unfold.setStartValue(m_progress);
    m_unfold.setEndValue(open ? 1.0 : 0.0);
    if (isVisible())
        m_unfold.start();
    else
        m_progress = open ? 1 : 0;
    // A hidden button runs no animation to pass the turn on, so it is set here.
    static_cast<MainButton *>(m_main)->setTurn(m_progress);
    m_main->setToolTip(open ? QStringLiteral("Close") : QStringLiteral("Open"));
    place();
    raise();
    // Opening puts the focus on the topmost item. Closing gives it to the main button if it was
    // inside, and otherwise leaves it where it is.
    if (open && !m_items.isEmpty())
        m_items.first()->setFocus(Qt::OtherFocusReason);
    else if (!open && hadFocus)
        m_main->setFocus(Qt::OtherFocusReason);
    update();
    Q_EMIT openChanged(open);
}

void ExpandableFab::place()
{
    // QRect's right() and bottom() are one less than position plus size, hence the + 1 below: in a
    // host 400 wide the main button covers 328 to 383, which leaves the margin of 16.
    const QRect host = m_host->rect();
    // Closed, the widget is only the main button so the page stays usable around it; open, it covers the
    // page to dim it and to catch a click outside.
    const QRect main(host.right() - margin - mainSize + 1, host.bottom() - margin - mainSize + 1, mainSize,
                     mainSize);
    if (!m_open) {
        setGeometry(main);
        m_main->move(0, 0);
        return;
    }
    // Laid over the host from its corner, the widget shares the host's coordinates, so `main` can
    // be used inside it unchanged.
    setGeometry(host);
    m_main->move(main.topLeft());
    // Items rise into place as the button opens, never reaching down to it.
    const int lift = int((1 - m_progress) * (itemGap - 4));
    // The lift falls from 8 pixels to 0 as the progress goes from 0 to 1. The column is filled
    // from the bottom up, so the last item added sits lowest.
    int bottom = main.top() - itemGap + lift;
    for (qsizetype i = m_items.size() - 1; i >= 0; --i) {
        QAbstractButton *item = m_items[i];
        const QSize size = item->sizeHint();
        // Discs line up with the main button's centre.
        const int right = main.center().x() + itemDisc / 2;
        item->setGeometry(right - size.width() + 1, bottom - size.height() + 1, size.width(), size.height());
        bottom -= size.height() + itemGap;
    }
}

bool ExpandableFab::eventFilter(QObject *watched, QEvent *event)
{
    // The host already has its new size when this event arrives. The event is not swallowed, so
    // the host handles it as well.
    if (watched == m_host && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void ExpandableFab::paintEvent(QPaintEvent *)
{
    // Goes by the progress, not m_open, so the dimming grows with the animation: at half way its
    // opacity is 0.16.
    if (m_progress <= 0)
        return;
    QPainter p(this);
    // The palette's shadow colour, the theme's black.
    QColor scrim = palette().color(QPalette::Shadow);
    scrim.setAlphaF(0.32 * m_progress);
    p.fillRect(rect(), scrim);
}

void ExpandableFab::mousePressEvent(QMouseEvent *event)
{
    // Only the dimmed area reaches here: the buttons take their own clicks.
    if (m_open)
        setOpen(false);
    // Accepted even when closed, so the press does not travel on to the host.
    event->accept();
}

void ExpandableFab::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        if (m_open) {
            setOpen(false);
            // Esc is used up by closing; with the button closed it goes on to the base class and
            // may serve the widgets around.
            return;
        }
        break;
    case Qt::Key_Up:
        moveFocus(-1);
        return;
    case Qt::Key_Down:
        moveFocus(1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Space is handled by the focused button itself; Return and Enter are turned into a click
        // here.
        if (auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
            button && isAncestorOf(button)) {
            button->click();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void ExpandableFab::moveFocus(int step)
{
    if (!m_open)
        return;
    // Top to bottom as on the screen, the main button last, so a step of -1 moves up.
    QList<QAbstractButton *> order = m_items;
    order << m_main;
    const qsizetype at = order.indexOf(qobject_cast<QAbstractButton *>(QApplication::focusWidget()));
    // Focus on none of these buttons starts at the top item. The ends do not wrap: Down on the
    // main button stays there.
    const qsizetype next = at < 0 ? 0 : std::clamp<qsizetype>(at + step, 0, order.size() - 1);
    order[next]->setFocus(Qt::TabFocusReason);
}

#include "moc_ExpandableFab.cpp"
