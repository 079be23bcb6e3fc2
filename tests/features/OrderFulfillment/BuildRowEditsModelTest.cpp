// The build list's rows as its dialog lists them: following the holder keeps each remaining row's edit and
// tells views of the rows added and removed, so their other editors stay.

#include "features/OrderFulfillment/State/BuildRowEditsModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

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
    const struct {
        const char *before, *after;
        int inserted, removed;
        bool reset;
    } cases[] = {
        {"", "abc", 1, 0, false},    {"abc", "abcd", 1, 0, false}, {"abc", "ac", 0, 1, false},
        {"abc", "xabyc", 2, 0, false}, {"abcde", "ae", 0, 1, false}, {"abcde", "bxd", 1, 3, false},
        {"abc", "", 0, 1, false},    {"abc", "cab", 0, 0, true},   {"abc", "abca", 0, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        BuildRowEditsModel model;
        model.follow(rowsOf(QLatin1String(c.before)));
        for (const QChar uuid : QLatin1String(c.before))
            model.edit(uuid).quantityText = QStringLiteral("typed ") + uuid;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        model.follow(rowsOf(QLatin1String(c.after)));
        EXPECT_EQ(listed(model), QLatin1String(c.after));
        EXPECT_EQ(inserted.size(), c.inserted);
        EXPECT_EQ(removed.size(), c.removed);
        EXPECT_EQ(reset.size(), c.reset ? 1 : 0);
        for (int at = 0; at < model.rowCount(); ++at) {
            const QChar uuid = listed(model).at(at);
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
    model.edit(QStringLiteral("b")).quantityProblem = QStringLiteral("Quantity must be a number");
    QList<BHGBuildProductOrder> changed = rowsOf(QStringLiteral("abc"));
    changed[1].perUnitQty = 4;
    QSignalSpy told(&model, &QAbstractItemModel::dataChanged);
    model.follow(changed);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0][0].value<QModelIndex>().row(), 1);
    EXPECT_EQ(told[0][1].value<QModelIndex>().row(), 1);
    EXPECT_EQ(model.row(1).perUnitQty, 4);
    EXPECT_TRUE(model.edit(1).hasProblems());

    // Gone and back (the holder never does this, but a reload could): the row starts afresh.
    model.follow(rowsOf(QStringLiteral("ac")));
    model.follow(rowsOf(QStringLiteral("abc")));
    EXPECT_FALSE(model.edit(1).hasProblems());
    EXPECT_EQ(model.rowOf(QStringLiteral("c")), 2);
    EXPECT_EQ(model.rowOf(QStringLiteral("z")), -1);
}
