// The activity log of the fulfillment order view as a worker reads and adds to it against the stand-in:
// two entries or all, entry titles, and a comment confirmed, sent, reported and reloaded.

#include "../Home/ShellScreenFixture.h"
#include "../ZizirOrders/SentTexts.h"
#include "ApiEnvelope.h"
#include "features/OrderFulfillment/Presentation/OrderFulfillmentOrderView.h"
#include "features/ZizirOrders/State/BhgOrderView.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/MessageDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

// These names select the call to force a reply on, and the insert's name also picks out the
// requests that were sent.
const QString logListCall = QStringLiteral("dbo.sp_bhg_order_session_list_select");
const QString logInsertCall = QStringLiteral("dbo.sp_bhg_order_session_log_insert");
constexpr qint64 loggedOrderId = 5003;

class ActivityLog : public ShellScreenFixture {
protected:
    void SetUp() override
    {
        ShellScreenFixture::SetUp();
        signIn(SampleProfiles::fulfillment);
        // Bars are kept as short as possible here. The test that looks at the bar itself raises
        // this again.
        app->messageBars()->setDurationOverride(1);
    }

    // Kind 1 is titled as the order's creation, 2 as a status change and 3 as a comment. Id, date
    // and author are the same in each entry, so the tests tell entries apart by title and remarks.
    static Json entry(qint64 kind, qint64 status, const QString &remarks)
    {
        return Json{{"id", 1},
                    {"orderID", loggedOrderId},
                    {"sessionTypeID", kind},
                    {"orderStatus", status},
                    {"remarks", JsonUtil::toStd(remarks)},
                    {"createdDate", "2026-12-15T08:00:00"},
                    {"createdByName", "Hugo Brandt"}};
    }
    // Opens the stand-in's order, its log forced to `entries` when given.
    OrderFulfillmentOrderView *open(std::optional<Json> entries = std::nullopt)
    {
        if (entries)
            sim.setFault(logListCall, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(*entries)));
        // The load must be finished first, because the view is built from the value it leaves in
        // the provider's state.
        await(container.read(bhgOrderViewProvider)
                  .loadOrder(QStringLiteral(R"({"ID":%1})").arg(loggedOrderId)));
        navigator().push(new OrderFulfillmentOrderView(container.read(bhgOrderViewProvider).state().value()));
        return pageAs<OrderFulfillmentOrderView>();
    }
    // This finds labels whether visible or not, so a count of 2 means that the folded entries have
    // no title label at all, not that theirs are hidden.
    QStringList shownTitles()
    {
        QStringList titles;
        for (auto *label : page()->findChildren<QLabel *>(QStringLiteral("activityTitle")))
            titles << label->text();
        return titles;
    }
    QPlainTextEdit *field() { return on<QPlainTextEdit>("commentField"); }
    // Types `text`, presses "Add Comment" and confirms.
    void comment(const QString &text)
    {
        // Going through focus and key events puts the text under the field's own typing rules,
        // which the length limit depends on.
        field()->setFocus();
        QTest::keyClicks(field(), text);
        click("addCommentButton");
        // A failed ASSERT leaves only this helper, and the calling test carries on with its next
        // line. It also requires the helper to return void.
        ASSERT_TRUE(waitUntil([&] { return alert() != nullptr && alert()->isVisible(); }));
        QTest::mouseClick(alert()->findChild<QPushButton *>(QStringLiteral("confirmButton")), Qt::LeftButton);
    }
};

} // namespace

