#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QButtonGroup;

// A row of joined segments of which one is chosen, each with an icon, a text and an integer value. Where
// the segments do not fit side by side (a phone's width, a long name) they stand one above the other.
// From the keyboard it is a radio group: one Tab stop (the chosen segment, or the first while none is),
// arrow keys move the choice, Space and Enter choose the segment with the focus.
// The selector places its segments itself: a layout of its own would answer the parent layout's
// height-for-width question in its place, and a row of buttons answers none, leaving the selector 0 high.
class SegmentedSelector : public QWidget {
    Q_OBJECT
public:
    struct Segment {
        QString objectName;
        QString icon;
        QString text;
        int value = 0;
    };

    explicit SegmentedSelector(const QList<Segment> &segments, QWidget *parent = nullptr);

    // Shows `value` as chosen (none for a value no segment has); emits nothing.
    void setValue(qint64 value);
    // The value last shown as chosen.
    int value() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

Q_SIGNALS:
    // The user chose a segment other than the one shown.
    void chosen(int value);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool fitsSideBySide(int width) const;
    void placeSegments();
    void choose(int id);
    // Only the chosen segment (the first while none is) is reached by Tab.
    void keepOneTabStop();

    QButtonGroup *m_group;
    int m_value = -1;
};
