/*
 * Shows a filter sheet over a window and lets the caller await its closing. The constructor lays
 * out a header, a scrolling middle and an Apply button, then fills the middle from the caller's
 * builder. The builder and the clear callback both receive m_redraw; calling it runs their change
 * first and then replaces the sections, so the choices shown follow the caller's state.
 * FilterSheetSection is a titled block that such a builder can return.
 */
#include "FilterSheet.h"

#include "DraggableSheet.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/zone/Zone.h"

#include <QCoroSignal>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

QCoro::Task<> FilterSheet::show(QWidget *context, std::function<void()> onApply,
                                std::function<void(const Redraw &)> onClear, BuildSections buildSections)
{
    auto *sheet =
        new FilterSheet(context->window(), std::move(onApply), std::move(onClear), std::move(buildSections));
    // The sheet goes on a later turn than the one its signal resumes this on.
    co_await qCoro(sheet, &DimmedDialog::dismissed);
}

FilterSheet::FilterSheet(QWidget *window, std::function<void()> onApply,
                         std::function<void(const Redraw &)> onClear, BuildSections buildSections)
    : DimmedDialog(window), m_onApply(std::move(onApply)), m_onClear(std::move(onClear)),
      m_buildSections(std::move(buildSections))
{
    setObjectName(QStringLiteral("filterSheetScrim"));
    card()->hide(); // the sheet stands in its place
    QPointer<FilterSheet> self(this);
    // Callers may keep this function longer than the sheet lives, and a change may close the
    // sheet, hence the check after it. An empty change only rebuilds; with the sheet gone, the
    // change still runs.
    m_redraw = [self](const std::function<void()> &change) {
        if (change)
            change();
        if (self)
            self->rebuildSections();
    };

    // No snaps are given, so the sheet stays where it is let go. On a dialog 800 high it opens at
    // 520, unless its content needs more.
    m_sheet = new DraggableSheet(this, {.min = minHeight, .start = startHeight, .max = maxHeight});
    m_sheet->setObjectName(QStringLiteral("filterSheet"));
    auto *column = new QVBoxLayout(m_sheet);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(0);

    m_header = new QWidget(m_sheet);
    m_header->setObjectName(QStringLiteral("filterSheetHeader"));
    m_sheet->addDragHandle(m_header);
    auto *headerColumn = new QVBoxLayout(m_header);
    headerColumn->setContentsMargins(16, 0, 8, 0);
    headerColumn->addWidget(DraggableSheet::grabBar(m_header), 0, Qt::AlignHCenter);
    auto *titleRow = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("Filters & Sort"), m_header);
    QFont titleFont = title->font();
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    title->setFont(titleFont);
    titleRow->addWidget(title, 1);
    auto *clear = new QPushButton(QStringLiteral("Clear All"), m_header);
    clear->setObjectName(QStringLiteral("filterClearAllButton"));
    clear->setProperty("role", "text");
    titleRow->addWidget(clear);
    headerColumn->addLayout(titleRow);
    column->addWidget(m_header);
    auto *line = new QFrame(m_sheet);
    line->setFrameShape(QFrame::HLine);
    line->setProperty("role", "divider");
    line->setFixedHeight(1);
    column->addWidget(line);

    m_scroll = new QScrollArea(m_sheet);
    m_scroll->setObjectName(QStringLiteral("filterSheetSections"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    // The only stretch in the column: dragging changes the height of this view, while the header
    // and the Apply button keep theirs.
    column->addWidget(m_scroll, 1);

    auto *apply = new QPushButton(QStringLiteral("Apply"), m_sheet);
    apply->setObjectName(QStringLiteral("filterApplyButton"));
    apply->setProperty("role", "filled");
    apply->setDefault(true);
    auto *applyBox = new QVBoxLayout;
    applyBox->setContentsMargins(16, 8, 16, 16);
    applyBox->addWidget(apply);
    column->addLayout(applyBox);

    // The sections are rebuilt only if onClear calls the function it is given; until then they
    // show the old choices.
    connect(clear, &QPushButton::clicked, this, Zone::wrap([this](bool) {
                if (m_onClear)
                    m_onClear(m_redraw);
            }));
    connect(apply, &QPushButton::clicked, this, &FilterSheet::applyAndClose);
    rebuildSections();
    place();
    // Qualified, because the static show() of this class hides the inherited one.
    QWidget::show();
    raise();
    apply->setFocus();
}

double FilterSheet::heightFactor() const
{
    return m_sheet->size();
}

QWidget *FilterSheet::sheet() const
{
    return m_sheet;
}

void FilterSheet::rebuildSections()
{
    // The old sections may be running the click that asked for this: they go once it has returned.
    if (QWidget *old = m_scroll->takeWidget())
        old->deleteLater();
    // Starts without a parent: setWidget() hands it to the scroll area. The sections become its
    // children through the layout, so a later rebuild deletes them along with it.
    m_sections = new QWidget;
    auto *layout = new QVBoxLayout(m_sections);
    layout->setContentsMargins(16, 12, 16, 0);
    layout->setSpacing(0);
    const QList<QWidget *> sections = m_buildSections ? m_buildSections(m_redraw) : QList<QWidget *>{};
    for (QWidget *section : sections)
        layout->addWidget(section);
    layout->addSpacing(8);
    // Takes the spare height when the sections are shorter than the view, so that they stay packed
    // at the top.
    layout->addStretch();
    m_scroll->setWidget(m_sections);
}

void FilterSheet::applyAndClose()
{
    // Only "Apply" hands the working copy over; any other way out drops it.
    if (m_onApply)
        Zone::guard([this] { m_onApply(); });
    dismiss();
}

FilterSheetSection::FilterSheetSection(const QString &title, QWidget *child, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *label = new QLabel(title, this);
    QFont font = label->font();
    font.setPixelSize(13);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    label->setFont(font);
    label->setStyleSheet(
        QStringLiteral("color: %1;")
            .arg(AppThemeBuilder::css(
                ProviderContainer::current().read(themeProvider).theme().colors.onSurfaceVariant)));
    column->addWidget(label);
    column->addSpacing(8);
    column->addWidget(child);
    // The gap to the next section, as the layout the sheet puts sections in has no spacing of its
    // own.
    column->addSpacing(20);
}

#include "moc_FilterSheet.cpp"
