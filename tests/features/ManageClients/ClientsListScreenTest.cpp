// The client list page as a user meets it: signed in against the gateway stand-in, opened in the shell,
// searched, filtered, paged, refreshed and edited through its fields, chips, rows and menus over HTTPS.

#include "../Home/SampleProfiles.h"
#include "ApiEnvelope.h"
#include "ClientScreenFixture.h"
#include "core/navigation/Routes.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "features/Home/Model/HomePages.h"
#include "features/Home/Presentation/WidgetTree.h"
#include "features/Home/State/SelectedAppDrawerMenu.h"
#include "features/ManageClients/Data/ManageClientsFacade.h"
#include "features/ManageClients/Presentation/ClientAddEdit.h"
#include "features/ManageClients/Presentation/ClientTile.h"
#include "features/ManageClients/Presentation/ClientsList.h"
#include "features/ManageClients/State/ClientForm.h"
#include "features/ManageClients/State/ClientListModel.h"
#include "lib/ui/BusyOverlay.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/MessageDialog.h"
#include "widgets/AppBarSubPage.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

const QString listProcedure = QStringLiteral("dbo.sp_mb_bhg_clients_list_select");
const QString deleteProcedure = QStringLiteral("dbo.sp_mb_bhg_clients_delete");

// `count` companies named "<prefix> 1" onwards, with ids from 501.
Json companies(int count, const QString &prefix)
{
    // Starts as an array so that a count of 0 still gives an empty list and not null.
    Json rows = Json::array();
    for (int i = 1; i <= count; ++i) {
        // Type 1 keeps these clients in the list under the Company chip and makes their rows show
        // companyName.
        rows.push_back(Json{{"id", 500 + i},
                            {"clientTypeId", 1},
                            {"companyName", QStringLiteral("%1 %2").arg(prefix).arg(i).toStdString()},
                            {"isActive", true}});
    }
    return rows;
}

class ClientsListScreen : public ClientScreenFixture {
protected:
    // Shows the page as the module's page list does and waits for its own first load.
    void openList()
    {
        // Taken before the move, so requests from earlier in the test do not count towards the two
        // awaited below.
        const int before = calls();
        await(container.read(selectedAppDrawerMenuProvider).moveToWidget(AppPage::of<Pages::ClientsList>()));
        ASSERT_TRUE(waitUntil([this] { return listPage() && listPage()->isVisible(); }));
        // The provider's own load and the page's.
        ASSERT_TRUE(waitUntil([&] { return calls() >= before + 2 && idle(); }));
    }

    // Another page, so the next openList starts a fresh list.
    void leaveList()
    {
        await(container.read(selectedAppDrawerMenuProvider).moveToWidget(AppPage::of<Pages::HomePage>()));
        // Waiting until the page is gone keeps a following openList() from finding the old one.
        ASSERT_TRUE(waitUntil([this] { return listPage() == nullptr; }));
    }

    // Null while the shell shows something other than a WidgetTree. listPage() passes that on and
    // is also null for any other page, so view() may be used only while the list is open.
    QWidget *body() { return pageAs<WidgetTree>() ? pageAs<WidgetTree>()->currentPage() : nullptr; }
    ClientsList *listPage() { return qobject_cast<ClientsList *>(body()); }
    QListView *view() { return listPage()->listView(); }
    // A reference into the provider, so what it shows changes with the next load; copy out what
    // must outlast one.
    const ClientPaginatedState &state() { return container.read(clientListProvider).state(); }
    // The request count rises when a request is received, which is before its reply is in the
    // state. The tests therefore wait for the count and for idle() together.
    bool idle() { return !state().isLoading && !state().isLoadingMore; }

