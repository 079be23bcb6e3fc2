/*
 * Checks boxes against real files: the exact bytes written, what a fresh store reads back, how
 * damage is repaired, when compaction runs and what a failed write leaves behind. Many tests write
 * through open() and then call reopen(), which drops the store and reads the file in a new one, so
 * that the later checks see the disk and not memory. Box references from before a reopen must not
 * be used after it; what is needed from the old box has to be taken first.
 */
#include "BoxTestSupport.h"

#include "data/StoredUserMenuAccessAdapter.h"
#include "lib/zone/Zone.h"

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// Varies only the menu code and the view right. The view is a QVariant because callers pass a
// boolean or a 64-bit integer, and both must come back from the file.
StoredUserMenuAccess rightsRow(const QString &menu, QVariant view)
{
    return {QStringLiteral("P_STAFF"),
            menu,
            QStringLiteral("EQM"),
            view,
            false,
            QVariant::fromValue(qint64(1)),
            false,
            qint64(0),
            false,
            false};
}

using BoxStoreTest = BoxStoreFixture;

TEST_F(BoxStoreTest, ReadsHandBuiltFramesAndWritesTheSameBytes)
{
    writeFile(dataPath(settingsBox), endpointPathFrame() + timeoutFrame());
    Box &box = open(settingsBox);
    EXPECT_EQ(box.get("endpointPath"), QVariant(QStringLiteral("/MobileApi/api")));
    // The frame holds 900 as an eight-byte double. The type byte in front of it is what turns it
    // back into an integer.
    EXPECT_EQ(box.get("timeoutInSeconds").typeId(), QMetaType::LongLong);
    EXPECT_EQ(box.get("timeoutInSeconds").toLongLong(), 900);
    EXPECT_TRUE(s_console.isEmpty());
}

TEST_F(BoxStoreTest, WritesTheReferenceBytes)
{
    Box &box = open(settingsBox);
    TestUtils::await(box.put("endpointPath", QStringLiteral("/MobileApi/api")));
    TestUtils::await(box.put("timeoutInSeconds", 900));
    // Compared as hex so that a failure shows readable bytes.
    EXPECT_EQ(fileBytes(settingsBox).toHex(), (endpointPathFrame() + timeoutFrame()).toHex());
}

TEST_F(BoxStoreTest, ChangesAreVisibleAtOnceAndReachTheFileInOrder)
{
    Box &box = open(settingsBox);
    // Started but not awaited: twenty writes to one key queue up while the box in memory already
    // holds the last.
    for (int i = 0; i < 20; ++i)
        Zone::spawn(box.put("endpointIpAddress", QStringLiteral("host-%1").arg(i)));
    Zone::spawn(box.put("localEndpoint", QStringLiteral("10.0.0.5")));
    Zone::spawn(box.deleteKey("localEndpoint"));
    EXPECT_EQ(box.get("endpointIpAddress").toString(), QStringLiteral("host-19"));
    EXPECT_FALSE(box.containsKey("localEndpoint"));
    EXPECT_TRUE(fileBytes(settingsBox).isEmpty()); // nothing written before the loop turns

    Box &again = reopen(settingsBox);
    EXPECT_EQ(again.get("endpointIpAddress").toString(), QStringLiteral("host-19"));
    EXPECT_FALSE(again.containsKey("localEndpoint"));
    // Counts frames whose value no longer holds. The frame that records the deletion is not
    // counted itself, or this would be 21.
    EXPECT_EQ(again.deletedEntries(), 20); // 19 overwritten, one deleted
}

TEST_F(BoxStoreTest, AbsentKeyGivesTheDefaultStoredNoneGivesNone)
{
    Box &box = open(settingsBox);
    TestUtils::await(box.put("cleared", QVariant()));
    Box &again = reopen(settingsBox);
    EXPECT_EQ(again.get("missing", QStringLiteral("fallback")), QVariant(QStringLiteral("fallback")));
    EXPECT_TRUE(again.containsKey("cleared"));
    // A stored invalid QVariant is a value of its own. The default stands in only for a key that
    // is absent, so it must not appear here.
    EXPECT_FALSE(again.get("cleared", QStringLiteral("fallback")).isValid());
}

