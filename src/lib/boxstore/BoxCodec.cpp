/*
 * Turns keys and values into checksummed binary frames and back. Writing goes through appendFrame,
 * which uses Writer to put a type byte before each value and recurse through lists, maps and
 * records. Checking has two stages: length and checksum first, then a walk by Reader::skip that
 * builds no values; readValue decodes later with Reader::value. Application records pass through
 * the registered adapters in both directions. Writer::value, Reader::value and skipAfterType each
 * spell out the same layouts, so a change to one needs the matching change in the other two.
 */
#include "BoxCodec.h"

#include "BoxError.h"

#include <QtEndian>

#include <zlib.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// These numbers are stored in the data file, so changing one changes how existing frames are read.
// Text must also stay equal to BoxFieldTypes::textType. Bytes from FirstRecord up are records:
// adapter id 0 is stored as 32 and id 223 as 255, the last that fits a byte.
enum TypeId : quint8 {
    Null = 0,
    Int = 1,
    Real = 2,
    Bool = 3,
    Text = 4,
    Bytes = 5,
    IntList = 6,
    RealList = 7,
    BoolList = 8,
    TextList = 9,
    MixedList = 10,
    Map = 11,
    FirstRecord = 32,
};

// Nested lists and maps deeper than this are refused rather than recursed into.
constexpr int maxDepth = 64;

// The outermost value has depth 0, so depth 64 still passes and 65 throws. Writer and Reader share
// the limit, which bounds the stack a damaged or deeply nested value can use.
void checkDepth(int depth)
{
    if (depth > maxDepth)
        throw BoxFormatError(QStringLiteral("Value nested too deeply."));
}

quint32 crcOf(const char *data, qint64 size)
{
    return static_cast<quint32>(crc32(0L, reinterpret_cast<const Bytef *>(data), static_cast<uInt>(size)));
}

