#pragma once

#include <QString>

class QWidget;

// Tells the user something relative to a screen element (the context): an alert dialog, or a red or green
// floating bar on the context's window (the root window when there is no context). Bars queue behind one
// that is still showing. Create one where needed; it is not kept. Forwards to the installed Feedback.
class CCNotifiers {
public:
    explicit CCNotifiers(QWidget *context = nullptr) : m_context(context) {}

    // A modal dialog with the title, the message and "Ok"; returns at once. "Ok" only closes the dialog.
    void alert(const QString &title, const QString &message) const;
    // Red bar, 500 wide, for 3 s.
    void showErrorMessage(const QString &message) const;
    // Green bar across the window, 100 above the bottom edge, for 3 s.
    void showSuccessMessage(const QString &message) const;

private:
    QWidget *m_context;
};
