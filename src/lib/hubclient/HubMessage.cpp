/*
 * Turns messages into JSON records ended by a separator, and received bytes back into records.
 * Outgoing messages are all built through record(); incoming bytes are split by HubRecordBuffer,
 * and parse() then gives the object that typeOf() and text() read.
 */
#include "HubMessage.h"

namespace HubMessage {

QByteArray record(const HubJson &message)
{
    // dump() escapes control characters inside strings, so a raw 0x1E can only mark the end of a
    // record.
    return QByteArray::fromStdString(message.dump()) + recordSeparator;
}

QByteArray handshakeRequest()
{
    return record({{"protocol", "json"}, {"version", 1}});
}

QByteArray invocation(const QString &invocationId, const QString &target, const HubJson &arguments)
{
    return record({{"type", int(Type::Invocation)},
                   {"invocationId", invocationId.toStdString()},
                   {"target", target.toStdString()},
                   {"arguments", arguments}});
}

QByteArray ping()
{
    return record({{"type", int(Type::Ping)}});
}

QByteArray close()
{
    return record({{"type", int(Type::Close)}});
}

std::optional<HubJson> parse(const QByteArray &record)
{
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // becomes nullopt.
    HubJson json = HubJson::parse(record.constBegin(), record.constEnd(), nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    return json;
}

int typeOf(const HubJson &message)
{
    const auto found = message.find("type");
    return found != message.end() && found->is_number_integer() ? found->get<int>() : 0;
}

QString text(const HubJson &message, const char *key)
{
    const auto found = message.find(key);
    return found != message.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                        : QString();
}

} // namespace HubMessage

QList<QByteArray> HubRecordBuffer::takeRecords()
{
    QList<QByteArray> records;
    qsizetype start = 0;
    // With A, B and C pending and separators after A and B, the ends are 1 and 3, start finishes
    // at 4, and C stays.
    for (qsizetype end; (end = m_pending.indexOf(HubMessage::recordSeparator, start)) >= 0; start = end + 1)
        records.append(m_pending.mid(start, end - start));
    m_pending.remove(0, start);
    return records;
}
