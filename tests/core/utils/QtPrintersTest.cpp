// Every test unit prints Qt's texts and bytes as text, this one included, which includes no test helper.

#include <gtest/gtest.h>

namespace {

TEST(QtPrintersTest, TextsAndBytesPrintAsText)
{
    EXPECT_EQ(::testing::PrintToString(QStringLiteral("Grüße")), "\"Grüße\"");
    EXPECT_EQ(::testing::PrintToString(QLatin1String("Tarnel")), "\"Tarnel\"");
    EXPECT_EQ(::testing::PrintToString(QByteArray("ok\n\xff\"")), "\"ok\\x0a\\xff\\x22\"");
}

} // namespace
