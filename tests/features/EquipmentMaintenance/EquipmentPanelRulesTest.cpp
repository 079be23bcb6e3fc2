// What the equipment screens show of their records, without a window: the panel's rows, the work-order
// status colours, the list filter and the rows of the list model.

#include "features/EquipmentMaintenance/Model/EquipmentPanelRules.h"
#include "core/theme/AppThemeBuilder.h"
#include "features/EquipmentMaintenance/State/EquipmentListModel.h"
#include "features/EquipmentMaintenance/State/EquipmentMain.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using EquipmentPanelRules::DetailRow;

namespace {

QStringList shown(const QList<DetailRow> &rows)
{
    QStringList out;
    for (const DetailRow &row : rows)
        out << row.label + QStringLiteral(": ") + row.value;
    return out;
}

EmEquipmentModel namedEquipment(qint64 id, const QString &name)
{
    return {.id = id, .name = name};
}

} // namespace

TEST(EquipmentPanelRules, ElectricalRowsFollowTheirConditions)
{
    struct Case {
        const char *what;
        EmElectricalSpecsModel spec;
        QStringList rows;
    } cases[] = {
        {"all zero", {}, {"VFD: No"}},
        {"both powers, whole reals with one decimal",
         {.voltageVac = 230,
          .phase = 1,
          .frequencyHz = 60,
          .fullLoadAmps = 10,
          .startupLoadAmps = 30,
          .powerKw = 10,
          .powerHp = 13.41,
          .plugType = "NEMA L6-30",
          .vfdInstalled = true},
         {"Voltage: 230 VAC", "Phase: 1", "Frequency: 60 Hz", "Full Load Amps: 10.0 A", "Power: 10.0 kW",
          "Power: 13.41 hp", "Plug Type: NEMA L6-30", "VFD: Yes"}},
        {"horsepower alone", {.powerHp = 2}, {"Power: 2.0 hp", "VFD: No"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shown(EquipmentPanelRules::electrical(c.spec)), c.rows) << c.what;
}

TEST(EquipmentPanelRules, MechanicalRowsFollowTheirConditions)
{
    EXPECT_EQ(shown(EquipmentPanelRules::mechanical({})), QStringList());
    EXPECT_EQ(shown(EquipmentPanelRules::mechanical({.rpm = 1750,
                                                     .maxPsi = 85,
                                                     .cfmRequired = 7.25,
                                                     .staticWeight = 410,
                                                     .dynamicLoad = 68,
                                                     .capacityThroughput = 1200,
                                                     .unitOfMeasure = "lb/h"})),
              (QStringList{"RPM: 1750 rpm", "Max PSI: 85 psi", "CFM Required: 7.25", "Machine Weight: 410",
                           "Working Load: 68", "Capacity: 1200.0 lb/h"}));
}

TEST(EquipmentPanelRules, DetailsLeaveEmptyValuesOut)
{
    EmEquipmentModel record = namedEquipment(5, "Smokehouse Oven");
    record.locationName = "Main Plant";
    record.createdDate = QDateTime(QDate(2025, 6, 6), QTime(10, 15));
    EXPECT_EQ(shown(EquipmentPanelRules::details(record)),
              (QStringList{"Name: Smokehouse Oven", "Location: Main Plant", "Date Created: 2025-06-06"}));
}

TEST(EquipmentPanelRules, WorkOrderStatusColours)
{
    const AppTheme theme = AppThemeBuilder::build(AppColorPalette::navy, false);
    const AppColorScheme &c = theme.colors;
    struct Case {
        const char *status;
        QColor expected;
    } cases[] = {
        {"Open", c.error},
        {"OPEN", c.error},
        {" open", c.outline},
        {"In Progress", c.primary},
        {"in progress", c.primary},
        {"IN PROGRESS", c.primary},
        {"In-Progress", c.outline},
        {"Completed", QColor(0x2E7D32)}, // the success green on light grounds
        {"closed", QColor(0x2E7D32)},
        {"Cancelled", c.outline},
        {"", c.outline},
    };
    for (const Case &k : cases)
        EXPECT_EQ(EquipmentPanelRules::woStatusColor(QString::fromLatin1(k.status), theme), k.expected)
            << k.status;
}

TEST(EquipmentListFilter, TextsBecomeTheThreeKeysInOrder)
{
    EXPECT_EQ(EquipmentMain::filterRequest("Saw", "3", "0"),
              QStringLiteral(R"({"searchKey":"Saw","selectedLocation":3,"selectedRoom":0})"));
    EXPECT_EQ(EquipmentMain::filterRequest("", "", "x"),
              QStringLiteral(R"({"searchKey":"","selectedLocation":0,"selectedRoom":0})"));
}

TEST(EquipmentListModel, AFurtherPageInsertsRowsAndAnotherListResets)
{
    EquipmentListModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QList<EmEquipmentModel> rows{namedEquipment(1, "Grinder"), namedEquipment(2, "Saw")};
    model.setItems(rows);
    rows << namedEquipment(3, "Slicer");
    model.setItems(rows);
    EXPECT_EQ(inserted.size(), 2);
    EXPECT_EQ(inserted.last().at(1).toInt(), 2);
    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(model.rowOf(3), 2);
    // The model holds the rows it was given, not copies of them.
    EXPECT_EQ(&model.items()[0], &std::as_const(rows)[0]);

    // A list that goes on with a changed row: that row is redrawn with its new texts, the others stay.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    rows[1].name = QStringLiteral("Band Saw");
    rows << namedEquipment(4, "Scale");
    model.setItems(rows);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.last().at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changed.last().at(1).toModelIndex().row(), 1);
    EXPECT_EQ(model.items()[1].name, QStringLiteral("Band Saw"));
    EXPECT_EQ(model.items()[0].name, QStringLiteral("Grinder"));
    EXPECT_EQ(model.rowCount(), 4);

    model.setItems({namedEquipment(2, "Saw")});
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.rowOf(1), -1);
}

