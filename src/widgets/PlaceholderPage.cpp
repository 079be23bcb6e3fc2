/*
 * Builds a static page of two centred labels, the title given by the caller above a fixed note.
 */
#include "PlaceholderPage.h"

#include "BrandLook.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString &title, QWidget *parent)
    : QWidget(parent), m_title(new QLabel(title))
{
    setObjectName(QStringLiteral("placeholderPage"));
    m_title->setObjectName(QStringLiteral("placeholderTitle"));
    m_title->setFont(BrandLook::textFont(20, QFont::Bold));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    auto *note = new QLabel(notYet);
    note->setObjectName(QStringLiteral("placeholderNote"));
    note->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    // This stretch and the one after the note share the spare height equally, which keeps both
    // labels in the middle.
    layout->addStretch();
    layout->addWidget(m_title);
    layout->addWidget(note);
    layout->addStretch();
}

QString PlaceholderPage::title() const
{
    // The label holds the only copy of the title, so this returns the text on show.
    return m_title->text();
}

#include "moc_PlaceholderPage.cpp"
