#pragma once

#include "core/models/NonBHGTrackingModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The date-or-serial tracking of a build row (fresh/frozen products and those of other suppliers): the
// dialog's working copy, its check and what Apply keeps.
namespace NonBHGTrackingRules {

enum Selection : qint64 { byDate = 0, bySerialLot = 1 };

// What the dialog edits; both kinds' entries live on while the user switches between them.
struct Draft {
    qint64 selection = byDate;
    qint64 dateType = NonBHGTrackingModel::noDate;
    QString date; // "yyyy-MM-dd" or ""
    QString description;
    QString serialLot;

    static Draft of(const NonBHGTrackingModel &value);
};

struct DateTypeChoice {
    qint64 code;
    QString label;
};
// The date types offered, in order; a stored type the list lacks follows under its number, so that an
// older record still opens.
QList<DateTypeChoice> dateTypeChoices(qint64 stored);

// The picker's bounds.
QDate firstDate();
QDate lastDate();
QString dateText(QDate date);

// The one failure that blocks Apply, as a list; empty when the draft can be applied.
QStringList failures(const Draft &draft);
// What Apply stores: the chosen kind's entries only, trimmed; the other kind's are dropped.
NonBHGTrackingModel applied(const Draft &draft);

} // namespace NonBHGTrackingRules
