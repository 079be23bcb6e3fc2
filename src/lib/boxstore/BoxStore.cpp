/*
 * Opens, finds and closes boxes by lower-cased name, with one Box per name, owned by m_boxes. Both
 * opening coroutines go through openNow, which suspends nowhere. Each closing path flushes a box
 * before closing its files. Stores form a chain through m_previous, so they must be destroyed
 * newest first for current() to fall back to the one before.
 */
#include "BoxStore.h"

#include "BoxError.h"

#include <QFile>
#include <QPointer>

namespace {

BoxStore *g_currentStore = nullptr;

} // namespace

BoxStore::BoxStore(QString homeDir) : m_home(std::move(homeDir)), m_previous(g_currentStore)
{
    g_currentStore = this;
}

BoxStore::~BoxStore()
{
    for (auto &[name, box] : m_boxes) {
        box->flush();
        box->closeFiles(true);
    }
    if (g_currentStore == this)
        g_currentStore = m_previous;
}

BoxStore &BoxStore::current()
{
    if (!g_currentStore)
        throw BoxError(BoxError::Kind::Other, QStringLiteral("The box store has not been initialised."));
    return *g_currentStore;
}

void BoxStore::registerAdapter(std::shared_ptr<const BoxAdapter> adapter)
{
    m_codec.registerAdapter(std::move(adapter));
}

// Opening reads the file in one go on the loop, so no other opening can be under way meanwhile: a second
// caller always finds the box open.
Box *BoxStore::openNow(const QString &name)
{
    const QString lower = name.toLower();
    if (const auto it = m_boxes.find(lower); it != m_boxes.end())
        return it->second.get();
    // The box enters the map only after open() succeeds; if it throws, the box is destroyed and a
    // later call starts afresh.
    std::unique_ptr<Box> box(new Box(lower, m_home, m_codec));
    box->open();
    return m_boxes.emplace(lower, std::move(box)).first->second.get();
}

QCoro::Task<Box *> BoxStore::openBox(QString name)
{
    co_return openNow(name);
}

QCoro::Task<Box *> BoxStore::openBoxSafe(QString name)
{
    try {
        co_return openNow(name);
    } catch (const BoxError &e) {
        // Only a path failure leads to the second try; LockHeld and Other reach the caller as they
        // are.
        if (e.kind() != BoxError::Kind::PathAccess)
            throw;
    }
    // Never take a lock file away from a live process: two writers would corrupt the box.
    if (isLockHeld(name))
        throw BoxError(
            BoxError::Kind::LockHeld,
            QStringLiteral("The application is already running (box \"%1\" is in use).").arg(name));
    // The result is not checked: if the path is still unusable, the second opening throws, and
    // there is no third.
    QFile::remove(BoxFiles::lockPath(m_home, name.toLower()));
    co_return openNow(name);
}

bool BoxStore::isBoxOpen(const QString &name) const
{
    return m_boxes.count(name.toLower()) != 0;
}

Box &BoxStore::box(const QString &name) const
{
    const auto it = m_boxes.find(name.toLower());
    if (it == m_boxes.end())
        throw BoxError(BoxError::Kind::Other,
                       QStringLiteral("Box not found. Did you forget to call openBox(\"%1\")?").arg(name));
    return *it->second;
}

bool BoxStore::isLockHeld(const QString &name) const
{
    return BoxFileLock::isHeld(BoxFiles::lockPath(m_home, name.toLower()));
}

void BoxStore::flushAll()
{
    for (auto &[name, box] : m_boxes)
        box->flush();
}

QCoro::Task<> BoxStore::closeBox(QString name)
{
    const auto it = m_boxes.find(name.toLower());
    if (it == m_boxes.end())
        co_return;
    // Taken out of the map first, so from here on isBoxOpen() is false and box() throws for this
    // name.
    std::unique_ptr<Box> box = std::move(it->second);
    m_boxes.erase(it);
    box->flush();
    box->closeFiles(true);
    // Destroyed from the event loop, so code of the box still on the call stack can return first.
    box.release()->deleteLater();
}

QCoro::Task<> BoxStore::deleteBoxFromDisk(QString name)
{
    const QString lower = name.toLower();
    // The store may be destroyed before the coroutine resumes, so the members are used only after
    // this pointer is checked.
    QPointer<BoxStore> self(this);
    // Closing comes first, as Windows does not remove open files. For a box that is not open it
    // does nothing, and the files are still deleted.
    co_await closeBox(lower);
    if (!self)
        co_return;
    for (const QString &path : {BoxFiles::dataPath(m_home, lower), BoxFiles::compactPath(m_home, lower),
                                BoxFiles::lockPath(m_home, lower)})
        QFile::remove(path);
}

#include "moc_BoxStore.cpp"
