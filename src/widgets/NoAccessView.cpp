#include "NoAccessView.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// A padlock outline drawn in the widget's WindowText colour, 48 by 48.
class LockIcon : public QWidget {
public:
    explicit LockIcon(QWidget *parent = nullptr) : QWidget(parent) { setFixedSize(48, 48); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor colour = palette().color(QPalette::WindowText);
        painter.setPen(QPen(colour, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        QPainterPath shackle;
        shackle.moveTo(16, 21);
        shackle.lineTo(16, 15);
        shackle.arcTo(QRectF(16, 7, 16, 16), 180, -180);
        shackle.lineTo(32, 21);
        painter.drawPath(shackle);
        painter.drawRoundedRect(QRectF(10, 21, 28, 21), 3, 3);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(24, 31.5), 3, 3);
    }
};

} // namespace

NoAccessView::NoAccessView(const QString &message, QWidget *parent)
    : QWidget(parent), m_lock(new LockIcon), m_message(new QLabel(message))
{
    setObjectName(QStringLiteral("noAccessView"));
    m_message->setObjectName(QStringLiteral("noAccessMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    QFont font = m_message->font();
    font.setPixelSize(14);
    m_message->setFont(font);

    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_lock, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    layout->addWidget(m_message);
    layout->addStretch();

    m_theme = ProviderContainer::current().watch(themeProvider, this, [this] { applyColours(); });
    applyColours();
}

QString NoAccessView::message() const
{
    return m_message->text();
}

void NoAccessView::applyColours()
{
    const AppColorScheme &colors = m_theme->theme().colors;
    QPalette lock = m_lock->palette();
    lock.setColor(QPalette::WindowText, colors.outline);
    m_lock->setPalette(lock);
    QPalette text = m_message->palette();
    text.setColor(QPalette::WindowText, colors.onSurfaceVariant);
    m_message->setPalette(text);
}
