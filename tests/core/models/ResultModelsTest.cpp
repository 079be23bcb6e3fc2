/*
 * Checks how the server's result envelopes are read and written, and how a request to the gateway
 * is built. Reading is strict about types but lenient about absence: a missing or null field
 * mostly becomes a default, while a value of the wrong kind raises JsonReadError. Written JSON is
 * compared as text, so key order and number form count. The request tests first set facts on
 * UserSession::current() and then build the request from its requestOrigin(), so the facts must be
 * in place before make is called.
 */
#include "core/CCommon.h"
#include "core/models/ApiException.h"
#include "core/models/ApiResult.h"
#include "core/models/ApiReturnString.h"
#include "core/models/DaServiceRequest.h"
#include "core/session/UserSession.h"

#include <gtest/gtest.h>

namespace {

ApiResult read(const char *text)
{
    return ApiResult::fromJson(JsonUtil::parse(QByteArray(text)));
}

} // namespace

TEST(BaseResultTest, MissingKeysReadAsDefaultsAndWrongTypesFail)
{
    // A body without keys reads as Status 0, whereas BaseResult::empty() below has Status 2; the
    // two are not interchangeable.
    EXPECT_EQ(BaseResult::fromJson(JsonUtil::parse(QByteArray("{}"))), (BaseResult{0, "", ""}));
    EXPECT_EQ(BaseResult::fromJson(JsonUtil::parse(QByteArray(R"({"Status":null,"Code":"OK"})"))),
              (BaseResult{0, "OK", ""}));
    EXPECT_THROW(BaseResult::fromJson(JsonUtil::parse(QByteArray(R"({"Status":"1"})"))),
                 JsonUtil::JsonReadError);
    EXPECT_THROW(BaseResult::fromJson(JsonUtil::parse(QByteArray(R"({"Code":7})"))), JsonUtil::JsonReadError);
    EXPECT_EQ(BaseResult::empty(), (BaseResult{2, "", ""}));
    EXPECT_EQ(JsonUtil::dump(BaseResult{1, "OK", "é"}.toJson()),
              QString::fromUtf8(R"({"Status":1,"Code":"OK","Message":"é"})"));
}

// One body and whether it may be read at all; the values read are not compared.
struct ApiResultCase {
    const char *name;
    const char *body;
    bool readable;
};

class ApiResultReadTest : public ::testing::TestWithParam<ApiResultCase> {};

TEST_P(ApiResultReadTest, StrictTypes)
{
    const auto &c = GetParam();
    if (c.readable)
        EXPECT_NO_THROW(read(c.body));
    else
        EXPECT_THROW(read(c.body), JsonUtil::JsonReadError);
}

// The scalar must be written as a real number: 0.0 and 1e3 are read, a bare 0 is an integer and is
// refused. BHGResposneBase is the one key that must be present, though it may be an empty object.
// The function at the end names each case; the test framework needs those names unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApiResultReadTest,
    ::testing::Values(
        ApiResultCase{"OnlyBase", R"({"BHGResposneBase":{"Status":1}})", true},
        ApiResultCase{"ScalarReal", R"({"BHGResposneBase":{},"apiScalarresponse":0.0})", true},
        ApiResultCase{"ScalarExponent", R"({"BHGResposneBase":{},"apiScalarresponse":1e3})", true},
        ApiResultCase{"ScalarIntegerLiteral", R"({"BHGResposneBase":{},"apiScalarresponse":0})", false},
        ApiResultCase{
            "NullsAreDefaults",
            R"({"BHGResposneBase":{},"apiResponse":null,"apiScalarresponse":null,"httpStatusCode":null})",
            true},
        ApiResultCase{"NoBase", R"({"apiResponse":"[]"})", false},
        ApiResultCase{"BaseNotObject", R"({"BHGResposneBase":"x"})", false},
        ApiResultCase{"StatusCodeAsText", R"({"BHGResposneBase":{},"httpStatusCode":"200"})", false},
        ApiResultCase{"ResponseAsNumber", R"({"BHGResposneBase":{},"apiResponse":5})", false},
        ApiResultCase{"EncryptedAsInteger", R"({"BHGResposneBase":{},"IsAPIResponseEncrypted":1})", false},
        ApiResultCase{"HeaderAsObject", R"({"BHGResposneBase":{},"apiresponseHeader":{}})", false}),
    [](const auto &info) { return std::string(info.param.name); });

// ApiResult::empty() carries Status 1, unlike the 2 of BaseResult::empty(), and an apiResponse
// that is the text of an empty object.
TEST(ApiResultTest, WritesKeysInOrderWithScalarAsReal)
{
    ApiResult result = ApiResult::empty();
    result.httpStatusCode = 200;
    EXPECT_EQ(
        JsonUtil::dump(result.toJson()),
        QStringLiteral(R"({"BHGResposneBase":{"Status":1,"Code":"","Message":""},"apiResponse":"{}",)"
                       R"("apiresponseHeader":"","apiScalarresponse":0.0,"IsAPIResponseEncrypted":false,)"
                       R"("httpStatusCode":200})"));
    // The round trip depends on the scalar being written as 0.0, since the reader would refuse a
    // plain 0.
    EXPECT_EQ(ApiResult::fromJson(result.toJson()), result);
}

