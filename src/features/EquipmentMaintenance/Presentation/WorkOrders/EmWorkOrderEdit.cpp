#include "EmWorkOrderEdit.h"

#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "features/EquipmentMaintenance/Presentation/EMBottomNavbar.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmSectionBuilderCard.h"
#include "features/EquipmentMaintenance/Presentation/Shared/FormDateField.h"
#include "features/EquipmentMaintenance/Presentation/Shared/ScheduleContextCard.h"
#include "features/EquipmentMaintenance/State/WorkOrderFormRules.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/FormTextArea.h"
#include "widgets/FormTextField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A drop-down of fixed labels under its caption.
QWidget *woEditChoice(const QString &caption, QComboBox *combo, const QStringList &choices,
                      const QString &chosen)
{
    combo->setMinimumHeight(44);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(8);
    combo->addItems(choices);
    combo->setCurrentIndex(std::max<qsizetype>(0, choices.indexOf(chosen)));
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(BrandLook::label(caption, BrandLook::textFont(13, QFont::DemiBold),
                                       &AppColorScheme::onSurfaceVariant));
    column->addWidget(combo);
    return box;
}

QComboBox *woEditCombo(const char *objectName)
{
    auto *combo = new QComboBox;
    combo->setObjectName(QLatin1String(objectName));
    return combo;
}

FormTextField *woEditNumber(const QString &objectName, const QString &icon, const QString &label,
                            FormTextField::Check check, const QString &text)
{
    auto *field = new FormTextField(objectName, icon, label, std::move(check));
    field->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field->setText(text);
    return field;
}

} // namespace

