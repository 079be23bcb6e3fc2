/*
 * Shows queued message bars over one window, one at a time. show() queues a style and showNext()
 * turns it into a child widget, places it and starts the timer; the timeout runs dismiss(), which
 * deletes the bar and moves on to the next. Widgets marked as top or bottom bars carry a dynamic
 * property, which place() searches the window for to find the free strip. A watcher on each marked
 * widget asks the host, through placeSoon(), to place the bar again when that widget changes.
 */
#include "MessageBarHost.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int barSideMargin = 16;
constexpr int padding = 16;
constexpr int barIconSize = 22;
constexpr int gap = 8;
constexpr int barClearGap = 8; // between a bar and a top or bottom bar, or the window's edge
constexpr char edgeProperty[] = "messageBarEdge";

// Draws a ring with an exclamation mark for Error and a tick for any other value, so the caller
// leaves out None. The 1.5 inset keeps the 2.2 wide stroke (1.1 to each side of the line) inside
// the box.
void paintIcon(QPainter &p, const QRectF &box, MessageBarStyle::Icon icon, const QColor &color)
{
    p.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QRectF circle = box.adjusted(1.5, 1.5, -1.5, -1.5);
    p.drawEllipse(circle);
    const QPointF c = circle.center();
    const qreal r = circle.width() / 2;
    if (icon == MessageBarStyle::Icon::Error) {
        p.drawLine(QPointF(c.x(), c.y() - r * 0.5), QPointF(c.x(), c.y() + r * 0.1));
        // The round cap turns this single point into the dot of the mark.
        p.drawPoint(QPointF(c.x(), c.y() + r * 0.45));
    } else {
        p.drawPolyline(QPolygonF{QPointF(c.x() - r * 0.45, c.y()), QPointF(c.x() - r * 0.1, c.y() + r * 0.35),
                                 QPointF(c.x() + r * 0.45, c.y() - r * 0.3)});
    }
}

// None has to stay 0: a widget without the property gives an invalid variant, which edgeOf() reads
// as 0.
enum class Edge { None, Top, Bottom };

Edge edgeOf(const QWidget *widget)
{
    return Edge(widget->property(edgeProperty).toInt());
}

// The part of `widget` on show, in the window's coordinates; empty when it is not on show there.
QRect shownArea(const QWidget *widget, const QWidget *window)
{
    if (!widget->isVisible() || widget->window() != window)
        return {};
    // The visible region is clipped by the widget's ancestors, so a part scrolled out of view
    // takes no room.
    const QRect shown = widget->visibleRegion().boundingRect();
    return shown.isEmpty() ? QRect() : QRect(widget->mapTo(window, shown.topLeft()), shown.size());
}

} // namespace

// Tells the window's bar host when a top or bottom bar shows, hides, moves or changes size.
class MessageBarHost::EdgeWatch : public QObject {
public:
    // Owned by the widget it watches, so it goes when that widget goes.
    explicit EdgeWatch(QWidget *edge) : QObject(edge) { edge->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            // The host is looked up at each event, so a widget moved to another window reports to
            // the host there; in a window without one nothing happens.
            if (auto *host = static_cast<QWidget *>(watched)->window()->findChild<MessageBarHost *>(
                    QString(), Qt::FindDirectChildrenOnly))
                host->placeSoon();
            break;
        default:
            break;
        }
        return false;
    }
};

MessageBar::MessageBar(const MessageBarStyle &barStyle, QWidget *window) : QWidget(window), m_style(barStyle)
{
    setObjectName(QStringLiteral("messageBar"));
    // Clicks pass through to the content under the bar.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MessageBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(rect(), m_style.radius, m_style.radius);
    p.fillPath(path, m_style.background);

    // With an icon the text starts at 16 + 22 + 8 = 46. place() measures the text with the same
    // paddings, so a change here needs the same change there.
    int left = padding;
    if (m_style.icon != MessageBarStyle::Icon::None) {
        paintIcon(p, QRectF(left, (height() - barIconSize) / 2.0, barIconSize, barIconSize), m_style.icon,
                  m_style.foreground);
        left += barIconSize + gap;
    }
    p.setPen(m_style.foreground);
    p.drawText(QRect(left, 0, width() - left - padding, height()), Qt::AlignVCenter | Qt::TextWordWrap,
               m_style.text);
}

MessageBarHost *MessageBarHost::of(QWidget *window)
{
    if (!window)
        return nullptr;
    // Any widget inside a window leads to its top-level widget, so they all share one host.
    window = window->window();
    if (auto *found = window->findChild<MessageBarHost *>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    return new MessageBarHost(window);
}

MessageBarHost::MessageBarHost(QWidget *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("messageBarHost"));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { dismiss(); });
    window->installEventFilter(this);
}

void MessageBarHost::show(const MessageBarStyle &barStyle)
{
    m_queue.enqueue(barStyle);
    if (!m_current)
        showNext();
}

