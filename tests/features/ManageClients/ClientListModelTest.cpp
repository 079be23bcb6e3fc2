// The client list's rows follow each new state as the change it is, so the view keeps its place: a page
// appended is inserted, a deleted client removed, only a new search or filter resets the rows.

#include "features/ManageClients/State/ClientListModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

// Each client carries its id as its first name too. Fields not set here keep the defaults of
// ClientPaginatedState.
ClientPaginatedState stateOf(const QList<qint64> &ids, bool hasMore, bool isLoading = false)
{
    ClientPaginatedState state;
    state.isLoading = isLoading;
    state.hasMore = hasMore;
    for (qint64 id : ids) {
        ClientModel client = ClientModel::empty().copyWith({.firstName = QString::number(id)});
        client.id = id;
        state.items << client;
    }
    return state;
}

// Both ends are included: range(1, 20) gives 20 ids.
QList<qint64> range(qint64 from, qint64 to)
{
    QList<qint64> ids;
    for (qint64 id = from; id <= to; ++id)
        ids << id;
    return ids;
}

} // namespace

// One model receives all the states in turn, so each step's expected signals describe the change
// from the step before and the steps cannot be reordered.
TEST(ClientListModelTest, EachStateIsAppliedAsTheChangeItIs)
{
    struct Step {
        const char *what;
        ClientPaginatedState state;
        int rows;
        int endRow;
        int resets;
        QList<std::pair<int, int>> inserted;
        QList<std::pair<int, int>> removed;
    };
    // Takes out index 1, which is id 2, leaving 1 and 3 to 25: 24 rows.
    QList<qint64> afterDelete = range(1, 25);
    afterDelete.removeAt(1);
    // While more pages exist an extra end row follows the clients, so 20 clients give 21 rows with
    // the end row at 20; -1 means there is none. Ranges are row numbers at the time of the signal:
    // the last page goes in at 20 to 24, pushing the end row to 25, where it is then removed.
    const Step steps[] = {
        {"loading: no rows", stateOf({}, true, true), 0, -1, 0, {}, {}},
        {"a full first page and the end row",
         stateOf(range(1, 20), true),
         21,
         20,
         0,
         {{0, 19}, {20, 20}},
         {}},
        {"a failed next page changes nothing", stateOf(range(1, 20), true), 21, 20, 0, {}, {}},
        {"the last page appended, the end row gone",
         stateOf(range(1, 25), false),
         25,
         -1,
         0,
         {{20, 24}},
         {{25, 25}}},
        {"one client deleted", stateOf(afterDelete, false), 24, -1, 0, {}, {{1, 1}}},
        {"another search", stateOf({7, 3}, false), 2, -1, 1, {}, {}},
        {"a new first load empties the rows at once", stateOf({}, true, true), 0, -1, 1, {}, {}},
    };
    ClientListModel model;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        // New spies for each step, connected before setState(), so the counts hold only that
        // step's signals.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.setState(step.state);
        EXPECT_EQ(model.rowCount(), step.rows);
        EXPECT_EQ(model.endRow(), step.endRow);
        EXPECT_EQ(resets.size(), step.resets);
        QList<std::pair<int, int>> insertedRanges;
        // The signal carries parent, first row and last row, so the range is in arguments 1 and 2.
        for (const QList<QVariant> &args : inserted)
            insertedRanges << std::pair{args[1].toInt(), args[2].toInt()};
        EXPECT_EQ(insertedRanges, step.inserted);
        QList<std::pair<int, int>> removedRanges;
        for (const QList<QVariant> &args : removed)
            removedRanges << std::pair{args[1].toInt(), args[2].toInt()};
        EXPECT_EQ(removedRanges, step.removed);
        // Runs over the clients only, which leaves the end row out. It also catches rows that have
        // the right count but stale or shifted contents.
        for (int row = 0; row < int(step.state.items.size()); ++row)
            EXPECT_EQ(model.index(row).data(ClientListModel::ClientIdRole).toLongLong(),
                      step.state.items[row].id);
    }
}
