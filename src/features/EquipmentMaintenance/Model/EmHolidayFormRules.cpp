/*
 * Turns the holiday form's input into a name check and an ordered list of key and text pairs, and
 * a stored holiday into the texts shown for it. The functions keep no state. `fields` does not
 * call `nameError`, so a blank name passes through it as an empty title.
 */
#include "EmHolidayFormRules.h"

#include "core/utils/DateTimeText.h"

namespace EmHolidayFormRules {

std::optional<QString> nameError(const QString &name)
{
    if (name.trimmed().isEmpty())
        return nameRequired;
    return std::nullopt;
}

QList<std::pair<QString, QString>> fields(const QString &name, const QDate &date, const QString &notes,
                                          const QString &createdBy)
{
    return {{QStringLiteral("title"), name.trimmed()},
            {QStringLiteral("holiday_date"), date.toString(QStringLiteral("yyyy-MM-dd"))},
            {QStringLiteral("description"), notes.trimmed()},
            {QStringLiteral("created_by"), createdBy}};
}

QString dateText(const QDate &date)
{
    return DateTimeText::format(date, QStringLiteral("MMMM d, yyyy"));
}

QDate dateOf(const EmHolidayModel &holiday)
{
    // The parts arrive as 64-bit numbers and QDate takes int. Month 0 or day 0, as a record
    // without those keys has, gives an invalid date.
    return QDate(int(holiday.year), int(holiday.month), int(holiday.day));
}

QString subtitle(const EmHolidayModel &holiday)
{
    if (!holiday.description.isEmpty())
        return holiday.description;
    return DateTimeText::format(dateOf(holiday), QStringLiteral("EEEE, MMMM d, yyyy"));
}

QString removeQuestion(const EmHolidayModel &holiday)
{
    return QStringLiteral("Remove \"") + holiday.title + QStringLiteral("\" from the holiday calendar?");
}

} // namespace EmHolidayFormRules
