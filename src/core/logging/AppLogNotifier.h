#pragma once

#include "AppLogEntry.h"
#include "lib/state/ProviderContainer.h"

#include <QList>

// The in-memory log: newest first, at most 500 entries. The list is process-wide (the logger writes to it
// before any state container exists); every notifier object shows it and tells its watchers of changes.
class AppLogNotifier : public ProviderState {
    Q_OBJECT
public:
    static constexpr qsizetype MaxEntries = 500;

    AppLogNotifier();
    ~AppLogNotifier() override;

    static const QList<AppLogEntry> &state();
    static void addEntry(AppLogEntry entry);
    // Empties the list; the log file keeps its lines.
    static void clearAll();

private:
    static void notifyAll();
};

extern const Provider<AppLogNotifier> appLogProvider;
