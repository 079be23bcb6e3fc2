// A limited text field's rule: what an edit past the limit loses.

#include "core/utils/TextLimit.h"

#include <gtest/gtest.h>

namespace {

// `after` with the cut removed.
QString kept(const QString &before, const QString &after, qsizetype limit)
{
    const TextLimit::Cut cut = TextLimit::excess(before, after, limit);
    return QString(after).remove(cut.from, cut.count);
}

} // namespace

TEST(TextLimit, AnEditPastTheLimitLosesTheEndOfWhatItInsertedAndNothingElse)
{
    // Each case runs with a limit of 5. In the paste over a selection, XYZW takes the place of bcd
    // and makes 6 letters, so W, the last one inserted, goes and the old e stays.
    const struct {
        const char *name;
        QString before, after, kept;
    } cases[] = {
        {"within the limit", "abc", "abcd", "abcd"},
        {"a key at the end of a full field", "abcde", "abcdeX", "abcde"},
        {"a key in the middle of a full field", "abcde", "abXcde", "abcde"},
        {"a key at the start of a full field", "abcde", "Xabcde", "abcde"},
        {"a paste cut where it was put", "abc", "aXYZbc", "aXYbc"},
        {"a paste over a selection", "abcde", "aXYZWe", "aXYZe"},
        {"a repeated letter", "aaaaa", "aaaaaa", "aaaaa"},
        {"a text already too long", "", "abcdefg", "abcde"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kept(c.before, c.after, 5), c.kept);
    }
}

TEST(TextLimit, ACharacterOfTwoUnitsIsNeverSplit)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    // The old text has 4 units and the emoji adds 2, one too many. Cutting a single unit would
    // leave half a surrogate pair, so both go and the text ends below the limit.
    EXPECT_EQ(kept("abcd", "ab" + emoji + "cd", 5), QStringLiteral("abcd"));
    // 3 units and 2 more are exactly 5, so nothing is cut.
    EXPECT_EQ(kept("abc", "ab" + emoji + "c", 5), "ab" + emoji + "c");
}
