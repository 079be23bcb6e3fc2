// The client facade and list provider against the gateway stand-in over HTTPS: requests as sent, checks
// made before sending, paging, stale replies dropped by the request counter, deletes.

#include "ApiEnvelope.h"
#include "ClientFixture.h"
#include "TestUtils.h"
#include "features/ManageClients/Data/ManageClientsFacade.h"
#include "features/ManageClients/State/ClientList.h"
#include "features/ZizirOrders/Model/BhgOrderModel.h"
#include "features/ZizirOrders/State/NewOrderSubmission.h"

#include <stdexcept>

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

const QString clientsListProcedure = QStringLiteral("dbo.sp_mb_bhg_clients_list_select");
const QString clientSaveProcedure = QStringLiteral("dbo.sp_mb_bhg_clients_save");
const QString clientDeleteProcedure = QStringLiteral("dbo.sp_mb_bhg_clients_delete");

// The facade member is constructed before SetUp() runs, so whatever storeServer() puts in place
// has to be looked up when a call is made, not when the facade is built.
class ClientData : public ClientFixture {
protected:
    void SetUp() override { storeServer(); }

    // Tests take this count before and after a step to prove that a request did or did not leave
    // the client.
    int callsOf(const QString &procedure) const { return int(sim.argumentsOf(procedure).size()); }
    // Needs at least one recorded call, because last() on an empty list is invalid; assert the
    // count first where a call may be absent.
    QString lastArgument(const QString &procedure) const
    {
        return JsonUtil::dump(sim.argumentsOf(procedure).last());
    }
    // Starts a call whose reply `fault` holds back; later calls are answered as usual.
    void holdNextReply(const QString &procedure, GatewaySim::Fault fault, const std::function<void()> &start)
    {
        // The count is taken before the start, so the wait below recognises the new request even
        // when the procedure was called earlier in the test.
        const int before = callsOf(procedure);
        sim.setFault(procedure, std::move(fault));
        start();
        ASSERT_TRUE(waitUntil([&] { return callsOf(procedure) > before; }));
        sim.clearFault(procedure);
    }

    ManageClientsFacade facade;
};

// These methods contain no co_await or co_return, so they are ordinary functions: the exception
// leaves the call itself, before a task exists to await. The facade has to make the call inside
// its try block, not just the await.
class ThrowingService : public IManageClientsService {
public:
    QCoro::Task<ApiResult> clientListSelect(QString) override { throw std::runtime_error("list"); }
    QCoro::Task<ApiResult> clientSave(QString) override { throw std::runtime_error("save"); }
    QCoro::Task<ApiResult> clientDelete(QString) override { throw std::runtime_error("delete"); }
};

// Delays any fault by 300 ms, long enough for a later call to be answered first. Without an
// argument the reply is otherwise a normal one.
GatewaySim::Fault slow(GatewaySim::Fault fault = {})
{
    fault.delayMs = 300;
    return fault;
}

// Keeps the list's order, so comparing two results checks the order of the rows as well as which
// ones are present.
QList<qint64> idsOf(const PagedRows<ClientModel> &clients)
{
    QList<qint64> ids;
    for (const auto &c : clients)
        ids << c.id;
    return ids;
}

} // namespace

