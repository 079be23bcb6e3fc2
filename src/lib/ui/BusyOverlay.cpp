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

const char *objectNameOf(BusyOverlay::Kind kind)
{
    return kind == BusyOverlay::Kind::Global ? "globalBusyOverlay" : "screenBusyOverlay";
}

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

} // namespace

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

BusyOverlay::Style BusyOverlay::globalStyle()
{
    if (ProviderContainer *run = ProviderContainer::currentOrNull())
        return run->read(busyOverlayGlobalStyleProvider).state();
    return darkStyle();
}

BusyOverlay::Style BusyOverlay::darkStyle()
{
    // The mask dims the window so it reads as blocked; the box keeps the text legible on any page.
    return Style{};
}

BusyOverlay::Style BusyOverlay::screenStyle()
{
    return Style{QPalette::Mid, 0.4, false, 3000};
}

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
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
    m_spin.setInterval(16);
    connect(&m_spin, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 6) % 360;
        update();
    });
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_opacity = value.toReal();
        update();
    });
    window->installEventFilter(this);
}

BusyOverlay::~BusyOverlay()
{
    if (m_showing)
        qApp->removeEventFilter(this);
}

void BusyOverlay::showBusy(const QString &status)
{
    m_status = status;
    if (m_showing) {
        update();
        return;
    }
    m_showing = true;
    followWindow();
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
        m_opacity = 1.0;
    }
    Q_EMIT showingChanged(true);
}

void BusyOverlay::hideBusy()
{
    if (!m_showing)
        return;
    m_showing = false;
    qApp->removeEventFilter(this);
    m_fade.stop();
    m_spin.stop();
    hide();
    if (m_focusBefore && m_focusBefore->window() == m_window)
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    Q_EMIT showingChanged(false);
}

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
    p.setOpacity(m_opacity);
    QColor mask = palette().color(m_style.mask);
    mask.setAlphaF(m_style.maskOpacity);
    p.fillRect(rect(), mask);

    const bool withText = !m_status.isEmpty();
    const QFontMetrics fm(font());
    const int indicatorSize = 40;
    QRect content(0, 0, indicatorSize, indicatorSize);
    if (withText)
        content.setSize(
            QSize(qMax(indicatorSize, fm.horizontalAdvance(m_status)), indicatorSize + 12 + fm.height()));
    if (m_style.box) {
        QRect box = content.adjusted(-24, -24, 24, 24);
        box.moveCenter(rect().center());
        QPainterPath path;
        path.addRoundedRect(box, 10, 10);
        p.fillPath(path, palette().color(QPalette::ToolTipBase));
    }
    content.moveCenter(rect().center());

    const QRectF ring(content.center().x() - indicatorSize / 2.0, content.top(), indicatorSize,
                      indicatorSize);
    const QColor ink = palette().color(m_style.box ? QPalette::ToolTipText : QPalette::WindowText);
    ProgressRing::paint(p, ring, m_style.box ? ink : palette().color(QPalette::Highlight), 4, m_angle);
    if (withText) {
        p.setPen(ink);
        p.drawText(QRect(content.left(), content.top() + indicatorSize + 12, content.width(), fm.height()),
                   Qt::AlignCenter, m_status);
    }
}

#include "moc_BusyOverlay.cpp"
