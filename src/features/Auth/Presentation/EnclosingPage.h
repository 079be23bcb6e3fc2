#pragma once

#include <QWidget>

// The page of type `Page` that holds `widget` (the widget itself included); null when none does. Forms
// guard their navigation by their page, since a resize may rebuild the form while a call is in flight.
template <typename Page> Page *enclosingPage(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *page = qobject_cast<Page *>(w))
            return page;
    }
    return nullptr;
}
