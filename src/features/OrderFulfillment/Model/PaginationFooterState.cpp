/*
 * Derives the whole page footer from the current page, the total and the loading flag, keeping
 * nothing between calls. The page count comes first, because the page entries and the next button
 * depend on it. Pages are numbered from 1.
 */
#include "PaginationFooterState.h"

#include <QSet>

#include <algorithm>

PaginationFooterState PaginationFooterState::of(int currentPage, int totalCount, bool isLoading)
{
    PaginationFooterState footer;
    // Loading a first range hides the footer; loading another page keeps it, with its controls off.
    footer.visible = !(isLoading && totalCount == 0);
    footer.currentPage = currentPage;
    // Rounds up: 60 orders make 2 pages and 61 make 3. An empty list counts as one page.
    footer.totalPages = totalCount > 0 ? (totalCount + pageSize - 1) / pageSize : 1;
    if (totalCount > 0) {
        const int first = (currentPage - 1) * pageSize + 1;
        // The last page may be short: page 3 of 61 orders runs from 61 to 61, not to 90.
        const int last = std::min(currentPage * pageSize, totalCount);
        footer.summary = QStringLiteral("Showing %1–%2 of %3 orders").arg(first).arg(last).arg(totalCount);
    }
    footer.pages = _pageRange(currentPage, footer.totalPages);
    footer.previousEnabled = currentPage >= 2 && !isLoading;
    footer.nextEnabled = currentPage < footer.totalPages && !isLoading;
    footer.pagesEnabled = !isLoading;
    return footer;
}

QList<int> PaginationFooterState::_pageRange(int currentPage, int totalPages)
{
    QList<int> range;
    if (totalPages <= 7) {
        for (int page = 1; page <= totalPages; ++page)
            range << page;
        return range;
    }
    QSet<int> chosen{1, totalPages};
    // The bounds keep the neighbours within 1 and totalPages, and the set drops those that repeat
    // the first or last page.
    for (int page = std::max(1, std::min(currentPage - 1, totalPages));
         page <= std::min(currentPage + 1, totalPages); ++page)
        chosen.insert(page);
    QList<int> sorted(chosen.begin(), chosen.end());
    std::sort(sorted.begin(), sorted.end());
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        range << sorted[i];
        // Page 5 of 10 gives 1, gap, 4, 5, 6, gap, 10. A single skipped page is marked by a gap as
        // well.
        if (i + 1 < sorted.size() && sorted[i + 1] > sorted[i] + 1)
            range << gap;
    }
    return range;
}
