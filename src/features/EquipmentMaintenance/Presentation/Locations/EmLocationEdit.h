#pragma once

#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/Shared/PlaceForm.h"
#include "features/EquipmentMaintenance/State/RecordEditProviders.h"

class FormTextArea;

// "Edit Location": the location's code, name, a description of a few lines and a sorted copy of its pictures.
// A save drops the old thumbnails from the caches and shows a new location list; the back arrow shows
// `returnTo`.
class EmLocationEdit : public PlaceForm {
    Q_OBJECT
public:
    explicit EmLocationEdit(const Pages::EmLocationEdit &page, QWidget *parent = nullptr);

private:
    QCoro::Task<BaseResult> send() override;
    void saved() override;

    std::optional<AppPage> m_returnTo;
    EmLocationModel m_location;
    EmLocationModel m_record;
    Watch<EquipmentLocation> m_edit;
    FormTextField *m_name;
    FormTextField *m_code;
    FormTextArea *m_description;
};
