#pragma once

#include "core/models/ProductProductionCodeModel.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// A build row's production code: a box that shows the code and opens its dialog, and the form check
// "Production code is required" when the build list is saved.
class ProductionCodeWidget : public QWidget {
    Q_OBJECT
public:
    using Changed = std::function<void(const ProductProductionCodeModel &)>;

    ProductionCodeWidget(const ProductProductionCodeModel &code, QString defaultProductCode,
                         Changed onChanged, QWidget *parent = nullptr);

    const ProductProductionCodeModel &currentCode() const { return _currentPCode; }
    // The form check; its message stays until the next check.
    bool validate();
    void openDialog();

private:
    void apply(const ProductProductionCodeModel &code);
    void showCode();

    ProductProductionCodeModel _currentPCode;
    QString m_defaultProductCode;
    Changed m_onChanged;
    bool m_failed = false;
    QPushButton *m_box;
    QLabel *m_message;
};
