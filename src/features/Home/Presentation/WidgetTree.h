#pragma once

#include <QWidget>

// The page of the route "/home". Until the signed-in shell stands here it names the signed-in user.
class WidgetTree : public QWidget {
    Q_OBJECT
public:
    explicit WidgetTree(QWidget *parent = nullptr);
};
