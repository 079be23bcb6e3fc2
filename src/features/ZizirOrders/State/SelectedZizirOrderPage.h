#pragma once

#include "core/navigation/AppPage.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QList>
#include <QString>

#include <functional>

// One tab of the store-order bottom bar.
struct ZizirOrderTab {
    QString label;
    QString icon; // Material Icons name
    AppPage page;
};

// The selected tab of the store-order bottom bar, as a position in PagesUtility::pagesListZizirOrders().
// It lives for the whole run; the shell's moveToWidget and the drawer's module tap write it, and so does a
// tap on the bar.
class SelectedZizirOrderPage : public StateNotifier<int> {
public:
    explicit SelectedZizirOrderPage(ProviderContainer &run) : m_run(run) {}

    // The bar's tabs for the signed-in profile: the store-order pages it may view up to the completed
    // list, so tab n belongs to page n of the page list (returns and cancellations have no tab).
    static QList<ZizirOrderTab> tabs();
    // The tab a new bar of `tabCount` tabs highlights: the selected one, else the first.
    int highlightedTab(int tabCount) const;
    // A tap on tab `index`: the in-process and shipped lists load afresh when next watched, page `index`
    // of a fresh page list is handed to the shell (not awaited), `onTap` is told, the tab is selected.
    void tap(int index, const std::function<void(int)> &onTap);

private:
    ProviderContainer &m_run;
};

extern const Provider<SelectedZizirOrderPage> selectedZizirOrderPage;
