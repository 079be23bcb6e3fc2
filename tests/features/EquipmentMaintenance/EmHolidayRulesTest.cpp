// What the holiday pages check, send and show, without a window.

#include "features/EquipmentMaintenance/Model/EmHolidayFormRules.h"
#include "features/EquipmentMaintenance/Model/EmHolidayListModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace R = EmHolidayFormRules;

TEST(EmHolidayRules, OnlyABlankNameIsRefused)
{
    // Each flag says whether the name is refused. Tabs and newlines count as blank, while blanks
    // around real text do not matter.
    const std::pair<QString, bool> cases[] = {
        {"", true}, {"   ", true}, {"\t\n", true}, {"x", false}, {"  Canada Day ", false}};
    for (const auto &[name, refused] : cases)
        EXPECT_EQ(R::nameError(name), refused ? std::optional(R::nameRequired) : std::nullopt)
            << name.toStdString();
}

TEST(EmHolidayRules, FieldsAreTrimmedAndTheDateIsIso)
{
    using Fields = QList<std::pair<QString, QString>>;
    // The order of the pairs is part of the comparison. A description of only spaces is still
    // sent, as an empty string.
    EXPECT_EQ(R::fields(" Canada Day ", QDate(2026, 7, 1), "   ", "Marta Kovac"),
              (Fields{{"title", "Canada Day"},
                      {"holiday_date", "2026-07-01"},
                      {"description", ""},
                      {"created_by", "Marta Kovac"}}));
    // Index 2 is the description, whose trailing newline is trimmed along with the leading space.
    EXPECT_EQ(R::fields("x", QDate(2030, 12, 5), " Plant closed\n", "").value(2).second,
              QStringLiteral("Plant closed"));
}

TEST(EmHolidayRules, ARowShowsItsDescriptionOrElseItsFullDate)
{
    EmHolidayListModel model;
    // The first row has no description and so falls back to its date with the weekday; the second
    // shows its own text instead.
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
    // Unlike the row's fallback subtitle, this text leaves out the weekday.
    EXPECT_EQ(R::dateText(QDate(2026, 12, 25)), QStringLiteral("December 25, 2026"));
}

TEST(EmHolidayRules, TheQuestionQuotesTheTitleWithoutBlanks)
{
    EXPECT_EQ(R::removeQuestion({.title = "Canada Day"}),
              QStringLiteral("Remove \"Canada Day\" from the holiday calendar?"));
}

TEST(EmHolidayRules, ARemovedHolidayDropsOnlyItsRow)
{
    // The title is derived from the id, so two days are equal exactly when their ids are.
    const auto day = [](qint64 id) { return EmHolidayModel{.id = id, .title = QString::number(id)}; };
    struct Case {
        const char *what;
        QList<EmHolidayModel> next;
        int removedRow; // -1: the rows are replaced
    };
    // Starting from days 1, 2 and 3, a shorter list is not enough to count as a removal: 1 and 4
    // is one row fewer, but 4 was not there before, so the rows are replaced.
    const Case cases[] = {
        {"first", {day(2), day(3)}, 0},
        {"middle", {day(1), day(3)}, 1},
        {"last", {day(1), day(2)}, 2},
        {"one gone, one changed", {day(1), day(4)}, -1},
        {"reloaded with more", {day(1), day(2), day(3), day(4)}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EmHolidayListModel model;
        model.setHolidays({day(1), day(2), day(3)});
        // The spies are attached after the first fill, so they count only the signals of the
        // second setHolidays.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setHolidays(c.next);
        ASSERT_EQ(model.rowCount(), c.next.size());
        // The contents must match the new list whichever way the model got there.
        for (int row = 0; row < model.rowCount(); ++row)
            EXPECT_EQ(model.holiday(row), c.next[row]);
        // Exactly one kind of signal is expected: a reset when the rows are replaced, otherwise a
        // single removal.
        EXPECT_EQ(reset.size(), c.removedRow < 0 ? 1 : 0);
        // Asserted rather than expected, since the check below takes the first recorded signal and
        // needs one to exist.
        ASSERT_EQ(removed.size(), c.removedRow < 0 ? 0 : 1);
        if (c.removedRow >= 0) {
            // The arguments of rowsRemoved are parent, first and last, so index 1 is the first
            // removed row.
            EXPECT_EQ(removed.first().at(1).toInt(), c.removedRow);
        }
    }
}
