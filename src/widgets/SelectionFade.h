#pragma once

#include <QColor>
#include <QVariantAnimation>

class QAbstractItemView;
class QModelIndex;
class QStyleOptionViewItem;

// How selected each tile of a list is while its look changes: when the selected row changes, the new row
// fades in and the one before fades out over one run of this animation (150 ms; tests may shorten it).
// Delegates read a row's strength, 0 plain to 1 selected, with strength(option, index) and blend their
// colours and lines by it; in a view without a fade it is the row's selection state. Only the rows
// concerned are repainted.
class SelectionFade : public QVariantAnimation {
    Q_OBJECT
public:
    static constexpr int defaultDuration = 150;

    // The fade of `view`'s rows; the view owns it.
    explicit SelectionFade(QAbstractItemView *view);

    // Starts the change to `row` (-1: none); the row already selected changes nothing.
    void select(int row);
    int selectedRow() const { return m_row; }
    qreal strengthOf(int row) const;

    static qreal strength(const QStyleOptionViewItem &option, const QModelIndex &index);
    // `plain` at 0, `selected` at 1, each channel (alpha too) in a straight line between.
    static QColor blend(const QColor &plain, const QColor &selected, qreal strength);

protected:
    void updateCurrentValue(const QVariant &value) override;

private:
    void repaint(int row) const;

    QAbstractItemView *m_view;
    int m_row = -1;
    int m_previous = -1;
    qreal m_previousFrom = 0; // the strength the row before had when the change began
};
