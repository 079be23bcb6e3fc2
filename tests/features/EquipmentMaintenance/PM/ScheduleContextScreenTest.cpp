// Where a new schedule is done, as a user meets it: what the opener fixed shown locked, the rest chosen from
// lists the stand-in answers, each list waiting for the field above it, and late lists dropped.

#include "../EmFormScreenFixture.h"
#include "core/connectivity/GatewayNetwork.h"
#include "features/EquipmentMaintenance/Presentation/Shared/ScheduleContextCard.h"

#include <QComboBox>
#include <QLabel>
#include <QNetworkReply>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <algorithm>

using TestUtils::waitUntil;

namespace {

const QString roomsProcedure = QStringLiteral("dbo.sp_mb_em_room_dropdown_select");
const QString equipmentProcedure = QStringLiteral("dbo.sp_em_Equipment_List_Select");
const QString locationsProcedure = QStringLiteral("dbo.sp_mb_em_location_dropdown_select");
// The field's look once its list is in: the prompt, a colon, then the entries in list order. These
// are the rooms of location 1.
const QString mainPlantRooms =
    QStringLiteral("Select room: Kill Floor, Cutting Room, Grinding Room, Packing Hall, Boiler Room");
// Main Plant stands in the list twice, as two entries. A lookup by text finds the first of them,
// and the tests below expect id 1 for it.
const QString locationList = QStringLiteral(
    "Select location *: Main Plant, Cold Storage, Retail Store North, Retail Store South, Main Plant");

// Drives one card at a time through `card`: make() builds it, show() puts it on a page, pick()
// chooses in it, and look() reads a field back as text. A test may call make() again; the helpers
// then speak of the new card only.
class ScheduleContextScreen : public EmScreenFixture {
protected:
    void SetUp() override
    {
        EmScreenFixture::SetUp();
        signIn();
        // Taken after the sign-in and before the counting starts, so the sign-in's own calls are
        // on neither side of the comparison in allAnswered().
        requestsBefore = gatewayCalls();
        QObject::connect(&container.read(gatewayNetworkProvider), &GatewayNetwork::finished,
                         app.get(), [this](QNetworkReply *reply) {
                             // Other traffic is left out here just as in gatewayCalls(), otherwise
                             // the two counts could not be compared.
                             if (reply->url().path().endsWith(GatewaySim::PostDataRoute))
                                 ++answered;
                         });
    }

    // The card as its form opens it, not yet shown.
    ScheduleContextCard *make(const EmPlace &fixed)
    {
        card = new ScheduleContextCard(fixed);
        return card;
    }
    // Until this runs the card has no parent; the column hands it to the page. It expects a fresh
    // card from make(), and its assertion ends only this helper, not the calling test.
    void show()
    {
        auto *page = new QScrollArea;
        auto *inside = new QWidget;
        auto *column = new QVBoxLayout(inside);
        column->addWidget(card);
        column->addStretch();
        page->setWidget(inside);
        page->setWidgetResizable(true);
        navigator().push(page);
        ASSERT_TRUE(waitUntil([this] { return card->isVisible(); }));
    }
    bool visible(const QString &name)
    {
        auto *widget = card->findChild<QWidget *>(name);
        // Visibility is asked relative to the card, so the answer also holds for a card that is
        // not on screen yet. A name that is not found counts as not visible.
        return widget && widget->isVisibleTo(card);
    }
    QComboBox *dropdown(const char *field)
    {
        return card->findChild<QComboBox *>(QLatin1String(field) + QStringLiteral("_dropdown"));
    }
    QString look(const char *field) { return contextFieldLook(card, QLatin1String(field)); }
    // Top to bottom in order of dependence: a room needs its location, and equipment needs its
    // room.
    QStringList looks() { return {look("contextLocation"), look("contextRoom"), look("contextEquipment")}; }
    // Chooses the entry of `text` as the user does.
    void pick(const char *field, const QString &text)
    {
        QComboBox *combo = dropdown(field);
        ASSERT_TRUE(combo && combo->isVisibleTo(card)) << field;
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        // Setting the index from code does not emit activated(), which Qt keeps for a user's
        // choice, so it is emitted by hand after the index is in place.
        Q_EMIT combo->activated(index);
    }
    qsizetype gatewayCalls() const
    {
        return std::count_if(sim.requests().begin(), sim.requests().end(), [](const HttpRequest &request) {
            return QString::fromUtf8(request.path).endsWith(GatewaySim::PostDataRoute);
        });
    }
    // Every gateway call the stand-in received since the sign-in has been answered.
    bool allAnswered() const { return answered == gatewayCalls() - requestsBefore; }

