#pragma once

// The JSON texts the client sent to the stand-in under one stored procedure, byte for byte, in order.

#include "GatewaySim.h"

#include <QStringList>

inline QStringList sentTexts(const GatewaySim &sim, const QString &procedure)
{
    QStringList texts;
    for (const HttpRequest &request : sim.requests()) {
        try {
            const GatewaySim::GatewayCall call = GatewaySim::parseGatewayCall(request.body);
            if (call.procedure == procedure)
                texts << JsonUtil::readText(call.innerRequest, "JSONString");
        } catch (const std::exception &) {
            // a sign-in call, not a gateway call
        }
    }
    return texts;
}
