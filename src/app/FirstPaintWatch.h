#pragma once

#include <QCoroTask>
#include <QObject>
#include <QTimer>

#include <chrono>

class QWidget;

// Tells when a widget of a window has painted for the first time (on the turn after that paint), or that
// the limit ran out first (a minimised window does not paint), whichever comes first: `done` is emitted
// once, and the other end is switched off at that moment, so a late paint or a late limit touches nothing.
class FirstPaintWatch : public QObject {
    Q_OBJECT
public:
    // Waits for the first paint of `window` or for `limit`, then lets what else waited for that paint run
    // first.
    static QCoro::Task<> wait(QWidget *window, std::chrono::milliseconds limit);

Q_SIGNALS:
    void done();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FirstPaintWatch(QWidget *window, std::chrono::milliseconds limit);

    QWidget *m_window; // only compared, never touched
    QTimer m_limit;
};
