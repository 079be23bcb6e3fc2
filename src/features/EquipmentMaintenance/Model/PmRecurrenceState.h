#pragma once

#include "EmPMScheduleModel.h"

#include <QList>
#include <QString>

#include <optional>

// The recurrence of a schedule as the forms edit it; its fields go one to one into the schedule record,
// where PmScheduleHelper reads them.
struct PmRecurrenceState {
    QString type = QStringLiteral("Once");
    qint64 intervalValue = 1;
    QList<qint64> weekDays; // in the order stored or ticked
    qint64 monthDay = 1;
    qint64 yearMonth = 1;
    qint64 yearDay = 1;
    bool runOnWeekdays = false;

    struct Changes {
        std::optional<qint64> intervalValue{};
        std::optional<QList<qint64>> weekDays{};
        std::optional<qint64> monthDay{};
        std::optional<qint64> yearMonth{};
        std::optional<qint64> yearDay{};
        std::optional<bool> runOnWeekdays{};
    };
    // The type is kept: a new type is a new state.
    PmRecurrenceState copyWith(const Changes &changes) const;

    // `type` with every option reset.
    static PmRecurrenceState defaultOf(const QString &type);
    static PmRecurrenceState of(const EmPMScheduleModel &schedule);
    // `schedule` with the seven recurrence fields replaced.
    EmPMScheduleModel appliedTo(EmPMScheduleModel schedule) const;

    // A typed number the state accepts: a whole number above 0.
    static std::optional<qint64> readNumber(const QString &text);
    // The largest interval the server's field holds.
    static constexpr qint64 maxInterval = 2147483647;
    // The refusal of a typed interval too large for the server: a number of digits above `maxInterval`.
    static std::optional<QString> intervalError(const QString &text);
    // A day of the month as the options store it.
    static qint64 clampDay(qint64 day);

    bool operator==(const PmRecurrenceState &) const = default;
};
