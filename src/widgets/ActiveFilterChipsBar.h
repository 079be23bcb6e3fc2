#pragma once

#include <QScrollArea>
#include <QWidget>

#include <functional>

// One active filter: its label and a close button that drops it.
class ActiveFilterChip : public QWidget {
    Q_OBJECT
public:
    ActiveFilterChip(const QString &label, std::function<void()> onRemove, QWidget *parent = nullptr);
};

// The active filters in one row that scrolls sideways; no space at all while there are none.
class ActiveFilterChipsBar : public QScrollArea {
    Q_OBJECT
public:
    explicit ActiveFilterChipsBar(QWidget *parent = nullptr);

    // Replaces the chips (the bar owns them).
    void setChips(const QList<QWidget *> &chips);
};
