#pragma once

#include "EmPMScheduleModel.h"
#include "PmRecurrenceState.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The checks and the record of the schedule create and edit forms.
namespace PmScheduleFormRules {

// The date pickers' bounds.
inline const QDate firstDate{2020, 1, 1};
inline const QDate lastDate{2100, 1, 1};
inline const QString durationInvalid = QStringLiteral("Enter a valid number");

// `message` for an empty or blank text.
std::optional<QString> requiredError(const QString &text, const QString &message);
// A whole number: an optional sign and digits, blanks around them allowed.
std::optional<qint64> readDuration(const QString &text);
std::optional<QString> durationError(const QString &text);
// The end date a switched-on "Set End Date" starts with: 365 days on, at the start's time of day.
QDateTime defaultEndDate(const QDateTime &start);
// "yyyy-MM-dd".
QString dateText(const QDateTime &date);

// The priority a stored schedule opens with: its level's label whatever its letter case; another text as
// it is; "Medium" for none.
QString storedPriority(const QString &stored);
// The four levels, and a stored priority of none of them after them, so that it is kept unless changed.
QStringList priorityChoices(const QString &stored);

// What the form holds when it saves (the duration already checked).
struct Fields {
    QString title;
    QString summary;
    QString priority;
    QString duration;
    PmRecurrenceState recurrence;
    QDateTime startDate;
    std::optional<QDateTime> endDate; // none while "Set End Date" is off
    QList<EmPMSectionModel> sections;
    EmPlace place;
};

// `base` with the form's values: texts trimmed, sections renumbered 1, 2, 3 … in list order.
EmPMScheduleModel applied(EmPMScheduleModel base, const Fields &fields);
// A new schedule created now by the user (`userId` 0 when nobody is signed in).
EmPMScheduleModel newSchedule(const Fields &fields, const QDateTime &now, qint64 userId,
                              const QString &userName);

} // namespace PmScheduleFormRules