TEST_F(ActivityLog, TwoEntriesShowWithoutAButtonAndFiveOpenAndCloseWithIt)
{
    const Json two = Json::array({entry(1, 1, {}), entry(3, 1, QStringLiteral("Packed"))});
    open(two);
    EXPECT_EQ(shownTitles(), (QStringList{"Order Created", "Comment"}));
    // Two entries are what the folded log shows, so there is nothing more to open. With five, the
    // button counts the other 5 - 2 = 3.
    EXPECT_FALSE(on<QPushButton>("activityMoreButton")->isVisible());
    // The first view is taken away so that the lookups below find the labels of the second one.
    navigator().pop();

    Json five = Json::array();
    for (int i = 0; i < 5; ++i)
        five.push_back(entry(3, 1, QStringLiteral("note %1").arg(i)));
    open(five);
    // The pointer is used again after the click, so the button has to survive the unfolding and
    // only change its text.
    auto *more = on<QPushButton>("activityMoreButton");
    EXPECT_EQ(shownTitles().size(), 2);
    EXPECT_EQ(more->text(), QStringLiteral("View more (3 more)"));
    QTest::mouseClick(more, Qt::LeftButton);
    EXPECT_EQ(shownTitles().size(), 5);
    EXPECT_EQ(more->text(), QStringLiteral("View less"));
}

TEST_F(ActivityLog, EntriesAreTitledByKindWithTheirStatusAndRemarks)
{
    // Status 4 is named in the title of a status change, while a comment's status stays out of its
    // title. With three entries the last is folded away, hence the click before the titles are
    // read.
    open(Json::array({entry(2, 4, {}), entry(3, 0, QStringLiteral("Call before")), entry(3, 0, {})}));
    click("activityMoreButton");
    EXPECT_EQ(shownTitles(), (QStringList{"Status Change → Processing", "Comment", "Comment"}));
    const auto remarks = page()->findChildren<QLabel *>(QStringLiteral("activityRemarks"));
    // Only one of the three entries has remarks, and the other two must not leave an empty label
    // behind.
    ASSERT_EQ(remarks.size(), 1);
    EXPECT_EQ(remarks.first()->text(), QStringLiteral("Call before"));
    EXPECT_EQ(on<QLabel>("activityAuthor")->text(), QStringLiteral("— Hugo Brandt"));
}

TEST_F(ActivityLog, NoActivityAndAnEmptyCommentIsRefusedOnThePressAlone)
{
    open(Json::array());
    EXPECT_EQ(on<QLabel>("activityEmpty")->text(), QStringLiteral("No activity yet."));
    // The error is absent until the press, so an untouched field is not marked as wrong.
    EXPECT_FALSE(on<QLabel>("commentError")->isVisible());
    click("addCommentButton");
    EXPECT_EQ(on<QLabel>("commentError")->text(), QStringLiteral("Comment is required"));
    EXPECT_TRUE(sentTexts(sim, logInsertCall).isEmpty());

    // With 499 characters there is room for one more, so the y is taken as the 500th and the z is
    // dropped.
    field()->setPlainText(QString(499, QLatin1Char('x')));
    // Setting the text leaves the cursor at the start, where the y would otherwise go in.
    field()->moveCursor(QTextCursor::End);
    QTest::keyClicks(field(), QStringLiteral("yz"));
    EXPECT_EQ(field()->toPlainText(), QString(499, QLatin1Char('x')) + QLatin1Char('y'));
    EXPECT_EQ(on<QLabel>("commentCounter")->text(), QStringLiteral("500/500"));
}

