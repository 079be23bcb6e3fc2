/*
 * Checks that the date picker keeps to its bounds and gives a date only on confirmation. The
 * bounds are tested on a dialog built directly; the answers go through the awaited pick(), which
 * pickWith() starts, answers from a callback and waits out.
 */
#include "lib/ui/CalendarDialog.h"

#include "TestUtils.h"

#include <QCalendarWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QDate first(2020, 1, 1);
const QDate last(2100, 1, 1);

// Opens the picker on `initial`, lets `answer` act on it and returns what the picker gave.
std::optional<QDate> pickWith(QDate initial, const std::function<void(CalendarDialog *)> &answer)
{
    QWidget context;
    context.show();
    bool done = false;
    std::optional<QDate> chosen;
    // The coroutine reaches its captures through this lambda object, so the lambda must be a named
    // local that outlives the task; called as a temporary, it would leave them dangling at the
    // first resume.
    auto run = [&]() -> QCoro::Task<> {
        chosen = co_await CalendarDialog::pick(&context, initial, first, last);
        done = true;
    };
    // A QCoro task runs at once up to its first suspension, so the dialog is already there for the
    // lookup below.
    auto task = run();
    CalendarDialog *dialog = context.findChild<CalendarDialog *>();
    EXPECT_TRUE(dialog && dialog->isVisible());
    if (dialog)
        answer(dialog);
    // Tells a real "no date" from a picker that never finished, since both leave `chosen` empty.
    EXPECT_TRUE(TestUtils::waitUntil([&] { return done; }));
    return chosen;
}

void click(CalendarDialog *dialog, const char *name)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>(name), Qt::LeftButton);
}

} // namespace

TEST(CalendarDialog, OffersOnlyTheDatesWithinItsBounds)
{
    struct Case {
        QDate initial;
        QDate shown;
    };
    // Within the bounds the date stays. One day too early, 2019-12-31, becomes 2020-01-01; one day
    // too late, 2100-01-02, becomes 2100-01-01, which is itself allowed.
    const Case cases[] = {{QDate(2026, 5, 4), QDate(2026, 5, 4)},
                          {QDate(2019, 12, 31), first},
                          {QDate(2100, 1, 2), last},
                          {QDate(2100, 1, 1), last}};
    for (const Case &c : cases) {
        CalendarDialog dialog(nullptr, c.initial, first, last);
        EXPECT_EQ(dialog.calendar()->minimumDate(), first);
        EXPECT_EQ(dialog.calendar()->maximumDate(), last);
        EXPECT_EQ(dialog.calendar()->selectedDate(), c.shown) << c.initial.toString().toStdString();
        dialog.calendar()->setSelectedDate(QDate(2019, 6, 1));
        EXPECT_EQ(dialog.calendar()->selectedDate(), first) << "a date before the first is not offered";
        dialog.calendar()->setSelectedDate(QDate(2100, 1, 2));
        EXPECT_EQ(dialog.calendar()->selectedDate(), last) << "a date after the last is not offered";
    }
}

TEST(CalendarDialog, GivesTheChosenDateOnlyWhenConfirmed)
{
    struct Case {
        const char *what;
        std::function<void(CalendarDialog *)> answer;
        std::optional<QDate> expected;
    };
    const QDate picked(2031, 3, 14);
    const Case cases[] = {
        {"ok",
         [&](CalendarDialog *d) {
             d->calendar()->setSelectedDate(picked);
             click(d, "calendarOkButton");
         },
         picked},
        {"cancel",
         [&](CalendarDialog *d) {
             // A date is selected first, so the empty result shows that cancelling discards a
             // choice already made.
             d->calendar()->setSelectedDate(picked);
             click(d, "calendarCancelButton");
         },
         std::nullopt},
        {"escape", [](CalendarDialog *d) { QTest::keyClick(d, Qt::Key_Escape); }, std::nullopt},
        {"ok untouched", [](CalendarDialog *d) { click(d, "calendarOkButton"); }, QDate(2026, 2, 9)},
    };
    // The untouched case expects this starting date back: confirming without a selection gives the
    // initial one.
    for (const Case &c : cases)
        EXPECT_EQ(pickWith(QDate(2026, 2, 9), c.answer), c.expected) << c.what;
}