TEST_F(ClientData, SaveChecksNamesBeforeSendingAndSendsTheClientsJson)
{
    struct Case {
        const char *what;
        ClientModel client;
        int status;
        QString message;
    };
    // Type 1 is a company. The name is two spaces rather than empty, so a check that only looked
    // for an empty string would let it through.
    const ClientModel blankCompany = ClientModel::empty().copyWith({.clientTypeId = 1, .companyName = "  "});
    const ClientModel halfPerson = ClientModel::empty().copyWith({.firstName = "Ann", .lastName = " "});
    // Type 0 gets neither the company check nor the person check, so this client goes out although
    // it has no name.
    const ClientModel otherType = ClientModel::empty().copyWith({.clientTypeId = 0});
    // The spaces around "Ann" matter: the sent JSON is compared with the client's own, so trimming
    // the name on the way out would fail the case.
    const ClientModel person = ClientModel::empty().copyWith(
        {.firstName = " Ann ", .lastName = "Lee", .addresses = QList{ClientAddressModel::empty(1, true)}});
    const Case cases[] = {
        {"company without a name", blankCompany, 0, "Company name is required."},
        {"person without a last name", halfPerson, 0, "First and last name are required."},
        {"another type goes unchecked", otherType, 1, {}},
        {"names are sent as held", person, 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int before = callsOf(clientSaveProcedure);
        const ApiResult result = await(facade.saveClient(c.client));
        EXPECT_EQ(result.BHGResposneBase.Status, c.status);
        if (c.status == 0) {
            EXPECT_EQ(result.BHGResposneBase.Code, QStringLiteral("VAL-001"));
            EXPECT_EQ(result.BHGResposneBase.Message, c.message);
            EXPECT_EQ(callsOf(clientSaveProcedure), before) << "nothing is sent";
        } else {
            ASSERT_EQ(callsOf(clientSaveProcedure), before + 1);
            EXPECT_EQ(lastArgument(clientSaveProcedure), JsonUtil::dump(c.client.toJson()));
        }
    }
}

TEST_F(ClientData, AnythingRaisedBecomesTheDefaultError)
{
    const ManageClientsFacade throwing(std::make_shared<ThrowingService>());
    // Both names are filled in, and the id deleted below is positive, because the facade's own
    // checks would otherwise answer VAL-001 before the throwing service was reached.
    const ClientModel person = ClientModel::empty().copyWith({.firstName = "Ann", .lastName = "Lee"});
    for (const ApiResult &result : {await(throwing.getClientList(0, 1, {})),
                                    await(throwing.saveClient(person)), await(throwing.deleteClient(5))}) {
        EXPECT_EQ(result.BHGResposneBase.Status, 0);
        EXPECT_EQ(result.BHGResposneBase.Code, QStringLiteral("EX9999"));
        EXPECT_EQ(result.BHGResposneBase.Message,
                  QStringLiteral("An error occurred while processing the request. Please try again later."));
    }
}

TEST_F(ClientData, SavingTheCustomerOfAnOrder)
{
    BhgOrderModel order = BhgOrderModel::empty();
    // An order without a customer has nothing to save and counts as a success, with no request
    // sent.
    order.customerInfo.reset();
    EXPECT_EQ(await(NewOrderSubmission::saveClientFromOrder(order)).BHGResposneBase.Status, 1)
        << "no customer: success";
    EXPECT_EQ(callsOf(clientSaveProcedure), 0);

    // A company with a null name is stopped by the same check as in the facade, so the call count
    // is still 0 afterwards.
    order.customerInfo = BhgOrderCustomerInformation{.isCompany = 1, .companyName = QString()};
    const ApiResult nameless = await(NewOrderSubmission::saveClientFromOrder(order));
    EXPECT_EQ(nameless.BHGResposneBase.Message, QStringLiteral("Company name is required."));
    EXPECT_EQ(callsOf(clientSaveProcedure), 0);

    order.customerInfo->companyName = QStringLiteral("Harbor Grill");
    // The order carries two addresses and a mobile number, but the client built from it keeps only
    // the first address and no contact, as the checks below show.
    order.addressAndContactInfoList = {{.address1 = "12 Pier Rd", .city = "Tacoma", .mobileNumber = "555"},
                                       {.address1 = "9 Dock St"}};
    ASSERT_EQ(await(NewOrderSubmission::saveClientFromOrder(order)).BHGResposneBase.Status, 1);
    ASSERT_EQ(callsOf(clientSaveProcedure), 1);
    // Reads the recorded request back into a model, so the fields can be checked one by one
    // without depending on the JSON text.
    const ClientModel sent = ClientModel::fromJson(sim.argumentsOf(clientSaveProcedure).last());
    EXPECT_EQ(sent.id, 0);
    EXPECT_EQ(sent.clientTypeId, 1);
    EXPECT_EQ(sent.companyName, QStringLiteral("Harbor Grill"));
    EXPECT_TRUE(sent.isActive);
    ASSERT_EQ(sent.addresses.size(), 1);
    // The address has label type 1 and is not marked as default. The whole model is compared, so
    // any other field carried over from the order would show up here.
    EXPECT_EQ(sent.addresses[0],
              ClientAddressModel::empty(1, false).copyWith({.address1 = "12 Pier Rd", .city = "Tacoma"}));
    EXPECT_TRUE(sent.contacts.isEmpty());
}

TEST_F(ClientData, DeleteRefusesAnInvalidIdWithoutACall)
{
    // Zero is the edge: ids start at 1, and 0 is what an unsaved client carries.
    for (qint64 id : {0, -3}) {
        const ApiResult result = await(facade.deleteClient(id));
        EXPECT_EQ(result.BHGResposneBase.Code, QStringLiteral("VAL-001"));
        EXPECT_EQ(result.BHGResposneBase.Message, QStringLiteral("Invalid client ID."));
    }
    EXPECT_EQ(callsOf(clientDeleteProcedure), 0);
}

TEST_F(ClientData, PagesOfTwentyForTheSearchAndFilterTheyWereLoadedFor)
{
    ClientList list;
    // A type filter of 0 asks for all types, and pages are counted from 1.
    await(list.loadInitial(0, QString()));
    EXPECT_EQ(lastArgument(clientsListProcedure),
              QStringLiteral(R"({"searchKey":"","clientTypeId":0,"paging_page":1,"paging_limit":20})"));
    EXPECT_EQ(list.state().items.size(), 20);
    EXPECT_TRUE(list.state().hasMore) << "a full page";
    EXPECT_FALSE(list.state().isLoading);

    await(list.loadMore());
    EXPECT_EQ(lastArgument(clientsListProcedure),
              QStringLiteral(R"({"searchKey":"","clientTypeId":0,"paging_page":2,"paging_limit":20})"));
    EXPECT_EQ(list.state().items.size(), 25);
    EXPECT_EQ(list.state().page, 2);
    EXPECT_FALSE(list.state().hasMore);
    // With hasMore false, loadMore() has to return without sending, which an unchanged count
    // proves.
    const int calls = callsOf(clientsListProcedure);
    await(list.loadMore());
    EXPECT_EQ(callsOf(clientsListProcedure), calls) << "no further page is expected";

    // A new first page replaces the rows and keeps its filter and search key in the state.
    await(list.loadInitial(2, QStringLiteral("a")));
    EXPECT_EQ(list.state().clientTypeFilter, 2);
    EXPECT_EQ(list.state().searchKey, QStringLiteral("a"));
    EXPECT_FALSE(list.state().hasMore);
    for (const ClientModel &client : list.state().items)
        EXPECT_EQ(client.clientTypeId, 2);
}

TEST_F(ClientData, AFailedNextPageOnlyStopsLoadingAndTheEndRowWaitsForTheUser)
{
    ClientList list;
    await(list.loadInitial());
    // The first page is loaded before the fault is set, so only the request for page 2 fails.
    sim.setFault(clientsListProcedure, GatewaySim::Fault::status(500, "down"));
    await(list.loadMore());
    EXPECT_FALSE(list.state().isLoadingMore);
    EXPECT_EQ(list.state().items.size(), 20);
    // The page number must not advance on a failure, or the retry would ask for page 3 and rows 21
    // to 25 would never appear.
    EXPECT_EQ(list.state().page, 1);
    EXPECT_FALSE(list.state().error);
    EXPECT_TRUE(list.state().hasEndRow());
    EXPECT_TRUE(list.state().nextPageFailed);

    const int calls = callsOf(clientsListProcedure);
    // This variant holds back while nextPageFailed is set, so a list that keeps asking by itself
    // does not hammer a failing server.
    await(list.loadMoreUnlessFailed());
    EXPECT_EQ(callsOf(clientsListProcedure), calls);
    // The fault is still in place, so this call fails as well; only the fact that it was sent
    // counts.
    await(list.loadMore());
    EXPECT_EQ(callsOf(clientsListProcedure), calls + 1) << "the user's own ask goes out";

    sim.clearFault(clientsListProcedure);
    // Clearing the fault does not reset the flag in the list; the fresh first page does, and after
    // it the automatic variant loads page 2 again.
    await(list.loadInitial());
    EXPECT_FALSE(list.state().nextPageFailed) << "a fresh list asks again";
    await(list.loadMoreUnlessFailed());
    EXPECT_EQ(list.state().items.size(), 25);
}

TEST_F(ClientData, OnlyTheLatestFirstPageLoadIsKept)
{
    ClientList list;
    {
        SCOPED_TRACE("answered in reverse order");
        // The task is kept outside the lambda so that it can still be awaited once the later load
        // has finished.
        QCoro::Task<> first;
        holdNextReply(clientsListProcedure, slow(), [&] { first = list.loadInitial(1, QString()); });
        await(list.loadInitial(2, QString()));
        // Waits for the stale reply to arrive before checking. Without this the checks would run
        // while it was still on its way and prove nothing.
        await(std::move(first));
        EXPECT_EQ(list.state().clientTypeFilter, 2);
        // Twelve is the number of clients of type 2; the held reply for type 1 must not replace
        // them.
        EXPECT_EQ(list.state().items.size(), 12);
    }
    {
        SCOPED_TRACE("a failing earlier reply sets no error");
        QCoro::Task<> first;
        holdNextReply(clientsListProcedure, slow(GatewaySim::Fault::status(500, "down")),
                      [&] { first = list.loadInitial(1, QString()); });
        await(list.loadInitial(0, QString()));
        await(std::move(first));
        EXPECT_FALSE(list.state().error);
        EXPECT_EQ(list.state().items.size(), 20);
    }
    {
        SCOPED_TRACE("a next page of the earlier search is dropped");
        QCoro::Task<> more;
        // Builds on the block above, which left 20 rows and more to come, so loadMore() does send
        // a request for page 2.
        holdNextReply(clientsListProcedure, slow(), [&] { more = list.loadMore(); });
        await(list.loadInitial(0, QStringLiteral("Birchwood")));
        await(std::move(more));
        ASSERT_EQ(list.state().items.size(), 1);
        EXPECT_EQ(list.state().items[0].companyName, QStringLiteral("Birchwood Deli"));
        // Had the late reply been accepted, its rows would have been appended to the single match
        // and the page would read 2.
        EXPECT_EQ(list.state().page, 1);
    }
}

TEST_F(ClientData, AReplyThatIsNoListEndsWithAnError)
{
    ClientList list;
    // The envelope reports success, but its data is an object where a list is expected. The load
    // has to end with an error and not stay in its loading state.
    sim.setFault(clientsListProcedure,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::make(1, "OK", "", QStringLiteral("{}"))));
    await(list.loadInitial());
    EXPECT_FALSE(list.state().isLoading);
    EXPECT_TRUE(list.state().items.isEmpty());
    EXPECT_TRUE(list.state().error);

    // A refusal's message reaches the state unchanged, ready to be shown to the user.
    sim.setFault(clientsListProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "No access")));
    await(list.loadInitial());
    EXPECT_EQ(list.state().error, QStringLiteral("No access"));
}

