/*
 * Extends the paged order list with a search key and the last operation's result, carrying both
 * through copies and JSON while leaving the total count out.
 */
#include "ZizirOrderManagePaginatedState.h"

ZizirOrderManagePaginatedState::ZizirOrderManagePaginatedState(bool loading, BaseResult result)
    : bresp(std::move(result))
{
    // Set in the body because an inherited member can't be named in the initialiser list.
    isLoading = loading;
}

ZizirOrderManagePaginatedState ZizirOrderManagePaginatedState::copyWith(Changes changes) const
{
    ZizirOrderManagePaginatedState next(false, bresp);
    // Replaces only the inherited part, overwriting the false passed above and leaving bresp
    // alone.
    static_cast<PaginatedState &>(next) = PaginatedState::copyWith(std::move(changes));
    next.totalCount = 0;
    return next;
}

Json ZizirOrderManagePaginatedState::toMap() const
{
    Json map = PaginatedState::toMap();
    map.erase("totalCount");
    map["searchKey"] = JsonUtil::toStd(searchKey);
    map["bresp"] = bresp.toJson();
    return map;
}

QString ZizirOrderManagePaginatedState::toJson() const
{
    return JsonUtil::dump(toMap());
}
