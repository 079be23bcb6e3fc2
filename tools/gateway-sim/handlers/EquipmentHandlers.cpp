/*
 * Serves equipment, locations, rooms, maintenance schedules, work orders and holidays from the
 * simulator's tables. Each request passes through the adapter in registerEquipmentHandlers to a
 * handler that looks up or changes rows with the id helpers and answers with rows or a saved
 * message. Equipment, locations and rooms have picture addresses, place names and counts added
 * when read and stripped when saved, whereas schedules store their place names. Dated samples
 * enter the tables before the handlers are registered.
 */
#include "EquipmentHandlers.h"

#include "ApiEnvelope.h"
#include "GatewaySim.h"

#include <QDate>

#include <algorithm>
#include <functional>

using namespace JsonUtil;

namespace {

const QString Equipment = QStringLiteral("em_equipment");
const QString Locations = QStringLiteral("em_locations");
const QString Rooms = QStringLiteral("em_rooms");
const QString Schedules = QStringLiteral("em_pm_schedules");
const QString WorkOrders = QStringLiteral("em_work_orders");
const QString Holidays = QStringLiteral("holidays");

// The payload is a one-row array as JSON text: id 7 becomes [{"ID":7}]. The key is "ID" even for
// tables whose own rows use "id".
Json saved(const QString &message, qint64 id)
{
    return ApiEnvelope::make(1, QStringLiteral("OK"), message, dump(Json::array({Json{{"ID", id}}})));
}

Json refuse(const QString &message)
{
    return ApiEnvelope::refusal(0, message);
}

// An argument of any kind as an object, so a handler can look keys up.
Json objectOf(const Json &argument)
{
    return argument.is_object() ? argument : Json::object();
}

// An ID sent as a number or as text; 0 when missing or unreadable.
qint64 idIn(const Json &argument, std::string_view key)
{
    return convertInt(objectOf(argument), key, 0);
}

// Reads a row's id with the same conversion idIn uses for arguments, so 7 and "7" compare equal.
qint64 idOf(const Json &row, std::string_view key)
{
    return convertInt(row, key, 0);
}

// Returns the first match as a pointer into the table, or null. Adding or erasing rows can move
// the others, so use the pointer before the table changes.
Json *rowById(Json &table, std::string_view key, qint64 id)
{
    for (Json &row : table)
        if (idOf(row, key) == id)
            return &row;
    return nullptr;
}

// One above the highest id, or 1 for an empty table. Ids 1, 2 and 5 give 6; once row 5 is deleted,
// the next id is 3, so a freed top id is used again.
qint64 nextId(const Json &table, std::string_view key)
{
    qint64 top = 0;
    for (const Json &row : table)
        top = std::max(top, idOf(row, key));
    return top + 1;
}

bool removeById(Json &table, std::string_view key, qint64 id)
{
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (idOf(*it, key) == id) {
            // Erasing invalidates the iterator, so the loop has to end here; at most one row is
            // removed.
            table.erase(it);
            return true;
        }
    }
    return false;
}

// Whether one of the row's `keys` contains the search text (no text matches everything).
bool matches(const Json &row, const QString &search, std::initializer_list<std::string_view> keys)
{
    if (search.trimmed().isEmpty())
        return true;
    // One matching key is enough. The text is trimmed and letter case is ignored.
    return std::any_of(keys.begin(), keys.end(), [&](std::string_view key) {
        return readAnyAsText(row, key).contains(search.trimmed(), Qt::CaseInsensitive);
    });
}

// "paging_page" (from 1) and "paging_limit" of the argument; every row when no limit is given.
Json pageOf(const QList<Json> &rows, const Json &argument)
{
    // A limit of zero or below counts as no limit, and the page number is then ignored.
    const qint64 limit = convertInt(argument, "paging_limit", 0);
    const qint64 page = std::max<qint64>(1, convertInt(argument, "paging_page", 1));
    Json out = Json::array();
    // With 45 rows, limit 20 and page 3, first is 40 and end is 45, so five rows go out. Page 4
    // starts at 60, beyond the end, and gives an empty list.
    const qint64 first = limit > 0 ? (page - 1) * limit : 0;
    const qint64 end = limit > 0 ? std::min<qint64>(first + limit, rows.size()) : rows.size();
    for (qint64 i = first; i < end; ++i)
        out.push_back(rows[i]);
    return out;
}

