/*
 * Builds the form for a new work order, checks it and sends it. A place card and a set of shared
 * editors hold the input; the card builders only lay the editors' widgets out, details on the left
 * and scheduling on the right. A change of place or field runs the whole check again. On save, the
 * chosen place, the editors' values, the current time and the signed-in user become one order,
 * which is sent through the add provider; Status 1 opens the work-order list, and another status
 * hands back its message.
 */
#include "EmWorkOrderCreate.h"

#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/session/UserSession.h"
#include "core/utils/RunClock.h"
#include "features/EquipmentMaintenance/Presentation/EMBottomNavbar.h"
#include "features/EquipmentMaintenance/Presentation/Shared/EmSectionCard.h"
#include "features/EquipmentMaintenance/Presentation/Shared/FormColumns.h"
#include "features/EquipmentMaintenance/Presentation/Shared/FormDateField.h"
#include "features/EquipmentMaintenance/Presentation/Shared/ScheduleContextCard.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/WorkOrderEditors.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/FormSave.h"
#include "widgets/FormTextArea.h"
#include "widgets/FormTextField.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int woCreateTwoColumnWidth = 900;
constexpr int woCreateSchedulingWidth = 360;

// Shared by the back button and a successful save, so both ways out of the form end at the list.
void woCreateShowList()
{
    AppShell::show(AppPage::of<Pages::EmWorkOrderMain>());
}

} // namespace

EmWorkOrderCreate::EmWorkOrderCreate(const Pages::EmWorkOrderCreate &page, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("emWorkOrderCreate"));
    m_add = ProviderContainer::current().watch(workOrderAddProvider, this);
    m_context = new ScheduleContextCard(page.place, ScheduleContextCard::Mode::NewWorkOrder);
    connect(m_context, &ScheduleContextCard::locationChosen, this, [this] { edited(); });
    // Must come before the card builders, which dereference m_editors. The edited signal is
    // connected only after construction, so filling in the opening values cannot set off a check.
    m_editors = new WorkOrderEditors(
        {.requestTypes = WorkOrderFormRules::requestTypeChoices(),
         .priorities = WorkOrderFormRules::priorityChoices(),
         .statuses = WorkOrderFormRules::statusChoices(),
         .issueIcon = QStringLiteral("report_problem"),
         .scheduledStartIcon = QStringLiteral("play_circle_outline"),
         .followUpName = QStringLiteral("followUpSwitch")},
        WorkOrderFormRules::opening(ProviderContainer::current().read(runClockProvider).now(),
                                    CCommon::currentUserFullName()),
        this);
    connect(m_editors, &WorkOrderEditors::edited, this, [this] { edited(); });

    auto *columns = new FormColumns(woCreateTwoColumnWidth, woCreateSchedulingWidth);
    columns->left()->addWidget(m_context);
    columns->left()->addWidget(_buildDetailsCard());
    columns->left()->addStretch();
    columns->right()->addWidget(_buildSchedulingCard());
    columns->right()->addStretch();
    // Has to be set before _buildSaveStrip runs, because the strip passes the pointer on to
    // FormSave by value.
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
    const WorkOrderEditors &e = *m_editors;
    // The list gives the order in which the fields enter the card; the issue's error comes
    // straight after the issue so that the two stay together.
    for (QWidget *field : std::initializer_list<QWidget *>{
             e.requestTypeChoice(), e.priorityChoice(), e.statusChoice(), e.issue(), e.issueError(),
             e.rootCause(), e.correctiveAction(), e.requestedBy(), e.assignedTo()})
        card->body()->addWidget(field);
    return card;
}

QWidget *EmWorkOrderCreate::_buildSchedulingCard()
{
    auto *card = new EmSectionCard(QStringLiteral("event"), QStringLiteral("Scheduling & Cost"));
    const WorkOrderEditors &e = *m_editors;
    for (QWidget *field :
         std::initializer_list<QWidget *>{e.scheduledStart(), e.estimatedCost(), e.downtime(), e.followUp()})
        card->body()->addWidget(field);
    return card;
}

QWidget *EmWorkOrderCreate::_buildSaveStrip()
{
    auto *save = new QPushButton(QStringLiteral("Save Work Order"));
    save->setObjectName(QStringLiteral("saveWorkOrderButton"));
    save->setProperty("role", "filled");
    save->setMinimumHeight(44);
    BrandLook::setIcon(save, QStringLiteral("save"), BrandLook::ink(&AppColorScheme::onPrimary));
    auto *flow = new FormSave(this, m_scroll,
                              {.check = [this] { return validate(); },
                               .send =
                                   [this] {
                                       // The clock is read again at each save, so the order gets
                                       // the time of sending and not the time the form was opened.
                                       // With nobody signed in, the user id sent is 0.
                                       const std::optional<UserInfoModel> &user = UserSession::current().user();
                                       return m_add->save(WorkOrderFormRules::newWorkOrder(
                                           m_editors->read(m_context->chosen()),
                                           ProviderContainer::current().read(runClockProvider).now(),
                                           user ? user->ID : 0, CCommon::currentUserFullName()));
                                   },
                               .finish = [](const BaseResult &result) -> std::optional<QString> {
                                   // Only Status 1 counts as saved. With Status 0 and a message,
                                   // for example, that message is returned and the page does not
                                   // change; an empty optional means there is nothing to report.
                                   if (result.Status != 1)
                                       return result.Message;
                                   woCreateShowList();
                                   return std::nullopt;
                               }});
    // The save is a coroutine, so the click only starts it and returns at once. With flow as the
    // context object, the connection ends when flow is destroyed.
    connect(save, &QPushButton::clicked, flow, [flow] { Zone::spawn(flow->save()); });
    auto *hint = BrandLook::label(QStringLiteral("Fill all required fields"), BrandLook::textFont(13),
                                  &AppColorScheme::onSurfaceVariant);
    hint->setWordWrap(true);
    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("workOrderSaveStrip"));
    // The 8-pixel margins above and below leave 48 of the 64 pixels, enough for the button's
    // minimum height of 44.
    strip->setFixedHeight(64);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(16, 8, 16, 8);
    row->addWidget(hint, 1);
    row->addWidget(save);
    MessageBarHost::markBottomBar(strip);
    return strip;
}

void EmWorkOrderCreate::edited()
{
    validate();
}

bool EmWorkOrderCreate::validate()
{
    // The place is checked into a variable first and the editors stand left of &&, so both checks
    // run even when one fails. Putting the place check on the right would skip it whenever the
    // editors fail.
    const bool placed = m_context->validate();
    return m_editors->validate() && placed;
}

#include "moc_EmWorkOrderCreate.cpp"
