#pragma once

#include <QWidget>

#include <chrono>

class QLabel;
class QLineEdit;
class QPushButton;

// The employee-ID form of every sign-in layout: the field, "Next", "Settings" and the local address.
// It emits `accepted` when a valid ID is submitted; the page then opens the PIN page.
class LoginPageForm : public QWidget {
    Q_OBJECT
public:
    // Phone and tablet-portrait layouts submit at once; the wide ones first show the busy overlay
    // "loading" for `wideSubmitDelay`.
    enum class Submit { AtOnce, AfterOverlay };
    // How "Settings" and the address are arranged at the bottom of the card.
    enum class Footer { Row, RightAligned, RightAlignedNoDivider };

    LoginPageForm(const QString &employeeId, const QString &ipAddress, Submit submit, Footer footer,
                  QWidget *parent = nullptr);

    QString employeeId() const;
    // Validates the field and shows its message; true when valid.
    bool validate();

    static std::chrono::milliseconds wideSubmitDelay;

Q_SIGNALS:
    void employeeIdChanged(const QString &text);
    void accepted();
    void settingsRequested();

private:
    void submit();
    QCoro::Task<> submitAfterOverlay();
    void showError(const std::optional<QString> &error);

    Submit m_submit;
    bool m_interacted = false;
    QLineEdit *m_field;
    QLabel *m_error;
};
