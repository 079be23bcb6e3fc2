/*
 * Turns register lookups and searches into CarcassLookupState updates. lookup() checks the
 * identifier and builds a request, search() takes one ready made, and both hand it to ask(), which
 * shows loading, waits for the service and applies the reply. Failures and empty replies change
 * only the message and the loading flag, so the records already shown stay. Only a reply with
 * records changes the list, by merging or replacing.
 */
#include "CarcassScannerNotifier.h"

#include "core/models/ApiReply.h"
#include "features/ZizirOrders/Data/OrderFulfillmentService.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include <exception>

using namespace JsonUtil;

const Provider<CarcassScannerNotifier> carcassScannerProvider{
    "carcassScanner", [](ProviderContainer &) { return std::make_unique<CarcassScannerNotifier>(); }};

namespace {

constexpr qsizetype maxLookupResults = 20;

QString quoted(const QString &raw)
{
    return QLatin1Char('"') + raw + QLatin1Char('"');
}

} // namespace

std::optional<qint64> parseSerial(const QString &text)
{
    // The pattern admits only ASCII digits after an optional sign, so "12.5" and "1e3" fail before
    // conversion. "+42" gives 42 and "0042" gives 42, while "0" and "-7" fail the range check.
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok); // not ok beyond 64 bits
    if (!ok || value < 1)
        return std::nullopt;
    return value;
}

QList<ZURivuzeModel> mergeLookupResults(const QList<ZURivuzeModel> &existing,
                                        const QList<ZURivuzeModel> &fresh)
{
    // A set of the fresh IDs keeps the merge linear. A held record found again is dropped from its
    // old place and appears once, in front.
    QSet<qint64> freshIds;
    for (const ZURivuzeModel &record : fresh)
        freshIds.insert(record.ID);
    QList<ZURivuzeModel> merged = fresh;
    for (const ZURivuzeModel &record : existing) {
        if (!freshIds.contains(record.ID))
            merged.append(record);
    }
    // The cut takes the oldest from the end: one new record before 20 held ones makes 21, and the
    // last goes.
    if (merged.size() > maxLookupResults)
        merged.resize(maxLookupResults);
    return merged;
}

// Arguments are taken by value because a coroutine may resume after the caller's own strings are
// gone.
QCoro::Task<> CarcassScannerNotifier::lookup(QString raw, std::optional<QString> animalCategory,
                                             bool isBeefBison)
{
    // The trimmed key is sent, while the invalid-input messages quote the raw text so that stray
    // blanks show. For " 0042 " the request carries 42 and an empty reply reads "Serial 0042 not
    // found in ZU Rivuze."
    const QString key = raw.trimmed();
    Json request = Json::object();
    if (isBeefBison) {
        const std::optional<qint64> serial = parseSerial(key);
        if (!serial) {
            setState(state().copyWith(false, QStringLiteral("Invalid serial: ") + quoted(raw)));
            co_return;
        }
        request["Serial"] = *serial;
    } else {
        if (key.isEmpty()) {
            setState(state().copyWith(false, QStringLiteral("Invalid carcass #: ") + quoted(raw)));
            co_return;
        }
        request["CarcassNumber"] = toStd(key);
    }
    if (animalCategory && !animalCategory->isEmpty())
        request["AnimalCategory"] = toStd(*animalCategory);
    const QString label = isBeefBison ? QStringLiteral("Serial") : QStringLiteral("Carcass #");
    QCoro::Task<> asking = ask(std::move(request), Outcome::Merge,
                               label + QLatin1Char(' ') + key + QStringLiteral(" not found in ZU Rivuze."));
    co_await std::move(asking);
}

QCoro::Task<> CarcassScannerNotifier::search(Json request)
{
    QCoro::Task<> asking = ask(std::move(request), Outcome::Replace, QStringLiteral("No records found."));
    co_await std::move(asking);
}

QCoro::Task<> CarcassScannerNotifier::ask(Json request, Outcome outcome, QString notFound)
{
    // Clears the previous message but keeps the records on show during the wait.
    setState(state().copyWith(true, std::nullopt, true));
    QPointer<CarcassScannerNotifier> self(this);
    OrderFulfillmentService service;
    QCoro::Task<ApiResult> sending = service.zuRivuzeSearch(dump(request));
    const ApiResult reply = co_await std::move(sending);
    // The notifier may be destroyed or disposed during the wait, so this check must come before
    // any use of its state.
    if (!self || isDisposed())
        co_return;
    if (reply.BHGResposneBase.Status != 1) {
        setState(state().copyWith(false, reply.BHGResposneBase.Message));
        co_return;
    }
    try {
        const Json rows = ApiReply::acceptedRows(reply);
        const QList<ZURivuzeModel> records =
            readEach<ZURivuzeModel>(rows, "apiResponse", &ZURivuzeModel::fromJson);
        if (records.isEmpty()) {
            setState(state().copyWith(false, notFound));
            co_return;
        }
        // The held records are read now, not when the request was sent, so those from replies that
        // came in between are merged too. The limit of 20 applies to merges; a search shows all
        // its records.
        const QList<ZURivuzeModel> shown =
            outcome == Outcome::Merge ? mergeLookupResults(state().results, records) : records;
        setState(CarcassLookupState{shown, false, std::nullopt});
    } catch (const std::exception &error) {
        setState(state().copyWith(false, QStringLiteral("Error: ") + ApiReply::failureText(error)));
    }
}