    QList<Json> listArguments() const { return sim.argumentsOf(listProcedure); }
    int calls() const { return int(listArguments().size()); }
    // The "paging_page" 2 requests so far.
    int secondPageCalls() const
    {
        int count = 0;
        // A request without a page number reads as 0 and is not counted.
        for (const Json &argument : listArguments())
            count += JsonUtil::readInt(argument, "paging_page", 0) == 2 ? 1 : 0;
        return count;
    }
    // Needs at least one recorded request, since last() must not be called on an empty list.
    QString lastArgument() const { return JsonUtil::dump(listArguments().last()); }

    // The names on the rows shown, in order (the end row has none).
    QStringList shownNames()
    {
        QStringList names;
        const QAbstractItemModel *model = view()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            // The end row is told apart by its role and not by its position, so the result holds
            // with or without one.
            if (!model->index(row, 0).data(ClientListModel::EndRowRole).toBool())
                names << model->index(row, 0).data().toString();
        }
        return names;
    }
    bool endRowShown()
    {
        const QAbstractItemModel *model = view()->model();
        // Becomes -1 when there are no rows, which the check below turns into false.
        const int last = model->rowCount() - 1;
        return last >= 0 && model->index(last, 0).data(ClientListModel::EndRowRole).toBool();
    }
    void scrollTo(int value) { view()->verticalScrollBar()->setValue(value); }
    // Uses the maximum at the time of the call; rows added afterwards move the end further down.
    void scrollToEnd() { scrollTo(view()->verticalScrollBar()->maximum()); }

    void search(const QString &text)
    {
        auto *field = on<QLineEdit>("clientSearchField");
        field->setFocus();
        // The typed text replaces what the field held instead of being added to it. Nothing is
        // sent until submitSearch() presses Return.
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    void submitSearch() { QTest::keyClick(on<QLineEdit>("clientSearchField"), Qt::Key_Return); }

    // visualRect() is in viewport coordinates, so the clicks built on it go to the viewport and
    // not to the view itself.
    QRect rowRect(int row) { return view()->visualRect(view()->model()->index(row, 0)); }
    void tapRow(int row) { QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, rowRect(row).center()); }
    // Opens the row's menu with its button and chooses the entry named `entry` ("edit", "delete").
    void chooseFromMenu(int row, const char *entry)
    {
        // menuButtonRect() derives the button's place from the row's rectangle, which keeps the
        // click in step with how the tile lays itself out.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {},
                          ClientTile::menuButtonRect(rowRect(row)).center());
        QMenu *menu = nullptr;
        // The menu is looked up again on each try, as it may not exist until the click has been
        // handled and the page itself may be missing.
        ASSERT_TRUE(waitUntil([&] {
            menu = listPage() ? listPage()->findChild<QMenu *>(QStringLiteral("clientRowMenu")) : nullptr;
            return menu && menu->isVisible();
        }));
        QAction *action = menu->findChild<QAction *>(QLatin1String(entry));
        ASSERT_TRUE(action);
        // An action is not a widget, so the click goes to the menu at the spot where it shows that
        // action.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
    void dismissBars()
    {
        app->messageBars()->dismiss(true);
        // The recorded messages are cleared as well, or a later case could find the text of an
        // earlier one.
        bars.clear();
    }
};

} // namespace

