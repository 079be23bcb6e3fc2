// OpenSSL comes from a module that loads on its first use: a run that never encrypts never maps it, so it
// costs the start nothing. This program links the client's libraries without the stand-in (whose
// certificates bring OpenSSL into every other test program).

#include "core/utils/AesCipher.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// Read once, before any case can load a module: a loaded library stays mapped.
const QByteArray mappedAtStart = mappedFiles();

struct FirstUse {
    const char *name;
    const char *library;
    // Uses the module once and checks the result is real work, not an empty answer of a missing module.
    void (*use)();
};

void encryptOnce()
{
    const QByteArray key(AesCipher::keyLength, 'k');
    const QByteArray iv(AesCipher::blockLength, 'i');
    const QByteArray cipher = AesCipher::encrypt("42:1234:42", key, iv);
    EXPECT_EQ(cipher.size(), AesCipher::blockLength);
}

class ModuleLoading : public ::testing::TestWithParam<FirstUse> {};

TEST_P(ModuleLoading, MapsItsLibraryOnTheFirstUseOnly)
{
    const FirstUse &c = GetParam();
    ASSERT_FALSE(mappedAtStart.isEmpty());
    EXPECT_FALSE(mappedAtStart.contains(c.library));
    c.use();
    EXPECT_TRUE(mappedFiles().contains(c.library));
}

INSTANTIATE_TEST_SUITE_P(Cases, ModuleLoading,
                         ::testing::Values(FirstUse{"Encrypting", "/libcrypto.so", encryptOnce}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char **argv)
{
    // The modules are looked for beside the program too.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
