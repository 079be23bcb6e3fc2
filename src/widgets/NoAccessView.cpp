#include "NoAccessView.h"

#include "lib/ui/MaterialIcon.h"

#include <QLabel>
#include <QVBoxLayout>

NoAccessView::NoAccessView(const QString &message, QWidget *parent)
    : QWidget(parent), m_lock(new QLabel), m_message(new QLabel(message))
{
    setObjectName(QStringLiteral("noAccessView"));
    m_lock->setObjectName(QStringLiteral("noAccessLock"));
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
    m_lock->setPixmap(
        MaterialIcon::pixmap(QStringLiteral("lock_outline"), colors.outline, 48, devicePixelRatioF()));
    QPalette text = m_message->palette();
    text.setColor(QPalette::WindowText, colors.onSurfaceVariant);
    m_message->setPalette(text);
}

#include "moc_NoAccessView.cpp"
