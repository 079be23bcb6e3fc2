/*
 * Keeps two labels in step with the clock: refresh() parses the date text anew and writes both,
 * and the timer repeats it only between showEvent() and hideEvent(). Until the first refresh()
 * both labels are empty and isToday() is false.
 */
#include "TimeAgoWidget.h"

#include "core/utils/DateTimeText.h"
#include "core/utils/TimeAgoText.h"
#include "lib/zone/Zone.h"

#include <QLabel>
#include <QVBoxLayout>

TimeAgoWidget::TimeAgoWidget(const QString &dateText, QWidget *parent)
    : QWidget(parent), m_dateText(dateText), m_day(new QLabel(this)), m_words(new QLabel(this))
{
    m_day->setObjectName(QStringLiteral("timeAgoDay"));
    m_words->setObjectName(QStringLiteral("timeAgoWords"));
    QFont small = m_words->font();
    small.setPixelSize(10);
    m_words->setFont(small);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_day);
    layout->addWidget(m_words);
    m_timer.setInterval(30000);
    connect(&m_timer, &QTimer::timeout, this, Zone::wrap([this](auto &&...) { refresh(); }));
}

QString TimeAgoWidget::dayText() const
{
    return m_day->text();
}

QString TimeAgoWidget::wordsText() const
{
    return m_words->text();
}

void TimeAgoWidget::refresh()
{
    const std::optional<QDateTime> parsed = DateTimeText::parseIso(m_dateText);
    if (!parsed) {
        // An unreadable date is shown as it came rather than failing the row.
        m_isToday = false;
        m_day->setText(m_dateText);
        m_words->clear();
        return;
    }
    // "Today" is judged by the local day: a date of 23:30 UTC is already 01:30 of the next day at
    // UTC+2.
    const QDateTime date = parsed->toLocalTime();
    // The clock is read once, so that both lines are worked out from the same moment even around
    // midnight.
    const QDateTime now = m_now();
    m_isToday = date.date() == now.date();
    m_day->setText(m_isToday ? QStringLiteral("Today")
                             : DateTimeText::format(date.date(), QStringLiteral("yyyy-MM-dd")));
    m_words->setText(TimeAgoText::phrase(date, now));
}

void TimeAgoWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The timer stands still while the widget is hidden, so the words may be out of date and are
    // renewed at once rather than at the first tick.
    refresh();
    m_timer.start();
}

void TimeAgoWidget::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

#include "moc_TimeAgoWidget.cpp"
