#pragma once

#include "PmScheduleForm.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/State/ScheduleWorkOrderProviders.h"

class ScheduleContextCard;

// A new preventive-maintenance schedule, for the place its opener fixed (or one chosen here); a save shows
// the page it was opened from, an empty page when none was given.
class EmPMScheduleAdd : public PmScheduleForm {
    Q_OBJECT
public:
    explicit EmPMScheduleAdd(Pages::EmPMScheduleAdd page, QWidget *parent = nullptr);

protected:
    bool validateContext() override;
    EmPMScheduleModel record(const PmScheduleFormRules::Fields &fields) override;
    QCoro::Task<BaseResult> send(EmPMScheduleModel record) override;
    void saved(const EmPMScheduleModel &record) override;

private:
    void showTitle(const QString &equipmentName);

    Pages::EmPMScheduleAdd m_page;
    Watch<PmScheduleAdd> m_add;
    ScheduleContextCard *m_context;
};
