/*
 * Edits a recurrence through type chips, day chips, radio buttons, a month list and small number
 * fields. Each accepted edit builds a new state from m_state and goes through report, which shows
 * it with setState and then hands it to the callback. The widgets are therefore a picture of
 * m_state and are brought back to it after an edit; only a number field may keep text that
 * differs, by the rules in follow. One interval field serves three types and is moved between
 * their rows. The options must all be built before the first setState, which touches each of them.
 */
#include "PmRecurrenceCard.h"

#include "lib/ui/FlowLayout.h"
#include "lib/ui/FocusMoves.h"
#include "widgets/BrandLook.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace PmRecurrenceCardParts {

// A small outlined number field; it reports whole numbers above 0 only. Left with text it cannot read, it
// shows its number again, except an interval refused as too large, which stays to be mended. A day field
// keeps a day past 31 as typed: the state holds the day it clamps to.
class SmallNumberField : public QLineEdit {
public:
    using Stored = qint64 (*)(qint64 typed);

    // `stored` maps a typed number to the one the state will hold for it. Without it the two are
    // taken to be the same.
    SmallNumberField(const QString &objectName, int width, std::function<void(qint64)> onNumber,
                     Stored stored = nullptr)
        : m_stored(stored)
    {
        setObjectName(objectName);
        setFixedWidth(width);
        setAlignment(Qt::AlignCenter);
        setInputMethodHints(Qt::ImhDigitsOnly);
        // textEdited fires for the user's typing and not for setText, so a number written by
        // follow is not reported back as an edit.
        connect(this, &QLineEdit::textEdited, this, [onNumber = std::move(onNumber)](const QString &text) {
            if (const std::optional<qint64> number = PmRecurrenceState::readNumber(text))
                onNumber(*number);
        });
    }

    void keepRefusedInterval() { m_keepRefused = true; }

    // Shows `value`, unless the text already reads as it, the user is still typing in the field, or it
    // holds a refused interval: another edit of the recurrence never puts a number in its place.
    void follow(qint64 value)
    {
        // Remembered even when the text is left alone, because focusOutEvent restores this number
        // later.
        m_value = value;
        std::optional<qint64> shown = PmRecurrenceState::readNumber(text());
        // Compared as the state would store it: with 45 typed in a day field, clampDay gives 31,
        // the state holds 31 too, and the text stays 45.
        if (shown && m_stored)
            shown = m_stored(*shown);
        // Unreadable text is spared only while the field has the focus, so that a user who has
        // emptied it to type a new number doesn't see the old one jump back in.
        if (shown == value || (!shown && hasFocus()) || holdsRefused())
            return;
        setText(QString::number(value));
    }

protected:
    void focusOutEvent(QFocusEvent *event) override
    {
        QLineEdit::focusOutEvent(event);
        // Covers what follow let pass: an emptied field gets its last number back once the user
        // leaves it. A refused interval stays as typed.
        if (!PmRecurrenceState::readNumber(text()) && !holdsRefused())
            setText(QString::number(m_value));
    }

private:
    // Judged from the text each time, so the hold ends by itself as soon as the text is mended.
    bool holdsRefused() const { return m_keepRefused && PmRecurrenceState::intervalError(text()); }

    Stored m_stored;
    qint64 m_value = 1;
    bool m_keepRefused = false;
};

} // namespace PmRecurrenceCardParts

using PmRecurrenceCardParts::SmallNumberField;

namespace {

// These strings are the values of the state's type as well as the chip texts, and setState pairs
// them with m_typeChips by index, so the order of both lists must agree.
const QStringList recurrenceTypes{QStringLiteral("Once"), QStringLiteral("Daily"), QStringLiteral("Weekly"),
                                  QStringLiteral("Monthly"), QStringLiteral("Yearly")};
const QStringList weekDayNames{QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                               QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat"),
                               QStringLiteral("Sun")};

QLabel *optionText(const QString &text)
{
    return BrandLook::label(text, BrandLook::textFont(14), &AppColorScheme::onSurface);
}

QPushButton *chip(const QString &objectName, const QString &text)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setCheckable(true);
    button->setProperty("role", "chip");
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The chip shows what the state says, not what the click toggled.
void showChosen(QPushButton *chip, bool chosen)
{
    chip->setChecked(chosen);
    QFont font = chip->font();
    font.setBold(chosen);
    chip->setFont(font);
}

// A row of texts and fields that wraps where the card ends, each text beside its field's middle.
QWidget *flowRow(const QList<QWidget *> &items)
{
    auto *row = new QWidget;
    auto *flow = new FlowLayout(row);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setRowsCentred(true);
    for (QWidget *item : items)
        flow->addWidget(item);
    return row;
}

// A place in a row that the shared interval field moves into.
QWidget *slot()
{
    auto *place = new QWidget;
    auto *row = new QHBoxLayout(place);
    row->setContentsMargins(0, 0, 0, 0);
    return place;
}

} // namespace

