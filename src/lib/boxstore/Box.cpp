#include "Box.h"

#include "BoxError.h"
#include "lib/files/PrivateFiles.h"
#include "lib/zone/Zone.h"

#include <QCoreApplication>
#include <QTimer>
#include <QtEndian>

#include <algorithm>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr qint64 compactionBufferSize = 64000;

constexpr auto slotKeyBelow = [](const auto &slot, const BoxKey &key) { return slot.first < key; };

bool syncToDisk(QFile &file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

bool writeNewFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return PrivateFiles::open(file, QIODevice::WriteOnly | QIODevice::NewOnly) &&
           file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

Box::Box(QString name, QString dir, const BoxCodec &codec)
    : m_name(std::move(name)), m_dir(std::move(dir)), m_codec(codec)
{
}

// --- Opening ---

void Box::open()
{
    if (!PrivateFiles::makeDir(m_dir))
        throw BoxError(BoxError::Kind::PathAccess,
                       QStringLiteral("Cannot create the directory %1.").arg(m_dir));

    // The lock comes first: nothing of a box that another live process holds is touched.
    QString error;
    switch (m_lock.acquire(BoxFiles::lockPath(m_dir, m_name), &error)) {
    case BoxFileLock::Result::Locked:
        break;
    case BoxFileLock::Result::HeldElsewhere:
        throw BoxError(
            BoxError::Kind::LockHeld,
            QStringLiteral("The box \"%1\" is in use by another running instance of the application.")
                .arg(m_name));
    case BoxFileLock::Result::Failed:
        throw BoxError(BoxError::Kind::PathAccess,
                       QStringLiteral("Cannot open the lock file of box \"%1\": %2").arg(m_name, error));
    }

    try {
        const QString dataPath = BoxFiles::dataPath(m_dir, m_name);
        const QString compactPath = BoxFiles::compactPath(m_dir, m_name);
        if (QFile::exists(dataPath)) {
            QFile::remove(compactPath);
        } else if (QFile::exists(compactPath)) {
            qInfo().noquote() << "Restoring compacted file.";
            if (!BoxFiles::replaceFile(compactPath, dataPath, &error))
                throw BoxError(BoxError::Kind::PathAccess,
                               QStringLiteral("Cannot restore %1: %2").arg(compactPath, error));
        }
        m_data.setFileName(dataPath);
        if (!PrivateFiles::open(m_data, QIODevice::ReadWrite | QIODevice::Unbuffered))
            throw BoxError(BoxError::Kind::PathAccess,
                           QStringLiteral("Cannot open %1: %2").arg(dataPath, m_data.errorString()));
        load();
    } catch (...) {
        closeFiles(false);
        throw;
    }
}

void Box::load()
{
    m_loaded = m_data.readAll();
    if (m_data.error() != QFileDevice::NoError)
        throw BoxError(BoxError::Kind::Other,
                       QStringLiteral("Cannot read %1: %2").arg(m_data.fileName(), m_data.errorString()));
    const char *data = m_loaded.constData();
    const qint64 size = m_loaded.size();
    // The checksums in a pass of their own: between the frames' decoding they took a third longer.
    qint64 soundEnd = 0;
    size_t soundFrames = 0;
    while (soundEnd < size) {
        const quint32 length = BoxCodec::soundLength(data + soundEnd, size - soundEnd);
        if (length == 0)
            break;
        soundEnd += length;
        ++soundFrames;
    }
    // Each frame becomes a slot, in file order (a deletion's without a length). A file holding each key
    // once, in key order, is then the entries as they stand; any other is replayed in key order, a key's
    // frames in file order, so that no frame lands in the middle of the entries.
    m_entries.reserve(soundFrames);
    bool asStored = true;
    qint64 offset = 0;
    BoxCodec::FrameInfo frame;
    QString unreadable;
    while (offset < soundEnd) {
        const quint32 length = qFromLittleEndian<quint32>(data + offset);
        if (m_codec.checkContent(data + offset, length, frame, &unreadable) != BoxCodec::Decode::Ok)
            break;
        asStored = asStored && !frame.deletion && (m_entries.empty() || m_entries.back().first < frame.key);
        if (asStored && frame.key.isInt())
            m_largestIntKey = frame.key.intKey();
        m_entries.emplace_back(std::move(frame.key),
                               Entry{QVariant(), true, offset, frame.deletion ? 0 : frame.length});
        offset += frame.length;
    }
    if (!asStored) {
        Slots frames = std::exchange(m_entries, {});
        m_largestIntKey = -1;
        std::stable_sort(frames.begin(), frames.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        m_entries.reserve(frames.size());
        for (const auto &[key, entry] : frames)
            insert(key, entry.length != 0 ? &entry : nullptr, nullptr);
    }
    if (offset < soundEnd)
        recover(offset, unreadable);
    else if (soundEnd < size)
        recover(offset, QString());
    m_writePos = m_pendingEnd = offset;
}

// Keeps the frames before `offset` and cuts the rest. A frame with a sound checksum that cannot be read
// means a file we do not understand rather than a torn write, so the whole file is kept aside first; a
// damaged or torn tail is kept aside on its own. Either way the keys the cut changed are noted for their
// owners.
void Box::recover(qint64 offset, const QString &unreadable)
{
    qInfo().noquote() << "Recovering corrupted box.";
    const qint64 size = m_loaded.size();
    noteCutKeys(offset);
    if (unreadable.isEmpty()) {
        const QString copy = BoxFiles::cutTailPath(m_dir, m_name);
        const bool copied = writeNewFile(copy, m_loaded.mid(offset));
        m_recoveryNote = QStringLiteral("Box \"%1\": damaged data from offset %2 cut off (%3 bytes); %4.")
                             .arg(m_name)
                             .arg(offset)
                             .arg(size - offset)
                             .arg(copied ? QStringLiteral("the cut bytes were copied to %1").arg(copy)
                                         : QStringLiteral("the cut bytes could not be copied aside"));
    } else {
        const QString copy = BoxFiles::damagedCopyPath(m_dir, m_name);
        const bool copied = PrivateFiles::copy(m_data.fileName(), copy);
        m_recoveryNote =
            QStringLiteral("Box \"%1\": unreadable frame at offset %2 (%3); %4; the frames before it "
                           "were kept and the file cut there.")
                .arg(m_name)
                .arg(offset)
                .arg(unreadable, copied ? QStringLiteral("the file was copied to %1").arg(copy)
                                        : QStringLiteral("the file could not be copied aside"));
    }
    if (!m_data.resize(offset))
        throw BoxError(BoxError::Kind::Other,
                       QStringLiteral("Cannot cut %1: %2").arg(m_data.fileName(), m_data.errorString()));
}

// Walks the cut tail: readable frames and the key of each damaged or unreadable one, as long as a frame's
// length leads on to the next. An unreadable frame's checksum holds, so its key is what was written (a
// value this build cannot read, as after a downgrade). A damaged frame's key counts only when the kept
// frames hold it (the damage may be in the key itself); where no key can be trusted, any key may have
// lost its latest change.
void Box::noteCutKeys(qint64 offset)
{
    const char *data = m_loaded.constData();
    const qint64 size = m_loaded.size();
    for (qint64 at = offset; at < size;) {
        BoxCodec::FrameInfo frame;
        const BoxCodec::Decode decoded = m_codec.checkFrame(data + at, size - at, frame, nullptr);
        if (decoded == BoxCodec::Decode::Ok) {
            m_cutKeys.insert(frame.key);
            at += frame.length;
            continue;
        }
        quint32 length = 0;
        const std::optional<BoxKey> key = m_codec.damagedFrameKey(data + at, size - at, length);
        if (!key || (decoded == BoxCodec::Decode::Bad && !containsKey(*key))) {
            m_cutUnnamed = true;
            return;
        }
        m_cutKeys.insert(*key);
        if (length > size - at)
            return;
        at += length;
    }
}

bool Box::takeCutChange(const BoxKey &key)
{
    const bool cut = m_cutUnnamed || m_cutKeys.count(key) != 0;
    return cut && m_cutTold.insert(key).second;
}

void Box::closeFiles(bool deleteLock)
{
    m_data.close();
    m_lock.release(deleteLock);
}

// --- Reading ---

const QVariant &Box::valueOf(const Entry &entry) const
{
    if (entry.lazy) {
        entry.value = m_codec.readValue(m_loaded.constData() + entry.offset, entry.length);
        entry.lazy = false;
    }
    return entry.value;
}

Box::Slots::iterator Box::slotOf(const BoxKey &key)
{
    return std::lower_bound(m_entries.begin(), m_entries.end(), key, slotKeyBelow);
}

const Box::Entry *Box::find(const BoxKey &key) const
{
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key, slotKeyBelow);
    return it != m_entries.end() && it->first == key ? &it->second : nullptr;
}

QVariant Box::get(const BoxKey &key, const QVariant &defaultValue) const
{
    const Entry *entry = find(key);
    return entry ? valueOf(*entry) : defaultValue;
}

QList<BoxKey> Box::keys() const
{
    QList<BoxKey> result;
    result.reserve(length());
    for (const auto &[key, entry] : m_entries)
        result.append(key);
    return result;
}

QVariantList Box::values() const
{
    QVariantList result;
    result.reserve(length());
    for (const auto &[key, entry] : m_entries)
        result.append(valueOf(entry));
    return result;
}

// --- Writing ---

QCoro::Task<> Box::put(BoxKey key, QVariant value)
{
    std::vector<Change> changes;
    changes.push_back(Change{std::move(key), std::move(value)});
    co_await awaitOutcome(enqueue(changes));
}

QCoro::Task<> Box::putAll(QList<std::pair<BoxKey, QVariant>> entries)
{
    std::vector<Change> changes;
    changes.reserve(entries.size());
    for (const auto &[key, value] : entries)
        changes.push_back(Change{key, value});
    co_await awaitOutcome(enqueue(changes));
}

QCoro::Task<QList<quint32>> Box::addAll(QVariantList values)
{
    std::vector<Change> changes;
    QList<quint32> keys;
    for (qint64 next = m_largestIntKey + 1; const QVariant &value : values) {
        keys.append(static_cast<quint32>(next));
        changes.push_back(Change{BoxKey(next++), value});
    }
    co_await awaitOutcome(enqueue(changes));
    co_return keys;
}

QCoro::Task<> Box::deleteKey(BoxKey key)
{
    QList<BoxKey> keys;
    keys.append(std::move(key));
    co_await deleteAll(std::move(keys));
}

QCoro::Task<> Box::deleteAll(QList<BoxKey> keys)
{
    std::vector<Change> changes;
    for (const BoxKey &key : keys)
        if (containsKey(key))
            changes.push_back(Change{key, std::nullopt});
    co_await awaitOutcome(enqueue(changes));
}

QCoro::Task<> Box::awaitOutcome(std::shared_ptr<Outcome> outcome)
{
    if (!outcome)
        co_return;
    co_await OutcomeAwaiter{outcome.get()};
    if (!outcome->error.isEmpty())
        throw BoxError(BoxError::Kind::Other, outcome->error);
}

// Encodes every frame first (a value that cannot be written changes nothing), then applies the batch to
// memory and queues it for the file.
std::shared_ptr<Box::Outcome> Box::enqueue(const std::vector<Change> &changes)
{
    if (!isOpen())
        throw BoxError(BoxError::Kind::Other, QStringLiteral("Box \"%1\" is not open.").arg(m_name));
    if (changes.empty())
        return nullptr;
    Batch batch;
    std::vector<quint32> lengths;
    lengths.reserve(changes.size());
    for (const Change &change : changes) {
        const qsizetype before = batch.bytes.size();
        m_codec.appendFrame(batch.bytes, change.key, change.value ? &*change.value : nullptr);
        lengths.push_back(static_cast<quint32>(batch.bytes.size() - before));
    }
    batch.largestIntKeyBefore = m_largestIntKey;
    batch.undo.reserve(changes.size());
    qint64 offset = m_pendingEnd;
    for (size_t i = 0; i < changes.size(); ++i) {
        const Entry entry{changes[i].value.value_or(QVariant()), false, offset, lengths[i]};
        Undo undo{changes[i].key, std::nullopt};
        insert(changes[i].key, changes[i].value ? &entry : nullptr, &undo.previous);
        batch.undo.push_back(std::move(undo));
        if (changes[i].value && changes[i].key.isInt())
            batch.largestIntKeyPut = std::max<qint64>(batch.largestIntKeyPut, changes[i].key.intKey());
        offset += lengths[i];
    }
    m_pendingEnd = offset;
    batch.outcome = std::make_shared<Outcome>();
    auto outcome = batch.outcome;
    m_queue.push_back(std::move(batch));
    scheduleFlush();
    return outcome;
}

void Box::insert(const BoxKey &key, const Entry *entry, std::optional<Entry> *previous)
{
    // Frames and batches mostly come in key order: try the end before searching.
    const auto it = m_entries.empty() || m_entries.back().first < key ? m_entries.end() : slotOf(key);
    const bool had = it != m_entries.end() && it->first == key;
    if (previous && had)
        *previous = it->second;
    if (had)
        ++m_deletedEntries;
    if (entry) {
        if (had)
            it->second = *entry;
        else
            m_entries.emplace(it, key, *entry);
        if (key.isInt())
            m_largestIntKey = std::max<qint64>(m_largestIntKey, key.intKey());
    } else if (had) {
        m_entries.erase(it);
    }
}

void Box::scheduleFlush()
{
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    QTimer::singleShot(0, this, [this] { Zone::guard([this] { flush(); }); });
}

void Box::flush()
{
    m_flushScheduled = false;
    bool wrote = false;
    while (!m_queue.empty()) {
        Batch &batch = m_queue.front();
        qint64 written = -1;
        if (m_data.isOpen() && m_data.seek(m_writePos))
            written = m_data.write(batch.bytes);
        if (written != batch.bytes.size()) {
            const QString error =
                QStringLiteral("Cannot append to box \"%1\": %2").arg(m_name, m_data.errorString());
            m_data.resize(m_writePos);
            const auto outcome = batch.outcome;
            dropFailedBatch();
            finish(outcome, error);
            continue;
        }
        m_writePos += written;
        wrote = true;
        const auto outcome = std::move(batch.outcome);
        m_queue.pop_front();
        finish(outcome, {});
    }
    if (wrote && needsCompaction())
        compact();
}

// Undoes the front batch, which never reached the file, and keeps the batches behind it: they are
// independent writes. A key that a later batch changed keeps that batch's value, and that batch's undo
// now leads back past the dropped one. The later frames move down into the dropped batch's place.
void Box::dropFailedBatch()
{
    Batch failed = std::move(m_queue.front());
    m_queue.pop_front();
    for (auto it = failed.undo.rbegin(); it != failed.undo.rend(); ++it) {
        if (Undo *later = laterUndoOf(it->key)) {
            // The later frame made the dropped one obsolete; now it makes the one before obsolete, if any.
            if (later->previous)
                --m_deletedEntries;
            later->previous = std::move(it->previous);
        } else {
            const auto slot = slotOf(it->key);
            const bool present = slot != m_entries.end() && slot->first == it->key;
            if (it->previous && present)
                slot->second = std::move(*it->previous);
            else if (it->previous)
                m_entries.emplace(slot, it->key, std::move(*it->previous));
            else if (present)
                m_entries.erase(slot);
            if (it->previous)
                --m_deletedEntries;
        }
    }

    const qint64 start = m_writePos;
    const qint64 shift = failed.bytes.size();
    const auto moveDown = [start, shift](Entry &entry) {
        if (entry.offset >= start)
            entry.offset -= shift;
    };
    for (auto &[key, entry] : m_entries)
        moveDown(entry);
    qint64 largest = failed.largestIntKeyBefore;
    for (Batch &batch : m_queue) {
        for (Undo &undo : batch.undo)
            if (undo.previous)
                moveDown(*undo.previous);
        batch.largestIntKeyBefore = largest;
        largest = std::max(largest, batch.largestIntKeyPut);
    }
    m_largestIntKey = largest;
    m_pendingEnd -= shift;
}

// The first queued change of `key`.
Box::Undo *Box::laterUndoOf(const BoxKey &key)
{
    for (Batch &batch : m_queue)
        for (Undo &undo : batch.undo)
            if (undo.key == key)
                return &undo;
    return nullptr;
}

void Box::finish(const std::shared_ptr<Outcome> &outcome, const QString &error)
{
    outcome->done = true;
    outcome->error = error;
    // Resumed on a later turn of the loop, never from inside the store's own work.
    if (const auto waiter = std::exchange(outcome->waiter, {}))
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
}

// --- Compaction ---

bool Box::needsCompaction() const
{
    if (m_deletedEntries <= compactionThreshold)
        return false;
    return m_entries.empty() || static_cast<double>(m_deletedEntries) / length() > compactionRatio;
}

// Runs with no batch queued. The live frames are copied unchanged, in file order, to the compaction file,
// which then replaces the data file in one rename; a failure leaves the data file as it was.
void Box::compact()
{
    std::vector<Entry *> live;
    live.reserve(m_entries.size());
    for (auto &[key, entry] : m_entries) {
        valueOf(entry); // offsets are about to change
        live.push_back(&entry);
    }
    m_loaded.clear();
    std::sort(live.begin(), live.end(), [](const Entry *a, const Entry *b) { return a->offset < b->offset; });

    const QString dataPath = m_data.fileName();
    const QString compactPath = BoxFiles::compactPath(m_dir, m_name);
    QString error;
    QFile out(compactPath);
    bool ok = PrivateFiles::open(out, QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray buffer;
    buffer.reserve(compactionBufferSize);
    for (size_t i = 0; ok && i < live.size(); ++i) {
        const QByteArray frame = m_data.seek(live[i]->offset) ? m_data.read(live[i]->length) : QByteArray();
        if (frame.size() != live[i]->length) {
            error = QStringLiteral("Could not compact box: Unexpected EOF.");
            ok = false;
            break;
        }
        buffer.append(frame);
        if (buffer.size() >= compactionBufferSize) {
            ok = out.write(buffer) == buffer.size();
            buffer.clear();
        }
    }
    ok = ok && out.write(buffer) == buffer.size() && syncToDisk(out);
    if (ok) {
        out.close();
        m_data.close();
        ok = BoxFiles::replaceFile(compactPath, dataPath, &error);
        if (ok) {
            qint64 offset = 0;
            for (Entry *entry : live) {
                entry->offset = offset;
                offset += entry->length;
            }
            m_deletedEntries = 0;
            m_writePos = m_pendingEnd = offset;
        }
        if (!m_data.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
            ok = false;
            error = m_data.errorString();
        }
    }
    if (!ok) {
        if (error.isEmpty())
            error = out.errorString();
        out.close();
        QFile::remove(compactPath);
        Zone::report(std::make_exception_ptr(BoxError(
            BoxError::Kind::Other, QStringLiteral("Box \"%1\" not compacted: %2").arg(m_name, error))));
    }
}

#include "moc_Box.cpp"
