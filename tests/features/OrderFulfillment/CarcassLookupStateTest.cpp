// The cooler-register record, the merge of lookups and the lookup state against the stand-in's register.

#include "../ZizirOrders/SentTexts.h"
#include "ApiEnvelope.h"
#include "ClientFixture.h"
#include "TestUtils.h"
#include "features/OrderFulfillment/State/CarcassScannerNotifier.h"

using TestUtils::await;

namespace {

// Passed to sentTexts and setFault to single out the register search, so it has to match the
// procedure the notifier calls.
const QString SearchCall = QStringLiteral("dbo.sp_mb_ZURivuze_Search");

// A record told apart by its ID alone, with the other fields at their defaults. That is enough for
// the merge cases, which compare IDs.
ZURivuzeModel record(qint64 id)
{
    ZURivuzeModel r;
    r.ID = id;
    return r;
}

// IDs run upwards from `first`: records(100, 3) holds 100, 101 and 102.
QList<ZURivuzeModel> records(qint64 first, qint64 count)
{
    QList<ZURivuzeModel> list;
    for (qint64 id = first; id < first + count; ++id)
        list << record(id);
    return list;
}

// Keeps order and repeats, so comparing two of these lists checks positions as well as membership.
QList<qint64> idsOf(const QList<ZURivuzeModel> &list)
{
    QList<qint64> ids;
    for (const ZURivuzeModel &r : list)
        ids << r.ID;
    return ids;
}

} // namespace