TEST_F(BoxStoreTest, IntegersTravelAsDoubles)
{
    // One more than a double can hold exactly: 9007199254740993 is rounded to 9007199254740992 on
    // its way through the file.
    const qint64 big = (qint64(1) << 53) + 1;
    Box &box = open(settingsBox);
    TestUtils::await(box.put("big", QVariant::fromValue(big)));
    TestUtils::await(box.put("negative", -5));
    TestUtils::await(box.put("real", 2.0));
    Box &again = reopen(settingsBox);
    EXPECT_EQ(again.get("big").toLongLong(), qint64(1) << 53);
    EXPECT_EQ(again.get("negative").toLongLong(), -5);
    // A whole real must not come back as an integer, though both are stored as doubles; the stored
    // type keeps 2.0 and 2 apart.
    EXPECT_EQ(again.get("real").typeId(), QMetaType::Double);
}

TEST_F(BoxStoreTest, ValuesOfEveryKindSurviveAReopen)
{
    QVariantMap map{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QStringList{QStringLiteral("x")}}};
    const QList<std::pair<BoxKey, QVariant>> values{
        {"bool", true},
        {"text", QStringLiteral("Zürich ✓")},
        {"bytes", QByteArray("\x00\x01\xff", 3)},
        {"ints", QVariant::fromValue(QList<qint64>{1, -2, 3})},
        {"reals", QVariant::fromValue(QList<double>{0.5, -1.25})},
        {"bools", QVariant::fromValue(QList<bool>{true, false})},
        {"texts", QStringList{QStringLiteral("a"), QString()}},
        {"mixed", QVariantList{QVariant::fromValue(qint64(1)), QStringLiteral("two"), QVariant(), 3.5}},
        {"map", map},
        {7, QVariant::fromValue(rightsRow(QStringLiteral("M"), true))},
    };
    TestUtils::await(open(settingsBox).putAll(values));
    Box &again = reopen(settingsBox);
    for (const auto &[key, value] : values) {
        // The row under the integer key is left out here and compared field by field below.
        if (key.isInt())
            continue;
        EXPECT_EQ(again.get(key), value) << key.toString().toStdString();
    }
    const auto row = again.get(7).value<StoredUserMenuAccess>();
    EXPECT_EQ(row.menuCode, QStringLiteral("M"));
    EXPECT_EQ(row.hasView, QVariant(true));
    EXPECT_EQ(row.hasEdit.toLongLong(), 1);
    // The right was stored as the integer 1 and not as true, and has to keep that type.
    EXPECT_EQ(row.hasEdit.typeId(), QMetaType::LongLong);
}

