/*
 * Filters the rows of one table by whichever keys the argument carries and returns the matches in
 * table order. The tests are joined with "and", so an argument without keys returns the whole
 * table. The table is only read.
 */
#include "CarcassHandlers.h"

#include "ApiEnvelope.h"
#include "GatewaySim.h"

#include <cmath>

using namespace JsonUtil;

namespace {

bool sameCarcassWeight(double a, double b)
{
    // The tolerance absorbs rounding: 12.5 equals 12.5004 but not 12.502.
    return std::abs(a - b) < 0.001;
}

// Every key given narrows the search: the serial, the carcass number, the part or carcass weight, the
// day logged, and the animal (any letter case; null or "" for every animal).
bool carcassMatches(const Json &row, const Json &argument)
{
    if (findValue(argument, "Serial") && convertInt(row, "Serial") != convertInt(argument, "Serial"))
        return false;
    if (findValue(argument, "CarcassNumber") &&
        readAnyAsText(row, "CarcassNumber") != readAnyAsText(argument, "CarcassNumber"))
        return false;
    if (findValue(argument, "Weight")) {
        const double weight = readNumber(argument, "Weight");
        // A row with SideNumber 0 is compared by "Weight", one with 1 or more by "SideWeight".
        // Either may match by "originalWeight" instead.
        const double part = convertInt(row, "SideNumber") < 1 ? readNumber(row, "Weight", 0.0)
                                                              : readNumber(row, "SideWeight", 0.0);
        if (!sameCarcassWeight(part, weight) &&
            !sameCarcassWeight(readNumber(row, "originalWeight", 0.0), weight))
            return false;
    }
    // A prefix test, so the day "2024-05-03" matches "2024-05-03T07:10:00".
    if (findValue(argument, "SlaughterDate") &&
        !readAnyAsText(row, "DateLogged").startsWith(readAnyAsText(argument, "SlaughterDate")))
        return false;
    const QString animal = readAnyAsText(argument, "AnimalCategory");
    return animal.isEmpty() || readAnyAsText(row, "AnimalType").compare(animal, Qt::CaseInsensitive) == 0;
}

Json carcassSearch(GatewaySim &sim, const Json &argument)
{
    Json found = Json::array();
    const Json &table = sim.data().table(QStringLiteral("zu_rivuze"));
    // A table that is not an array gives an empty result instead of an error.
    if (table.is_array()) {
        for (const Json &row : table) {
            if (carcassMatches(row, argument))
                found.push_back(row);
        }
    }
    return ApiEnvelope::rows(found);
}

} // namespace

void registerCarcassHandlers(GatewaySim &sim)
{
    sim.registerHandler(QStringLiteral("dbo.sp_mb_ZURivuze_Search"),
                        [&sim](const Json &argument, const Json &) { return carcassSearch(sim, argument); });
}
