#pragma once

#include <QWidget>

// The first page of the shell: a welcome and one card per module the signed-in profile may view (in the
// fixed module order), or "No modules available". It reads the rights and the user when it is made.
class HomePage : public QWidget {
    Q_OBJECT
public:
    explicit HomePage(QWidget *parent = nullptr);

    // "Welcome, " and the trimmed full name, or "Welcome" when the name is empty.
    static QString welcomeTitle(const QString &fullName);
};
