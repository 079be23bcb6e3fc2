#pragma once

#include "PmScheduleForm.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/State/ScheduleWorkOrderProviders.h"

class ScheduleContextCard;

// A stored schedule changed: a save or the back arrow shows its details, which return where the form's
// opener said.
class EmPMScheduleEdit : public PmScheduleForm {
    Q_OBJECT
public:
    explicit EmPMScheduleEdit(Pages::EmPMScheduleEdit page, QWidget *parent = nullptr);

protected:
    EmPMScheduleModel record(const PmScheduleFormRules::Fields &fields) override;
    QCoro::Task<BaseResult> send(EmPMScheduleModel record) override;
    void saved(const EmPMScheduleModel &record) override;

private:
    void showDetails(const EmPMScheduleModel &schedule);

    Pages::EmPMScheduleEdit m_page;
    Watch<PmScheduleUpdate> m_update;
    ScheduleContextCard *m_context;
};