// A full page of 20 leads to a request for the next one and a shorter page does not. The follow-up
// request must carry the search and the type that were set before scrolling.
TEST_F(ClientsListScreen, AFullFirstPageAsksForTheNextWithTheSameSearchAndTypeAndAShortOneNeverDoes)
{
    struct Case {
        const char *what;
        int clients;
        bool full;
    };
    const Case cases[] = {{"25 clients: 20, then 5", 25, true}, {"19 clients: one page", 19, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the page opens, so that its first load already returns these clients.
        sim.data().table(QStringLiteral("clients")) = companies(c.clients, QStringLiteral("Acme"));
        openList();
        click("clientFilterCompany");
        search(QStringLiteral("Acme"));
        submitSearch();
        // The search key is checked along with idle(), which alone could still describe the list
        // as it was before the search.
        ASSERT_TRUE(waitUntil([&] { return idle() && state().searchKey == QStringLiteral("Acme"); }));
        // 25 clients show 20 names at first and 19 show them all.
        EXPECT_EQ(shownNames().size(), std::min(c.clients, 20));
        EXPECT_EQ(endRowShown(), c.full);
        const int before = secondPageCalls();

        scrollToEnd();
        if (c.full) {
            ASSERT_TRUE(waitUntil([&] { return secondPageCalls() == before + 1 && idle(); }));
            EXPECT_EQ(
                lastArgument(),
                QStringLiteral(R"({"searchKey":"Acme","clientTypeId":1,"paging_page":2,"paging_limit":20})"));
            EXPECT_EQ(shownNames().size(), 25);
            EXPECT_EQ(shownNames().last(), QStringLiteral("Acme 25"));
            EXPECT_FALSE(endRowShown()) << "a page of 5 is the last";
        } else {
            // With no request expected there is no condition to wait for; pending events are run
            // once before the count is compared.
            QApplication::processEvents();
            EXPECT_EQ(secondPageCalls(), before);
            EXPECT_FALSE(endRowShown());
        }
        leaveList();
    }
}

TEST_F(ClientsListScreen, FilterChipsSendTheirTypeAndTheChosenOneReloadsAgain)
{
    struct Case {
        const char *chip;
        qint64 type;
    };
    // The All chip comes twice in a row: clicking the chip that is already chosen must send a
    // request too.
    const Case cases[] = {{"clientFilterPersonal", 2},
                          {"clientFilterAll", 0},
                          {"clientFilterAll", 0},
                          {"clientFilterCompany", 1}};
    openList();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chip);
        const int before = calls();
        click(c.chip);
        ASSERT_TRUE(waitUntil([&] { return calls() == before + 1 && idle(); }));
        // The fallback is -1 because 0 is the value for All, and a missing key must not pass for
        // it.
        EXPECT_EQ(JsonUtil::readInt(listArguments().last(), "clientTypeId", -1), c.type);
        EXPECT_TRUE(on<QPushButton>(c.chip)->isChecked());
        for (const ClientModel &client : state().items)
            EXPECT_TRUE(c.type == 0 || client.clientTypeId == c.type) << client.displayName().toStdString();
    }
}

TEST_F(ClientsListScreen, SearchIsSentTrimmedOnEnterAndTheClearButtonListsTheTypeAgain)
{
    openList();
    click("clientFilterCompany");
    ASSERT_TRUE(waitUntil([&] { return idle() && state().clientTypeFilter == 1; }));
    // Kept as the list to expect once the search is cleared, since the Company filter stays on
    // throughout.
    const QStringList companiesShown = shownNames();

    int before = calls();
    // The outer spaces are typed on purpose; the request must carry "Birchwood" without them.
    search(QStringLiteral("  Birchwood  "));
    QApplication::processEvents();
    EXPECT_EQ(calls(), before) << "typing alone does not search";
    submitSearch();
    ASSERT_TRUE(waitUntil([&] { return calls() == before + 1 && idle(); }));
    EXPECT_EQ(
        lastArgument(),
        QStringLiteral(R"({"searchKey":"Birchwood","clientTypeId":1,"paging_page":1,"paging_limit":20})"));
    EXPECT_EQ(shownNames(), QStringList{QStringLiteral("Birchwood Deli")});

    before = calls();
    auto *clear = on<QToolButton>("clientSearchClearButton");
    ASSERT_TRUE(clear && clear->isVisible());
    QTest::mouseClick(clear, Qt::LeftButton);
    // Clearing sends one request by itself, without Return, with an empty key and the type still
    // 1.
    ASSERT_TRUE(waitUntil([&] { return calls() == before + 1 && idle(); }));
    EXPECT_EQ(on<QLineEdit>("clientSearchField")->text(), QString());
    EXPECT_EQ(lastArgument(),
              QStringLiteral(R"({"searchKey":"","clientTypeId":1,"paging_page":1,"paging_limit":20})"));
    EXPECT_EQ(shownNames(), companiesShown);
}

