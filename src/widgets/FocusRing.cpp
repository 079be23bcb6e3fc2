#include "FocusRing.h"

#include "core/theme/ThemeNotifier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

namespace {

constexpr qreal ringWidth = 2;
constexpr qreal ringRadius = 14; // a filled button's corners, widened by the gap
constexpr char ringed[] = "focusRingAttached";

QHash<const QWidget *, FocusRing::Ink> &areaInks()
{
    static QHash<const QWidget *, FocusRing::Ink> inks;
    return inks;
}

QColor inkFor(const QWidget *control)
{
    for (const QWidget *up = control; up; up = up->parentWidget())
        if (const auto ink = areaInks().constFind(up); ink != areaInks().constEnd())
            return (*ink)(currentTheme());
    return currentTheme().focus;
}

// Within a bar whose own rule rings its tool buttons in the colour of its texts.
bool inBarWithItsOwnRing(const QWidget *control)
{
    for (const QWidget *up = control->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        const QString role = up->property("role").toString();
        if (role == QLatin1String("appBar") || role == QLatin1String("subPageTools"))
            return true;
    }
    return false;
}

// A control whose own look shows no focus that reads: every button but those the window's style sheet rings
// by their border (a text, outlined or unchosen chip button, a tool button of a bar that rings its own) and
// that carry no sheet of their own, which would set that rule aside; a tab bar, whose tab only greys. A
// filled button, an elevated one or a chosen chip would show a ring at its edge only against its fill.
bool ringedFromOutside(const QWidget *control)
{
    if (qobject_cast<const QTabBar *>(control))
        return true;
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    if (!button)
        return false;
    if (!control->styleSheet().isEmpty())
        return true;
    if (qobject_cast<const QToolButton *>(control))
        return !inBarWithItsOwnRing(control);
    const QString role = control->property("role").toString();
    const bool ringedByBorder = role == QLatin1String("text") || role == QLatin1String("dangerText") ||
                                role == QLatin1String("outlined") ||
                                (role == QLatin1String("chip") && !button->isChecked());
    return !qobject_cast<const QPushButton *>(control) || !ringedByBorder;
}

class Ring : public QWidget {
public:
    explicit Ring(QWidget *control) : QWidget(control->parentWidget()), m_control(control)
    {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        control->installEventFilter(this);
        followTheme(this, [this](const AppTheme &) { update(); });
        control->setProperty(ringed, true);
        if (control->hasFocus())
            showAround();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_control)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            showAround();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        case QEvent::ParentChange:
            // Taken out of its parent (a card laid out anew), the control gets a ring afresh when it is
            // next focused; a ring with no parent would be a window of its own.
            if (!m_control->parentWidget()) {
                m_control->setProperty(ringed, false);
                m_control->removeEventFilter(this);
                deleteLater();
                break;
            }
            setParent(m_control->parentWidget());
            place();
            setVisible(m_control->hasFocus() && ringedFromOutside(m_control));
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override { FocusRing::paint(this, m_control, ringRadius); }

private:
    void showAround()
    {
        // A chip takes the focus unchosen too, when its fill is the light tint its own ring reads on.
        if (!ringedFromOutside(m_control))
            return;
        place();
        show();
        raise();
    }

    void place()
    {
        const int room = FocusRing::room;
        setGeometry(m_control->geometry().adjusted(-room, -room, room, room));
    }

    QPointer<QWidget> m_control;
};

} // namespace

void FocusRing::setInkWithin(QWidget *area, Ink ink)
{
    areaInks().insert(area, std::move(ink));
    QObject::connect(area, &QObject::destroyed, [area] { areaInks().remove(area); });
}

void FocusRing::paint(QWidget *ring, const QWidget *control, qreal radius)
{
    QPainter painter(ring);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QColor ink = inkFor(control);
    const qreal half = ringWidth / 2;
    const QRectF edge = QRectF(ring->rect()).adjusted(half, half, -half, -half);
    if (ink.isValid()) {
        painter.setPen(QPen(ink, ringWidth));
        painter.drawRoundedRect(edge, radius, radius);
        return;
    }
    // On a ground of any shade: white inside black, one of which reads.
    painter.setPen(QPen(Qt::black, ringWidth));
    painter.drawRoundedRect(edge, radius, radius);
    painter.setPen(QPen(Qt::white, ringWidth));
    painter.drawRoundedRect(edge.adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth), radius - ringWidth,
                            radius - ringWidth);
}

void FocusRing::follow(QWidget *window)
{
    // The ring is made on the control's first focus and then follows it by itself.
    QObject::connect(qApp, &QApplication::focusChanged, window, [window](QWidget *, QWidget *now) {
        if (!now || !now->parentWidget() || now->property(ringed).toBool() || !ringedFromOutside(now))
            return;
        // The window's dialogs too, which are windows of their own.
        for (const QWidget *up = now; up; up = up->parentWidget())
            if (up == window) {
                new Ring(now);
                return;
            }
    });
}
