/*
 * Turns text into the Base64 of its AES ciphertext and back, reading the key material from the
 * deployment settings on each call. Both directions fetch it through one helper, which logs a
 * settings error before passing it on. They then differ: encrypting lets that error reach the
 * caller, while decrypting answers it with a null string.
 */
#include "CCommon.h"

#include "core/logging/AppLogger.h"
#include "core/settings/DeploymentSettings.h"
#include "core/utils/AesCipher.h"

namespace {

DeploymentSettings::AesKeyMaterial aesKeyMaterialOrLog()
{
    try {
        return DeploymentSettings::aesKeyMaterial();
    } catch (const DeploymentSettings::Error &e) {
        // The text names the setting, never its value.
        AppLogger::error(QStringLiteral("AES"), QString::fromUtf8(e.what()));
        // Rethrown so that each caller picks its own outcome; the log entry is already written by
        // then.
        throw;
    }
}

} // namespace

QString CCommon::encrypt(const QString &text)
{
    const auto material = aesKeyMaterialOrLog();
    return QString::fromLatin1(AesCipher::encrypt(text.toUtf8(), material.key, material.iv).toBase64());
}

QString CCommon::decrypt(const QString &base64Text)
{
    try {
        const auto material = aesKeyMaterialOrLog();
        // With the strict option a stray character makes the whole decode fail; Qt's default would
        // skip it and hand altered bytes to the cipher.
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
