/*
 * Hands out list versions that name the one they grew from.
 */
#include "ListRevision.h"

#include <atomic>

ListRevision ListRevision::appended() const
{
    static std::atomic<quint64> last{0};
    // Incrementing first makes the first id 1, so 0 stays free.
    return {.id = ++last, .extends = id};
}
