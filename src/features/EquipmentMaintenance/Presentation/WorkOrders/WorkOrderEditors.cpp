/*
 * Creates the input widgets for one work order, fills them from a set of field values, and later
 * gives the current contents back in the same structure. The constructor fills first and connects
 * signals last, with small file-local helpers making each kind of editor. read() takes the
 * contents as they stand and converts nothing, so cost and downtime stay text. Checking is
 * separate: validate() runs the rules and shows the failures, and a form that needs checked values
 * has to call it before it uses what read() returns.
 */
#include "WorkOrderEditors.h"

#include "features/EquipmentMaintenance/Presentation/Shared/FormDateField.h"
#include "widgets/BrandLook.h"
#include "widgets/FormTextArea.h"
#include "widgets/FormTextField.h"
#include "widgets/ToggleSwitch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// A drop-down of fixed labels under its caption, on `chosen` (the first label when it is none of them).
QWidget *woEditorsChoice(const QString &caption, QComboBox *combo, const QStringList &choices,
                         const QString &chosen)
{
    combo->setMinimumHeight(44);
    // With this policy the width hint comes from the minimum length of 8 characters set below, not
    // from the longest label, so one long choice does not force its card wider.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(8);
    combo->addItems(choices);
    // indexOf() gives -1 for an unknown label, and -1 would leave the combo blank. With choices
    // "Low" and "High" and a chosen "Urgent", -1 becomes 0 and "Low" is selected; read() then
    // returns "Low" even if the user touches nothing.
    combo->setCurrentIndex(std::max<qsizetype>(0, choices.indexOf(chosen)));
    return BrandLook::labelled(caption, BrandLook::textFont(13, QFont::DemiBold), combo);
}

FormTextArea *woEditorsArea(const QString &objectName, const QString &icon, const QString &label, int lines,
                            const QString &text)
{
    auto *area = new FormTextArea(objectName, icon, label, lines);
    area->setText(text);
    return area;
}

FormTextField *woEditorsField(const QString &objectName, const QString &icon, const QString &label,
                              FormTextField::Check check, const QString &text)
{
    auto *field = new FormTextField(objectName, icon, label, std::move(check));
    field->setText(text);
    return field;
}

