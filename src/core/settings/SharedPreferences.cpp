/*
 * Keeps preferences in an INI file through QSettings and reports for each change whether it
 * reached the disk. Both constructors prepare the file before anything is stored. The setters and
 * remove() all go through write(), which changes the value in memory, syncs the file and puts the
 * old value back on failure. Reads use the same QSettings object, so they see a change as soon as
 * write() has made it.
 */
#include "SharedPreferences.h"

#include "lib/files/PrivateFiles.h"
#include "lib/zone/Zone.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <stdexcept>

const Provider<SharedPreferences> sharedPrefsProvider{
    "sharedPrefs", [](ProviderContainer &) { return std::make_unique<SharedPreferences>(); },
    ProviderLifetime::KeepAlive};

SharedPreferences::SharedPreferences()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QCoreApplication::organizationName(),
                                             QCoreApplication::applicationName()))
{
    makeFilePrivate();
}

SharedPreferences::SharedPreferences(const QString &iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
    makeFilePrivate();
}

// The file is there, for its user alone, before the first write: the settings keep the mode they find.
void SharedPreferences::makeFilePrivate()
{
    const QString path = m_settings->fileName();
    // Append creates a missing file but leaves the contents of an existing one, which a plain
    // WriteOnly would clear.
    QFile file(path);
    if (PrivateFiles::makeDir(QFileInfo(path).path()))
        PrivateFiles::open(file, QIODevice::Append);
}

std::optional<QString> SharedPreferences::getString(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

std::optional<bool> SharedPreferences::getBool(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    // Compared as text, because an INI file gives back strings while a value set in this run is
    // still a bool. Other text, such as "1", counts as not set.
    const QString text = value.toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

bool SharedPreferences::containsKey(const QString &key) const
{
    return m_settings->contains(key);
}

QCoro::Task<std::optional<QString>> SharedPreferences::getStringAsync(QString key) const
{
    co_return getString(key);
}

bool SharedPreferences::write(const QString &key, const QVariant &value)
{
    const auto put = [this, &key](const QVariant &v) {
        if (v.isValid())
            m_settings->setValue(key, v);
        else
            m_settings->remove(key);
    };
    // Read before the change, for the undo. If the key was absent this is invalid, and put() then
    // removes the key again.
    const QVariant stored = m_settings->value(key);
    put(value);
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return true;
    // Back to what the file holds, so that the next write of another key does not store this one after all.
    put(stored);
    return false;
}

QCoro::Task<bool> SharedPreferences::setString(const QString &key, const QString &value)
{
    co_return write(key, value);
}

QCoro::Task<bool> SharedPreferences::setBool(const QString &key, bool value)
{
    co_return write(key, value);
}

QCoro::Task<bool> SharedPreferences::remove(const QString &key)
{
    co_return write(key, QVariant());
}

void startPrefsWrite(QCoro::Task<bool> write)
{
    // The task is passed as a parameter so that the coroutine's own frame holds it; a capture
    // would die with the temporary lambda at the first suspension.
    Zone::spawn([](QCoro::Task<bool> task) -> QCoro::Task<> {
        if (!co_await task)
            throw std::runtime_error("A preference could not be written.");
    }(std::move(write)));
}
