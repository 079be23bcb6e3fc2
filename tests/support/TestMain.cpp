// GoogleTest main for every test executable: gives the process private HOME and XDG folders
// (so parallel tests never share a box file, a lock or a preference), the client's own application object
// offscreen (with the rules it installs for every widget), and
// every test a run of its own (a fresh ProviderContainer), so no test inherits another's state.
#include "app/GuardedApplication.h"
#include "core/logging/AppLogger.h"
#include "lib/state/ProviderContainer.h"
#include "lib/zone/Zone.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QStandardPaths>
#include <QThreadPool>

namespace {

// The home as a new process finds it: its folders there and empty.
void emptyHome(const QString &home)
{
    QDir(home).removeRecursively();
    for (const char *sub : {"config", "data", "cache", "Documents", "runtime"})
        QDir().mkpath(home + QLatin1Char('/') + QLatin1String(sub));
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString makePrivateHome(const char *argv0)
{
    QString root = qEnvironmentVariable("TARNEL_TEST_ROOT");
    if (root.isEmpty())
        root = QDir::tempPath() + QStringLiteral("/tarnel-tests");
    const QString home = QStringLiteral("%1/%2-%3")
                             .arg(root, QFileInfo(QString::fromLocal8Bit(argv0)).fileName())
                             .arg(QCoreApplication::applicationPid());
    emptyHome(home);
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home + QStringLiteral("/runtime")).toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (home + QStringLiteral("/Documents")).toLocal8Bit());
    return home;
}

// What the root window sets for the whole application (its theme's palette, font and dates), which a test
// that builds one would otherwise hand on to the next.
struct ApplicationLooks {
    QPalette palette = QApplication::palette();
    QFont font = QApplication::font();
    QString styleSheet = qApp->styleSheet();
    QLocale locale;

    void restore() const
    {
        if (QApplication::palette() != palette)
            QApplication::setPalette(palette);
        if (QApplication::font() != font)
            QApplication::setFont(font);
        if (qApp->styleSheet() != styleSheet)
            qApp->setStyleSheet(styleSheet);
        QLocale::setDefault(locale);
    }
};

// A fixture's own container, made after this one, is the test's current run. A test's image work on
// worker threads ends with it, before the next test or the application's end. What the test stored in
// the home (boxes, preferences, pictures) and the application's looks go with it too: the next test finds
// the process as a new one would be.
class FreshRunPerTest : public ::testing::EmptyTestEventListener {
public:
    explicit FreshRunPerTest(QString home) : m_home(std::move(home)) {}

private:
    void OnTestStart(const ::testing::TestInfo &) override { m_run = std::make_unique<ProviderContainer>(); }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        QThreadPool::globalInstance()->waitForDone();
        m_run.reset();
        // The log file and the Zone reporter are the process's, which start-up opens: a test that opened
        // them leaves them closed, as it found them, even when it ended early.
        if (!AppLogger::filePath().isEmpty())
            AppLogger::shutdown();
        Zone::setReporter({});
        emptyHome(m_home);
        m_looks.restore();
    }

    QString m_home;
    const ApplicationLooks m_looks;
    std::unique_ptr<ProviderContainer> m_run;
};

} // namespace

int main(int argc, char **argv)
{
    const QString home = makePrivateHome(argv[0]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    GuardedApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarnel"));
    QApplication::setApplicationName(QStringLiteral("tarnel"));
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRunPerTest(home));
    const int rc = RUN_ALL_TESTS();
    if (rc == 0)
        QDir(home).removeRecursively();
    return rc;
}
