// The crypto and barcode libraries come from modules that load on their first use: a run that never
// encrypts or reads a code never maps them, so they cost the start nothing. This program links the client's
// libraries without the stand-in (whose certificates bring OpenSSL into every other test program).

#include "core/barcode/BarcodeFrameDecoder.h"
#include "core/barcode/BarcodeGenerator.h"
#include "core/platform/LoadableModule.h"
#include "core/utils/AesCipher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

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

void drawOnce()
{
    EXPECT_TRUE(BarcodeGenerator::buildBarcode(QStringLiteral("code 128"), QStringLiteral("4821"))
                    .startsWith(QStringLiteral("<svg")));
}

void readOnce()
{
    QImage blank(64, 64, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_TRUE(BarcodeFrameDecoder::decode(blank).isEmpty());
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
                         ::testing::Values(FirstUse{"Encrypting", "/libcrypto.so", encryptOnce},
                                           FirstUse{"DrawingACode", "/libzint.so", drawOnce},
                                           FirstUse{"ReadingAFrame", "/libZXing.so", readOnce}),
                         [](const auto &info) { return std::string(info.param.name); });

// A module is found by the platform's file name for its base name, whatever prefix the platform's builds
// give it ("lib" on Linux, none with MSVC), not only as "lib<name>.so"; a folder without it says so.
TEST(ModuleFiles, AreFoundByThePlatformsLibraryName)
{
    const QString built =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../modules/libtarnel_lottie.so");
    ASSERT_TRUE(QFile::exists(built)) << qPrintable(built);
    const QStringList searched = LoadableModule::folders();
    for (const char *file :
         std::initializer_list<const char *>{"libtarnel_lottie.so", "tarnel_lottie.so", nullptr}) {
        SCOPED_TRACE(file ? file : "none");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        if (file) {
            ASSERT_TRUE(QFile::copy(built, folder.filePath(QLatin1String(file))));
        }
        LoadableModule::setFolders({folder.path()});
        QString problem;
        QObject *entry = LoadableModule::load(QStringLiteral("lottie"), &problem);
        EXPECT_EQ(entry != nullptr, file != nullptr) << qPrintable(problem);
        if (!file) {
            EXPECT_EQ(problem, QStringLiteral("not found"));
        }
    }
    LoadableModule::setFolders(searched);
}

// A client copied out of the build tree (or installed) loads its modules from beside itself only: one it
// lacks is reported missing by name, never taken from the build tree that is still there.
TEST(ModuleFiles, ACopiedClientLoadsOnlyItsOwnModules)
{
    const QString built = QCoreApplication::applicationDirPath() + QStringLiteral("/../modules");
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    ASSERT_TRUE(QDir(copy.path()).mkdir(QStringLiteral("modules")));
    for (const QString &file : QDir(built).entryList({QStringLiteral("libtarnel_*.so")}, QDir::Files)) {
        if (file != QStringLiteral("libtarnel_crypto.so")) {
            ASSERT_TRUE(QFile::copy(built + QLatin1Char('/') + file, copy.filePath(QStringLiteral("modules/") + file)));
        }
    }
    const QString program = copy.filePath(QStringLiteral("client"));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), program));

    const auto loadIn = [&](const char *module) {
        QProcess run;
        run.start(program, {QStringLiteral("--load-module"), QLatin1String(module)});
        EXPECT_TRUE(run.waitForFinished(60000));
        return QString::fromUtf8(run.readAllStandardOutput()).trimmed();
    };
    EXPECT_EQ(loadIn("crypto"), QStringLiteral("the crypto module cannot be loaded: not found"));
    EXPECT_EQ(loadIn("lottie"), QStringLiteral("loaded"));
}

} // namespace

int main(int argc, char **argv)
{
    // The modules are looked for beside the program too.
    QCoreApplication app(argc, argv);
    // As a copied client: loads one module and says what came of it.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--load-module")) {
        QString problem;
        const bool loaded = LoadableModule::load(arguments[2], &problem) != nullptr;
        std::printf("%s\n", loaded ? "loaded" : LoadableModule::Missing(arguments[2], problem).what());
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
