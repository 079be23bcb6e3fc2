/*
 * Covers a top-level window with a dimming layer and a turning ring, and swallows the input meant
 * for that window until it is hidden. Showing installs a filter on the application, takes the
 * focus and starts the timers; hiding undoes each of these. Overlays are children of their window,
 * found again by object name, so a window has one of each kind when they are fetched through the
 * lookup. The style of global overlays lives in the provider container and is copied into each
 * overlay when it is constructed.
 */
#include "BusyOverlay.h"

#include "ProgressRing.h"
#include "lib/state/ProviderContainer.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QWindow>

namespace {

// The run's style of its global overlays: start-up sets it, and each new run starts from the dark one.
const Provider<StateNotifier<BusyOverlay::Style>> busyOverlayGlobalStyleProvider{
    "busyOverlayGlobalStyle",
    [](ProviderContainer &) {
        return std::make_unique<StateNotifier<BusyOverlay::Style>>(BusyOverlay::darkStyle());
    },
    ProviderLifetime::KeepAlive};

// The constructor sets this name and both lookups search by it, so the two kinds must keep
// different names.
const char *objectNameOf(BusyOverlay::Kind kind)
{
    return kind == BusyOverlay::Kind::Global ? "globalBusyOverlay" : "screenBusyOverlay";
}

// Lists what is swallowed while the overlay shows. Everything else, such as paint, resize and
// timer events, must pass or the window beneath would stop working.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

constexpr int indicatorSize = 40;
constexpr int indicatorGap = 12; // between the ring and the status text

} // namespace

// Stores the style for overlays made later, then updates the existing ones, because each holds its
// own copy. Needs a living container. A new fade time takes effect at the next showing.
void BusyOverlay::setGlobalStyle(const Style &style)
{
    ProviderContainer::current().read(busyOverlayGlobalStyleProvider).setState(style);
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *overlay = top->findChild<BusyOverlay *>(QLatin1String(objectNameOf(Kind::Global)),
                                                          Qt::FindDirectChildrenOnly)) {
            overlay->m_style = style;
            overlay->update();
        }
}

// Unlike the setter, this works without a container and then gives the dark style, so an overlay
// can be built outside a run.
BusyOverlay::Style BusyOverlay::globalStyle()
{
    if (ProviderContainer *run = ProviderContainer::currentOrNull())
        return run->read(busyOverlayGlobalStyleProvider).state();
    return darkStyle();
}

// The dark style is exactly the default member values of Style, so changing those defaults changes
// it too.
BusyOverlay::Style BusyOverlay::darkStyle()
{
    // The mask dims the window so it reads as blocked; the box keeps the text legible on any page.
    return Style{};
}

BusyOverlay::Style BusyOverlay::screenStyle()
{
    return Style{QPalette::Mid, 0.4, false, 3000};
}

// Any widget inside a window leads to the same overlay, because the search starts from its
// top-level window. The window owns what is created here; a null widget gives null.
BusyOverlay *BusyOverlay::of(QWidget *window, Kind kind)
{
    if (!window)
        return nullptr;
    window = window->window();
    if (auto *found =
            window->findChild<BusyOverlay *>(QLatin1String(objectNameOf(kind)), Qt::FindDirectChildrenOnly))
        return found;
    return new BusyOverlay(window, kind);
}

BusyOverlay::BusyOverlay(QWidget *window, Kind kind)
    : QWidget(window), m_kind(kind), m_style(kind == Kind::Global ? globalStyle() : screenStyle()),
      m_window(window)
{
    setObjectName(QLatin1String(objectNameOf(kind)));
    setFocusPolicy(Qt::StrongFocus);
    // Mouse events that reach the overlay itself pass the filter; without this they would travel
    // on to the window behind it.
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
    // 6 degrees every 16 ms makes a full turn in 60 steps, about 0.96 seconds.
    m_spin.setInterval(16);
    connect(&m_spin, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 6) % 360;
        // Only the ring turns: repainting the whole window under the mask sixty times a second costs
        // milliseconds a frame, which a page opening beneath the overlay needs.
        const bool fading = m_fade.state() == QAbstractAnimation::Running;
        // During the fade the opacity of mask, box and text changes as well, so the whole area
        // must be repainted.
        update(fading ? rect() : ringRect().toAlignedRect());
    });
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_opacity = value.toReal();
        update();
    });
    // Stays installed while the overlay is hidden too, so that its size keeps following the
    // window.
    window->installEventFilter(this);
}

BusyOverlay::~BusyOverlay()
{
    if (m_showing)
        qApp->removeEventFilter(this);
}

