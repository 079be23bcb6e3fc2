#pragma once

#include "features/EquipmentMaintenance/State/EmHolidayList.h"
#include "features/EquipmentMaintenance/State/PmWorkOrderBatch.h"
#include "features/EquipmentMaintenance/State/ScheduleWorkOrderProviders.h"

#include <QCoroTask>
#include <QDateTime>
#include <QWidget>

class PmPreviewListModel;
class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;

// "Generate Work Orders": the schedules due in a chosen week with their days moved off weekends and
// holidays, and Generate, which saves one preventive work order per due day, one after another. Generate
// waits for the holidays, so no work lands on one; a failed holiday load shows a warning with a retry.
class EmWorkOrderBatch : public QWidget {
    Q_OBJECT
public:
    static inline const QString RightsMenu = QStringLiteral("EQM_EM_WORK_ORDER_GENERATE");

    explicit EmWorkOrderBatch(QWidget *parent = nullptr);

private:
    // The screen's state: the week on show and whether a run is under way.
    struct BatchState {
        QDateTime reference;
        bool generating = false;
    };

    QWidget *_weekHeader();
    QWidget *_holidayWarning();
    QWidget *_empty();
    QWidget *bottomBar();
    void refresh();
    // The week's preview, made aside for a long list; only the latest one asked for is shown.
    QCoro::Task<> _showPreview();
    PmWorkOrderBatch::Entries _preview() const;
    QCoro::Task<> _pickWeek();
    QCoro::Task<> _generate();

    BatchState m_state;
    int m_previewsAsked = 0;
    Watch<PmScheduleAllList> m_schedules;
    Watch<EmHolidayList> m_holidays;
    PmPreviewListModel *m_model = nullptr;
    QStackedWidget *m_body = nullptr;
    QStackedWidget *m_content = nullptr;
    QListView *m_plans = nullptr;
    QLabel *m_failure = nullptr;
    QLabel *m_week = nullptr;
    QLabel *m_total = nullptr;
    QWidget *m_warning = nullptr;
    QPushButton *m_changeWeek = nullptr;
    QPushButton *m_generate = nullptr;
};
