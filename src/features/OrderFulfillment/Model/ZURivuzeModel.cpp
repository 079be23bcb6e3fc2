/*
 * Builds one register record from a JSON object, key by key. Four small readers fix the default
 * and the accepted kind for numbers, texts and flags, and the record is then filled in a single
 * initializer. Dates stay as the text received, and no key is checked against another.
 */
#include "ZURivuzeModel.h"

using namespace JsonUtil;

namespace {

// The register writes its flags as 0 / 1; JSON true and anything else read as not set.
bool readRegisterFlag(const Json &map, std::string_view key)
{
    const Json *value = findValue(map, key);
    // The kind is tested before the value is taken, so a missing key or a text gives false instead
    // of throwing. 1 gives true; 0, 2, 1.0 and "1" give false.
    return value && value->is_number_integer() && value->get<qint64>() == 1;
}

} // namespace

ZURivuzeModel ZURivuzeModel::fromJson(const Json &map)
{
    requireObject(map, QStringLiteral("ZURivuzeModel"));
    // These readers hold `map` by reference and are used only within this call.
    const auto text = [&](std::string_view key) { return readText(map, key, QString()); };
    const auto whole = [&](std::string_view key) { return readInt(map, key, 0); };
    const auto real = [&](std::string_view key) { return readNumber(map, key, 0.0); };
    const auto flag = [&](std::string_view key) { return readRegisterFlag(map, key); };
    // Designated initializers must follow the order in which the struct declares its members. A
    // member left out here would quietly keep its default, so a new one needs a line in both
    // places. IsCWSO is read as a whole number, not as a flag, so values above 1 survive.
    return {
        .ID = whole("ID"),
        .KFlogID = whole("KFlogID"),
        .Serial = whole("Serial"),
        .Weight = real("Weight"),
        .PartCode = text("PartCode"),
        .DateLogged = text("DateLogged"),
        .PartName = text("PartName"),
        .AnimalCategory = text("AnimalCategory"),
        .AnimalType = text("AnimalType"),
        .originalWeight = real("originalWeight"),
        .Supplier = text("Supplier"),
        .Status = text("Status"),
        .CreatedDate = text("CreatedDate"),
        .DaysInCooler = whole("DaysInCooler"),
        .VKStatusCode = whole("VKStatusCode"),
        .VKStatus = text("VKStatus"),
        .CompletedDate = text("CompletedDate"),
        .CompletedBy = text("CompletedBy"),
        .Remarks = text("Remarks"),
        .UpdatedDate = text("UpdatedDate"),
        .Updatedby = text("Updatedby"),
        .SideNumber = whole("SideNumber"),
        .SideWeight = real("SideWeight"),
        .TotalRecordCount = whole("TotalRecordCount"),
        .ReservationCode = text("ReservationCode"),
        .ReservedBy = text("ReservedBy"),
        .ReservedDate = text("ReservedDate"),
        .ReservationRemarks = text("ReservationRemarks"),
        .tag_IsCustomer = flag("tag_IsCustomer"),
        .tag_NoLiver = flag("tag_NoLiver"),
        .tag_NoTounge = flag("tag_NoTounge"),
        .tag_OverThirtyMonths = flag("tag_OverThirtyMonths"),
        .tag_SlaughterOnly = flag("tag_SlaughterOnly"),
        .tag_NoHeart = flag("tag_NoHeart"),
        .tag_GrassFed = flag("tag_GrassFed"),
        .IsMeatGraded = flag("IsMeatGraded"),
        .MeatGradeClass = text("MeatGradeClass"),
        .isCWSOName = text("isCWSOName"),
        .IsCWSO = whole("IsCWSO"),
        .IsBoxed = flag("IsBoxed"),
        .CustomStatus = whole("CustomStatus"),
        .CustomNumber = text("CustomNumber"),
        .CarcassNumber = text("CarcassNumber"),
        .ReservedFor = text("ReservedFor"),
        .InstructionsFrom = text("InstructionsFrom"),
        .DateBoxed = text("DateBoxed"),
        .BoxedLocation = text("BoxedLocation"),
        .PickupDate = text("PickupDate"),
    };
}
