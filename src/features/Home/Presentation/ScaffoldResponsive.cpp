/*
 * Arranges one drawer and one page to suit the window's width. arrange() picks the frame for the
 * width and, when it differs from the last one, moves the drawer between the sidebar box and the
 * slide-in panel. On frames without a sidebar, openDrawer() and closeDrawer() run a single
 * animation forwards or backwards, and the scrim catches clicks beside the panel. The animation's
 * state and direction are part of the open or closed state, so isDrawerOpen() has to be asked
 * instead of testing visibility alone.
 */
#include "ScaffoldResponsive.h"

#include "core/theme/ThemeNotifier.h"
#include "lib/ui/FocusTrap.h"

#include <QPropertyAnimation>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int drawerSlideMs = 200;

// takeAt() gives up the layout item, and deleting that leaves its widget alive; the drawer
// survives to be added to the other box.
void clearLayout(QWidget *box)
{
    while (QLayoutItem *item = box->layout()->takeAt(0))
        delete item;
}

} // namespace

ScaffoldResponsive::ScaffoldResponsive(QWidget *body, QWidget *appBar, QWidget *drawer, QWidget *parent)
    : QWidget(parent), m_appBar(appBar), m_drawer(drawer), m_content(new QWidget(this)),
      m_sidebar(new QWidget(m_content)), m_bodyHost(new QWidget(m_content)), m_scrim(new QWidget(this)),
      m_slideIn(new QWidget(this)), m_slide(new QPropertyAnimation(m_slideIn, "pos", this))
{
    setObjectName(QStringLiteral("scaffoldResponsive"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Without this the layout would impose its own minimum size on a top-level window, and the
    // zero minimumSizeHint() would not let it shrink.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    m_appBar->setParent(this);
    column->addWidget(m_appBar);
    column->addWidget(m_content, 1);

    auto *row = new QHBoxLayout(m_content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_sidebar);
    row->addWidget(m_bodyHost, 1);
    (new QVBoxLayout(m_sidebar))->setContentsMargins(0, 0, 0, 0);
    auto *bodyLayout = new QVBoxLayout(m_bodyHost);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyHost->setObjectName(QStringLiteral("shellBody"));
    m_bodyHost->setProperty("role", QStringLiteral("surface"));
    m_bodyHost->setAutoFillBackground(true);
    // A click that no control takes ends text entry in any field.
    m_bodyHost->setFocusPolicy(Qt::ClickFocus);

    m_scrim->setObjectName(QStringLiteral("drawerScrim"));
    followTheme(m_scrim, [scrim = m_scrim](const AppTheme &theme) {
        scrim->setStyleSheet(QStringLiteral("background-color: %1;").arg(AppThemeBuilder::css(theme.scrim)));
    });
    m_scrim->setAttribute(Qt::WA_StyledBackground);
    m_scrim->installEventFilter(this);
    m_scrim->hide();
    (new QVBoxLayout(m_slideIn))->setContentsMargins(0, 0, 0, 0);
    m_slideIn->setObjectName(QStringLiteral("slideInDrawer"));
    // Esc closes it, from any of its rows.
    new QShortcut(
        QKeySequence(Qt::Key_Escape), m_slideIn, this, [this] { closeDrawer(); },
        Qt::WidgetWithChildrenShortcut);
    m_slideIn->hide();
    // Open over the page, the drawer keeps the keyboard: Tab would land on controls under the scrim.
    new FocusTrap(m_slideIn);
    m_slide->setDuration(drawerSlideMs);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    // The panel has to stay visible until it has slid out, so hiding waits for the end of a
    // backward run. A forward run ends with both left on show.
    connect(m_slide, &QPropertyAnimation::finished, this, [this] {
        if (m_slide->direction() == QAbstractAnimation::Backward) {
            m_slideIn->hide();
            m_scrim->hide();
        }
    });

    // Set before arrange(), which reads this state. The callback checks m_frame, null until the
    // first arrangement, and leaves the sidebar alone on frames that have none.
    m_sidebarVisible = ProviderContainer::current().watch(isSidebarVisibleProvider, this, [this] {
        if (m_frame && m_frame->sidebar)
            m_sidebar->setVisible(m_sidebarVisible->state());
    });
    setBody(body);
    arrange();
}

const ScaffoldFrame &ScaffoldResponsive::frameFor(int width)
{
    using namespace ScaffoldFrames;
    switch (screenSizeOf(width)) {
    case ScreenSize::mobile:
        return ScaffoldMobile;
    case ScreenSize::tabletPortrait:
        return ScaffoldTabletPortrait;
    case ScreenSize::tabletLandscape:
        return ScaffoldTabletLandscape;
    case ScreenSize::desktop:
        break;
    }
    return ScaffoldDesktop;
}

std::optional<ScreenSize> ScaffoldResponsive::frame() const
{
    return m_frame ? std::optional(m_frame->size) : std::nullopt;
}

// Asking for the page already on show must return early, as it would otherwise be deleted and then
// shown again. A null body just empties the surface.
void ScaffoldResponsive::setBody(QWidget *body)
{
    if (m_body == body)
        return;
    // Later: the page may be handling the very click that replaces it. Until then it stays, hidden, where
    // it is: moving it out of the window would restyle every widget of it for nothing.
    if (m_body) {
        m_body->hide();
        m_bodyHost->layout()->removeWidget(m_body);
        m_body->deleteLater();
    }
    m_body = body;
    if (body) {
        m_bodyHost->layout()->addWidget(body);
        body->show();
    }
}

void ScaffoldResponsive::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
    placeSlideIn();
}

void ScaffoldResponsive::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    arrange();
}

