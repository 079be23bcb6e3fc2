#pragma once

#include "features/OrderFulfillment/State/WidgetPCartBuildList.h"

#include <QCoroTask>
#include <QWidget>

class BuildRowEditsModel;
class DimmedDialog;
class QLabel;
class QPushButton;
class RowEditorsView;

// The build list of one order line over its window: the rows of the holder, an editor for each row in
// view, the allocation against the ordered quantity, and the save into the order. Wide from 700 (at most
// 980), narrow below, following the window while open; at most 88 % of the window's height, the rows
// scrolling within. Opened centred, it keeps its top edge while its rows change. While the update of a save
// waits for the server the dialog is held: its rows are read-only and it does not close (Cancel, the close
// button, Esc and a press beside it wait), so what is sent is what shows and nothing typed is dropped. The
// reload after it holds nothing.
class WidgetOrderCartBuild : public QWidget {
    Q_OBJECT
public:
    static constexpr int wideFrom = 700;
    static constexpr int widest = 980;

    // Opens the dialog over `context`'s window for the rows the holder has now.
    static WidgetOrderCartBuild *open(QWidget *context, const BHGZizirProductModel &line);

    bool isWide() const { return m_wide; }
    bool isSaving() const { return m_saving; }
    DimmedDialog *dialog() const { return m_dialog; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WidgetOrderCartBuild(DimmedDialog *dialog, BHGZizirProductModel line, bool wide);
    void hold(bool saving);
    void followWidth();
    QWidget *header();
    QWidget *toolbar();
    QWidget *footer();
    void addRow();
    void showRows();
    // Sizes the card again when the rows' height has changed.
    void fit();
    void showAllocation();
    int naturalHeight() const;
    QCoro::Task<> save();

    DimmedDialog *m_dialog;
    BHGZizirProductModel m_line;
    bool m_wide;
    Watch<WidgetPCartBuildList> m_holder;
    BuildRowEditsModel *m_rows;
    QWidget *m_headings = nullptr;
    RowEditorsView *m_view = nullptr;
    int m_fittedHeight = -1;
    QLabel *m_chip = nullptr;
    QLabel *m_chipIcon = nullptr;
    QPushButton *m_save = nullptr;
    QList<QWidget *> m_heldControls; // what a held save makes read-only
    QLabel *m_savingNote = nullptr;
    bool m_saving = false;
    bool m_closed = false;
};
