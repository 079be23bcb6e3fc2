/*
 * Walks page lists in order; an invalid page matches nothing, not even another invalid page.
 */
#include "AppPage.h"

QStringList pageNames(const QList<AppPage> &pages)
{
    QStringList names;
    names.reserve(pages.size());
    for (const AppPage &page : pages)
        names << page.name();
    return names;
}

int indexOfType(const QList<AppPage> &pages, const AppPage &page)
{
    for (int i = 0; i < pages.size(); ++i) {
        if (pages[i].sameType(page))
            return i;
    }
    return -1;
}
