#pragma once

// Equipment-maintenance providers against the stand-in over HTTPS: the server is stored, so every
// provider's calls reach the sample handlers; tests force replies or faults per procedure.

#include "ApiEnvelope.h"
#include "ClientFixture.h"
#include "TestUtils.h"

#include <QString>

class EmGatewayFixture : public ClientFixture {
protected:
    static inline const QString EquipmentList = QStringLiteral("dbo.sp_em_Equipment_List_Select");

    void SetUp() override { storeServer(); }

    // The last argument the stand-in received for `procedure`, as compact text ("<none>" when none came).
    QString lastArgument(const QString &procedure) const
    {
        const QList<Json> arguments = sim.argumentsOf(procedure);
        return arguments.isEmpty() ? QStringLiteral("<none>") : JsonUtil::dump(arguments.last());
    }
    int callsOf(const QString &procedure) const { return int(sim.argumentsOf(procedure).size()); }

    void forceRows(const QString &procedure, const Json &rows)
    {
        sim.setFault(procedure, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(rows)));
    }
    void forceReply(const QString &procedure, Json reply)
    {
        sim.setFault(procedure, GatewaySim::Fault::forcedReply(std::move(reply)));
    }
    // Waits until the stand-in has received `count` calls of `procedure`.
    bool waitForCalls(const QString &procedure, int count)
    {
        return TestUtils::waitUntil([&] { return callsOf(procedure) >= count; });
    }

    // Rows that the record readers accept, numbered from `first`.
    static Json roomRows(int count, int first = 1)
    {
        Json rows = Json::array();
        for (int id = first; id < first + count; ++id)
            rows.push_back(Json{{"ID", id},
                                {"LocationID", 1},
                                {"LocationName", "Main Plant"},
                                {"Name", QStringLiteral("Room %1").arg(id).toStdString()},
                                {"Description", ""},
                                {"CreatedBy", "system"},
                                {"CountEquipment", 0}});
        return rows;
    }
    static Json equipmentRows(int count)
    {
        Json rows = Json::array();
        for (int id = 1; id <= count; ++id)
            rows.push_back(Json{{"ID", id},
                                {"LocationID", 1},
                                {"RoomID", 2},
                                {"Name", QStringLiteral("Machine %1").arg(id).toStdString()},
                                {"Description", ""},
                                {"Brand", "Biro"},
                                {"CreatedDate", "2025-05-01T10:00:00.000"}});
        return rows;
    }
};
