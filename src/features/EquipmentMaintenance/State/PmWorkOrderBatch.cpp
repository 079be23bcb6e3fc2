/*
 * Turns the schedules of a week into saved work orders in two stages: preview() pairs each
 * schedule with its due days, and generate() walks those pairs and saves one order per day.
 * previewAside() gives the same entries but moves long lists to a worker. total() counts the due
 * days, which is also the number of saves generate() goes through, so generated and failed add up
 * to it when a run completes.
 */
#include "PmWorkOrderBatch.h"

#include "ScheduleWorkOrderProviders.h"
#include "core/CCommon.h"
#include "core/logging/AppLogger.h"
#include "core/models/EMPriorityLevel.h"
#include "core/utils/RunClock.h"
#include "core/utils/Worker.h"
#include "features/EquipmentMaintenance/Model/PmScheduleHelper.h"

#include <functional>
#include <numeric>

namespace PmWorkOrderBatch {

Entries preview(const PagedRows<EmPMScheduleModel> &schedules, const QDateTime &reference,
                const QList<EmHolidayModel> &holidays)
{
    QList<Entry> entries;
    // One Week serves all the schedules, as the reference day and the holidays are the same for
    // each.
    PmScheduleHelper::Week week(reference, holidays);
    for (const EmPMScheduleModel &schedule : schedules) {
        QList<QDateTime> days = week.occurrences(schedule);
        // Leaving out schedules with no due day keeps the rule that an entry's dueDays is never
        // empty.
        if (!days.isEmpty())
            entries.append({schedule, std::move(days)});
    }
    return Entries(std::move(entries));
}

QCoro::Task<Entries> previewAside(PagedRows<EmPMScheduleModel> schedules, QDateTime reference,
                                  QList<EmHolidayModel> holidays)
{
    // Below this, the preview takes less than the trip to a worker and back.
    constexpr qsizetype workerSchedules = 1000;
    // 999 schedules are worked out in place, 1000 go to the worker.
    if (schedules.size() < workerSchedules)
        co_return preview(schedules, reference, holidays);
    Entries entries;
    // The lambda refers to this coroutine's parameters and to entries. They live in its frame,
    // which stays suspended until the work is done; this is why the parameters are taken by value
    // and not by reference.
    const std::function<void()> work = [&] { entries = preview(schedules, reference, holidays); };
    co_await Worker::run(work);
    co_return entries;
}

int total(const Entries &entries)
{
    return std::accumulate(entries.begin(), entries.end(), 0,
                           [](int sum, const Entry &entry) { return sum + int(entry.dueDays.size()); });
}

EMWorkOrderModel workOrder(const EmPMScheduleModel &schedule, const QDateTime &day, const QString &requestedBy,
                           const QDateTime &now)
{
    EMWorkOrderModel order = EMWorkOrderModel::empty(now);
    order.setPlace(schedule.place());
    order.sections = schedule.sections;
    order.maintenancePlanId = schedule.id;
    order.requestTypeId = QStringLiteral("2");
    order.requestTypeName = QStringLiteral("Preventive");
    // The id is looked up from the schedule's priority name, and the name itself is copied
    // unchanged below.
    order.priorityId = EMPriorityLevel::fromName(schedule.priority).id();
    order.priorityName = schedule.priority;
    order.issueDescription = schedule.summary;
    order.requestedBy = requestedBy;
    order.scheduledStart = day;
    return order;
}

QCoro::Task<Outcome> generate(Entries entries)
{
    // Fetched once, before the first co_await, so the whole run uses the same container.
    ProviderContainer &run = ProviderContainer::current();
    // Held for the whole run, so the saves go on after the screen has gone.
    const Watch<WorkOrderAdd> add = run.watch(workOrderAddProvider);
    const QString requestedBy = CCommon::currentUserFullName();
    Outcome outcome;
    for (const Entry &entry : entries) {
        for (const QDateTime &day : entry.dueDays) {
            // Read anew for each order, because the saves before it take time.
            const QDateTime now = run.read(runClockProvider).now();
            EMWorkOrderModel order = workOrder(entry.schedule, day, requestedBy, now);
            const BaseResult result = co_await add->save(std::move(order));
            // Only status 1 counts as generated; any other result is a failure.
            if (result.Status == 1) {
                ++outcome.generated;
            } else {
                ++outcome.failed;
                AppLogger::error(QStringLiteral("WorkOrders"),
                                 QStringLiteral("A preventive work order was not generated"), result.Message);
            }
        }
    }
    co_return outcome;
}

QString outcomeText(const Outcome &outcome)
{
    if (outcome.failed > 0)
        return QStringLiteral("%1 generated, %2 failed.").arg(outcome.generated).arg(outcome.failed);
    return QStringLiteral("%1 work order(s) generated.").arg(outcome.generated);
}

} // namespace PmWorkOrderBatch
