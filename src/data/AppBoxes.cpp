/*
 * Registers the record adapters and opens the boxes, gathering a note for each one that needed
 * repair.
 */
#include "AppBoxes.h"

#include "StoredGeneralSettingsAdapter.h"
#include "StoredUserMenuAccessAdapter.h"
#include "lib/boxstore/BoxStore.h"

namespace AppBoxes {

void registerAdapters(BoxStore &store)
{
    store.registerAdapter(std::make_shared<StoredGeneralSettingsAdapter>());
    store.registerAdapter(std::make_shared<StoredUserMenuAccessAdapter>());
}

QCoro::Task<QStringList> openAll(BoxStore &store)
{
    QStringList notes;
    // An exception from one opening ends the loop, leaving later boxes unopened and earlier notes
    // undelivered.
    for (const QString &name : {generalSettings, userAccessCache, zizirOrderCache}) {
        Box *box = co_await store.openBoxSafe(name);
        if (!box->recoveryNote().isEmpty())
            notes.append(box->recoveryNote());
    }
    co_return notes;
}

} // namespace AppBoxes
