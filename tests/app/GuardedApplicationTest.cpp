#include <QProcess>

#include <gtest/gtest.h>

// The application object is the last line of the guarded zone: an exception from an event handler is
// reported under "Zone" and the application goes on (here: to its normal end).
TEST(GuardedApplication, EventHandlerErrorIsReportedAndTheAppGoesOn)
{
    QProcess probe;
    probe.start(QStringLiteral(GUARDED_APP_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(20000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    const QString errors = QString::fromLocal8Bit(probe.readAllStandardError());
    EXPECT_TRUE(errors.contains(QLatin1String("[Zone] event handler failure"))) << qPrintable(errors);
}
