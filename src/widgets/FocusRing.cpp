#include "FocusRing.h"

#include "core/theme/ThemeNotifier.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

constexpr qreal ringWidth = 2;
constexpr qreal ringRadius = 14; // a filled button's corners, widened by the gap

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
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_control)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            place();
            show();
            raise();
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
            setParent(m_control->parentWidget());
            place();
            setVisible(m_control->hasFocus());
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(currentTheme().focus, ringWidth));
        painter.setBrush(Qt::NoBrush);
        const qreal half = ringWidth / 2;
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), ringRadius, ringRadius);
    }

private:
    void place()
    {
        const int room = FocusRing::room;
        setGeometry(m_control->geometry().adjusted(-room, -room, room, room));
    }

    QPointer<QWidget> m_control;
};

} // namespace

void FocusRing::attach(QWidget *control)
{
    new Ring(control);
}