TEST_F(ClientsListScreen, RefreshByKeyboardAndByPullingReloadsTheSameSearchAndType)
{
    struct Case {
        const char *what;
        std::function<void(QListView *)> refresh;
    };
    // Each way of refreshing must send one request for page 1 and keep the type chosen before the
    // loop.
    const Case cases[] = {
        {"F5", [](QListView *view) { QTest::keyClick(view, Qt::Key_F5); }},
        {"Ctrl+R", [](QListView *view) { QTest::keyClick(view, Qt::Key_R, Qt::ControlModifier); }},
        {"wheel pulled on at the top",
         [](QListView *view) {
             // Two upward notches of 120 are sent while the list is already at its top. Together
             // they must cause one reload, not one each.
             for (int notch = 0; notch < 2; ++notch) {
                 const QPointF at = view->viewport()->rect().center();
                 QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {},
                                   Qt::NoScrollPhase, false);
                 QApplication::sendEvent(view->viewport(), &wheel);
             }
         }},
    };
    openList();
    click("clientFilterPersonal");
    ASSERT_TRUE(waitUntil([&] { return idle() && state().clientTypeFilter == 2; }));
    // The view gets keyboard focus only in an active window, and the key cases are sent to the
    // focused view.
    app->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    view()->setFocus();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int before = calls();
        // Pulling counts only from the top, so the position is set again before each case.
        scrollTo(0);
        c.refresh(view());
        ASSERT_TRUE(waitUntil([&] { return calls() == before + 1 && idle(); }));
        EXPECT_EQ(lastArgument(),
                  QStringLiteral(R"({"searchKey":"","clientTypeId":2,"paging_page":1,"paging_limit":20})"));
    }
}

// The end row triggers the next page when it comes into view. After a failure it stays there, so
// without a guard each redraw could send the request again.
TEST_F(ClientsListScreen, AFailedNextPageIsAskedOnceUntilTheUserScrollsToTheEndAgain)
{
    openList();
    // The sample clients must fill the first page; without an end row, scrolling would ask for
    // nothing and the test would prove nothing.
    ASSERT_TRUE(endRowShown());
    // Set only after the first page has loaded, so the fault hits page 2 alone.
    sim.setFault(listProcedure, GatewaySim::Fault::status(500, "down"));
    scrollToEnd();
    ASSERT_TRUE(waitUntil([&] { return secondPageCalls() == 1 && idle(); }));
    // The failure has redrawn the end row, which stays in view.
    view()->viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(secondPageCalls(), 1) << "asked again by itself";
    EXPECT_TRUE(endRowShown());
    EXPECT_EQ(shownNames().size(), 20);

    sim.clearFault(listProcedure);
    // Scrolling away must not ask, even though the fault is gone; only the return to the end does.
    scrollTo(0);
    EXPECT_EQ(secondPageCalls(), 1);
    scrollToEnd();
    ASSERT_TRUE(waitUntil([&] { return secondPageCalls() == 2 && idle(); }));
    // The retry appends the 5 remaining clients to the 20 that were kept.
    EXPECT_EQ(shownNames().size(), 25);
    EXPECT_FALSE(endRowShown());
}

// The block on asking again after a failure must not outlive a reload of the list.
TEST_F(ClientsListScreen, ARefreshAfterAFailedNextPageLetsTheEndRowAskAgain)
{
    openList();
    sim.setFault(listProcedure, GatewaySim::Fault::status(500, "down"));
    scrollToEnd();
    ASSERT_TRUE(waitUntil([&] { return secondPageCalls() == 1 && idle(); }));
    sim.clearFault(listProcedure);
    app->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_F5);
    // idle() is still true right after the key press, so the start of the reload is awaited first;
    // otherwise the next wait would pass at once.
    ASSERT_TRUE(waitUntil([&] { return state().isLoading; }));
    ASSERT_TRUE(waitUntil([&] { return idle(); }));
    scrollToEnd();
    ASSERT_TRUE(waitUntil([&] { return secondPageCalls() == 2 && idle(); }));
    EXPECT_EQ(shownNames().size(), 25);
}

