/*
 * Asks a command-line tool of the platform for the current Wi-Fi network and picks the name out of
 * the text it prints. currentWifiName() gets from findTool() a program, its arguments and the
 * parser that fits its output, then awaits the process without blocking the event loop. The output
 * reaches the parser only after a normal exit with code 0. A failure at each step gives an empty
 * optional, so a caller cannot tell a missing tool from a machine that is off Wi-Fi.
 */
#include "NetworkInfo.h"

#include <QCoroProcess>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The limit holds for each wait on its own (start, finish, and the wait after a kill), so a hung
// tool can take about 15 s in all.
constexpr int toolTimeoutMs = 5000;

struct Tool {
    QString program;
    QStringList arguments;
    std::optional<QString> (*parse)(const QString &);
};

std::optional<QString> ssidFromIwgetid(const QString &output)
{
    const QString name = output.trimmed();
    return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
}

std::optional<Tool> findTool()
{
#ifdef Q_OS_WIN
    wchar_t systemDir[MAX_PATH];
    // On success this is the length without the closing null. For a buffer that is too small it is
    // the size needed, so MAX_PATH or more means there is no usable path.
    const UINT length = GetSystemDirectoryW(systemDir, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return std::nullopt;
    return Tool{QString::fromWCharArray(systemDir, static_cast<int>(length)) + QStringLiteral("\\netsh.exe"),
                {QStringLiteral("wlan"), QStringLiteral("show"), QStringLiteral("interfaces")},
                &NetworkInfo::ssidFromNetsh};
#elif defined(Q_OS_LINUX)
    if (const QString nmcli = QStandardPaths::findExecutable(QStringLiteral("nmcli")); !nmcli.isEmpty())
        return Tool{nmcli,
                    {QStringLiteral("-t"), QStringLiteral("-f"), QStringLiteral("ACTIVE,SSID"),
                     QStringLiteral("device"), QStringLiteral("wifi")},
                    &NetworkInfo::ssidFromNmcli};
    if (const QString iwgetid = QStandardPaths::findExecutable(QStringLiteral("iwgetid")); !iwgetid.isEmpty())
        return Tool{iwgetid, {QStringLiteral("-r")}, &ssidFromIwgetid};
    return std::nullopt;
#else
    return std::nullopt;
#endif
}

} // namespace

namespace NetworkInfo {

QCoro::Task<std::optional<QString>> currentWifiName()
{
    const auto tool = findTool();
    if (!tool)
        co_return std::nullopt;
    // Released from the event loop: this coroutine is resumed inside the process's own signals.
    const std::unique_ptr<QProcess, void (*)(QProcess *)> owned(new QProcess,
                                                                [](QProcess *p) { p->deleteLater(); });
    QProcess &process = *owned;
    auto coProcess = qCoro(process);
    if (!co_await coProcess.start(tool->program, tool->arguments, QIODevice::ReadOnly,
                                  std::chrono::milliseconds(toolTimeoutMs)))
        co_return std::nullopt;
    if (!co_await coProcess.waitForFinished(toolTimeoutMs)) {
        process.kill();
        // kill() returns before the process is gone, and destroying a QProcess that still runs
        // blocks until it has ended.
        co_await coProcess.waitForFinished(toolTimeoutMs);
        co_return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        co_return std::nullopt;
    co_return tool->parse(QString::fromLocal8Bit(process.readAllStandardOutput()));
}

std::optional<QString> ssidFromNetsh(const QString &output)
{
    // Only blanks may stand before "SSID", which is what keeps a "BSSID" line from matching.
    static const QRegularExpression ssidLine(QStringLiteral("^\\s+SSID\\s+:\\s+(.+)$"),
                                             QRegularExpression::MultilineOption);
    const auto match = ssidLine.match(output);
    if (!match.hasMatch())
        return std::nullopt;
    const QString name = match.captured(1).trimmed();
    return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
}

std::optional<QString> ssidFromNmcli(const QString &output)
{
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("yes:")))
            continue;
        QString name;
        // Starts after the four characters of "yes:". A backslash is dropped and the character
        // after it taken as it is, so "yes:Caf\:1" gives "Caf:1".
        for (qsizetype i = 4; i < line.size(); ++i) {
            if (line[i] == QLatin1Char('\\') && i + 1 < line.size())
                ++i;
            name += line[i];
        }
        name = name.trimmed();
        if (!name.isEmpty())
            return name;
    }
    return std::nullopt;
}

} // namespace NetworkInfo
