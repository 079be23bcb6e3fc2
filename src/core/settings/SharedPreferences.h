#pragma once

#include "lib/state/ProviderContainer.h"

#include <QCoroTask>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

// The preferences store: text and flag values by key in an INI file in the application's config folder.
// Reads are answered from memory at once; writes are asynchronous in form (callers may await them).
class SharedPreferences : public ProviderState {
public:
    SharedPreferences();
    explicit SharedPreferences(const QString &iniPath);

    std::optional<QString> getString(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    bool containsKey(const QString &key) const;
    // The same read in asynchronous form, for callers written against an asynchronous store.
    QCoro::Task<std::optional<QString>> getStringAsync(QString key) const;

    // True when stored; on false the value in memory stays what the file holds.
    QCoro::Task<bool> setString(const QString &key, const QString &value);
    QCoro::Task<bool> setBool(const QString &key, bool value);
    QCoro::Task<bool> remove(const QString &key);

private:
    void makeFilePrivate();
    bool write(const QString &key, const QVariant &value);

    std::unique_ptr<QSettings> m_settings;
};

extern const Provider<SharedPreferences> sharedPrefsProvider;

// Starts a write that nobody waits for; a failure (an error or a write that did not store) reaches the
// guarded zone's reporter.
void startPrefsWrite(QCoro::Task<bool> write);