PmRecurrenceCard::PmRecurrenceCard(const PmRecurrenceState &state, Changed onChanged, QWidget *parent)
    : EmSectionCard(QStringLiteral("repeat"), QStringLiteral("Recurrence"), parent), m_state(state),
      m_onChanged(std::move(onChanged))
{
    setObjectName(QStringLiteral("pmRecurrenceCard"));
    // Made without a parent: the setState at the end of the constructor puts it into the row of
    // the type on show.
    _intervalCtrl =
        new SmallNumberField(QStringLiteral("intervalField"), 60, [this](qint64 n) { onInterval(n); });
    _intervalCtrl->keepRefusedInterval();
    // Both day fields must exist before monthlyOptions and yearlyOptions run, since those place
    // them in their rows.
    _monthDayCtrl = new SmallNumberField(
        QStringLiteral("monthDayField"), 60,
        [this](qint64 n) { report(m_state.copyWith({.monthDay = PmRecurrenceState::clampDay(n)})); },
        &PmRecurrenceState::clampDay);
    _yearDayCtrl = new SmallNumberField(
        QStringLiteral("yearDayField"), 80,
        [this](qint64 n) { report(m_state.copyWith({.yearDay = PmRecurrenceState::clampDay(n)})); },
        &PmRecurrenceState::clampDay);

    QList<QWidget *> chips;
    for (const QString &type : recurrenceTypes) {
        QPushButton *typeChip = chip(QStringLiteral("recurrence") + type, type);
        // A type chip starts from the defaults of its type, so the options of the type before are
        // dropped, also when the chosen chip is clicked again.
        connect(typeChip, &QPushButton::clicked, this,
                [this, type] { report(PmRecurrenceState::defaultOf(type)); });
        m_typeChips << typeChip;
        chips << typeChip;
    }
    body()->addWidget(flowRow(chips));
    m_daily = dailyOptions();
    m_weekly = weeklyOptions();
    m_monthly = monthlyOptions();
    m_yearly = yearlyOptions();
    for (QWidget *options : {m_daily, m_weekly, m_monthly, m_yearly})
        body()->addWidget(options);
    m_intervalError = BrandLook::label({}, BrandLook::textFont(12), &AppColorScheme::error);
    m_intervalError->setObjectName(QStringLiteral("intervalField_error"));
    m_intervalError->setWordWrap(true);
    m_intervalError->hide();
    body()->addWidget(m_intervalError);
    // onInterval reports nothing for a refused number, and unreadable text doesn't even reach it,
    // so the message needs its own connection. It is made after the field's own one and so runs
    // second, when m_state already has an accepted number.
    connect(_intervalCtrl, &QLineEdit::textEdited, this, [this] { validate(); });
    // Comes last because it reads the chips, rows, error label and fields made above.
    setState(state);
}

QWidget *PmRecurrenceCard::dailyOptions()
{
    // Has no text of its own: the words and the interval field stand beside it in the row.
    auto *every = new QRadioButton;
    every->setObjectName(QStringLiteral("dailyEvery"));
    auto *weekdays = new QRadioButton(QStringLiteral("Every weekday (Mon–Fri)"));
    weekdays->setObjectName(QStringLiteral("dailyWeekdays"));
    m_dailyMode = new QButtonGroup(this);
    // The ids carry the meaning: 0 is the interval option and 1 is weekdays, here, in the handler
    // below and in setState.
    m_dailyMode->addButton(every, 0);
    m_dailyMode->addButton(weekdays, 1);
    connect(m_dailyMode, &QButtonGroup::idClicked, this,
            [this](int id) { report(m_state.copyWith({.runOnWeekdays = id == 1})); });
    m_dailyInterval = slot();
    auto *options = new QWidget;
    auto *column = new QVBoxLayout(options);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(flowRow(
        {every, optionText(QStringLiteral("Every")), m_dailyInterval, optionText(QStringLiteral("day(s)"))}));
    column->addWidget(weekdays);
    return options;
}

QWidget *PmRecurrenceCard::weeklyOptions()
{
    m_weeklyInterval = slot();
    QList<QWidget *> days;
    // Days count from 1 for Mon to 7 for Sun, so the name and the chip of a day sit at index day -
    // 1.
    for (int day = 1; day <= 7; ++day) {
        QPushButton *dayChip = chip(QStringLiteral("weekDay%1").arg(day), weekDayNames[day - 1]);
        // The new list comes from the state and not from the chip's own toggle. With 1 and 3
        // ticked, a click on Wed removes 3 and leaves 1; a click on Fri appends 5.
        connect(dayChip, &QPushButton::clicked, this, [this, day] {
            QList<qint64> ticked = m_state.weekDays;
            if (ticked.contains(day))
                ticked.removeAll(day);
            else
                ticked.append(day);
            report(m_state.copyWith({.weekDays = ticked}));
        });
        m_dayChips << dayChip;
        days << dayChip;
    }
    auto *options = new QWidget;
    auto *column = new QVBoxLayout(options);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(flowRow({optionText(QStringLiteral("Recur every")), m_weeklyInterval,
                               optionText(QStringLiteral("week(s) on:"))}));
    column->addWidget(flowRow(days));
    return options;
}

