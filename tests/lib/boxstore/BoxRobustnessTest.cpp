/*
 * Damages a sound box file with seeded random changes, opens it again and checks how much
 * survives. SetUp records where each frame begins; the tests alter a copy of the bytes and hand it
 * to openMutated, which replaces the folder, opens the box and checks what must hold for any
 * input. The first test changes raw bytes without renewing checksums, the second gives altered
 * content a matching checksum, and the third starts from random bytes. Fixed seeds bring a failing
 * round back on the next run.
 */
#include "BoxTestSupport.h"

#include "data/StoredUserMenuAccessAdapter.h"

#include <QRandomGenerator>
#include <QtEndian>

namespace {

const QString box = QStringLiteral("fuzzed");

// Feeds many damaged versions of one sound file to the opening. Each must open without crashing, keep
// exactly the frames before the first bad or unreadable one, and keep a copy of the file aside when an
// intact frame could not be read, else a copy of the bytes it cut.
class BoxRobustnessTest : public BoxStoreFixture {
protected:
    void SetUp() override
    {
        BoxStoreFixture::SetUp();
        StoredUserMenuAccess row{QStringLiteral("P"),
                                 QStringLiteral("M"),
                                 QStringLiteral("EQM"),
                                 true,
                                 QVariant::fromValue(qint64(1)),
                                 false,
                                 qint64(0),
                                 QVariant(),
                                 true,
                                 false};
        const QVariantList values{QStringLiteral("text"),
                                  QVariant::fromValue(qint64(900)),
                                  2.5,
                                  true,
                                  QVariant(),
                                  QByteArray("bytes"),
                                  QVariant::fromValue(QList<qint64>{1, 2}),
                                  QVariant::fromValue(QList<double>{0.5}),
                                  QVariant::fromValue(QList<bool>{true}),
                                  QStringList{QStringLiteral("a"), QStringLiteral("bc")},
                                  QVariantList{1, QStringLiteral("x"), QVariantList{2.0}},
                                  QVariantMap{{QStringLiteral("k"), QVariantMap{{QStringLiteral("n"), 1}}}},
                                  QVariant::fromValue(row)};
        QList<std::pair<BoxKey, QVariant>> entries;
        for (int i = 0; i < values.size(); ++i)
            entries.append({QStringLiteral("k%1").arg(i, 2, 10, QLatin1Char('0')), values[i]});
        entries.append({42, QStringLiteral("integer key")});
        TestUtils::await(open(box).putAll(entries));
        store.reset();
        sound = fileBytes(box);
        // A frame begins with its whole length, length bytes and checksum included, so adding it
        // gives the next start. A zero length would never end this loop: the file must be sound.
        for (qint64 at = 0; at < sound.size();) {
            frameStarts.append(at);
            at += qFromLittleEndian<quint32>(sound.constData() + at);
        }
        frameStarts.append(sound.size());
    }

    // Counts the frames that end at or before the offset. With starts 0, 30 and 50, an offset of
    // 29 gives 0 and 30 gives 1: a change in a frame's first byte costs that frame but not the one
    // before.
    int framesBefore(qint64 offset) const
    {
        int n = 0;
        while (n + 1 < frameStarts.size() && frameStarts[n + 1] <= offset)
            ++n;
        return n;
    }

    struct Result {
        // Keys in the opened box, or -1 when the opening threw. It equals the number of kept
        // frames only while these have different keys and none is a deletion.
        int kept;
        bool copied;
    };
    // Opens the mutated file and checks what every opening must guarantee.
    Result openMutated(const QByteArray &mutated)
    {
        store.reset();
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        writeFile(dataPath(box), mutated);
        Box *opened = nullptr;
        EXPECT_NO_THROW(opened = &reopen(box));
        if (!opened)
            return {-1, false};
        const QByteArray after = fileBytes(box);
        // The opening may shorten the file but must not rewrite what it keeps.
        EXPECT_TRUE(mutated.startsWith(after));
        const QStringList copies = damagedCopies();
        EXPECT_LE(copies.size(), 1);
        if (!copies.isEmpty()) {
            QFile copy(dir + QLatin1Char('/') + copies.first());
            EXPECT_TRUE(copy.open(QIODevice::ReadOnly));
            EXPECT_EQ(copy.readAll(), mutated);
        }
        // Bytes cut at a damaged or torn frame are kept aside, unless the whole file was.
        const bool cut = after.size() < mutated.size();
        EXPECT_EQ(cutTail(), cut && copies.isEmpty() ? std::optional(mutated.mid(after.size())) : std::nullopt);
        return {opened->length(), !copies.isEmpty()};
    }