TEST(ZURivuzeRecord, ReadsKeysAsWrittenWithDefaultsFlagsAndDerivedValues)
{
    // Missing keys are no error: an empty object reads as the default record.
    const ZURivuzeModel blank = ZURivuzeModel::fromJson(Json::object());
    EXPECT_EQ(blank, ZURivuzeModel{});

    // A flag is set by the integer 1 and stays false for true, 2 and "1" without failing the
    // record. A null text reads as an empty one.
    const ZURivuzeModel side = ZURivuzeModel::fromJson(JsonUtil::parse(QStringLiteral(
        R"({"ID":7,"Serial":1234567890,"Weight":0,"SideNumber":2,"SideWeight":301.5,"originalWeight":603,
            "DateLogged":"2026-12-05T06:30:00","Updatedby":"mk","isCWSOName":"x","tag_NoTounge":1,
            "tag_GrassFed":true,"IsBoxed":2,"tag_NoHeart":"1","PartName":null,"CustomNumber":"C-1"})")));
    EXPECT_EQ(side.ID, 7);
    EXPECT_EQ(side.Serial, 1234567890);
    EXPECT_EQ(side.Updatedby, "mk");
    EXPECT_EQ(side.isCWSOName, "x");
    EXPECT_EQ(side.CustomNumber, "C-1");
    EXPECT_EQ(side.PartName, "");
    EXPECT_TRUE(side.tag_NoTounge);
    EXPECT_FALSE(side.tag_GrassFed) << "JSON true is not the integer 1";
    EXPECT_FALSE(side.IsBoxed);
    EXPECT_FALSE(side.tag_NoHeart);
    // Weight is 0 here, so the side's 301.5 counts. In the second record Weight is 640 and wins
    // over a SideWeight of 1.
    EXPECT_EQ(side.partWeight(), 301.5);
    EXPECT_EQ(side.originalWeight, 603.0);
    EXPECT_EQ(side.slaughterDate(), "2026-12-05");

    ZURivuzeModel whole;
    whole.Weight = 640;
    whole.SideWeight = 1;
    // Shorter than a full date, so slaughterDate gives it back whole instead of cutting it at ten
    // characters.
    whole.DateLogged = QStringLiteral("2026-12");
    EXPECT_EQ(whole.partWeight(), 640.0);
    EXPECT_EQ(whole.slaughterDate(), "2026-12");
}

TEST(ZURivuzeRecord, AValueOfTheWrongKindFailsTheRecord)
{
    // Unlike the flags, numbers and texts are strict: a quoted number, a fraction for an ID, a
    // number for a text and an array in place of the object each throw.
    for (const char *text : {R"({"Serial":"1234567890"})", R"({"ID":2.5})", R"({"Weight":"1"})",
                             R"({"PartName":5})", R"({"SideNumber":true})", R"([1])"}) {
        EXPECT_THROW(ZURivuzeModel::fromJson(JsonUtil::parse(QString::fromUtf8(text))),
                     JsonUtil::JsonReadError)
            << text;
    }
}

TEST(MergeLookupResults, PutsFreshFirstDropsTheirOldCopiesAndKeepsTwenty)
{
    // The cap of twenty counts fresh records first: 3 new ones leave room for 17 of the 19 held,
    // so 18 and 19 fall off the end. A fresh ID removes its held copy, but repeats within the
    // fresh list are left alone.
    const struct {
        const char *name;
        QList<ZURivuzeModel> existing, fresh;
        QList<qint64> merged;
    } cases[] = {
        {"19 held and 3 new", records(1, 19), records(100, 3),
         QList<qint64>{100, 101, 102} + idsOf(records(1, 17))},
        {"a repeated ID moves up", records(1, 4), {record(3)}, {3, 1, 2, 4}},
        {"fresh repeats stay", records(1, 2), {record(9), record(9)}, {9, 9, 1, 2}},
        {"nothing held", {}, records(1, 25), idsOf(records(1, 20))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(idsOf(mergeLookupResults(c.existing, c.fresh)), c.merged) << c.name;
}

namespace {

class CarcassLookup : public ClientFixture {
protected:
    void SetUp() override
    {
        storeServer();
        // Watched rather than read, because the state is dropped once its last listener goes.
        notifier = container.watch(carcassScannerProvider);
    }
    // Goes through the current watch on each call, so it follows a test that resets the notifier
    // and watches again.
    const CarcassLookupState &state() { return notifier->state(); }

    Watch<CarcassScannerNotifier> notifier;
};

} // namespace

TEST_F(CarcassLookup, LookupsSendTheIdentifierOrRefuseItWithoutACall)
{
    // beefBison picks the key: true sends a whole number as Serial, false sends trimmed text as
    // CarcassNumber. A serial must be above zero and fit the number type, which 25 digits do not.
    // A refusal quotes the raw text with its blanks, while "not found" shows the identifier. An
    // empty category leaves AnimalCategory out.
    const struct {
        const char *raw;
        std::optional<QString> category;
        bool beefBison;
        const char *sent; // nullptr: nothing is sent
        const char *message;
        QList<qint64> ids;
    } cases[] = {
        {"  1234567890 ",
         QStringLiteral("Beef"),
         true,
         R"({"Serial":1234567890,"AnimalCategory":"Beef"})",
         nullptr,
         {1001, 1002}},
        {"0", QStringLiteral("Beef"), true, nullptr, R"(Invalid serial: "0")", {}},
        {"-5", QStringLiteral("Beef"), true, nullptr, R"(Invalid serial: "-5")", {}},
        {"1234567890123456789012345",
         QStringLiteral("Beef"),
         true,
         nullptr,
         R"(Invalid serial: "1234567890123456789012345")",
         {}},
        {"12a4", std::nullopt, true, nullptr, R"(Invalid serial: "12a4")", {}},
        {"   ", QStringLiteral("Pork"), false, nullptr, R"(Invalid carcass #: "   ")", {}},
        {" 4471 ", QString(), false, R"({"CarcassNumber":"4471"})", nullptr, {1007}},
        {"9999",
         QStringLiteral("Pork"),
         false,
         R"({"CarcassNumber":"9999","AnimalCategory":"Pork"})",
         "Carcass # 9999 not found in ZU Rivuze.",
         {}},
        {"555",
         QStringLiteral("Bison"),
         true,
         R"({"Serial":555,"AnimalCategory":"Bison"})",
         "Serial 555 not found in ZU Rivuze.",
         {}},
    };
    for (const auto &c : cases) {
        // Lookups add to the results already held, so the watch is dropped and taken anew.
        // Otherwise the 1001 and 1002 of the first case would still be there in the second, which
        // expects none.
        notifier.reset();
        notifier = container.watch(carcassScannerProvider);
        sim.clearRequests();
        // Not awaited yet: the coroutine has run up to its first wait, so a lookup that sends
        // something already shows as loading, and a refused one does not.
        QCoro::Task<> running = notifier->lookup(QString::fromUtf8(c.raw), c.category, c.beefBison);
        EXPECT_EQ(state().isLoading, c.sent != nullptr) << c.raw << ": loading before the first wait";
        await(std::move(running));
        const QStringList expected = c.sent ? QStringList{QString::fromUtf8(c.sent)} : QStringList{};
        EXPECT_EQ(sentTexts(sim, SearchCall), expected) << c.raw;
        EXPECT_FALSE(state().isLoading) << c.raw;
        EXPECT_EQ(state().errorMessage.value_or("none"), c.message ? QString::fromUtf8(c.message) : "none")
            << c.raw;
        EXPECT_EQ(idsOf(state().results), c.ids) << c.raw;
    }
}

TEST_F(CarcassLookup, LookupsMergeNewestFirstAndAFailureKeepsTheResults)
{
    await(notifier->lookup(QStringLiteral("889"), QStringLiteral("Pork"), false));
    await(notifier->lookup(QStringLiteral("4471"), QStringLiteral("Pork"), false));
    // 889 brought 1008 and 1009, then 4471 put 1007 in front. Looking 889 up again moves its two
    // records back to the front without doubling them.
    EXPECT_EQ(idsOf(state().results), (QList<qint64>{1007, 1008, 1009}));
    await(notifier->lookup(QStringLiteral("889"), QStringLiteral("Pork"), false));
    EXPECT_EQ(idsOf(state().results), (QList<qint64>{1008, 1009, 1007}));

    // A wrong kind in a reply, a server refusal and a reply that is no array fail with the results kept.
    Json bad = sim.data().table(QStringLiteral("zu_rivuze"))[0];
    // The rest of the row is as the register holds it, so the quoted serial is what makes the
    // reply unreadable.
    bad["Serial"] = "1234567890";
    // Replies that cannot be read give a message starting with "Error: ", while a refusal shows
    // the server's own words. Just the start is compared, since the remainder depends on the
    // reader.
    const struct {
        GatewaySim::Fault fault;
        const char *start;
    } failures[] = {
        {GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array({bad}))), "Error: "},
        {GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("Register offline"))),
         "Register offline"},
        {GatewaySim::Fault::forcedReply(ApiEnvelope::make(1, "OK", "", QStringLiteral("{}"))), "Error: "},
    };
    for (const auto &f : failures) {
        sim.setFault(SearchCall, f.fault);
        await(notifier->lookup(QStringLiteral("1234567890"), QStringLiteral("Beef")));
        EXPECT_TRUE(state().errorMessage && state().errorMessage->startsWith(QLatin1String(f.start)))
            << state().errorMessage.value_or("none").toStdString();
        EXPECT_EQ(idsOf(state().results), (QList<qint64>{1008, 1009, 1007}));
    }
}

