#pragma once

#include "TrackingField.h"
#include "core/models/NonBHGTrackingModel.h"

// The tracking field of a dated lot or a serial/lot number, shared by fresh/frozen products and those of
// other suppliers: a "Date" / "Serial / Lot #" toggle, the date type with its date or description, or the
// serial/lot number. The form check is "Tracking info is required".
class NonBHGTrackingField : public TrackingFieldOf<NonBHGTrackingModel> {
    Q_OBJECT
protected:
    // `scanButtons`: "Barcode" and "OCR" beside the serial/lot number.
    NonBHGTrackingField(const NonBHGTrackingModel &value, Changed onChanged, const QString &name,
                        const QString &title, const QString &titleIcon, bool scanButtons, QWidget *parent);

    bool isComplete() const override;
    QString valueText() const override;
    QString boxIcon() const override;
    void fillDialog(TrackingDialog &dialog) override;

private:
    bool m_scanButtons;
};
