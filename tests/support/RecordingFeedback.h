#pragma once

#include "core/feedback/Feedback.h"

#include <QStringList>

// Feedback that writes down what the user would see instead of showing it: "alert: <title>: <message>",
// "error: <text>", "success: <text>", "busy: <status>", "idle", "confirm: <title>". A confirmation is
// answered with `confirmAnswer`.
class RecordingFeedback : public Feedback {
public:
    void alert(QWidget *context, const QString &title, const QString &message) override;
    void confirm(QWidget *context, const QString &title, const QString &message,
                 std::function<void()> onConfirm, const QString &confirmText, ConfirmKind kind) override;
    void showErrorBar(QWidget *context, const QString &message) override;
    void showSuccessBar(QWidget *context, const QString &message) override;
    void showBusyOverlay(const QString &status) override;
    void dismissBusyOverlay() override;
    void showLoadingModal(QWidget *context) override;
    void hideLoadingModal(QWidget *context) override;
    void autoHideLoadingModal(QWidget *context) override;

    QStringList shown;
    bool confirmAnswer = true;
};
