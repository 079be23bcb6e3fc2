/*
 * Resolves edits over stored values: a pending value, even an empty one, wins over the stored one
 * until clear drops both.
 */
#include "SystemSettingsEdits.h"

#include "core/settings/EndpointRules.h"

#include <QRegularExpression>

bool SystemSettingsEdits::hasUnsavedChanges(const QString &storedAddress, const QString &storedPath) const
{
    // Typing the stored value back counts as unchanged, since the text is compared, not just its
    // presence.
    return (pendingAddress && *pendingAddress != storedAddress) ||
           (pendingPath && *pendingPath != storedPath);
}

std::optional<QString> SystemSettingsEdits::testUrl(const QString &storedAddress,
                                                    const QString &storedPath) const
{
    const QString address = shownAddress(storedAddress);
    if (address.isEmpty())
        return std::nullopt;
    return EndpointRules::serverBase(address, shownPath(storedPath));
}

void SystemSettingsEdits::clear()
{
    pendingAddress.reset();
    pendingPath.reset();
}

QString SystemSettingsEdits::tileValue(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("Not configured") : value;
}

qint64 SystemSettingsEdits::parseAutoLogout(const QString &text, qint64 storedSeconds)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!wholeNumber.match(trimmed).hasMatch())
        return storedSeconds;
    // Matching digits can still overflow 64 bits; ok is then false and the stored value stays.
    // "+90" gives 90, while "-5" and "1.5" keep it.
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    return ok && value >= 1 ? value : storedSeconds;
}