TEST_F(ClientData, ProviderLoadsAllTypesOnceCreated)
{
    // Nothing here calls loadInitial(): creating the provider starts the load, so the state is
    // already loading when it is first read.
    auto watch = container.watch(clientListProvider);
    EXPECT_TRUE(watch->state().isLoading);
    ASSERT_TRUE(waitUntil([&] { return !watch->state().isLoading; }));
    EXPECT_EQ(watch->state().items.size(), 20);
    EXPECT_EQ(callsOf(clientsListProcedure), 1);
}

TEST_F(ClientData, DeleteRemovesExactlyThatClientOnSuccess)
{
    ClientList list;
    await(list.loadInitial());
    const QList<qint64> before = idsOf(list.state().items);
    // The second row is deleted rather than the first or last, so removing a row by the wrong
    // position would show in the comparison.
    EXPECT_TRUE(await(list.deleteClient(before[1])));
    EXPECT_EQ(lastArgument(clientDeleteProcedure), QStringLiteral(R"({"id":%1})").arg(before[1]));
    QList<qint64> expected = before;
    expected.removeAt(1);
    EXPECT_EQ(idsOf(list.state().items), expected);

    // A refused delete returns false and must leave the rows alone.
    EXPECT_FALSE(await(list.deleteClient(before[1]))) << "already gone on the server";
    EXPECT_EQ(idsOf(list.state().items), expected);
}
