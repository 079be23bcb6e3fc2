/*
 * Draws the page footer from a PaginationFooterState and reports the page the user picks. setState
 * keeps the state, updates the summary and chevrons and rebuilds the page entries. Clicks only
 * emit pageChosen; the footer does not move to the new page by itself but waits for the next
 * setState.
 */
#include "PaginationFooter.h"

#include "core/theme/ThemeNotifier.h"
#include "widgets/BrandLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Both chevrons have the 36 by 36 size of the page buttons, so the row keeps one height.
QToolButton *chevron(const QString &icon, const char *name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(36, 36);
    button->setAutoRaise(true);
    BrandLook::setIcon(button, icon, BrandLook::ink(&AppColorScheme::onSurface));
    return button;
}

} // namespace

PaginationFooter::PaginationFooter(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("paginationFooter"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);
    QFont small = font();
    small.setPixelSize(12);
    m_summary = BrandLook::label({}, small, &AppColorScheme::onSurfaceVariant, this);
    m_summary->setObjectName(QStringLiteral("paginationSummary"));
    m_summary->setAlignment(Qt::AlignCenter);
    column->addWidget(m_summary);
    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    row->addStretch();
    m_previous = chevron(QStringLiteral("chevron_left"), "previousPageButton", this);
    row->addWidget(m_previous);
    // The page entries have their own layout between the chevrons, so they can be replaced while
    // the chevrons stay. The stretches at both ends centre the row.
    m_pages = new QHBoxLayout;
    m_pages->setSpacing(2);
    row->addLayout(m_pages);
    m_next = chevron(QStringLiteral("chevron_right"), "nextPageButton", this);
    row->addWidget(m_next);
    row->addStretch();
    column->addLayout(row);
    // The current page is read from m_state at the click, so this connection serves every later
    // state. On page 5 the chevrons emit 4 and 6. There is no range check here; the enabled flags
    // of the state hold the ends.
    connect(m_previous, &QToolButton::clicked, this, [this] { Q_EMIT pageChosen(m_state.currentPage - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { Q_EMIT pageChosen(m_state.currentPage + 1); });
}

// Takes over a whole state at once. With pages 1, gap, 4, 5, 6 and current page 5, the row reads 1
// … 4 5 6 with 5 filled.
void PaginationFooter::setState(const PaginationFooterState &state)
{
    m_state = state;
    setVisible(state.visible);
    m_summary->setText(state.summary);
    m_summary->setVisible(!state.summary.isEmpty());
    m_previous->setEnabled(state.previousEnabled);
    m_next->setEnabled(state.nextEnabled);
    while (QLayoutItem *item = m_pages->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const int page : state.pages) {
        // The gap is a marker value in the page list, so it must be caught before the number is
        // made into a button.
        if (page == PaginationFooterState::gap) {
            auto *gap =
                BrandLook::label(QStringLiteral("…"), font(), &AppColorScheme::onSurfaceVariant, this);
            gap->setFixedSize(24, 36);
            gap->setAlignment(Qt::AlignCenter);
            m_pages->addWidget(gap);
            continue;
        }
        auto *entry = new QPushButton(QString::number(page), this);
        entry->setObjectName(QStringLiteral("pageButton%1").arg(page));
        entry->setFixedSize(36, 36);
        const bool current = page == state.currentPage;
        entry->setProperty("role", current ? "filled" : "text");
        entry->setProperty("compact", true);
        entry->setEnabled(state.pagesEnabled);
        // The current page is shown, not offered.
        if (!current)
            connect(entry, &QPushButton::clicked, this, [this, page] { Q_EMIT pageChosen(page); });
        m_pages->addWidget(entry);
    }
}

// The surface is filled first, as it would cover the dividing line along the top edge. Colours are
// fetched at each paint, so a repaint after a theme change uses the new ones.
void PaginationFooter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), currentThemeColors().surface);
    p.setPen(currentTheme().dividerColor);
    p.drawLine(0, 0, width(), 0);
}

#include "moc_PaginationFooter.cpp"