// Returns copies in table order, so callers can sort and cut the result without touching the
// table.
QList<Json> whereAll(const Json &table, const std::function<bool(const Json &)> &keep)
{
    QList<Json> rows;
    for (const Json &row : table)
        if (keep(row))
            rows.append(row);
    return rows;
}

int countWhere(const Json &table, std::string_view key, qint64 id)
{
    return int(
        std::count_if(table.begin(), table.end(), [&](const Json &row) { return idOf(row, key) == id; }));
}

// An id without a row gives an empty name, so a record whose location was deleted still lists,
// with a blank place.
QString nameOf(GatewaySim &sim, const QString &table, qint64 id)
{
    const Json *row = rowById(sim.data().table(table), "ID", id);
    return row ? readText(*row, "Name", QString()) : QString();
}

// The pictures as they go out: each with its address on the image route; the first is the record's
// thumbnail.
Json withPictures(GatewaySim &sim, Json row)
{
    // The row came in by value: addresses are added to this copy and do not reach the table.
    Json images = Json::array();
    for (Json image : arrayOrArrayInText(row, "ImageList")) {
        image["ImageThumbURL"] = toStd(sim.imageUrl(readText(image, "FileName", QString())));
        images.push_back(std::move(image));
    }
    // Must run before the list is moved into the row on the next line, since it reads the first
    // picture from it.
    row["ImageThumbURL"] = images.empty() ? Json("") : images.front()["ImageThumbURL"];
    row["ImageList"] = std::move(images);
    return row;
}

// Keeps the pictures a save brought (Base64 in "FileData") under a name of their own, so rows carry only
// the file name.
Json keepPictures(GatewaySim &sim, const QString &owner, Json record)
{
    Json images = Json::array();
    for (Json image : arrayOrArrayInText(record, "ImageList")) {
        const QByteArray bytes = QByteArray::fromBase64(readAnyAsText(image, "FileData").toLatin1());
        // A picture without data is one stored earlier; it keeps the "FileName" it came with.
        if (!bytes.isEmpty()) {
            const bool png =
                readAnyAsText(image, "FileType").contains(QStringLiteral("png"), Qt::CaseInsensitive);
            // Owner "equipment-7" with UUID "ab" and a png type gives "equipment-7-ab.png". The
            // UUID keeps the pictures of one owner apart, and every type other than png is named
            // jpg.
            const QString name = QStringLiteral("%1-%2.%3")
                                     .arg(owner, readAnyAsText(image, "UUID", QStringLiteral("picture")),
                                          png ? QStringLiteral("png") : QStringLiteral("jpg"));
            sim.data().storeImage(name, bytes);
            image["FileName"] = toStd(name);
            image["FileData"] = "";
        }
        // Addresses are derived from the file name on each read, so one sent back by the client is
        // dropped instead of stored.
        image.erase("ImageThumbURL");
        images.push_back(std::move(image));
    }
    record["ImageList"] = std::move(images);
    record.erase("ImageThumbURL");
    record.erase("bresp");
    return record;
}

// --- equipment ---

Json equipmentRow(GatewaySim &sim, const Json &row)
{
    Json out = withPictures(sim, row);
    out["LocationName"] = toStd(nameOf(sim, Locations, idOf(row, "LocationID")));
    out["RoomName"] = toStd(nameOf(sim, Rooms, idOf(row, "RoomID")));
    return out;
}

Json equipmentList(GatewaySim &sim, const Json &argument)
{
    const Json arg = objectOf(argument);
    const QString search = readAnyAsText(arg, "searchKey");
    const qint64 location = convertInt(arg, "selectedLocation", 0);
    const qint64 room = convertInt(arg, "selectedRoom", 0);
    // Location 0 and room 0 leave that filter open; the filters that are set must all hold.
    const QList<Json> rows = whereAll(sim.data().table(Equipment), [&](const Json &row) {
        return (location == 0 || idOf(row, "LocationID") == location) &&
               (room == 0 || idOf(row, "RoomID") == room) &&
               matches(row, search, {"Name", "Brand", "Model", "Serial", "Description", "Manufacturer"});
    });
    Json out = Json::array();
    // Paging comes after filtering, so pages are counted over the matches, and before shaping, so
    // names are looked up only for rows that go out.
    for (const Json &row : pageOf(rows, arg))
        out.push_back(equipmentRow(sim, row));
    return ApiEnvelope::rows(out);
}

