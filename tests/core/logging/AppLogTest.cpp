/*
 * Follows log entries from AppLogger to the places they end up: the in-memory list, the exported
 * text, the log file and the watchers of appLogProvider. The list outlives a single test, so the
 * fixture clears it first, while the file has its own life and is set up by AppLogger::init in the
 * tests that need it. Errors escaping a Zone join the same path once the reporter is installed.
 */
#include "core/logging/AppLogNotifier.h"
#include "core/logging/AppLogger.h"
#include "lib/zone/Zone.h"

#include "StderrCapture.h"
#include "TestUtils.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A fixed time with milliseconds, so the expected line can be written out in full, down to the
// .123.
const QDateTime Morning(QDate(2025, 3, 4), QTime(9, 5, 7, 123));

QString readFile(const QString &path)
{
    QFile file(path);
    // A file that can't be opened reads as empty text, so a missing log shows up as a failed
    // match.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString logDir()
{
    return TestUtils::homeDir() + QStringLiteral("/data");
}

// The in-memory list is process-wide; start each test from an empty one.
struct AppLoggerTest : ::testing::Test {
    void SetUp() override { TestUtils::runLog().clearAll(); }
};
using AppLogProviderTest = AppLoggerTest;

} // namespace

TEST(AppLogEntryTest, LineFormat)
{
    AppLogEntry entry{Morning, AppLogLevel::error, QStringLiteral("API"),
                      QStringLiteral("Timeout: https://x/y"), std::nullopt};
    // Level names are padded to seven characters, the width of WARNING, so ERROR gets two spaces
    // and INFO three.
    EXPECT_EQ(entry.toLogLine(),
              QStringLiteral("[2025-03-04T09:05:07.123] [ERROR  ] [API] Timeout: https://x/y"));
    // Details start on a new line after two spaces; only their first line is indented, so "second"
    // begins at the margin.
    entry.details = QStringLiteral("first\nsecond");
    EXPECT_EQ(
        entry.toLogLine(),
        QStringLiteral("[2025-03-04T09:05:07.123] [ERROR  ] [API] Timeout: https://x/y\n  first\nsecond"));
    entry.level = AppLogLevel::info;
    EXPECT_TRUE(entry.toLogLine().contains(QStringLiteral("] [INFO   ] [")));
    entry.level = AppLogLevel::warning;
    EXPECT_TRUE(entry.toLogLine().contains(QStringLiteral("] [WARNING] [")));
}

TEST_F(AppLoggerTest, KeepsTheNewest500NewestFirst)
{
    // One entry more than the list holds: adding 501 pushes out message 1, which leaves 501 first
    // and 2 last.
    for (int i = 1; i <= 501; ++i)
        AppLogger::error(QStringLiteral("API"), QString::number(i));
    const auto &entries = TestUtils::runLog().state();
    ASSERT_EQ(entries.size(), 500);
    EXPECT_EQ(entries.first().message, QStringLiteral("501"));
    EXPECT_EQ(entries.last().message, QStringLiteral("2"));
}

TEST_F(AppLoggerTest, ExportTextHeaderThenEntriesNewestFirst)
{
    const QString header = QStringLiteral("TARNEL APP LOG\n"
                                          "Exported : \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\n"
                                          "Version  : 1\\.0\\.0\\.21\n"
                                          "={60}\n\n");
    // With no entries the export is the header alone, ending in its blank line.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + header + QStringLiteral("$"))
                    .match(AppLogger::buildExportText())
                    .hasMatch());

    AppLogger::error(QStringLiteral("API"), QStringLiteral("older"));
    AppLogger::error(QStringLiteral("Zone"), QStringLiteral("newer"), QStringLiteral("why"));
    // The bracketed timestamp is matched loosely because these entries carry the current time.
    const QString entry = QStringLiteral("\\[[^\\]]+\\] \\[ERROR  \\] ");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + header + entry +
                                   QStringLiteral("\\[Zone\\] newer\n  why\n\n") + entry +
                                   QStringLiteral("\\[API\\] older\n\n$"))
                    .match(AppLogger::buildExportText())
                    .hasMatch())
        << qPrintable(AppLogger::buildExportText());
}

TEST_F(AppLoggerTest, FileGetsStartLinesAndEntriesAndSurvivesClearAll)
{
    AppLogger::init(logDir());
    AppLogger::error(QStringLiteral("API"), QStringLiteral("HTTP 500: https://h/p"), QStringLiteral("body"));
    AppLogger::init(logDir()); // a second run appends
    TestUtils::runLog().clearAll();
    EXPECT_TRUE(TestUtils::runLog().state().isEmpty());

    const QString path = logDir() + QStringLiteral("/tarnel_app.log");
    EXPECT_EQ(AppLogger::filePath(), path);
    // The start line brings its own leading newline, so a blank line separates a second run from
    // the entries before it.
    const QString start = QStringLiteral(
        "\n--- App started \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\(v1\\.0\\.0\\.21\\) ---\n");
    // Start, entry, start in this order shows that the second init appended and that clearAll
    // emptied only the list.
    const QRegularExpression expected(
        QStringLiteral("^") + start +
        QStringLiteral("\\[[^\\]]+\\] \\[ERROR  \\] \\[API\\] HTTP 500: https://h/p\n  body\n") + start +
        QStringLiteral("$"));
    EXPECT_TRUE(expected.match(readFile(path)).hasMatch()) << qPrintable(readFile(path));
}

TEST_F(AppLoggerTest, UnwritableFolderLeavesTheRunGoingWithoutAFile)
{
    // A plain file where a parent folder is expected makes creating the log folder fail, whatever
    // the user's permissions.
    const QString notADirectory = TestUtils::homeDir() + QStringLiteral("/plain-file");
    QFile file(notADirectory);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // The capture has to begin before init, which reports its failure on stderr instead of
    // throwing.
    StderrCapture stderrCapture;
    AppLogger::init(notADirectory + QStringLiteral("/logs"));
    EXPECT_TRUE(stderrCapture.text().startsWith("AppLogger.init failed: "));
    EXPECT_TRUE(AppLogger::filePath().isEmpty());
    AppLogger::error(QStringLiteral("API"), QStringLiteral("still listed"));
    EXPECT_EQ(TestUtils::runLog().state().first().message, QStringLiteral("still listed"));
}

TEST_F(AppLoggerTest, ZoneErrorsAreWrittenUnderZone)
{
    AppLogger::init(logDir());
    AppLogger::installZoneReporter();
    // The exception must not leave guard; its what() text becomes the message, in the list as well
    // as in the file.
    Zone::guard([] { throw std::runtime_error("escaped"); });
    ASSERT_FALSE(TestUtils::runLog().state().isEmpty());
    EXPECT_EQ(TestUtils::runLog().state().first().tag, QStringLiteral("Zone"));
    EXPECT_EQ(TestUtils::runLog().state().first().message, QStringLiteral("escaped"));
    EXPECT_TRUE(readFile(AppLogger::filePath()).contains(QStringLiteral("[Zone] escaped")));
    // The reporter is global, so it is removed to keep later tests from logging through it.
    Zone::setReporter({});
}

TEST_F(AppLogProviderTest, WatchersAreToldOfEntriesAndClearing)
{
    ProviderContainer container;
    int changes = 0;
    auto watch = container.watch(appLogProvider, nullptr, [&] { ++changes; });
    AppLogger::error(QStringLiteral("API"), QStringLiteral("one"));
    // Each entry notifies once and so does clearing, hence 1 here and 2 after clearAll.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(watch->state().size(), 1);
    watch->clearAll();
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(watch->state().isEmpty());
}
