#pragma once

#include <QWidget>

// A page that only names what will stand in its place; used by routes whose screens are not built yet.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderPage(const QString &title, QWidget *parent = nullptr);
};
