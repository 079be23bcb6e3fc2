// The procedure-section builder card as a form embeds it: adding, removing, reordering and editing
// sections, and what the owner receives.

#include "PmSectionsFixture.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmBlockTile.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmSectionBuilderCard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Holds the card under test together with what its change callback delivered: how often it ran and
// which list it was given. Tests act on the card through its widgets, then compare the card's
// sections, its tiles and the callback's record.
class PmSectionBuilderTest : public PmSectionsFixture {
protected:
    // Each call puts a new card in place of the old one in the fixture, but calls keeps counting
    // across them.
    PmSectionBuilderCard *builder(const QList<EmPMSectionModel> &sections = {})
    {
        card = showOnPage(new PmSectionBuilderCard(sections, [this](const QList<EmPMSectionModel> &list) {
            ++calls;
            // Only the address is kept, so a test can prove that the owner is given the card's own
            // list and not a copy. The pointer is good only while that card lives.
            received = &list;
        }));
        return card;
    }
    static QList<EmPMSectionModel> texts(const QStringList &contents)
    {
        QList<EmPMSectionModel> list;
        for (const QString &content : contents)
            list << section("text", content);
        return list;
    }
    // The buttons are found by type, so add("callout") clicks the one named "add_callout".
    void add(const char *type)
    {
        QTest::mouseClick(card->findChild<QPushButton *>(QStringLiteral("add_") + type), Qt::LeftButton);
    }
    QStringList contents() const
    {
        QStringList shown;
        for (const EmPMSectionModel &s : card->sections())
            shown << s.content;
        return shown;
    }
    QList<qint64> sequences() const
    {
        QList<qint64> numbers;
        for (const EmPMSectionModel &s : card->sections())
            numbers << s.sequence;
        return numbers;
    }
    // What each text tile's field shows, in tile order.
    QStringList tileTexts() const
    {
        // This reads the widgets where contents() reads the sections, so comparing the two shows
        // whether tiles and data moved together. Every tile must be a text tile, as the field is
        // used without a null check.
        QStringList shown;
        for (PmBlockTile *tile : card->tiles())
            shown << tile->findChild<QPlainTextEdit *>("textContent")->toPlainText();
        return shown;
    }
    QString count() const { return card->findChild<QLabel *>("sectionCount")->text(); }
    // The drop position counts the places between tiles. With three tiles, 0 to 2 aim one pixel
    // below the top of that tile, and 3 aims at the bottom of the last one, which means after it.
    void drag(int row, int dropPosition)
    {
        QList<PmBlockTile *> tiles = card->tiles();
        QWidget *column = tiles[0]->parentWidget();
        const int y = dropPosition < tiles.size() ? tiles[dropPosition]->geometry().top() + 1
                                                  : tiles.last()->geometry().bottom();
        QToolButton *handle = tiles[row]->dragHandle();
        QTest::mousePress(handle, Qt::LeftButton);
        // Mouse events are sent in the handle's own coordinates, so the target in the column has
        // to be converted before the move and the release.
        const QPoint to = handle->mapFrom(column, QPoint(10, y));
        QTest::mouseMove(handle, to);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
    }
    void keys(int row, Qt::Key key, int times)
    {
        // The field is looked up once, before the first key. Repeated presses therefore follow the
        // same tile as it moves, rather than whichever tile now stands in that row.
        QPlainTextEdit *field = card->tiles()[row]->findChild<QPlainTextEdit *>("textContent");
        field->setFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(field, key, Qt::AltModifier);
    }

    PmSectionBuilderCard *card = nullptr;
    int calls = 0;
    const QList<EmPMSectionModel> *received = nullptr;
};

TEST_F(PmSectionBuilderTest, AnEmptyProcedureGrowsByItsAddButtons)
{
    builder();
    EXPECT_TRUE(card->findChild<QLabel *>("sectionsEmpty")->isVisible());
    EXPECT_EQ(count(), "0 blocks");
    add("text");
    ASSERT_EQ(card->tiles().size(), 1);
    EXPECT_EQ(card->tiles()[0]->findChild<QLabel *>("blockLabel")->text(), "Text");
    EXPECT_FALSE(card->findChild<QLabel *>("sectionsEmpty")->isVisible());
    EXPECT_EQ(count(), "1 block");
    ASSERT_EQ(calls, 1);
    ASSERT_EQ(received, &card->sections());
    // A new section arrives numbered by its place, so the first one has sequence 1.
    EXPECT_EQ(*received, QList{EmPMSectionModel::ofType("text", 1)});
    add("callout");
    add("callout");
    EXPECT_EQ(count(), "3 blocks");
    EXPECT_EQ(card->sections()[2].sequence, 3);
    EXPECT_EQ(card->sections()[2].content, R"({"level":"info","text":""})");
    EXPECT_EQ(received, &card->sections());
}

