#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

class QAbstractScrollArea;

// Pull-to-refresh for a scroll area: with the content at its top, dragging it down by `pullDistance`
// pixels, or turning the wheel on upwards by `wheelPull` (two notches), asks for a refresh; once per pull.
class PullToRefresh : public QObject {
    Q_OBJECT
public:
    static constexpr int pullDistance = 80;
    static constexpr int wheelPull = 240;

    explicit PullToRefresh(QAbstractScrollArea *area);

Q_SIGNALS:
    void refreshRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool atTop() const;
    void pulled();

    QAbstractScrollArea *m_area;
    std::optional<QPoint> m_dragFrom;
    int m_wheel = 0;
    bool m_fired = false;
};