TEST_F(BoxStoreTest, RightsRowsComeBackInServerOrder)
{
    const QString rights = AppBoxes::userAccessCache;
    Box &box = open(rights);
    // The menu codes are out of alphabetical order, so a box that sorted by content would fail the
    // check on the order.
    const QVariantList rows{QVariant::fromValue(rightsRow(QStringLiteral("C"), true)),
                            QVariant::fromValue(rightsRow(QStringLiteral("A"), qint64(1))),
                            QVariant::fromValue(rightsRow(QStringLiteral("B"), false))};
    EXPECT_EQ(TestUtils::await(box.addAll(rows)), (QList<quint32>{0, 1, 2}));
    Box &again = reopen(rights);
    QStringList order;
    for (const QVariant &v : again.values())
        order << v.value<StoredUserMenuAccess>().menuCode;
    EXPECT_EQ(order, (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
    // Numbering goes on from the keys found in the file: 0 to 2 are taken, so the fresh store must
    // give 3.
    EXPECT_EQ(TestUtils::await(again.addAll({QVariant::fromValue(rightsRow(QStringLiteral("D"), true))})),
              QList<quint32>{3});
}

TEST_F(BoxStoreTest, KeysSortIntegersFirstThenTexts)
{
    Box &box = open(settingsBox);
    // Written out of order. As texts \"10\" would come before \"2\"; integer keys have to be
    // compared as numbers.
    TestUtils::await(box.putAll({{"b", 1}, {10, 2}, {"a", 3}, {2, 4}}));
    QStringList keys;
    for (const BoxKey &k : box.keys())
        keys << k.toString();
    EXPECT_EQ(keys, (QStringList{"2", "10", "a", "b"}));
}

// A reopened box holds what its writes left, whatever the key order they came in: the same keys in key
// order, each found with its value, the same count of obsolete frames, added values numbered on alike.
TEST_F(BoxStoreTest, AReopenedBoxHoldsWhatWasWrittenInAnyKeyOrder)
{
    const std::optional<QVariant> deleted;
    const struct {
        const char *name;
        QList<std::pair<BoxKey, std::optional<QVariant>>> writes; // none: a deletion
        QStringList keys;
        // Frames overtaken by a later write to their key. In the third case 12 is deleted and 3
        // rewritten, which makes two; the deletion's own frame does not count.
        int obsolete;
        // Key that the next added value must get: one above the largest integer key written, even
        // if that was deleted since (12 was, so 13), and 0 where there were only text keys.
        quint32 nextAdded;
    } cases[] = {
        {"texts backwards", {{"d", 1}, {"c", 2}, {"b", 3}, {"a", 4}}, {"a", "b", "c", "d"}, 0, 0},
        {"rewrites and deletions between",
         {{"b", 1}, {"a", 1}, {"b", 2}, {"a", deleted}, {"c", 5}, {"a", 3}, {"c", deleted}},
         {"a", "b"},
         3,
         0},
        {"integers out of order, the largest deleted",
         {{7, 1}, {3, 2}, {"t", 0}, {12, 3}, {5, 4}, {12, deleted}, {3, 9}},
         {"3", "5", "7", "t"},
         2,
         13},
        {"everything deleted", {{2, 1}, {1, 1}, {2, deleted}, {1, deleted}}, {}, 2, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a file, so neither old frames nor the old numbering reach its
        // counts.
        TestUtils::await(store->deleteBoxFromDisk(settingsBox));
        Box &box = open(settingsBox);
        for (const auto &[key, value] : c.writes)
            TestUtils::await(value ? box.put(key, *value) : box.deleteKey(key));
        // Taken before the reopen, which closes the box it comes from.
        const QVariantList values = box.values();

        Box &again = reopen(settingsBox);
        QStringList keys;
        for (const BoxKey &key : again.keys())
            keys << key.toString();
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(again.values(), values);
        for (qsizetype i = 0; i < values.size(); ++i)
            EXPECT_EQ(again.get(again.keys()[i]), values[i]) << keys[i].toStdString();
        // Goes through all keys written, so that a deleted one which came back after the reopen is
        // noticed as well.
        for (const auto &[key, value] : c.writes)
            EXPECT_EQ(again.containsKey(key), keys.contains(key.toString())) << key.toString().toStdString();
        EXPECT_EQ(again.deletedEntries(), c.obsolete);
        // Comes last because it adds an entry, which would upset the checks above.
        EXPECT_EQ(TestUtils::await(again.addAll({QStringLiteral("added")})), QList<quint32>{c.nextAdded});
    }
    EXPECT_TRUE(s_console.isEmpty());
}

TEST_F(BoxStoreTest, StrayBytesAtTheEndAreCutOff)
{
    // Three bytes are too few even for the four-byte length that begins a frame.
    writeFile(dataPath(settingsBox), endpointPathFrame() + QByteArray("\x01\x02\x03", 3));
    Box &box = open(settingsBox);
    EXPECT_EQ(s_console, QStringList{QStringLiteral("Recovering corrupted box.")});
    EXPECT_EQ(box.get("endpointPath").toString(), QStringLiteral("/MobileApi/api"));
    EXPECT_EQ(fileBytes(settingsBox), endpointPathFrame());
    EXPECT_TRUE(damagedCopies().isEmpty());
    EXPECT_EQ(cutTail(), QByteArray("\x01\x02\x03", 3));
    EXPECT_TRUE(box.recoveryNote().contains(QLatin1String("copied to"))) << qPrintable(box.recoveryNote());
    // Three bytes name no key: any key may have lost a change, each told once.
    EXPECT_TRUE(box.takeCutChange("endpointPath"));
    EXPECT_FALSE(box.takeCutChange("endpointPath"));
    EXPECT_TRUE(box.takeCutChange("timeoutInSeconds"));
}

TEST_F(BoxStoreTest, AFlippedBitLosesTheFrameAndEverythingAfterIt)
{
    QByteArray second = timeoutFrame();
    // Byte 10 lies in the key: four length bytes, the key's type and its length come first, so
    // this is the fifth letter and \"timeout\" turns into \"timekut\". The checksum no longer
    // fits.
    second[10] = static_cast<char>(second[10] ^ 0x04);
    writeFile(dataPath(settingsBox), endpointPathFrame() + second + endpointPathFrame());
    Box &box = open(settingsBox);
    EXPECT_EQ(s_console, QStringList{QStringLiteral("Recovering corrupted box.")});
    // The third frame is intact but follows the damaged one, so it is cut as well. Its key
    // survives through the first frame.
    EXPECT_EQ(box.length(), 1);
    EXPECT_FALSE(box.containsKey("timeoutInSeconds"));
    EXPECT_EQ(fileBytes(settingsBox), endpointPathFrame());
    // What was cut is kept aside. The flip mangled the frame's key, which the kept frames do not hold:
    // any key may have lost a change, each told once.
    EXPECT_EQ(cutTail(), second + endpointPathFrame());
    EXPECT_TRUE(box.recoveryNote().contains(QLatin1String("copied to"))) << qPrintable(box.recoveryNote());
    EXPECT_TRUE(box.takeCutChange("timeoutInSeconds"));
    EXPECT_FALSE(box.takeCutChange("timeoutInSeconds"));
    // This key was never in the file; it is in doubt only because the damaged key could have been
    // any.
    EXPECT_TRUE(box.takeCutChange("user_order_7"));
    // The next opening finds a sound file: nothing more is cut or told.
    Box &again = reopen(settingsBox);
    EXPECT_FALSE(again.takeCutChange("timeoutInSeconds"));
    EXPECT_TRUE(again.recoveryNote().isEmpty());
}

// A flip in the value of a key the kept frames hold names that key alone.
TEST_F(BoxStoreTest, AChangeCutWithADamagedValueIsKnownByItsKey)
{
    QByteArray later = timeoutFrame();
    // The last four bytes are the checksum and the eight before them the number, so the sixth from
    // the end belongs to the value and the key stays readable.
    later[later.size() - 6] = static_cast<char>(later[later.size() - 6] ^ 0x01);
    writeFile(dataPath(settingsBox), endpointPathFrame() + timeoutFrame() + later);
    Box &box = open(settingsBox);
    // The older frame of the same key is kept, so its value is back in force; only the later
    // change is lost.
    EXPECT_EQ(box.get("timeoutInSeconds").toLongLong(), 900);
    EXPECT_EQ(cutTail(), later);
    // The damaged frame's key is one the kept frames hold, so it is believed, and no other key
    // comes into doubt.
    EXPECT_FALSE(box.takeCutChange("endpointPath"));
    EXPECT_TRUE(box.takeCutChange("timeoutInSeconds"));
    EXPECT_FALSE(box.takeCutChange("timeoutInSeconds"));
}

// A frame whose checksum holds but whose content cannot be read: the opening succeeds, the file is kept
// aside as it was, and the frames before it survive. The changes cut are noted as for a torn frame: the
// unreadable frame's key (its checksum vouches for it) and those of the frames after it; a key that
// cannot be read leaves any key in doubt.
TEST_F(BoxStoreTest, AnUnreadableSoundFrameIsCopiedAsideAndCut)
{
    // Contents that get a matching checksum from frameAround, so that the reader of keys and
    // values has to reject them. In the overrunning text the length says 255 where three bytes are
    // left; in the overrunning key it says 9, again with three left.
    const struct {
        const char *what;
        QByteArray content;
        const char *error;
        std::optional<BoxKey> cutKey; // none: the key cannot be read
    } cases[] = {
        {"unknown key type", QByteArray::fromHex("02616263"),
         "Unsupported key type. Frame might be corrupted.", std::nullopt},
        {"unknown value type", QByteArray::fromHex("010161") + QByteArray(1, char(99)),
         "Cannot read, unknown typeId: 99. Did you forget to register an adapter?", "a"},
        {"unregistered record",
         QByteArray::fromHex("010161") + QByteArray(1, char(32 + 5)) + QByteArray(1, 0),
         "Cannot read, unknown typeId: 37.", "a"},
        {"text overrunning the frame", QByteArray::fromHex("01016104ff000000616263"),
         "past the end of its frame", "a"},
        {"key overrunning the frame", QByteArray::fromHex("0109616263"), "past the end of its frame",
         std::nullopt},
        {"empty frame", QByteArray(), "past the end of its frame", std::nullopt},
        {"rights row without its menu code",
         QByteArray::fromHex("0000000000"
                             "21"
                             "01"
                             "00"
                             "04"
                             "01000000"
                             "50"),
         "Record field 1 is not a text.", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The store goes first so that no box is open while the files of the case before are
        // removed. Old copies would break the count of one below.
        store.reset();
        for (const QString &copy : damagedCopies())
            QFile::remove(dir + QLatin1Char('/') + copy);
        // SetUp clears the lines only once per test, and each case expects exactly one.
        s_console.clear();
        const QByteArray original = endpointPathFrame() + frameAround(c.content) + timeoutFrame();
        writeFile(dataPath(settingsBox), original);

        Box &box = reopen(settingsBox);
        EXPECT_EQ(box.length(), 1);
        EXPECT_EQ(box.get("endpointPath").toString(), QStringLiteral("/MobileApi/api"));
        EXPECT_EQ(fileBytes(settingsBox), endpointPathFrame());
        EXPECT_EQ(s_console, QStringList{QStringLiteral("Recovering corrupted box.")});
        EXPECT_TRUE(box.recoveryNote().contains(QLatin1String(c.error))) << box.recoveryNote().toStdString();
        const QStringList copies = damagedCopies();
        // Stops here when there is no copy, since first() needs a list that is not empty.
        ASSERT_EQ(copies.size(), 1);
        QFile copy(dir + QLatin1Char('/') + copies.first());
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), original);
        // The kept key is in doubt only when the bad frame's key could not be read, because then
        // it might have been this one.
        EXPECT_EQ(box.takeCutChange("endpointPath"), !c.cutKey);
        // Its frame stands after the unreadable one and was cut with it, so this change is lost in
        // each case, whatever the bad frame's key.
        EXPECT_TRUE(box.takeCutChange("timeoutInSeconds"));
        EXPECT_FALSE(box.takeCutChange("timeoutInSeconds"));
        if (c.cutKey) {
            EXPECT_TRUE(box.takeCutChange(*c.cutKey));
            EXPECT_FALSE(box.takeCutChange(*c.cutKey));
        }
        // The box goes on working after the repair.
        TestUtils::await(box.put("timeoutInSeconds", 60));
        EXPECT_EQ(reopen(settingsBox).get("timeoutInSeconds").toLongLong(), 60);
    }
}

TEST_F(BoxStoreTest, OpeningTheAppBoxesGivesWhatWasRepairedForTheLog)
{
    // The second frame has a matching checksum but a key type that cannot be read, so the opening
    // has to repair the box.
    writeFile(dataPath(AppBoxes::zizirOrderCache),
              endpointPathFrame() + frameAround(QByteArray::fromHex("02")));
    const QStringList notes = TestUtils::await(AppBoxes::openAll(*store));
    // One note for three boxes: those opened without a repair add none.
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes.first().contains(QLatin1String("prefzizirordercache")));
    EXPECT_TRUE(notes.first().contains(QLatin1String("Unsupported key type.")));
    for (const QString &name :
         {AppBoxes::generalSettings, AppBoxes::userAccessCache, AppBoxes::zizirOrderCache})
        EXPECT_TRUE(store->isBoxOpen(name));
}

TEST_F(BoxStoreTest, CompactsAfterTheSixtyFirstRewriteNotTheSixtieth)
{
    for (int key = 0; key < 10; ++key)
        TestUtils::await(open(settingsBox).put(key, key));
    // Size of ten frames that are equally long, since integer keys and integer values take the
    // same room whatever the number. Sizes below can therefore be counted in frames.
    const qint64 tenFrames = fileBytes(settingsBox).size();
    Box &box = reopen(settingsBox); // values read from the file only when asked for
    for (int i = 1; i <= 60; ++i)
        TestUtils::await(box.put(3, 1000 + i));
    EXPECT_EQ(box.deletedEntries(), 60);
    // Ten first frames and sixty rewrites make seventy, seven times the first size: nothing has
    // been compacted yet.
    EXPECT_EQ(fileBytes(settingsBox).size(), tenFrames * 7);

    TestUtils::await(box.put(3, 2000));
    // The sixty-first obsolete frame sets off the compaction, which leaves one frame for each of
    // the ten keys and starts the count again.
    EXPECT_EQ(box.deletedEntries(), 0);
    EXPECT_EQ(fileBytes(settingsBox).size(), tenFrames);
    EXPECT_FALSE(QFile::exists(BoxFiles::compactPath(dir, settingsBox.toLower())));

    TestUtils::await(box.put(4, 44)); // appends after the compacted frames
    Box &again = reopen(settingsBox);
    EXPECT_TRUE(s_console.isEmpty());
    EXPECT_EQ(again.get(3).toLongLong(), 2000);
    EXPECT_EQ(again.get(4).toLongLong(), 44);
    EXPECT_EQ(again.get(9).toLongLong(), 9);
    // Only the old frame of key 4 is obsolete; the rewrites of key 3 went with the compaction.
    EXPECT_EQ(again.deletedEntries(), 1);
}

TEST_F(BoxStoreTest, AnEmptiedBoxCompactsOnceTheCountPassesSixty)
{
    Box &box = open(settingsBox);
    // Each turn leaves one obsolete frame, the value just deleted; putting an absent key overtakes
    // nothing. The count reaches 61 with the last deletion, and the compaction then has no entry
    // to write.
    for (int i = 0; i < 61; ++i) {
        TestUtils::await(box.put("k", i));
        TestUtils::await(box.deleteKey("k"));
    }
    EXPECT_EQ(box.length(), 0);
    EXPECT_EQ(box.deletedEntries(), 0);
    EXPECT_TRUE(fileBytes(settingsBox).isEmpty());
}

TEST_F(BoxStoreTest, OnlyACompactionFileLeftIsRestored)
{
    // There is no data file, so the compacted one is the only copy of the entries and must take
    // its place.
    writeFile(BoxFiles::compactPath(dir, settingsBox.toLower()), endpointPathFrame());
    Box &box = open(settingsBox);
    EXPECT_EQ(s_console, QStringList{QStringLiteral("Restoring compacted file.")});
    EXPECT_EQ(box.get("endpointPath").toString(), QStringLiteral("/MobileApi/api"));
    EXPECT_EQ(fileBytes(settingsBox), endpointPathFrame());
    EXPECT_FALSE(QFile::exists(BoxFiles::compactPath(dir, settingsBox.toLower())));
}

TEST_F(BoxStoreTest, ALeftoverCompactionFileBesideTheDataFileIsDropped)
{
    writeFile(dataPath(settingsBox), timeoutFrame());
    writeFile(BoxFiles::compactPath(dir, settingsBox.toLower()), endpointPathFrame());
    Box &box = open(settingsBox);
    // With both files present the data file counts, and the entries of the compaction file must
    // not be mixed in.
    EXPECT_TRUE(box.containsKey("timeoutInSeconds"));
    EXPECT_FALSE(box.containsKey("endpointPath"));
    EXPECT_FALSE(QFile::exists(BoxFiles::compactPath(dir, settingsBox.toLower())));
}

TEST_F(BoxStoreTest, DeletingABoxRemovesItsFiles)
{
    Box &box = open(settingsBox);
    TestUtils::await(box.put("a", 1));
    TestUtils::await(store->deleteBoxFromDisk(settingsBox));
    EXPECT_FALSE(store->isBoxOpen(settingsBox));
    EXPECT_FALSE(QFile::exists(dataPath(settingsBox)));
    EXPECT_FALSE(QFile::exists(BoxFiles::lockPath(dir, settingsBox.toLower())));
    // Opening the name again must give a new, empty box and not the entries of the deleted one.
    EXPECT_EQ(open(settingsBox).length(), 0);
}

TEST_F(BoxStoreTest, NamesAreCaseInsensitiveAndFilesLowerCase)
{
    Box &box = open(settingsBox);
    // Compares addresses: another spelling has to give the same box, since two boxes on one file
    // would not see each other's writes.
    EXPECT_EQ(&box, &open(QStringLiteral("prefgeneralsettings")));
    EXPECT_EQ(&box, &store->box(QStringLiteral("PREFGENERALSETTINGS")));
    EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/prefgeneralsettings.lock")));
}

TEST_F(BoxStoreTest, AdapterNumbersAreCheckedOnRegistration)
{
    // The fixture has registered the same adapters already, so their numbers collide.
    EXPECT_THROW(AppBoxes::registerAdapters(*store), BoxError); // 0 and 1 are taken
    class Adapter224 : public StoredUserMenuAccessAdapter {
    public:
        // A record's type byte is 32 plus the adapter's number, as in 32 + 5 = 37 above. For 224
        // that would be 256, one more than a byte holds.
        int typeId() const override { return 224; }
    };
    EXPECT_THROW(store->registerAdapter(std::make_shared<Adapter224>()), BoxError);
}

TEST_F(BoxStoreTest, AValueWithoutAdapterChangesNothing)
{
    struct Unknown {};
    Box &box = open(settingsBox);
    EXPECT_THROW(TestUtils::await(box.put("x", QVariant::fromValue(Unknown{}))), BoxFormatError);
    // The refused value must not be left in memory either, where it would be visible without ever
    // reaching the file.
    EXPECT_FALSE(box.containsKey("x"));
    // A text key's length is stored in one byte, so 255 is the longest and 256 must be refused.
    EXPECT_THROW(TestUtils::await(box.put(QString(256, QLatin1Char('k')), 1)), BoxFormatError);
}

#ifdef Q_OS_LINUX
// A real short write: while it lives, the file-size limit lets at most `bytes` into a file.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // limit again without special rights.
        limited.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit holds for the whole process and all files it writes, so objects of this class
    // belong in a small block around the failing write.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    // A copy would put the old limit back while the first object still relies on the lower one.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
};

