/*
 * Adds the chosen location, room and search key to the shared paging state, and copies, stores,
 * compares and hashes the result. A change goes through copyWith, which returns a new state and
 * leaves the old one untouched. The total count plays no part here: copyWith sets it to 0, the map
 * omits it, and comparison and hash ignore it. The text forms build on the map forms, so a new
 * field has to be added to toMap and fromMap as well as to copyWith, the comparison and the hash.
 */
#include "EmEquipmentPaginatedState.h"

#include "core/utils/RecordCopy.h"

#include <QHashFunctions>
#include <QStringList>

#include <limits>

EmEquipmentPaginatedState EmEquipmentPaginatedState::copyWith(Changes c) const
{
    EmEquipmentPaginatedState next = *this;
    // Handled apart from the other fields because a given list also resets the revision; without
    // one, the copy keeps both the items and their revision.
    if (c.items) {
        next.items = *c.items;
        next.revision = {};
    }
    replaceIfGiven(next.isLoading, c.isLoading);
    replaceIfGiven(next.isLoadingMore, c.isLoadingMore);
    replaceIfGiven(next.hasMore, c.hasMore);
    replaceIfGiven(next.page, c.page);
    replaceIfGiven(next.error, c.error);
    replaceIfGiven(next.selectedLocation, c.selectedLocation);
    replaceIfGiven(next.selectedRoom, c.selectedRoom);
    replaceIfGiven(next.searchKey, c.searchKey);
    next.totalCount = 0;
    return next;
}

Json EmEquipmentPaginatedState::toMap() const
{
    // The base class supplies the paging keys; its total is then taken out before this state's own
    // three keys are added.
    Json map = PaginatedState::toMap();
    map.erase("totalCount");
    map["selectedLocation"] = selectedLocation;
    map["selectedRoom"] = selectedRoom;
    map["searchKey"] = JsonUtil::toStd(searchKey);
    return map;
}

QString EmEquipmentPaginatedState::toJson() const
{
    return JsonUtil::dump(toMap());
}

EmEquipmentPaginatedState EmEquipmentPaginatedState::fromMap(const Json &map)
{
    using namespace JsonUtil;
    requireObject(map, QStringLiteral("EmEquipmentPaginatedState"));
    EmEquipmentPaginatedState state;
    // Without an "items" value the list simply stays empty, but a value that is present must be an
    // array.
    if (const Json *items = findValue(map, "items"))
        state.items = readEach<EmEquipmentModel>(requireArray(*items, QStringLiteral("items")), "items",
                                                 &EmEquipmentModel::fromJson);
    state.isLoading = readBool(map, "isLoading", false);
    state.isLoadingMore = readBool(map, "isLoadingMore", false);
    state.hasMore = readBool(map, "hasMore", false);
    const qint64 page = readTruncated(map, "page", 1);
    // The page is read as 64 bits and checked before it is narrowed to int. Without the check,
    // 4294967297 would typically wrap to 1 and pass for the first page. Zero and negative pages
    // within the int range are let through.
    if (page < std::numeric_limits<int>::min() || page > std::numeric_limits<int>::max())
        throw JsonReadError(QStringLiteral("page"), QStringLiteral("number out of range"));
    state.page = int(page);
    state.error = readOptionalText(map, "error");
    state.selectedLocation = readTruncated(map, "selectedLocation", 0);
    state.selectedRoom = readTruncated(map, "selectedRoom", 0);
    state.searchKey = readText(map, "searchKey", QString());
    return state;
}

EmEquipmentPaginatedState EmEquipmentPaginatedState::fromJson(const QString &text)
{
    return fromMap(JsonUtil::parse(text));
}

QString EmEquipmentPaginatedState::toString() const
{
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    QStringList shown;
    for (const EmEquipmentModel &item : items)
        shown << JsonUtil::dump(item.toJson());
    // One arg() call with all nine values replaces the markers in a single pass, so a "%2" inside
    // an item's text or the search key stays as it is. Chained calls would treat it as a marker.
    return QStringLiteral("EmEquipmentPaginatedState(items: [%1], isLoading: %2, isLoadingMore: %3, "
                          "hasMore: %4, page: %5, error: %6, selectedLocation: %7, selectedRoom: %8, "
                          "searchKey: %9)")
        .arg(shown.join(QStringLiteral(", ")), flag(isLoading), flag(isLoadingMore), flag(hasMore),
             QString::number(page), error.value_or(QStringLiteral("null")), QString::number(selectedLocation),
             QString::number(selectedRoom), searchKey);
}

// Items are compared field by field, not by revision, so two states holding equal lists are equal
// even if the lists were set separately.
bool EmEquipmentPaginatedState::operator==(const EmEquipmentPaginatedState &other) const
{
    return items == other.items && isLoading == other.isLoading && isLoadingMore == other.isLoadingMore &&
           hasMore == other.hasMore && page == other.page && error == other.error &&
           selectedLocation == other.selectedLocation && selectedRoom == other.selectedRoom &&
           searchKey == other.searchKey;
}

size_t qHash(const EmEquipmentPaginatedState &state, size_t seed)
{
    // Items count by their ids: equal items have equal ids, which keeps the hash in step with ==.
    QList<qint64> ids;
    for (const EmEquipmentModel &item : state.items)
        ids << item.id;
    // The error goes in as a flag and a text, so that an unset error and an empty one, which ==
    // tells apart, also feed different values to the hash. Any field added here must also be
    // compared in ==, or equal states could hash differently.
    return qHashMulti(seed, ids, state.isLoading, state.isLoadingMore, state.hasMore, state.page,
                      state.error.has_value(), state.error.value_or(QString()), state.selectedLocation,
                      state.selectedRoom, state.searchKey);
}
