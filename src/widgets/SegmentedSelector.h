#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QButtonGroup;

// A row of joined segments of which one is chosen, each with an icon, a text and an integer value.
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

Q_SIGNALS:
    // The user chose a segment other than the one shown.
    void chosen(int value);

private:
    QButtonGroup *m_group;
    int m_value = -1;
};