// Longer than the room any of the limits below leaves, so a batch that holds it cannot fit.
const QString longAddress(500, QLatin1Char('h'));

TEST_F(BoxStoreTest, AFailedAppendLeavesFileAndMemoryAsBefore)
{
    Box &box = open(settingsBox);
    TestUtils::await(
        box.putAll({{"endpointPath", QStringLiteral("/MobileApi/api")}, {"timeoutInSeconds", 900}}));
    const QByteArray before = fileBytes(settingsBox);
    {
        FileSizeLimit limit(before.size() + 10);
        // Changes one key and adds another, so that undoing it has to bring back an old value and
        // also remove a new entry.
        auto failing = box.putAll({{"timeoutInSeconds", 60}, {"endpointIpAddress", longAddress}});
        EXPECT_EQ(box.get("timeoutInSeconds").toLongLong(), 60); // visible at once
        EXPECT_THROW(TestUtils::await(std::move(failing)), BoxError);
    }
    // Bytes that did get into the file before the limit have to be cut off again, or the next
    // append would stand behind a torn frame.
    EXPECT_EQ(fileBytes(settingsBox), before);
    EXPECT_EQ(box.get("timeoutInSeconds").toLongLong(), 900);
    EXPECT_FALSE(box.containsKey("endpointIpAddress"));
    // The overwritten frame is valid again, so it must not stay counted as obsolete.
    EXPECT_EQ(box.deletedEntries(), 0);

    // The limit is gone by now, and the box has to accept writes after the failure without being
    // opened again.
    TestUtils::await(box.put("timeoutInSeconds", 30));
    Box &again = reopen(settingsBox);
    EXPECT_TRUE(s_console.isEmpty());
    EXPECT_EQ(again.get("timeoutInSeconds").toLongLong(), 30);
    EXPECT_EQ(again.length(), 2);
}

