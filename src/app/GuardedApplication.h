#pragma once

#include <QApplication>

// The application object of the client. The last line of the guarded zone: an exception that an event
// handler lets escape is reported under "Zone" (log and stderr) instead of crossing Qt's event loop, and
// the application goes on. Image work still running on worker threads when the run ends finishes before
// the GUI it decodes and draws with is taken down. It installs the rules every widget obeys: value
// controls take the wheel only when focused (WheelNeedsFocus), labels show plain text (PlainTextLabels),
// drop-down lists open inside their window (PopupInWindow).
class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int &argc, char **argv);
    ~GuardedApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;
};
