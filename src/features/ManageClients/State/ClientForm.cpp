/*
 * Holds the client under edit and publishes each accepted change as a new state: a method copies
 * the affected list out of the state, changes the copy and hands it back through copyWith and
 * setState. Two templates look after the default flag for addresses and contacts alike, one
 * filling in a missing default after a load or a removal, the other moving the flag when an entry
 * is replaced. Saving sends the state as it stands at that moment and publishes nothing itself.
 */
#include "ClientForm.h"

#include "features/ManageClients/Model/ClientFormRules.h"

#include <algorithm>

namespace {

// The first entry becomes the default when there are entries and none is.
template <typename T> void keepOneDefault(QList<T> &entries)
{
    if (!entries.isEmpty() && !ClientFormRules::hasDefault(entries))
        entries.first().isDefault = true;
}

// A new default takes the flag from every other entry.
template <typename T> void replaceAt(QList<T> &entries, int index, T entry)
{
    // The entry being replaced loses its flag here too, which does not matter because the
    // assignment below overwrites it.
    if (entry.isDefault) {
        for (T &other : entries)
            other.isDefault = false;
    }
    entries[index] = std::move(entry);
}

} // namespace

const Provider<ClientForm> clientFormProvider{
    "clientFormProvider", [](ProviderContainer &) { return std::make_unique<ClientForm>(); },
    ProviderLifetime::KeepAlive};

ClientForm::ClientForm(ManageClientsFacade facade)
    : StateNotifier(ClientModel::empty()), m_facade(std::move(facade))
{
}

void ClientForm::load(ClientModel client)
{
    // Both lists are put right before setState, so listeners get one state with its defaults
    // already in place.
    keepOneDefault(client.addresses);
    keepOneDefault(client.contacts);
    setState(std::move(client));
}

QCoro::Task<ApiResult> ClientForm::save()
{
    // The facade and the client are copied before the coroutine first waits, so the request does
    // not depend on this object living until the reply, and edits made meanwhile do not change
    // what is sent.
    const ManageClientsFacade facade = m_facade;
    ClientModel client = state();
    co_return co_await facade.saveClient(std::move(client));
}

void ClientForm::updateName(std::optional<QString> companyName, std::optional<QString> firstName,
                            std::optional<QString> lastName)
{
    // A name left out arrives as nullopt, which is not the same as an empty string:
    // updateClientType passes empty strings to clear the names.
    setState(state().copyWith({.companyName = std::move(companyName),
                               .firstName = std::move(firstName),
                               .lastName = std::move(lastName)}));
}

void ClientForm::updateClientType(qint64 clientTypeId)
{
    // Type and names change in one setState, so no published state pairs the new type with the
    // names of the old one.
    setState(state().copyWith({.clientTypeId = clientTypeId,
                               .companyName = QString(),
                               .firstName = QString(),
                               .lastName = QString()}));
}

void ClientForm::addContact(ClientContactModel contact)
{
    QList<ClientContactModel> contacts = state().contacts;
    if (contacts.size() >= maxContacts)
        return;
    // The caller's own flag is overwritten: only a contact added to an empty list becomes the
    // default. This has to be set before the append below makes the list non-empty.
    contact.isDefault = contacts.isEmpty();
    contacts.append(std::move(contact));
    setState(state().copyWith({.contacts = std::move(contacts)}));
}

void ClientForm::updateContact(int index, ClientContactModel contact)
{
    QList<ClientContactModel> contacts = state().contacts;
    replaceAt(contacts, index, std::move(contact));
    setState(state().copyWith({.contacts = std::move(contacts)}));
}

void ClientForm::removeContact(int index)
{
    QList<ClientContactModel> contacts = state().contacts;
    contacts.removeAt(index);
    // When the default was the one removed, the flag passes to the first contact left: of A
    // (default) and B, removing A makes B the default.
    keepOneDefault(contacts);
    setState(state().copyWith({.contacts = std::move(contacts)}));
}

void ClientForm::addAddress(ClientAddressModel address)
{
    QList<ClientAddressModel> addresses = state().addresses;
    const bool labelUsed = std::any_of(addresses.begin(), addresses.end(), [&](const ClientAddressModel &a) {
        return a.addressLabelTypeId == address.addressLabelTypeId;
    });
    // Either reason returns before setState, so a refused address publishes nothing.
    if (addresses.size() >= maxAddresses || labelUsed)
        return;
    address.isDefault = addresses.isEmpty();
    addresses.append(std::move(address));
    setState(state().copyWith({.addresses = std::move(addresses)}));
}

QList<AddressLabelType> ClientForm::availableAddressLabels() const
{
    QList<AddressLabelType> free;
    for (const AddressLabelType &label : AddressLabelType::values()) {
        // Compares the same id as addAddress, so a label offered here is not refused there as
        // used; the limit on the number of addresses can still refuse it.
        const bool used =
            std::any_of(state().addresses.begin(), state().addresses.end(),
                        [&](const ClientAddressModel &a) { return a.addressLabelTypeId == label.id(); });
        if (!used)
            free.append(label);
    }
    return free;
}

void ClientForm::updateAddress(int index, ClientAddressModel address)
{
    QList<ClientAddressModel> addresses = state().addresses;
    replaceAt(addresses, index, std::move(address));
    setState(state().copyWith({.addresses = std::move(addresses)}));
}

void ClientForm::removeAddress(int index)
{
    QList<ClientAddressModel> addresses = state().addresses;
    addresses.removeAt(index);
    keepOneDefault(addresses);
    setState(state().copyWith({.addresses = std::move(addresses)}));
}
