#pragma once

#include "Box.h"
#include "BoxCodec.h"

#include <QCoroTask>
#include <QObject>

#include <map>
#include <memory>

// The box store: a home directory, the registered record adapters and the open boxes. Box names are
// lower-cased. One store per run (start-up makes it) and a fresh one per test; the newest living store is
// `current()`.
class BoxStore : public QObject {
    Q_OBJECT
public:
    explicit BoxStore(QString homeDir);
    ~BoxStore() override;

    static BoxStore &current();
    const QString &homeDir() const { return m_home; }

    // Record type 0..223, each once; throws BoxError otherwise.
    void registerAdapter(std::shared_ptr<const BoxAdapter> adapter);
    const BoxCodec &codec() const { return m_codec; }

    // Opens the box (or gives it when already open). Fails with BoxError: LockHeld when another process
    // holds the box, PathAccess when its directory or files cannot be created or opened, Other otherwise.
    // A damaged file does not fail the opening: see Box::recoveryNote().
    QCoro::Task<Box *> openBox(QString name);
    // As openBox, and once more after a path-access failure, having deleted the box's lock file when no
    // live process holds it. When one does, the application is already running: LockHeld.
    QCoro::Task<Box *> openBoxSafe(QString name);

    bool isBoxOpen(const QString &name) const;
    // The open box; throws BoxError when it is not open.
    Box &box(const QString &name) const;
    // Whether a live process (this one included) holds the lock of the box `name`.
    bool isLockHeld(const QString &name) const;

    // Writes the pending changes of every open box now (before the process ends).
    void flushAll();
    // Waits for the box's pending writes, closes its files and deletes its lock file.
    QCoro::Task<> closeBox(QString name);
    // Closes the box when open, then deletes its data, compaction and lock files.
    QCoro::Task<> deleteBoxFromDisk(QString name);

private:
    Box *openNow(const QString &name);

    const QString m_home;
    BoxCodec m_codec;
    std::map<QString, std::unique_ptr<Box>> m_boxes;
    BoxStore *m_previous = nullptr;
};