TEST_F(ActivityLog, AtTheLimitTypingIsRefusedAndAPasteIsCutWhereItGoesWithNothingTypedLost)
{
    open(Json::array());
    // The two halves use different letters, so a key let in at the middle or a character lost at
    // the end both change the text.
    const QString full = QString(250, QLatin1Char('a')) + QString(250, QLatin1Char('b'));
    field()->setFocus();
    field()->setPlainText(full);
    // A key anywhere in a full field is refused; the cursor stays where it was.
    QTextCursor cursor = field()->textCursor();
    cursor.setPosition(250);
    // textCursor() hands out a copy, so moving it has no effect on the field until it is set back.
    field()->setTextCursor(cursor);
    QTest::keyClicks(field(), QStringLiteral("XY"));
    EXPECT_EQ(field()->toPlainText(), full);
    EXPECT_EQ(field()->textCursor().position(), 250);
    EXPECT_EQ(on<QLabel>("commentCounter")->text(), QStringLiteral("500/500"));

    // Room for three: a paste of six in the middle keeps its first three there.
    const QString roomy = QString(247, QLatin1Char('a')) + QString(250, QLatin1Char('b'));
    // 247 + 250 = 497 characters leave room for three below the limit of 500.
    field()->setPlainText(roomy);
    // The text was replaced, so the cursor is read anew before it is placed between the a's and
    // the b's.
    cursor = field()->textCursor();
    cursor.setPosition(247);
    field()->setTextCursor(cursor);
    QApplication::clipboard()->setText(QStringLiteral("123456"));
    QTest::keyClick(field(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field()->toPlainText(),
              QString(247, QLatin1Char('a')) + QStringLiteral("123") + QString(250, QLatin1Char('b')));
    // The cursor ends behind what was pasted: 247 + 3 = 250.
    EXPECT_EQ(field()->textCursor().position(), 250);
    EXPECT_EQ(on<QLabel>("commentCounter")->text(), QStringLiteral("500/500"));

    // Deleting makes room again.
    QTest::keyClick(field(), Qt::Key_Backspace);
    // The Backspace took the pasted 3 and left 499 characters, so the Z fits as the 500th in its
    // place.
    QTest::keyClicks(field(), QStringLiteral("Z"));
    EXPECT_EQ(field()->toPlainText(),
              QString(247, QLatin1Char('a')) + QStringLiteral("12Z") + QString(250, QLatin1Char('b')));
}

TEST_F(ActivityLog, AFailedSaveKeepsTheTextAndAGoodOneClearsItAndShowsTheEntry)
{
    open();
    sim.setFault(logInsertCall,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("Log full"))));
    // Two blanks count as a comment: only an empty field is refused, and the text is sent as
    // typed, without trimming.
    comment(QStringLiteral("  "));
    ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Log full")); }));
    EXPECT_EQ(field()->toPlainText(), QStringLiteral("  "));
    // Comparing the whole list also shows that the failed save was sent once and not tried again.
    // The sessionTypeID of 3 is the kind that the log titles as a comment.
    EXPECT_EQ(
        sentTexts(sim, logInsertCall),
        QStringList{QStringLiteral(
            R"({"ReferenceNumber":"HMB-20261104-0003","orderID":5003,"Remarks":"  ","sessionTypeID":3})")});

    sim.clearFault(logInsertCall);
    // The refused text is still in the field, and the next one would be typed onto it.
    field()->clear();
    comment(QStringLiteral("Ready at dock 2"));
    ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Comment added")); }));
    EXPECT_TRUE(field()->toPlainText().isEmpty());
    if (on<QPushButton>("activityMoreButton")->isVisible())
        click("activityMoreButton");
    bool shown = false;
    for (auto *label : page()->findChildren<QLabel *>(QStringLiteral("activityRemarks")))
        shown = shown || label->text() == QStringLiteral("Ready at dock 2");
    EXPECT_TRUE(shown);
}

