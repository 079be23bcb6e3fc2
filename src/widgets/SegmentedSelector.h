#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QBoxLayout;
class QButtonGroup;

// A row of joined segments of which one is chosen, each with an icon, a text and an integer value. Where
// the segments do not fit side by side (a phone's width, a long name) they stand one above the other.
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

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

Q_SIGNALS:
    // The user chose a segment other than the one shown.
    void chosen(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool fitsSideBySide(int width) const;

    QButtonGroup *m_group;
    QBoxLayout *m_row;
    int m_value = -1;
};