    QByteArray sound;
    // Ends with the file's size as an extra entry, so that frame k lies between entries k and k +
    // 1 for the last frame too.
    QList<qint64> frameStarts;
};

TEST_F(BoxRobustnessTest, DamageKeepsTheFramesBeforeIt)
{
    QRandomGenerator rng(1234);
    // Thirteen listed values and the integer key make fourteen frames; the end of the file is the
    // fifteenth entry.
    ASSERT_EQ(frameStarts.size(), 15);
    for (int round = 0; round < 400; ++round) {
        QByteArray mutated = sound;
        const qint64 at = rng.bounded(static_cast<int>(sound.size()));
        switch (round % 4) {
        case 0: // one flipped bit
            mutated[at] = static_cast<char>(mutated[at] ^ (1 << rng.bounded(8)));
            break;
        case 1: // a run of random bytes
            for (qint64 i = at; i < std::min<qint64>(sound.size(), at + 1 + rng.bounded(16)); ++i)
                mutated[i] = static_cast<char>(rng.bounded(256));
            break;
        case 2: // torn write
            mutated.truncate(at);
            break;
        case 3: // garbage appended after the last frame
            mutated = sound + QByteArray(1 + rng.bounded(12), static_cast<char>(rng.bounded(256)));
            break;
        }
        // Random bytes can happen to equal the old ones; then there is no damage and nothing to
        // cut.
        if (mutated == sound)
            continue;
        const qint64 firstChange = round % 4 == 3 ? sound.size() : at;
        SCOPED_TRACE(::testing::Message() << "round " << round << " at " << firstChange);
        const Result r = openMutated(mutated);
        EXPECT_EQ(r.kept, framesBefore(firstChange));
        EXPECT_EQ(fileBytes(box).size(), frameStarts[framesBefore(firstChange)]);
        // A whole copy is kept only for a frame that passes its checksum and still cannot be read.
        EXPECT_FALSE(r.copied);
    }
}

TEST_F(BoxRobustnessTest, IntactButUnreadableFramesAreCopiedAside)
{
    QRandomGenerator rng(99);
    int unreadable = 0;
    for (int round = 0; round < 300; ++round) {
        const int k = rng.bounded(static_cast<int>(frameStarts.size() - 1));
        const qint64 start = frameStarts[k];
        const qint64 length = frameStarts[k + 1] - start;
        // Leaves out the four length bytes in front and the four checksum bytes behind;
        // frameAround adds new ones that fit the changed content.
        QByteArray body = sound.mid(start + 4, length - 8);
        switch (round % 3) {
        case 0:
            for (int flips = 1 + rng.bounded(3); flips > 0; --flips) {
                const int i = rng.bounded(static_cast<int>(body.size()));
                body[i] = static_cast<char>(body[i] ^ (1 << rng.bounded(8)));
            }
            break;
        case 1:
            body.truncate(rng.bounded(static_cast<int>(body.size())));
            break;
        case 2:
            body.insert(rng.bounded(static_cast<int>(body.size()) + 1),
                        QByteArray(1 + rng.bounded(8), static_cast<char>(rng.bounded(256))));
            break;
        }
        const QByteArray mutated = sound.left(start) + frameAround(body) + sound.mid(start + length);
        SCOPED_TRACE(::testing::Message() << "round " << round << " frame " << k);
        const Result r = openMutated(mutated);
        // Changed content may still read as a valid key and value, so both outcomes are allowed
        // and each has its own check.
        if (r.copied) {
            ++unreadable;
            EXPECT_EQ(r.kept, k);
            EXPECT_EQ(fileBytes(box).size(), start);
        } else {
            EXPECT_EQ(fileBytes(box), mutated); // a readable frame keeps everything after it too
        }
    }
    // Keeps the test from passing when hardly any change made a frame unreadable.
    EXPECT_GT(unreadable, 50);
}

TEST_F(BoxRobustnessTest, RandomFilesNeverCrashTheOpening)
{
    QRandomGenerator rng(7);
    for (int round = 0; round < 300; ++round) {
        QByteArray junk(rng.bounded(200), '\0');
        for (char &c : junk)
            c = static_cast<char>(rng.bounded(256));
        if (round % 2) { // a plausible length in front
            // Makes room for the four length bytes. The number drawn runs from 0 to three past the
            // junk's size, so it can fall short, fit or overrun the file.
            junk.resize(std::max<qsizetype>(junk.size(), 4));
            qToLittleEndian(static_cast<quint32>(rng.bounded(std::max<int>(1, junk.size() + 4))),
                            junk.data());
        }
        // Every third round wraps the junk in a matching length and checksum, so that the content
        // reader meets it too. The result is not used: the checks inside openMutated are the test.
        openMutated(round % 3 ? junk : frameAround(junk));
    }
}

} // namespace
