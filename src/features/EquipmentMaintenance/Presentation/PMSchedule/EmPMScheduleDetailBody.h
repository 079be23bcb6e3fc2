#pragma once

#include "features/EquipmentMaintenance/Model/EmPMScheduleModel.h"

#include <QScrollArea>

// One schedule read-only: its header card, its information card and its procedure sections, in a scroll
// of its own. Above 900 wide the content is 880 wide and centred, else as wide as the body.
class EmPMScheduleDetailBody : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int wideAbove = 900;
    static constexpr int wideContentWidth = 880;

    explicit EmPMScheduleDetailBody(const EmPMScheduleModel &schedule, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *headerCard(const EmPMScheduleModel &schedule);
    QWidget *infoCard(const EmPMScheduleModel &schedule);
    QWidget *sectionsCard(const EmPMScheduleModel &schedule);

    QWidget *m_content;
};
