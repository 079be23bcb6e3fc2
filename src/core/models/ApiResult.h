#pragma once

#include "BaseResult.h"

#include <QString>

// The reply envelope of every server call. Keys are spelled as the server spells them.
struct ApiResult {
    BaseResult BHGResposneBase;
    QString apiResponse;       // as a rule a JSON array of records, as text
    QString apiresponseHeader; // the reply's HTTP headers as a JSON object, as text
    double apiScalarresponse = 0.0;
    bool IsAPIResponseEncrypted = false;
    int httpStatusCode = 0;

    // Status 1 with "{}" as the response (the ordering and client facades start from it).
    static ApiResult empty();
    // A failure made on this side: the given status triple, every other field empty.
    static ApiResult failure(const QString &code, const QString &message,
                             const QString &apiresponseHeader = {});

    // Strict: "BHGResposneBase" must be there; a present value of another JSON type than stated
    // ("apiScalarresponse" must be a real literal) throws JsonUtil::JsonReadError.
    static ApiResult fromJson(const Json &json);
    Json toJson() const;

    bool operator==(const ApiResult &) const = default;
};
