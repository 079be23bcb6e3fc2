/*
 * Keeps the log list and signals each change to it.
 */
#include "AppLogNotifier.h"

const Provider<AppLogNotifier> appLogProvider{
    "appLogProvider", [](ProviderContainer &) { return std::make_unique<AppLogNotifier>(); },
    ProviderLifetime::KeepAlive};

void AppLogNotifier::addEntry(AppLogEntry entry)
{
    // New entries go in front, so the cut drops from the old end: a 501st entry pushes out the
    // oldest.
    m_entries.prepend(std::move(entry));
    if (m_entries.size() > maxEntries)
        m_entries.resize(maxEntries);
    Q_EMIT changed();
}

void AppLogNotifier::clearAll()
{
    m_entries.clear();
    Q_EMIT changed();
}

#include "moc_AppLogNotifier.cpp"
