#pragma once

#include <QObject>
#include <QString>

// A module of ours (modules/libtarnel_<name>.so) loaded by its name and kept for the rest of the run.
// Safe from any thread: a worker may be the first to ask.
namespace LoadableModule {

// The module's entry object, or null with `problem` set.
QObject *load(const QString &name, QString *problem);

} // namespace LoadableModule
