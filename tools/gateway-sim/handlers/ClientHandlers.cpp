/*
 * Lists, saves and deletes clients directly in the simulator's "clients" table, so a change shows
 * in the next list call. Saving replaces the whole client record, with its addresses and contacts
 * nested inside, and numbers whatever has no id yet. The handlers hold a pointer to the simulator,
 * which must outlive them.
 */
#include "ClientHandlers.h"

#include "ApiEnvelope.h"
#include "GatewaySim.h"

#include <algorithm>

using namespace JsonUtil;

namespace {

const QString ClientsTable = QStringLiteral("clients");

// The names are joined with spaces so that one search text can span them, as "ann lee" does for
// first name Ann and last name Lee.
QString clientName(const Json &client)
{
    return readText(client, "companyName", QString()) + QLatin1Char(' ') +
           readText(client, "firstName", QString()) + QLatin1Char(' ') +
           readText(client, "lastName", QString());
}

Json listClients(GatewaySim &sim, const Json &argument)
{
    const QString searchKey = readText(argument, "searchKey", QString()).trimmed();
    // Type 0 stands for every type.
    const qint64 typeId = readInt(argument, "clientTypeId", 0);
    // Page and limit are raised to at least 1, which keeps the start index below from going
    // negative.
    const qint64 page = std::max<qint64>(1, readInt(argument, "paging_page", 1));
    const qint64 limit = std::max<qint64>(1, readInt(argument, "paging_limit", 20));
    Json matching = Json::array();
    for (const Json &client : sim.data().table(ClientsTable)) {
        // A client without a type counts as type 2.
        if (typeId != 0 && readInt(client, "clientTypeId", 2) != typeId)
            continue;
        if (!searchKey.isEmpty() && !clientName(client).contains(searchKey, Qt::CaseInsensitive))
            continue;
        matching.push_back(client);
    }
    Json rows = Json::array();
    // Page 2 with limit 20 covers indexes 20 to 39. A page past the end gives an empty list.
    for (qint64 i = (page - 1) * limit; i < qint64(matching.size()) && i < page * limit; ++i)
        rows.push_back(matching[size_t(i)]);
    return ApiEnvelope::rows(rows);
}

// Gives 0 for an empty list or a value that is not an array, so callers can add 1 without a
// special case.
qint64 highestId(const Json &entries)
{
    qint64 highest = 0;
    if (entries.is_array()) {
        for (const Json &entry : entries)
            highest = std::max(highest, readInt(entry, "id", 0));
    }
    return highest;
}

// New entries (id 0) of a saved client get ids after the client's highest one, and the client's id.
void numberEntries(Json &entries, qint64 clientId)
{
    if (!entries.is_array())
        return;
    // Ten times the client id is the floor: the first new address of client 101 gets 1011, the
    // next 1012. Addresses and contacts are numbered separately, so both lists may use 1011.
    qint64 next = std::max(highestId(entries), clientId * 10) + 1;
    for (Json &entry : entries) {
        if (readInt(entry, "id", 0) == 0)
            entry["id"] = next++;
        entry["clientId"] = clientId;
    }
}

Json saveClient(GatewaySim &sim, const Json &argument)
{
    Json &table = sim.data().table(ClientsTable);
    if (!table.is_array())
        table = Json::array();
    // The argument becomes the stored record as a whole; fields left out of an update are not
    // carried over from the old one.
    Json client = argument;
    qint64 id = readInt(client, "id", 0);
    auto existing =
        std::find_if(table.begin(), table.end(), [id](const Json &c) { return readInt(c, "id", 0) == id; });
    // Only id 0 may create a client; another id has to exist already.
    if (id != 0 && existing == table.end())
        return ApiEnvelope::refusal(0, QStringLiteral("Client not found."));
    if (id == 0) {
        // The floor of 100 makes 101 the lowest id given to a new client.
        id = std::max<qint64>(highestId(table), 100) + 1;
        client["id"] = id;
    }
    // Indexing a missing list creates it as null, which numberEntries leaves alone.
    numberEntries(client["addresses"], id);
    numberEntries(client["contacts"], id);
    if (existing != table.end())
        *existing = client;
    else
        table.push_back(client);
    return ApiEnvelope::rows(Json::array({client}));
}

Json deleteClient(GatewaySim &sim, const Json &argument)
{
    Json &table = sim.data().table(ClientsTable);
    const qint64 id = readInt(argument, "id", 0);
    const auto before = table.size();
    table.erase(
        std::remove_if(table.begin(), table.end(), [id](const Json &c) { return readInt(c, "id", 0) == id; }),
        table.end());
    // An unchanged size means no row had the id.
    if (table.size() == before)
        return ApiEnvelope::refusal(0, QStringLiteral("Client not found."));
    return ApiEnvelope::make(1, QStringLiteral("OK"), QStringLiteral("Client deleted."),
                             QStringLiteral("[]"));
}

} // namespace

void registerClientHandlers(GatewaySim &sim)
{
    GatewaySim *simPtr = &sim;
    sim.registerHandler(
        QStringLiteral("dbo.sp_mb_bhg_clients_list_select"),
        [simPtr](const Json &argument, const Json &) { return listClients(*simPtr, argument); });
    sim.registerHandler(
        QStringLiteral("dbo.sp_mb_bhg_clients_save"),
        [simPtr](const Json &argument, const Json &) { return saveClient(*simPtr, argument); });
    sim.registerHandler(
        QStringLiteral("dbo.sp_mb_bhg_clients_delete"),
        [simPtr](const Json &argument, const Json &) { return deleteClient(*simPtr, argument); });
}
