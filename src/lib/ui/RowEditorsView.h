#pragma once

#include <QListView>
#include <QPersistentModelIndex>
#include <QTimer>

#include <functional>

class QPainter;

// A list whose rows in view (and a little beyond) carry an editor widget; rows further away carry none, so
// a list of hundreds costs only the widgets that show. Editors are made a few a turn by the owner's
// `MakeEditor` and deleted once their row is well out of view, unless they hold the focus: whatever an
// editor must not lose belongs in the model. Tab goes through the editors in the rows' order, between the
// stops before the list and those after it. A row is as high as its editor last wanted, or the usual
// height (that of the first editor made). Rows still without an editor are drawn by `PaintRow`.
class RowEditorsView : public QListView {
    Q_OBJECT
public:
    // Made straight into `viewport`: a widget moved into it later is styled all over again.
    using MakeEditor = std::function<QWidget *(const QModelIndex &index, QWidget *viewport)>;
    using PaintRow = std::function<void(QPainter &painter, const QRect &rect, const QModelIndex &index)>;

    static constexpr int editorsPerTurn = 1;

    // `guessedHeight`: a row's height until the first editor is measured.
    RowEditorsView(MakeEditor makeEditor, PaintRow paintRow, int guessedHeight, QWidget *parent = nullptr);
    ~RowEditorsView() override;

    // Makes up to `budget` missing editors of the rows in view now, the rest on later turns.
    void makeEditors(int budget = editorsPerTurn);
    // The editor of `index`'s row, made now when it has none (the row the user is to work in next); the
    // other rows in view get theirs one a turn after.
    QWidget *editorNow(const QModelIndex &index);
    // Drops every editor and makes them again (the owner's editors have changed their form), the rows'
    // heights measured anew from `guessedHeight`; the row holding the focus first, in this turn.
    void remakeEditors(int guessedHeight);
    // Rows in view are still waiting for their editors.
    bool editorsPending() const { return m_nextTurn.isActive(); }
    // The height of all rows laid out.
    int contentHeight();
    int rowHeight(const QModelIndex &index) const;

Q_SIGNALS:
    // The rows were laid out again (their heights, the view's size or the rows themselves changed).
    void laidOut();

protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    // Keys an editor leaves scroll the list; there is no current row to move.
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *addEditor(const QModelIndex &index);
    void measure(QWidget *editor);
    void placeInTabOrder(QWidget *editor, int row);
    void showFocused(QWidget *focus);

    MakeEditor m_makeEditor;
    int m_guessedHeight;
    int m_usualHeight = 0;
    // Rows whose editor wanted another height than the usual one.
    QList<std::pair<QPersistentModelIndex, int>> m_heights;
    QTimer m_nextTurn;
};
