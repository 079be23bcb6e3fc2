#pragma once

#include "EquipmentForm.h"

// "Edit Equipment" of a copy of the page's record.
class EmEquipmentEdit : public EquipmentForm {
    Q_OBJECT
public:
    explicit EmEquipmentEdit(const Pages::EmEquipmentEdit &page, QWidget *parent = nullptr)
        : EquipmentForm(page.returnPage, page.record, parent)
    {
    }
};
