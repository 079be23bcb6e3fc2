#include "ApiReply.h"

#include "core/models/ApiException.h"

namespace ApiReply {

Json pagedRequest(const QString &filter, int page, int limit)
{
    Json request = JsonUtil::parse(filter);
    JsonUtil::requireObject(request, QStringLiteral("filter"));
    request["paging_page"] = page;
    request["paging_limit"] = limit;
    return request;
}

Json acceptedRows(const ApiResult &reply)
{
    if (reply.BHGResposneBase.Status != 1)
        throw ApiException(reply.BHGResposneBase.Message);
    Json rows = JsonUtil::parse(reply.apiResponse);
    JsonUtil::requireArray(rows, QStringLiteral("apiResponse"));
    return rows;
}

Json rowsOrNone(const ApiResult &reply)
{
    return reply.BHGResposneBase.Status == 1 ? acceptedRows(reply) : Json::array();
}

QList<DropdownItemModel> dropdownItems(const Json &rows)
{
    return JsonUtil::readEach<DropdownItemModel>(rows, "apiResponse", [](const Json &row) {
        JsonUtil::requireObject(row, QStringLiteral("row"));
        return DropdownItemModel::fromJson(row);
    });
}

BaseResult localFailure(const std::exception &error)
{
    return {0, QStringLiteral("EX-9999"), QString::fromUtf8(error.what())};
}

} // namespace ApiReply