// Integers travel as doubles; reading truncates, saturating at the ends of qint64.
qint64 intFromDouble(double d)
{
    if (std::isnan(d))
        return 0;
    // The literal rounds to 2^63 as a double, one more than qint64 holds, so equality must
    // saturate too: casting that value would be undefined.
    if (d >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (d <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(d);
}

// Appends straight to the caller's buffer and undoes nothing itself. When value() throws halfway,
// the bytes already written stay until appendFrame cuts them off.
class Writer {
public:
    Writer(QByteArray &out, const BoxCodec &codec) : m_out(out), m_codec(codec) {}

    void u8(quint8 v) { m_out.append(static_cast<char>(v)); }
    void u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        m_out.append(b, 4);
    }
    void f64(double v)
    {
        char b[8];
        qToLittleEndian(v, b);
        m_out.append(b, 8);
    }
    void sized(const QByteArray &bytes)
    {
        // The cast cannot hide an oversized value: the bytes follow in full, and appendFrame
        // refuses a frame longer than 2147483647 bytes. The element counts of lists rely on the
        // same limit.
        u32(static_cast<quint32>(bytes.size()));
        m_out.append(bytes);
    }

    void value(const QVariant &v, int depth = 0)
    {
        checkDepth(depth);
        switch (v.typeId()) {
        // A none is written as a byte of its own. That keeps a stored none apart from a deletion,
        // whose frame ends right after the key.
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            u8(Null);
            return;
        case QMetaType::Bool:
            u8(Bool);
            u8(v.toBool() ? 1 : 0);
            return;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::SChar:
        case QMetaType::UChar:
            u8(Int);
            // Whole numbers are exact up to 2^53 in magnitude; beyond that the double rounds them.
            // Every integer width comes back from Reader as a qint64.
            f64(static_cast<double>(v.toLongLong()));
            return;
        case QMetaType::ULongLong:
            // Kept apart from the signed types because toLongLong() would misread values above the
            // qint64 maximum. Such a value is written as a large double and saturates to the
            // qint64 maximum when read.
            u8(Int);
            f64(static_cast<double>(v.toULongLong()));
            return;
        case QMetaType::Double:
        case QMetaType::Float:
            u8(Real);
            f64(v.toDouble());
            return;
        case QMetaType::QString:
            u8(Text);
            sized(v.toString().toUtf8());
            return;
        case QMetaType::QByteArray:
            u8(Bytes);
            sized(v.toByteArray());
            return;
        case QMetaType::QStringList: {
            const QStringList list = v.toStringList();
            u8(TextList);
            u32(static_cast<quint32>(list.size()));
            for (const QString &s : list)
                sized(s.toUtf8());
            return;
        }
        case QMetaType::QVariantList: {
            const QVariantList list = v.toList();
            u8(MixedList);
            u32(static_cast<quint32>(list.size()));
            for (const QVariant &item : list)
                value(item, depth + 1);
            return;
        }
        case QMetaType::QVariantMap: {
            const QVariantMap map = v.toMap();
            u8(Map);
            u32(static_cast<quint32>(map.size()));
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                u8(Text);
                sized(it.key().toUtf8());
                value(it.value(), depth + 1);
            }
            return;
        }
        default:
            break;
        }
        // These list types have no case in the switch and are compared by meta type. A call that
        // does not match writes nothing, so the next can be tried; the first match writes the
        // whole list and ends the chain.
        if (typedList<qint64>(v, IntList, [this](qint64 i) { f64(static_cast<double>(i)); }) ||
            typedList<double>(v, RealList, [this](double d) { f64(d); }) ||
            typedList<bool>(v, BoolList, [this](bool b) { u8(b ? 1 : 0); }))
            return;
        const BoxAdapter *adapter = m_codec.adapterFor(v.metaType());
        if (!adapter)
            throw BoxFormatError(
                QStringLiteral("Cannot write, unknown type: %1. Did you forget to register an "
                               "adapter?")
                    .arg(QString::fromLatin1(v.metaType().name())));
        const QVariantList fields = adapter->writeFields(v);
        if (fields.size() > 255)
            throw BoxFormatError(QStringLiteral("A record holds at most 255 fields."));
        // The sum fits a byte because registerAdapter limits ids to 0 to 223.
        u8(static_cast<quint8>(FirstRecord + adapter->typeId()));
        u8(static_cast<quint8>(fields.size()));
        for (int i = 0; i < fields.size(); ++i) {
            // Each field carries its own index, so a reader places it by number and does not
            // depend on the order or on all fields being there.
            u8(static_cast<quint8>(i));
            value(fields[i], depth + 1);
        }
    }

private:
    // Writes `v` when it holds a QList<T>, each element through `put`.
    template <typename T, typename Put> bool typedList(const QVariant &v, TypeId type, Put put)
    {
        if (v.metaType() != QMetaType::fromType<QList<T>>())
            return false;
        const auto list = v.value<QList<T>>();
        u8(type);
        u32(static_cast<quint32>(list.size()));
        for (T item : list)
            put(item);
        return true;
    }

    QByteArray &m_out;
    const BoxCodec &m_codec;
};

// Reads inside [pos, end) only; running past the end makes the frame unreadable.
class Reader {
public:
    Reader(const uchar *begin, const uchar *end, const BoxCodec &codec)
        : m_pos(begin), m_end(end), m_codec(codec)
    {
    }

    bool atEnd() const { return m_pos == m_end; }
    qint64 left() const { return m_end - m_pos; }

    void need(qint64 n) const
    {
        // Compares with the bytes left instead of advancing the pointer first, so a huge damaged
        // length cannot push m_pos beyond the buffer.
        if (n > left()) [[unlikely]]
            overrun();
    }
    quint8 u8()
    {
        need(1);
        return *m_pos++;
    }
    quint32 u32()
    {
        need(4);
        const quint32 v = qFromLittleEndian<quint32>(m_pos);
        m_pos += 4;
        return v;
    }
    double f64()
    {
        need(8);
        const double v = qFromLittleEndian<double>(m_pos);
        m_pos += 8;
        return v;
    }
    const char *take(quint32 n)
    {
        need(n);
        const char *p = reinterpret_cast<const char *>(m_pos);
        m_pos += n;
        return p;
    }
    // A count of elements that each take at least `minSize` bytes.
    quint32 count(qint64 minSize)
    {
        const quint32 n = u32();
        // Checked before a caller reserves memory for the elements. With 20 bytes left, a damaged
        // count of 1000000 doubles would need 8000000 bytes and throws here. The product is taken
        // in 64 bits so that it cannot wrap.
        need(static_cast<qint64>(n) * minSize);
        return n;
    }
    QString text()
    {
        const quint32 n = u32();
        return QString::fromUtf8(take(n), n);
    }
    void skipBytes(qint64 n)
    {
        need(n);
        m_pos += n;
    }

