/*
 * Finds the Wi-Fi name and the default gateway by running a system tool and parsing what it
 * prints. Each query picks a Tool, which pairs a program and its arguments with the parser for its
 * output, and runTool starts it, waits and applies that parser. The parsers are plain text
 * functions that need no process.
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

// Applies to each wait on its own: for the start, for the finish and for the end after a kill.
constexpr int toolTimeoutMs = 5000;

struct Tool {
    QString program;
    QStringList arguments;
    std::optional<QString> (*parse)(const QString &);
};

std::optional<QString> ssidFromIwgetid(const QString &output)
{
    // With -r the tool prints just the name and a line break, which trimming removes.
    const QString name = output.trimmed();
    return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
}

// Windows's own tools by their absolute path: a bare name would also search the current folder and PATH.
std::optional<Tool> windowsTool(const QString &exe, QStringList arguments,
                                std::optional<QString> (*parse)(const QString &))
{
#ifdef Q_OS_WIN
    wchar_t systemDir[MAX_PATH];
    const UINT length = GetSystemDirectoryW(systemDir, MAX_PATH);
    // On success the length excludes the terminating null and is below MAX_PATH; for a buffer that
    // is too small the call returns the size needed instead, so both ends of this test mean
    // failure.
    if (length == 0 || length >= MAX_PATH)
        return std::nullopt;
    return Tool{QString::fromWCharArray(systemDir, static_cast<int>(length)) + QLatin1Char('\\') + exe,
                std::move(arguments), parse};
#else
    Q_UNUSED(exe)
    Q_UNUSED(arguments)
    Q_UNUSED(parse)
    return std::nullopt;
#endif
}

std::optional<Tool> netshTool()
{
    return windowsTool(QStringLiteral("netsh.exe"),
                       {QStringLiteral("wlan"), QStringLiteral("show"), QStringLiteral("interfaces")},
                       &NetworkInfo::ssidFromNetsh);
}

std::optional<Tool> findTool()
{
#ifdef Q_OS_WIN
    return netshTool();
#elif defined(Q_OS_LINUX)
    if (const QString nmcli = QStandardPaths::findExecutable(QStringLiteral("nmcli")); !nmcli.isEmpty())
        return Tool{nmcli,
                    {QStringLiteral("-t"), QStringLiteral("-f"), QStringLiteral("ACTIVE,SSID"),
                     QStringLiteral("device"), QStringLiteral("wifi")},
                    &NetworkInfo::ssidFromNmcli};
    // Tried only when nmcli is not installed; an nmcli that runs but reports no network does not
    // lead here.
    if (const QString iwgetid = QStandardPaths::findExecutable(QStringLiteral("iwgetid")); !iwgetid.isEmpty())
        return Tool{iwgetid, {QStringLiteral("-r")}, &ssidFromIwgetid};
    return std::nullopt;
#else
    return std::nullopt;
#endif
}

// Runs the tool without a shell, for at most toolTimeoutMs; a hung or failing tool gives none.
QCoro::Task<std::optional<QString>> runTool(std::optional<Tool> tool)
{
    if (!tool)
        co_return std::nullopt;
    // Released from the event loop: this coroutine is resumed inside the process's own signals.
    const std::unique_ptr<QProcess, void (*)(QProcess *)> owned(new QProcess,
                                                                [](QProcess *p) { p->deleteLater(); });
    QProcess &process = *owned;
    auto coProcess = qCoro(process);
    // False when the program cannot be started or does not start in time.
    if (!co_await coProcess.start(tool->program, tool->arguments, QIODevice::ReadOnly,
                                  std::chrono::milliseconds(toolTimeoutMs)))
        co_return std::nullopt;
    if (!co_await coProcess.waitForFinished(toolTimeoutMs)) {
        process.kill();
        // Waits for the killed process to end, so that it is normally no longer running when its
        // QProcess is deleted.
        co_await coProcess.waitForFinished(toolTimeoutMs);
        co_return std::nullopt;
    }
    // A crash is told by the exit status, a reported error by the code; in both cases the output
    // is not parsed.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        co_return std::nullopt;
    co_return tool->parse(QString::fromLocal8Bit(process.readAllStandardOutput()));
}

} // namespace

namespace NetworkInfo {

QCoro::Task<std::optional<QString>> currentWifiName()
{
    return runTool(findTool());
}

QCoro::Task<std::optional<QString>> netshWifiName()
{
    return runTool(netshTool());
}

QCoro::Task<std::optional<QString>> defaultGateway()
{
    return runTool(windowsTool(QStringLiteral("route.exe"),
                               {QStringLiteral("print"), QStringLiteral("0.0.0.0")}, &gatewayFromRoute));
}

std::optional<QString> ssidFromNetsh(const QString &output)
{
    // Only blanks may stand before SSID, so a BSSID line fails at its B, while "    SSID    :
    // Plant" gives "Plant".
    static const QRegularExpression ssidLine(QStringLiteral("^\\s+SSID\\s+:\\s+(.+)$"),
                                             QRegularExpression::MultilineOption);
    const auto match = ssidLine.match(output);
    if (!match.hasMatch())
        return std::nullopt;
    const QString name = match.captured(1).trimmed();
    return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
}

std::optional<QString> gatewayFromRoute(const QString &output)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString any = QStringLiteral("0.0.0.0");
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const QStringList parts = line.trimmed().split(blanks, Qt::SkipEmptyParts);
        if (parts.size() >= 3 && parts[0] == any && parts[1] == any)
            return parts[2];
    }
    return std::nullopt;
}

std::optional<QString> ssidFromNmcli(const QString &output)
{
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("yes:")))
            continue;
        QString name;
        // Starts after the four characters of "yes:" and drops each escaping backslash, so
        // "yes:Plant\:2" gives "Plant:2". A lone backslash at the end of the line is kept.
        for (qsizetype i = 4; i < line.size(); ++i) {
            if (line[i] == QLatin1Char('\\') && i + 1 < line.size())
                ++i;
            name += line[i];
        }
        name = name.trimmed();
        // An active network without a visible name is passed over and the search goes on.
        if (!name.isEmpty())
            return name;
    }
    return std::nullopt;
}

} // namespace NetworkInfo