// A failed deletion puts each entry back in its place among the keys, with its value.
TEST_F(BoxStoreTest, AFailedDeletionPutsTheEntriesBack)
{
    Box &box = open(settingsBox);
    TestUtils::await(box.putAll({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}));
    const QByteArray before = fileBytes(settingsBox);
    {
        FileSizeLimit limit(before.size() + 10); // less than one deletion frame
        // Named in reverse, so entries put back in the order of this list and not of their keys
        // would show below.
        auto failing = box.deleteAll({"c", "b"});
        EXPECT_EQ(box.keys(), (QList<BoxKey>{"a", "d"}));
        EXPECT_THROW(TestUtils::await(std::move(failing)), BoxError);
    }
    EXPECT_EQ(fileBytes(settingsBox), before);
    EXPECT_EQ(box.keys(), (QList<BoxKey>{"a", "b", "c", "d"}));
    EXPECT_EQ(box.values(), (QVariantList{1, 2, 3, 4}));
    EXPECT_EQ(box.get("b"), QVariant(2));
    EXPECT_EQ(box.deletedEntries(), 0);
}

// Batches queued behind a failed one are independent writes: each lands or fails on its own, also where
// they change the same keys, and the box in memory stays the box in the file (its frames' places
// included, which the compaction copies by).
TEST_F(BoxStoreTest, ALaterBatchLandsAfterAnEarlierOneFailed)
{
    Box &box = open(settingsBox);
    TestUtils::await(
        box.putAll({{"endpointPath", QStringLiteral("/MobileApi/api")}, {"timeoutInSeconds", 900}}));
    QByteArray expected = fileBytes(settingsBox);
    {
        // The file has 76 bytes, so 176 are allowed. The middle batch adds 68 and ends at 144; the
        // other two carry the long address and cannot fit.
        FileSizeLimit limit(expected.size() + 100); // room for small batches only
        // All three are queued before the first is awaited, so the later ones are already in
        // memory when the first is undone. Undoing it must not take their values away.
        auto failing = box.putAll({{"timeoutInSeconds", 60}, {"endpointIpAddress", longAddress}});
        auto later = box.putAll({{"timeoutInSeconds", 45}, {"endpointPath", QStringLiteral("/other")}});
        auto failingToo = box.putAll({{"timeoutInSeconds", 10}, {"endpointIpAddress", longAddress}});
        EXPECT_THROW(TestUtils::await(std::move(failing)), BoxError);
        EXPECT_NO_THROW(TestUtils::await(std::move(later)));
        EXPECT_THROW(TestUtils::await(std::move(failingToo)), BoxError);
    }
    const QVariant timeout(45);
    const QVariant path(QStringLiteral("/other"));
    // Builds the expected file by hand: the first two frames, then those of the middle batch in
    // its order, with nothing from the failed ones.
    store->codec().appendFrame(expected, "timeoutInSeconds", &timeout);
    store->codec().appendFrame(expected, "endpointPath", &path);
    EXPECT_EQ(fileBytes(settingsBox).toHex(), expected.toHex());

    const auto expectLanded = [](const Box &b) {
        EXPECT_EQ(b.get("timeoutInSeconds").toLongLong(), 45);
        EXPECT_EQ(b.get("endpointPath").toString(), QStringLiteral("/other"));
        EXPECT_FALSE(b.containsKey("endpointIpAddress"));
        EXPECT_EQ(b.length(), 2);
    };
    expectLanded(box);
    // The middle batch overtook both first frames; the failed batches must add nothing to the
    // count.
    EXPECT_EQ(box.deletedEntries(), 2);
    // Two obsolete frames and 59 more make 61, just enough for a compaction. A wrong count would
    // leave a number other than 0.
    for (int i = 0; i < 59; ++i)
        TestUtils::await(box.put("timeoutInSeconds", 45));
    EXPECT_EQ(box.deletedEntries(), 0) << "not compacted";
    // The compaction copies frames by their places in the file, so a place left wrong by a failed
    // batch would show up in this reopened box.
    expectLanded(reopen(settingsBox));
    EXPECT_TRUE(s_console.isEmpty());
}
// Added values are numbered from the largest key written: the failed batch's keys are not taken again
// while a later batch holds larger ones, in memory as after a reopen.
TEST_F(BoxStoreTest, AddingAfterAFailedAddNumbersOnFromTheLaterBatch)
{
    Box &box = open(QStringLiteral("PrefUserAccessCache"));
    {
        FileSizeLimit limit(100);
        auto failing = box.addAll({longAddress});
        auto later = box.addAll({QStringLiteral("row")});
        EXPECT_THROW(TestUtils::await(std::move(failing)), BoxError);
        // The failed batch had taken 0 when it was queued. The later one keeps the 1 it was given,
        // though 0 never reached the file.
        EXPECT_EQ(TestUtils::await(std::move(later)), QList<quint32>{1});
    }
    // The undone batch must not set the numbering back to 1, which would overwrite the row that
    // landed.
    EXPECT_EQ(TestUtils::await(box.addAll({QStringLiteral("next")})), QList<quint32>{2});
    Box &again = reopen(QStringLiteral("PrefUserAccessCache"));
    // Key 0 stays a gap: the keys in the file are those handed out, not renumbered on opening.
    EXPECT_EQ(again.keys(), (QList<BoxKey>{1, 2}));
    EXPECT_EQ(again.values(), (QVariantList{QStringLiteral("row"), QStringLiteral("next")}));
    EXPECT_EQ(TestUtils::await(again.addAll({QStringLiteral("last")})), QList<quint32>{3});
}
#endif

} // namespace
