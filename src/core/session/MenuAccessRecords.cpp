/*
 * Converts menu-rights rows between the server model, whose rights are JSON values, and the stored
 * record, whose rights are QVariants. The codes are copied unchanged; each right passes through
 * one of two helpers that keep its type where they can.
 */
#include "MenuAccessRecords.h"

namespace {

QVariant rightToVariant(const Json &right)
{
    if (right.is_boolean())
        return right.get<bool>();
    // Must come before is_number(), which also holds for integers: otherwise a right of 1 would be
    // stored as the double 1.0.
    if (right.is_number_integer())
        return QVariant::fromValue(right.get<qint64>());
    if (right.is_number())
        return right.get<double>();
    if (right.is_string())
        return JsonUtil::toQ(right.get<std::string>());
    // Null, arrays and objects become an invalid QVariant.
    return {};
}

Json rightToJson(const QVariant &right)
{
    switch (right.typeId()) {
    case QMetaType::Bool:
        return right.toBool();
    case QMetaType::LongLong:
    case QMetaType::Int:
        return right.toLongLong();
    case QMetaType::Double:
        return right.toDouble();
    case QMetaType::QString:
        return JsonUtil::toStd(right.toString());
    default:
        // An invalid QVariant ends here, so a right that came as null is read back as false, while
        // 1 goes out as LongLong and returns as 1.
        return false;
    }
}

} // namespace

namespace MenuAccessRecords {

StoredUserMenuAccess toStored(const UserProfileAccessModel &row)
{
    return {row.profileCode,
            row.menuCode,
            row.menuCategCode,
            rightToVariant(row.hasView),
            rightToVariant(row.hasCreate),
            rightToVariant(row.hasEdit),
            rightToVariant(row.hasDelete),
            rightToVariant(row.hasApprove),
            rightToVariant(row.hasCancel),
            rightToVariant(row.hasReturn)};
}

UserProfileAccessModel fromStored(const StoredUserMenuAccess &stored)
{
    UserProfileAccessModel row;
    row.profileCode = stored.profileCode;
    row.menuCode = stored.menuCode;
    row.menuCategCode = stored.menuCategCode;
    row.hasView = rightToJson(stored.hasView);
    row.hasCreate = rightToJson(stored.hasCreate);
    row.hasEdit = rightToJson(stored.hasEdit);
    row.hasDelete = rightToJson(stored.hasDelete);
    row.hasApprove = rightToJson(stored.hasApprove);
    row.hasCancel = rightToJson(stored.hasCancel);
    row.hasReturn = rightToJson(stored.hasReturn);
    return row;
}

} // namespace MenuAccessRecords
