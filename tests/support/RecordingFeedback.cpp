/*
 * Turns each feedback call into one text entry in `shown`, in call order, so a test can compare
 * the list with what it expects. Nothing is drawn and the context widgets are ignored.
 */
#include "RecordingFeedback.h"

void RecordingFeedback::alert(QWidget *, const QString &title, const QString &message)
{
    shown << QStringLiteral("alert: %1: %2").arg(title, message);
}

void RecordingFeedback::confirm(QWidget *, const QString &title, const QString &,
                                std::function<void()> onConfirm, const QString &, ConfirmKind)
{
    shown << QStringLiteral("confirm: ") + title;
    // Runs the callback inside this call, after the entry is added, so anything it reports lands
    // behind the confirm line.
    if (confirmAnswer && onConfirm)
        onConfirm();
}

void RecordingFeedback::showErrorBar(QWidget *, const QString &message)
{
    shown << QStringLiteral("error: ") + message;
}

void RecordingFeedback::showSuccessBar(QWidget *, const QString &message)
{
    shown << QStringLiteral("success: ") + message;
}

void RecordingFeedback::showBusyOverlay(const QString &status)
{
    shown << QStringLiteral("busy: ") + status;
}

void RecordingFeedback::dismissBusyOverlay()
{
    shown << QStringLiteral("idle");
}

void RecordingFeedback::showLoadingModal(QWidget *)
{
    shown << QStringLiteral("loading");
}

void RecordingFeedback::hideLoadingModal(QWidget *)
{
    shown << QStringLiteral("loaded");
}

void RecordingFeedback::autoHideLoadingModal(QWidget *)
{
    // Same entry as hideLoadingModal, so `shown` doesn't tell the two apart.
    shown << QStringLiteral("loaded");
}