    // The frame's key; throws for an unknown key type.
    BoxKey key()
    {
        const quint8 keyType = u8();
        // Integer keys are stored in 32 bits, so they run from 0 to 4294967295. Text keys have a
        // one-byte length, hence their limit of 255 bytes.
        if (keyType == 0)
            return BoxKey(static_cast<qint64>(u32()));
        if (keyType == 1) {
            const quint8 n = u8();
            return BoxKey(QString::fromUtf8(take(n), n));
        }
        throw BoxFormatError(QStringLiteral("Unsupported key type. Frame might be corrupted."));
    }

    // Walks a value as `value()` would read it, building nothing; records are checked by their adapter.
    void skip(int depth = 0)
    {
        checkDepth(depth);
        skipAfterType(u8(), depth);
    }

    // Builds the value at the current position and leaves m_pos just after it. Throws
    // BoxFormatError for an unknown type, too deep nesting or a length beyond the frame.
    QVariant value(int depth = 0)
    {
        checkDepth(depth);
        const quint8 type = u8();
        switch (type) {
        case Null:
            return {};
        case Int:
            return QVariant::fromValue(intFromDouble(f64()));
        case Real:
            return f64();
        case Bool:
            return u8() != 0;
        case Text:
            return text();
        case Bytes: {
            const quint32 n = u32();
            return QByteArray(take(n), n);
        }
        case IntList:
            return typedList<qint64>(8, [this] { return intFromDouble(f64()); });
        case RealList:
            return typedList<double>(8, [this] { return f64(); });
        case BoolList:
            return typedList<bool>(1, [this] { return u8() != 0; });
        case TextList: {
            // At least 4 bytes per text, its length field. A mixed list needs 1 per element, the
            // type byte, and a map 2 per entry, the type bytes of key and value.
            const quint32 n = count(4);
            QStringList list;
            list.reserve(n);
            for (quint32 i = 0; i < n; ++i)
                list.append(text());
            return list;
        }
        case MixedList: {
            const quint32 n = count(1);
            QVariantList list;
            list.reserve(n);
            for (quint32 i = 0; i < n; ++i)
                list.append(value(depth + 1));
            return list;
        }
        case Map: {
            // Maps come back with text keys; other key types take their text form.
            const quint32 n = count(2);
            QVariantMap map;
            for (quint32 i = 0; i < n; ++i) {
                const QVariant key = value(depth + 1);
                // The key must be read before its value, hence the separate statement above. If
                // two keys have the same text form, the later entry wins.
                map.insert(key.toString(), value(depth + 1));
            }
            return map;
        }
        default:
            break;
        }
        const BoxAdapter &adapter = recordAdapter(type);
        BoxFields fields;
        const quint8 fieldCount = u8();
        for (int i = 0; i < fieldCount; ++i) {
            const quint8 index = u8();
            fields.set(index, value(depth + 1));
        }
        return adapter.readFields(fields);
    }

private:
    // Takes a type byte that has already been read, so that the record loop below can pass on the
    // one it fetched together with the field index. It does not check `depth` itself; callers do
    // that first.
    void skipAfterType(quint8 type, int depth)
    {
        switch (type) {
        case Null:
            return;
        case Int:
        case Real:
            return skipBytes(8);
        case Bool:
            return skipBytes(1);
        case Text:
        case Bytes:
            return skipBytes(u32());
        case IntList:
        case RealList:
            // Widened before multiplying: 536870912 elements times 8 would wrap to 0 in 32 bits
            // and the list would not be skipped.
            return skipBytes(static_cast<qint64>(count(8)) * 8);
        case BoolList:
            return skipBytes(count(1));
        case TextList:
            // The count is read once, in the loop's initializer; each pass then reads one text's
            // length and steps over its bytes.
            for (quint32 n = count(4); n > 0; --n)
                skipBytes(u32());
            return;
        case MixedList:
            for (quint32 n = count(1); n > 0; --n)
                skip(depth + 1);
            return;
        case Map:
            for (quint32 n = count(2); n > 0; --n) {
                skip(depth + 1);
                skip(depth + 1);
            }
            return;
        default:
            break;
        }
        const BoxAdapter &adapter = recordAdapter(type);
        BoxFieldTypes types;
        for (int fieldCount = u8(); fieldCount > 0; --fieldCount) {
            // A field's index and type in one bounds check: this loop is most of an opening's walk.
            need(2);
            const quint8 index = m_pos[0];
            const quint8 fieldType = m_pos[1];
            m_pos += 2;
            types.set(index, fieldType);
            // Scalars and texts, the usual fields, without a call.
            switch (fieldType) {
            case Null:
                break;
            case Bool:
                skipBytes(1);
                break;
            case Int:
            case Real:
                skipBytes(8);
                break;
            case Text:
                skipBytes(u32());
                break;
            default:
                // Lists, maps and nested records arrive here without going through skip(), so the
                // depth has to be checked before descending.
                checkDepth(depth + 1);
                skipAfterType(fieldType, depth + 1);
            }
        }
        // Runs after all fields are walked, since they may come in any order. It sees only which
        // fields hold a text, not what they contain.
        adapter.checkFields(types);
    }

