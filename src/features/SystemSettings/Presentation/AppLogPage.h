#pragma once

#include "core/logging/AppLogNotifier.h"
#include "features/SystemSettings/Model/AppLogListModel.h"
#include "lib/state/ProviderContainer.h"

#include <QCoroTask>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class QToolButton;

// The run's log, newest first, with a level filter. A tap opens an entry's details; press-and-hold, the
// context menu or Ctrl+C copies its log line. "Export & share" saves the export text to a file the user
// picks and puts it on the clipboard (a desktop has no share sheet).
class AppLogPage : public QWidget {
    Q_OBJECT
public:
    // Asks where to save the export; none when the user cancels.
    using SaveFileChooser = std::function<QCoro::Task<std::optional<QString>>(QWidget *parent)>;

    static constexpr int longPressMs = 500;

    explicit AppLogPage(QWidget *parent = nullptr);

    void setSaveFileChooser(SaveFileChooser chooser) { m_chooseFile = std::move(chooser); }
    // How long a press must be held to copy (tests shorten it).
    void setLongPressMs(int ms) { m_hold.setInterval(ms); }
    AppLogListModel &model() { return m_model; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void setFilter(std::optional<AppLogLevel> level);
    void copyEntry(int row);
    QCoro::Task<> exportLog();

    Watch<AppLogNotifier> m_log;
    AppLogListModel m_model;
    SaveFileChooser m_chooseFile;
    QToolButton *m_clear;
    QList<std::pair<std::optional<AppLogLevel>, QPushButton *>> m_chips;
    QLabel *m_count;
    QStackedWidget *m_body;
    QListView *m_list;
    QTimer m_hold;
    int m_heldRow = -1;
    // The hold copied the pressed entry: the click its release makes leaves the entry as it is.
    bool m_holdCopied = false;
};
