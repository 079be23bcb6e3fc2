/*
 * Builds a card from a header band and a body column, which the owner fills through body(). Its
 * colours come from a style sheet that is set anew for each theme, so the card follows a theme
 * change without being rebuilt. The trailing label exists from the start but takes no room until
 * it has a text.
 */
#include "EmSectionCard.h"

#include "core/theme/ThemeNotifier.h"
#include "widgets/BrandLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

EmSectionCard::EmSectionCard(const QString &icon, const QString &title, QWidget *parent) : QFrame(parent)
{
    followTheme(this, [this](const AppTheme &theme) {
        const AppColorScheme &colors = theme.colors;
        // The selector names this class because a rule for QFrame would also put a border around
        // each QLabel, which is a QFrame too. The header repeats the 12px radius at the top so
        // that its tint stays inside the card's rounded corners.
        setStyleSheet(
            QStringLiteral("EmSectionCard { border: 1px solid %1; border-radius: 12px; background: %2; }"
                           "#sectionCardHeader { background: %3; border-top-left-radius: 12px;"
                           " border-top-right-radius: 12px; border-bottom: 1px solid %1; }")
                .arg(AppThemeBuilder::css(colors.outlineVariant), AppThemeBuilder::css(colors.surface),
                     AppThemeBuilder::css(BrandLook::withAlpha(colors.primary, 0.08))));
    });

    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("sectionCardHeader"));
    // Lets a plain QWidget paint the background and border that the style sheet gives it.
    header->setAttribute(Qt::WA_StyledBackground);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 12, 16, 12);
    headerRow->setSpacing(10);
    auto *glyph = new QLabel;
    BrandLook::setGlyph(glyph, icon, 20, BrandLook::ink(&AppColorScheme::primary));
    m_title = BrandLook::label(title, BrandLook::textFont(15, QFont::Bold), &AppColorScheme::onSurface);
    m_title->setObjectName(QStringLiteral("sectionCardTitle"));
    headerRow->addWidget(glyph);
    // The title takes all spare width, which pushes the trailing text to the right end.
    headerRow->addWidget(m_title, 1);
    m_trailing = BrandLook::label({}, BrandLook::textFont(13), &AppColorScheme::onSurfaceVariant);
    m_trailing->setObjectName(QStringLiteral("sectionCardTrailing"));
    // A narrow card wraps it rather than widening its page.
    m_trailing->setWordWrap(true);
    m_trailing->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_trailing->hide();
    headerRow->addWidget(m_trailing);

    auto *content = new QWidget;
    m_body = new QVBoxLayout(content);
    m_body->setContentsMargins(16, 16, 16, 16);
    m_body->setSpacing(12);

    auto *column = new QVBoxLayout(this);
    // No margins here, so the header band reaches the card's edges; the header and the body bring
    // their own.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(content);
}

void EmSectionCard::setTitle(const QString &title)
{
    m_title->setText(title);
}

void EmSectionCard::setTrailing(const QString &text)
{
    m_trailing->setText(text);
    // An empty text hides the label again, and the layout then gives the title its space and the
    // gap before it.
    m_trailing->setVisible(!text.isEmpty());
}

#include "moc_EmSectionCard.cpp"
