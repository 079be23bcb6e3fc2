#pragma once

#include "core/feedback/Feedback.h"

#include <QPointer>
#include <QWidget>

// The feedback the user sees: dialogs, floating bars and busy overlays on the context's window, or on the
// root window when there is no context (the active window when there is no root window either).
class WindowFeedback : public Feedback {
public:
    explicit WindowFeedback(QWidget *rootWindow = nullptr) : m_root(rootWindow) {}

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

    QWidget *windowFor(const QWidget *context) const;

private:
    QPointer<QWidget> m_root;
};
