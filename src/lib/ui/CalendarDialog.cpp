/*
 * Shows a modal month calendar and hands the chosen date to a coroutine that waits for the dialog
 * to finish. One check, isSelectable, decides which days are greyed, when "OK" is enabled, whether
 * activating a day closes the dialog and whether the result is returned. Changing the selection
 * updates the button, and turning the page marks the days of the new month.
 */
#include "CalendarDialog.h"

#include "MaterialIcon.h"
#include "MessageDialog.h"

#include <QCalendarWidget>
#include <QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

// The dialog is a child of the context's window and can be destroyed with it during the wait, so
// it is held by a QPointer and tested after resuming. A vanished dialog counts as cancelled.
QCoro::Task<std::optional<QDate>> CalendarDialog::pick(QWidget *context, QDate initial, QDate first,
                                                       QDate last, Options options)
{
    QPointer<CalendarDialog> dialog = new CalendarDialog(context, initial, first, last, std::move(options));
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog)
        co_return std::nullopt;
    const QDate chosen = dialog->m_calendar->selectedDate();
    // The awaiting task owns the dialog: deleted right after it emits, it would drop the queued resume.
    dialog->deleteLater();
    if (result != QDialog::Accepted || !dialog->isSelectable(chosen))
        co_return std::nullopt;
    co_return chosen;
}

CalendarDialog::CalendarDialog(QWidget *context, QDate initial, QDate first, QDate last, Options options)
    : QDialog(context ? context->window() : nullptr), m_options(std::move(options))
{
    setObjectName(QStringLiteral("calendarDialog"));
    // Closing the picker must not end the application, even if no other window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(true);
    setWindowTitle(QStringLiteral("Select date"));

    m_calendar = new QCalendarWidget;
    m_calendar->setObjectName(QStringLiteral("calendarWidget"));
    m_calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setDateRange(first, last);
    // qBound needs first <= last. With 10 to 20 March, an initial 25 March becomes 20 March.
    initial = qBound(first, initial, last);
    // If the rule refuses the bounded date, the first date is selected without being tested.
    // Should the rule refuse that one too, "OK" starts disabled.
    m_calendar->setSelectedDate(m_options.selectable && !m_options.selectable(initial) ? first : initial);
    connect(m_calendar, &QCalendarWidget::activated, this, &CalendarDialog::acceptIfSelectable);
    // The month arrows in the icon font, in the colour of the navigation bar's text.
    const QColor arrowInk = m_calendar->palette().color(QPalette::HighlightedText);
    // These are the object names Qt gives the calendar's own arrow buttons; if one is not found,
    // the loop passes over it.
    for (const auto &[name, icon] : {std::pair{"qt_calendar_prevmonth", "chevron_left"},
                                     std::pair{"qt_calendar_nextmonth", "chevron_right"}}) {
        if (auto *arrow = m_calendar->findChild<QToolButton *>(QLatin1String(name)))
            arrow->setIcon(MaterialIcon::icon(QLatin1String(icon), arrowInk));
    }

    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("calendarCancelButton"));
    MessageDialog::styleButton(cancel, MessageDialog::Role::Reject);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("calendarOkButton"));
    MessageDialog::styleButton(ok, MessageDialog::Role::Accept);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CalendarDialog::acceptIfSelectable);
    m_ok = ok;
    auto *help =
        new QLabel(m_options.helpText.isEmpty() ? QStringLiteral("Select a date") : m_options.helpText);
    help->setObjectName(QStringLiteral("calendarHelpText"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    auto *column = new QVBoxLayout(this);
    column->addWidget(help);
    column->addWidget(m_calendar);
    column->addLayout(buttons);

    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, &CalendarDialog::markMonth);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this,
            [this] { m_ok->setEnabled(isSelectable(m_calendar->selectedDate())); });
    // The selection and page were set before the two connections above existed, so the first month
    // and the button's state are brought up to date by hand.
    markMonth(m_calendar->yearShown(), m_calendar->monthShown());
    m_ok->setEnabled(isSelectable(m_calendar->selectedDate()));
}

// The rule is asked last, so from here it sees only valid dates within the bounds.
bool CalendarDialog::isSelectable(QDate date) const
{
    return date.isValid() && date >= m_calendar->minimumDate() && date <= m_calendar->maximumDate() &&
           (!m_options.selectable || m_options.selectable(date));
}

void CalendarDialog::markMonth(int year, int month)
{
    if (!m_options.selectable)
        return;
    QTextCharFormat refused;
    refused.setForeground(palette().color(QPalette::Disabled, QPalette::Text));
    // The calendar shows up to a week of each neighbouring month.
    const QDate start = QDate(year, month, 1).addDays(-7);
    // Covers 50 days, more than the calendar's six weeks: for March 2024, from 23 February to 12
    // April. Selectable days get an empty format, which clears grey left from an earlier call if
    // the rule now answers differently.
    for (QDate day = start; day <= start.addDays(49); day = day.addDays(1))
        m_calendar->setDateTextFormat(day, isSelectable(day) ? QTextCharFormat() : refused);
}

// A double click or Enter can land on a refused day, where the disabled "OK" button gives no
// protection; the dialog then stays open. Accepting emits finished, which resumes pick.
void CalendarDialog::acceptIfSelectable()
{
    if (isSelectable(m_calendar->selectedDate()))
        accept();
}

#include "moc_CalendarDialog.cpp"