FormTextField *woEditorsNumber(const QString &objectName, const QString &icon, const QString &label,
                               const QString &text)
{
    FormTextField *field =
        woEditorsField(objectName, icon, label, WorkOrderFormRules::wholeNumberError, text);
    // The hint only steers on-screen keyboards and does not stop other characters from being typed
    // or pasted, so the wholeNumberError check is still what decides.
    field->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return field;
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here. The
// three combos must stay declared before the three choice widgets, because woEditorsChoice() fills
// a combo that has to exist already.
WorkOrderEditors::WorkOrderEditors(const Look &look, const WorkOrderFormRules::OrderFields &initial,
                                   QObject *parent)
    : QObject(parent), m_openedStart(initial.scheduledStart), m_requestType(new QComboBox),
      m_priority(new QComboBox), m_status(new QComboBox),
      m_requestTypeChoice(woEditorsChoice(QStringLiteral("Request Type"), m_requestType, look.requestTypes,
                                          initial.requestType)),
      m_priorityChoice(
          woEditorsChoice(QStringLiteral("Priority"), m_priority, look.priorities, initial.priority)),
      m_statusChoice(woEditorsChoice(QStringLiteral("Status"), m_status, look.statuses, initial.status)),
      m_issue(woEditorsArea(QStringLiteral("issueField"), look.issueIcon, QStringLiteral("Issue Description"),
                            4, initial.issueDescription)),
      m_issueError(BrandLook::label({}, BrandLook::textFont(12), &AppColorScheme::error)),
      m_rootCause(woEditorsArea(QStringLiteral("rootCauseField"), QStringLiteral("search"),
                                QStringLiteral("Root Cause (optional)"), 3, initial.rootCause)),
      m_correctiveAction(woEditorsArea(QStringLiteral("correctiveActionField"), QStringLiteral("build"),
                                       QStringLiteral("Corrective Action (optional)"), 3,
                                       initial.correctiveAction)),
      m_requestedBy(woEditorsField(QStringLiteral("requestedByField"), QStringLiteral("person"),
                                   QStringLiteral("Requested By"), WorkOrderFormRules::requiredError,
                                   initial.requestedBy)),
      m_assignedTo(woEditorsField(QStringLiteral("assignedToField"), QStringLiteral("engineering"),
                                  QStringLiteral("Assigned To"), WorkOrderFormRules::requiredError,
                                  initial.assignedTo)),
      m_scheduledStart(new FormDateField(QStringLiteral("scheduledStartField"),
                                         QStringLiteral("Scheduled Start"), look.scheduledStartIcon)),
      m_estimatedCost(woEditorsNumber(QStringLiteral("estimatedCostField"), QStringLiteral("attach_money"),
                                      QStringLiteral("Estimated Cost"), initial.estimatedCost)),
      m_downtime(woEditorsNumber(QStringLiteral("downtimeField"), QStringLiteral("timer"),
                                 QStringLiteral("Downtime (minutes)"), initial.downtime)),
      m_followUp(new ToggleSwitch(QStringLiteral("Requires Follow-up")))
{
    m_requestType->setObjectName(QStringLiteral("requestTypeCombo"));
    m_priority->setObjectName(QStringLiteral("priorityCombo"));
    m_status->setObjectName(QStringLiteral("statusCombo"));
    m_issueError->setObjectName(QStringLiteral("issueField_error"));
    // Hidden from the start, so a new form does not open with a complaint about an issue nobody
    // has typed yet.
    m_issueError->hide();
    m_scheduledStart->setDate(initial.scheduledStart);
    m_followUp->setObjectName(look.followUpName);
    m_followUp->setChecked(initial.requiresFollowup);

    // Wired once filled, so that only the user's changes count.
    connect(m_issue->textEdit(), &QPlainTextEdit::textChanged, this, [this] {
        // While no error is showing, typing does not bring one up; once one shows, each change of
        // the text is checked again. isHidden() looks at the label's own flag, so the answer does
        // not depend on whether the surrounding form is on screen.
        if (!m_issueError->isHidden())
            BrandLook::showFieldError(m_issue, m_issueError, WorkOrderFormRules::issueError(m_issue->text()));
    });
    // Qt runs slots in the order they were connected, so for the issue text the error above is up
    // to date before edited() goes out. Only the seven text editors are connected; changes to the
    // combos, the date and the switch do not emit edited().
    for (FormTextArea *area : {m_issue, m_rootCause, m_correctiveAction})
        connect(area->textEdit(), &QPlainTextEdit::textChanged, this, &WorkOrderEditors::edited);
    for (FormTextField *field : {m_requestedBy, m_assignedTo, m_estimatedCost, m_downtime})
        connect(field, &FormTextField::edited, this, &WorkOrderEditors::edited);
}

// The place has no editor here, so the caller supplies it. Combos give back the label shown, not
// its index, and no rule is applied to any value. The initialisers must keep the order in which
// OrderFields declares its members.
WorkOrderFormRules::OrderFields WorkOrderEditors::read(const EmPlace &place) const
{
    return {.place = place,
            .requestType = m_requestType->currentText(),
            .priority = m_priority->currentText(),
            .status = m_status->currentText(),
            .issueDescription = m_issue->text(),
            .rootCause = m_rootCause->text(),
            .correctiveAction = m_correctiveAction->text(),
            .requestedBy = m_requestedBy->text(),
            .assignedTo = m_assignedTo->text(),
            .scheduledStart = m_scheduledStart->date().value_or(m_openedStart),
            .estimatedCost = m_estimatedCost->text(),
            .downtime = m_downtime->text(),
            .requiresFollowup = m_followUp->isChecked()};
}

// Covers five inputs: the issue and the four single-line fields. Root cause, corrective action,
// the combos, the date and the switch have no rule here and cannot make it false.
bool WorkOrderEditors::validate()
{
    const std::optional<QString> issue = WorkOrderFormRules::issueError(m_issue->text());
    BrandLook::showFieldError(m_issue, m_issueError, issue);
    bool valid = !issue;
    // field->validate() stands first so that it runs even when valid is already false. Written the
    // other way round, && would skip it, and with both the issue and "Assigned To" failing only
    // the issue would be marked.
    for (FormTextField *field : {m_requestedBy, m_assignedTo, m_estimatedCost, m_downtime})
        valid = field->validate() && valid;
    return valid;
}

#include "moc_WorkOrderEditors.cpp"
