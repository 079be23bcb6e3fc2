/*
 * Checks the texts of a schedule form, supplies its defaults and writes its values into a schedule
 * record. A new schedule takes the same path as an edited one: the form's values are laid over a
 * base record, and only the creator is added afterwards. An unreadable duration is saved as 0, so
 * its check has to run before the record is built.
 */
#include "PmScheduleFormRules.h"

#include "StoredChoice.h"
#include "core/models/EMPriorityLevel.h"

#include <QRegularExpression>

namespace PmScheduleFormRules {

std::optional<QString> requiredError(const QString &text, const QString &message)
{
    return text.trimmed().isEmpty() ? std::optional(message) : std::nullopt;
}

std::optional<qint64> readDuration(const QString &text)
{
    // Refuses an empty text, "1.5" and "1 000"; " +90 " passes and reads as 90.
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    if (!wholeNumber.match(text).hasMatch())
        return std::nullopt;
    bool isNumber = false;
    const qint64 minutes = text.trimmed().toLongLong(&isNumber);
    // Digits too many for a qint64 match the pattern but fail the conversion, and so give none as
    // well.
    return isNumber ? std::optional(minutes) : std::nullopt;
}

std::optional<QString> durationError(const QString &text)
{
    return readDuration(text) ? std::nullopt : std::optional(durationInvalid);
}

QDateTime defaultEndDate(const QDateTime &start)
{
    // A fixed span, not a calendar year: a start on 2024-01-01 ends on 2024-12-31, because 2024 is
    // a leap year.
    return start.addSecs(365LL * 24 * 60 * 60);
}

QString dateText(const QDateTime &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString storedPriority(const QString &stored)
{
    return StoredChoice::shown(EMPriorityLevel::labels(), stored, QStringLiteral("Medium"));
}

QStringList priorityChoices(const QString &stored)
{
    return StoredChoice::offered(EMPriorityLevel::labels(), storedPriority(stored));
}

EmPMScheduleModel applied(EmPMScheduleModel base, const Fields &fields)
{
    EmPMScheduleModel schedule = fields.recurrence.appliedTo(std::move(base));
    schedule.setPlace(fields.place);
    schedule.title = fields.title.trimmed();
    schedule.summary = fields.summary.trimmed();
    schedule.priority = fields.priority;
    schedule.estimatedDurationMinutes = readDuration(fields.duration).value_or(0);
    schedule.startDate = fields.startDate;
    schedule.endDate = fields.endDate;
    // Base's sections go first, so that removed ones do not come back and the numbering below
    // starts at 1.
    schedule.sections.clear();
    // The size is read before the section is added: sections numbered 4, 7 and 9 become 1, 2 and
    // 3.
    for (const EmPMSectionModel &section : fields.sections)
        schedule.sections << section.copyWith({.sequence = schedule.sections.size() + 1});
    return schedule;
}

EmPMScheduleModel newSchedule(const Fields &fields, const QDateTime &now, qint64 userId,
                              const QString &userName)
{
    EmPMScheduleModel schedule = applied(EmPMScheduleModel::empty(now), fields);
    schedule.createdById = userId;
    schedule.createdBy = userName;
    return schedule;
}

} // namespace PmScheduleFormRules
