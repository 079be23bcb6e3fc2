#pragma once

// The reply envelopes the client reads (its `ApiResult`). Every handler builds its reply here, so the
// envelope's exact form lives in one place: key order as listed, "BHGResposneBase" spelled so, and
// "apiScalarresponse" always written as a real (0.0, never 0).

#include "core/utils/Json.h"

#include <QString>

namespace ApiEnvelope {

// The whole envelope. `apiResponse` is the JSON text the client decodes itself.
Json make(int status, const QString &code, const QString &message, const QString &apiResponse,
          double scalar = 0.0, bool encrypted = false, int httpStatusCode = 200);

// Status 1 "OK" with `rows` (a JSON array) written as text in "apiResponse".
Json rows(const Json &rows);

// Status 1 "OK" with `rows` written as text, encrypted as the plant's server does it: AES-256-CBC with the
// deployment's key and IV seed (the client's DeploymentSettings file), Base64 in "apiResponse", and
// "IsAPIResponseEncrypted" true. Throws DeploymentSettings::Error when the file is missing or malformed.
Json encryptedRows(const Json &rows);

// A refused operation: Status 0 (failure) or 2 (no outcome), the message for the user, no rows.
Json refusal(int status, const QString &message, const QString &code = QStringLiteral("ERROR"));

} // namespace ApiEnvelope