// The order of the replies is the point here: the new search is answered first and the old list's
// page 2 after it. The late page must not be added to the search result.
TEST_F(ClientsListScreen, ANextPageOfTheOldListArrivingAfterANewSearchIsDropped)
{
    openList();
    // Holds each list reply for 500 ms, long enough to send a new search in between.
    GatewaySim::Fault slow = GatewaySim::Fault::delay(500);
    sim.setFault(listProcedure, slow);
    scrollToEnd();
    ASSERT_TRUE(waitUntil([&] { return secondPageCalls() == 1; }));
    // Asked after the old page 2 with the same hold, so answered after it.
    QCoro::Task<ApiResult> later = ManageClientsFacade().getClientList(0, 9, QString());
    // Two requests came from opening the page, the third is page 2 and the fourth is the one just
    // above. It must have been received before the hold is lifted.
    ASSERT_TRUE(waitUntil([&] { return calls() >= 4; }));
    // Lifted before the search is sent, so its reply is not held and can overtake the old page.
    sim.clearFault(listProcedure);

    search(QStringLiteral("Birchwood"));
    submitSearch();
    // Looks at isLoading and not at idle(), because idle() also depends on isLoadingMore, which
    // belongs to next pages such as the one still held.
    ASSERT_TRUE(
        waitUntil([&] { return !state().isLoading && state().searchKey == QStringLiteral("Birchwood"); }));
    // By the time this reply is in, the old page 2 has been answered as well, so the checks below
    // run after its arrival. The task is moved because it cannot be copied.
    await(std::move(later));
    QApplication::processEvents();
    EXPECT_EQ(shownNames(), QStringList{QStringLiteral("Birchwood Deli")});
    // Applying the old page would have raised this to 2.
    EXPECT_EQ(state().page, 1);
}

// Runs cancel, success and refusal on the row at index 1 of one open list. A request goes out only
// after confirming, and the row goes only when the reply is a success.
TEST_F(ClientsListScreen, ARowIsDeletedOnlyAfterTheDialogIsConfirmed)
{
    struct Case {
        const char *what;
        const char *button;
        std::optional<Json> forcedReply;
        bool sent;
        bool removed;
        QString bar;
    };
    // The stand-in deletes even when its reply is forced, so the refusal comes last.
    const Case cases[] = {
        {"cancelled", "confirmCancelButton", std::nullopt, false, false, QString()},
        {"deleted", "confirmButton", std::nullopt, true, true, QStringLiteral("Client deleted.")},
        {"refused", "confirmButton", ApiEnvelope::refusal(0, QStringLiteral("In use by an order.")), true,
         false, QStringLiteral("Failed to delete client.")},
    };
    openList();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = shownNames();
        // Rows and items share their indexes because the end row comes last, so items[1] is the
        // client of row 1. The id is copied now since the item may be gone later.
        const qint64 id = state().items[1].id;
        const int deletes = int(sim.argumentsOf(deleteProcedure).size());
        if (c.forcedReply)
            sim.setFault(deleteProcedure, GatewaySim::Fault::forcedReply(*c.forcedReply));
        chooseFromMenu(1, "delete");
        MessageDialog *dialog = TestUtils::waitForDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(alertText(),
                  QStringLiteral("Delete Client: Delete \"%1\"? This cannot be undone.").arg(before[1]));
        auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(c.button));
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        if (c.sent) {
            // The bar shows a fixed text for each outcome; the refused case expects that text and
            // not the reason in the reply.
            ASSERT_TRUE(waitUntil([&] { return bars.contains(c.bar); }));
            EXPECT_EQ(JsonUtil::dump(sim.argumentsOf(deleteProcedure).last()),
                      QStringLiteral(R"({"id":%1})").arg(id));
        } else {
            // Without a request no bar will come, so the closing of the dialog is what can be
            // awaited.
            ASSERT_TRUE(waitUntil([&] { return TestUtils::visibleDialog() == nullptr; }));
            QApplication::processEvents();
            EXPECT_TRUE(bars.isEmpty());
        }
        EXPECT_EQ(int(sim.argumentsOf(deleteProcedure).size()), deletes + (c.sent ? 1 : 0));
        // The row is expected to disappear in place, with the other names and their order
        // unchanged and no row fetched to fill the gap.
        QStringList expected = before;
        if (c.removed)
            expected.removeAt(1);
        EXPECT_EQ(shownNames(), expected);
        sim.clearFault(deleteProcedure);
        dismissBars();
    }
}

