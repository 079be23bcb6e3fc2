/*
 * Reads and writes the inventory record through one table that pairs JSON keys with struct
 * members. fromJson and toJson both walk it, and std::visit picks the readInto or written overload
 * that suits the member's type. A member without a row would be neither read nor written, though
 * equality would still compare it.
 */
#include "InventoryProductInfo.h"

#include <variant>

using namespace JsonUtil;

namespace {

using Info = InventoryProductInfo;
using InfoField = std::variant<std::optional<qint64> Info::*, std::optional<QString> Info::*,
                               std::optional<double> Info::*, std::optional<QDateTime> Info::*>;

// One row of the table. The type of the member pointer also fixes how the value is read and
// written, so a member of a new type needs a further alternative in InfoField and an overload of
// both helpers.
struct Key {
    const char *written;
    InfoField field;
    const char *preferred = nullptr; // read first when it holds a value
};

// In the order toJson writes them.
const Key Keys[] = {
    {"ID", &Info::ID},
    {"Code", &Info::Code},
    {"Name", &Info::Name},
    {"Description", &Info::Description},
    {"CategoryID", &Info::CategoryID},
    {"CategoryName", &Info::CategoryName},
    {"SupplierID", &Info::SupplierID},
    {"SupplierName", &Info::SupplierName},
    {"BHGUnitID", &Info::BHGUnitID},
    {"BHGUnitName", &Info::BHGUnitName},
    {"BHGUnitSymbol", &Info::BHGUnitSymbol},
    {"PerUnitCost", &Info::PerUnitCost},
    {"StockQty", &Info::StockQty},
    {"CreatedBy", &Info::CreatedBy},
    {"CreatedDate", &Info::CreatedDate},
    {"default_StockUnitID", &Info::default_StockUnitID},
    {"default_StockUnitPrice", &Info::default_StockUnitPrice},
    {"InventoryLocation", &Info::InventoryLocation},
    {"minStockLevel", &Info::minStockLevel},
    {"maxStockLevel", &Info::maxStockLevel},
    {"Is_inDryStorage", &Info::Is_inDryStorage},
    {"Is_inFreezer", &Info::Is_inFreezer},
    {"Is_inCooler", &Info::Is_inCooler},
    {"Is_inRTE", &Info::Is_inRTE},
    {"Is_inOthers", &Info::Is_inOthers},
    {"LeadTimeDaysSupplier", &Info::LeadTimeDaysSupplier},
    {"LeadTimeDaysProductOverride", &Info::LeadTimeDaysProductOverride},
    {"ProductStatus", &Info::ProductStatus},
    {"ProductStatusName", &Info::ProductStatusName},
    {"StockQTY_NotAssigned", &Info::StockQTY_NotAssigned},
    {"StockQTY_DryStorage", &Info::StockQTY_DryStorage},
    {"StockQTY_Freezer", &Info::StockQTY_Freezer},
    {"StockQTY_Cooler", &Info::StockQTY_Cooler},
    {"StockQTY_RTE", &Info::StockQTY_RTE},
    {"StockQTY_Others", &Info::StockQTY_Others},
    {"isProcessedProduct", &Info::isProcessedProduct, "IsProcessedProduct"},
    {"productionCode", &Info::productionCode, "ProductionCode"},
};

void readInto(Info &info, const Json &json, std::string_view key, std::optional<qint64> Info::*field)
{
    info.*field = readOptionalInt(json, key);
}
void readInto(Info &info, const Json &json, std::string_view key, std::optional<QString> Info::*field)
{
    info.*field = readOptionalText(json, key);
}
void readInto(Info &info, const Json &json, std::string_view key, std::optional<double> Info::*field)
{
    // The lookup comes first so that readNumber is called only when there is a value; otherwise
    // the field stays absent.
    if (findValue(json, key))
        info.*field = readNumber(json, key);
}
void readInto(Info &info, const Json &json, std::string_view key, std::optional<QDateTime> Info::*field)
{
    info.*field = readOptionalDateTime(json, key);
}

Json written(const std::optional<qint64> &value)
{
    // An absent value is written as null, so the key is still present in the output and reads back
    // as absent.
    return value ? Json(*value) : Json(nullptr);
}
Json written(const std::optional<QString> &value)
{
    return writeText(value);
}
Json written(const std::optional<double> &value)
{
    return value ? Json(*value) : Json(nullptr);
}
Json written(const std::optional<QDateTime> &value)
{
    return writeDateTime(value);
}

} // namespace

InventoryProductInfo InventoryProductInfo::fromJson(const Json &json)
{
    requireObject(json, QStringLiteral("InventoryProductInfo"));
    Info info;
    for (const Key &key : Keys) {
        // toJson writes only the lower-case spelling of the two keys that have a preferred one, so
        // its own output is read back through key.written.
        const std::string_view name =
            key.preferred ? eitherKey(json, key.preferred, key.written) : key.written;
        std::visit([&](auto field) { readInto(info, json, name, field); }, key.field);
    }
    return info;
}

Json InventoryProductInfo::toJson() const
{
    Json json = Json::object();
    // Here key.written is the text of the key, while written() is the overloaded helper that makes
    // its value.
    for (const Key &key : Keys)
        std::visit([&](auto field) { json[key.written] = written(this->*field); }, key.field);
    return json;
}
