#pragma once

#include <QObject>
#include <QString>

// A module of ours (modules/libtarnel_<name>.so) loaded by its name and kept for the rest of the run.
// Safe from any thread: a worker may be the first to ask.
namespace LoadableModule {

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