TEST(ApiReturnStringTest, ReadsObjectOrTextAndDefaults)
{
    // Json built from a C string is a JSON text value and is not parsed here, so this line passes
    // text and the next one an object. Both forms must give the same result, and so must the
    // wrapped "[1]" below.
    EXPECT_EQ(ApiReturnString::fromJson(Json("{}")).jsonReturnString, QStringLiteral("{}"));
    EXPECT_EQ(ApiReturnString::fromJson(Json::object()).jsonReturnString, QStringLiteral("{}"));
    EXPECT_EQ(ApiReturnString::fromJson(Json(R"({"jsonReturnString":"[1]"})")).jsonReturnString,
              QStringLiteral("[1]"));
    const auto value =
        ApiReturnString::fromJson(JsonUtil::parse(QByteArray(R"({"jsonReturnString":"{\"a\":1}"})")));
    // The inner JSON stays text throughout: toJson escapes its quotes again, while toString shows
    // them bare.
    EXPECT_EQ(value.toJson(), QStringLiteral(R"({"jsonReturnString":"{\"a\":1}"})"));
    EXPECT_EQ(value.toString(), QStringLiteral(R"(ApiReturnString(jsonReturnString: {"a":1}))"));
    EXPECT_EQ(value, ApiReturnString{QStringLiteral(R"({"a":1})")});
    // Text is itself read as JSON, so text that does not parse is an error and is not kept as a
    // plain string.
    EXPECT_THROW(ApiReturnString::fromJson(Json("not json")), JsonUtil::JsonReadError);
}

TEST(ApiExceptionTest, TextIsTheMessage)
{
    const ApiException error(QStringLiteral("Location already exists."));
    EXPECT_EQ(error.toString(), QStringLiteral("Location already exists."));
    EXPECT_STREQ(error.what(), "Location already exists.");
}

// The gateway body nests the procedure's argument two JSON texts deep.
TEST(DaServiceRequestTest, BodyOfALocationSearchWithNobodySignedIn)
{
    // No network address is given, which must come out as an empty IPAddress. The LoginID of 0
    // expected below needs a session on which no user has been set.
    UserSession::current().setDeviceFacts(
        {QStringLiteral(
             R"({"platform":"Windows","computerName":"PLANT-07","numberOfCores":8,"systemMemoryInMegabytes":16384})"),
         std::nullopt});
    // The search argument is already JSON text when it goes in, and it stays a string inside the
    // request.
    const auto inner = GenericApiJsonRequest::make(UserSession::current().requestOrigin(),
                                                   QStringLiteral(R"({"SearchKey":"Main"})"));
    const auto body = JsonUtil::dumpUtf8(
        DaServiceRequest::wrap(QStringLiteral("dbo.sp_em_Location_List_Select"), inner).toJson());
    // Each level of nesting escapes the quotes of the one inside it. A quote around SearchKey has
    // one backslash in the inner text and three in the body; the device facts follow the same
    // path.
    const QByteArray expected =
        R"({"StoredProcedure":"dbo.sp_em_Location_List_Select","Mode":0,"param":["@JSONString"],"paramValue":[)"
        R"("{\"LoginID\":0,\"IPAddress\":\"\",\"Channel\":\"DURevere\",\"DeviceInfo\":\"{\\\"platform\\\":\\\"Windows\\\",)"
        R"(\\\"computerName\\\":\\\"PLANT-07\\\",\\\"numberOfCores\\\":8,\\\"systemMemoryInMegabytes\\\":16384}\",)"
        R"(\"BrowserInfo\":\"\",\"JSONString\":\"{\\\"SearchKey\\\":\\\"Main\\\"}\",\"IsJSONStringEncrypted\":false}"]})";
    EXPECT_EQ(body, expected);
}

// The origin is taken from the session when the request is made, so the user's ID 57 becomes the
// LoginID and the address is passed on unchanged.
TEST(DaServiceRequestTest, SignedInUserAndAddressAreCarried)
{
    UserInfoModel user;
    user.ID = 57;
    UserSession::current().setUser(user);
    UserSession::current().setDeviceFacts({QStringLiteral("{}"), QStringLiteral("10.1.2.3")});
    const Json inner =
        GenericApiJsonRequest::make(UserSession::current().requestOrigin(), QStringLiteral("{}")).toJson();
    EXPECT_EQ(inner["LoginID"], 57);
    EXPECT_EQ(inner["IPAddress"], "10.1.2.3");
}
