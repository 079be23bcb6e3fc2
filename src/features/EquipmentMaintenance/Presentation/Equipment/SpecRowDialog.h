#pragma once

#include "features/EquipmentMaintenance/Model/SpecRowFields.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <optional>

class FormTextField;
class QCheckBox;

// The dialog that adds or edits one specification row: one field per value, the "VFD Installed" switch
// for electrical rows. Its fields are checked on "Save" only; `onSave` stores the row and gives the
// failure's text when it could not, which keeps the dialog open.
class SpecRowDialog : public QDialog {
    Q_OBJECT
public:
    using Save = std::function<std::optional<QString>(const QStringList &texts, bool flag)>;

    SpecRowDialog(const QString &title, const QList<SpecRowFields::Field> &fields, const QStringList &texts,
                  std::optional<bool> flag, Save onSave, QWidget *parent);

private:
    void save();

    QList<FormTextField *> m_fields;
    QCheckBox *m_switch = nullptr;
    Save m_onSave;
};
