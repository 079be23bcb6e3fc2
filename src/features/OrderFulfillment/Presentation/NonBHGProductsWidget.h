#pragma once

#include "NonBHGTrackingField.h"

// A build row's tracking of another supplier's product: a dated lot or a serial/lot number, with
// "Barcode" and "OCR" beside the number.
class NonBHGProductsWidget : public NonBHGTrackingField {
    Q_OBJECT
public:
    NonBHGProductsWidget(const NonBHGTrackingModel &value, Changed onChanged, QWidget *parent = nullptr);
};