    ScheduleContextCard *card = nullptr;
    qsizetype answered = 0;
    qsizetype requestsBefore = 0;
};

TEST_F(ScheduleContextScreen, EachOpenerShowsWhatItFixedAndLoadsTheFirstOpenField)
{
    const struct {
        const char *opener;
        // The id decides whether a field is locked, not the name: room 3 with an empty name shows
        // as a locked dash, and its equipment list still loads. Id 0 leaves the field open.
        EmPlace fixed;
        QStringList first;
        QStringList loaded;
    } cases[] = {
        {"schedule list",
         {},
         {"loading", "Select a location first", "Select a room first"},
         {locationList, "Select a location first", "Select a room first"}},
        {"equipment",
         {1, "Main Plant", 3, "Grinding Room", 4, "Walk-in Chiller Unit 1"},
         {"locked Main Plant", "locked Grinding Room", "locked Walk-in Chiller Unit 1"},
         {"locked Main Plant", "locked Grinding Room", "locked Walk-in Chiller Unit 1"}},
        {"room",
         {1, "Main Plant", 3, "", 0, ""},
         {"locked Main Plant", "locked —", "loading"},
         {"locked Main Plant", "locked —",
          "Select equipment: Slicer 1, Walk-in Chiller Unit 1, Vacuum Packer 3, Patty Former 1"}},
        {"location",
         {1, "", 0, "", 0, ""},
         {"locked —", "loading", "Select a room first"},
         {"locked —", mainPlantRooms, "Select a room first"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.opener);
        make(c.fixed);
        // Read before show() runs the event loop, so the first open field is still loading and
        // those below it ask for the field above.
        EXPECT_EQ(looks(), c.first);
        show();
        EXPECT_TRUE(waitUntil([&] { return looks() == c.loaded; })) << looks().join(" | ").toStdString();
        // Loading a list must not choose anything by itself, so the place is still exactly what
        // the opener gave.
        EXPECT_TRUE(card->chosen() == c.fixed);
    }
}

TEST_F(ScheduleContextScreen, AnotherChoiceEmptiesWhatDependsOnItButNeverWhatWasFixed)
{
    make({});
    show();
    ASSERT_TRUE(waitUntil([this] { return look("contextLocation") == locationList; }));
    // Watches the first card only; the card made later in this test does not add to its count.
    QSignalSpy renamed(card, &ScheduleContextCard::equipmentNameChanged);
    pick("contextLocation", "Main Plant");
    ASSERT_TRUE(waitUntil([this] { return look("contextRoom") == mainPlantRooms; }));
    pick("contextRoom", "Grinding Room");
    ASSERT_TRUE(
        waitUntil([this] { return look("contextEquipment").startsWith("Select equipment: Slicer 1"); }));
    pick("contextEquipment", "Slicer 1");
    EXPECT_TRUE(card->chosen() == (EmPlace{1, "Main Plant", 3, "Grinding Room", 3, "Slicer 1"}));

    pick("contextLocation", "Cold Storage");
    EXPECT_TRUE(card->chosen() == (EmPlace{2, "Cold Storage", 0, "", 0, ""}));
    // Checked without waiting: the equipment field falls back at once, while the new location's
    // rooms are still being fetched.
    EXPECT_EQ(look("contextEquipment"), "Select a room first");
    ASSERT_TRUE(waitUntil([this] {
        return look("contextRoom") == "Select room: Chiller A, Chiller B, Blast Freezer, Loading Dock";
    }));
    // The location id travels as a string here, while the equipment request below sends its room
    // as a number. Cold Storage is id 2.
    EXPECT_EQ(sim.argumentsOf(roomsProcedure).last(), (Json{{"ID", "2"}}));
    // Choosing Slicer 1 is the first signal, and emptying it through the new location is the
    // second. The location and room picks before them left the name empty and so sent nothing.
    EXPECT_EQ(renamed.count(), 2);
    EXPECT_EQ(renamed.last().first().toString(), QString());

    // A location fixed by the opener, its room chosen: another room keeps the location.
    make({1, "Main Plant", 0, "", 0, ""});
    show();
    ASSERT_TRUE(waitUntil([this] { return look("contextRoom") == mainPlantRooms; }));
    pick("contextRoom", "Grinding Room");
    ASSERT_TRUE(waitUntil([this] { return look("contextEquipment").startsWith("Select equipment: "); }));
    pick("contextEquipment", "Walk-in Chiller Unit 1");
    pick("contextRoom", "Packing Hall");
    EXPECT_TRUE(card->chosen() == (EmPlace{1, "Main Plant", 4, "Packing Hall", 0, ""}));
    EXPECT_TRUE(waitUntil([this] {
        return look("contextEquipment") == "Select equipment: Vacuum Packer 1, Scald Tank 1, Scald Tank 3";
    }));
}

TEST_F(ScheduleContextScreen, NoLocationIsRefusedAlsoWhileTheListHasFailed)
{
    // The reply itself succeeds, but its rows are bare numbers instead of objects, which the card
    // has to treat as a failed list.
    sim.setFault(locationsProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array({1, 2}))));
    make({});
    show();
    ASSERT_TRUE(waitUntil([this] { return look("contextLocation") == "failed"; }));
    EXPECT_FALSE(card->validate());
    EXPECT_TRUE(visible("contextLocation_error"));
    EXPECT_EQ(card->findChild<QLabel *>("contextLocation_error")->text(), "Location is required");

