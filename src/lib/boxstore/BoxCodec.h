#pragma once

#include "BoxAdapter.h"
#include "BoxKey.h"

#include <QByteArray>
#include <QHash>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>

// The frame format of box files (little-endian):
//   u32 length L (whole frame) | u8 key type (0 int, 1 text) | key | value (absent in a deletion) | u32
//   CRC-32
// Values are a type byte and its payload; application records are type 32 + their adapter's type id.
// Every read stays inside the frame it belongs to.
class BoxCodec {
public:
    static constexpr int maxRecordTypeId = 223;

    // Throws BoxError when the type id is outside 0..223 or already taken.
    void registerAdapter(std::shared_ptr<const BoxAdapter> adapter);

    // Appends one frame to `out`; a null `value` makes a deletion frame. Throws BoxFormatError for a key or
    // value that cannot be written (leaving `out` as it was).
    void appendFrame(QByteArray &out, const BoxKey &key, const QVariant *value) const;

    struct FrameInfo {
        BoxKey key = 0;
        bool deletion = false;
        quint32 length = 0;
    };
    // Bad: too short, impossible length or wrong checksum (a torn or damaged tail).
    // Unreadable: the checksum holds but the content cannot be decoded; `error` says why.
    enum class Decode { Ok, Bad, Unreadable };
    // Checks the frame at `data` whole (checksum, key, the structure of its value and of any record in it)
    // without building the value, so opening a large box stays close to the cost of reading it.
    Decode checkFrame(const char *data, qint64 available, FrameInfo &info, QString *error) const;
    // checkFrame in two steps: the frame's length when its length and checksum hold (0: Bad), then the
    // content of a frame of that length.
    static quint32 soundLength(const char *data, qint64 available);
    Decode checkContent(const char *data, quint32 length, FrameInfo &info, QString *error) const;
    // The key of a frame that checkFrame found bad, read as far as its bytes allow (the damage may lie
    // anywhere in it), and the length it states; nullopt when no key can be read.
    std::optional<BoxKey> damagedFrameKey(const char *data, qint64 available, quint32 &length) const;
    // The value of a frame that checkFrame accepted (none for a deletion).
    QVariant readValue(const char *frame, quint32 length) const;

    const BoxAdapter *adapterForType(int typeId) const
    {
        return typeId >= 0 && typeId <= maxRecordTypeId ? m_byTypeId[typeId].get() : nullptr;
    }
    const BoxAdapter *adapterFor(QMetaType type) const { return m_byMetaType.value(type.id()).get(); }

private:
    // Looked up once per record at opening: an array, not a hash.
    std::array<std::shared_ptr<const BoxAdapter>, maxRecordTypeId + 1> m_byTypeId;
    QHash<int, std::shared_ptr<const BoxAdapter>> m_byMetaType;
};
