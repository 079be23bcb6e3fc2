#pragma once

#include "features/EquipmentMaintenance/Model/EmPMScheduleModel.h"
#include "features/EquipmentMaintenance/Presentation/Shared/RegistryPage.h"

class PmScheduleListModel;

// The preventive-maintenance schedules: searched, filtered by priority and recurrence in the filter sheet
// and sorted six ways, page after page; from 1280 wide a list with the selected schedule's panel beside
// it or a table, below that the plain list. A tile opens the schedule's page, which returns to a new list
// selecting that schedule.
class EmPMScheduleManage : public RegistryPage {
    Q_OBJECT
public:
    static constexpr int wideFrom = 1280;

    enum class SortBy { titleAsc, titleDesc, priorityDesc, startNewest, startOldest, createdNewest };
    struct SortOrder {
        SortBy value;
        QString field;     // sent as "SortBy"
        QString direction; // sent as "SortDir", lower case
        QString label;
    };
    // The six, in the sheet's order.
    static const QList<SortOrder> &sortOrders();

    struct Filters {
        QString priority;   // "": all
        QString recurrence; // "": all
        SortBy sort = SortBy::createdNewest;
        bool operator==(const Filters &) const = default;
    };
    // The list request: "SearchKey" (as typed), "Priority", "RecurrenceType", "SortBy", "SortDir".
    static QString _buildParam(const QString &search, const Filters &filters);

    explicit EmPMScheduleManage(std::optional<qint64> selectedId = std::nullopt, QWidget *parent = nullptr);

    PmScheduleListModel *model() const;
    std::optional<EmPMScheduleModel> selected() const { return selectedAs<EmPMScheduleModel>(); }
};
