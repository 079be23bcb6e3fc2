#pragma once

#include "core/models/BaseResult.h"
#include "features/EquipmentMaintenance/Model/EMImageModel.h"
#include "features/EquipmentMaintenance/Model/EquipmentPanelRules.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>

// The detail panel of a location or a room: the action strip ("Close" when embedded with a close action,
// else "Back"; "Edit" with the edit right; "Work Order" and "PM Schedule" always; "Delete" with the delete
// right, after a question), then its pictures, its details card and its summary of stat cards. It holds
// no state: it shows what it is given and reads the rights when it is made.
class PlaceDetailPanel : public QWidget {
    Q_OBJECT
public:
    struct Stat {
        QString icon;
        QString label;
        QString value;
    };
    struct Setup {
        QString rightsMenu; // the menu code whose rights show "Edit" and "Delete"
        bool embedded = false;
        std::function<void()> onClose;
        std::function<void()> back;
        std::function<void()> edit;
        std::function<void()> workOrder;
        std::function<void()> schedule;
        QString deleteTitle;
        QString deleteMessage;
        std::function<QCoro::Task<BaseResult>()> remove;
        QString deletedText;
        std::function<void()> afterDelete;
        QList<EMImageModel> images;
        QString detailsTitle;
        QList<EquipmentPanelRules::DetailRow> rows;
        QList<Stat> stats;
    };

    explicit PlaceDetailPanel(Setup setup, QWidget *parent = nullptr);

private:
    QWidget *actionStrip();
    QWidget *content();
    void confirmDelete();
    QCoro::Task<> deleteNow();

    Setup m_setup;
};
