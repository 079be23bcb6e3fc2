#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QAbstractItemView;
class QButtonGroup;
class QLabel;
class QListView;
class QTableView;
class SelectionFade;
class SkeletonDelegate;

// The view modes of a register list, stored by name ("grid", "list", "table").
enum class RegistryViewMode { grid, list, table };
QString registryViewModeName(RegistryViewMode mode);
// A name that is not one of the three gives grid.
RegistryViewMode registryViewModeFromName(const QString &name);
// All three, in the toggle's order.
QList<RegistryViewMode> registryViewModes();

// The frame of the register list screens (equipment, locations, rooms, orders, clients): one model shown
// as a list, a grid or a table through the screen's delegates, the view toggle, the screen's toolbar above
// and its detail panel beside the list.
//
// Widths: below `narrowBelow` (700 unless the screen chooses) the list alone (whatever mode is chosen; the
// toggle keeps showing the choice); from there the chosen mode, and in list mode a master list 360 wide
// from 900 (300 below; the screen may choose other widths) with the detail area beside it. A screen that
// names its master list lets the user collapse it to a rail 44 wide; the list stays built behind it. Grid
// columns follow emCrossAxisCount of the frame's width. A width change shows and sizes the same views; none
// is rebuilt.
//
// The chosen mode is read from and written to the preferences store under the screen's key. While a load
// runs the views show the placeholder rows under the skeleton effect and ignore taps; a finished load
// without rows shows the empty view, a failed one also the failure's text in an error bar (once per load)
// and a retry button in the empty view.
class RegistryListFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultNarrowBelow = 700;
    static constexpr int railWidth = 44;

    // A table column: a fixed width, or a share of what the fixed ones leave.
    struct Column {
        int width = 0;
        int flex = 0;
    };
    struct Setup {
        QString viewModeKey;
        QAbstractItemModel *model = nullptr;
        QAbstractItemModel *placeholders = nullptr; // the rows drawn under the skeleton while loading
        // The frame takes the delegates over. The table delegate draws every column of a row; the headers
        // are the model's horizontal header data.
        QAbstractItemDelegate *listDelegate = nullptr;
        QAbstractItemDelegate *gridDelegate = nullptr;
        QAbstractItemDelegate *tableDelegate = nullptr;
        QList<Column> tableColumns;
        int tableRowHeight = 44;
        QString emptyIcon = QStringLiteral("inbox");
        QString emptyText;
        // Set: a failed load's empty view says this and the failure's text in place of `emptyText`.
        QString failedText;
        QString emptyDetailIcon = QStringLiteral("touch_app");
        QString emptyDetailText;
        // Below this width the list alone.
        int narrowBelow = defaultNarrowBelow;
        // The master list's width from 900 and below.
        int listWidth = 360;
        int narrowListWidth = 300;
        // With a title the master list has a header with it and a collapse button, and collapses to a rail
        // with the title in capitals written upwards.
        QString collapsibleTitle;
        // The modes the toggle offers, in its order. The first is the start mode, and the mode of a stored
        // name that is none of them (or without a key) too.
        QList<RegistryViewMode> modes = registryViewModes();
    };

    static constexpr int wideMasterFrom = 900;
    static constexpr int nearEndDistance = 200;
    static constexpr qreal gridCellRatio = 0.82; // width to height
    static constexpr int gridGap = 10;

    explicit RegistryListFrame(Setup setup, QWidget *parent = nullptr);
    ~RegistryListFrame() override;

    // The buttons of the offered modes, for the screen's app bar (which takes them over).
    QWidget *viewToggle() const { return m_toggle; }
    RegistryViewMode viewMode() const { return m_mode; }
    // Shows and stores the mode (the write is not waited for).
    void setViewMode(RegistryViewMode mode);
    // The mode on show: list when narrow.
    RegistryViewMode shownMode() const;
    bool isMasterDetail() const;
    int gridColumns() const { return m_gridColumns; }

    void setToolbar(QWidget *toolbar);
    // The panel beside the master list (the frame takes it over and deletes the one before); null shows
    // the empty detail pane.
    void setDetailPanel(QWidget *panel);
    QWidget *detailPanel() const { return m_panel; }
    // The row highlighted in the master list; -1 none. Other layouts highlight nothing. The highlight moves
    // over the selection fade, which the list delegate reads (SelectionFade::strength).
    void setSelectedRow(int row);
    // The master list folded to its rail (only with a `collapsibleTitle`); held across width changes.
    void setListCollapsed(bool collapsed);
    bool isListCollapsed() const { return m_collapsed; }
    SelectionFade *selectionFade() const { return m_selectionFade; }
    // The state of the screen's list. A load that ends with `error` set reports it once.
    void setLoadState(bool loading, const QString &error = {});
    // Leaves `height` of room under the last row of every view and under the detail panel, for a button
    // floating there.
    void keepBottomClear(int height);
    bool isLoading() const { return m_loading; }
    bool isEmptyShown() const;

    QListView *listView() const { return m_list; }
    QListView *gridView() const { return m_grid; }
    QTableView *tableView() const { return m_table; }
    QWidget *emptyView() const { return m_empty; }
    QWidget *listRail() const { return m_rail; }
    QWidget *emptyDetailPane() const { return m_emptyDetail; }

Q_SIGNALS:
    // A row was tapped (or chosen with Enter); `inPanel` in the master list, where it belongs beside it.
    void rowTapped(int row, bool inPanel);
    void viewModeChanged(RegistryViewMode mode);
    // Grid and table have no detail pane: choosing them drops the selection.
    void selectionCleared();
    // Esc that no control took while a detail panel is shown: the screen closes it as its close button does.
    void detailCloseRequested();
    // The view on show (list, grid or table) came within 200 pixels of its end: scrolled there, or with
    // rows that do not reach that far (a short first page, a tall window). Once per
    // approach; new rows, a refresh and the user's downward wheel start a new one, a failed page's
    // progress row going does not, so a failure is not asked again by itself.
    void nearEnd();
    // The retry button of a failed load's empty view: the screen loads the list again.
    void retryRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void relayout();
    void sizeGridCells();
    void sizeTableColumns();
    void applySelection();
    QAbstractItemView *shownView() const;
    // Lays out what the shown view has pending; the view.
    QAbstractItemView *layOutShownView();
    void checkNearEnd();
    void queueNearEndCheck();
    void tap(QAbstractItemView *view, int row);
    void giveShownViewItsModel();
    QAbstractItemModel *shownModel() const;

    Setup m_setup;
    RegistryViewMode m_mode = RegistryViewMode::grid;
    bool m_loading = false;
    bool m_stateSeen = false;
    bool m_failed = false;
    bool m_collapsed = false;
    int m_selectedRow = -1;
    int m_gridColumns = 0;
    bool m_nearEnd = false;
    bool m_nearEndQueued = false;

    QPointer<QWidget> m_toggle;
    QPointer<QButtonGroup> m_toggleGroup;
    QWidget *m_toolbarSlot;
    QWidget *m_listColumn;
    QWidget *m_listHeader;
    QWidget *m_rail;
    QListView *m_list;
    QListView *m_grid;
    QTableView *m_table;
    QWidget *m_divider;
    QWidget *m_detail;
    QWidget *m_emptyDetail;
    QPointer<QWidget> m_panel;
    QWidget *m_empty;
    QLabel *m_emptyText;
    QWidget *m_retry;
    SkeletonDelegate *m_listSkeleton;
    SkeletonDelegate *m_gridSkeleton;
    SkeletonDelegate *m_tableSkeleton;
    SelectionFade *m_selectionFade;
};
