#pragma once

#include <QWidget>

// The equipment-maintenance home: a card for "Main Menu" (back to the shell's home) and one for each of
// the module's six entries, whatever the rights (the pages check their own). When it is made it becomes
// the active tab of the module's bottom bar.
class EquipmentMaintenance : public QWidget {
    Q_OBJECT
public:
    explicit EquipmentMaintenance(QWidget *parent = nullptr);
};
