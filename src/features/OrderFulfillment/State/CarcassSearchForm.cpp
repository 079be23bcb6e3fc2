/*
 * Turns the typed search fields into the JSON body of a carcass search, or into nothing when no
 * field holds a usable value.
 */
#include "CarcassSearchForm.h"

#include "CarcassScannerNotifier.h"

using namespace JsonUtil;

bool CarcassSearchForm::hasAnyInput() const
{
    return !identifier.trimmed().isEmpty() || !weight.trimmed().isEmpty() || !slaughterDate.isEmpty();
}

std::optional<Json> CarcassSearchForm::request() const
{
    Json request = Json::object();
    const QString id = identifier.trimmed();
    if (isBeefBison) {
        if (const std::optional<qint64> serial = parseSerial(id))
            request["Serial"] = *serial;
    } else if (!id.isEmpty()) {
        request["CarcassNumber"] = toStd(id);
    }
    bool ok = false;
    const double pounds = weight.trimmed().toDouble(&ok);
    if (ok && pounds > 0)
        request["Weight"] = pounds;
    if (!slaughterDate.isEmpty())
        request["SlaughterDate"] = toStd(slaughterDate);
    // Tested before the category is added, so a category alone never makes a request: a form with
    // just the weight "abc" has input, yet gives none.
    if (request.empty())
        return std::nullopt;
    request["AnimalCategory"] = animalCategory ? Json(toStd(*animalCategory)) : Json(nullptr);
    return request;
}
