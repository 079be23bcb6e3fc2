/*
 * Builds the page where one maintenance work order is typed in and saved. The constructor asks for
 * the create right and puts either the form or a refusal above the navigation bar, so the field
 * pointers are set only when the right is there. A press on the save button starts FormSave with
 * three callbacks: validate() checks the fields, _submitForm() turns them into a record and sends
 * it, and the last one reads the reply. The start time lives in _scheduledStart rather than in a
 * widget; pickStart() changes it and rewrites its caption.
 */
#include "EMMaintenanceSchedule.h"

#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "core/utils/RunClock.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Model/MaintenanceScheduleRules.h"
#include "features/EquipmentMaintenance/Model/PmScheduleFormRules.h"
#include "features/EquipmentMaintenance/Presentation/EMBottomNavbar.h"
#include "features/EquipmentMaintenance/Presentation/Shared/EmSectionCard.h"
#include "features/EquipmentMaintenance/State/ScheduleWorkOrderProviders.h"
#include "features/EquipmentMaintenance/State/SelectedEquipmentMaintenancePage.h"
#include "lib/ui/CalendarDialog.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/FormSave.h"
#include "widgets/FormTextArea.h"
#include "widgets/FormTextField.h"
#include "widgets/NoAccessView.h"
#include "widgets/ToggleSwitch.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The form follows the viewport up to this width. In a viewport 1000 wide the content stays at 640
// with 180 free on either side, and its side margins of 12 leave 616 for the card.
constexpr int maintenanceFormWidth = 640;

// Shared set-up of the equipment id, cost and downtime fields. The entry stays text throughout:
// `check` judges it as text, and _submitForm() hands it on as text.
FormTextField *maintenanceNumberField(const QString &name, const QString &icon, const QString &label,
                                      FormTextField::Check check, const QString &text = {})
{
    auto *field = new FormTextField(name, icon, label, std::move(check));
    field->setCheckWhileTyping(false);
    // This is a hint for on-screen keyboards and blocks nothing: letters can still arrive from a
    // hardware keyboard or by pasting, so `check` has to cope with them.
    field->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field->setText(text);
    return field;
}

} // namespace

// _scheduledStart must have its value before the body runs, because buildStartTile() writes it
// into the caption. Until a day is picked, it is the moment the page was opened.
EMMaintenanceSchedule::EMMaintenanceSchedule(QWidget *parent)
    : QWidget(parent), _scheduledStart(ProviderContainer::current().read(runClockProvider).now())
{
    setObjectName(QStringLiteral("emMaintenanceSchedule"));
    ProviderContainer::current()
        .read(selectedEquipmentMaintenancePage)
        .selectPageOf(AppPage::of<Pages::EMMaintenanceSchedule>());
    CCommon::autoHideLoadingModal(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarSubPage(QStringLiteral("Equipment Maintenance"),
                                        QStringLiteral("Maintenance Schedule"),
                                        AppBarSubPage::withoutBack()));
    const UserProfileAccessModel rights = CCommon::getUserProfileMenuAccessByMenuCode(
        QStringLiteral("EQM_WORK_ORDER_MANAGE"), QStringLiteral("EQM"));
    // Both branches take the stretch of 1, which keeps the navigation bar at the bottom with or
    // without the right. Without it buildForm() never runs, so the members it fills stay null;
    // nothing that reads them can start, as the buttons are missing too.
    if (rights.canCreate())
        layout->addWidget(buildForm(), 1);
    else
        layout->addWidget(new NoAccessView(QStringLiteral("You don't have permission to view this page.")),
                          1);
    layout->addWidget(new EMBottomNavbar);
}

