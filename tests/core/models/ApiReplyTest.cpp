/*
 * Provokes failures of several kinds and checks the sentence ApiReply::failureText makes of each,
 * together with what that call leaves in the run's log. Each case is a function that throws;
 * raised() keeps the exception, and the loop throws it again so that failureText receives it as a
 * std::exception. The log grows from case to case, so its size is taken just before the call and
 * compared just after.
 */
#include "core/models/ApiReply.h"
#include "core/logging/AppLogNotifier.h"
#include "core/models/ApiException.h"

#include "TestUtils.h"

#include <gtest/gtest.h>

namespace {

// Gives null when the function returns normally. std::rethrow_exception must not be handed null,
// so a case added to the table has to throw.
std::exception_ptr raised(const std::function<void()> &raise)
{
    try {
        raise();
    } catch (...) {
        return std::current_exception();
    }
    return {};
}

} // namespace

// A user reads the server's refusal as sent and a local failure as itself; a reply that does not read is one
// plain sentence, and only the log holds what the reader found.
TEST(ApiReplyFailureText, AReplyThatDoesNotReadIsAPlainSentenceWithItsDetailLogged)
{
    ProviderContainer run;
    // An empty logged means that no entry may be added. The broken JSON text is 23 bytes long, so
    // its error is at byte 24, just past the end; the expected detail has that position and
    // nothing of the token.
    const struct {
        const char *name;
        std::function<void()> raise;
        QString shown;
        std::optional<QString> logged;
    } cases[] = {
        {"refusal", [] { throw ApiException(QStringLiteral("Order locked")); },
         QStringLiteral("Order locked"), std::nullopt},
        {"local failure", [] { throw std::runtime_error("the cart is full"); },
         QStringLiteral("the cart is full"), std::nullopt},
        {"record of the wrong kind",
         [] { ApiReply::dropdownItems(JsonUtil::parse(QByteArray(R"([{"isSelected":1}])"))); },
         ApiReply::unreadableReply,
         QStringLiteral("apiResponse[0].isSelected: expected boolean, found integer")},
        {"text that is not JSON", [] { ApiReply::acceptedRows(ApiResult::empty()); },
         ApiReply::unreadableReply, QStringLiteral("apiResponse: expected a JSON array, found object")},
        {"a token in broken JSON", [] { JsonUtil::parse(QByteArray(R"({"SessionToken":"s3cr3t)")); },
         ApiReply::unreadableReply, QStringLiteral("not valid JSON at byte 24")},
        {"the JSON library's own error", [] { (void)Json(7).get<std::string>(); }, ApiReply::unreadableReply,
         QStringLiteral("[json.exception.type_error.302] type must be string, but is number")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype logged = TestUtils::runLog().state().size();
        try {
            std::rethrow_exception(raised(c.raise));
        } catch (const std::exception &e) {
            EXPECT_EQ(ApiReply::failureText(e).toStdString(), c.shown.toStdString());
        }
        if (!c.logged) {
            EXPECT_EQ(TestUtils::runLog().state().size(), logged);
            continue;
        }
        ASSERT_EQ(TestUtils::runLog().state().size(), logged + 1);
        // The newest entry is expected at the front of the log.
        const AppLogEntry &entry = TestUtils::runLog().state().first();
        EXPECT_EQ(entry.tag, QStringLiteral("API"));
        EXPECT_EQ(entry.details.value_or("none").toStdString(), c.logged->toStdString());
    }
}
