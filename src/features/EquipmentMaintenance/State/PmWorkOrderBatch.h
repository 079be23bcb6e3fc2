#pragma once

#include "core/models/PagedRows.h"
#include "features/EquipmentMaintenance/Model/EMWorkOrderModel.h"
#include "features/EquipmentMaintenance/Model/EmHolidayModel.h"
#include "features/EquipmentMaintenance/Model/EmPMScheduleModel.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

// The weekly generation of preventive work orders: which schedules fall due in a week, the work order of
// one due day, and the run that saves them.
namespace PmWorkOrderBatch {

// A schedule with its due days in the week, moved off weekends and holidays (never empty).
struct Entry {
    EmPMScheduleModel schedule;
    QList<QDateTime> dueDays;
};

struct Outcome {
    int generated = 0;
    int failed = 0;
};

// A long preview, as a long list of schedules, is freed on a worker when it goes.
using Entries = PagedRows<Entry>;

// The schedules due in the week of `reference`, in list order; one work order per due day.
Entries preview(const PagedRows<EmPMScheduleModel> &schedules, const QDateTime &reference,
                const QList<EmHolidayModel> &holidays);
// The same, a long list made on a worker while the event loop goes on.
QCoro::Task<Entries> previewAside(PagedRows<EmPMScheduleModel> schedules, QDateTime reference,
                                  QList<EmHolidayModel> holidays);
int total(const Entries &entries);

// The "Preventive" work order of `schedule` for `day`, requested by `requestedBy`, built at `now`.
EMWorkOrderModel workOrder(const EmPMScheduleModel &schedule, const QDateTime &day, const QString &requestedBy,
                           const QDateTime &now);

// Saves each entry's work orders one after another, never two at once; a failure is counted and logged,
// and the run goes on. Runs to its end even when the caller goes away.
QCoro::Task<Outcome> generate(Entries entries);

// "7 work order(s) generated." or, with failures, "2 generated, 1 failed.".
QString outcomeText(const Outcome &outcome);

} // namespace PmWorkOrderBatch
