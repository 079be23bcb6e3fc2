#pragma once

#include <QString>

#include <functional>

class QWidget;

// The actions of a record's detail panel, in this order; an empty action has no button. Each runs after
// the click, since it may drop the panel.
struct PanelActions {
    std::function<void()> close; // a panel beside the list
    std::function<void()> back;  // a full page
    std::function<void()> edit;
    std::function<void()> workOrder;
    std::function<void()> schedule;
    std::function<void()> remove;
};
// The panel's action strip, named `objectName`, on the primary container faintly with a line below; its
// buttons wrap to a second row when the panel is narrower than the row.
QWidget *panelActionStrip(const QString &objectName, const PanelActions &actions);
