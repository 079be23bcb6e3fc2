#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <stdexcept>

// A module of ours (modules/, the platform's library file for tarnel_<name>) loaded by its name and kept
// for the rest of the run. Safe from any thread: a worker may be the first to ask.
namespace LoadableModule {

// A module that a task needs and that cannot be loaded: a fault of the installation, not of the task's
// input, which its caller tells the user as such.
class Missing : public std::runtime_error {
public:
    Missing(const QString &name, const QString &problem);
    const QString &name() const { return m_name; }

private:
    QString m_name;
};

// The folders searched, in order: beside the program (modules/ there or one level up), and where this build
// put them for a program that runs from the build tree. A test may
// name others before the first load (a set of folders without a module, or with one under another name).
QStringList folders();
void setFolders(const QStringList &folders);

// The module's entry object, or null with `problem` set.
QObject *load(const QString &name, QString *problem);

// A module as its interface: null when it cannot be loaded, and then `problem` says why.
template <typename Interface> struct Loaded {
    Interface *module = nullptr;
    QString problem;
};

// Module `name` as `Interface`, loaded by the first call and kept; each module has one interface. When it
// cannot be loaded, `missing` hears why, once (the first caller may be a worker).
template <typename Interface>
const Loaded<Interface> &loadOnce(const QString &name, void (*missing)(const QString &problem) = nullptr)
{
    static const Loaded<Interface> loaded = [&] {
        Loaded<Interface> result;
        result.module = qobject_cast<Interface *>(load(name, &result.problem));
        if (!result.module && missing)
            missing(result.problem);
        return result;
    }();
    return loaded;
}

} // namespace LoadableModule
