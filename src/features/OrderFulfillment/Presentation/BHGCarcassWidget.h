#pragma once

#include "TrackingField.h"
#include "core/models/BHGCarcassModel.h"

// A carcass row's tracking field, "Carcass Info": the carcass it was cut from, found in the cooler
// register by search, barcode or tag, or typed by hand.
class BHGCarcassWidget : public TrackingFieldOf<BHGCarcassModel> {
    Q_OBJECT
public:
    // `carcassType` is the product's animal category ("Beef", "Pork", ...; it may be empty).
    BHGCarcassWidget(BHGCarcassModel initial, QString carcassType, Changed onChanged, QWidget *parent = nullptr);

protected:
    bool isComplete() const override;
    QString valueText() const override;
    QString boxIcon() const override;
    void fillDialog(TrackingDialog &dialog) override;

private:
    QString m_carcassType;
};
