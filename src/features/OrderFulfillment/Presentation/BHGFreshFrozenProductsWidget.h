#pragma once

#include "NonBHGTrackingField.h"

// A build row's tracking of a fresh/frozen product: a dated lot or a serial/lot number.
class BHGFreshFrozenProductsWidget : public NonBHGTrackingField {
    Q_OBJECT
public:
    BHGFreshFrozenProductsWidget(const NonBHGTrackingModel &value, Changed onChanged,
                                 QWidget *parent = nullptr);
};
