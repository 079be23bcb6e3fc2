/*
 * Maps a menu-rights row to ten positional fields and back, where both directions must keep the
 * same order.
 */
#include "StoredUserMenuAccessAdapter.h"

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
    // The rights at 3 to 9 stay as raw variants, so an integer 1 is not turned into a boolean.
    return {f.requireText(0), f.requireText(1), f.requireText(2), f.value(3), f.value(4),
            f.value(5),       f.value(6),       f.value(7),       f.value(8), f.value(9)};
}