TEST_F(CarcassLookup, SearchesReplaceTheResultsUncappedAndAnEmptyOneKeepsThem)
{
    await(notifier->lookup(QStringLiteral("4471"), QStringLiteral("Pork"), false));
    await(notifier->search(Json{{"Weight", 450.5}, {"AnimalCategory", nullptr}}));
    // 26 is above the twenty that merged lookups keep, which shows that a search does not go
    // through that cap.
    EXPECT_EQ(state().results.size(), 26);
    EXPECT_EQ(state().results.front().ID, 1100);
    EXPECT_FALSE(state().errorMessage);

    // An empty reply sets the message but leaves the 26 records of the search before it in place.
    await(notifier->search(Json{{"CarcassNumber", "nope"}, {"AnimalCategory", "Pork"}}));
    EXPECT_EQ(state().results.size(), 26);
    EXPECT_EQ(state().errorMessage.value_or("none"), "No records found.");
    EXPECT_EQ(sentTexts(sim, SearchCall).last(), R"({"CarcassNumber":"nope","AnimalCategory":"Pork"})");
}

TEST_F(CarcassLookup, TheStateGoesWithItsLastListener)
{
    await(notifier->lookup(QStringLiteral("4471"), QStringLiteral("Pork"), false));
    notifier.reset();
    // The state may outlive the reset by a moment. Watching again too early could pick up the old
    // state with its result, so the container is polled until it is gone.
    ASSERT_TRUE(TestUtils::waitUntil([&] { return !container.exists(carcassScannerProvider); }));
    notifier = container.watch(carcassScannerProvider);
    EXPECT_EQ(state(), CarcassLookupState{});
}
