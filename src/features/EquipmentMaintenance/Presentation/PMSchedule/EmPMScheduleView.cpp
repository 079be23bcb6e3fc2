/*
 * Fills an OwnedRecordBar with the page's texts, rights key, owner id and callbacks, and stacks
 * the bar made from it above the schedule's detail body. The callbacks run long after the
 * constructor has returned, so each captures its own copy of what it needs from the page.
 */
#include "EmPMScheduleView.h"

#include "EmPMScheduleDetailBody.h"
#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "features/EquipmentMaintenance/Presentation/Shared/OwnedRecordBar.h"
#include "features/EquipmentMaintenance/State/ScheduleWorkOrderProviders.h"
#include "widgets/AppBarSubPage.h"

#include <QVBoxLayout>

EmPMScheduleView::EmPMScheduleView(Pages::EmPMScheduleView page, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("emPMScheduleView"));
    CCommon::autoHideLoadingModal(this);

    // Used just in the delete question; an untitled schedule is asked about as "this schedule".
    const QString title =
        page.schedule.title.isEmpty() ? QStringLiteral("this schedule") : page.schedule.title;
    OwnedRecordBar bar;
    bar.caption = QStringLiteral("Preventive Maintenance");
    bar.title = QStringLiteral("Schedule Details");
    bar.rightsMenu = QStringLiteral("EQM_PM_SCHEDULE_MANAGE");
    bar.ownerId = page.schedule.createdById;
    bar.namePrefix = QStringLiteral("pmSchedule");
    // With no return page set, back leads to the schedule management page.
    bar.back = [page] { AppShell::show(page.returnPage.value_or(AppPage::of<Pages::EmPMScheduleManage>())); };
    bar.edit = [page] {
        AppShell::show(AppPage::of(Pages::EmPMScheduleEdit{page.schedule, page.returnPage}));
    };
    bar.deleteTitle = QStringLiteral("Delete PM Schedule");
    bar.deleteQuestion =
        QStringLiteral("Are you sure you want to delete \"%1\"? This cannot be undone.").arg(title);
    bar.deletedMessage = QStringLiteral("PM Schedule deleted.");
    // The id is enough to delete, and the provider is looked up when the deletion runs, not while
    // the page is built.
    bar.remove = [id = page.schedule.id] {
        return ProviderContainer::current().read(pmScheduleDeleteProvider).remove(id);
    };

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(ownedRecordBar(this, std::move(bar)));
    column->addWidget(new EmPMScheduleDetailBody(page.schedule, this), 1);
}

#include "moc_EmPMScheduleView.cpp"