TEST_F(ActivityLog, ALongCommentShowsWholeWithinItsCardAtEveryWidth)
{
    // One text has many places to wrap and the other, of 160 letters, has none, so the second fits
    // only if a word may be broken.
    QString words;
    for (int i = 0; i < 60; ++i)
        words += QStringLiteral("pallet%1 moved ").arg(i);
    const QString unbroken = QString(160, QLatin1Char('W'));
    open(Json::array({entry(3, 1, words), entry(3, 1, unbroken)}));
    // The same page stays open through both widths, so the labels must also adapt to a resize.
    for (const int width : {420, 1280}) {
        SCOPED_TRACE(width);
        app->resize(width, 800);
        ASSERT_TRUE(waitUntil([&] { return app->width() == width; }));
        QWidget *card = on<QWidget>("activityCard");
        const auto remarks = page()->findChildren<QLabel *>(QStringLiteral("activityRemarks"));
        ASSERT_EQ(remarks.size(), 2);
        for (QLabel *label : remarks) {
            // heightForWidth gives the height the wrapped text needs at the label's present width.
            // The layout follows the resize with a delay, so this waits for it.
            ASSERT_TRUE(waitUntil([&] { return label->height() >= label->heightForWidth(label->width()); }))
                << label->height() << " of " << label->heightForWidth(label->width());
            // Every line fits the card's width: nothing is cut at its edge.
            const QRect inCard(label->mapTo(card, QPoint()), label->size());
            // The label's rectangle is moved into the card's coordinates, because the two can only
            // be compared in one system.
            EXPECT_TRUE(card->rect().contains(inCard)) << inCard.right() << " > " << card->width();
            // More than two line heights proves that the text did wrap, so the checks above are
            // not met by a single line.
            EXPECT_GT(label->heightForWidth(label->width()), 2 * label->fontMetrics().height());
        }
    }
}

TEST_F(ActivityLog, AReloadAfterACommentKeepsThePlaceTheReaderScrolledTo)
{
    Json many = Json::array();
    for (int i = 0; i < 12; ++i)
        many.push_back(entry(3, 1, QStringLiteral("note %1").arg(i)));
    // A narrow, low window and twelve unfolded entries make the content much taller than the view,
    // so there is a distance to scroll.
    app->resize(420, 700);
    open(many);
    click("activityMoreButton");
    auto *content = on<QScrollArea>("orderViewContent");
    QScrollBar *bar = content->verticalScrollBar();
    // A range above 300 puts the place chosen below, a third of it, at 100 or more. That is clear
    // of the top, where a reset scroll bar would end up.
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 300; })) << bar->maximum();
    field()->setFocus();
    QTest::keyClicks(field(), QStringLiteral("Ready at dock 2"));
    click("addCommentButton");
    // The steps of comment() are written out here because the scrolling has to fall between the
    // alert's appearance and its confirmation.
    ASSERT_TRUE(waitUntil([&] { return alert() != nullptr && alert()->isVisible(); }));
    // The reader scrolls back up while the comment is confirmed (the click brought its button into view).
    const int place = bar->maximum() / 3;
    bar->setValue(place);
    QTest::mouseClick(alert()->findChild<QPushButton *>(QStringLiteral("confirmButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Comment added")); }));
    // The message alone does not prove that the reload is over, so the order's state is waited for
    // as well.
    ASSERT_TRUE(waitUntil([&] { return !container.read(bhgOrderViewProvider).state().isLoading(); }));
    // Pending layout and scroll events are handled before the position is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), place);
}

// Both outcomes of a comment are told in a bar the worker sees whole, between the order view's app bar
// and its bottom bar, at every width.
TEST_F(ActivityLog, ACommentsOutcomeIsToldInABarSeenWholeAtEveryWidth)
{
    // The bar has to outlast the look at its place, which the short duration from SetUp would not
    // allow.
    app->messageBars()->setDurationOverride(60000);
    const struct {
        const char *event;
        std::optional<QString> refusal;
        QString bar;
    } cases[] = {{"comment failed", QStringLiteral("Log full"), QStringLiteral("Log full")},
                 {"comment added", std::nullopt, QStringLiteral("Comment added")}};
    atEachLook([&](int width) {
        open();
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << c.event << " at " << width);
            // With the long duration the previous case's bar would still be up and could be taken
            // for this one's.
            app->messageBars()->dismiss(true);
            if (c.refusal)
                sim.setFault(logInsertCall,
                             GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, *c.refusal)));
            else
                sim.clearFault(logInsertCall);
            // A refused comment stays in the field, so each case starts by emptying it.
            field()->clear();
            comment(QStringLiteral("Ready at dock 2"));
            expectBarSeen(c.bar);
        }
        navigator().pop();
    });
}
