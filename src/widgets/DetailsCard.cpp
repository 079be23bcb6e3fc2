/*
 * Lays label and value pairs out in a two-column grid and paints the card's frame itself. The
 * constructor stores the look, sets up the grid and then adds the given rows; later calls append
 * at m_next, the next free grid row. The first two grid rows are kept back, so a header can be set
 * after the rows are in. Colours are taken from the theme at paint time or through inks, so no
 * rebuild is needed when it changes.
 */
#include "DetailsCard.h"

#include "BrandLook.h"
#include "core/theme/ThemeNotifier.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

DetailsCard::DetailsCard(const QString &objectName, const QList<DetailRow> &rows, const DetailsCardLook &look,
                         QWidget *parent)
    : QFrame(parent), m_look(look)
{
    setObjectName(objectName);
    // Drawn here and coloured through palettes rather than by a sheet of its own: a sheet on each card
    // restyles every label of it whenever the card is built or moved.
    setContentsMargins(borderWidth, borderWidth, borderWidth, borderWidth);
    followTheme(this, [this](const AppTheme &) { update(); });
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
    // Leaving here keeps m_next where it is, so a skipped row takes up neither a grid row nor a
    // divider.
    if (row.value.isEmpty())
        return;
    auto *value = new QLabel(row.value, this);
    value->setObjectName(QStringLiteral("detailValue"));
    BrandLook::setInk(value, BrandLook::ink(&AppColorScheme::onSurface));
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
    // With dividers, the first row goes to grid row 2 and leaves m_next at 3; the second puts its
    // line in 3 and itself in 4. The first row gets no line here because the header brings its
    // own.
    if (m_look.dividers && m_next > firstRow)
        addDivider(m_next++);
    auto *name = new QLabel(label, this);
    name->setObjectName(QStringLiteral("detailLabel"));
    QFont font = name->font();
    font.setWeight(QFont::Weight(m_look.labelWeight));
    name->setFont(font);
    BrandLook::setInk(name, BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    name->setFixedWidth(m_look.labelWidth);
    m_grid->addWidget(name, m_next, 0, Qt::AlignTop);
    m_grid->addWidget(value, m_next, 1, Qt::AlignTop);
    ++m_next;
}

void DetailsCard::addContent(QWidget *content)
{
    // No divider is put before the content, but it moves m_next on, so a row added after it gets
    // one in a divided card.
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
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(15);
    label->setFont(font);
    // The title goes after the icon if there is one, and its stretch of 1 hands it the width left
    // over.
    row->insertWidget(icon.isEmpty() ? 0 : 1, label, 1);
}

QHBoxLayout *DetailsCard::header()
{
    // Created on first use, so a card without a header has no line in grid row 1.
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

void DetailsCard::paintEvent(QPaintEvent *)
{
    const AppColorScheme &c = currentTheme().colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(c.outlineVariant, borderWidth));
    painter.setBrush(m_look.filled ? QBrush(c.surface) : QBrush(Qt::NoBrush));
    // The pen is centred on its path, so the outline moves in by half its width: a card 200 wide
    // is drawn from 0.5 to 199.5 and no part of the stroke is clipped.
    const qreal half = borderWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), m_look.radius, m_look.radius);
}

#include "moc_DetailsCard.cpp"
