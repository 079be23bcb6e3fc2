#pragma once

#include <QCoroTask>
#include <QDialog>

class QPushButton;

// A small modal dialog: a title, a message and a row of text buttons. It opens without blocking (open())
// and deletes itself when closed; closing it never quits the application, even when it is the last
// window. `buttonClicked` tells which button was pressed; closing it any other way emits nothing.
//
// Every question of the application is one of these, so the buttons' roles alone decide their order (the
// platform's button-box order, whatever order the caller lists them in), which one Enter presses and the
// look: a destructive button is drawn in the danger colour and is never the default, so Enter then
// presses the rejecting one.
class MessageDialog : public QDialog {
    Q_OBJECT
public:
    enum class Role { Accept, Reject, Destructive };

    struct Button {
        QString text;
        QString objectName;
        Role role = Role::Accept;
    };

    MessageDialog(QWidget *parent, const QString &title, const QString &message,
                  const QList<Button> &buttons);

    // The one look of a dialog's action button of `role`, which every dialog's buttons take: a text button
    // in the primary colour, a destructive one in the danger colour.
    static void styleButton(QPushButton *button, Role role);

    // Opens a dialog and ends with the index of the button pressed, or -1 when it was dismissed otherwise
    // (for answers awaited in a coroutine, such as the window-close question).
    static QCoro::Task<int> ask(QWidget *parent, QString title, QString message, QList<Button> buttons);

    // The button that closed the dialog; -1 while none has (also when it was dismissed otherwise).
    int clickedIndex() const { return m_clickedIndex; }

Q_SIGNALS:
    void buttonClicked(int index);

private:
    int m_clickedIndex = -1;
};
