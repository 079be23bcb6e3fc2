#pragma once

#include "BoxCodec.h"
#include "BoxFiles.h"
#include "BoxKey.h"

#include <QCoroTask>
#include <QFile>
#include <QObject>
#include <QVariant>

#include <coroutine>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// One open box: every entry held in memory, every change appended to the data file as a frame.
// Reads are answered from memory; a write changes memory at once and reaches the file on a later turn of
// the event loop, batch by batch in the order issued. A batch that cannot be appended is cut from the file
// and undone in memory, and its task fails with the error; the batches queued behind it still go to the
// file.
class Box : public QObject {
    Q_OBJECT
public:
    static constexpr int compactionThreshold = 60;
    static constexpr double compactionRatio = 0.15;

    const QString &name() const { return m_name; }
    bool isOpen() const { return m_data.isOpen(); }

    // The stored value, or `defaultValue` when the key is absent (a stored none comes back as none).
    QVariant get(const BoxKey &key, const QVariant &defaultValue = {}) const;
    bool containsKey(const BoxKey &key) const { return find(key) != nullptr; }
    int length() const { return static_cast<int>(m_entries.size()); }
    // Keys and values in key order: integer keys numerically, then text keys.
    QList<BoxKey> keys() const;
    QVariantList values() const;

    // Each change is visible to reads when the call returns; the task ends once it is in the file.
    // Errors (a value that cannot be written, a closed box, a failed append) come out of the task.
    QCoro::Task<> put(BoxKey key, QVariant value);
    QCoro::Task<> putAll(QList<std::pair<BoxKey, QVariant>> entries);
    // Numbers the values after the largest integer key so far; gives the keys used.
    QCoro::Task<QList<quint32>> addAll(QVariantList values);
    QCoro::Task<> deleteKey(BoxKey key);
    QCoro::Task<> deleteAll(QList<BoxKey> keys);

    // What the opening repaired (a damaged tail, or an unreadable frame whose file was copied aside), for
    // the log; empty when the file was sound.
    const QString &recoveryNote() const { return m_recoveryNote; }
    // Whether the opening cut off a change of `key` (a frame of it in the cut part, damaged or unreadable,
    // or frames it could not name): true the first time it is asked for that key, so that its owner tells
    // the user once.
    bool takeCutChange(const BoxKey &key);
    // Obsolete frames in the data file.
    int deletedEntries() const { return m_deletedEntries; }

private:
    friend class BoxStore;

    // An entry loaded at opening keeps its value undecoded (`lazy`) until first read; it is read from the
    // file's bytes as loaded, which stay in memory until a compaction decodes the rest.
    struct Entry {
        mutable QVariant value;
        mutable bool lazy = false;
        qint64 offset = 0;
        quint32 length = 0;
    };
    struct Change {
        BoxKey key;
        std::optional<QVariant> value; // none: delete
    };
    struct Outcome {
        bool done = false;
        QString error;
        std::coroutine_handle<> waiter;
    };
    struct Undo {
        BoxKey key;
        std::optional<Entry> previous;
    };
    struct Batch {
        QByteArray bytes;
        qint64 largestIntKeyBefore = -1;
        qint64 largestIntKeyPut = -1;
        std::vector<Undo> undo;
        std::shared_ptr<Outcome> outcome;
    };
    // Holds a plain pointer: the awaiting frame owns the outcome, and the awaiter stays trivially
    // destructible (GCC 12 may destroy a co_await temporary twice).
    struct OutcomeAwaiter {
        Outcome *outcome;
        bool await_ready() const noexcept { return outcome->done; }
        void await_suspend(std::coroutine_handle<> h) noexcept { outcome->waiter = h; }
        void await_resume() const noexcept {}
    };

    Box(QString name, QString dir, const BoxCodec &codec);

    // Opening (BoxStore): prepares and locks the files and loads the frames. Throws BoxError.
    void open();
    void load();
    void recover(qint64 offset, const QString &unreadable);
    void noteCutKeys(qint64 offset);
    void closeFiles(bool deleteLock);

    static QCoro::Task<> awaitOutcome(std::shared_ptr<Outcome> outcome);
    std::shared_ptr<Outcome> enqueue(const std::vector<Change> &changes);
    using Slots = std::vector<std::pair<BoxKey, Entry>>;
    // The first slot whose key is not below `key`.
    Slots::iterator slotOf(const BoxKey &key);
    const Entry *find(const BoxKey &key) const;
    // `entry` null: a deletion.
    void insert(const BoxKey &key, const Entry *entry, std::optional<Entry> *previous);
    const QVariant &valueOf(const Entry &entry) const;
    void scheduleFlush();
    void flush();
    void dropFailedBatch();
    Undo *laterUndoOf(const BoxKey &key);
    static void finish(const std::shared_ptr<Outcome> &outcome, const QString &error);
    bool needsCompaction() const;
    void compact();

    const QString m_name;
    const QString m_dir;
    const BoxCodec &m_codec;
    QFile m_data;
    BoxFileLock m_lock;
    // Sorted by key, in one block: a map's node per entry was a fifth of a large box's opening.
    Slots m_entries;
    QByteArray m_loaded;
    int m_deletedEntries = 0;
    qint64 m_largestIntKey = -1;
    qint64 m_writePos = 0;   // end of what is in the file
    qint64 m_pendingEnd = 0; // end once the queued batches are written
    std::deque<Batch> m_queue;
    bool m_flushScheduled = false;
    QString m_recoveryNote;
    std::set<BoxKey> m_cutKeys;
    bool m_cutUnnamed = false;
    std::set<BoxKey> m_cutTold;
};
