#pragma once

#include "features/OrderFulfillment/State/WidgetPCartBuildList.h"

#include <QCoroTask>
#include <QHash>
#include <QWidget>

class DimmedDialog;
class DynamicCartRowItem;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The build list of one order line over its window: the rows of the holder, one editor per `uuid`, the
// allocation against the ordered quantity, and the save into the order. Wide from 700 (at most 980),
// narrow below; at most 88 % of the window's height, the rows scrolling within. While a save waits for
// the server the dialog is held: its rows are read-only and it does not close (Cancel, the close
// button, Esc and a press beside it wait), so what is sent is what shows and nothing typed is dropped.
class WidgetOrderCartBuild : public QWidget {
    Q_OBJECT
public:
    static constexpr int wideFrom = 700;
    static constexpr int widest = 980;
    static constexpr int editorsPerTurn = 1;
    // Closed, the editors go this many a turn before the dialog does.
    static constexpr int editorsDroppedPerTurn = 10;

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
    QWidget *header();
    QWidget *toolbar();
    QWidget *footer();
    // At most `newEditors` editors are made now, the rest on later turns.
    void showRows(int newEditors = editorsPerTurn);
    // Deletes up to `editorsDroppedPerTurn` editors of a closed dialog; true once none is left.
    bool dropEditors();
    void fit(bool grew);
    void showAllocation();
    int naturalHeight() const;
    QCoro::Task<> save();

    DimmedDialog *m_dialog;
    BHGZizirProductModel m_line;
    bool m_wide;
    Watch<WidgetPCartBuildList> m_holder;
    QHash<QString, DynamicCartRowItem *> m_editors;
    QStringList m_shownUuids;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_rows = nullptr;
    QVBoxLayout *m_rowsColumn = nullptr;
    QLabel *m_chip = nullptr;
    QLabel *m_chipIcon = nullptr;
    QPushButton *m_save = nullptr;
    QList<QWidget *> m_heldControls; // what a held save makes read-only
    QLabel *m_savingNote = nullptr;
    bool m_saving = false;
    bool m_closed = false;
};
