/*
 * Turns each feedback request into a dialog, a floating bar or a change to a busy overlay. A
 * request first resolves its context to a window through windowFor(), then looks up the bar host
 * or overlay belonging to that window; where there is none, the request is dropped silently. The
 * only state is the guarded pointer to the root window, so nothing here remembers which bars or
 * overlays are showing.
 */
#include "WindowFeedback.h"

#include "core/theme/ThemeNotifier.h"
#include "lib/ui/BusyOverlay.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/MessageDialog.h"
#include "lib/zone/Zone.h"

#include <QApplication>
#include <QTimer>

namespace {

void showMessageBar(QWidget *window, const MessageBarStyle &barStyle)
{
    if (MessageBarHost *host = MessageBarHost::of(window))
        host->show(barStyle);
}

// The status text counts only when showing; hiding ignores it. Global and Screen are separate
// overlays, so hiding one kind leaves the other as it was.
void setBusy(QWidget *window, BusyOverlay::Kind kind, bool busy, const QString &status = {})
{
    BusyOverlay *overlay = BusyOverlay::of(window, kind);
    if (!overlay)
        return;
    if (busy)
        overlay->showBusy(status);
    else
        overlay->hideBusy();
}

} // namespace

QWidget *WindowFeedback::windowFor(const QWidget *context) const
{
    if (context)
        return context->window();
    // The guarded pointer turns null when the root window is destroyed, and the choice then falls
    // to the active window, which is null while no window of the application is active.
    if (m_root)
        return m_root;
    return QApplication::activeWindow();
}

void WindowFeedback::alert(QWidget *context, const QString &title, const QString &message)
{
    auto *dialog = new MessageDialog(windowFor(context), title, message,
                                     {{QStringLiteral("Ok"), QStringLiteral("alertOkButton")}});
    dialog->open();
}

void WindowFeedback::confirm(QWidget *context, const QString &title, const QString &message,
                             std::function<void()> onConfirm, const QString &confirmText, ConfirmKind kind)
{
    // Only Destructive gets its own role; any other kind is an ordinary accept button.
    const auto confirmRole =
        kind == ConfirmKind::Destructive ? MessageDialog::Role::Destructive : MessageDialog::Role::Accept;
    auto *dialog = new MessageDialog(
        windowFor(context), title, message,
        {{confirmText, QStringLiteral("confirmButton"), confirmRole},
         {QStringLiteral("Cancel"), QStringLiteral("confirmCancelButton"), MessageDialog::Role::Reject}});
    // The index is the button's place in the list above: 0 is the confirm button, 1 is Cancel, so
    // reordering the list would run onConfirm on the wrong click. An empty onConfirm is allowed.
    // With the dialog as the connection's context, the callback is released with it.
    QObject::connect(dialog, &MessageDialog::buttonClicked, dialog,
                     Zone::wrap([onConfirm = std::move(onConfirm)](int index) {
                         if (index == 0 && onConfirm)
                             onConfirm();
                     }));
    dialog->open();
}

void WindowFeedback::showErrorBar(QWidget *context, const QString &message)
{
    showMessageBar(windowFor(context), {.text = message,
                                        .background = currentTheme().danger.color,
                                        .foreground = currentTheme().danger.onColor,
                                        .icon = MessageBarStyle::Icon::Error,
                                        .width = 500,
                                        .bottomMargin = 16,
                                        .durationMs = 3000,
                                        .radius = 20});
}

void WindowFeedback::showSuccessBar(QWidget *context, const QString &message)
{
    showMessageBar(windowFor(context), {.text = message,
                                        .background = currentTheme().success.color,
                                        .foreground = currentTheme().success.onColor,
                                        .icon = MessageBarStyle::Icon::Success,
                                        .width = 0,
                                        .bottomMargin = 100,
                                        .durationMs = 3000,
                                        .radius = 20});
}

// No context is taken, so this and dismissBusyOverlay() meet at the root window's overlay for as
// long as that window exists.
void WindowFeedback::showBusyOverlay(const QString &status)
{
    setBusy(windowFor(nullptr), BusyOverlay::Kind::Global, true, status);
}

void WindowFeedback::dismissBusyOverlay()
{
    setBusy(windowFor(nullptr), BusyOverlay::Kind::Global, false);
}

void WindowFeedback::showLoadingModal(QWidget *context)
{
    setBusy(windowFor(context), BusyOverlay::Kind::Screen, true);
}

// Any widget in the same window will do as context; it need not be the one given to
// showLoadingModal().
void WindowFeedback::hideLoadingModal(QWidget *context)
{
    setBusy(windowFor(context), BusyOverlay::Kind::Screen, false);
}

// The window is resolved when the timer fires, so a screen placed in its window after this call
// still finds the right overlay. The callback holds guarded pointers instead of this; if the
// context has died, the root window is used, and the active window is never tried.
void WindowFeedback::autoHideLoadingModal(QWidget *context)
{
    // After the current frame: a screen asks while it is being built, before it has drawn.
    QTimer::singleShot(0, Zone::wrap([context = QPointer<QWidget>(context), root = m_root] {
                           // The root window (and with it this feedback) may be gone by then.
                           if (context || root)
                               setBusy(context ? context->window() : root.data(), BusyOverlay::Kind::Screen,
                                       false);
                       }));
}