QWidget *EMMaintenanceSchedule::buildForm()
{
    _woNumberController =
        new FormTextField(QStringLiteral("woNumberField"), QStringLiteral("confirmation_number"),
                          QStringLiteral("Work Order #"), MaintenanceScheduleRules::workOrderNumberError);
    // Set up here and not by maintenanceNumberField(), which would also ask for a numeric
    // keyboard.
    _woNumberController->setCheckWhileTyping(false);
    _equipmentIdController =
        maintenanceNumberField(QStringLiteral("equipmentIdField"), QStringLiteral("build"),
                               QStringLiteral("Equipment ID"), MaintenanceScheduleRules::equipmentIdError);
    _issueDescController = new FormTextArea(QStringLiteral("issueField"), QStringLiteral("description"),
                                            QStringLiteral("Issue Description"), 3);
    // The text area is given no check of its own, unlike the fields around it. The page therefore
    // keeps this label, and both validate() and the handler below have to drive it.
    m_issueError = BrandLook::label({}, BrandLook::textFont(12), &AppColorScheme::error);
    m_issueError->setObjectName(QStringLiteral("issueField_error"));
    m_issueError->setWordWrap(true);
    m_issueError->hide();
    // Typing rechecks the issue only while its error is showing, so an untouched form does not
    // complain at the first letter, yet a shown error follows each later change. isVisibleTo(this)
    // asks whether the label itself was hidden and does not depend on the page being on screen.
    connect(_issueDescController->textEdit(), &QPlainTextEdit::textChanged, this, [this] {
        if (m_issueError->isVisibleTo(this))
            BrandLook::showFieldError(_issueDescController, m_issueError,
                                      MaintenanceScheduleRules::issueError(_issueDescController->text()));
    });
    _assignedToController = new FormTextField(QStringLiteral("assignedToField"), QStringLiteral("person"),
                                              QStringLiteral("Assigned To"));
    _estCostController = maintenanceNumberField(
        QStringLiteral("estCostField"), QStringLiteral("attach_money"), QStringLiteral("Est. Cost ($)"),
        MaintenanceScheduleRules::wholeNumberError, QStringLiteral("0"));
    _downtimeController = maintenanceNumberField(
        QStringLiteral("downtimeField"), QStringLiteral("timer"), QStringLiteral("Downtime (Mins)"),
        MaintenanceScheduleRules::wholeNumberError, QStringLiteral("0"));
    auto *numbers = new QHBoxLayout;
    numbers->setSpacing(12);
    // Top alignment keeps the two fields level when one of them grows taller than the other.
    numbers->addWidget(_estCostController, 1, Qt::AlignTop);
    numbers->addWidget(_downtimeController, 1, Qt::AlignTop);
    m_followUp = new ToggleSwitch(QStringLiteral("Requires Follow-up?"));
    m_followUp->setObjectName(QStringLiteral("followUpSwitch"));

    auto *save = new QPushButton(QStringLiteral("SAVE WORK ORDER"));
    save->setObjectName(QStringLiteral("saveWorkOrderButton"));
    save->setProperty("role", "filled");
    save->setMinimumHeight(48);
    BrandLook::setIcon(save, QStringLiteral("save"), BrandLook::ink(&AppColorScheme::onPrimary));

    auto *card = new EmSectionCard(QStringLiteral("build"), QStringLiteral("New Work Order"));
    QVBoxLayout *body = card->body();
    body->addWidget(_woNumberController);
    body->addWidget(_equipmentIdController);
    body->addWidget(_issueDescController);
    body->addWidget(m_issueError);
    body->addWidget(_assignedToController);
    body->addWidget(buildStartTile());
    body->addLayout(numbers);
    body->addWidget(m_followUp);
    body->addWidget(save);

    auto *content = new QWidget;
    content->setMaximumWidth(maintenanceFormWidth);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 16, 12, 16);
    column->addWidget(card);
    column->addStretch();
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("maintenanceScheduleScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    // The card keeps to its width in the middle of a wide page.
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The content has its layout by now, which QScrollArea needs in order to size it. The scroll
    // area owns it from here on.
    m_scroll->setWidget(content);
    // `check` and `send` reach the fields through `this`; `finish` captures nothing and works from
    // the reply alone, so it does not depend on the page.
    auto *flow = new FormSave(this, m_scroll,
                              {.check = [this] { return validate(); },
                               .send = [this] { return _submitForm(); },
                               .finish = [](const BaseResult &result) -> std::optional<QString> {
                                   // A Status other than 1 is a refusal: its Message is handed
                                   // back for showing and the page stays as it is. An empty
                                   // optional means there is nothing to report.
                                   if (result.Status != 1)
                                       return result.Message;
                                   AppShell::show(AppPage::of<Pages::EMEquipments>());
                                   return std::nullopt;
                               }});
    // With `flow` as context the connection ends when `flow` is destroyed, so a click cannot reach
    // a dead object. The save is a coroutine, which a click handler cannot await, hence the spawn.
    connect(save, &QPushButton::clicked, flow, [flow] { Zone::spawn(flow->save()); });
    return m_scroll;
}

