#pragma once

#include "EmHolidayModel.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// What the holiday pages show and send, without a window.
namespace EmHolidayFormRules {

inline const QString nameRequired = QStringLiteral("Name is required");

// "Name is required" for an empty or blank name.
std::optional<QString> nameError(const QString &name);
// The new holiday as EmHolidayList::addHoliday takes it: the name and notes trimmed, the date as
// "yyyy-MM-dd".
QList<std::pair<QString, QString>> fields(const QString &name, const QDate &date, const QString &notes,
                                          const QString &createdBy);

// The date field's text, e.g. "December 25, 2026".
QString dateText(const QDate &date);
// A row's date, from its year, month and day (invalid when they make no date).
QDate dateOf(const EmHolidayModel &holiday);
// A row's second line: its description, or its full date ("Friday, December 25, 2026") when there is none.
QString subtitle(const EmHolidayModel &holiday);
// The confirmation of a removal: Remove "<title>" from the holiday calendar?
QString removeQuestion(const EmHolidayModel &holiday);

} // namespace EmHolidayFormRules
