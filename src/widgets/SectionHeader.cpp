/*
 * Lays out a section's title row, an icon glyph followed by a bold label, on a rounded background
 * tinted with the theme's primary colour at 0.10 alpha.
 */
#include "SectionHeader.h"

#include "BrandLook.h"
#include "core/theme/ThemeNotifier.h"

#include <QHBoxLayout>
#include <QLabel>

SectionHeader::SectionHeader(const QString &title, const QString &icon, QWidget *parent) : QWidget(parent)
{
    // Without this attribute a QWidget subclass does not paint its style sheet background.
    setAttribute(Qt::WA_StyledBackground);
    followTheme(this, [this](const AppTheme &theme) {
        setStyleSheet(QStringLiteral("SectionHeader { background: %1; border-radius: 8px; }")
                          .arg(AppThemeBuilder::css(BrandLook::withAlpha(theme.colors.primary, 0.10))));
    });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    auto *glyph = new QLabel(this);
    BrandLook::setGlyph(glyph, icon, 20, BrandLook::ink(&AppColorScheme::primary));
    row->addWidget(glyph);
    // Stretch 1 gives the label all the width the glyph leaves.
    row->addWidget(
        BrandLook::label(title, BrandLook::textFont(15, QFont::Bold), &AppColorScheme::onSurface, this), 1);
}

#include "moc_SectionHeader.cpp"
