#include "CalendarDialog.h"

#include <QCalendarWidget>
#include <QCoroSignal>
#include <QHBoxLayout>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

QCoro::Task<std::optional<QDate>> CalendarDialog::pick(QWidget *context, QDate initial, QDate first,
                                                       QDate last)
{
    QPointer<CalendarDialog> dialog = new CalendarDialog(context, initial, first, last);
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog)
        co_return std::nullopt;
    const QDate chosen = dialog->m_calendar->selectedDate();
    // The awaiting task owns the dialog: deleted right after it emits, it would drop the queued resume.
    dialog->deleteLater();
    if (result != QDialog::Accepted)
        co_return std::nullopt;
    co_return chosen;
}

CalendarDialog::CalendarDialog(QWidget *context, QDate initial, QDate first, QDate last)
    : QDialog(context ? context->window() : nullptr)
{
    setObjectName(QStringLiteral("calendarDialog"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(true);
    setWindowTitle(QStringLiteral("Select date"));

    m_calendar = new QCalendarWidget;
    m_calendar->setObjectName(QStringLiteral("calendarWidget"));
    m_calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setDateRange(first, last);
    m_calendar->setSelectedDate(qBound(first, initial, last));
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);

    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("calendarCancelButton"));
    cancel->setProperty("role", "text");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("calendarOkButton"));
    ok->setProperty("role", "filled");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_calendar);
    column->addLayout(buttons);
}
