#pragma once

#include "lib/state/ProviderContainer.h"
#include "lib/state/RunSlot.h"

#include <QString>

#include <functional>

class QWidget;

// What confirming a question does: a destructive one (a deletion, a removal) is drawn in the danger colour
// and Enter does not confirm it.
enum class ConfirmKind { Plain, Destructive };

// How base code asks for what the user sees: dialogs, floating bars and busy overlays. The root window
// installs the one that draws them; tests install a recording one. `context` is the screen element the
// request belongs to (its window shows it); null means the root window.
class Feedback {
public:
    virtual ~Feedback() = default;

    virtual void alert(QWidget *context, const QString &title, const QString &message) = 0;
    virtual void confirm(QWidget *context, const QString &title, const QString &message,
                         std::function<void()> onConfirm, const QString &confirmText, ConfirmKind kind) = 0;
    virtual void showErrorBar(QWidget *context, const QString &message) = 0;
    virtual void showSuccessBar(QWidget *context, const QString &message) = 0;
    virtual void showBusyOverlay(const QString &status) = 0;
    virtual void dismissBusyOverlay() = 0;
    virtual void showLoadingModal(QWidget *context) = 0;
    virtual void hideLoadingModal(QWidget *context) = 0;
    // Hides it once the current frame is done (a screen asks while it is being built).
    virtual void autoHideLoadingModal(QWidget *context) = 0;
};

// The run's installed feedback. Requests made while none is installed are dropped.
using FeedbackSlot = RunSlot<Feedback>;

extern const Provider<FeedbackSlot> feedbackSlotProvider;

// The current run's installed feedback; null while none is installed.
Feedback *installedFeedback();
