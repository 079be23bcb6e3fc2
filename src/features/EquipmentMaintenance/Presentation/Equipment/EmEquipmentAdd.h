#pragma once

#include "EquipmentForm.h"

// "Add New Equipment": the pictures live in equipmentAddProvider until the form goes.
class EmEquipmentAdd : public EquipmentForm {
    Q_OBJECT
public:
    explicit EmEquipmentAdd(const Pages::EmEquipmentAdd &page, QWidget *parent = nullptr)
        : EquipmentForm(page.returnPage, std::nullopt, parent)
    {
    }
};
