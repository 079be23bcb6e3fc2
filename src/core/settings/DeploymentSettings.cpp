/*
 * Reads the deployment's INI file afresh at each call and builds from it the key material and the
 * hub host, caching neither. The two sides differ in how they fail: the key path throws an Error
 * that names the setting and the file, while the hub path answers with an empty string. Encryption
 * and decryption both fetch the material through one wrapper that logs such an Error and rethrows
 * it; decryption then turns it into an empty result.
 */
#include "DeploymentSettings.h"

#include "core/logging/AppLogger.h"
#include "core/utils/AesCipher.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

[[noreturn]] void failDeployment(const QString &problem)
{
    throw DeploymentSettings::Error(
        QStringLiteral("%1 (%2)").arg(problem, DeploymentSettings::filePath()).toStdString());
}

// `name` is relative to the group the caller has opened, so beginGroup("Security") must come
// first. Whitespace around the text is dropped, but a stray character inside it makes the strict
// decoding fail instead of being skipped.
QByteArray readBase64(const QSettings &settings, const QString &name)
{
    const QString text = settings.value(name).toString().trimmed();
    if (text.isEmpty())
        failDeployment(QStringLiteral("the deployment setting Security/%1 is missing").arg(name));
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        failDeployment(QStringLiteral("the deployment setting Security/%1 is not Base64 text").arg(name));
    return *decoded;
}

} // namespace

QString DeploymentSettings::filePath()
{
    // Qt derives this folder from the organization and application names, so they must be set
    // before the first call.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') + FileName;
}

DeploymentSettings::AesKeyMaterial DeploymentSettings::aesKeyMaterial()
{
    // QSettings treats an absent file as an empty one without an error status, so without this
    // check the failure would be reported as a missing AesKey.
    if (!QFileInfo::exists(filePath()))
        failDeployment(QStringLiteral("the deployment settings file is missing"));
    QSettings settings(filePath(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        failDeployment(QStringLiteral("the deployment settings file cannot be read"));
    settings.beginGroup(QStringLiteral("Security"));
    // Braced values are evaluated in order, so when both settings are bad, the error names AesKey.
    AesKeyMaterial material{readBase64(settings, QStringLiteral("AesKey")),
                            readBase64(settings, QStringLiteral("AesIvSeed"))};
    if (material.key.size() != AesCipher::keyLength)
        failDeployment(QStringLiteral("the deployment setting Security/AesKey must decode to 32 bytes"));
    if (material.iv.size() > AesCipher::blockLength)
        failDeployment(
            QStringLiteral("the deployment setting Security/AesIvSeed must decode to at most 16 bytes"));
    // A 12-byte seed gets 4 zero bytes and a 16-byte seed none; the check above keeps this count
    // from going below zero.
    material.iv.append(QByteArray(AesCipher::blockLength - material.iv.size(), '\0'));
    return material;
}

namespace {

DeploymentSettings::AesKeyMaterial aesKeyMaterialOrLog()
{
    try {
        return DeploymentSettings::aesKeyMaterial();
    } catch (const DeploymentSettings::Error &e) {
        // The text names the setting, never its value.
        AppLogger::error(QStringLiteral("AES"), QString::fromUtf8(e.what()));
        throw;
    }
}

} // namespace

QString DeploymentSettings::encrypt(const QString &text)
{
    const auto material = aesKeyMaterialOrLog();
    return QString::fromLatin1(AesCipher::encrypt(text.toUtf8(), material.key, material.iv).toBase64());
}

QString DeploymentSettings::decrypt(const QString &base64Text)
{
    try {
        // The material is read before the input is decoded, so a bad deployment file is logged
        // even when the input is not Base64.
        const auto material = aesKeyMaterialOrLog();
        const auto cipher =
            QByteArray::fromBase64Encoding(base64Text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!cipher)
            return {};
        const auto plain = AesCipher::decrypt(*cipher, material.key, material.iv);
        return plain ? QString::fromUtf8(*plain) : QString();
    } catch (const DeploymentSettings::Error &) {
        return {};
    }
}

QString DeploymentSettings::hubHost()
{
    if (!QFileInfo::exists(filePath()))
        return {};
    const QSettings settings(filePath(), QSettings::IniFormat);
    return settings.value(QStringLiteral("Hub/Host")).toString().trimmed();
}
