#include "StoredUserMenuAccessAdapter.h"

namespace {

QVariant rightToVariant(const Json &right)
{
    if (right.is_boolean())
        return right.get<bool>();
    if (right.is_number_integer())
        return QVariant::fromValue(right.get<qint64>());
    if (right.is_number())
        return right.get<double>();
    if (right.is_string())
        return JsonUtil::toQ(right.get<std::string>());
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
        return false;
    }
}

} // namespace

StoredUserMenuAccess StoredUserMenuAccess::fromModel(const UserProfileAccessModel &row)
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

UserProfileAccessModel StoredUserMenuAccess::toModel() const
{
    UserProfileAccessModel row;
    row.profileCode = profileCode;
    row.menuCode = menuCode;
    row.menuCategCode = menuCategCode;
    row.hasView = rightToJson(hasView);
    row.hasCreate = rightToJson(hasCreate);
    row.hasEdit = rightToJson(hasEdit);
    row.hasDelete = rightToJson(hasDelete);
    row.hasApprove = rightToJson(hasApprove);
    row.hasCancel = rightToJson(hasCancel);
    row.hasReturn = rightToJson(hasReturn);
    return row;
}

QVariantList StoredUserMenuAccessAdapter::toFields(const StoredUserMenuAccess &r) const
{
    return {r.profileCode, r.menuCode,  r.menuCategCode, r.hasView,   r.hasCreate,
            r.hasEdit,     r.hasDelete, r.hasApprove,    r.hasCancel, r.hasReturn};
}

void StoredUserMenuAccessAdapter::checkFields(const BoxFieldTypes &types) const
{
    for (quint8 index : {0, 1, 2})
        types.requireText(index);
}

StoredUserMenuAccess StoredUserMenuAccessAdapter::fromFields(const BoxFields &f) const
{
    return {f.requireText(0), f.requireText(1), f.requireText(2), f.value(3), f.value(4),
            f.value(5),       f.value(6),       f.value(7),       f.value(8), f.value(9)};
}