    // A list of `count` elements of at least `minSize` bytes each, each read by `read`.
    template <typename T, typename Read> QVariant typedList(qint64 minSize, Read read)
    {
        // count() has confirmed that the elements fit in the frame before the list is allocated at
        // full size.
        QList<T> list(count(minSize));
        for (auto &&item : list)
            item = read();
        return QVariant::fromValue(list);
    }

    [[noreturn]] static void overrun()
    {
        throw BoxFormatError(QStringLiteral("Value runs past the end of its frame."));
    }

    const BoxAdapter &recordAdapter(quint8 type) const
    {
        // Types 12 to 31 are unassigned; they give a null adapter here instead of a negative id,
        // and fail like an unregistered record type.
        const BoxAdapter *adapter =
            type >= FirstRecord ? m_codec.adapterForType(type - FirstRecord) : nullptr;
        if (!adapter)
            throw BoxFormatError(
                QStringLiteral("Cannot read, unknown typeId: %1. Did you forget to register an adapter?")
                    .arg(type));
        return *adapter;
    }

    // Stays at or before m_end, because every step forward is preceded by need().
    const uchar *m_pos;
    const uchar *m_end;
    const BoxCodec &m_codec;
};

} // namespace

// A repeated index replaces the earlier value. BoxFieldTypes::set also keeps the last one, so the
// check at opening and the later read judge the same field.
void BoxFields::set(int index, QVariant value)
{
    for (auto &field : m_fields)
        if (field.first == index) {
            field.second = std::move(value);
            return;
        }
    m_fields.append({index, std::move(value)});
}

QVariant BoxFields::value(int index) const
{
    for (const auto &field : m_fields)
        if (field.first == index)
            return field.second;
    return {};
}

void BoxFieldTypes::notText(quint8 index)
{
    throw BoxFormatError(QStringLiteral("Record field %1 is not a text.").arg(index));
}

QString BoxFields::requireText(int index) const
{
    // Tests the type, not the content: an empty text passes, while a missing field comes back as
    // none and throws.
    const QVariant v = value(index);
    if (v.typeId() != QMetaType::QString)
        throw BoxFormatError(QStringLiteral("Record field %1 is not a text.").arg(index));
    return v.toString();
}

// Both checks come before either table is changed, so a refused adapter leaves the codec as it
// was.
void BoxCodec::registerAdapter(std::shared_ptr<const BoxAdapter> adapter)
{
    const int id = adapter->typeId();
    if (id < 0 || id > maxRecordTypeId)
        throw BoxError(BoxError::Kind::Other, QStringLiteral("TypeId %1 not allowed; use 0 to 223.").arg(id));
    if (m_byTypeId[id])
        throw BoxError(BoxError::Kind::Other,
                       QStringLiteral("There is already a TypeAdapter for typeId %1.").arg(id));
    // Must come before the next line, which moves `adapter` away.
    m_byMetaType.insert(adapter->metaType().id(), adapter);
    m_byTypeId[id] = std::move(adapter);
}