// An unknown ID gives an empty list, not a refusal.
Json equipmentSelect(GatewaySim &sim, const Json &argument)
{
    Json out = Json::array();
    if (const Json *row = rowById(sim.data().table(Equipment), "ID", idIn(argument, "ID")))
        out.push_back(equipmentRow(sim, *row));
    return ApiEnvelope::rows(out);
}

// Serves insert and update. Both store the record as sent, so an update replaces the whole row and
// does not merge it with the old one.
Json equipmentSave(GatewaySim &sim, const Json &argument, bool isNew)
{
    Json &table = sim.data().table(Equipment);
    const Json record = objectOf(argument);
    if (readAnyAsText(record, "Name").trimmed().isEmpty())
        return refuse(QStringLiteral("Equipment Name is required"));
    // An insert ignores an ID in the argument. The id must be settled before the pictures are
    // kept, because it is part of their file names.
    const qint64 id = isNew ? nextId(table, "ID") : idOf(record, "ID");
    // This pointer stays usable until the assignment below because no row is added or removed in
    // between.
    Json *held = isNew ? nullptr : rowById(table, "ID", id);
    if (!isNew && !held)
        return refuse(QStringLiteral("Equipment not found"));
    Json row = keepPictures(sim, QStringLiteral("equipment-%1").arg(id), record);
    row["ID"] = id;
    // Joined from the other tables by equipmentRow, so a stored copy would only go stale.
    row.erase("LocationName");
    row.erase("RoomName");
    if (held)
        *held = std::move(row);
    else
        table.push_back(std::move(row));
    return saved(isNew ? QStringLiteral("Equipment saved.") : QStringLiteral("Equipment updated."), id);
}

// The same key is read from the argument and compared in the rows, so it must be spelled as the
// table spells it, "ID" or "id". Only this one row goes: rooms and equipment of a deleted location
// stay and keep its id.
Json deleteIn(GatewaySim &sim, const QString &table, std::string_view key, const Json &argument,
              const QString &what)
{
    const qint64 id = idIn(argument, key);
    if (!removeById(sim.data().table(table), key, id))
        return refuse(QStringLiteral("%1 not found").arg(what));
    return saved(QStringLiteral("%1 deleted.").arg(what), id);
}

// --- locations and rooms ---

Json locationRow(GatewaySim &sim, const Json &row)
{
    Json out = withPictures(sim, row);
    const qint64 id = idOf(row, "ID");
    out["CountRooms"] = countWhere(sim.data().table(Rooms), "LocationID", id);
    out["CountEquipments"] = countWhere(sim.data().table(Equipment), "LocationID", id);
    return out;
}

// The pictures have to be completed while they are still an array; only then is the list turned
// into text. The count is named "CountEquipment" here but "CountEquipments" for locations.
Json roomRow(GatewaySim &sim, const Json &row)
{
    Json out = withPictures(sim, row);
    // Rooms send their pictures as JSON text, as the plant's server does.
    out["ImageList"] = dump(out["ImageList"]).toStdString();
    out["LocationName"] = toStd(nameOf(sim, Locations, idOf(row, "LocationID")));
    out["CountEquipment"] = countWhere(sim.data().table(Equipment), "RoomID", idOf(row, "ID"));
    return out;
}

// The common list for locations and rooms: filter, cut the page, then let the shape function turn
// each stored row into its reply form. The search key is spelled "SearchKey" here, unlike
// "searchKey" in equipmentList.
Json listOf(GatewaySim &sim, const QString &table, const Json &argument,
            std::initializer_list<std::string_view> keys, Json (*shape)(GatewaySim &, const Json &))
{
    const Json arg = objectOf(argument);
    const QString search = readAnyAsText(arg, "SearchKey");
    const QList<Json> rows =
        whereAll(sim.data().table(table), [&](const Json &row) { return matches(row, search, keys); });
    Json out = Json::array();
    for (const Json &row : pageOf(rows, arg))
        out.push_back(shape(sim, row));
    return ApiEnvelope::rows(out);
}

