#pragma once

#include "IManageClientsService.h"
#include "features/ManageClients/Model/ClientModel.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

// Builds the client requests, checks a client before it is saved and turns anything raised into the
// default error: it never throws. A cheap value; its coroutines keep the service alive themselves.
class ManageClientsFacade {
public:
    static constexpr int pageLimit = 20;

    // Over a new ManageClientsService.
    ManageClientsFacade();
    explicit ManageClientsFacade(std::shared_ptr<IManageClientsService> service);

    // One page (1-based) of the clients of a type (0: all types) matching `searchKey`.
    QCoro::Task<ApiResult> getClientList(qint64 clientTypeId, int page, QString searchKey) const;
    // "VAL-001" without a call when a company has no name or a person lacks first or last name.
    QCoro::Task<ApiResult> saveClient(ClientModel client) const;
    // "VAL-001" without a call for an id of 0 or less.
    QCoro::Task<ApiResult> deleteClient(qint64 id) const;

    // The check of saveClient: the failure, or none when the client may be sent.
    static std::optional<BaseResult> validate(const ClientModel &client);
    // "EX9999", for anything raised on the way.
    static const BaseResult &_defaultError();

private:
    std::shared_ptr<IManageClientsService> m_service;
};
