#pragma once

#include "EmPMScheduleModel.h"
#include "core/theme/AppThemeBuilder.h"

#include <QColor>
#include <QString>

// The short texts and the colour by which the schedule screens show a schedule.

// "0m" below one minute, else "45m", "2h" or "1h 30m".
QString pmDurationLabel(qint64 minutes);
// One line for the recurrence ("Every 2 weeks · Fri, Mon", "Monthly · 22nd"); an unknown type as written.
QString pmRecurrenceSummary(const EmPMScheduleModel &schedule);
// Compared in lower case: critical the error colour, high the tertiary, low the outline, else the primary.
QColor pmPriorityColor(const QString &priority, const AppColorScheme &scheme);

namespace PmScheduleFormats {
// The number with its English ordinal suffix: 1st, 2nd, 3rd, 11th, 21st.
QString _ordinal(qint64 number);
} // namespace PmScheduleFormats
