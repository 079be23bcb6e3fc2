#pragma once

#include "BhgOrderModel.h"
#include "core/models/BaseResult.h"
#include "core/models/PaginatedState.h"

#include <QString>

// The pages of the manage list: a paged order list that also carries a search key (always "") and the
// result of the last operation.
struct ZizirOrderManagePaginatedState : PaginatedState<BhgOrderModel> {
    QString searchKey;
    BaseResult bresp = BaseResult::empty();

    explicit ZizirOrderManagePaginatedState(bool loading, BaseResult result = BaseResult::empty());

    // Fields not given are kept, except `error` (cleared unless given); `bresp` carries over and the
    // search key stays "".
    ZizirOrderManagePaginatedState copyWith(Changes changes) const;

    // "items", "isLoading", "isLoadingMore", "hasMore", "page", "error", "searchKey", "bresp".
    Json toMap() const;
    QString toJson() const;
};
