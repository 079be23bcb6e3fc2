#include "RegistryListFrame.h"

#include "BrandLook.h"
#include "ListOpening.h"
#include "SelectionFade.h"

#include "core/CCNotifiers.h"
#include "core/settings/SharedPreferences.h"
#include "core/theme/ThemeNotifier.h"
#include "core/utils/ScreenSize.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/RowMeasure.h"
#include "lib/ui/SkeletonDelegate.h"
#include "lib/zone/Zone.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::array allModes{RegistryViewMode::grid, RegistryViewMode::list, RegistryViewMode::table};

// The grid's delegate: every cell takes the size the frame works out from the width.
class GridCellDelegate : public SkeletonDelegate {
public:
    using SkeletonDelegate::SkeletonDelegate;
    QSize cell;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return cell.isValid() ? cell : SkeletonDelegate::sizeHint(option, index);
    }
};

// A view whose pending layout can be run at once: rows that came this turn are laid out on the view's next
// one, and the check for the end needs the scroll range they give.
template <typename View> class FrameView : public View {
public:
    using View::View;
    void layOutPending() { this->executeDelayedItemsLayout(); }
    void setBottomRoom(int height)
    {
        m_bottomRoom = height;
        updateGeometries();
    }

protected:
    // A table sets its margins here for its header; the room under the last row is kept beside them.
    void updateGeometries() override
    {
        View::updateGeometries();
        QMargins margins = this->viewportMargins();
        if (margins.bottom() != m_bottomRoom) {
            margins.setBottom(m_bottomRoom);
            this->setViewportMargins(margins);
        }
    }
    // A row's height may follow the view's width (a tile's chips wrap): measured again on a new width. The
    // view's own: a scroll bar that shows narrows only the viewport, and the rows leave room for it, so a first
    // page that brought one laid every row out a second time.
    void resizeEvent(QResizeEvent *event) override
    {
        View::resizeEvent(event);
        if (std::exchange(m_width, this->width()) != this->width())
            this->scheduleDelayedItemsLayout();
    }

private:
    int m_bottomRoom = 0;
    int m_width = -1;
};