void MessageBarHost::dismiss(bool clearQueue)
{
    if (clearQueue)
        m_queue.clear();
    // Ends the countdown of a bar dismissed early; showNext() starts a new one if another bar
    // follows.
    m_timer.stop();
    if (m_current) {
        // Copied first, because the bar is already gone when the signal is sent. Deleting it also
        // clears the QPointer, which is how show() knows that no bar is up.
        const QString text = m_current->text();
        delete m_current.data();
        Q_EMIT barHidden(text);
    }
    showNext();
}

void MessageBarHost::showNext()
{
    if (m_queue.isEmpty() || !m_window)
        return;
    m_current = new MessageBar(m_queue.dequeue(), m_window);
    // Placed before it is shown, so it first appears at its final position.
    place();
    m_current->show();
    m_current->raise();
    m_timer.start(m_durationOverride.value_or(m_current->barStyle().durationMs));
    Q_EMIT barShown(m_current->text());
}

void MessageBarHost::placeSoon()
{
    if (!m_current || m_placeQueued)
        return;
    // The flag folds several edge events into one queued call, which runs when control returns to
    // the event loop.
    m_placeQueued = true;
    QMetaObject::invokeMethod(this, &MessageBarHost::place, Qt::QueuedConnection);
}

void MessageBarHost::place()
{
    // Cleared before the early return; left set, it would block every later placeSoon().
    m_placeQueued = false;
    if (!m_current || !m_window)
        return;
    const MessageBarStyle &barStyle = m_current->barStyle();
    // In a window 400 wide 368 is available: a style width of 0 or 500 gives 368, and 300 stays
    // 300.
    const int available = m_window->width() - 2 * barSideMargin;
    const int width = barStyle.width > 0 ? qMin(barStyle.width, available) : available;
    int textWidth = width - 2 * padding;
    if (barStyle.icon != MessageBarStyle::Icon::None)
        textWidth -= barIconSize + gap;
    // Wrapped height of the text at the width paintEvent() will give it; the 10000 only leaves
    // room to grow downwards. At least 1 is passed for the width, even in a very narrow window.
    const QRect text = m_current->fontMetrics().boundingRect(QRect(0, 0, qMax(textWidth, 1), 10000),
                                                             Qt::TextWordWrap, barStyle.text);
    const int height = qMax(48, text.height() + 2 * 14);
    const int left = (m_window->width() - width) / 2;

    int top = barClearGap;
    QList<QRect> bottomBars;
    for (const QWidget *widget : m_window->findChildren<QWidget *>()) {
        const Edge edge = edgeOf(widget);
        if (edge == Edge::None)
            continue;
        const QRect area = shownArea(widget, m_window);
        if (area.isEmpty())
            continue;
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: a top bar over rows
        // 0 to 55 gives 56 + 8 = 64. A bottom bar counts only if it overlaps the message bar's
        // columns.
        if (edge == Edge::Top)
            top = qMax(top, area.bottom() + 1 + barClearGap);
        else if (area.left() < left + width && area.right() >= left)
            bottomBars << area;
    }
    // From the lowest up, so a Save row over a bottom navigation bar lifts the bar past both.
    std::sort(bottomBars.begin(), bottomBars.end(),
              [](const QRect &a, const QRect &b) { return a.bottom() > b.bottom(); });
    // For a window 800 high, margin 16 and a bar of 48, bottom starts at 784. A navigation bar
    // over rows 744 to 799 lifts it to 736; a Save row over 680 to 743 reaches past 736 - 48 = 688
    // and lifts it to 672. A bottom bar ending above the message bar's place leaves it alone.
    int bottom = m_window->height() - barStyle.bottomMargin;
    for (const QRect &area : std::as_const(bottomBars)) {
        if (area.bottom() >= bottom - height)
            bottom = qMin(bottom, area.top() - barClearGap);
    }
    // No room left between them: over the content below the top bar, and inside the window whatever comes.
    const int y = qMax(0, qMin(qMax(bottom - height, top), m_window->height() - height));
    m_current->setGeometry(left, y, width, height);
}

void MessageBarHost::markBottomBar(QWidget *bar)
{
    markEdge(bar, int(Edge::Bottom));
}

void MessageBarHost::markTopBar(QWidget *bar)
{
    markEdge(bar, int(Edge::Top));
}

void MessageBarHost::markEdge(QWidget *widget, int edge)
{
    // Only the first mark adds a watcher; marking again just changes the edge.
    if (!widget->property(edgeProperty).isValid())
        new EdgeWatch(widget);
    widget->setProperty(edgeProperty, edge);
}

bool MessageBarHost::eventFilter(QObject *watched, QEvent *event)
{
    // Placed at once for the new size; edges that the layout then moves ask for another placing
    // through their watchers.
    if (watched == m_window && event->type() == QEvent::Resize)
        place();
    return false;
}

#include "moc_MessageBarHost.cpp"
