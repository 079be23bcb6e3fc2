#pragma once

#include "features/EquipmentMaintenance/Model/PmRecurrenceState.h"
#include "features/EquipmentMaintenance/Presentation/Shared/EmSectionCard.h"

#include <QList>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace PmRecurrenceCardParts {
class SmallNumberField;
}

// The "Recurrence" card of the schedule forms: type chips and the chosen type's options. Every accepted
// edit is computed from the state on show, shown, and reported whole to `onChanged`. The number fields
// follow the state: a type chip or a clamp writes its number into them, and a field left empty or
// unreadable takes the state's number back when it loses focus, so a field never shows another value than
// the one saved; a day typed past 31 stays as typed while the state holds 31. An interval too large for the
// server's field stays, refused with a message under the card, and the form refuses to save it while the
// chosen type uses the interval.
class PmRecurrenceCard : public EmSectionCard {
    Q_OBJECT
public:
    using Changed = std::function<void(const PmRecurrenceState &state)>;

    PmRecurrenceCard(const PmRecurrenceState &state, Changed onChanged, QWidget *parent = nullptr);

    const PmRecurrenceState &state() const { return m_state; }
    // Shows `state` (reports nothing).
    void setState(const PmRecurrenceState &state);
    // Refuses an interval typed too large for the server, with its text under the card, while the chosen
    // type uses it.
    bool validate();

private:
    QWidget *dailyOptions();
    QWidget *weeklyOptions();
    QWidget *monthlyOptions();
    QWidget *yearlyOptions();
    void report(const PmRecurrenceState &next);
    void onInterval(qint64 number);

    PmRecurrenceState m_state;
    Changed m_onChanged;
    QList<QPushButton *> m_typeChips;
    QList<QPushButton *> m_dayChips;
    // Shared by the interval rows of "Daily", "Weekly" and "Monthly": it moves into the one on show.
    PmRecurrenceCardParts::SmallNumberField *_intervalCtrl;
    PmRecurrenceCardParts::SmallNumberField *_monthDayCtrl;
    PmRecurrenceCardParts::SmallNumberField *_yearDayCtrl;
    QWidget *m_dailyInterval = nullptr;
    QWidget *m_weeklyInterval = nullptr;
    QWidget *m_monthlyInterval = nullptr;
    QButtonGroup *m_dailyMode = nullptr;
    QComboBox *m_yearMonth = nullptr;
    QWidget *m_daily;
    QWidget *m_weekly;
    QWidget *m_monthly;
    QWidget *m_yearly;
    QLabel *m_intervalError = nullptr;
};