QWidget *PmRecurrenceCard::monthlyOptions()
{
    m_monthlyInterval = slot();
    return flowRow({optionText(QStringLiteral("Day")), _monthDayCtrl, optionText(QStringLiteral("of every")),
                    m_monthlyInterval, optionText(QStringLiteral("month(s)"))});
}

QWidget *PmRecurrenceCard::yearlyOptions()
{
    m_yearMonth = new QComboBox;
    m_yearMonth->setObjectName(QStringLiteral("yearMonthCombo"));
    m_yearMonth->setFixedWidth(160);
    const QLocale english(QLocale::English);
    for (int month = 1; month <= 12; ++month)
        m_yearMonth->addItem(english.monthName(month, QLocale::LongFormat));
    // activated fires only for a choice by the user, so setCurrentIndex in setState reports
    // nothing. Index 0 is January, month 1.
    connect(m_yearMonth, &QComboBox::activated, this,
            [this](int index) { report(m_state.copyWith({.yearMonth = index + 1})); });
    const QFont captionFont = BrandLook::textFont(12);
    return flowRow({optionText(QStringLiteral("On")),
                    BrandLook::labelled(QStringLiteral("Month"), captionFont, m_yearMonth, 2),
                    BrandLook::labelled(QStringLiteral("Day"), captionFont, _yearDayCtrl, 2)});
}

void PmRecurrenceCard::onInterval(qint64 number)
{
    // Too large for the server: refused with its text, the state keeps its number.
    if (number > PmRecurrenceState::maxInterval)
        return;
    // Typing an interval under "Daily" chooses the interval option.
    PmRecurrenceState::Changes changes{.intervalValue = number};
    if (m_state.type == QStringLiteral("Daily"))
        changes.runOnWeekdays = false;
    report(m_state.copyWith(changes));
}

// Shows the state before telling the owner, so a callback that asks the card for its state gets
// the new one. An empty callback is allowed.
void PmRecurrenceCard::report(const PmRecurrenceState &next)
{
    setState(next);
    if (m_onChanged)
        m_onChanged(m_state);
}

// Brings every widget in line with the state without calling onChanged. The order matters at the
// end: the fields take their numbers first, then validate reads the interval's text.
void PmRecurrenceCard::setState(const PmRecurrenceState &state)
{
    m_state = state;
    for (int i = 0; i < m_typeChips.size(); ++i)
        showChosen(m_typeChips[i], recurrenceTypes[i] == state.type);
    m_daily->setVisible(state.type == QStringLiteral("Daily"));
    m_weekly->setVisible(state.type == QStringLiteral("Weekly"));
    m_monthly->setVisible(state.type == QStringLiteral("Monthly"));
    m_yearly->setVisible(state.type == QStringLiteral("Yearly"));
    // "Once" and "Yearly" have no interval row and fall through to the monthly place, where the
    // field is out of sight because that whole row is hidden.
    QWidget *intervalPlace = state.type == QStringLiteral("Daily")    ? m_dailyInterval
                             : state.type == QStringLiteral("Weekly") ? m_weeklyInterval
                                                                      : m_monthlyInterval;
    // Moved only when the place differs, so that typing an interval, which comes back here through
    // report, doesn't take the field out of its row on each key.
    if (_intervalCtrl->parentWidget() != intervalPlace) {
        intervalPlace->layout()->addWidget(_intervalCtrl);
        _intervalCtrl->show();
        // Moved, the field went to the end of the Tab order: Tab goes as the card is drawn.
        FocusMoves::followDrawnOrder(this);
    }
    {
        const QSignalBlocker quiet(m_dailyMode);
        m_dailyMode->button(state.runOnWeekdays ? 1 : 0)->setChecked(true);
    }
    for (int day = 1; day <= 7; ++day)
        showChosen(m_dayChips[day - 1], state.weekDays.contains(day));
    // Clamped for display only: a state with month 0 shows January and one with 13 shows December,
    // while m_state keeps its number.
    m_yearMonth->setCurrentIndex(int(std::clamp<qint64>(state.yearMonth, 1, 12)) - 1);
    _intervalCtrl->follow(state.intervalValue);
    _monthDayCtrl->follow(state.monthDay);
    _yearDayCtrl->follow(state.yearDay);
    validate();
}

// Runs on each typed interval and each setState as well as before a save, so the message comes and
// goes with the text, the type and the weekday option.
bool PmRecurrenceCard::validate()
{
    // Only the chosen type's own fields count: an interval left refused under another type is not saved.
    const bool intervalInUse = m_state.type == QStringLiteral("Weekly") ||
                               m_state.type == QStringLiteral("Monthly") ||
                               (m_state.type == QStringLiteral("Daily") && !m_state.runOnWeekdays);
    // With weekdays chosen under "Daily" the interval plays no part, so even a refused text gives
    // no error and the result is true.
    const std::optional<QString> error =
        intervalInUse ? PmRecurrenceState::intervalError(_intervalCtrl->text()) : std::nullopt;
    BrandLook::showFieldError(_intervalCtrl, m_intervalError, error);
    return !error;
}

#include "moc_PmRecurrenceCard.cpp"
