#pragma once

#include "features/ManageClients/Data/ManageClientsFacade.h"
#include "features/ManageClients/Model/ClientEnums.h"
#include "features/ManageClients/Model/ClientModel.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QCoroTask>
#include <QList>

// The client being added or edited, with the editing rules of its addresses (at most three) and contacts
// (at most two): one of each is the default. Every edit publishes a new client; only save talks to the
// server. Indexes are positions of cards on screen, so they lie inside the lists.
class ClientForm : public StateNotifier<ClientModel> {
public:
    static constexpr int maxAddresses = 3;
    static constexpr int maxContacts = 2;

    explicit ClientForm(ManageClientsFacade facade = {});

    // `client`, with its first address and first contact made default where none is.
    void load(ClientModel client);
    QCoro::Task<ApiResult> save();

    void updateName(std::optional<QString> companyName = std::nullopt,
                    std::optional<QString> firstName = std::nullopt,
                    std::optional<QString> lastName = std::nullopt);
    // Clears every name.
    void updateClientType(qint64 clientTypeId);

    // Ignored past two contacts; the first contact becomes the default.
    void addContact(ClientContactModel contact);
    void updateContact(int index, ClientContactModel contact);
    void removeContact(int index);

    // Ignored past three addresses or for a label already used; the first address becomes the default.
    void addAddress(ClientAddressModel address);
    // The labels no address carries yet, in declaration order.
    QList<AddressLabelType> availableAddressLabels() const;
    void updateAddress(int index, ClientAddressModel address);
    void removeAddress(int index);

private:
    ManageClientsFacade m_facade;
};

extern const Provider<ClientForm> clientFormProvider;
