#include "AppPage.h"

QStringList pageNames(const QList<AppPage> &pages)
{
    QStringList names;
    names.reserve(pages.size());
    for (const AppPage &page : pages)
        names << page.name();
    return names;
}
