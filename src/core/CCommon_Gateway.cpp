/*
 * Builds gateway addresses from the stored connection settings and posts stored-procedure requests
 * to them. The settings are read again for each address, so a changed endpoint applies from the
 * next request on.
 */
#include "CCommon.h"

#include "core/connectivity/ConnectJson.h"
#include "core/models/DaServiceRequest.h"
#include "core/settings/GeneralSettingsModel.h"

QString CCommon::getBHGAPI(const QString &path)
{
    const GeneralSettingsModel settings = getGeneralSettings();
    // The parts are joined without separators, so the path has to bring its own leading slash.
    return QStringLiteral("https://") + settings.endpointIpAddress + settings.endpointPath + path;
}

QCoro::Task<ApiResult> CCommon::sendGenericAPIRequest(QString storedProcedure, QString jsonString)
{
    const auto request =
        DaServiceRequest::wrap(storedProcedure, GenericApiJsonRequest::forCurrentUser(jsonString));
    return postJson(request, getBHGAPI(QStringLiteral("/DAService/PostData")));
}
