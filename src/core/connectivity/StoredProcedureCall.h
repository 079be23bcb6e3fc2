#pragma once

#include "GatewayTransport.h"
#include "core/models/ApiResult.h"
#include "core/models/RequestOrigin.h"

#include <QCoroTask>
#include <QString>

namespace StoredProcedureCall {

// Runs a stored procedure with one JSON text argument through "/DAService/PostData" of the stored server
// within the deadline, in the envelope of `origin`. Never throws: stored connection settings that cannot
// be read give "NET-999" with a message naming the problem, logged under "API".
QCoro::Task<ApiResult> run(QString storedProcedure, QString jsonString, RequestOrigin origin);

// The deadline of the calls started from now on (90 s); tests shorten it to meet a time-out quickly.
void setDeadline(GatewayTransport::Deadline deadline);

} // namespace StoredProcedureCall
