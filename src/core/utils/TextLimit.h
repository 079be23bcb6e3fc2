#pragma once

#include <QString>

// A text field that holds at most so many characters refuses what would go past them: of an edit that
// made `after` out of `before`, the end of what it inserted goes. A key typed into a full field is
// refused, a paste stops at the limit where it was put, and nothing that was there before changes.
namespace TextLimit {

// The characters of `after` to remove: `count` of them from `from`; none when it is within `limit`.
struct Cut {
    qsizetype from = 0;
    qsizetype count = 0;
};
Cut excess(const QString &before, const QString &after, qsizetype limit);

} // namespace TextLimit
