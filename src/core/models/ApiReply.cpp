/*
 * Builds paged requests, reads rows out of replies and turns exceptions into text for the user.
 * Replies are read in one of two ways: acceptedRows parses the whole text into one value, while
 * readRowsInParts drives RowParts, which builds rows from parser events and hands them on in
 * batches. Both refuse anything but a top-level array, the first by raising and the second by
 * returning false. Exceptions from either end in failureText, which decides what is shown and what
 * is only logged.
 */
#include "ApiReply.h"

#include "core/logging/AppLogger.h"
#include "core/models/ApiException.h"

#include <vector>

namespace ApiReply {

namespace {

// Builds the elements of a top-level array as JSON values and hands them on in parts; refuses any other
// document. Values are placed as the library's own parser places them (a repeated key keeps its place).
class RowParts : public nlohmann::json_sax<Json> {
public:
    explicit RowParts(const std::function<void(const Json &)> &take) : m_take(take) {}

    bool null() override { return place(Json(nullptr)); }
    bool boolean(bool value) override { return place(Json(value)); }
    bool number_integer(number_integer_t value) override { return place(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return place(Json(value)); }
    bool number_float(number_float_t value, const string_t &) override { return place(Json(value)); }
    bool string(string_t &value) override { return place(Json(std::move(value))); }
    bool binary(binary_t &) override { return false; } // text JSON has none
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool key(string_t &key) override
    {
        m_key = std::move(key);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override
    {
        // The first bracket opens the list itself and makes no value; later ones are arrays nested
        // in a row. Returning false stops the parse.
        if (!m_inList) {
            m_inList = !m_ended;
            return m_inList;
        }
        return open(Json::array());
    }
    bool end_array() override
    {
        // With no container open, this bracket ends the list, and the remaining rows go out: 600
        // rows arrive as 256, 256 and 88. An empty list still gives one call, with an empty array.
        if (!m_open.empty())
            return close();
        m_inList = false;
        m_ended = true;
        handOn();
        return true;
    }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override
    {
        return false;
    }

    bool ended() const { return m_ended; }

private:
    static constexpr std::size_t partRows = 256;

    Json *put(Json value)
    {
        if (m_open.empty()) {
            m_part.push_back(std::move(value));
            return &m_part.back();
        }
        Json &parent = *m_open.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        // The key event comes just before its value, so m_key is the right one here. A nested
        // object overwrites m_key later, when this slot has already been filled.
        Json &slot = parent[m_key];
        slot = std::move(value);
        return &slot;
    }
    bool place(Json value)
    {
        if (!m_inList)
            return false;
        put(std::move(value));
        // A batch goes out only between rows, since handing it on replaces m_part and would leave
        // the pointers in m_open dangling.
        if (m_open.empty() && m_part.size() >= partRows)
            handOn();
        return true;
    }
    bool open(Json container)
    {
        if (!m_inList)
            return false;
        // The pointer stays valid while the container is open: its parent gets no further element,
        // and so cannot move its storage, until this one closes.
        m_open.push_back(put(std::move(container)));
        return true;
    }
    bool close()
    {
        m_open.pop_back();
        if (m_open.empty() && m_part.size() >= partRows)
            handOn();
        return true;
    }
    void handOn()
    {
        m_take(m_part);
        m_part = Json::array();
    }

    // Held by reference, so the function must outlive the parse.
    const std::function<void(const Json &)> &m_take;
    Json m_part = Json::array();
    std::vector<Json *> m_open;
    string_t m_key;
    bool m_inList = false;
    bool m_ended = false;
};

} // namespace

bool readRowsInParts(const QByteArray &utf8, const std::function<void(const Json &part)> &take)
{
    RowParts parts(take);
    // Parts before a fault have already been handed to `take` when this returns false, so the
    // caller must discard what it built from them. Text after the closing bracket also makes it
    // fail.
    return Json::sax_parse(utf8.constBegin(), utf8.constEnd(), &parts) && parts.ended();
}

Json pagedRequest(const QString &filter, int page, int limit)
{
    Json request = JsonUtil::parse(filter);
    // Checked before the keys are set, because setting a key on a JSON null would silently turn it
    // into an object.
    JsonUtil::requireObject(request, QStringLiteral("filter"));
    request["paging_page"] = page;
    request["paging_limit"] = limit;
    return request;
}

Json acceptedRows(const ApiResult &reply)
{
    // The status is tested first, so a refusal's apiResponse is never parsed and cannot hide the
    // server's message behind a read error.
    if (reply.BHGResposneBase.Status != 1)
        throw ApiException(reply.BHGResposneBase.Message);
    Json rows = JsonUtil::parse(reply.apiResponse);
    JsonUtil::requireArray(rows, QStringLiteral("apiResponse"));
    return rows;
}

Json rowsOrNone(const ApiResult &reply)
{
    // Only a refusal becomes an empty list; an accepted reply that does not read still raises.
    return reply.BHGResposneBase.Status == 1 ? acceptedRows(reply) : Json::array();
}

QList<DropdownItemModel> dropdownItems(const Json &rows)
{
    return JsonUtil::readEach<DropdownItemModel>(rows, "apiResponse", [](const Json &row) {
        JsonUtil::requireObject(row, QStringLiteral("row"));
        return DropdownItemModel::fromJson(row);
    });
}

QString failureText(const std::exception &error)
{
    if (const auto *refusal = dynamic_cast<const ApiException *>(&error))
        return refusal->message();
    // Neither kind of read error means the text can be shown as it is, for example the message of
    // a failed call.
    if (dynamic_cast<const JsonUtil::JsonReadError *>(&error) == nullptr &&
        dynamic_cast<const Json::exception *>(&error) == nullptr)
        return QString::fromUtf8(error.what());
    // A parse error of the library's own quotes the text it stopped at, which may hold a session token.
    const auto *parseError = dynamic_cast<const Json::parse_error *>(&error);
    // For a parse error only the position is logged, such as "not valid JSON at byte 17"; other
    // read errors are logged with their own text.
    const QString detail = parseError ? QStringLiteral("not valid JSON at byte %1").arg(parseError->byte)
                                      : QString::fromUtf8(error.what());
    AppLogger::error(QStringLiteral("API"), QStringLiteral("A reply could not be read"), detail);
    return unreadableReply;
}

BaseResult localFailure(const std::exception &error)
{
    return {0, QStringLiteral("EX-9999"), failureText(error)};
}

} // namespace ApiReply