// An icon over a text, centred: the empty list and the empty detail pane.
QWidget *emptyState(const QString &objectName, const QString &icon, int iconSize, const QString &text)
{
    auto *box = new QWidget;
    box->setObjectName(objectName);
    auto *column = new QVBoxLayout(box);
    column->addStretch();
    auto *glyph = new QLabel(box);
    BrandLook::setGlyph(glyph, icon, iconSize, BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    glyph->setAlignment(Qt::AlignCenter);
    column->addWidget(glyph);
    auto *label = new QLabel(text, box);
    label->setObjectName(objectName + QStringLiteral("Text"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("font-size: 15px;"));
    BrandLook::setInk(label, BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    column->addWidget(label);
    column->addStretch();
    return box;
}

// The rail's caption, written upwards.
class RailCaption : public QWidget {
public:
    explicit RailCaption(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
    {
        setObjectName(QStringLiteral("registryRailCaption"));
        setAccessibleName(text);
        setFont(BrandLook::textFont(11, QFont::Bold, 1.5));
        setAttribute(Qt::WA_TransparentForMouseEvents); // a tap on it is a tap on the rail
    }
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {metrics.height(), metrics.horizontalAdvance(m_text) + 8};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(currentThemeColors().onSurfaceVariant);
        painter.translate(0, height());
        painter.rotate(-90);
        painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
};

QToolButton *railButton(const QString &objectName, const QString &tooltip, const QString &icon,
                        QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    button->setIconSize(QSize(20, 20));
    BrandLook::setIcon(button, icon, BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    return button;
}

void configureView(QAbstractItemView *view, const QString &objectName)
{
    view->setObjectName(objectName);
    view->setFrameShape(QFrame::NoFrame);
    view->setSelectionMode(QAbstractItemView::NoSelection); // the frame highlights the selected record
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setMouseTracking(true);
    // The room kept under the last row lies outside the viewport: filled as the viewport is, not left to
    // the page's ground (a darker strip under the list in the dark theme).
    view->setBackgroundRole(QPalette::Base);
    view->setAutoFillBackground(true);
}

} // namespace

QString registryViewModeName(RegistryViewMode mode)
{
    switch (mode) {
    case RegistryViewMode::list:
        return QStringLiteral("list");
    case RegistryViewMode::table:
        return QStringLiteral("table");
    case RegistryViewMode::grid:
        break;
    }
    return QStringLiteral("grid");
}

RegistryViewMode registryViewModeFromName(const QString &name)
{
    for (RegistryViewMode mode : allModes)
        if (registryViewModeName(mode) == name)
            return mode;
    return RegistryViewMode::grid;
}

QList<RegistryViewMode> registryViewModes()
{
    return {allModes.begin(), allModes.end()};
}

RegistryListFrame::RegistryListFrame(Setup setup, QWidget *parent)
    : QWidget(parent), m_setup(std::move(setup))
{
    setObjectName(QStringLiteral("registryListFrame"));
    Q_ASSERT(!m_setup.modes.isEmpty());
    m_mode = m_setup.modes.first();
    if (!m_setup.viewModeKey.isEmpty()) {
        const auto stored =
            ProviderContainer::current().read(sharedPrefsProvider).getString(m_setup.viewModeKey);
        if (stored && m_setup.modes.contains(registryViewModeFromName(*stored)))
            m_mode = registryViewModeFromName(*stored);
    }

    // The toggle, for the app bar.
    m_toggle = new QWidget;
    m_toggle->setObjectName(QStringLiteral("viewToggle"));
    auto *toggleRow = new QHBoxLayout(m_toggle);
    toggleRow->setContentsMargins(0, 0, 0, 0);
    toggleRow->setSpacing(2);
    m_toggleGroup = new QButtonGroup(m_toggle);
    for (RegistryViewMode mode : m_setup.modes) {
        const QString name = registryViewModeName(mode);
        static const QString icons[] = {QStringLiteral("grid_view"), QStringLiteral("view_list"),
                                        QStringLiteral("table_rows")};
        auto *button = new QToolButton(m_toggle);
        button->setObjectName(QStringLiteral("view_%1").arg(name));
        button->setToolTip(name.left(1).toUpper() + name.mid(1));
        BrandLook::setIcon(button, icons[int(mode)],
                           [](const AppTheme &theme) { return theme.subPageBarForeground; });
        button->setIconSize(QSize(20, 20));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setChecked(mode == m_mode);
        m_toggleGroup->addButton(button, int(mode));
        toggleRow->addWidget(button);
    }
    connect(m_toggleGroup, &QButtonGroup::idClicked, this,
            Zone::wrap([this](int id) { setViewMode(RegistryViewMode(id)); }));
    // The current mode's button sits on a tint of the bar's ink, so the app bar says which one is on show.
    followTheme(m_toggle, [toggle = m_toggle](const AppTheme &theme) {
        toggle->setStyleSheet(
            QStringLiteral("QToolButton { border: 2px solid transparent; border-radius: 8px; padding: 2px; }"
                           " QToolButton:checked { background: %1; } QToolButton:focus { border-color: %2; }")
                .arg(AppThemeBuilder::css(AppThemeBuilder::withOpacity(theme.subPageBarForeground, 0.22)),
                     AppThemeBuilder::css(theme.subPageBarForeground)));
    });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_toolbarSlot = new QWidget(this);
    m_toolbarSlot->setObjectName(QStringLiteral("registryToolbarSlot"));
    auto *toolbarLayout = new QVBoxLayout(m_toolbarSlot);
    toolbarLayout->setContentsMargins(0, 0, 0, 0);
    m_toolbarSlot->hide();
    column->addWidget(m_toolbarSlot);

    auto *content = new QWidget(this);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    column->addWidget(content, 1);

    // The master list's rail and header, for a screen that names its list.
    m_rail = new QWidget(content);
    m_rail->setObjectName(QStringLiteral("registryRail"));
    m_rail->setFixedWidth(railWidth);
    m_rail->installEventFilter(this);
    auto *railColumn = new QVBoxLayout(m_rail);
    railColumn->setContentsMargins(0, 8, 0, 8);
    railColumn->setSpacing(8);
    auto *expand = railButton(QStringLiteral("registryShowList"), QStringLiteral("Show list"),
                              QStringLiteral("chevron_right"), m_rail);
    connect(expand, &QToolButton::clicked, this, [this] { setListCollapsed(false); });
    railColumn->addWidget(expand, 0, Qt::AlignHCenter);
    railColumn->addWidget(new RailCaption(m_setup.collapsibleTitle.toUpper(), m_rail), 0, Qt::AlignHCenter);
    railColumn->addStretch();

    m_listColumn = new QWidget(content);
    auto *listColumn = new QVBoxLayout(m_listColumn);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    m_listHeader = new QWidget(m_listColumn);
    m_listHeader->setObjectName(QStringLiteral("registryListHeader"));
    auto *headerRow = new QHBoxLayout(m_listHeader);
    headerRow->setContentsMargins(12, 6, 4, 6);
    auto *title = BrandLook::label(m_setup.collapsibleTitle, BrandLook::textFont(14, QFont::Bold),
                                   &AppColorScheme::onSurface, m_listHeader);
    title->setObjectName(QStringLiteral("registryListTitle"));
    headerRow->addWidget(title, 1);
    auto *collapse = railButton(QStringLiteral("registryCollapseList"), QStringLiteral("Collapse list"),
                                QStringLiteral("chevron_left"), m_listHeader);
    connect(collapse, &QToolButton::clicked, this, [this] { setListCollapsed(true); });
    headerRow->addWidget(collapse);
    listColumn->addWidget(m_listHeader);

    // The three views live for the frame's whole life; a layout change only shows and sizes them.
    m_list = new FrameView<QListView>(m_listColumn);
    listColumn->addWidget(m_list, 1);
    configureView(m_list, QStringLiteral("registryList"));
    m_list->setSpacing(3);
    // A row of the list may be as high as its content: each measured once, a slice a turn.
    m_listSkeleton = new SkeletonDelegate(new RowMeasure(m_setup.listDelegate, m_list, this), this);
    m_list->setItemDelegate(m_listSkeleton);
    m_selectionFade = new SelectionFade(m_list);

    m_grid = new FrameView<QListView>(content);
    configureView(m_grid, QStringLiteral("registryGrid"));
    m_grid->setFlow(QListView::LeftToRight);
    m_grid->setWrapping(true);
    m_grid->setResizeMode(QListView::Adjust);
    m_grid->setUniformItemSizes(true);
    m_grid->setSpacing(gridGap / 2);
    m_gridSkeleton = new GridCellDelegate(m_setup.gridDelegate, this);
    m_grid->setItemDelegate(m_gridSkeleton);

    m_table = new FrameView<QTableView>(content);
    configureView(m_table, QStringLiteral("registryTable"));
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_setup.tableRowHeight);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    followTheme(m_table, [header = m_table->horizontalHeader()](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        header->setStyleSheet(
            QStringLiteral(
                "QHeaderView::section { background: %1; color: %2; border: none; border-bottom: 1px "
                "solid %3; padding: 8px 6px; font-size: 11px; font-weight: bold; letter-spacing: 0.5px; }")
                .arg(AppThemeBuilder::css(c.surfaceContainerHighest),
                     AppThemeBuilder::css(c.onSurfaceVariant), AppThemeBuilder::css(c.outlineVariant)));
    });
    m_tableSkeleton = new SkeletonDelegate(m_setup.tableDelegate, this);
    m_table->setItemDelegate(m_tableSkeleton);

    for (QAbstractItemDelegate *delegate :
         {m_setup.listDelegate, m_setup.gridDelegate, m_setup.tableDelegate})
        delegate->setParent(this);

    m_divider = new QWidget(content);
    m_divider->setObjectName(QStringLiteral("registryDivider"));
    m_divider->setFixedWidth(1);
    m_divider->setAutoFillBackground(true);
    followTheme(m_divider, [divider = m_divider](const AppTheme &theme) {
        QPalette line = divider->palette();
        line.setColor(QPalette::Window, theme.colors.outlineVariant);
        divider->setPalette(line);
    });

    m_detail = new QWidget(content);
    m_detail->setObjectName(QStringLiteral("registryDetail"));
    auto *detailLayout = new QVBoxLayout(m_detail);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    m_emptyDetail = emptyState(QStringLiteral("registryEmptyDetail"), m_setup.emptyDetailIcon, 56,
                               m_setup.emptyDetailText);
    detailLayout->addWidget(m_emptyDetail);

    m_empty = emptyState(QStringLiteral("registryEmpty"), m_setup.emptyIcon, 72, m_setup.emptyText);
    m_empty->setParent(content);
    m_emptyText = m_empty->findChild<QLabel *>(QStringLiteral("registryEmptyText"));
    auto *retry = new QPushButton(QStringLiteral("Retry"), m_empty);
    retry->setObjectName(QStringLiteral("registryRetry"));
    retry->setProperty("role", "outlined");
    connect(retry, &QPushButton::clicked, this, [this] { Q_EMIT retryRequested(); });
    static_cast<QVBoxLayout *>(m_empty->layout())->insertWidget(3, retry, 0, Qt::AlignHCenter);
    m_retry = retry;

    for (QWidget *part : {m_rail, m_listColumn, static_cast<QWidget *>(m_grid),
                          static_cast<QWidget *>(m_table), m_divider, m_detail, m_empty})
        row->addWidget(part);
    row->setStretchFactor(m_detail, 1);

    for (SkeletonDelegate *skeleton : {m_listSkeleton, m_gridSkeleton, m_tableSkeleton})
        for (QAbstractItemView *view :
             {static_cast<QAbstractItemView *>(m_list), static_cast<QAbstractItemView *>(m_grid),
              static_cast<QAbstractItemView *>(m_table)})
            if (view->itemDelegate() == skeleton)
                skeleton->attach(view);
    for (QAbstractItemView *view :
         {static_cast<QAbstractItemView *>(m_list), static_cast<QAbstractItemView *>(m_grid),
          static_cast<QAbstractItemView *>(m_table)}) {
        ListOpening::follow(view,
                            Zone::wrap([this, view](const QModelIndex &index) { tap(view, index.row()); }));
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    }
    for (QScrollBar *scroll :
         {m_list->verticalScrollBar(), m_grid->verticalScrollBar(), m_table->verticalScrollBar()}) {
        connect(scroll, &QScrollBar::valueChanged, this, [this] { checkNearEnd(); });
        connect(scroll, &QScrollBar::rangeChanged, this, [this] { queueNearEndCheck(); });
    }

    // New rows (a page, a refresh) start a new approach to the end, so a page that leaves the view unfilled
    // asks for the next one; rows going (a failed page's progress row) do not.
    QAbstractItemModel *model = m_setup.model;
    const auto newRows = [this] {
        m_nearEnd = false;
        relayout();
    };
    connect(model, &QAbstractItemModel::rowsInserted, this, newRows);
    connect(model, &QAbstractItemModel::modelReset, this, newRows);
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { relayout(); });
    relayout();
}

RegistryListFrame::~RegistryListFrame()
{
    if (m_toggle && !m_toggle->parent())
        delete m_toggle;
}

void RegistryListFrame::setViewMode(RegistryViewMode mode)
{
    Q_ASSERT(m_setup.modes.contains(mode));
    if (m_toggleGroup)
        m_toggleGroup->button(int(mode))->setChecked(true);
    if (mode == m_mode)
        return;
    m_mode = mode;
    if (!m_setup.viewModeKey.isEmpty())
        startPrefsWrite(ProviderContainer::current()
                            .read(sharedPrefsProvider)
                            .setString(m_setup.viewModeKey, registryViewModeName(mode)));
    if (mode != RegistryViewMode::list) {
        m_selectedRow = -1;
        setDetailPanel(nullptr);
        Q_EMIT selectionCleared();
    }
    relayout();
    Q_EMIT viewModeChanged(mode);
}

RegistryViewMode RegistryListFrame::shownMode() const
{
    return width() < m_setup.narrowBelow ? RegistryViewMode::list : m_mode;
}

bool RegistryListFrame::isMasterDetail() const
{
    return width() >= m_setup.narrowBelow && m_mode == RegistryViewMode::list;
}

bool RegistryListFrame::isEmptyShown() const
{
    return !m_loading && m_setup.model->rowCount() == 0;
}

void RegistryListFrame::setToolbar(QWidget *toolbar)
{
    m_toolbarSlot->layout()->addWidget(toolbar);
    m_toolbarSlot->show();
}

void RegistryListFrame::setDetailPanel(QWidget *panel)
{
    if (m_panel == panel)
        return;
    delete m_panel;
    m_panel = panel;
    if (panel) {
        m_detail->layout()->addWidget(panel);
        panel->show();
    }
    m_emptyDetail->setVisible(!panel);
}

void RegistryListFrame::setSelectedRow(int row)
{
    m_selectedRow = row;
    applySelection();
}

void RegistryListFrame::setListCollapsed(bool collapsed)
{
    if (m_setup.collapsibleTitle.isEmpty() || collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    relayout();
}

void RegistryListFrame::setLoadState(bool loading, const QString &error)
{
    const bool failedLoad = !loading && !error.isEmpty() && (m_loading || !m_stateSeen);
    m_stateSeen = true;
    const bool failed = !loading && !error.isEmpty();
    if (loading != m_loading || failed != m_failed) {
        m_failed = failed;
        if (loading != m_loading) {
            m_loading = loading;
            m_nearEnd = false;
            for (SkeletonDelegate *skeleton : {m_listSkeleton, m_gridSkeleton, m_tableSkeleton})
                skeleton->setActive(loading);
        }
        relayout();
        // The rows laid out now, so a scroll bar the first page brings is there at the first paint, not
        // painted again in a second one.
        if (!loading)
            layOutShownView();
    }
    if (!m_setup.failedText.isEmpty())
        m_emptyText->setText(failed ? m_setup.failedText + error : m_setup.emptyText);
    if (failedLoad)
        CCNotifiers(this).showErrorMessage(error);
}

void RegistryListFrame::keepBottomClear(int height)
{
    // Every view scrolls its last row above the button, and the detail pane ends above it.
    static_cast<FrameView<QListView> *>(m_list)->setBottomRoom(height);
    static_cast<FrameView<QListView> *>(m_grid)->setBottomRoom(height);
    static_cast<FrameView<QTableView> *>(m_table)->setBottomRoom(height);
    m_detail->layout()->setContentsMargins(0, 0, 0, height);
}

QAbstractItemModel *RegistryListFrame::shownModel() const
{
    return m_loading ? m_setup.placeholders : m_setup.model;
}

void RegistryListFrame::giveShownViewItsModel()
{
    // Only the shown view is given the model (a hidden one when it is shown): setting a view's model
    // rewires a score of connections, a cost the first page's paint would otherwise pay three times.
    QAbstractItemView *view = shownView();
    QAbstractItemModel *model = shownModel();
    if (view->model() == model)
        return;
    QItemSelectionModel *old = view->selectionModel();
    view->setModel(model);
    delete old;
    if (view == m_table)
        sizeTableColumns();
}

void RegistryListFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

bool RegistryListFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_rail && event->type() == QEvent::MouseButtonRelease) {
        setListCollapsed(false);
        return true;
    }
    if (event->type() == QEvent::Resize) {
        if (watched == m_grid)
            sizeGridCells();
        else if (watched == m_table->viewport())
            sizeTableColumns();
    } else if (event->type() == QEvent::Wheel && watched == shownView()->viewport() &&
               static_cast<QWheelEvent *>(event)->angleDelta().y() < 0) {
        // The user's scroll towards the end asks again, even where the list cannot move (its rows fit, or
        // it is at its end): after a failed page the way on without a refresh.
        m_nearEnd = false;
        queueNearEndCheck();
    }
    return QWidget::eventFilter(watched, event);
}

void RegistryListFrame::keyPressEvent(QKeyEvent *event)
{
    if (m_panel && event->matches(QKeySequence::Cancel)) {
        Q_EMIT detailCloseRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RegistryListFrame::relayout()
{
    const int w = width();
    const bool empty = isEmptyShown();
    const RegistryViewMode shown = shownMode();
    giveShownViewItsModel();
    const bool master = isMasterDetail();
    const bool collapsible = master && !m_setup.collapsibleTitle.isEmpty();
    const bool collapsed = collapsible && m_collapsed;
    m_empty->setVisible(empty);
    m_retry->setVisible(m_failed);
    m_rail->setVisible(!empty && collapsed);
    m_listHeader->setVisible(collapsible);
    m_listColumn->setVisible(!empty && shown == RegistryViewMode::list && !collapsed);
    m_grid->setVisible(!empty && shown == RegistryViewMode::grid);
    m_table->setVisible(!empty && shown == RegistryViewMode::table);
    m_divider->setVisible(!empty && master);
    m_detail->setVisible(!empty && master);
    if (master) {
        m_listColumn->setFixedWidth(w >= wideMasterFrom ? m_setup.listWidth : m_setup.narrowListWidth);
    } else {
        m_listColumn->setMinimumWidth(0);
        m_listColumn->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    const int columns = emCrossAxisCount(w);
    if (columns != m_gridColumns) {
        m_gridColumns = columns;
        sizeGridCells();
    }
    applySelection();
    queueNearEndCheck();
}

void RegistryListFrame::sizeGridCells()
{
    // The view puts half the gap on each side of a cell. The scroll bar's room is always kept, so its
    // showing or hiding never changes the cells.
    const int columns = std::max(1, m_gridColumns);
    const int scrollBar = m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grid);
    const int available = m_grid->width() - scrollBar - gridGap / 2 - 1;
    const int cellWidth = std::max(40, available / columns - gridGap);
    auto *cells = static_cast<GridCellDelegate *>(m_gridSkeleton);
    const QSize cell(cellWidth, int(cellWidth / gridCellRatio));
    if (cell == cells->cell)
        return;
    cells->cell = cell;
    Q_EMIT cells->sizeHintChanged(QModelIndex());
    m_grid->doItemsLayout();
}

void RegistryListFrame::sizeTableColumns()
{
    const QAbstractItemModel *model = m_table->model();
    if (!model)
        return;
    const int count = std::min(model->columnCount(), int(m_setup.tableColumns.size()));
    int fixed = 0, flexes = 0;
    for (int i = 0; i < count; ++i) {
        fixed += m_setup.tableColumns[i].width;
        flexes += m_setup.tableColumns[i].flex;
    }
    const int rest = std::max(0, m_table->viewport()->width() - fixed);
    for (int i = 0; i < count; ++i) {
        const Column &column = m_setup.tableColumns[i];
        m_table->setColumnWidth(i,
                                column.flex > 0 && flexes > 0 ? rest * column.flex / flexes : column.width);
    }
}

void RegistryListFrame::applySelection()
{
    QItemSelectionModel *selection = m_list->selectionModel();
    if (!selection)
        return;
    const QModelIndex index = shownModel()->index(m_selectedRow, 0);
    const bool shown = isMasterDetail() && !m_loading && index.isValid();
    if (shown)
        selection->select(index, QItemSelectionModel::ClearAndSelect);
    else
        selection->clearSelection();
    m_selectionFade->select(shown ? m_selectedRow : -1);
}

QAbstractItemView *RegistryListFrame::shownView() const
{
    switch (shownMode()) {
    case RegistryViewMode::list:
        return m_list;
    case RegistryViewMode::table:
        return m_table;
    case RegistryViewMode::grid:
        break;
    }
    return m_grid;
}

QAbstractItemView *RegistryListFrame::layOutShownView()
{
    QAbstractItemView *view = shownView();
    if (view == m_table)
        static_cast<FrameView<QTableView> *>(m_table)->layOutPending();
    else
        static_cast<FrameView<QListView> *>(view)->layOutPending();
    return view;
}

void RegistryListFrame::checkNearEnd()
{
    // Every view pages: the grid and the table reach every record as the list does.
    QAbstractItemView *view = layOutShownView();
    // Rows that do not fill the view leave it at its end (a range of 0).
    const QScrollBar *scroll = view->verticalScrollBar();
    const bool near = view->isVisible() && !m_loading && m_setup.model->rowCount() > 0 &&
                      scroll->value() >= scroll->maximum() - nearEndDistance;
    const bool arrived = near && !m_nearEnd;
    m_nearEnd = near;
    if (arrived)
        Q_EMIT nearEnd();
}

void RegistryListFrame::queueNearEndCheck()
{
    // Once the views have taken the change in; one check for every change of the turn.
    if (std::exchange(m_nearEndQueued, true))
        return;
    QMetaObject::invokeMethod(this, Zone::wrap([this] {
                                  m_nearEndQueued = false;
                                  checkNearEnd();
                              }),
                              Qt::QueuedConnection);
}

void RegistryListFrame::tap(QAbstractItemView *view, int row)
{
    if (m_loading || row < 0)
        return;
    Q_EMIT rowTapped(row, view == m_list && isMasterDetail());
}

#include "moc_RegistryListFrame.cpp"
