#pragma once

#include <QWidget>

#include <chrono>

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The employee-ID form of every sign-in frame: the field, "Next", "Settings" and the local address. The
// frame that holds it sets how it submits and how its footer is arranged. It emits `accepted` when a
// valid ID is submitted; the page then opens the PIN page.
class LoginPageForm : public QWidget {
    Q_OBJECT
public:
    // Phone and tablet-portrait layouts submit at once; the wide ones first show the busy overlay
    // "loading" for `wideSubmitDelay`.
    enum class Submit { AtOnce, AfterOverlay };
    // How "Settings" and the address are arranged at the bottom of the card.
    enum class Footer { Row, RightAligned, RightAlignedNoDivider };

    explicit LoginPageForm(const QString &ipAddress, QWidget *parent = nullptr);

    void arrange(Submit submit, Footer footer);

    QString employeeId() const;
    void setFocusToField();
    // Validates the field and shows its message; true when valid.
    bool validate();

    static std::chrono::milliseconds wideSubmitDelay;

Q_SIGNALS:
    void accepted();
    void settingsRequested();

private:
    void submit();
    QCoro::Task<> submitAfterOverlay();
    void showError(const std::optional<QString> &error);

    Submit m_submit = Submit::AtOnce;
    bool m_interacted = false;
    QLineEdit *m_field;
    QLabel *m_error;
    QFrame *m_divider;
    QGridLayout *m_footer;
    QPushButton *m_settings;
    QLabel *m_address = nullptr;
};
