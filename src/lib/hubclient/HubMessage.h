#pragma once

// The hub protocol's JSON encoding: every message is one JSON object followed by the record separator
// 0x1E. A WebSocket frame may carry part of a record or several records, so incoming text is collected in
// a `HubRecordBuffer` and taken out record by record.

#include <QByteArray>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

using HubJson = nlohmann::ordered_json;

namespace HubMessage {

inline constexpr char recordSeparator = '\x1e';

// The message types of the protocol that this client reads or writes.
enum class Type {
    Invocation = 1,
    StreamItem = 2,
    Completion = 3,
    StreamInvocation = 4,
    CancelInvocation = 5,
    Ping = 6,
    Close = 7,
};

// One record: the compact JSON text and the separator.
QByteArray record(const HubJson &message);
QByteArray handshakeRequest();
QByteArray invocation(const QString &invocationId, const QString &target, const HubJson &arguments);
QByteArray ping();
QByteArray close();

// The JSON of one record; nullopt when it is not a JSON object.
std::optional<HubJson> parse(const QByteArray &record);
// The message's type; 0 when it has none.
int typeOf(const HubJson &message);
// The text of `key`, or "" when the key is missing or not text.
QString text(const HubJson &message, const char *key);

} // namespace HubMessage

class HubRecordBuffer {
public:
    void append(const QByteArray &bytes) { m_pending += bytes; }
    // The complete records received so far, without their separators; an incomplete tail stays.
    QList<QByteArray> takeRecords();
    void clear() { m_pending.clear(); }

private:
    QByteArray m_pending;
};
