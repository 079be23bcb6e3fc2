#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

class BoxStore;

// The application's three boxes and how start-up prepares them.
namespace AppBoxes {

inline const QString generalSettings = QStringLiteral("PrefGeneralSettings");
inline const QString userAccessCache = QStringLiteral("PrefUserAccessCache");
inline const QString zizirOrderCache = QStringLiteral("prefZizirOrderCache");

// StoredGeneralSettingsAdapter as type 0, StoredUserMenuAccessAdapter as type 1.
void registerAdapters(BoxStore &store);

// Opens the three boxes one after the other (BoxStore::openBoxSafe) and gives what their openings repaired,
// for the log. Throws BoxError when one cannot be opened.
QCoro::Task<QStringList> openAll(BoxStore &store);

} // namespace AppBoxes
