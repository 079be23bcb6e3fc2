#pragma once

#include <QString>

#include <optional>

// The server address and API path edited on the system settings page but not yet tested and stored.
// The page passes the stored values in; only a successful "Test & Save" stores the shown ones.
struct SystemSettingsEdits {
    std::optional<QString> pendingAddress;
    std::optional<QString> pendingPath;

    QString shownAddress(const QString &storedAddress) const
    {
        return pendingAddress.value_or(storedAddress);
    }
    QString shownPath(const QString &storedPath) const { return pendingPath.value_or(storedPath); }
    bool hasUnsavedChanges(const QString &storedAddress, const QString &storedPath) const;
    // The URL "Test & Save" checks; none while the shown address is empty.
    std::optional<QString> testUrl(const QString &storedAddress, const QString &storedPath) const;
    void clear();

    // A tile's subtitle: the value, or "Not configured" when it is empty.
    static QString tileValue(const QString &value);
    // The idle time-out typed as a whole number (optional sign, digits) of at least 1 second; anything
    // else (no number, 0, negative) keeps the stored value, since such a time-out means nothing.
    static qint64 parseAutoLogout(const QString &text, qint64 storedSeconds);
};
