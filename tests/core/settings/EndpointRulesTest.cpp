/*
 * Pins down how little the endpoint rules do: validation returns a message for empty text alone,
 * and the base URL is scheme, address and path joined without trimming.
 */
#include "core/settings/EndpointRules.h"

#include <gtest/gtest.h>

TEST(EndpointRules, ServerFieldsRefuseOnlyEmptyText)
{
    EXPECT_EQ(EndpointRules::validateServerAddress(QString()),
              QStringLiteral("Enter the server endpoint address"));
    EXPECT_FALSE(EndpointRules::validateServerAddress(QStringLiteral("   ")));
    EXPECT_EQ(EndpointRules::validateApiPath(QString()),
              QStringLiteral("Enter the server endpoint API path"));
    EXPECT_FALSE(EndpointRules::validateApiPath(QStringLiteral("/MobileApi/api")));
}

TEST(EndpointRules, ServerBaseJoinsAsTyped)
{
    EXPECT_EQ(EndpointRules::serverBase(QStringLiteral("10.0.0.5"), QStringLiteral("/MobileApi/api")),
              QStringLiteral("https://10.0.0.5/MobileApi/api"));
    // No scheme is looked for in the address, so one typed by the user comes out doubled.
    EXPECT_EQ(EndpointRules::serverBase(QStringLiteral("https://h"), QStringLiteral("/p")),
              QStringLiteral("https://https://h/p"));
    EXPECT_EQ(EndpointRules::serverBase(QStringLiteral("h"), QString()), QStringLiteral("https://h"));
}
