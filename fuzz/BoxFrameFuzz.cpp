// libFuzzer target for the box frame decoder. Each input is decoded twice: as the bytes of a box file
// (frames until the first bad one), and as the content of one frame given a sound length and checksum,
// so the fuzzer reaches the key and value readers behind the checksum gate. A frame that the check
// accepts must then be readable.
#include "data/StoredGeneralSettingsAdapter.h"
#include "data/StoredUserMenuAccessAdapter.h"
#include "lib/boxstore/BoxCodec.h"

#include <QtEndian>

#include <zlib.h>

#include <cstddef>
#include <cstdint>

namespace {

const BoxCodec &codec()
{
    static const BoxCodec instance = [] {
        BoxCodec c;
        c.registerAdapter(std::make_shared<StoredGeneralSettingsAdapter>());
        c.registerAdapter(std::make_shared<StoredUserMenuAccessAdapter>());
        return c;
    }();
    return instance;
}

void decodeAll(const char *data, qint64 size)
{
    BoxCodec::FrameInfo frame;
    QString error;
    for (qint64 offset = 0; offset < size;) {
        if (codec().checkFrame(data + offset, size - offset, frame, &error) != BoxCodec::Decode::Ok)
            return;
        if (frame.length == 0)
            __builtin_trap(); // would loop for ever
        try {
            codec().readValue(data + offset, frame.length);
        } catch (...) {
            __builtin_trap(); // checked but unreadable
        }
        offset += frame.length;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto *bytes = reinterpret_cast<const char *>(data);
    decodeAll(bytes, static_cast<qint64>(size));

    QByteArray frame(4, '\0');
    frame.append(bytes, static_cast<qsizetype>(size));
    qToLittleEndian(static_cast<quint32>(frame.size() + 4), frame.data());
    const auto crc = static_cast<quint32>(
        crc32(0L, reinterpret_cast<const Bytef *>(frame.constData()), static_cast<uInt>(frame.size())));
    char crcBytes[4];
    qToLittleEndian(crc, crcBytes);
    frame.append(crcBytes, 4);
    decodeAll(frame.constData(), frame.size());
    return 0;
}