// Calls are not counted: a second one while showing only replaces the text, without a signal or a
// new fade, and a single hideBusy ends them all.
void BusyOverlay::showBusy(const QString &status)
{
    m_status = status;
    if (m_showing) {
        update();
        return;
    }
    m_showing = true;
    followWindow();
    // Must be read before setFocus below moves the focus to the overlay.
    m_focusBefore = QApplication::focusWidget();
    qApp->installEventFilter(this);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    m_spin.start();
    if (m_style.fadeInMs > 0) {
        m_opacity = 0.0;
        m_fade.setDuration(m_style.fadeInMs);
        m_fade.start();
    } else {
        // A fade stopped halfway leaves a partial opacity behind, so it is set back to full here.
        m_opacity = 1.0;
    }
    Q_EMIT showingChanged(true);
}

// Does nothing when not showing, so the signal comes once for each showing. It is emitted last,
// when the filter is gone and the focus is back.
void BusyOverlay::hideBusy()
{
    if (!m_showing)
        return;
    m_showing = false;
    qApp->removeEventFilter(this);
    m_fade.stop();
    m_spin.stop();
    hide();
    // The earlier focus widget may have been deleted or moved to another window meanwhile; then
    // the focus is left alone.
    if (m_focusBefore && m_focusBefore->window() == m_window)
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    Q_EMIT showingChanged(false);
}

// Decides by top-level window, so a dialog with a window of its own stays usable while its parent
// is covered. Native input passes through the QWindow before any widget, and shortcuts are
// delivered to QShortcut or QAction objects, which are matched through their parent widget.
bool BusyOverlay::belongsToWindow(QObject *receiver) const
{
    if (receiver == this)
        return false;
    if (auto *widget = qobject_cast<QWidget *>(receiver))
        return widget->window() == m_window;
    if (auto *window = qobject_cast<QWindow *>(receiver))
        return m_window && window == m_window->windowHandle();
    if (qobject_cast<QShortcut *>(receiver) || qobject_cast<QAction *>(receiver)) {
        auto *owner = qobject_cast<QWidget *>(receiver->parent());
        return owner && owner->window() == m_window;
    }
    return false;
}

void BusyOverlay::followWindow()
{
    if (m_window)
        setGeometry(m_window->rect());
}

// Serves two installations: the window's filter for resizes and the application's for input. A
// resize returns false so the window still handles it.
bool BusyOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize) {
        followWindow();
        return false;
    }
    if (m_showing && isUserInput(event->type()) && belongsToWindow(watched)) {
        // The overlay itself stays the target (and the focus) so nothing underneath reacts.
        return true;
    }
    return false;
}

void BusyOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Multiplies with the mask's own alpha: halfway through the fade, a mask of 0.4 is drawn at
    // 0.2.
    p.setOpacity(m_opacity);
    QColor mask = palette().color(m_style.mask);
    mask.setAlphaF(m_style.maskOpacity);
    p.fillRect(rect(), mask);

    const QRect content = contentRect();
    if (m_style.box) {
        QPainterPath path;
        // 24 pixels of padding on each side make the box 88 by 88 when there is no status text.
        path.addRoundedRect(content.adjusted(-24, -24, 24, 24), 10, 10);
        p.fillPath(path, palette().color(QPalette::ToolTipBase));
    }
    const QColor ink = palette().color(m_style.box ? QPalette::ToolTipText : QPalette::WindowText);
    ProgressRing::paint(p, ringRect(), m_style.box ? ink : palette().color(QPalette::Highlight), 4, m_angle);
    if (!m_status.isEmpty()) {
        const int textTop = content.top() + indicatorSize + indicatorGap;
        p.setPen(ink);
        // QRect::bottom() is top + height - 1, hence the + 1. With a font height of 16 the content
        // is 68 high, the text starts 52 down and gets the remaining 16.
        p.drawText(QRect(content.left(), textTop, content.width(), content.bottom() + 1 - textTop),
                   Qt::AlignCenter, m_status);
    }
}

// As wide as the wider of ring and text; without a status it is just the ring's square.
QRect BusyOverlay::contentRect() const
{
    QRect content(0, 0, indicatorSize, indicatorSize);
    if (!m_status.isEmpty()) {
        const QFontMetrics fm(font());
        content.setSize(QSize(qMax(indicatorSize, fm.horizontalAdvance(m_status)),
                              indicatorSize + indicatorGap + fm.height()));
    }
    content.moveCenter(rect().center());
    return content;
}

// Used by both the painting and the timer's partial repaint, so the repainted area matches where
// the ring is drawn.
QRectF BusyOverlay::ringRect() const
{
    const QRect content = contentRect();
    return {content.center().x() - indicatorSize / 2.0, qreal(content.top()), qreal(indicatorSize),
            qreal(indicatorSize)};
}

#include "moc_BusyOverlay.cpp"
