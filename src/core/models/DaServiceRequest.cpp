/*
 * Wraps an inner request for the gateway and writes the body as JSON, with both string lists as
 * arrays.
 */
#include "DaServiceRequest.h"

namespace {

Json textArray(const QStringList &texts)
{
    Json array = Json::array();
    for (const QString &text : texts)
        array.push_back(JsonUtil::toStd(text));
    return array;
}

} // namespace

DaServiceRequest DaServiceRequest::wrap(const QString &storedProcedure, const GenericApiJsonRequest &inner)
{
    DaServiceRequest request;
    request.StoredProcedure = storedProcedure;
    // The single value goes with the single default name in param. The inner request becomes text
    // here, so its quotes are escaped once the body itself is written out.
    request.paramValue = {JsonUtil::dump(inner.toJson())};
    return request;
}

Json DaServiceRequest::toJson() const
{
    Json json = Json::object();
    json["StoredProcedure"] = JsonUtil::toStd(StoredProcedure);
    json["Mode"] = Mode;
    json["param"] = textArray(param);
    json["paramValue"] = textArray(paramValue);
    return json;
}
