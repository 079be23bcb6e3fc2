/*
 * Gives each reply the same outer shape: make fills in the fields, while rows, encryptedRows and
 * refusal just choose the status, code and text they pass to it.
 */
#include "ApiEnvelope.h"

#include "core/settings/DeploymentSettings.h"
#include "core/utils/AesCipher.h"

namespace ApiEnvelope {

Json make(int status, const QString &code, const QString &message, const QString &apiResponse, double scalar,
          bool encrypted, int httpStatusCode)
{
    Json base = Json::object();
    base["Status"] = status;
    base["Code"] = code.toStdString();
    base["Message"] = message.toStdString();

    Json envelope = Json::object();
    envelope["BHGResposneBase"] = std::move(base);
    // This field is a string, not nested JSON: rows arrive already dumped to text, so the client
    // parses the envelope first and this text second.
    envelope["apiResponse"] = apiResponse.toStdString();
    envelope["apiresponseHeader"] = "";
    envelope["apiScalarresponse"] = scalar;
    envelope["IsAPIResponseEncrypted"] = encrypted;
    envelope["httpStatusCode"] = httpStatusCode;
    return envelope;
}

Json rows(const Json &rows)
{
    return make(1, QStringLiteral("OK"), QString(), JsonUtil::dump(rows));
}

Json encryptedRows(const Json &rows)
{
    const auto material = DeploymentSettings::aesKeyMaterial();
    const QByteArray cipher = AesCipher::encrypt(JsonUtil::dumpUtf8(rows), material.key, material.iv);
    // Base64 is plain ASCII, so the Latin-1 conversion loses nothing. The 0.0 only fills the
    // scalar's place to reach the encrypted flag.
    return make(1, QStringLiteral("OK"), QString(), QString::fromLatin1(cipher.toBase64()), 0.0, true);
}

Json refusal(int status, const QString &message, const QString &code)
{
    return make(status, code, message, QString());
}

} // namespace ApiEnvelope
