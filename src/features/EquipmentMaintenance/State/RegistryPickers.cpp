/*
 * Fills three pickers by sending a request through a service and turning the reply's rows into
 * dropdown items. The location and equipment lists load through build(), which the base class
 * turns into their state. The room list has no build(): reload() starts refreshList(), which sets
 * loading, value and error itself. Equipment can also be narrowed to one room, and both of its
 * paths meet in fetch().
 */
#include "RegistryPickers.h"

#include "core/models/ApiReply.h"
#include "lib/zone/Zone.h"

#include <QPointer>

#include <exception>
#include <optional>

const Provider<EquipmentLocationDrpDwnList> equipmentLocationDrpDwnListProvider{
    "equipmentLocationDrpDwnListProvider",
    [](ProviderContainer &container) { return std::make_unique<EquipmentLocationDrpDwnList>(container); }};
const Provider<EquipmentRoomDrpDwnList> equipmentRoomDrpDwnListProvider{
    "equipmentRoomDrpDwnListProvider",
    [](ProviderContainer &) { return std::make_unique<EquipmentRoomDrpDwnList>(); }};
const Provider<EquipmentDrpDwnList> equipmentDrpDwnListProvider{
    "equipmentDrpDwnListProvider",
    [](ProviderContainer &) { return std::make_unique<EquipmentDrpDwnList>(); }};

void EquipmentLocationDrpDwnList::onCreated()
{
    // The handle is a member so that the watch lasts as long as this picker, whose reload() the
    // callback runs.
    m_settings = m_container.watch(generalSettingsProvider, this, [this] { reload(); });
    AsyncNotifier::onCreated();
}

QCoro::Task<DropdownItems> EquipmentLocationDrpDwnList::build()
{
    const ApiResult reply = co_await m_service.getEMLocationDropdown(QStringLiteral("{}"));
    co_return ApiReply::dropdownItems(ApiReply::rowsOrNone(reply));
}

void EquipmentRoomDrpDwnList::onCreated()
{
    reload(QStringLiteral("0"));
}

void EquipmentRoomDrpDwnList::reload(const QString &locationId)
{
    // The picker and id are parameters, not captures: a coroutine copies its parameters into its
    // frame, while captures would die with this lambda when reload() returns, before the reply
    // arrives.
    auto load = [](QPointer<EquipmentRoomDrpDwnList> self, QString id) -> QCoro::Task<> {
        try {
            co_await self->refreshList(std::move(id));
        } catch (const std::exception &) {
            // Already the error value.
        }
    };
    Zone::spawn(load(this, locationId));
}

QCoro::Task<DropdownItems> EquipmentRoomDrpDwnList::refreshList(QString locationId)
{
    QPointer<EquipmentRoomDrpDwnList> self(this);
    // Numbered before the first wait, so a later call outdates this one. If location 3 is call 1
    // and location 5 is call 2, a late reply to call 1 finds m_generation at 2 and leaves the
    // state alone, though its own caller still gets the items.
    const int generation = ++m_generation;
    setState(AsyncValue<DropdownItems>::loading());
    const QString request = JsonUtil::dump(Json{{"ID", JsonUtil::toStd(locationId)}});
    const ApiResult reply = co_await m_service.getEMRoomDropdown(request);
    std::optional<DropdownItems> items;
    QString error;
    // The failure is kept as text first, so the error state is published before the exception goes
    // on to the caller.
    try {
        items = ApiReply::dropdownItems(ApiReply::rowsOrNone(reply));
    } catch (const std::exception &e) {
        error = ApiReply::failureText(e);
    }
    // The pointer is tested first, as m_generation can't be read once the picker is gone.
    if (self && generation == m_generation)
        setState(items ? AsyncValue<DropdownItems>::data(*items) : AsyncValue<DropdownItems>::error(error));
    if (!items)
        throw JsonUtil::JsonReadError(QStringLiteral("apiResponse"), error);
    co_return *items;
}

QCoro::Task<DropdownItems> EquipmentDrpDwnList::build()
{
    Json request{{"paging_page", 1}, {"paging_limit", 100}};
    co_return co_await fetch(std::move(request));
}

QCoro::Task<DropdownItems> EquipmentDrpDwnList::refreshByRoom(QString roomId)
{
    QPointer<EquipmentDrpDwnList> self(this);
    bool isNumber = false;
    const qint64 room = roomId.trimmed().toLongLong(&isNumber);
    // "12" asks for room 12; "abc" asks for room 0.
    Json request{{"paging_page", 1}, {"paging_limit", 100}, {"selectedRoom", isNumber ? room : 0}};
    DropdownItems items = co_await fetch(std::move(request));
    if (self)
        setState(AsyncValue<DropdownItems>::data(items));
    co_return items;
}

QCoro::Task<DropdownItems> EquipmentDrpDwnList::fetch(Json request)
{
    const QString text = JsonUtil::dump(request);
    const ApiResult reply = co_await m_service.equipmentListMainSelect(text);
    const Json rows = ApiReply::rowsOrNone(reply);
    co_return JsonUtil::readEach<DropdownItemModel>(rows, "apiResponse", [](const Json &row) {
        // The id is read as text and fills two fields of the item. The row must pass requireObject
        // here before its name is read below.
        const QString id = JsonUtil::readAnyAsText(JsonUtil::requireObject(row, QStringLiteral("row")), "ID");
        return DropdownItemModel{JsonUtil::readText(row, "Name", QString()), id, id, false};
    });
}
