#pragma once

#include <QDateTime>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;

// Two lines for a record's date: "Today" or the date as "yyyy-MM-dd", over the time since (or until) it in
// words. Refreshed when shown and every 30 seconds while shown.
class TimeAgoWidget : public QWidget {
    Q_OBJECT
public:
    explicit TimeAgoWidget(const QString &dateText, QWidget *parent = nullptr);

    QString dayText() const;
    QString wordsText() const;
    bool isToday() const { return m_isToday; }

    // Tests run the clock and the refresh faster.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }
    void setRefreshInterval(int ms) { m_timer.setInterval(ms); }

public Q_SLOTS:
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QString m_dateText;
    QLabel *m_day;
    QLabel *m_words;
    QTimer m_timer;
    bool m_isToday = false;
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTime(); };
};
