#pragma once

#include <QtGlobal>

// Names one version of a paged list. A list grown by a page names the version it grew from in `extends`, so a
// model that showed that version takes only the new rows instead of comparing every row it shows; 0 when the
// list may differ anywhere from the one before.
struct ListRevision {
    quint64 id = 0;
    quint64 extends = 0;

    // The revision of this list with a further page appended.
    ListRevision appended() const;
};
