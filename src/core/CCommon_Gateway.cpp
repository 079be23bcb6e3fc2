#include "CCommon.h"

#include "core/connectivity/ConnectJson.h"
#include "core/models/DaServiceRequest.h"

QCoro::Task<ApiResult> CCommon::sendGenericAPIRequest(QString storedProcedure, QString jsonString)
{
    const auto request =
        DaServiceRequest::wrap(storedProcedure, GenericApiJsonRequest::forCurrentUser(jsonString));
    return postJson(request, getBHGAPI(QStringLiteral("/DAService/PostData")));
}
