#pragma once

#include "TrackingField.h"
#include "core/models/ProductProductionCodeModel.h"

// A build row's production code: the box shows the code and opens its dialog of four lists; the form
// check is "Production code is required".
class ProductionCodeWidget : public TrackingFieldOf<ProductProductionCodeModel> {
    Q_OBJECT
public:
    ProductionCodeWidget(const ProductProductionCodeModel &code, QString defaultProductCode,
                         Changed onChanged, QWidget *parent = nullptr);

protected:
    bool isComplete() const override;
    QString valueText() const override;
    QString boxIcon() const override;
    void fillDialog(TrackingDialog &dialog) override;

private:
    QString m_defaultProductCode;
};
