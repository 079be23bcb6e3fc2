/*
 * Stands between the client pages and the stored-procedure service: arguments go in as typed
 * values, leave as JSON text, and the outcome comes back as an ApiResult. Saving and deleting
 * check their input first and answer a failed check without calling the service. A standard
 * exception raised while the request is built or awaited becomes the default error, so callers
 * find failures in the result.
 */
#include "ManageClientsFacade.h"

#include "ManageClientsService.h"

#include <exception>

using namespace JsonUtil;

namespace {

// Wraps a local failure in the same shape as a gateway answer, so callers read both from the same
// field.
ApiResult failedWith(BaseResult result)
{
    ApiResult api = ApiResult::empty();
    api.BHGResposneBase = std::move(result);
    return api;
}

BaseResult invalid(const QString &message)
{
    return {0, QStringLiteral("VAL-001"), message};
}

} // namespace

ManageClientsFacade::ManageClientsFacade() : ManageClientsFacade(std::make_shared<ManageClientsService>()) {}

ManageClientsFacade::ManageClientsFacade(std::shared_ptr<IManageClientsService> service)
    : m_service(std::move(service))
{
}

const BaseResult &ManageClientsFacade::_defaultError()
{
    // Static because the function returns a reference; callers that need their own result copy it.
    static const BaseResult error{
        0, QStringLiteral("EX9999"),
        QStringLiteral("An error occurred while processing the request. Please try again later.")};
    return error;
}

std::optional<BaseResult> ManageClientsFacade::validate(const ClientModel &client)
{
    // Names of blanks alone count as missing, and the two types have separate rules: a company
    // named "  " fails, while a person with both names passes without a company name. A client of
    // another type id passes unchecked.
    if (client.clientTypeId == ClientType(ClientType::company).id() && client.companyName.trimmed().isEmpty())
        return invalid(QStringLiteral("Company name is required."));
    if (client.clientTypeId == ClientType(ClientType::personal).id() &&
        (client.firstName.trimmed().isEmpty() || client.lastName.trimmed().isEmpty()))
        return invalid(QStringLiteral("First and last name are required."));
    return std::nullopt;
}

QCoro::Task<ApiResult> ManageClientsFacade::getClientList(qint64 clientTypeId, int page,
                                                          QString searchKey) const
{
    // The coroutine's own copy of the shared pointer keeps the service alive while it is
    // suspended, even if the facade is destroyed meanwhile. It must be taken before the first
    // suspension.
    const auto service = m_service;
    try {
        Json request = Json::object();
        request["searchKey"] = toStd(searchKey);
        request["clientTypeId"] = clientTypeId;
        request["paging_page"] = page;
        request["paging_limit"] = pageLimit;
        QString text = dump(request);
        // Awaited inside the try block, so that an exception raised during the call is caught as
        // well; handing on the task unawaited would let it escape.
        co_return co_await service->clientListSelect(std::move(text));
    } catch (const std::exception &) {
        co_return failedWith(_defaultError());
    }
}

QCoro::Task<ApiResult> ManageClientsFacade::saveClient(ClientModel client) const
{
    const auto service = m_service;
    // Checked before any JSON is built; the message of the failed check reaches the caller in the
    // result.
    if (auto failure = validate(client))
        co_return failedWith(std::move(*failure));
    try {
        QString text = dump(client.toJson());
        co_return co_await service->clientSave(std::move(text));
    } catch (const std::exception &) {
        co_return failedWith(_defaultError());
    }
}

QCoro::Task<ApiResult> ManageClientsFacade::deleteClient(qint64 id) const
{
    const auto service = m_service;
    // Stops 0 and negative ids here, so a client without a positive id does not lead to a delete
    // request.
    if (id <= 0)
        co_return failedWith(invalid(QStringLiteral("Invalid client ID.")));
    try {
        Json request = Json::object();
        request["id"] = id;
        QString text = dump(request);
        co_return co_await service->clientDelete(std::move(text));
    } catch (const std::exception &) {
        co_return failedWith(_defaultError());
    }
}
