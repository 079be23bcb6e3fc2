#pragma once

#include "features/EquipmentMaintenance/Model/EquipmentFormRules.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/State/EquipmentMain.h"
#include "features/EquipmentMaintenance/State/RecordAddProviders.h"
#include "features/EquipmentMaintenance/State/RegistryPickers.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class FilterDropdownField;
class FormTextField;
class QLabel;
class QPushButton;
class QWidget;
class RecordImagesSection;

// The equipment add and edit forms (EmEquipmentAdd, EmEquipmentEdit): location and room pickers, the
// details, up to three pictures and the specification rows, saved in one call. The edit form works on a
// copy of the record, so leaving it unsaved changes nothing the opener holds.
class EquipmentForm : public QWidget {
    Q_OBJECT
public:
    static inline const QString SaveFailed = EquipmentMain::SaveFailed;

protected:
    // `existing` set: the edit form of that record.
    EquipmentForm(std::optional<AppPage> returnTo, std::optional<EmEquipmentModel> existing, QWidget *parent);

private:
    bool isEdit() const { return m_existing.has_value(); }
    QWidget *_buildEquipmentDetailsFields();
    RecordImagesSection *_buildImagesSection();
    // The picker of `label` ("Location" or "Room") with its entries behind the first one.
    void buildFilterDropdown(const QString &label, FilterDropdownField *field,
                             const AsyncValue<DropdownItems> &entries, const QString &value);
    void refreshPickers();
    void refreshImages();
    QList<EMImageModel> images() const;
    void setImages(QList<EMImageModel> images);
    void pickLocation(const QString &id);
    // Runs every check and shows its text; true when all pass. A picker without its drop-down says it in
    // the error bar.
    bool validate();
    // The checks of a save; a failed picker without its field on show is told in the error bar.
    bool checkToSave();
    // Must not touch the form after its co_await.
    QCoro::Task<BaseResult> sendEquipment();
    std::optional<QString> finishSave(const BaseResult &result);
    void evictPictures(const EmEquipmentModel &sent);
    void showList(std::optional<AppPage> page);

    std::optional<AppPage> m_returnTo;
    std::optional<EmEquipmentModel> m_existing;
    EquipmentFormRules::PickerChoice m_choice;
    QList<EMImageModel> m_images; // the edit form's own pictures
    QList<EmElectricalSpecsModel> m_electrical;
    QList<EmMechanicalSpecsModel> m_mechanical;
    bool m_touched = false;
    // The record as last sent.
    EmEquipmentModel m_sent;

    Watch<EquipmentLocationDrpDwnList> m_locations;
    Watch<EquipmentRoomDrpDwnList> m_rooms;
    Watch<EquipmentAdd> m_added;
    Watch<EquipmentMain> m_main;

    FilterDropdownField *m_locationPicker = nullptr;
    FilterDropdownField *m_roomPicker = nullptr;
    FormTextField *m_name = nullptr;
    FormTextField *m_description = nullptr;
    FormTextField *m_brand = nullptr;
    FormTextField *m_serial = nullptr;
    FormTextField *m_model = nullptr;
    RecordImagesSection *m_imagesSection = nullptr;
    QLabel *m_imageCount = nullptr;
    QPushButton *m_save = nullptr;
};
