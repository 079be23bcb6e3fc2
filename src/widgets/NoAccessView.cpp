/*
 * Builds a centred lock and message in the theme's inks; the label itself stores the text that
 * message() returns.
 */
#include "NoAccessView.h"

#include "BrandLook.h"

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
    // Starts from the label's own font, so the family and weight stay and the size alone changes.
    QFont font = m_message->font();
    font.setPixelSize(14);
    m_message->setFont(font);

    auto *layout = new QVBoxLayout(this);
    // The equal stretches above and below share the spare height, which keeps the pair in the
    // middle.
    layout->addStretch();
    layout->addWidget(m_lock, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    layout->addWidget(m_message);
    layout->addStretch();

    BrandLook::setGlyph(m_lock, QStringLiteral("lock_outline"), 48, BrandLook::ink(&AppColorScheme::outline));
    BrandLook::setInk(m_message, BrandLook::ink(&AppColorScheme::onSurfaceVariant));
}

QString NoAccessView::message() const
{
    return m_message->text();
}

#include "moc_NoAccessView.cpp"
