#pragma once

#include "core/models/ApiResult.h"
#include "core/models/BaseResult.h"
#include "core/models/DropdownItemModel.h"
#include "core/utils/Json.h"

#include <QList>
#include <QString>

#include <exception>

// How the providers build their paged list requests and read the gateway's replies.
namespace ApiReply {

// The filter text (a JSON object, else JsonUtil::JsonReadError) with "paging_page" and "paging_limit" put
// after its own keys, or in place of keys of the same name.
Json pagedRequest(const QString &filter, int page, int limit);

// The rows of an accepted reply: ApiException with the server's message when `Status` is not 1, and
// JsonUtil::JsonReadError when "apiResponse" is not a JSON array.
Json acceptedRows(const ApiResult &reply);
// As acceptedRows, but a refusal gives no rows instead of an exception.
Json rowsOrNone(const ApiResult &reply);

// Picker entries; each row must be an object.
QList<DropdownItemModel> dropdownItems(const Json &rows);

// Status 0, "EX-9999" and the error's text: what a writer returns when something was raised locally.
BaseResult localFailure(const std::exception &error);

} // namespace ApiReply
