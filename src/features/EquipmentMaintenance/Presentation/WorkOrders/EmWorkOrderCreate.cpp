#include "EmWorkOrderCreate.h"

#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/session/UserSession.h"
#include "core/utils/RunClock.h"
#include "features/EquipmentMaintenance/Presentation/EMBottomNavbar.h"
#include "features/EquipmentMaintenance/Presentation/Shared/EmSectionCard.h"
#include "features/EquipmentMaintenance/Presentation/Shared/FormColumns.h"
#include "features/EquipmentMaintenance/Presentation/Shared/FormDateField.h"
#include "features/EquipmentMaintenance/Presentation/Shared/ScheduleContextCard.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/FormTextArea.h"
#include "widgets/FormTextField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int woCreateTwoColumnWidth = 900;
constexpr int woCreateSchedulingWidth = 360;

// A drop-down under its caption, on the first choice.
QWidget *woCreateChoice(const QString &caption, const QString &objectName, const QStringList &choices,
                        QComboBox *&combo)
{
    combo = new QComboBox;
    combo->setObjectName(objectName);
    combo->setMinimumHeight(44);
    combo->addItems(choices);
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(BrandLook::label(caption, BrandLook::textFont(13, QFont::DemiBold),
                                       &AppColorScheme::onSurfaceVariant));
    column->addWidget(combo);
    return box;
}

void woCreateShowList()
{
    AppShell::show(AppPage::of<Pages::EmWorkOrderMain>());
}

} // namespace

EmWorkOrderCreate::EmWorkOrderCreate(const Pages::EmWorkOrderCreate &page, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("emWorkOrderCreate"));
    m_add = ProviderContainer::current().watch(workOrderAddProvider, this);
    m_context = new ScheduleContextCard({.locationId = page.locationId,
                                         .locationName = page.locationName,
                                         .roomId = page.roomId,
                                         .roomName = page.roomName,
                                         .equipmentId = page.equipmentId,
                                         .equipmentName = page.equipmentName},
                                        ScheduleContextCard::Mode::NewWorkOrder);
    connect(m_context, &ScheduleContextCard::locationChosen, this, [this] { edited(); });

    auto *columns = new FormColumns(woCreateTwoColumnWidth, woCreateSchedulingWidth);
    columns->left()->addWidget(m_context);
    columns->left()->addWidget(_buildDetailsCard());
    columns->left()->addStretch();
    columns->right()->addWidget(_buildSchedulingCard());
    columns->right()->addStretch();
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("workOrderCreateScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(columns);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Leaving drops what was entered, without asking.
    layout->addWidget(new AppBarSubPage(
        QStringLiteral("Equipment Maintenance"), QStringLiteral("New Work Order"),
        AppBarSubPage::backButton(QStringLiteral("workOrderCreateBackButton"), woCreateShowList)));
    layout->addWidget(m_scroll, 1);
    layout->addWidget(BrandLook::divider(this));
    layout->addWidget(_buildSaveStrip());
    layout->addWidget(new EMBottomNavbar);
}

QWidget *EmWorkOrderCreate::_buildDetailsCard()
{
    auto *card = new EmSectionCard(QStringLiteral("assignment"), QStringLiteral("Work Order Details"));
    card->body()->addWidget(woCreateChoice(QStringLiteral("Request Type"), QStringLiteral("requestTypeCombo"),
                                           WorkOrderFormRules::requestTypeChoices(), m_requestType));
    card->body()->addWidget(woCreateChoice(QStringLiteral("Priority"), QStringLiteral("priorityCombo"),
                                           WorkOrderFormRules::priorityChoices(), m_priority));
    m_priority->setCurrentText(QStringLiteral("Medium"));
    card->body()->addWidget(woCreateChoice(QStringLiteral("Status"), QStringLiteral("statusCombo"),
                                           WorkOrderFormRules::statusChoices(), m_status));

    m_issue = new FormTextArea(QStringLiteral("issueField"), QStringLiteral("report_problem"),
                               QStringLiteral("Issue Description"), 4);
    m_issueError = BrandLook::label({}, BrandLook::textFont(12), &AppColorScheme::error);
    m_issueError->setObjectName(QStringLiteral("issueField_error"));
    m_issueError->hide();
    m_rootCause = new FormTextArea(QStringLiteral("rootCauseField"), QStringLiteral("search"),
                                   QStringLiteral("Root Cause (optional)"), 3);
    m_correctiveAction = new FormTextArea(QStringLiteral("correctiveActionField"), QStringLiteral("build"),
                                          QStringLiteral("Corrective Action (optional)"), 3);
    m_requestedBy = new FormTextField(QStringLiteral("requestedByField"), QStringLiteral("person"),
                                      QStringLiteral("Requested By"), WorkOrderFormRules::requiredError);
    m_requestedBy->setText(CCommon::currentUserFullName());
    m_assignedTo = new FormTextField(QStringLiteral("assignedToField"), QStringLiteral("engineering"),
                                     QStringLiteral("Assigned To"), WorkOrderFormRules::requiredError);
    for (FormTextArea *area : {m_issue, m_rootCause, m_correctiveAction})
        connect(area->textEdit(), &QPlainTextEdit::textChanged, this, [this] { edited(); });
    for (FormTextField *field : {m_requestedBy, m_assignedTo})
        connect(field, &FormTextField::edited, this, [this] { edited(); });

    card->body()->addWidget(m_issue);
    card->body()->addWidget(m_issueError);
    card->body()->addWidget(m_rootCause);
    card->body()->addWidget(m_correctiveAction);
    card->body()->addWidget(m_requestedBy);
    card->body()->addWidget(m_assignedTo);
    return card;
}

