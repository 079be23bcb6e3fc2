#include "FocusRing.h"

#include "core/theme/ThemeNotifier.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

constexpr qreal ringWidth = 2;
constexpr qreal ringRadius = 14; // a filled button's corners, widened by the gap
constexpr char ringed[] = "focusRingAttached";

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

// A control whose own look shows no focus that reads: a filled button, an elevated one (its fill a deep
// shade of the brand in the light themes) or a chosen chip, where a ring at its edge reads only against the
// fill; a check box or radio button, whose box only greys; a tool button outside the bars that ring their
// own; a button that carries its own style sheet, which sets the window's focus rule aside.
bool ringedFromOutside(const QWidget *control)
{
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    if (!button)
        return false;
    const QString role = control->property("role").toString();
    if (role == QLatin1String("filled") || role == QLatin1String("elevated") ||
        (role == QLatin1String("chip") && button->isChecked()))
        return true;
    if (qobject_cast<const QCheckBox *>(control) || qobject_cast<const QRadioButton *>(control))
        return true;
    if (qobject_cast<const QToolButton *>(control))
        return !inBarWithItsOwnRing(control);
    return !control->styleSheet().isEmpty();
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

    void paintEvent(QPaintEvent *) override { FocusRing::paint(this, ringRadius); }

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

void FocusRing::paint(QWidget *ring, qreal radius)
{
    QPainter painter(ring);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(currentTheme().focus, ringWidth));
    painter.setBrush(Qt::NoBrush);
    const qreal half = ringWidth / 2;
    painter.drawRoundedRect(QRectF(ring->rect()).adjusted(half, half, -half, -half), radius, radius);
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
