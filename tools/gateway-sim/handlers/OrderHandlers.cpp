/*
 * Answers the ordering procedures from in-memory JSON tables. Registration first spreads the
 * sample orders' ship dates around the current day, then ties each procedure name to a function
 * here. The paged lists copy the matching rows and cut one page from the copies, while saves write
 * straight into the table rows, so the next call sees the change. Placing, assigning and
 * commenting on an order also add a row to the activity log, under the name found through the
 * request's login ID. The tables must be loaded before registration, because the dating runs there
 * once.
 */
#include "OrderHandlers.h"

#include "ApiEnvelope.h"
#include "GatewaySim.h"
#include "core/utils/CalendarWeek.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSet>

#include <algorithm>

using namespace JsonUtil;

namespace {

// Reads the days in requests and writes the days in replies; allowedShipDates also compares
// holiday text in this form, so a change here must suit the "holidays" table too.
const QString DateFormat = QStringLiteral("yyyy-MM-dd");

// The table as an array (a table not loaded starts empty).
Json &rowsOf(GatewaySim &sim, const char *name)
{
    // This is a reference into the simulator's data, not a copy: whatever a caller changes through
    // it stays for later calls.
    Json &table = sim.data().table(QString::fromLatin1(name));
    if (!table.is_array())
        table = Json::array();
    return table;
}

// Gives the first row whose `key` equals `id`, or null. The pointer leads into the table itself,
// so orderUpdate can edit through it, but adding rows to that table may leave it dangling.
Json *findBy(Json &table, const char *key, qint64 id)
{
    for (Json &row : table) {
        if (convertInt(row, key) == id)
            return &row;
    }
    return nullptr;
}

// Local time with milliseconds at a fixed width, so comparing two of these as text also puts them
// in time order; orderList and activityLog sort that way.
std::string nowText()
{
    return toStd(QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
}

// The signed-in caller's name, from the request's login ID.
QString callerName(GatewaySim &sim, const Json &inner)
{
    const Json *employee = findBy(rowsOf(sim, "employees"), "ID", convertInt(inner, "LoginID"));
    if (!employee)
        return {};
    // Trimming removes the joining space when either name is missing.
    return (readText(*employee, "FirstName", QString()) + QLatin1Char(' ') +
            readText(*employee, "LastName", QString()))
        .trimmed();
}

// One matching field is enough, and case is ignored. An empty needle would match every row that
// has a key to look at, so callers test for an empty search first.
bool containsText(const Json &row, std::initializer_list<const char *> keys, const QString &needle)
{
    return std::any_of(keys.begin(), keys.end(), [&](const char *key) {
        return readAnyAsText(row, key).contains(needle, Qt::CaseInsensitive);
    });
}

// One page of `matches` (paging_page from 1, paging_limit rows), each row carrying the number of matches.
Json page(const QList<Json> &matches, const Json &argument)
{
    // Page and limit are raised to at least 1, so a page of 0 or below reads as the first page and
    // the index below can't start negative.
    const qint64 number = std::max<qint64>(1, convertInt(argument, "paging_page", 1));
    const qint64 limit = std::max<qint64>(1, convertInt(argument, "paging_limit", 10));
    Json rows = Json::array();
    // With 25 matches and a limit of 10, page 3 covers indexes 20 to 24, and page 4 starts at 30
    // and gives an empty array, which then carries no total either.
    for (qint64 i = (number - 1) * limit; i < std::min<qint64>(matches.size(), number * limit); ++i) {
        Json row = matches[i];
        // The count is of all matches, not of this page. It goes on a copy, so it never reaches
        // the stored row.
        row["totalRecordCount"] = matches.size();
        rows.push_back(std::move(row));
    }
    return rows;
}

// Products carry the days until they can ship; replies carry the dates.
void addShipDates(Json &row, const Json &product, const char *nearestKey, const char *nextKey)
{
    // A lead of 3 days gives today plus 3 as the nearest date and today plus 10 as the next one.
    // Both are worked out at each call, so they move with the clock.
    const QDate nearest = QDate::currentDate().addDays(convertInt(product, "shipLeadDays"));
    row[nearestKey] = toStd(nearest.toString(DateFormat));
    row[nextKey] = toStd(nearest.addDays(7).toString(DateFormat));
}

// Status and search must both pass; an empty status list or a blank search lets every order
// through. The search may hit the order's own fields or its customer's.
Json orderList(GatewaySim &sim, const Json &argument)
{
    const QList<qint64> statuses = readIntList(argument, "orderStatusFilter");
    const QString search = readAnyAsText(argument, "SearchKey").trimmed();
    QList<Json> matches;
    for (const Json &order : rowsOf(sim, "orders")) {
        if (!statuses.isEmpty() && !statuses.contains(convertInt(order, "orderStatus")))
            continue;
        const Json *info = findValue(order, "customerInfo");
        // A missing or non-object customerInfo becomes an empty object, so the order can still be
        // found by its own fields.
        const Json customer = info && info->is_object() ? *info : Json::object();
        if (!search.isEmpty() && !containsText(order, {"referenceNumber", "createdBy"}, search) &&
            !containsText(customer, {"companyName", "firstName", "lastName"}, search))
            continue;
        matches.append(order);
    }
    // Newest first.
    std::stable_sort(matches.begin(), matches.end(), [](const Json &a, const Json &b) {
        // Compares the dates as text, which needs them all in the same ISO form. Orders with equal
        // dates keep their table order, so pages don't shuffle between calls.
        return readAnyAsText(a, "createdDate") > readAnyAsText(b, "createdDate");
    });
    return ApiEnvelope::rows(page(matches, argument));
}

// The sample orders ship from the stand-in's start day on, so the current week always has orders: 32 on
// the start day itself (more than a page of the fulfillment list), one on each other day of its week and
// one on each of the next Monday and Tuesday.
void dateSampleOrders(GatewaySim &sim)
{
    const QDate start = QDate::currentDate();
    const QDate monday = CalendarWeek::mondayOf(start);
    QList<QDate> others;
    // Nine days from Monday reach the Tuesday of the next week. The start day is always among
    // them, so leaving it out gives eight days and the modulus below never divides by zero.
    for (int day = 0; day < 9; ++day) {
        if (monday.addDays(day) != start)
            others.append(monday.addDays(day));
    }
    constexpr int onStartDay = 32;
    int index = 0;
    for (Json &order : rowsOf(sim, "orders")) {
        // Orders 0 to 31 get the start day, order 32 the first other day and order 39 the last.
        // From order 40 on the days repeat from the first.
        const QDate ship = index < onStartDay ? start : others[(index - onStartDay) % others.size()];
        order["shipDate"] = toStd(ship.startOfDay().toString(Qt::ISODateWithMs));
        ++index;
    }
}

// Gives an invalid date when the order has no readable ship date. Such a date matches no selected
// day and no week, so the order shows only when the calendar sends neither.
QDate shipDayOf(const Json &order)
{
    const std::optional<QDateTime> ship = readLenientDate(order, "shipDate");
    return ship ? ship->date() : QDate();
}

// Text that is missing or in another form gives an invalid date, which callers take as "not sent".
QDate dayOf(const Json &argument, const char *key)
{
    return QDate::fromString(readAnyAsText(argument, key), DateFormat);
}

// Whether the order is in the calendar's choice: the selected day, else the week from its start, else any.
bool inCalendarChoice(const Json &order, const Json &argument)
{
    const QDate ship = shipDayOf(order);
    const QDate selected = dayOf(argument, "selectedDate");
    // A valid selected day decides alone; the week start is then not looked at.
    if (selected.isValid())
        return ship == selected;
    const QDate weekStart = dayOf(argument, "dateWeekStart");
    // The week includes both ends: a start on Monday plus 6 days runs through Sunday.
    return !weekStart.isValid() || (ship >= weekStart && ship <= weekStart.addDays(6));
}

// An order must pass every filter that was sent; a filter left out or empty excludes nothing.
bool matchesFulfillmentFilters(const Json &order, const Json &argument)
{
    const QList<qint64> statuses = readIntList(argument, "orderStatusFilter");
    if (!statuses.isEmpty() && !statuses.contains(convertInt(order, "orderStatus")))
        return false;
    const QString search = readAnyAsText(argument, "SearchKey").trimmed();
    const Json *info = findValue(order, "customerInfo");
    const Json customer = info && info->is_object() ? *info : Json::object();
    if (!search.isEmpty() && !containsText(order, {"referenceNumber"}, search) &&
        !containsText(customer, {"companyName"}, search))
        return false;
    // Whether a value was read decides if this filter applies, not the number it converts to. The
    // priority filter below works the same way.
    const std::optional<Json> shipMethod = readAnyValue(argument, "shipMethodFilter");
    if (shipMethod && convertInt(argument, "shipMethodFilter") != convertInt(order, "shipMethodId"))
        return false;
    // Compared as whole text, which suits the way orderUpdate stores the employee's ID: as a
    // string of digits.
    const QString assignee = readAnyAsText(argument, "assignedToFilter");
    if (!assignee.isEmpty() && readAnyAsText(order, "assignedTo") != assignee)
        return false;
    const std::optional<Json> priority = readAnyValue(argument, "priorityFilter");
    return !priority || convertInt(argument, "priorityFilter") == convertInt(order, "priority");
}

// The fulfillment list: the calendar's week or day, the filters, one of six sort fields either way.
Json fulfillmentList(GatewaySim &sim, const Json &argument)
{
    QList<Json> matches;
    for (const Json &order : rowsOf(sim, "orders")) {
        if (inCalendarChoice(order, argument) && matchesFulfillmentFilters(order, argument))
            matches.append(order);
    }
    const std::string field = toStd(readAnyAsText(argument, "sortField", QStringLiteral("createdDate")));
    // These two are compared as numbers, since as text 10 would come before 2. Other fields are
    // compared as text without regard to case.
    const bool numeric = field == "orderStatus" || field == "priority";
    // Only "ASC", in either case, sorts upwards; a missing or different direction sorts downwards.
    const bool ascending = readAnyAsText(argument, "sortDirection").compare(u"ASC", Qt::CaseInsensitive) == 0;
    std::stable_sort(matches.begin(), matches.end(), [&](const Json &a, const Json &b) {
        // Builds -1, 0 or 1 like a text compare: for 2 against 5 it is 0 - 1 = -1, so 2 comes
        // first when ascending.
        const int order = numeric
                              ? int(convertInt(a, field) > convertInt(b, field)) -
                                    int(convertInt(a, field) < convertInt(b, field))
                              : readAnyAsText(a, field).compare(readAnyAsText(b, field), Qt::CaseInsensitive);
        // Equal rows give false in both directions, as the sort requires; negating the ascending
        // result instead would break that.
        return ascending ? order < 0 : order > 0;
    });
    return ApiEnvelope::rows(page(matches, argument));
}

// One row per day of the week with orders; the day as ISO text on odd ids, as epoch milliseconds on even
// ones, as the server has been seen to send both.
Json calendarCounts(GatewaySim &sim, const Json &argument)
{
    const QDate first = dayOf(argument, "dateWeekStart");
    const QDate last = dayOf(argument, "dateWeekEnd");
    Json rows = Json::array();
    // Both ends are included. An invalid start stops the loop at once, and an invalid end is
    // earlier than any valid day, so either one gives no rows.
    for (QDate day = first; first.isValid() && day <= last; day = day.addDays(1)) {
        const auto &orders = rowsOf(sim, "orders");
        const auto count = std::count_if(orders.begin(), orders.end(),
                                         [&](const Json &order) { return shipDayOf(order) == day; });
        if (count == 0)
            continue;
        // Ids count the rows sent, not the days. With orders on Monday and Wednesday only, Monday
        // gets id 1 and a text date, Wednesday id 2 and a number.
        const qint64 id = qint64(rows.size()) + 1;
        const Json date = id % 2 ? Json(toStd(day.startOfDay().toString(Qt::ISODate)))
                                 : Json(day.startOfDay().toMSecsSinceEpoch());
        rows.push_back(Json{{"ID", id}, {"CalendarDate", date}, {"TotalOrders", count}});
    }
    return ApiEnvelope::rows(rows);
}

// Filters by inventory type and search text, then gives each match its ship dates. Matches stay in
// table order, as there is no sort.
Json productSearch(GatewaySim &sim, const Json &argument)
{
    // A value that is not an array counts as no inventory filter.
    const QStringList inventories =
        argument.contains("SearchSelectedInventory") && argument["SearchSelectedInventory"].is_array()
            ? readTextList(argument, "SearchSelectedInventory")
            : QStringList();
    // "0" (the customers' filter) or no filter: every inventory type.
    const bool anyInventory = inventories.isEmpty() || inventories.contains(QStringLiteral("0"));
    const QString search = readAnyAsText(argument, "SearchKey").trimmed();
    QList<Json> matches;
    for (const Json &product : rowsOf(sim, "products")) {
        if (!anyInventory && !inventories.contains(readAnyAsText(product, "inventoryTypeID")))
            continue;
        if (!search.isEmpty() && !containsText(product, {"name", "productCode", "categoryName"}, search))
            continue;
        Json row = product;
        row.erase("shipLeadDays");
        // The dates come from `product`, because the lead days have just been removed from `row`.
        // They stay out of the reply but must stay in the table for later calls.
        addShipDates(row, product, "nearestAvailableShipDate", "nextAvailableShipDate");
        matches.append(std::move(row));
    }
    return ApiEnvelope::rows(page(matches, argument));
}

// An unknown ID gives an empty row list, not a refusal.
Json orderById(GatewaySim &sim, const Json &argument)
{
    const Json *order = findBy(rowsOf(sim, "orders"), "id", convertInt(argument, "ID"));
    return ApiEnvelope::rows(order ? Json::array({*order}) : Json::array());
}

// Oldest entry first, the reverse of orderList. The rows are copied before sorting, so the log
// table keeps the order in which entries were added.
Json activityLog(GatewaySim &sim, const Json &argument)
{
    const qint64 orderId = convertInt(argument, "orderID");
    QList<Json> entries;
    for (const Json &entry : rowsOf(sim, "order_activity_logs")) {
        if (convertInt(entry, "orderID") == orderId)
            entries.append(entry);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Json &a, const Json &b) {
        return readAnyAsText(a, "createdDate") < readAnyAsText(b, "createdDate");
    });
    Json rows = Json::array();
    for (Json &entry : entries)
        rows.push_back(std::move(entry));
    return ApiEnvelope::rows(rows);
}

// The next ten weekdays after the order's input date that are not holidays.
Json allowedShipDates(GatewaySim &sim, const Json &argument)
{
    // The first ten characters are the day, so a full timestamp works as well as a plain date.
    // Anything unreadable falls back to today.
    QDate day = QDate::fromString(readAnyAsText(argument, "OrderInputDate").left(10), DateFormat);
    if (!day.isValid())
        day = QDate::currentDate();
    QSet<QString> holidays;
    for (const Json &holiday : rowsOf(sim, "holidays"))
        holidays.insert(readAnyAsText(holiday, "holiday_date").left(10));
    // A fixed locale keeps the day and month names English whatever the machine's language is.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    Json rows = Json::array();
    while (rows.size() < 10) {
        // Stepping before the test means the input day itself is never offered. From a Friday
        // without holidays, the ten days are Monday to Friday of the next two weeks; a holiday
        // among them moves the last one to the Monday after.
        day = day.addDays(1);
        if (day.dayOfWeek() > 5 || holidays.contains(day.toString(DateFormat)))
            continue;
        rows.push_back(
            Json{{"Year", day.year()},
                 {"Month", day.month()},
                 {"Day", day.day()},
                 {"FullDate", toStd(day.toString(DateFormat) + QStringLiteral("T00:00:00.000"))},
                 {"Title", toStd(english.toString(day, QStringLiteral("ddd, MMM d")))},
                 {"Description", toStd(english.toString(day, QStringLiteral("dddd, MMMM d, yyyy")))}});
    }
    return ApiEnvelope::rows(rows);
}

// Records the order's status as it is at the call, so callers must change the order before they
// log. The callers here use session type 1 for creation, 2 for assignment and 3 as the default for
// comments.
void addLogEntry(GatewaySim &sim, const Json &order, qint64 sessionType, const QString &remarks,
                 const Json &inner)
{
    Json &log = rowsOf(sim, "order_activity_logs");
    qint64 lastId = 0;
    // The new id is one above the highest in use, so an empty log starts at 1 and gaps in the ids
    // do no harm.
    for (const Json &entry : log)
        lastId = std::max(lastId, convertInt(entry, "id"));
    log.push_back(Json{{"id", lastId + 1},
                       {"ReferenceNumber", order.value("referenceNumber", "")},
                       {"orderID", convertInt(order, "id")},
                       {"sessionTypeID", sessionType},
                       {"orderStatus", convertInt(order, "orderStatus")},
                       {"remarks", toStd(remarks)},
                       {"createdByID", toStd(QString::number(convertInt(inner, "LoginID")))},
                       {"createdDate", nowText()},
                       {"dataJson", ""},
                       {"createdByName", toStd(callerName(sim, inner))}});
}

// Keeps the placed order with a new id and reference, submitted, with its creation in the log.
Json saveNewOrder(GatewaySim &sim, const Json &argument, const Json &inner)
{
    if (!argument.is_object())
        return ApiEnvelope::refusal(0, QStringLiteral("Invalid order."));
    Json &orders = rowsOf(sim, "orders");
    qint64 lastId = 0;
    for (const Json &order : orders)
        lastId = std::max(lastId, convertInt(order, "id"));
    // Starts from everything the client sent; the assignments below then overwrite any id,
    // reference, status, count or creator that came with it.
    Json order = argument;
    const QDateTime now = QDateTime::currentDateTime();
    order["id"] = lastId + 1;
    // The last part is the row count plus one, padded to four digits: with 40 orders held it is
    // 0041. It is independent of the id, which follows the highest id instead.
    order["referenceNumber"] = toStd(QStringLiteral("HMB-%1-%2")
                                         .arg(now.toString(QStringLiteral("yyyyMMdd")))
                                         .arg(orders.size() + 1, 4, 10, QLatin1Char('0')));
    order["orderStatus"] = 1;
    // Counts the order lines, not their quantities; an order without products gets 0.
    order["itemCount"] = order.value("products", Json::array()).size();
    order["createdDate"] = nowText();
    order["createdBy"] = toStd(callerName(sim, inner));
    order["createdByID"] = toStd(QString::number(convertInt(inner, "LoginID")));
    order.erase("bresp");
    orders.push_back(order);
    addLogEntry(sim, order, 1, QStringLiteral("Order created."), inner);
    // The reply carries only the new id and reference, as an array with one object written out as
    // JSON text.
    return ApiEnvelope::make(
        1, QStringLiteral("OK"), QStringLiteral("Order placed successfully."),
        dump(Json::array({Json{{"id", order["id"]}, {"referenceNumber", order["referenceNumber"]}}})));
}

Json storeById(GatewaySim &sim, const Json &argument)
{
    const Json *store = findBy(rowsOf(sim, "stores"), "ID", convertInt(argument, "ID"));
    if (!store)
        return ApiEnvelope::rows(Json::array());
    // The store's order goes out as JSON text inside a row, so the reader has to parse that field
    // once more. A store without an order gives "{}".
    return ApiEnvelope::rows(
        Json::array({Json{{"jsonReturnString", toStd(dump(store->value("order", Json::object())))}}}));
}

// Customers see only the pack options offered to them.
Json itemDetail(GatewaySim &sim, const Json &argument)
{
    const qint64 id = convertInt(argument, "ID");
    const Json *detail = findBy(rowsOf(sim, "item_details"), "ID", id);
    const Json *product = findBy(rowsOf(sim, "products"), "id", id);
    // The item must be in both tables: the detail row gives the content and the product row the
    // lead days. If either is missing, the reply has no rows.
    if (!detail || !product)
        return ApiEnvelope::rows(Json::array());
    Json row = *detail;
    // Type 2 gets just the options flagged 1; other types get the full list. The filter works on
    // the copied row, so the table keeps all options.
    if (convertInt(argument, "CustomerTypeID") == 2) {
        Json offered = Json::array();
        for (const Json &option : row["ScanOptionList"]) {
            if (convertInt(option, "isAvailableForCustomer") == 1)
                offered.push_back(option);
        }
        row["ScanOptionList"] = std::move(offered);
    }
    addShipDates(row, *product, "NearestAvailableShipDate", "NextAvailableShipDate");
    return ApiEnvelope::rows(Json::array({row}));
}

// Lines match on orderUUID, and if the stored product has scan options, on the selected option as
// well. Two lines with the same orderUUID but options 5 and 7 are thus kept apart.
bool sameLine(const Json &product, const Json &line)
{
    return readAnyAsText(product, "orderUUID") == readAnyAsText(line, "orderUUID") &&
           (!product.value("hasScanOption", false) ||
            convertInt(product, "selectedScanOptionID") == convertInt(line, "selectedScanOptionID"));
}

// Changes a stored order in place. The update type must match exactly, including case; "Assign"
// also writes a log entry, while saving build rows does not.
Json orderUpdate(GatewaySim &sim, const Json &argument, const Json &inner)
{
    Json *order = findBy(rowsOf(sim, "orders"), "id", convertInt(argument, "OrderID"));
    if (!order)
        return ApiEnvelope::refusal(0, QStringLiteral("Order not found."));
    const QString type = readAnyAsText(argument, "UpdateType");
    if (type == QStringLiteral("Assign")) {
        const qint64 employeeId = convertInt(argument, "EmployeeID");
        const Json *employee = findBy(rowsOf(sim, "employees"), "ID", employeeId);
        if (!employee)
            return ApiEnvelope::refusal(0, QStringLiteral("Employee not found."));
        // Must be read before assignedTo is overwritten, or every assignment would look like a
        // reassignment.
        const bool reassigned = !readAnyAsText(*order, "assignedTo").isEmpty();
        (*order)["assignedTo"] = toStd(QString::number(employeeId));
        (*order)["assignedToName"] = toStd(readAnyAsText(*employee, "FirstName") + QLatin1Char(' ') +
                                           readAnyAsText(*employee, "LastName"));
        (*order)["assignedDate"] = nowText();
        // A first assignment takes status 1 to 2, and a later one gives 3. An order already above
        // 3 keeps its status and changes only its assignee.
        if (convertInt(*order, "orderStatus") <= 3)
            (*order)["orderStatus"] = reassigned ? 3 : 2;
        // Logged after the changes, so the entry shows the new status and the new assignee's name.
        addLogEntry(sim, *order, 2,
                    QStringLiteral("Assigned to %1.").arg(readAnyAsText(*order, "assignedToName")), inner);
        return ApiEnvelope::make(1, QStringLiteral("OK"), QStringLiteral("Order assigned successfully."),
                                 QStringLiteral("[]"));
    }
    if (type == QStringLiteral("productOrderBuildUpdate")) {
        const Json line = argument.value("productOrder", Json::object());
        bool found = false;
        // Goes through all products without stopping, so every line that matches gets the build
        // rows.
        for (Json &product : (*order)["products"]) {
            if (sameLine(product, line)) {
                const Json rows = line.value("productOrderBuild", Json::array());
                // The sent list replaces the old one whole. A missing or non-array list therefore
                // empties the stored one.
                product["productOrderBuild"] = rows.is_array() ? rows : Json::array();
                found = true;
            }
        }
        if (!found)
            return ApiEnvelope::refusal(0, QStringLiteral("Ordered product not found."));
        return ApiEnvelope::make(1, QStringLiteral("OK"), QStringLiteral("Build list saved successfully."),
                                 QStringLiteral("[]"));
    }
    return ApiEnvelope::refusal(0, QStringLiteral("Unknown update type."));
}

// The comment lives only in the activity log; the order itself is left unchanged.
Json addComment(GatewaySim &sim, const Json &argument, const Json &inner)
{
    const Json *order = findBy(rowsOf(sim, "orders"), "id", convertInt(argument, "orderID"));
    if (!order)
        return ApiEnvelope::refusal(0, QStringLiteral("Order not found."));
    addLogEntry(sim, *order, convertInt(argument, "sessionTypeID", 3), readAnyAsText(argument, "Remarks"),
                inner);
    return ApiEnvelope::make(1, QStringLiteral("OK"), QStringLiteral("Comment saved."), QStringLiteral("[]"));
}

} // namespace

