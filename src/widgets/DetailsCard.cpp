#include "DetailsCard.h"

#include "core/theme/ThemeNotifier.h"
#include "BrandLook.h"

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
        const QString background = look.filled ? c.surface.name() : QStringLiteral("transparent");
        setStyleSheet(
            QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }"
                           " QLabel { border: none; } QLabel#detailLabel { color: %5; font-weight: %6; }"
                           " QLabel#detailValue { color: %7; }")
                .arg(objectName, background, c.outlineVariant.name())
                .arg(look.radius)
                .arg(c.onSurfaceVariant.name())
                .arg(look.labelWeight)
                .arg(c.onSurface.name()));
    });
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(look.paddingX, look.paddingY, look.paddingX, look.paddingY);
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(look.rowGap);
    m_grid->setColumnMinimumWidth(0, look.labelWidth);
    m_grid->setColumnStretch(1, 1);
    // Row 0 holds the header and row 1 its divider, once there is a header.
    int at = 2;
    for (const DetailRow &row : rows) {
        if (row.value.isEmpty())
            continue;
        if (look.dividers && at > 2)
            addDivider(at++);
        auto *label = new QLabel(row.label, this);
        label->setObjectName(QStringLiteral("detailLabel"));
        label->setFixedWidth(look.labelWidth);
        auto *value = new QLabel(row.value, this);
        value->setObjectName(QStringLiteral("detailValue"));
        value->setAccessibleName(row.label);
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Words wrap; a word longer than the card (a name or address typed without spaces) is cut at the
        // card's edge instead of widening the page, and the whole value shows as its tooltip.
        value->setMinimumWidth(1);
        value->setToolTip(row.value);
        m_grid->addWidget(label, at, 0, Qt::AlignTop);
        m_grid->addWidget(value, at, 1, Qt::AlignTop);
        ++at;
    }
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

void DetailsCard::addHeaderAction(QWidget *action)
{
    header()->addWidget(action);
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
