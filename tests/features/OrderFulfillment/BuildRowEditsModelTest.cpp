// The build list's rows as its dialog lists them: following the holder keeps each remaining row's edit and
// tells views of the rows added and removed, so their other editors stay.

#include "features/OrderFulfillment/State/BuildRowEditsModel.h"
#include "TestUtils.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Makes one row per character, so "abc" gives rows with the uuids "a", "b" and "c", other fields
// left as empty() sets them. An empty text gives no rows.
QList<BHGBuildProductOrder> rowsOf(const QString &uuids)
{
    QList<BHGBuildProductOrder> rows;
    for (const QChar uuid : uuids) {
        BHGBuildProductOrder row = BHGBuildProductOrder::empty();
        row.uuid = uuid;
        rows << row;
    }
    return rows;
}

// Reads the rows back in order through data() with its default display role, so the model has to
// show the uuid there for the comparisons below to hold.
QString listed(const BuildRowEditsModel &model)
{
    QString uuids;
    for (int at = 0; at < model.rowCount(); ++at)
        uuids += model.index(at).data().toString();
    return uuids;
}

} // namespace

TEST(BuildRowEditsModel, FollowingTheHolderKeepsTheEditsOfTheRowsThatStay)
{
    // `told`: the rows of each removal ("-first-last") and insertion ("+first"), in the order views hear them.
    const struct {
        const char *before, *after;
        // Removals are expected from the back, so an index told is still right when it is heard:
        // abcde to bxd drops 4, 2 and 0, leaving "bd", then inserts x at 1.
        const char *told;
        // A changed order ("cab") or a repeated uuid ("abca") is expected as a single reset, with
        // no insertions or removals told.
        bool reset;
    } cases[] = {
        {"", "abc", "+0-2", false},
        {"abc", "abcd", "+3", false},
        {"abc", "ac", "-1", false},
        {"abc", "xabyc", "+0 +3", false},
        {"abcde", "ae", "-1-3", false},
        {"abcde", "bxd", "-4 -2 -0 +1", false},
        {"abc", "", "-0-2", false},
        {"abc", "cab", "", true},
        {"abc", "abca", "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        BuildRowEditsModel model;
        model.follow(rowsOf(QLatin1String(c.before)));
        // Marks each starting row with a text of its own, so an edit that ended up on another row
        // would show.
        for (const QChar uuid : QLatin1String(c.before))
            model.edit(uuid).quantityText = QStringLiteral("typed ") + uuid;
        QStringList told;
        // Makes the slot for one signal. `sign` is copied because the returned lambda outlives
        // this call, while `told` is shared so that both signals write into one ordered list.
        const auto tell = [&told](QChar sign) {
            return [&told, sign](const QModelIndex &, int first, int last) {
                told << sign + QString::number(first) +
                            (last == first ? QString() : QStringLiteral("-") + QString::number(last));
            };
        };
        // Connected after the first follow(), so the filling of the model is not recorded.
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, tell(u'+'));
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, tell(u'-'));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        model.follow(rowsOf(QLatin1String(c.after)));
        EXPECT_EQ(listed(model), QLatin1String(c.after));
        EXPECT_EQ(told.join(u' '), QLatin1String(c.told));
        EXPECT_EQ(reset.size(), c.reset ? 1 : 0);
        for (int at = 0; at < model.rowCount(); ++at) {
            const QChar uuid = listed(model).at(at);
            // Edits must survive a reset too: in "abca" both rows of "a" are expected to read
            // "typed a", while an added "x" has no text.
            const bool kept = QLatin1String(c.before).contains(uuid);
            EXPECT_EQ(model.edit(at).quantityText.value_or(QString()),
                      kept ? QStringLiteral("typed ") + uuid : QString())
                << qPrintable(QString(uuid));
        }
    }
}

TEST(BuildRowEditsModel, ARowChangedInPlaceIsTheOnlyOneToldAndRemovedRowsLoseTheirEdits)
{
    BuildRowEditsModel model;
    model.follow(rowsOf(QStringLiteral("abc")));
    // The edit sits on the very row that changes below, which must take the new quantity without
    // losing it.
    model.edit(QStringLiteral("b")).quantityProblem = QStringLiteral("Quantity must be a number");
    QList<BHGBuildProductOrder> changed = rowsOf(QStringLiteral("abc"));
    changed[1].perUnitQty = 4;
    QSignalSpy told(&model, &QAbstractItemModel::dataChanged);
    model.follow(changed);
    // Asserted, because the lines below read the first signal's arguments.
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0][0].value<QModelIndex>().row(), 1);
    EXPECT_EQ(told[0][1].value<QModelIndex>().row(), 1);
    EXPECT_EQ(model.row(1).perUnitQty, 4);
    EXPECT_TRUE(model.edit(1).hasProblems());

    // Gone and back (the holder never does this, but a reload could): the row starts afresh.
    model.follow(rowsOf(QStringLiteral("ac")));
    model.follow(rowsOf(QStringLiteral("abc")));
    EXPECT_FALSE(model.edit(1).hasProblems());
    // "b" came back between "a" and "c", so "c" is at 2 again; an unknown uuid gives -1.
    EXPECT_EQ(model.rowOf(QStringLiteral("c")), 2);
    EXPECT_EQ(model.rowOf(QStringLiteral("z")), -1);
}
