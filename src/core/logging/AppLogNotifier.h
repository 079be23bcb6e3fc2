#pragma once

#include "AppLogEntry.h"
#include "lib/state/ProviderContainer.h"

#include <QList>

// The run's in-memory log: newest first, at most 500 entries. AppLogger adds to it.
class AppLogNotifier : public ProviderState {
    Q_OBJECT
public:
    static constexpr qsizetype maxEntries = 500;

    const QList<AppLogEntry> &state() const { return m_entries; }
    void addEntry(AppLogEntry entry);
    // Empties the list; the log file keeps its lines.
    void clearAll();

private:
    QList<AppLogEntry> m_entries;
};

extern const Provider<AppLogNotifier> appLogProvider;