TEST_F(PmSectionBuilderTest, RemovingTakesTheSectionOutAndRenumbers)
{
    builder(texts({"A", "B", "C"}));
    QTest::mouseClick(card->tiles()[1]->findChild<QToolButton *>("removeBlock"), Qt::LeftButton);
    EXPECT_EQ(contents(), QStringList({"A", "C"}));
    // C moves up from third place and is numbered 2, so no gap is left where B was.
    EXPECT_EQ(sequences(), QList<qint64>({1, 2}));
    EXPECT_EQ(tileTexts(), QStringList({"A", "C"}));
    EXPECT_EQ(count(), "2 blocks");
    // Removing and renumbering reach the owner as one change, not as one call for each section.
    EXPECT_EQ(calls, 1);
}

TEST_F(PmSectionBuilderTest, ReorderingByHandleOrKeysKeepsEachTileWithItsSection)
{
    // Each case moves a tile by two places, by handle or by keys. Alt+Down twice on A goes from A
    // B C through B A C to B C A.
    const struct {
        const char *how;
        std::function<void()> move;
        QStringList order;
    } cases[] = {
        {"drag A below C", [this] { drag(0, 3); }, {"B", "C", "A"}},
        {"drag C above A", [this] { drag(2, 0); }, {"C", "A", "B"}},
        {"Alt+Down twice on A", [this] { keys(0, Qt::Key_Down, 2); }, {"B", "C", "A"}},
        {"Alt+Up twice on C", [this] { keys(2, Qt::Key_Up, 2); }, {"C", "A", "B"}},
    };
    for (const auto &c : cases) {
        builder(texts({"A", "B", "C"}));
        c.move();
        EXPECT_EQ(contents(), c.order) << c.how;
        EXPECT_EQ(sequences(), QList<qint64>({1, 2, 3})) << c.how;
        EXPECT_EQ(tileTexts(), c.order) << c.how;
        EXPECT_EQ(received, &card->sections());
    }
    // Typing in the first tile edits the section now first.
    QTest::keyClick(card->tiles()[0]->findChild<QPlainTextEdit *>("textContent"), Qt::Key_End,
                    Qt::ControlModifier);
    // The cursor was sent to the end just before, so C becomes "C1". Typed without that, the
    // character would land in front of the text, as "xB" does in the next test.
    QTest::keyClicks(card->tiles()[0]->findChild<QPlainTextEdit *>("textContent"), "1");
    EXPECT_EQ(contents(), QStringList({"C1", "A", "B"}));
}

TEST_F(PmSectionBuilderTest, GivenNumbersStayUntilTheFirstListChange)
{
    QList<EmPMSectionModel> given = texts({"A", "B"});
    given[0].sequence = 5;
    given[1].sequence = 9;
    builder(given);
    QTest::keyClicks(card->tiles()[1]->findChild<QPlainTextEdit *>("textContent"), "x");
    // Editing the second section replaces its 9 with its place, 2, while the untouched first one
    // keeps its 5. Only the add below renumbers the whole list to 1, 2, 3.
    EXPECT_EQ(sequences(), QList<qint64>({5, 2}));
    EXPECT_EQ(contents(), QStringList({"A", "xB"}));
    add("divider");
    EXPECT_EQ(sequences(), QList<qint64>({1, 2, 3}));
}

TEST_F(PmSectionBuilderTest, AnUnknownTypeIsCarriedAlongAsABlock)
{
    // This type has no tile of its own. The card must still show it, offer no fields for it and
    // return its content unchanged, or saving a form would lose the section.
    EmPMSectionModel video = section("video", R"({"url":"x"})");
    video.sequence = 4;
    builder({video});
    EXPECT_EQ(count(), "1 block");
    PmBlockTile *tile = card->tiles()[0];
    EXPECT_EQ(tile->findChild<QLabel *>("blockLabel")->text(), "Block");
    EXPECT_TRUE(tile->findChildren<QLineEdit *>().isEmpty());
    EXPECT_TRUE(tile->findChildren<QPlainTextEdit *>().isEmpty());
    add("header");
    ASSERT_EQ(card->sections().size(), 2);
    EXPECT_EQ(card->sections()[0].type, "video");
    EXPECT_EQ(card->sections()[0].content, R"({"url":"x"})");
    // Adding a block renumbers unknown types like the others: the given 4 becomes 1.
    EXPECT_EQ(card->sections()[0].sequence, 1);
    EXPECT_EQ(count(), "2 blocks");
}

} // namespace