// A button without text of its own: the caption and the calendar glyph are labels in a layout
// inside it. Plain labels pass mouse presses on to their parent, so a click on either still
// presses the button. The button's own size hint does not count the inner layout, which is why a
// minimum height is set.
QWidget *EMMaintenanceSchedule::buildStartTile()
{
    auto *tile = new QPushButton;
    tile->setObjectName(QStringLiteral("scheduledStartTile"));
    tile->setProperty("role", "outlined");
    tile->setMinimumHeight(46);
    tile->setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(10);
    m_startText = BrandLook::label({}, BrandLook::textFont(15), &AppColorScheme::onSurface);
    m_startText->setObjectName(QStringLiteral("scheduledStartText"));
    // pickStart() writes the same caption again after a choice; a change of wording has to be made
    // in both places.
    m_startText->setText(QStringLiteral("Scheduled Start: ") +
                         PmScheduleFormRules::dateText(_scheduledStart));
    row->addWidget(m_startText, 1);
    auto *icon = new QLabel;
    BrandLook::setGlyph(icon, QStringLiteral("calendar_today"), 20, BrandLook::ink(&AppColorScheme::primary));
    row->addWidget(icon);
    connect(tile, &QPushButton::clicked, this, [this] { Zone::spawn(pickStart()); });
    return tile;
}

QCoro::Task<> EMMaintenanceSchedule::pickStart()
{
    // The page can be destroyed while the calendar is open. The guard is taken before the wait and
    // asked before any member is touched again.
    QPointer<EMMaintenanceSchedule> self(this);
    const std::optional<QDate> chosen =
        co_await CalendarDialog::pick(this, _scheduledStart.date(), MaintenanceScheduleRules::firstDate,
                                      MaintenanceScheduleRules::lastDate);
    // An empty choice leaves both the start and its caption as they were.
    if (!self || !chosen)
        co_return;
    // The calendar yields a day without a time; pickedStart() makes the full start from it, so the
    // time of day from opening the page is not carried over here.
    _scheduledStart = MaintenanceScheduleRules::pickedStart(*chosen);
    m_startText->setText(QStringLiteral("Scheduled Start: ") +
                         PmScheduleFormRules::dateText(_scheduledStart));
}

// Runs every check even after one has failed, so that all errors show at once. For that the call
// stands left of `&&`: with a bad work order number and a bad cost, `valid` is false after the
// first line, yet the cost is still checked. Written as `valid && ...validate()`, it would be
// skipped. The assignee and the start are not checked.
bool EMMaintenanceSchedule::validate()
{
    bool valid = _woNumberController->validate();
    valid = _equipmentIdController->validate() && valid;
    const std::optional<QString> issue = MaintenanceScheduleRules::issueError(_issueDescController->text());
    BrandLook::showFieldError(_issueDescController, m_issueError, issue);
    valid = !issue && valid;
    valid = _estCostController->validate() && valid;
    valid = _downtimeController->validate() && valid;
    return valid;
}

// Reads the fields before the wait, so the record is complete by then and later typing does not
// alter what is sent. The record and the watch live in the coroutine's frame until the reply.
QCoro::Task<BaseResult> EMMaintenanceSchedule::_submitForm()
{
    // The clock is read afresh for the record: this is the time of saving, whereas _scheduledStart
    // may still hold the time of opening.
    const EMWorkOrderModel workOrder = MaintenanceScheduleRules::record(
        MaintenanceScheduleRules::Fields{.workOrderNumber = _woNumberController->text(),
                                         .equipmentId = _equipmentIdController->text(),
                                         .issueDescription = _issueDescController->text(),
                                         .assignedTo = _assignedToController->text(),
                                         .scheduledStart = _scheduledStart,
                                         .estimatedCost = _estCostController->text(),
                                         .downtimeMinutes = _downtimeController->text(),
                                         .requiresFollowup = m_followUp->isChecked()},
        CCommon::currentUserFullName(), ProviderContainer::current().read(runClockProvider).now());
    // Held until the reply, so that the call is not let go with the page.
    const Watch<WorkOrderAdd> add = ProviderContainer::current().watch(workOrderAddProvider);
    co_return co_await add->save(workOrder);
}

#include "moc_EMMaintenanceSchedule.cpp"
