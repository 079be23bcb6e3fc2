#pragma once

#include <QWidget>

// The configuration page of a signed-in user, opened above the shell by its "Settings" button. Its
// panels are not built yet: the page says so; its bar's back button (or Esc) returns to the shell.
class SystemsConfigurationPage : public QWidget {
    Q_OBJECT
public:
    explicit SystemsConfigurationPage(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
