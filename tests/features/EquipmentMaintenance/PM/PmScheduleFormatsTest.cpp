// The schedule screens' texts for a duration and a recurrence, and the colour of a priority.

#include "features/EquipmentMaintenance/Model/PmScheduleFormats.h"

#include <gtest/gtest.h>

TEST(PmScheduleFormats, DurationsInHoursAndMinutes)
{
    const std::pair<qint64, const char *> cases[] = {{0, "0m"},  {-5, "0m"},     {45, "45m"},
                                                     {60, "1h"}, {90, "1h 30m"}, {125, "2h 5m"}};
    for (const auto &[minutes, text] : cases)
        EXPECT_EQ(pmDurationLabel(minutes), QString::fromUtf8(text)) << minutes;
}

TEST(PmScheduleFormats, RecurrenceSummaries)
{
    // Sets the type and interval on top of any other fields, so each row names only what matters
    // to it.
    const auto of = [](QString type, qint64 interval, EmPMScheduleModel more = {}) {
        more.recurrenceType = type;
        more.intervalValue = interval;
        return more;
    };
    // Intervals below 1 read as 1, and the weekday option wins over the interval. Week days keep
    // their order and skip numbers outside 1 to 7, so {5, 9, 1} reads "Fri, Mon". The type is
    // matched by exact case: "weekly" is given back as it stands.
    const std::pair<EmPMScheduleModel, const char *> cases[] = {
        {of("Once", 3), "One-time"},
        {of("Daily", 0), "Daily"},
        {of("Daily", 3, {.runOnWeekdays = true}), "Every weekday"},
        {of("Daily", 4), "Every 4 days"},
        {of("Weekly", 2, {.weekDays = {5, 9, 1}}), "Every 2 weeks \u00B7 Fri, Mon"},
        {of("Weekly", 1), "Weekly"},
        {of("Weekly", -1, {.weekDays = {7}}), "Weekly \u00B7 Sun"},
        {of("Monthly", 1, {.monthDay = 22}), "Monthly \u00B7 22nd"},
        {of("Monthly", 3, {.monthDay = 1}), "Every 3 months \u00B7 1st"},
        {of("Yearly", 4, {.yearMonth = 3, .yearDay = 15}), "Yearly \u00B7 Mar 15"},
        {of("Yearly", 1, {.yearMonth = 13, .yearDay = 15}), "Yearly \u00B7  15"},
        {of("weekly", 1, {.weekDays = {1}}), "weekly"},
        {of("", 1), ""},
    };
    for (const auto &[schedule, text] : cases)
        EXPECT_EQ(pmRecurrenceSummary(schedule), QString::fromUtf8(text)) << text;
}

// 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21, 22 and 23 follow their last
// digit.
TEST(PmScheduleFormats, OrdinalSuffixes)
{
    const std::pair<qint64, const char *> cases[] = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
        {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {31, "31st"}, {111, "111st"}};
    for (const auto &[number, text] : cases)
        EXPECT_EQ(PmScheduleFormats::_ordinal(number), QString::fromUtf8(text)) << number;
}

TEST(PmScheduleFormats, PriorityColoursAreTheSchemesRoles)
{
    // Both schemes are tried because the function must return the role of the scheme it is given.
    // The level is matched in any case, and whatever it does not know, empty included, gets the
    // primary colour.
    for (const bool dark : {false, true}) {
        const AppColorScheme scheme = AppThemeBuilder::build(AppColorPalette::navy, dark).colors;
        const std::pair<const char *, QColor> cases[] = {
            {"High", scheme.tertiary},  {"HIGH", scheme.tertiary}, {"hIgH", scheme.tertiary},
            {"Critical", scheme.error}, {"low", scheme.outline},   {"Medium", scheme.primary},
            {"", scheme.primary},       {"urgent", scheme.primary}};
        for (const auto &[priority, colour] : cases)
            EXPECT_EQ(pmPriorityColor(QString::fromUtf8(priority), scheme), colour) << priority << dark;
    }
}