QWidget *EmWorkOrderCreate::_buildSchedulingCard()
{
    auto *card = new EmSectionCard(QStringLiteral("event"), QStringLiteral("Scheduling & Cost"));
    m_scheduledStart =
        new FormDateField(QStringLiteral("scheduledStartField"), QStringLiteral("Scheduled Start"),
                          QStringLiteral("play_circle_outline"));
    m_scheduledStart->setDate(ProviderContainer::current().read(runClockProvider).now());
    m_estimatedCost =
        new FormTextField(QStringLiteral("estimatedCostField"), QStringLiteral("attach_money"),
                          QStringLiteral("Estimated Cost"), WorkOrderFormRules::wholeNumberError);
    m_downtime =
        new FormTextField(QStringLiteral("downtimeField"), QStringLiteral("timer"),
                          QStringLiteral("Downtime (minutes)"), WorkOrderFormRules::wholeNumberError);
    for (FormTextField *number : {m_estimatedCost, m_downtime}) {
        number->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        number->setText(QStringLiteral("0"));
        connect(number, &FormTextField::edited, this, [this] { edited(); });
    }
    m_followUp = new QCheckBox(QStringLiteral("Requires Follow-up"));
    m_followUp->setObjectName(QStringLiteral("followUpSwitch"));

    card->body()->addWidget(m_scheduledStart);
    card->body()->addWidget(m_estimatedCost);
    card->body()->addWidget(m_downtime);
    card->body()->addWidget(m_followUp);
    return card;
}

QWidget *EmWorkOrderCreate::_buildSaveStrip()
{
    auto *save = new QPushButton(QStringLiteral("Save Work Order"));
    save->setObjectName(QStringLiteral("saveWorkOrderButton"));
    save->setProperty("role", "filled");
    save->setMinimumHeight(44);
    BrandLook::setIcon(save, QStringLiteral("save"), BrandLook::ink(&AppColorScheme::onPrimary));
    connect(save, &QPushButton::clicked, this, [this] { Zone::spawn(_save()); });
    auto *hint = BrandLook::label(QStringLiteral("Fill all required fields"), BrandLook::textFont(13),
                                  &AppColorScheme::onSurfaceVariant);
    hint->setWordWrap(true);
    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("workOrderSaveStrip"));
    strip->setFixedHeight(64);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(16, 8, 16, 8);
    row->addWidget(hint, 1);
    row->addWidget(save);
    MessageBarHost::keepClear(strip);
    return strip;
}

void EmWorkOrderCreate::edited()
{
    validate();
}

bool EmWorkOrderCreate::validate()
{
    bool valid = m_context->validate();
    const std::optional<QString> issue = WorkOrderFormRules::issueError(m_issue->text());
    BrandLook::showFieldError(m_issue, m_issueError, issue);
    valid = !issue && valid;
    for (FormTextField *field : {m_requestedBy, m_assignedTo, m_estimatedCost, m_downtime})
        valid = field->validate() && valid;
    return valid;
}

WorkOrderFormRules::NewOrderFields EmWorkOrderCreate::fields() const
{
    const ScheduleContextCard::Context &place = m_context->chosen();
    return {.locationId = place.locationId,
            .locationName = place.locationName,
            .roomId = place.roomId,
            .roomName = place.roomName,
            .equipmentId = place.equipmentId,
            .requestType = m_requestType->currentText(),
            .priority = m_priority->currentText(),
            .status = m_status->currentText(),
            .issueDescription = m_issue->text(),
            .rootCause = m_rootCause->text(),
            .correctiveAction = m_correctiveAction->text(),
            .requestedBy = m_requestedBy->text(),
            .assignedTo = m_assignedTo->text(),
            .scheduledStart = *m_scheduledStart->date(),
            .estimatedCost = m_estimatedCost->text(),
            .downtime = m_downtime->text(),
            .requiresFollowup = m_followUp->isChecked()};
}

QCoro::Task<> EmWorkOrderCreate::_save()
{
    if (!validate()) {
        FormTextField::revealFirstFailed(m_scroll);
        co_return;
    }
    QPointer<EmWorkOrderCreate> self(this);
    CCommon::showBusyOverlay(QStringLiteral("Saving..."));
    const std::optional<UserInfoModel> &user = UserSession::current().user();
    EMWorkOrderModel record =
        WorkOrderFormRules::newWorkOrder(fields(), ProviderContainer::current().read(runClockProvider).now(),
                                         user ? user->ID : 0, CCommon::currentUserFullName());
    const BaseResult result = co_await m_add->save(std::move(record));
    CCommon::dismissBusyOverlay();
    if (!self)
        co_return;
    if (result.Status == 1)
        woCreateShowList();
    else
        CCNotifiers(this).showErrorMessage(result.Message);
}

#include "moc_EmWorkOrderCreate.cpp"