// Finds one row by "ID" and shapes it as the list does, so both replies have the same fields. No
// match gives an empty list.
Json selectIn(GatewaySim &sim, const QString &table, const Json &argument,
              Json (*shape)(GatewaySim &, const Json &))
{
    Json out = Json::array();
    if (const Json *row = rowById(sim.data().table(table), "ID", idIn(argument, "ID")))
        out.push_back(shape(sim, *row));
    return ApiEnvelope::rows(out);
}

// Saves a location or room; a name already used (in the same location, for rooms) is refused.
Json namedSave(GatewaySim &sim, const QString &table, const Json &argument, bool isNew, const QString &what)
{
    Json &rows = sim.data().table(table);
    const Json record = objectOf(argument);
    const QString name = readAnyAsText(record, "Name").trimmed();
    if (name.isEmpty())
        return refuse(QStringLiteral("%1 Name is required").arg(what));
    const qint64 id = isNew ? nextId(rows, "ID") : idOf(record, "ID");
    Json *held = isNew ? nullptr : rowById(rows, "ID", id);
    if (!isNew && !held)
        return refuse(QStringLiteral("%1 not found").arg(what));
    // Two locations may each have a room named "Office", but location names must differ across the
    // whole table.
    const bool isRoom = table == Rooms;
    for (const Json &row : rows) {
        const bool sameScope = !isRoom || idOf(row, "LocationID") == idOf(record, "LocationID");
        // Skipping the row's own id lets an update keep its name. The comparison trims and ignores
        // letter case, so " Cold Store" clashes with "cold store".
        if (idOf(row, "ID") != id && sameScope &&
            readAnyAsText(row, "Name").trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return refuse(QStringLiteral("%1 Name already Exists").arg(what));
    }
    // Pictures are stored only after every check has passed, so a refused save leaves no image
    // behind.
    Json row = keepPictures(sim, QStringLiteral("%1-%2").arg(what.toLower()).arg(id), record);
    row["ID"] = id;
    // One list covers both kinds of record; erasing a key that is not there does nothing.
    for (const char *computed : {"CountRooms", "CountEquipments", "CountEquipment", "LocationName"})
        row.erase(computed);
    if (held)
        *held = std::move(row);
    else
        rows.push_back(std::move(row));
    return saved(QStringLiteral("%1 saved.").arg(what), id);
}

// The ID goes out as text, under both "Value" and "ID", even where the table holds a number.
Json dropdownEntry(const Json &row)
{
    const QString id = readAnyAsText(row, "ID");
    return Json{{"Text", readAnyAsText(row, "Name").toStdString()},
                {"Value", id.toStdString()},
                {"ID", id.toStdString()},
                {"isSelected", false}};
}

Json locationDropdown(GatewaySim &sim)
{
    Json out = Json::array();
    for (const Json &row : sim.data().table(Locations))
        out.push_back(dropdownEntry(row));
    return ApiEnvelope::rows(out);
}

// Location "0" gives every room.
Json roomDropdown(GatewaySim &sim, const Json &argument)
{
    // A missing or unreadable ID also reads as 0 and therefore gives every room.
    const qint64 location = idIn(argument, "ID");
    Json out = Json::array();
    for (const Json &row : sim.data().table(Rooms))
        if (location == 0 || idOf(row, "LocationID") == location)
            out.push_back(dropdownEntry(row));
    return ApiEnvelope::rows(out);
}

// --- schedules and work orders ---

// "SortBy" (title, priority, start_date, created_date) and "SortDir" ("asc", "desc"); the table's order
// when no field is named. Priorities sort by weight, not by name.
void sortSchedules(QList<Json> &rows, const Json &argument)
{
    const QString field = readAnyAsText(argument, "SortBy");
    if (field.isEmpty())
        return;
    const bool descending =
        readAnyAsText(argument, "SortDir").compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0;
    const QStringList weights{QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High"),
                              QStringLiteral("Critical")};
    // Keys are compared as text. Low to Critical become "1" to "4" and an unknown priority "0";
    // single digits keep text order and number order the same. Other fields compare in lower case.
    const auto key = [&](const Json &row) -> QString {
        if (field == QLatin1String("priority"))
            return QString::number(weights.indexOf(readAnyAsText(row, "priority")) + 1);
        return readAnyAsText(row, toStd(field)).toLower();
    };
    // A stable sort leaves rows with equal keys in table order. Descending swaps the operands
    // instead of reversing the result, so ties keep that order in both directions.
    std::stable_sort(rows.begin(), rows.end(), [&](const Json &a, const Json &b) {
        return descending ? key(b) < key(a) : key(a) < key(b);
    });
}

Json scheduleList(GatewaySim &sim, const Json &argument)
{
    const Json arg = objectOf(argument);
    const QString search = readAnyAsText(arg, "SearchKey");
    const QString priority = readAnyAsText(arg, "Priority");
    const QString recurrence = readAnyAsText(arg, "RecurrenceType");
    const qint64 equipment = convertInt(arg, "equipment_id", 0);
    // An empty choice or "All" leaves the filter open; otherwise the value must match, ignoring
    // letter case.
    const auto chosen = [](const QString &wanted, const QString &value) {
        return wanted.isEmpty() || wanted.compare(QStringLiteral("All"), Qt::CaseInsensitive) == 0 ||
               wanted.compare(value, Qt::CaseInsensitive) == 0;
    };
    QList<Json> rows = whereAll(sim.data().table(Schedules), [&](const Json &row) {
        return (equipment == 0 || idOf(row, "equipment_id") == equipment) &&
               chosen(priority, readAnyAsText(row, "priority")) &&
               chosen(recurrence, readAnyAsText(row, "recurrence_type")) &&
               matches(row, search, {"title", "summary", "equipment_name"});
    });
    // Sorting must come before paging, or each page would be sorted only within itself.
    sortSchedules(rows, arg);
    return ApiEnvelope::rows(pageOf(rows, arg));
}

// Work orders go out as stored and in table order; there is no sorting or joining of names here.
Json workOrderList(GatewaySim &sim, const Json &argument)
{
    const Json arg = objectOf(argument);
    const QString search = readAnyAsText(arg, "SearchKey");
    const qint64 equipment = convertInt(arg, "equipment_id", 0);
    const QList<Json> rows = whereAll(sim.data().table(WorkOrders), [&](const Json &row) {
        return (equipment == 0 || idOf(row, "equipment_id") == equipment) &&
               matches(row, search, {"work_order_number", "issue_description", "status", "assigned_to"});
    });
    return ApiEnvelope::rows(pageOf(rows, arg));
}

// Keeps the record as sent, under a new "id" for an insert.
Json snakeSave(GatewaySim &sim, const QString &table, const Json &argument, bool isNew, const QString &what)
{
    Json &rows = sim.data().table(table);
    Json record = objectOf(argument);
    const qint64 id = isNew ? nextId(rows, "id") : idOf(record, "id");
    // Null for an insert; for an update it points at the row that the record replaces as a whole.
    Json *held = isNew ? nullptr : rowById(rows, "id", id);
    if (!isNew && !held)
        return refuse(QStringLiteral("%1 not found").arg(what));
    record["id"] = id;
    // The client writes no place names with a schedule; the server joins them from its registry.
    if (table == Schedules) {
        // Unlike equipment, a schedule stores these names, so a location renamed later shows its
        // old name here until the schedule is saved again.
        record["location_name"] = toStd(nameOf(sim, Locations, idOf(record, "location_id")));
        record["room_name"] = toStd(nameOf(sim, Rooms, idOf(record, "room_id")));
    }
    // Id 7 saved in 2025 gives "WO-2025-0007"; an id above four digits is written in full. An
    // update that arrives without a number gets one too, with the year of that save.
    if (table == WorkOrders && readAnyAsText(record, "work_order_number").isEmpty())
        record["work_order_number"] = toStd(
            QStringLiteral("WO-%1-%2").arg(QDate::currentDate().year()).arg(id, 4, 10, QLatin1Char('0')));
    if (held)
        *held = std::move(record);
    else
        rows.push_back(std::move(record));
    return saved(QStringLiteral("%1 saved.").arg(what), id);
}

// --- holidays ---

Json holidayList(GatewaySim &sim)
{
    Json out = Json::array();
    for (const Json &row : sim.data().table(Holidays)) {
        // Only the first ten characters, the date part of "2025-12-25T00:00:00", are parsed. A
        // date that cannot be read goes out as year, month and day 0.
        const QDate date = QDate::fromString(readAnyAsText(row, "holiday_date").left(10), Qt::ISODate);
        out.push_back(Json{{"id", idOf(row, "id")},
                           {"title", readAnyAsText(row, "title").toStdString()},
                           {"year", date.year()},
                           {"month", date.month()},
                           {"day", date.day()},
                           {"description", readAnyAsText(row, "description").toStdString()}});
    }
    return ApiEnvelope::rows(out);
}

Json holidayInsert(GatewaySim &sim, const Json &argument)
{
    const Json arg = objectOf(argument);
    const QString text = readAnyAsText(arg, "holiday_date");
    // A day that does not exist, such as "2025-02-30", is refused here, so holidayList can split
    // the stored date again.
    if (!QDate::fromString(text.left(10), Qt::ISODate).isValid())
        return refuse(QStringLiteral("Invalid holiday date"));
    if (readAnyAsText(arg, "title").trimmed().isEmpty())
        return refuse(QStringLiteral("Holiday title is required"));
    Json &rows = sim.data().table(Holidays);
    const qint64 id = nextId(rows, "id");
    // Only the named fields are kept, and a time sent with the date is replaced by midnight.
    rows.push_back(Json{{"id", id},
                        {"title", readAnyAsText(arg, "title").toStdString()},
                        {"holiday_date", (text.left(10) + QStringLiteral("T00:00:00")).toStdString()},
                        {"description", readAnyAsText(arg, "description").toStdString()},
                        {"created_by", readAnyAsText(arg, "created_by").toStdString()}});
    return saved(QStringLiteral("Holiday saved."), id);
}

// The server answers 1 also for an ID it does not hold.
Json holidayDelete(GatewaySim &sim, const Json &argument)
{
    const qint64 id = idIn(argument, "id");
    // The result is ignored on purpose of the reply: it is the same whether or not a row was
    // removed.
    removeById(sim.data().table(Holidays), "id", id);
    return saved(QStringLiteral("Holiday deleted."), id);
}

// Samples dated from the day the stand-in starts, so this week and the next always show due days moved off
// holidays: holidays on this week's Wednesday and next week's Tuesday, and a one-time schedule on this
// week's Saturday (due the Monday after). Mondays stay free, since the ordering tests ship on one.
void addDatedSamples(SampleData &data, const QDate &today)
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday: a Thursday goes back 3 days, a Sunday 6,
    // and a Monday stays.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    const auto dateText = [](const QDate &day, const char *time) {
        return toStd(day.toString(Qt::ISODate) + QLatin1String(time));
    };
    Json &holidays = data.table(Holidays);
    if (holidays.is_array()) {
        // Offsets count days from this week's Monday: 2 is Wednesday, 8 is Tuesday of next week.
        const std::pair<int, const char *> dated[] = {{2, "Midweek Shutdown"}, {8, "Inventory Day"}};
        for (const auto &[offset, title] : dated)
            holidays.push_back(Json{{"id", nextId(holidays, "id")},
                                    {"title", title},
                                    {"holiday_date", dateText(monday.addDays(offset), "T00:00:00")},
                                    {"description", "Plant closed"},
                                    {"created_by", "Marta Kovac"}});
    }
    Json &schedules = data.table(Schedules);
    if (schedules.is_array() && !schedules.empty()) {
        // Copying the first schedule supplies the fields not set below, such as its equipment,
        // which is why the table must not be empty.
        Json once = schedules.front();
        once["id"] = nextId(schedules, "id");
        once["title"] = "Metal detector calibration";
        once["summary"] = "One-off: metal detector calibration";
        once["priority"] = "Critical";
        once["recurrence_type"] = "Once";
        // Five days after Monday is Saturday.
        once["start_date"] = dateText(monday.addDays(5), "T08:00:00.000");
        schedules.push_back(std::move(once));
    }
}

} // namespace

