/*
 * Opens confirmation dialogs and shows or hides busy overlays on the window that AppNavigator
 * finds for a widget. The global overlay is looked up without a context, the screen overlay with
 * the caller's widget. Showing and hiding look the overlay up afresh, and do nothing when there is
 * none.
 */
#include "CCommon.h"

#include "core/navigation/AppNavigator.h"
#include "core/utils/Zone.h"
#include "lib/ui/BusyOverlay.h"
#include "lib/ui/MessageDialog.h"

#include <QPointer>
#include <QTimer>

void CCommon::confirm(QWidget *context, const QString &title, const QString &message,
                      std::function<void()> onConfirm, const QString &buttonConfirmText)
{
    // The handler below takes index 0 as consent, so the confirm button has to stay first in this
    // list.
    auto *dialog = new MessageDialog(AppNavigator::windowFor(context), title, message,
                                     {{buttonConfirmText, QStringLiteral("confirmButton")},
                                      {QStringLiteral("Cancel"), QStringLiteral("confirmCancelButton")}});
    // The dialog is also the connection's context, so the stored callback is released with the
    // dialog.
    QObject::connect(dialog, &MessageDialog::buttonClicked, dialog,
                     Zone::wrap([onConfirm = std::move(onConfirm)](int index) {
                         // Calling an empty std::function throws std::bad_function_call, so a
                         // caller may pass none and still get a dialog that just closes on its own
                         // terms.
                         if (index == 0 && onConfirm)
                             onConfirm();
                     }));
    dialog->open();
}

void CCommon::showBusyOverlay(const QString &status)
{
    if (BusyOverlay *overlay = BusyOverlay::of(AppNavigator::windowFor(nullptr), BusyOverlay::Kind::Global))
        overlay->showBusy(status);
}

void CCommon::dismissBusyOverlay()
{
    if (BusyOverlay *overlay = BusyOverlay::of(AppNavigator::windowFor(nullptr), BusyOverlay::Kind::Global))
        overlay->hideBusy();
}

void CCommon::showLoadingModal(QWidget *context)
{
    if (BusyOverlay *overlay = BusyOverlay::of(AppNavigator::windowFor(context), BusyOverlay::Kind::Screen))
        overlay->showBusy();
}

void CCommon::hideLoadingModal(QWidget *context)
{
    if (BusyOverlay *overlay = BusyOverlay::of(AppNavigator::windowFor(context), BusyOverlay::Kind::Screen))
        overlay->hideBusy();
}

void CCommon::autoHideLoadingModal(QWidget *context)
{
    // After the current frame: a screen calls this while it is being built, before it has drawn.
    QTimer::singleShot(0, Zone::wrap([context = QPointer<QWidget>(context)] {
                           // The QPointer becomes null if the widget is destroyed before the timer
                           // fires; the lookup then gets a null context instead of a dangling
                           // pointer.
                           if (BusyOverlay *overlay = BusyOverlay::of(AppNavigator::windowFor(context),
                                                                      BusyOverlay::Kind::Screen))
                               overlay->hideBusy();
                       }));
}
