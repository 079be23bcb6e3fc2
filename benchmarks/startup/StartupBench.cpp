// Start-up benchmark: time from process start to the first painted window, and peak memory, of the client's
// start-up next to a bare Qt Widgets window. Each program runs `rounds` times (offscreen, in a scratch home);
// medians are compared. Both run with SSL_CERT_FILE naming a CA made for the run.
//
//   startup_bench [rounds]   (run from the build folder by scripts/bench)
#include "SimCertificates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

struct Sample {
    double ms;
    long peakKb;
};

std::optional<Sample> runOnce(const QString &program, const QString &home, const QString &caFile)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A private CA, as scripts/run and a plant with its own CA give it: the client reads the system's CAs
    // beside it at start.
    env.insert(QStringLiteral("SSL_CERT_FILE"), caFile);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), home + QStringLiteral("/Documents"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const auto started = std::chrono::system_clock::now();
    process.start(program, {});
    // A benchmark driver, not the client: blocking here is fine.
    if (!process.waitForFinished(60000))
        return std::nullopt;
    const QByteArray out = process.readAllStandardOutput();
    const int at = out.indexOf("painted ");
    if (at < 0)
        return std::nullopt;
    const QList<QByteArray> fields = out.mid(at).split('\n').first().split(' ');
    if (fields.size() != 3)
        return std::nullopt;
    const auto paintedNs = fields[1].toLongLong();
    const auto startNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
    return Sample{double(paintedNs - startNs) / 1e6, fields[2].toLong()};
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool measure(const char *label, const QString &program, const QString &caFile, int rounds, Sample &result)
{
    std::vector<double> times;
    std::vector<long> peaks;
    for (int i = 0; i < rounds; ++i) {
        QTemporaryDir home;
        for (const char *sub : {"config", "data", "cache", "Documents"})
            QDir(home.path()).mkpath(QLatin1String(sub));
        const auto sample = runOnce(program, home.path(), caFile);
        if (!sample) {
            std::fprintf(stderr, "startup_bench: %s did not report its first paint\n", label);
            return false;
        }
        times.push_back(sample->ms);
        peaks.push_back(sample->peakKb);
    }
    result = {median(times), median(peaks)};
    std::printf("%-8s first paint %8.1f ms   peak memory %8ld kB   (median of %d)\n", label, result.ms,
                result.peakKb, rounds);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QString dir = QCoreApplication::applicationDirPath();
    QTemporaryDir scratch;
    const QString caFile = scratch.filePath(QStringLiteral("ca.pem"));
    QFile ca(caFile);
    if (!ca.open(QIODevice::WriteOnly) || ca.write(SimCertificates::create().ca.toPem()) <= 0 || !ca.flush()) {
        std::fprintf(stderr, "startup_bench: cannot write %s\n", qPrintable(caFile));
        return 1;
    }
    Sample bare{}, client{};
    if (!measure("bare", dir + QStringLiteral("/startup_bare"), caFile, rounds, bare) ||
        !measure("client", dir + QStringLiteral("/startup_client"), caFile, rounds, client))
        return 1;
    constexpr double goal = 1.25;
    const double time = client.ms / bare.ms;
    const double memory = double(client.peakKb) / double(bare.peakKb);
    std::printf("ratio    time %.2fx   memory %.2fx   goal (at most %.2fx each): time %s, memory %s\n", time,
                memory, goal, time <= goal ? "met" : "MISSED", memory <= goal ? "met" : "MISSED");
    return 0;
}