void registerEquipmentHandlers(GatewaySim &sim)
{
    GatewaySim *s = &sim;
    // Runs once per registration; registering twice on the same data would add a second set of
    // samples.
    addDatedSamples(sim.data(), QDate::currentDate());
    // Adapts a handler that takes only the argument to the two-parameter form registerHandler
    // expects, dropping the second value. The handler is moved into the registered closure, which
    // then owns it.
    const auto on = [s](const char *procedure, std::function<Json(const Json &)> handle) {
        s->registerHandler(
            QString::fromLatin1(procedure),
            [handle = std::move(handle)](const Json &argument, const Json &) { return handle(argument); });
    };
    on("dbo.sp_em_Equipment_List_Select", [s](const Json &a) { return equipmentList(*s, a); });
    on("dbo.sp_em_Equipment_Select", [s](const Json &a) { return equipmentSelect(*s, a); });
    // Insert and update share one function; the flag decides between giving a new id and requiring
    // an existing row.
    on("dbo.sp_em_Equipment_Insert", [s](const Json &a) { return equipmentSave(*s, a, true); });
    on("dbo.sp_em_Equipment_Update", [s](const Json &a) { return equipmentSave(*s, a, false); });
    on("dbo.sp_em_Equipment_Delete",
       [s](const Json &a) { return deleteIn(*s, Equipment, "ID", a, QStringLiteral("Equipment")); });

    // The keys listed here are the columns the search looks in; the shape function decides what a
    // row looks like in the reply.
    on("dbo.sp_em_Location_List_Select", [s](const Json &a) {
        return listOf(*s, Locations, a, {"Name", "Code", "Description"}, &locationRow);
    });
    on("dbo.sp_em_Location_byID_Select",
       [s](const Json &a) { return selectIn(*s, Locations, a, &locationRow); });
    on("dbo.sp_em_Location_Insert",
       [s](const Json &a) { return namedSave(*s, Locations, a, true, QStringLiteral("Location")); });
    on("dbo.sp_em_Location_Update",
       [s](const Json &a) { return namedSave(*s, Locations, a, false, QStringLiteral("Location")); });
    on("dbo.sp_em_Location_Delete",
       [s](const Json &a) { return deleteIn(*s, Locations, "ID", a, QStringLiteral("Location")); });
    on("dbo.sp_mb_em_location_dropdown_select", [s](const Json &) { return locationDropdown(*s); });

    on("dbo.sp_em_Room_List_Select", [s](const Json &a) {
        return listOf(*s, Rooms, a, {"Name", "Description"}, &roomRow);
    });
    on("dbo.sp_em_Room_byID_Select", [s](const Json &a) { return selectIn(*s, Rooms, a, &roomRow); });
    on("dbo.sp_em_Room_Insert",
       [s](const Json &a) { return namedSave(*s, Rooms, a, true, QStringLiteral("Room")); });
    on("dbo.sp_em_Room_Update",
       [s](const Json &a) { return namedSave(*s, Rooms, a, false, QStringLiteral("Room")); });
    on("dbo.sp_em_Room_Delete",
       [s](const Json &a) { return deleteIn(*s, Rooms, "ID", a, QStringLiteral("Room")); });
    on("dbo.sp_mb_em_room_dropdown_select", [s](const Json &a) { return roomDropdown(*s, a); });

    on("dbo.sp_mb_em_pm_schedule_list_select", [s](const Json &a) { return scheduleList(*s, a); });
    on("sp_mb_em_pm_schedule_insert",
       [s](const Json &a) { return snakeSave(*s, Schedules, a, true, QStringLiteral("PM Schedule")); });
    on("dbo.sp_mb_em_pm_schedule_update",
       [s](const Json &a) { return snakeSave(*s, Schedules, a, false, QStringLiteral("PM Schedule")); });
    // Schedules and work orders key their rows by lower-case "id", so the delete has to pass that
    // spelling, not "ID".
    on("dbo.sp_mb_em_pm_schedule_delete",
       [s](const Json &a) { return deleteIn(*s, Schedules, "id", a, QStringLiteral("PM Schedule")); });

    on("dbo.sp_mb_em_work_order_list_select", [s](const Json &a) { return workOrderList(*s, a); });
    on("dbo.sp_mb_em_work_order_insert",
       [s](const Json &a) { return snakeSave(*s, WorkOrders, a, true, QStringLiteral("Work Order")); });
    on("dbo.sp_mb_em_work_order_update",
       [s](const Json &a) { return snakeSave(*s, WorkOrders, a, false, QStringLiteral("Work Order")); });
    on("dbo.sp_mb_em_work_order_delete",
       [s](const Json &a) { return deleteIn(*s, WorkOrders, "id", a, QStringLiteral("Work Order")); });

    on("dbo.sp_holiday_list", [s](const Json &) { return holidayList(*s); });
    on("dbo.sp_holiday_insert", [s](const Json &a) { return holidayInsert(*s, a); });
    on("dbo.sp_holiday_delete", [s](const Json &a) { return holidayDelete(*s, a); });
}
