#pragma once

#include <QList>
#include <QWidget>

class QVBoxLayout;

// A column of widgets of any height (tiles, cards) that the user reorders by pressing an item's drag
// handle and dropping it where a line shows, or by Alt+Up / Alt+Down while the focus is inside an item,
// with ReorderableList's drop rule. It changes nothing itself: it asks its owner (moveRequested), which
// puts the items in their new order with setItems.
class ReorderableColumn : public QWidget {
    Q_OBJECT
public:
    explicit ReorderableColumn(QWidget *parent = nullptr, int spacing = 8);

    // Shows `items` in this order and makes them its children; an item left out is its owner's to delete.
    void setItems(const QList<QWidget *> &items);
    const QList<QWidget *> &items() const { return m_items; }
    // A press on `handle`, inside one of the items, starts dragging that item.
    void addHandle(QWidget *handle);
    // Where the dragged item would land (as moveRequested counts it), -1 when nothing is dragged.
    int dropPosition() const { return m_dropPosition; }

Q_SIGNALS:
    // `dropPosition` is counted before the item is taken out: moving item 0 below item 2 of three gives 3.
    void moveRequested(int row, int dropPosition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int rowOf(const QWidget *widget) const;
    int dropPositionAt(int y) const;
    void showDropLine();

    QVBoxLayout *m_layout;
    QList<QWidget *> m_items;
    QWidget *m_dropLine;
    int m_dragRow = -1;
    int m_dropPosition = -1;
};