// A page appended to the shown list is taken without comparing the shown rows again; a list the model has
// not seen the revision before, or one that names the shown list but does not go on from it, is checked as
// any other list.
TEST(EquipmentListModel, AnAppendedPageOfTheShownListIsTakenAsItsNewRows)
{
    EquipmentListModel model;
    EmEquipmentPaginatedState state;
    state.appendPage({namedEquipment(1, "Grinder"), namedEquipment(2, "Saw")});
    model.setItems(state.items, state.revision);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    state.appendPage({namedEquipment(3, "Slicer")});
    model.setItems(state.items, state.revision);
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted.last().at(1).toInt(), 2);
    EXPECT_EQ(model.rowOf(3), 2);
    EXPECT_EQ(&model.items()[2], &state.items[2]) << "the provider's rows are shown, not copies";

    // Two pages on from the shown list, a shown row changed on the way: the model compares and redraws it.
    state.items.replace(0, namedEquipment(1, "Mincer"));
    EXPECT_EQ(model.items()[0].name, QStringLiteral("Grinder")) << "the change is the provider's until shown";
    state.appendPage({namedEquipment(4, "Scale")});
    state.appendPage({namedEquipment(5, "Sealer")});
    model.setItems(state.items, state.revision);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.last().at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.last().at(1).toModelIndex().row(), 0);
    EXPECT_EQ(model.items()[0].name, QStringLiteral("Mincer"));
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(reset.size(), 0);

    // A page said to go on from the shown list whose rows are another list's: the model starts over.
    state.items = {namedEquipment(7, "Oven"), namedEquipment(8, "Smoker"), namedEquipment(9, "Tumbler"),
                   namedEquipment(10, "Injector"), namedEquipment(11, "Tenderizer")};
    state.appendPage({namedEquipment(12, "Press")});
    model.setItems(state.items, state.revision);
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(model.rowOf(7), 0);
    EXPECT_EQ(model.rowCount(), 6);
}

// New items start a new line of revisions, so a model cannot take them as a page of the list before.
TEST(EquipmentListModel, NewItemsAreNeverTakenAsAnAppendedPage)
{
    EmEquipmentPaginatedState state;
    state.appendPage({namedEquipment(1, "Grinder")});
    const quint64 first = state.revision.id;
    state.appendPage({namedEquipment(2, "Saw")});
    EXPECT_EQ(state.revision.extends, first);
    EXPECT_EQ(state.copyWith({.isLoadingMore = true}).revision.id, state.revision.id);
    EXPECT_EQ(state.copyWith({.items = state.items.toList()}).revision.extends, 0u);
    PaginatedState<EmEquipmentModel> plain = state;
    EXPECT_EQ(plain.copyWith({.items = plain.items.toList()}).revision.extends, 0u);
}

TEST(EquipmentListModel, RowsShowTheirTexts)
{
    EquipmentListModel model;
    EmEquipmentModel r = namedEquipment(4, "Band Saw");
    r.locationName = "Main Plant";
    r.roomName = "Cutting";
    model.setItems({r});
    const QModelIndex at = model.index(0, 0);
    EXPECT_EQ(at.data(EquipmentListModel::PlaceRole).toString(), QStringLiteral("Main Plant  ·  Cutting"));
    EXPECT_EQ(at.data(EquipmentListModel::ThumbStatusRole).toInt(),
              int(EquipmentListModel::ThumbStatus::None));
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(headers, (QStringList{"", "Name", "Brand / Model", "Location · Room", "Serial"}));
    const QList<EmEquipmentModel> placeholders = EquipmentListModel::placeholders();
    ASSERT_EQ(placeholders.size(), 6);
    EXPECT_EQ(placeholders[0].name, QStringLiteral("Equipment Name"));
    EXPECT_EQ(placeholders[0].serial, QStringLiteral("SN-000000"));
}
