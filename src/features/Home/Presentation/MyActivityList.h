#pragma once

#include <QWidget>

// The user's activity: nothing to show yet (an empty area). The drawer counts it among the home pages.
class MyActivityList : public QWidget {
    Q_OBJECT
public:
    explicit MyActivityList(QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("myActivityList"));
    }
};
