#pragma once

#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/Shared/PlaceForm.h"
#include "features/EquipmentMaintenance/State/EquipmentLocationMainList.h"

// "Add New Location": name, code, description and up to three pictures, which live in
// equipmentLocationAddProvider until the form goes. A save shows `returnTo` (a new location list without
// one).
class EmLocationAdd : public PlaceForm {
    Q_OBJECT
public:
    explicit EmLocationAdd(const Pages::EmLocationAdd &page, QWidget *parent = nullptr);

private:
    QCoro::Task<BaseResult> send() override;
    void saved() override;
    AppPage returnPage() const;

    std::optional<AppPage> m_returnTo;
    EmLocationModel m_record;
    Watch<EquipmentLocationAdd> m_added;
    Watch<EquipmentLocationMainList> m_main;
    FormTextField *m_name;
    FormTextField *m_code;
    FormTextField *m_description;
};
