// The recurrence card as a form embeds it: type chips, each type's options, and what the form receives;
// the number fields always show the number the form would save.

#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmRecurrenceCard.h"
#include "PmSectionsFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Works the recurrence card with mouse, keyboard and clipboard and compares the states it reports
// with expected ones. show() puts a card with a given state on an active page, tap() and enter()
// act on its widgets by object name, and each report is appended to a list whose last entry the
// tests read. Several tests also compare the field's text with the card's state, because the two
// may differ while the user is typing. States are compared whole, so an option that should have
// been reset but was not makes the test fail.
PmRecurrenceState weekly(QList<qint64> days, qint64 interval = 1)
{
    PmRecurrenceState state = PmRecurrenceState::defaultOf(QStringLiteral("Weekly"));
    return state.copyWith({.intervalValue = interval, .weekDays = std::move(days)});
}

class PmRecurrenceCardTest : public PmSectionsFixture {
protected:
    PmRecurrenceCard *show(const PmRecurrenceState &state)
    {
        // Earlier reports are not cleared here. A test that shows several cards reads the last
        // report after an action, or clears the list itself when it expects none.
        card = showOnPage(
            new PmRecurrenceCard(state, [this](const PmRecurrenceState &next) { reports << next; }));
        // enter() and the focus checks need an active window, since a field in an inactive one
        // does not get the keyboard focus.
        card->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(card->window()));
        return card;
    }
    // Near the start, where a radio button's circle is.
    void tap(const QString &name)
    {
        auto *button = widget<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Replaces the field's text as a user does: clears it, then pastes `text`.
    void enter(const char *field, const QString &text)
    {
        QLineEdit *edit = widget<QLineEdit>(QLatin1String(field));
        edit->setFocus();
        EXPECT_TRUE(edit->hasFocus());
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        if (!text.isEmpty()) {
            // Pasting brings the text in as one change. Typed key by key, "45" would pass through
            // "4" and cause a report for it.
            QApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
    }
    QString shown(const char *field) { return widget<QLineEdit>(QLatin1String(field))->text(); }
    template <typename W> W *widget(const QString &name)
    {
        W *found = card->findChild<W *>(name);
        // Records a failure that names the widget but does not stop the test; the null pointer is
        // still returned.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QStringList chosenDays()
    {
        QStringList days;
        // Reads the chips in the order of the week, 1 being Monday, so the result shows which days
        // are ticked but not the order they were ticked in.
        for (int day = 1; day <= 7; ++day) {
            auto *chip = widget<QPushButton>(QStringLiteral("weekDay%1").arg(day));
            if (chip->isChecked())
                days << chip->text();
        }
        return days;
    }

    PmRecurrenceCard *card = nullptr;
    QList<PmRecurrenceState> reports;
};

TEST_F(PmRecurrenceCardTest, TypeChipsReportTheTypeDefaultsAndTheFieldsShowThem)
{
    show(PmRecurrenceState::defaultOf(QStringLiteral("Once")));
    EXPECT_FALSE(widget<QLineEdit>("intervalField")->isVisibleTo(card));
    EXPECT_FALSE(widget<QPushButton>("weekDay1")->isVisibleTo(card));
    EXPECT_FALSE(widget<QComboBox>("yearMonthCombo")->isVisibleTo(card));

    tap("recurrenceWeekly");
    enter("intervalField", "3");
    tap("weekDay5");
    // The weekly options are first moved away from their defaults, so the next check proves that
    // choosing another type drops them and does not carry the interval 3 over.
    ASSERT_EQ(reports.last(), weekly({5}, 3));
    tap("recurrenceMonthly");
    EXPECT_EQ(reports.last(), PmRecurrenceState::defaultOf(QStringLiteral("Monthly")));
    EXPECT_TRUE(widget<QLineEdit>("intervalField")->isVisibleTo(card));
    EXPECT_EQ(shown("intervalField"), "1");
    EXPECT_EQ(shown("monthDayField"), "1");
    EXPECT_TRUE(widget<QPushButton>("recurrenceMonthly")->isChecked());
    EXPECT_FALSE(widget<QPushButton>("recurrenceWeekly")->isChecked());

    // The chosen chip again resets its options.
    card->setState(weekly({1, 3}, 4));
    tap("recurrenceWeekly");
    // Both the days 1 and 3 and the interval 4 are gone, although the type did not change.
    EXPECT_EQ(reports.last(), weekly({}));
    EXPECT_EQ(shown("intervalField"), "1");
    EXPECT_TRUE(chosenDays().isEmpty());
}

TEST_F(PmRecurrenceCardTest, DayFieldsClampTo31AndKeepShowingTheTypedDay)
{
    // The pointer to member picks the day that belongs to the type, so one loop covers the monthly
    // and the yearly field.
    const struct {
        const char *type;
        const char *field;
        qint64 PmRecurrenceState::*day;
    } cases[] = {{"Monthly", "monthDayField", &PmRecurrenceState::monthDay},
                 {"Yearly", "yearDayField", &PmRecurrenceState::yearDay}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        show(PmRecurrenceState::defaultOf(QLatin1String(c.type)));
        enter(c.field, "45");
        ASSERT_FALSE(reports.isEmpty());
        // The typed 45 is held as 31 in the state, while the field goes on showing 45, even after
        // it loses the focus.
        EXPECT_EQ(reports.last().*c.day, 31);
        EXPECT_EQ(shown(c.field), "45");
        widget<QLineEdit>(QLatin1String(c.field))->clearFocus();
        EXPECT_EQ(shown(c.field), "45") << "left, the field still shows what was typed";
        EXPECT_EQ(card->state().*c.day, 31);
        enter(c.field, "12");
        EXPECT_EQ(reports.last().*c.day, 12);
        EXPECT_EQ(shown(c.field), "12");
    }
}

TEST_F(PmRecurrenceCardTest, OnlyWholeNumbersAboveZeroAreReportedAndALeftFieldShowsTheState)
{
    // Each of these is refused without a report and leaves the interval at 6. That value differs
    // from the default of 1, so falling back to the default would not pass for keeping the state.
    for (const QString text : {"", "0", "-2", "1.5", "x"}) {
        SCOPED_TRACE(text.toStdString());
        show(PmRecurrenceState::defaultOf(QStringLiteral("Monthly")).copyWith({.intervalValue = 6}));
        reports.clear();
        enter("intervalField", text);
        EXPECT_TRUE(reports.isEmpty());
        EXPECT_EQ(card->state().intervalValue, 6);
        // Leaving the field is what brings the state's 6 back; until then the refused text may
        // stand.
        widget<QLineEdit>("intervalField")->clearFocus();
        EXPECT_EQ(shown("intervalField"), "6");
    }
}

// Typed key by key, the interval passes 999999999 on its way to a number too large for the server.
TEST_F(PmRecurrenceCardTest, ARefusedIntervalStaysAsTypedThroughOtherEditsUntilTheUserChangesIt)
{
    show(weekly({}));
    QLineEdit *interval = widget<QLineEdit>("intervalField");
    QLabel *error = widget<QLabel>("intervalField_error");
    interval->setFocus();
    interval->selectAll();
    // Eleven nines, typed one at a time: up to nine of them are a valid interval, from ten on the
    // value is above 2147483647 and the error shows.
    QTest::keyClicks(interval, QStringLiteral("99999999999"));
    ASSERT_TRUE(error->isVisibleTo(card));
    EXPECT_EQ(error->text(), "Interval must be between 1 and 2147483647");

    // Ticking a day changes the state while the interval is refused. The card must neither
    // overwrite the typed number nor drop the error, and validate() must go on failing so that the
    // form cannot accept it.
    for (const char *day : {"weekDay1", "weekDay3"}) {
        SCOPED_TRACE(day);
        tap(day);
        EXPECT_EQ(shown("intervalField"), "99999999999");
        EXPECT_TRUE(error->isVisibleTo(card));
        EXPECT_FALSE(card->validate());
    }
    interval->clearFocus();
    // Unlike "0" or "x", a number that is too large is not replaced by the state's value when the
    // field is left.
    EXPECT_EQ(shown("intervalField"), "99999999999");

    enter("intervalField", "7");
    EXPECT_FALSE(error->isVisibleTo(card));
    // The days ticked while the interval was refused are kept and reported together with the new
    // interval.
    EXPECT_EQ(reports.last(), weekly({1, 3}, 7));
}

TEST_F(PmRecurrenceCardTest, WeekDaysKeepTheOrderTheyWereTickedIn)
{
    show(weekly({1, 3}));
    EXPECT_EQ(chosenDays(), (QStringList{"Mon", "Wed"}));

    show(weekly({}));
    tap("weekDay5");
    tap("weekDay1");
    // Friday was ticked first, so the list is 5, 1 and not sorted. Tapping 5 again takes it out
    // and leaves the rest in place.
    EXPECT_EQ(reports.last().weekDays, (QList<qint64>{5, 1}));
    tap("weekDay5");
    EXPECT_EQ(reports.last().weekDays, (QList<qint64>{1}));
    EXPECT_EQ(chosenDays(), (QStringList{"Mon"}));
}

TEST_F(PmRecurrenceCardTest, DailyOptionsAndTheYearlyMonth)
{
    show(PmRecurrenceState::defaultOf(QStringLiteral("Daily")));
    tap("dailyWeekdays");
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_TRUE(reports.last().runOnWeekdays);
    // Typing an interval chooses the interval option.
    enter("intervalField", "2");
    EXPECT_EQ(reports.last(),
              PmRecurrenceState::defaultOf(QStringLiteral("Daily")).copyWith({.intervalValue = 2}));
    EXPECT_TRUE(widget<QRadioButton>("dailyEvery")->isChecked());

    // A month of 0 is shown as January. One step down then gives February and reports 2, so the
    // state counts months from 1.
    show(PmRecurrenceState::defaultOf(QStringLiteral("Yearly")).copyWith({.yearMonth = 0}));
    auto *month = widget<QComboBox>("yearMonthCombo");
    EXPECT_EQ(month->currentText(), "January");
    month->setFocus();
    QTest::keyClick(month, Qt::Key_Down);
    EXPECT_EQ(reports.last().yearMonth, 2);
    EXPECT_EQ(month->currentText(), "February");
}

// The option texts stand beside the middle of the taller number fields in their row, not at their top.
TEST_F(PmRecurrenceCardTest, OptionTextsSitBesideTheMiddleOfTheirFields)
{
    const struct {
        const char *type;
        const char *field;
        QStringList texts;
    } rows[] = {{"Monthly", "monthDayField", {"Day", "of every", "month(s)"}},
                {"Weekly", "intervalField", {"Recur every", "week(s) on:"}}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.type);
        show(PmRecurrenceState::defaultOf(QLatin1String(row.type)));
        QWidget *field = widget<QLineEdit>(QLatin1String(row.field));
        // Positions mean nothing before the layout has run, so the field must be visible and have
        // a height first.
        ASSERT_TRUE(TestUtils::waitUntil([&] { return field->isVisible() && field->height() > 0; }));
        // Labels and fields may have different parents, so both centres are mapped to the card
        // before they are compared.
        const int middle = field->mapTo(card, field->rect().center()).y();
        for (const QString &text : row.texts) {
            // The option texts are looked up by what they say, and hidden labels are passed over
            // because the options of other types may use the same words.
            QLabel *label = nullptr;
            for (QLabel *shown : card->findChildren<QLabel *>())
                if (shown->text() == text && shown->isVisibleTo(card))
                    label = shown;
            ASSERT_TRUE(label) << text.toStdString();
            // One pixel of difference is allowed, because the centre of a widget with an even
            // height is rounded to a whole pixel.
            EXPECT_LE(std::abs(label->mapTo(card, label->rect().center()).y() - middle), 1)
                << text.toStdString();
        }
    }
}

} // namespace
