#pragma once

#include "features/EquipmentMaintenance/Model/EmHolidayModel.h"
#include "features/EquipmentMaintenance/State/EmHolidayList.h"

#include <QCoroTask>
#include <QWidget>

class EmHolidayListModel;
class QLabel;
class QListView;
class QStackedWidget;

// The holiday calendar: the run's holiday list, one HolidayTile per holiday with its "Remove", or the
// empty view; "Add Holiday" opens the form. Opening it loads the list again while no load has succeeded,
// and the failure of such a load shows in the empty view.
class EmHolidayManage : public QWidget {
    Q_OBJECT
public:
    explicit EmHolidayManage(QWidget *parent = nullptr);

    QListView *listView() const { return m_view; }

private:
    void showList();
    void askRemove(int row);
    QCoro::Task<> remove(EmHolidayModel holiday);

    Watch<EmHolidayList> m_list;
    EmHolidayListModel *m_model;
    QStackedWidget *m_body;
    QListView *m_view;
    QLabel *m_failure;
};
