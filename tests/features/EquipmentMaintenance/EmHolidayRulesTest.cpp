// What the holiday pages check, send and show, without a window.

#include "features/EquipmentMaintenance/Model/EmHolidayFormRules.h"
#include "features/EquipmentMaintenance/Model/EmHolidayListModel.h"

#include <gtest/gtest.h>

namespace R = EmHolidayFormRules;

TEST(EmHolidayRules, OnlyABlankNameIsRefused)
{
    const std::pair<QString, bool> cases[] = {
        {"", true}, {"   ", true}, {"\t\n", true}, {"x", false}, {"  Canada Day ", false}};
    for (const auto &[name, refused] : cases)
        EXPECT_EQ(R::nameError(name), refused ? std::optional(R::nameRequired) : std::nullopt)
            << name.toStdString();
}

TEST(EmHolidayRules, FieldsAreTrimmedAndTheDateIsIso)
{
    using Fields = QList<std::pair<QString, QString>>;
    EXPECT_EQ(R::fields(" Canada Day ", QDate(2026, 7, 1), "   ", "Marta Kovac"),
              (Fields{{"title", "Canada Day"},
                      {"holiday_date", "2026-07-01"},
                      {"description", ""},
                      {"created_by", "Marta Kovac"}}));
    EXPECT_EQ(R::fields("x", QDate(2030, 12, 5), " Plant closed\n", "").value(2).second,
              QStringLiteral("Plant closed"));
}

TEST(EmHolidayRules, ARowShowsItsDescriptionOrElseItsFullDate)
{
    EmHolidayListModel model;
    model.setHolidays(
        {{.id = 1, .title = "Christmas Day", .year = 2026, .month = 12, .day = 25, .description = ""},
         {.id = 2,
          .title = "Boxing Day",
          .year = 2026,
          .month = 12,
          .day = 26,
          .description = "Plant closed, stores open"}});
    ASSERT_EQ(model.rowCount(), 2);
    struct Case {
        int row;
        QString title, subtitle, day, month;
    };
    const Case cases[] = {{0, "Christmas Day", "Friday, December 25, 2026", "25", "Dec"},
                          {1, "Boxing Day", "Plant closed, stores open", "26", "Dec"}};
    for (const Case &c : cases) {
        const QModelIndex index = model.index(c.row, 0);
        EXPECT_EQ(index.data(EmHolidayListModel::TitleRole).toString(), c.title);
        EXPECT_EQ(index.data(EmHolidayListModel::SubtitleRole).toString(), c.subtitle);
        EXPECT_EQ(index.data(EmHolidayListModel::DayRole).toString(), c.day);
        EXPECT_EQ(index.data(EmHolidayListModel::MonthRole).toString(), c.month);
    }
    EXPECT_EQ(R::dateText(QDate(2026, 12, 25)), QStringLiteral("December 25, 2026"));
}

TEST(EmHolidayRules, TheQuestionQuotesTheTitleWithoutBlanks)
{
    EXPECT_EQ(R::removeQuestion({.title = "Canada Day"}),
              QStringLiteral("Remove \"Canada Day\" from the holiday calendar?"));
}
