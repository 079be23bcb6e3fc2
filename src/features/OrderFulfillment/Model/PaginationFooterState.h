#pragma once

#include <QList>
#include <QString>

// What the fulfillment list's page footer offers for the holder's page, total and loading flag: the
// summary, the page entries and which controls may be pressed.
struct PaginationFooterState {
    static constexpr int pageSize = 30;
    static constexpr int gap = -1; // an entry that marks skipped pages

    bool visible = true;
    QString summary; // "" while there is nothing to count
    QList<int> pages;
    int currentPage = 1;
    int totalPages = 1;
    bool previousEnabled = false;
    bool nextEnabled = false;
    bool pagesEnabled = true;

    static PaginationFooterState of(int currentPage, int totalCount, bool isLoading);
    // Every page up to seven; beyond, the first, the last and the neighbours of the current one with gaps.
    static QList<int> _pageRange(int currentPage, int totalPages);

    bool operator==(const PaginationFooterState &) const = default;
};