EmWorkOrderEdit::EmWorkOrderEdit(Pages::EmWorkOrderEdit page, QWidget *parent)
    : QWidget(parent), m_page(std::move(page))
{
    setObjectName(QStringLiteral("emWorkOrderEdit"));
    m_update = ProviderContainer::current().watch(workOrderUpdateProvider, this);
    const WorkOrderEditRules::Fields initial = WorkOrderEditRules::opened(m_page.workOrder);
    m_sections = initial.sections;

    m_details = _buildDetailsCard(initial);
    m_procedure = new PmSectionBuilderCard(
        m_sections, [this](const QList<EmPMSectionModel> &sections) { m_sections = sections; });

    m_sideColumn = new QWidget;
    auto *side = new QVBoxLayout(m_sideColumn);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(16);
    side->addWidget(_buildSchedulingCard(initial));
    side->addWidget(_buildResolutionCard(initial));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    // Narrow sides, so that the procedure's tiles fit a phone's width.
    column->setContentsMargins(8, 16, 8, 16);
    m_grid = new QGridLayout;
    m_grid->setSpacing(16);
    m_grid->setColumnStretch(0, 1);
    column->addLayout(m_grid);
    column->addStretch();
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("woEditScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(content);
    arrange(false);

    const EMWorkOrderModel asOpened = m_page.workOrder;
    const std::optional<AppPage> returnPage = m_page.returnPage;
    auto *appBar = new AppBarSubPage(
        QStringLiteral("Equipment Maintenance"), QStringLiteral("Edit Work Order"),
        AppBarSubPage::backButton(QStringLiteral("woEditBackButton"), [asOpened, returnPage] {
            AppShell::show(AppPage::of(Pages::EmWorkOrderView{returnPage, asOpened}));
        }));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(appBar);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(BrandLook::divider(this));
    layout->addWidget(_buildSaveRow());
    layout->addWidget(new EMBottomNavbar);
}

ScheduleContextCard *EmWorkOrderEdit::_buildDetailsCard(const WorkOrderEditRules::Fields &initial)
{
    const EMWorkOrderModel &order = m_page.workOrder;
    // The place fields open the card, as the work order's own.
    auto *card = new ScheduleContextCard({.locationId = initial.locationId,
                                          .locationName = initial.locationName,
                                          .roomId = initial.roomId,
                                          .roomName = initial.roomName,
                                          .equipmentId = initial.equipmentId},
                                         ScheduleContextCard::Mode::Edit);
    card->setObjectName(QStringLiteral("woEditDetailsCard"));
    card->setTitle(QStringLiteral("Work Order Details"));
    card->setLocationCaption(QStringLiteral("Location"));

    m_requestType = woEditCombo("requestTypeCombo");
    auto *requestType = woEditChoice(QStringLiteral("Request Type"), m_requestType,
                                     WorkOrderEditRules::requestTypeChoices(order), initial.requestType);
    m_requestType->setEnabled(!WorkOrderEditRules::isPreventive(order));
    m_priority = woEditCombo("priorityCombo");
    auto *priority = woEditChoice(QStringLiteral("Priority"), m_priority,
                                  WorkOrderEditRules::priorityChoices(order), initial.priority);
    m_status = woEditCombo("statusCombo");
    auto *status = woEditChoice(QStringLiteral("Status"), m_status, WorkOrderEditRules::statusChoices(order),
                                initial.status);

    _issueCtrl = new FormTextArea(QStringLiteral("issueField"), QStringLiteral("description"),
                                  QStringLiteral("Issue Description"), 4);
    _issueCtrl->setText(initial.issueDescription);
    m_issueError = BrandLook::label({}, BrandLook::textFont(12), &AppColorScheme::error);
    m_issueError->setObjectName(QStringLiteral("issueField_error"));
    m_issueError->hide();
    connect(_issueCtrl->textEdit(), &QPlainTextEdit::textChanged, this, [this] {
        if (m_issueError->isVisibleTo(this))
            BrandLook::showFieldError(_issueCtrl, m_issueError,
                                      WorkOrderFormRules::issueError(_issueCtrl->text()));
    });
    _requestedByCtrl = new FormTextField(QStringLiteral("requestedByField"), QStringLiteral("person"),
                                         QStringLiteral("Requested By"), WorkOrderFormRules::requiredError);
    _requestedByCtrl->setText(initial.requestedBy);
    _assignedToCtrl = new FormTextField(QStringLiteral("assignedToField"), QStringLiteral("engineering"),
                                        QStringLiteral("Assigned To"), WorkOrderFormRules::requiredError);
    _assignedToCtrl->setText(initial.assignedTo);

    for (QWidget *field : {requestType, priority, status, static_cast<QWidget *>(_issueCtrl),
                           static_cast<QWidget *>(m_issueError), static_cast<QWidget *>(_requestedByCtrl),
                           static_cast<QWidget *>(_assignedToCtrl)})
        card->body()->addWidget(field);
    return card;
}

QWidget *EmWorkOrderEdit::_buildSchedulingCard(const WorkOrderEditRules::Fields &initial)
{
    using WorkOrderFormRules::wholeNumberError;
    auto *card = new EmSectionCard(QStringLiteral("schedule"), QStringLiteral("Scheduling & Cost"));
    card->setObjectName(QStringLiteral("woEditSchedulingCard"));
    const auto dateField = [](const QString &name, const QString &caption, const QString &icon,
                              const std::optional<QDateTime> &value) {
        auto *field = new FormDateField(name, caption, icon);
        field->setDate(value);
        return field;
    };
    m_scheduledStart = dateField(QStringLiteral("scheduledStartField"), QStringLiteral("Scheduled Start"),
                                 QStringLiteral("event"), initial.scheduledStart);
    m_actualStart = dateField(QStringLiteral("actualStartField"), QStringLiteral("Actual Start (optional)"),
                              QStringLiteral("play_circle_outline"), initial.actualStart);
    m_actualEnd = dateField(QStringLiteral("actualEndField"), QStringLiteral("Actual End (optional)"),
                            QStringLiteral("stop_circle"), initial.actualEnd);
    _estimatedCostCtrl =
        woEditNumber(QStringLiteral("estimatedCostField"), QStringLiteral("attach_money"),
                     QStringLiteral("Estimated Cost"), wholeNumberError, initial.estimatedCost);
    _actualCostCtrl = woEditNumber(QStringLiteral("actualCostField"), QStringLiteral("payments"),
                                   QStringLiteral("Actual Cost (optional)"),
                                   WorkOrderEditRules::actualCostError, initial.actualCost);
    _downtimeCtrl = woEditNumber(QStringLiteral("downtimeField"), QStringLiteral("timer"),
                                 QStringLiteral("Downtime (minutes)"), wholeNumberError, initial.downtime);
    m_followup = new QCheckBox(QStringLiteral("Requires Follow-up"));
    m_followup->setObjectName(QStringLiteral("followupSwitch"));
    m_followup->setChecked(initial.requiresFollowup);
    for (QWidget *field : {static_cast<QWidget *>(m_scheduledStart), static_cast<QWidget *>(m_actualStart),
                           static_cast<QWidget *>(m_actualEnd), static_cast<QWidget *>(_estimatedCostCtrl),
                           static_cast<QWidget *>(_actualCostCtrl), static_cast<QWidget *>(_downtimeCtrl),
                           static_cast<QWidget *>(m_followup)})
        card->body()->addWidget(field);
    return card;
}

QWidget *EmWorkOrderEdit::_buildResolutionCard(const WorkOrderEditRules::Fields &initial)
{
    auto *card = new EmSectionCard(QStringLiteral("build"), QStringLiteral("Resolution & Closure"));
    card->setObjectName(QStringLiteral("woEditResolutionCard"));
    _rootCauseCtrl = new FormTextArea(QStringLiteral("rootCauseField"), QStringLiteral("search"),
                                      QStringLiteral("Root Cause (optional)"), 3);
    _rootCauseCtrl->setText(initial.rootCause);
    _correctiveActionCtrl = new FormTextArea(QStringLiteral("correctiveActionField"), QStringLiteral("build"),
                                             QStringLiteral("Corrective Action (optional)"), 3);
    _correctiveActionCtrl->setText(initial.correctiveAction);
    _closedByCtrl = new FormTextField(QStringLiteral("closedByField"), QStringLiteral("person_outline"),
                                      QStringLiteral("Closed By (optional)"));
    _closedByCtrl->setText(initial.closedBy);
    card->body()->addWidget(_rootCauseCtrl);
    card->body()->addWidget(_correctiveActionCtrl);
    card->body()->addWidget(_closedByCtrl);
    return card;
}

QWidget *EmWorkOrderEdit::_buildSaveRow()
{
    auto *number = BrandLook::label(m_page.workOrder.workOrderNumber, BrandLook::textFont(14, QFont::Bold),
                                    &AppColorScheme::onSurface);
    number->setObjectName(QStringLiteral("woEditNumber"));
    number->setTextFormat(Qt::PlainText);
    number->setWordWrap(true);
    auto *save = new QPushButton(QStringLiteral("Save Changes"));
    save->setObjectName(QStringLiteral("saveWorkOrderButton"));
    save->setProperty("role", "filled");
    save->setMinimumHeight(44);
    BrandLook::setIcon(save, QStringLiteral("save"), BrandLook::ink(&AppColorScheme::onPrimary));
    connect(save, &QPushButton::clicked, this, [this] { Zone::spawn(_save()); });
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("woEditSaveRow"));
    row->setMinimumHeight(64);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(16, 8, 16, 8);
    line->addWidget(number, 1);
    line->addWidget(save);
    MessageBarHost::keepClear(row);
    return row;
}

void EmWorkOrderEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool wide = event->size().width() >= twoColumnsFrom;
    if (wide != m_twoColumns)
        arrange(wide);
}

void EmWorkOrderEdit::arrange(bool twoColumns)
{
    m_twoColumns = twoColumns;
    for (QWidget *part : {static_cast<QWidget *>(m_details), m_sideColumn, m_procedure})
        m_grid->removeWidget(part);
    if (twoColumns) {
        m_sideColumn->setFixedWidth(sideColumnWidth);
        m_grid->addWidget(m_details, 0, 0, Qt::AlignTop);
        m_grid->addWidget(m_sideColumn, 0, 1, Qt::AlignTop);
    } else {
        // Scheduling and resolution follow the details in the same order, so their column moves whole.
        m_sideColumn->setMinimumWidth(0);
        m_sideColumn->setMaximumWidth(QWIDGETSIZE_MAX);
        m_grid->addWidget(m_details, 0, 0, 1, 2);
        m_grid->addWidget(m_sideColumn, 1, 0, 1, 2);
    }
    m_grid->addWidget(m_procedure, 2, 0, 1, 2);
}

WorkOrderEditRules::Fields EmWorkOrderEdit::fields() const
{
    const ScheduleContextCard::Context &place = m_details->chosen();
    return WorkOrderEditRules::Fields{
        .locationId = place.locationId,
        .locationName = place.locationName,
        .roomId = place.roomId,
        .roomName = place.roomName,
        .equipmentId = place.equipmentId,
        .requestType = m_requestType->currentText(),
        .priority = m_priority->currentText(),
        .status = m_status->currentText(),
        .issueDescription = _issueCtrl->text(),
        .requestedBy = _requestedByCtrl->text(),
        .assignedTo = _assignedToCtrl->text(),
        .scheduledStart = m_scheduledStart->date().value_or(m_page.workOrder.scheduledStart),
        .actualStart = m_actualStart->date().value_or(m_page.workOrder.actualStart),
        .actualEnd = m_actualEnd->date(),
        .estimatedCost = _estimatedCostCtrl->text(),
        .actualCost = _actualCostCtrl->text(),
        .downtime = _downtimeCtrl->text(),
        .requiresFollowup = m_followup->isChecked(),
        .rootCause = _rootCauseCtrl->text(),
        .correctiveAction = _correctiveActionCtrl->text(),
        .closedBy = _closedByCtrl->text(),
        .sections = m_sections};
}

bool EmWorkOrderEdit::validate()
{
    const std::optional<QString> issue = WorkOrderFormRules::issueError(_issueCtrl->text());
    BrandLook::showFieldError(_issueCtrl, m_issueError, issue);
    bool valid = !issue;
    for (FormTextField *field :
         {_requestedByCtrl, _assignedToCtrl, _estimatedCostCtrl, _actualCostCtrl, _downtimeCtrl})
        valid = field->validate() && valid;
    return valid;
}

QCoro::Task<> EmWorkOrderEdit::_save()
{
    if (!validate()) {
        FormTextField::revealFirstFailed(m_scroll);
        co_return;
    }
    QPointer<EmWorkOrderEdit> self(this);
    CCommon::showBusyOverlay(QStringLiteral("Saving..."));
    const EMWorkOrderModel sent = WorkOrderEditRules::applied(m_page.workOrder, fields());
    const BaseResult result = co_await m_update->update(sent);
    CCommon::dismissBusyOverlay();
    if (!self)
        co_return;
    if (result.Status == 1)
        AppShell::show(AppPage::of(Pages::EmWorkOrderView{AppPage::of<Pages::EmWorkOrderMain>(), sent}));
    else
        CCNotifiers(this).showErrorMessage(result.Message);
}

#include "moc_EmWorkOrderEdit.cpp"
