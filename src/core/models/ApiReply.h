#pragma once

#include "core/models/ApiResult.h"
#include "core/models/BaseResult.h"
#include "core/models/DropdownItemModel.h"
#include "core/utils/Json.h"
#include "core/utils/Worker.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// How the providers build their paged list requests and read the gateway's replies.
namespace ApiReply {

// The filter text (a JSON object, else JsonUtil::JsonReadError) with "paging_page" and "paging_limit" put
// after its own keys, or in place of keys of the same name.
Json pagedRequest(const QString &filter, int page, int limit);

// The rows of an accepted reply: ApiException with the server's message when `Status` is not 1, and
// JsonUtil::JsonReadError when "apiResponse" is not a JSON array.
Json acceptedRows(const ApiResult &reply);
// As acceptedRows, but a refusal gives no rows instead of an exception.
Json rowsOrNone(const ApiResult &reply);

// The rows of an array's JSON text, handed to `take` a few hundred at a time as they are parsed, so the
// whole list is never held as JSON values. False when the text is not a JSON array.
bool readRowsInParts(const QByteArray &utf8, const std::function<void(const Json &part)> &take);

// The records `convert` makes of the rows (acceptedRows, or rowsOrNone when `refusal` is Refusal::NoRows),
// raising what those raise. A large reply is read and converted on a worker, a part of its rows at a time,
// so `convert` must touch no QObject; the records come back whole, to be handed on in one step.
enum class Refusal { Raise, NoRows };
template <typename Convert>
QCoro::Task<std::invoke_result_t<Convert, const Json &>> records(ApiResult reply, Refusal refusal,
                                                                 Convert convert)
{
    using Records = std::invoke_result_t<Convert, const Json &>;
    const auto wholeList = [refusal, &convert](const ApiResult &whole) {
        return convert(refusal == Refusal::NoRows ? rowsOrNone(whole) : acceptedRows(whole));
    };
    // About 100 rows: below that, reading takes less than the trip to a worker and back.
    constexpr qsizetype workerBytes = 64 * 1024;
    if (reply.apiResponse.size() < workerBytes || reply.BHGResposneBase.Status != 1)
        co_return wholeList(reply);
    std::optional<Records> converted;
    const std::function<void()> work = [&] {
        // The text leaves the reply, so one copy of it is held while the records grow; it goes once they are.
        ApiResult bare = std::exchange(reply, {});
        const QByteArray text = std::exchange(bare.apiResponse, {});
        Records all;
        try {
            if (readRowsInParts(text, [&](const Json &part) { all += convert(part); })) {
                converted.emplace(std::move(all));
                return;
            }
        } catch (const std::exception &) {
        }
        // What the parts could not read is read whole, so it fails with the error a whole read gives.
        all = {};
        bare.apiResponse = text;
        converted.emplace(wholeList(bare));
    };
    co_await Worker::run(work);
    co_return std::move(*converted);
}

// Picker entries; each row must be an object.
QList<DropdownItemModel> dropdownItems(const Json &rows);

// What a user is told of an error raised while a call was made or its reply read: the server's message for
// a refusal (ApiException); unreadableReply for a reply that does not read (a JSON or record reader's error,
// whose text goes to the log under "API" and never to the screen); otherwise the error's own text.
inline const QString unreadableReply = QStringLiteral("The server's reply could not be read.");
QString failureText(const std::exception &error);

// Status 0, "EX-9999" and failureText: what a writer returns when something was raised locally.
BaseResult localFailure(const std::exception &error);

} // namespace ApiReply
