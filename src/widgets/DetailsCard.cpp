#include "DetailsCard.h"

#include "BrandLook.h"
#include "core/theme/ThemeNotifier.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

DetailsCard::DetailsCard(const QString &objectName, const QList<DetailRow> &rows, const DetailsCardLook &look,
                         QWidget *parent)
    : QFrame(parent), m_look(look)
{
    setObjectName(objectName);
    // One sheet for the frame and its labels, so a theme change restyles them all.
    followTheme(this, [this, objectName, look](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        const QString background =
            look.filled ? AppThemeBuilder::css(c.surface) : QStringLiteral("transparent");
        setStyleSheet(
            QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }"
                           " QLabel { border: none; } QLabel#detailLabel { color: %5; font-weight: %6; }"
                           " QLabel#detailValue { color: %7; }")
                .arg(objectName, background, AppThemeBuilder::css(c.outlineVariant))
                .arg(look.radius)
                .arg(AppThemeBuilder::css(c.onSurfaceVariant))
                .arg(look.labelWeight)
                .arg(AppThemeBuilder::css(c.onSurface)));
    });
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(look.paddingX, look.paddingY, look.paddingX, look.paddingY);
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(look.rowGap);
    m_grid->setColumnMinimumWidth(0, look.labelWidth);
    m_grid->setColumnStretch(1, 1);
    for (const DetailRow &row : rows)
        addRow(row);
}

void DetailsCard::addRow(const DetailRow &row)
{
    if (row.value.isEmpty())
        return;
    auto *value = new QLabel(row.value, this);
    value->setObjectName(QStringLiteral("detailValue"));
    value->setAccessibleName(row.label);
    value->setWordWrap(true);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Words wrap; a word longer than the card (a name or address typed without spaces) is cut at the
    // card's edge instead of widening the page, and the whole value shows as its tooltip.
    value->setMinimumWidth(1);
    value->setToolTip(row.value);
    addRow(row.label, value);
}

void DetailsCard::addRow(const QString &label, QWidget *value)
{
    if (m_look.dividers && m_next > firstRow)
        addDivider(m_next++);
    auto *name = new QLabel(label, this);
    name->setObjectName(QStringLiteral("detailLabel"));
    name->setFixedWidth(m_look.labelWidth);
    m_grid->addWidget(name, m_next, 0, Qt::AlignTop);
    m_grid->addWidget(value, m_next, 1, Qt::AlignTop);
    ++m_next;
}

void DetailsCard::addContent(QWidget *content)
{
    m_grid->addWidget(content, m_next++, 0, 1, 2);
}

void DetailsCard::setHeader(const QString &icon, const QString &title)
{
    QHBoxLayout *row = header();
    if (!icon.isEmpty()) {
        auto *glyph = new QLabel(this);
        BrandLook::setGlyph(glyph, icon, 20, BrandLook::ink(&AppColorScheme::primary));
        row->insertWidget(0, glyph);
    }
    auto *label = new QLabel(title, this);
    label->setObjectName(QStringLiteral("detailsCardTitle"));
    label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
    row->insertWidget(icon.isEmpty() ? 0 : 1, label, 1);
}

QHBoxLayout *DetailsCard::header()
{
    if (!m_header) {
        m_header = new QHBoxLayout;
        m_grid->addLayout(m_header, 0, 0, 1, 2);
        if (m_look.dividers)
            addDivider(1);
    }
    return m_header;
}

void DetailsCard::addDivider(int row)
{
    auto *line = new QFrame(this);
    line->setFixedHeight(1);
    line->setProperty("role", "divider");
    m_grid->addWidget(line, row, 0, 1, 2);
}

#include "moc_DetailsCard.cpp"