// Appends one frame: total length, key type, key, value, checksum. Integer key 5 with the value
// true takes 4 + 1 + 4 + 2 + 4 = 15 bytes. A null `value` writes a deletion. Frames already in
// `out` are kept, whether this one succeeds or throws.
void BoxCodec::appendFrame(QByteArray &out, const BoxKey &key, const QVariant *value) const
{
    const qsizetype start = out.size();
    try {
        Writer w(out, *this);
        w.u32(0); // length, patched below
        if (key.isInt()) {
            w.u8(0);
            w.u32(key.intKey());
        } else {
            const QByteArray utf8 = key.textKey().toUtf8();
            // The limit counts encoded bytes, not characters: 128 letters of two bytes each make
            // 256 and are refused.
            if (utf8.size() > 255)
                throw BoxFormatError(QStringLiteral("Text keys hold at most 255 UTF-8 bytes."));
            w.u8(1);
            w.u8(static_cast<quint8>(utf8.size()));
            out.append(utf8);
        }
        if (value)
            w.value(*value);
        // The 4 added are the checksum, which is not written yet but counts toward the stored
        // length.
        const qsizetype length = out.size() - start + 4;
        if (length > std::numeric_limits<qint32>::max())
            throw BoxFormatError(QStringLiteral("Frame too large."));
        // The length must be patched in before the checksum is taken, because the checksum covers
        // it; soundLength computes it over the same range.
        qToLittleEndian(static_cast<quint32>(length), out.data() + start);
        w.u32(crcOf(out.constData() + start, out.size() - start));
    } catch (...) {
        out.truncate(start);
        throw;
    }
}

// Bad means the length or checksum is wrong, so the frame's extent cannot be relied on. Unreadable
// means the bytes are as written but their content cannot be understood, for example a record type
// with no adapter; only then is `error` filled.
BoxCodec::Decode BoxCodec::checkFrame(const char *data, qint64 available, FrameInfo &info,
                                      QString *error) const
{
    const quint32 length = soundLength(data, available);
    return length == 0 ? Decode::Bad : checkContent(data, length, info, error);
}

// Returns the frame's full length, or 0 when it is cut short or its checksum does not match. The
// length is compared with `available` before the checksum is computed, which keeps that
// computation inside the buffer. The minimum of 8 is the length field plus the checksum; a frame
// that short passes here but fails in checkContent for want of a key.
quint32 BoxCodec::soundLength(const char *data, qint64 available)
{
    if (available < 4)
        return 0;
    const quint32 length = qFromLittleEndian<quint32>(data);
    if (length < 8 || length > available)
        return 0;
    const qint64 body = static_cast<qint64>(length) - 4;
    return qFromLittleEndian<quint32>(data + body) == crcOf(data, body) ? length : 0;
}

// Expects a length that soundLength has accepted and does not test the checksum again. On
// Unreadable, `info` may already hold the key, but its length is set only on success.
BoxCodec::Decode BoxCodec::checkContent(const char *data, quint32 length, FrameInfo &info,
                                        QString *error) const
{
    const qint64 body = static_cast<qint64>(length) - 4;
    const auto *begin = reinterpret_cast<const uchar *>(data);
    try {
        Reader r(begin + 4, begin + body, *this);
        info.key = r.key();
        // Nothing after the key marks a deletion; a stored none would still have its type byte.
        info.deletion = r.atEnd();
        if (!info.deletion)
            r.skip();
        if (!r.atEnd())
            throw BoxFormatError(QStringLiteral("Frame holds bytes after its value."));
        info.length = length;
        return Decode::Ok;
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return Decode::Unreadable;
    }
}

// Reads the key of a frame that failed its checks, so the result is only what the bytes say.
// `length` receives the stored number unverified, and is left untouched when fewer than 4 bytes
// are available.
std::optional<BoxKey> BoxCodec::damagedFrameKey(const char *data, qint64 available, quint32 &length) const
{
    if (available < 4)
        return std::nullopt;
    length = qFromLittleEndian<quint32>(data);
    // A torn frame stops at the end of the file, a whole one before its checksum.
    const qint64 end = length > available ? available : static_cast<qint64>(length) - 4;
    // With a stored length of 40, the key is sought before byte 25 if only 25 are available, or
    // before byte 36 if 100 are. A stored length below 8 ends up here and gives no key.
    if (end < 4)
        return std::nullopt;
    const auto *begin = reinterpret_cast<const uchar *>(data);
    try {
        Reader r(begin + 4, begin + end, *this);
        return r.key();
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// Expects a frame that checkFrame has accepted: `length` is used as given and the checksum is not
// looked at. A deletion and a stored none both come back as an invalid QVariant.
QVariant BoxCodec::readValue(const char *frame, quint32 length) const
{
    const auto *begin = reinterpret_cast<const uchar *>(frame);
    Reader r(begin + 4, begin + length - 4, *this);
    // The key is read only to move past it to the value.
    r.key();
    return r.atEnd() ? QVariant() : r.value();
}
