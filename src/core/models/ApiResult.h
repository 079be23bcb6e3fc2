#pragma once

#include "BaseResult.h"

#include <QByteArray>
#include <QString>

// The reply envelope of every server call. Keys are spelled as the server spells them.
struct ApiResult {
    BaseResult BHGResposneBase;
    QByteArray apiResponse;    // as a rule a JSON array of records, as UTF-8 text (large: kept out of UTF-16)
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

    QString apiResponseText() const { return QString::fromUtf8(apiResponse); }

    bool operator==(const ApiResult &) const = default;
};
