#include "TextLimit.h"

#include <algorithm>

TextLimit::Cut TextLimit::excess(const QString &before, const QString &after, qsizetype limit)
{
    const qsizetype over = after.size() - limit;
    if (over <= 0)
        return {};
    // The edit replaced what lies between the part both texts begin with and the part they end with.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const qsizetype insertedEnd = after.size() - tail;
    // A text that was past the limit already keeps only its first characters.
    if (insertedEnd - head < over)
        return {limit, over};
    qsizetype from = insertedEnd - over;
    // A character of two UTF-16 units goes whole.
    if (from > head && after[from].isLowSurrogate())
        --from;
    return {from, insertedEnd - from};
}
