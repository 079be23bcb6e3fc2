// The carcass lookup pages pushed for a result, as the carcass field of a build row pushes them, against
// the stand-in's register: what each sends, what it shows, and the record it returns.

#include "../ZizirOrders/SentTexts.h"
#include "ScreenFixture.h"
#include "core/utils/RunClock.h"
#include "features/OrderFulfillment/Presentation/CarcassResultCardDelegate.h"
#include "features/OrderFulfillment/Presentation/CarcassResultsModel.h"
#include "features/OrderFulfillment/Presentation/CarcassSearchPage.h"
#include "features/OrderFulfillment/State/CarcassLookupTimings.h"
#include "lib/ui/CalendarDialog.h"
#include "widgets/DraggableSheet.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

const QString SearchCall = QStringLiteral("dbo.sp_mb_ZURivuze_Search");

class CarcassPages : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        storeServer();
        replaceSplash();
        container.read(runClockProvider).pin(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
        CarcassLookupTimings &timings = container.read(carcassLookupTimingsProvider);
        timings.cardEnter = timings.cardDrop = timings.cardLift = timings.sheetRaise = timings.sheetCollapse =
            std::chrono::milliseconds(1);
    }
    // Pushes `page` as the carcass field does; `result` ends when it is popped.
    void push(QWidget *pushed)
    {
        result.emplace(navigator().pushForResult(pushed));
        ASSERT_TRUE(waitUntil([&] { return page() == pushed && pushed->isVisible(); }));
    }
    void openSearch(std::optional<QString> category, bool beefBison)
    {
        push(new CarcassSearchPage({category, beefBison}));
    }
    QListView *cards() { return on<QListView>("carcassResultsList"); }
    CarcassResultsModel *cardModel() { return qobject_cast<CarcassResultsModel *>(cards()->model()); }
    bool showsCards(int count)
    {
        return waitUntil(
            [&] { return cardModel()->rowCount() == count && cardModel()->items().size() == count; });
    }
    void selectCard(int row)
    {
        const QRect card = cards()->visualRect(cardModel()->index(row));
        QTest::mouseClick(cards()->viewport(), Qt::LeftButton, {},
                          CarcassResultCardDelegate::selectRect(card).center());
    }
    // The record the page was popped with; none when it went without one.
    std::optional<ZURivuzeModel> popped()
    {
        const QVariant value = await(std::move(*result));
        result.reset();
        if (!value.isValid())
            return std::nullopt;
        return value.value<ZURivuzeModel>();
    }

    std::optional<QCoro::Task<QVariant>> result;
};

} // namespace

TEST_F(CarcassPages, TheSearchSendsOnlyTheFieldsThatHold)
{
    const struct {
        const char *what;
        std::optional<QString> category;
        bool beefBison;
        const char *identifier;
        const char *weight;
        const char *sent; // nullptr: nothing
    } cases[] = {
        {"beef serial 0", QStringLiteral("Beef"), true, "0", "", nullptr},
        {"a weight of one point", std::nullopt, false, "", ".", nullptr},
        {"a weight alone", std::nullopt, false, "", "450.5", R"({"Weight":450.5,"AnimalCategory":null})"},
        {"a padded pork number", QStringLiteral("Pork"), false, "  4471 ", "",
         R"({"CarcassNumber":"4471","AnimalCategory":"Pork"})"},
        {"letters in a serial are not typed", QStringLiteral("Bison"), true, "55a50001234", "",
         R"({"Serial":5550001234,"AnimalCategory":"Bison"})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        sim.clearRequests();
        openSearch(c.category, c.beefBison);
        auto *search = on<QPushButton>("carcassSearchButton");
        EXPECT_FALSE(search->isEnabled());
        EXPECT_TRUE(on("carcassSearchHint")->isVisible());
        type("carcassIdentifierField", QString::fromLatin1(c.identifier));
        type("carcassWeightField", QString::fromLatin1(c.weight));
        EXPECT_TRUE(search->isEnabled());
        EXPECT_FALSE(on("carcassSearchHint")->isVisible());
        QTest::mouseClick(search, Qt::LeftButton);
        if (c.sent) {
            ASSERT_TRUE(waitUntil([&] { return !sentTexts(sim, SearchCall).isEmpty(); }));
            EXPECT_EQ(sentTexts(sim, SearchCall), QStringList{QString::fromLatin1(c.sent)});
            ASSERT_TRUE(waitUntil([&] { return cardModel()->rowCount() > 0; }));
        } else {
            QTest::qWait(0);
            EXPECT_TRUE(sentTexts(sim, SearchCall).isEmpty());
        }
        QTest::mouseClick(on("appBarBack"), Qt::LeftButton);
        EXPECT_FALSE(popped());
    }
}

TEST_F(CarcassPages, TheDateIsPickedWithinItsBoundsAndACleardDateIsNotSent)
{
    openSearch(QStringLiteral("Pork"), false);
    EXPECT_EQ(on<QLabel>("carcassDateText")->text(), "Select Date");
    EXPECT_FALSE(on("carcassDateClear")->isVisible());
    click("carcassDateButton");
    CalendarDialog *picker = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        picker = app->findChild<CalendarDialog *>();
        return picker && picker->isVisible();
    }));
    EXPECT_EQ(picker->calendar()->minimumDate(), QDate(2000, 1, 1));
    EXPECT_EQ(picker->calendar()->maximumDate(), QDate(2026, 12, 15));
    EXPECT_EQ(picker->calendar()->selectedDate(), QDate(2026, 12, 15));
    picker->calendar()->setSelectedDate(QDate(2026, 12, 8));
    QTest::mouseClick(picker->findChild<QPushButton *>("calendarOkButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return on<QLabel>("carcassDateText")->text() == "2026-12-08"; }));
    EXPECT_TRUE(on<QPushButton>("carcassSearchButton")->isEnabled());

    click("carcassSearchButton");
    ASSERT_TRUE(showsCards(4));
    type("carcassIdentifierField", QStringLiteral("889"));
    click("carcassDateClear");
    EXPECT_EQ(on<QLabel>("carcassDateText")->text(), "Select Date");
    click("carcassSearchButton");
    ASSERT_TRUE(waitUntil([&] { return sentTexts(sim, SearchCall).size() == 2; }));
    EXPECT_EQ(sentTexts(sim, SearchCall),
              (QStringList{R"({"SlaughterDate":"2026-12-08","AnimalCategory":"Pork"})",
                           R"({"CarcassNumber":"889","AnimalCategory":"Pork"})"}));
}

TEST_F(CarcassPages, EnterSearchesAndSelectReturnsTheRecord)
{
    openSearch(QStringLiteral("Pork"), false);
    auto *field = on<QLineEdit>("carcassIdentifierField");
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("889"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(showsCards(2));
    ASSERT_TRUE(waitUntil([&] { return on<DraggableSheet>("carcassSearchSheet")->size() == 0.45; }));
    EXPECT_EQ(on<QLabel>("carcassResultsCount")->text(), "Recent Lookups (2)");
    EXPECT_FALSE(on("carcassResultsNote")->isVisible());
    selectCard(1);
    const std::optional<ZURivuzeModel> chosen = popped();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->ID, 1009);
    EXPECT_EQ(chosen->SideNumber, 2);
}