    sim.clearFault(locationsProcedure);
    QTest::mouseClick(card->findChild<QPushButton *>("contextLocation_retry"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return look("contextLocation") == locationList; }));
    // Having the list is not enough: validation still refuses until an entry is chosen, and the
    // pick that follows takes the error away without another validate().
    EXPECT_FALSE(card->validate());
    pick("contextLocation", "Cold Storage");
    EXPECT_FALSE(visible("contextLocation_error"));
    EXPECT_TRUE(card->validate());
    // A fixed location needs no list.
    make({4, "Retail Store South", 0, "", 0, ""});
    EXPECT_TRUE(card->validate());
}

TEST_F(ScheduleContextScreen, AListForAnEarlierChoiceIsDropped)
{
    const struct {
        const char *list;
        const QString &procedure;
        const char *field;
        EmPlace fixed;
        const char *earlier;
        Json earlierRequest;
        const char *later;
        QString laterList;
    } cases[] = {
        {"rooms",
         roomsProcedure,
         "contextRoom",
         {},
         "Main Plant",
         Json{{"ID", "1"}},
         "Cold Storage",
         "Select room: Chiller A, Chiller B, Blast Freezer, Loading Dock"},
        {"equipment",
         equipmentProcedure,
         "contextEquipment",
         {1, "Main Plant", 0, "", 0, ""},
         "Grinding Room",
         Json{{"paging_page", 1}, {"paging_limit", 100}, {"selectedRoom", 3}},
         "Cutting Room",
         "Select equipment: Band Saw 1, Slicer 3, Walk-in Chiller Unit 3, Brine Injector 1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        make(c.fixed);
        show();
        // The field above is the first one the opener left open: with location 1 fixed it is the
        // room, and with nothing fixed it is the location.
        const char *above = c.fixed.locationId > 0 ? "contextRoom" : "contextLocation";
        ASSERT_TRUE(
            waitUntil([&] { return dropdown(above)->isVisibleTo(card) && dropdown(above)->count() > 1; }));
        // Only the earlier choice's reply is held back, so it comes in after the later one. The
        // pause must be set before the first pick, and lifted only once that request has been
        // recorded, or both would be answered quickly and nothing would arrive late.
        sim.setFault(c.procedure, GatewaySim::Fault::delay(200));
        pick(above, c.earlier);
        ASSERT_TRUE(waitUntil([&] { return sim.argumentsOf(c.procedure).contains(c.earlierRequest); }));
        sim.clearFault(c.procedure);
        pick(above, c.later);
        ASSERT_TRUE(waitUntil([&] { return look(c.field) == c.laterList; }));
        ASSERT_TRUE(waitUntil([this] { return allAnswered(); }));
        // The same look is checked a second time on purpose. The first wait may end before the
        // delayed reply is in; once every call is answered, a late list that was wrongly accepted
        // would show here.
        EXPECT_EQ(look(c.field), c.laterList);
    }
}

} // namespace
