/*
 * Writes and deletes the settings file that holds the key and seed. install() starts by removing
 * the old file, so a value left out as empty is really absent and not carried over from an earlier
 * install.
 */
#include "TestDeployment.h"

#include "core/settings/DeploymentSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace TestDeployment {

void install(const QString &key, const QString &seed)
{
    remove();
    QDir().mkpath(QFileInfo(DeploymentSettings::filePath()).absolutePath());
    QSettings settings(DeploymentSettings::filePath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Security"));
    if (!key.isEmpty())
        settings.setValue(QStringLiteral("AesKey"), key);
    if (!seed.isEmpty())
        settings.setValue(QStringLiteral("AesIvSeed"), seed);
    settings.endGroup();
    settings.sync();
}

void remove()
{
    QFile::remove(DeploymentSettings::filePath());
}

} // namespace TestDeployment
