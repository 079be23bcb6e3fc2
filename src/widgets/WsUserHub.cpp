/*
 * Draws the state of a UserHub as a cloud icon with a tooltip. The hub is a child of the label;
 * its `changed` signal and the theme both lead to redraw, which reads everything anew from the hub
 * and the current theme. Being shown is what sets the hub going, through appear().
 */
#include "WsUserHub.h"

#include "BrandLook.h"
#include "core/theme/ThemeNotifier.h"
#include "core/websocket/UserHub.h"
#include "lib/ui/MaterialIcon.h"

namespace {

constexpr int hubIconSize = 20;
constexpr qsizetype tooltipLines = 8;

} // namespace

WsUserHub::WsUserHub(QWidget *parent) : QLabel(parent), m_hub(new UserHub(this))
{
    setObjectName(QStringLiteral("wsUserHub"));
    setFixedSize(hubIconSize + 8, hubIconSize + 8);
    setAlignment(Qt::AlignCenter);
    connect(m_hub, &UserHub::changed, this, &WsUserHub::redraw);
    // An explicit hide survives the parent being shown, so no show event comes and appear() is not
    // called from here.
    if (!m_hub->connection())
        hide();
    followTheme(this, [this](const AppTheme &) { redraw(); });
}

void WsUserHub::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    m_hub->appear();
}

void WsUserHub::redraw()
{
    const bool connected = m_hub->isConnected();
    setProperty("connected", connected);
    // On the shell's app bar; faint while not connected.
    const QColor foreground = currentTheme().appBarForeground;
    const QColor color = connected ? foreground : BrandLook::withAlpha(foreground, 0.55);
    setPixmap(MaterialIcon::pixmap(connected ? QStringLiteral("cloud_done") : QStringLiteral("cloud_off"),
                                   color, hubIconSize, devicePixelRatioF()));
    const QString state =
        connected ? QStringLiteral("User hub: connected") : QStringLiteral("User hub: not connected");
    setAccessibleName(state);
    // The state line, then the last eight messages: of 11, mid starts at 3. With fewer than eight
    // the start is held at 0.
    setToolTip((QStringList{state} +
                m_hub->messages().mid(qMax<qsizetype>(0, m_hub->messages().size() - tooltipLines)))
                   .join(QLatin1Char('\n')));
}

#include "moc_WsUserHub.cpp"