// Three ways lead to the same form, and the loaded id tells them apart: that of the chosen client,
// or 0 for a new one.
TEST_F(ClientsListScreen, ARowTapEditAndAddClientOpenTheFormLoadedForIt)
{
    struct Case {
        const char *what;
        std::function<void()> open;
        bool existing;
    };
    openList();
    // Copied rather than referenced, because opening the form leaves the list and state() may
    // change.
    const ClientModel second = state().items[1];
    const Case cases[] = {
        {"tap on the row", [&] { tapRow(1); }, true},
        {"Edit in the row's menu", [&] { chooseFromMenu(1, "edit"); }, true},
        {"Add Client", [&] { click("addClientButton"); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // From the second case on, the list has just been returned to. More than one name must be
        // shown before row 1 can be clicked.
        ASSERT_TRUE(waitUntil([&] { return listPage() && idle() && shownNames().size() > 1; }));
        c.open();
        ASSERT_TRUE(waitUntil([&] { return qobject_cast<ClientAddEdit *>(body()) != nullptr; }));
        const ClientModel &loaded = container.read(clientFormProvider).state();
        // Add Client runs last, so an id other than 0 would show that the client from an earlier
        // case was still in the form.
        EXPECT_EQ(loaded.id, c.existing ? second.id : 0);
        EXPECT_EQ(body()->findChild<AppBarSubPage *>()->title(),
                  c.existing ? QStringLiteral("Edit Client") : QStringLiteral("Add New Client"));
        // The shell's busy overlay takes clicks until the page is on show.
        ASSERT_TRUE(waitUntil([&] { return !app->busyOverlay()->isShowing(); }));
        click("clientFormBackButton");
        ASSERT_TRUE(waitUntil([&] { return listPage() != nullptr; }));
    }
}

// A failed request, a successful reply of the wrong shape and an empty list all end in the same
// view: the empty text in place of the rows, and no message bar.
TEST_F(ClientsListScreen, AFailedOrEmptyFirstPageShowsNoClientsFound)
{
    struct Case {
        const char *what;
        GatewaySim::Fault fault;
    };
    const Case cases[] = {
        {"transport failure", GatewaySim::Fault::status(500, "down")},
        {"an object instead of a list", GatewaySim::Fault::forcedReply(ApiEnvelope::make(1, "OK", "", "{}"))},
        {"no clients", GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array()))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the page opens, so that both requests made on opening get it.
        sim.setFault(listProcedure, c.fault);
        openList();
        EXPECT_TRUE(on("clientListEmpty")->isVisible());
        EXPECT_EQ(on<QLabel>("clientListEmptyText")->text(), QStringLiteral("No clients found"));
        EXPECT_FALSE(view()->isVisible());
        EXPECT_TRUE(bars.isEmpty()) << "the failure stays unseen";
        // Lifted before leaving, so that it does not carry over beyond its own case.
        sim.clearFault(listProcedure);
        leaveList();
    }
}