void registerOrderHandlers(GatewaySim &sim)
{
    // Adapts a function taking (sim, argument, inner) to the two-argument form that is registered.
    // The handlers hold `sim` by reference, so it must outlive them.
    const auto on = [&sim](const char *procedure, auto handle) {
        sim.registerHandler(
            QString::fromLatin1(procedure),
            [&sim, handle](const Json &argument, const Json &inner) { return handle(sim, argument, inner); });
    };
    dateSampleOrders(sim);
    on("dbo.sp_bhg_order_list_wdget_weekCal_select",
       [](GatewaySim &s, const Json &a, const Json &) { return fulfillmentList(s, a); });
    on("dbo.sp_bhg_order_count_calendar_widget",
       [](GatewaySim &s, const Json &a, const Json &) { return calendarCounts(s, a); });
    on("dbo.sp_bhg_order_list_select",
       [](GatewaySim &s, const Json &a, const Json &) { return orderList(s, a); });
    on("dbo.sp_mb_bhg_orders_searchitems",
       [](GatewaySim &s, const Json &a, const Json &) { return productSearch(s, a); });
    on("dbo.sp_bhg_order_view_byId",
       [](GatewaySim &s, const Json &a, const Json &) { return orderById(s, a); });
    on("dbo.sp_bhg_order_session_list_select",
       [](GatewaySim &s, const Json &a, const Json &) { return activityLog(s, a); });
    on("dbo.sp_bhg_order_getAllowedShipDate",
       [](GatewaySim &s, const Json &a, const Json &) { return allowedShipDates(s, a); });
    // Functions that need the caller's login ID take `inner` and are passed directly; the lambdas
    // around the others drop it.
    on("dbo.sp_bhg_orders_New_Save", &saveNewOrder);
    on("dbo.sp_mb_bhg_stores_selectbyID",
       [](GatewaySim &s, const Json &a, const Json &) { return storeById(s, a); });
    on("dbo.sp_mb_bhg_item_details_Select",
       [](GatewaySim &s, const Json &a, const Json &) { return itemDetail(s, a); });
    on("dbo.sp_bhg_order_update", &orderUpdate);
    on("dbo.sp_bhg_order_session_log_insert", &addComment);
}
