#pragma once

#include "core/models/BaseResult.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QScrollArea;
class QWidget;

// The save flow every record form shares: run the form's checks and, when one fails, bring the topmost
// failed field into view with the cursor in it; else send the record under the busy overlay, one call at a
// time (a second press while it runs does nothing), and show the failure's text in the error bar. The
// overlay goes when the send ends, however it ends.
class FormSave : public QObject {
    Q_OBJECT
public:
    struct Steps {
        // Runs every check of the form and shows their texts; true when all pass.
        std::function<bool()> check;
        // Sends the record. It must not touch the form after its first co_await: the form may be gone.
        std::function<QCoro::Task<BaseResult>()> send;
        // With the reply, the form still there: what the error bar shows, none when nothing is to show
        // (saved, or the form showed it itself).
        std::function<std::optional<QString>(const BaseResult &)> finish;
        QString busyText = QStringLiteral("Saving...");
    };

    // `form` owns the flow and hosts the error bar; `scroll` holds its fields.
    FormSave(QWidget *form, QScrollArea *scroll, Steps steps);

    QCoro::Task<> save();

    // Scrolls to the topmost field under `scroll` showing a check's text (of any kind: text field, text
    // area, drop-down, picker), the text in view with it, and puts the cursor in it; nothing when none
    // failed.
    static void revealFirstFailed(QScrollArea *scroll);

private:
    QWidget *m_form;
    QScrollArea *m_scroll;
    Steps m_steps;
    bool m_saving = false;
};