// Frames are compared by address, which works because frameFor() returns references to the fixed
// frame objects. A resize within one width class therefore ends here without touching the widgets.
void ScaffoldResponsive::arrange()
{
    const ScaffoldFrame &frame = frameFor(width());
    if (m_frame == &frame)
        return;
    m_frame = &frame;
    // Stopping in mid-slide does not emit finished(), so the sidebar branch below hides the scrim
    // and the panel itself.
    m_slide->stop();
    clearLayout(m_sidebar);
    clearLayout(m_slideIn);
    if (frame.sidebar) {
        m_scrim->hide();
        m_slideIn->hide();
        m_drawer->setParent(m_sidebar);
        m_sidebar->layout()->addWidget(m_drawer);
        m_sidebar->setFixedWidth(frame.sidebarWidth);
        m_sidebar->setVisible(m_sidebarVisible->state());
    } else {
        m_sidebar->hide();
        m_drawer->setParent(m_slideIn);
        m_slideIn->layout()->addWidget(m_drawer);
        placeSlideIn();
    }
    // setParent() hides a widget even if it was visible before, so the drawer has to be shown
    // again after each move.
    m_drawer->show();
}

void ScaffoldResponsive::placeSlideIn()
{
    const QRect area = m_content->geometry();
    m_scrim->setGeometry(area);
    // Keeps 56 pixels of scrim free to click beside the panel, up to a width of 304: an area 320
    // wide gives 264, one 400 wide gives 304. Below 56 the result is negative, and the width is
    // held at 0.
    const int panelWidth = qMin(304, area.width() - 56);
    m_slideIn->resize(qMax(panelWidth, 0), area.height());
    // While a slide runs, the animation owns the position. At rest an open panel sits at the
    // area's corner and a closed one lies its own width to the left.
    if (m_slide->state() != QAbstractAnimation::Running)
        m_slideIn->move(isDrawerOpen() ? area.topLeft() : area.topLeft() - QPoint(m_slideIn->width(), 0));
}

bool ScaffoldResponsive::openDrawer()
{
    if (!m_frame || m_frame->sidebar)
        return false;
    // Placed first, because the start value below is derived from the panel's width: 304 wide, it
    // slides from 304 pixels left of the area to its edge.
    placeSlideIn();
    const QPoint shown = m_content->geometry().topLeft();
    m_scrim->show();
    // The order of the two raise() calls matters: the scrim goes over the page, then the panel
    // over the scrim.
    m_scrim->raise();
    m_slideIn->show();
    m_slideIn->raise();
    m_slide->stop();
    m_slide->setDirection(QAbstractAnimation::Forward);
    m_slide->setStartValue(shown - QPoint(m_slideIn->width(), 0));
    m_slide->setEndValue(shown);
    m_slide->start();
    m_drawer->setFocus(Qt::PopupFocusReason);
    return true;
}

// Plays the values set by openDrawer() in reverse; a stopped animation started backwards begins at
// its end value, the open position. A drawer already closing does not count as open, so a second
// call does not restart the slide.
void ScaffoldResponsive::closeDrawer()
{
    if (!isDrawerOpen())
        return;
    m_slide->stop();
    m_slide->setDirection(QAbstractAnimation::Backward);
    m_slide->start();
}

// A panel sliding out is still visible but counts as closed; one sliding in counts as open from
// the start.
bool ScaffoldResponsive::isDrawerOpen() const
{
    return m_slideIn->isVisible() && !(m_slide->state() == QAbstractAnimation::Running &&
                                       m_slide->direction() == QAbstractAnimation::Backward);
}

bool ScaffoldResponsive::eventFilter(QObject *watched, QEvent *event)
{
    // The press is consumed here, so the click that closes the drawer does not act on anything
    // else.
    if (watched == m_scrim && event->type() == QEvent::MouseButtonPress) {
        closeDrawer();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_ScaffoldResponsive.cpp"
