#pragma once

#include <QDialog>

// A small modal dialog: a title, a message and a row of text buttons. It opens without blocking (open())
// and deletes itself when closed; closing it never quits the application, even when it is the last
// window. `buttonClicked` tells which button was pressed; closing it any other way emits nothing.
class MessageDialog : public QDialog {
    Q_OBJECT
public:
    struct Button {
        QString text;
        QString objectName;
    };

    MessageDialog(QWidget *parent, const QString &title, const QString &message,
                  const QList<Button> &buttons);

Q_SIGNALS:
    void buttonClicked(int index);
};
