/*
 * Supplies the parts of the shared schedule form that are particular to creating a record. The
 * constructor gives build() the starting values and a context card for choosing the place, and the
 * app bar title follows the equipment picked in that card. The overrides then check the place,
 * turn the form's fields into a new record, send it through the watched add provider, and leave
 * for the return page with a success message.
 */
#include "EmPMScheduleAdd.h"

#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/models/EMPriorityLevel.h"
#include "core/navigation/Shell.h"
#include "core/session/UserSession.h"
#include "core/utils/RunClock.h"
#include "features/EquipmentMaintenance/Presentation/Shared/ScheduleContextCard.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"

#include <QLabel>
#include <QPointer>

EmPMScheduleAdd::EmPMScheduleAdd(Pages::EmPMScheduleAdd page, QWidget *parent)
    : PmScheduleForm(parent), m_page(std::move(page))
{
    ProviderContainer &run = ProviderContainer::current();
    m_add = run.watch(pmScheduleAddProvider, this);
    m_context = new ScheduleContextCard(m_page.place);
    connect(m_context, &ScheduleContextCard::equipmentNameChanged, this,
            [this](const QString &name) { showTitle(name); });
    auto *hint = BrandLook::label(QStringLiteral("Fill all required fields"), BrandLook::textFont(13),
                                  &AppColorScheme::onSurfaceVariant);
    hint->setWordWrap(true);
    build({.objectName = QStringLiteral("emPMScheduleAdd"),
           .caption = QStringLiteral("Equipment Maintenance"),
           .title = QStringLiteral("New PM Schedule"),
           .back = [this] { AppShell::show(m_page.returnPage.value_or(AppPage())); },
           .context = m_context,
           .saveRowText = hint,
           .saveText = QStringLiteral("Save PM Schedule"),
           .priorities = EMPriorityLevel::labels(),
           .initial = {.priority = QStringLiteral("Medium"),
                       .duration = QStringLiteral("0"),
                       .startDate = run.read(runClockProvider).now()}});
    // The connection above reports only later changes, so a name the card already holds from the
    // page's place is put in the title here.
    showTitle(m_context->chosen().equipmentName);
}

void EmPMScheduleAdd::showTitle(const QString &equipmentName)
{
    appBar()->setTitle(equipmentName.isEmpty() ? QStringLiteral("New PM Schedule")
                                               : QStringLiteral("New PM Schedule — ") + equipmentName);
}

bool EmPMScheduleAdd::validateContext()
{
    return m_context->validate();
}

EmPMScheduleModel EmPMScheduleAdd::record(const PmScheduleFormRules::Fields &fields)
{
    // Without a signed-in user the schedule is made with user ID 0.
    const std::optional<UserInfoModel> &user = UserSession::current().user();
    return PmScheduleFormRules::newSchedule(fields, ProviderContainer::current().read(runClockProvider).now(),
                                            user ? user->ID : 0, CCommon::currentUserFullName());
}

QCoro::Task<BaseResult> EmPMScheduleAdd::send(EmPMScheduleModel record)
{
    // The form works with a BaseResult, so only that part of the provider's reply is passed on.
    const ApiResult reply = co_await m_add->save(std::move(record));
    co_return reply.BHGResposneBase;
}

void EmPMScheduleAdd::saved(const EmPMScheduleModel &)
{
    // The window is looked up before navigating, because showing another page may destroy this
    // form. QPointer turns null if the window goes too, and the message is then skipped.
    const QPointer<QWidget> root = window();
    AppShell::show(m_page.returnPage.value_or(AppPage()));
    if (root)
        CCNotifiers(root).showSuccessMessage(QStringLiteral("PM Schedule saved."));
}

#include "moc_EmPMScheduleAdd.cpp"
