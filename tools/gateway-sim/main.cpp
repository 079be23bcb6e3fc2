// gateway-sim: runs the stand-in for the plant's server on 127.0.0.1 until stopped.

#include "GatewaySim.h"
#include "handlers/SampleHandlers.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>

namespace {

// Each call of `procedure` is answered with `file`'s bytes as they are at the call; while there is no file,
// by the procedure's handler. A recorded call is answered after this runs, so it meets the fault set here.
void answerFromFile(GatewaySim &sim, const QString &procedure, const QString &file)
{
    // The simulator is also the connection's context object, so the connection ends with it and
    // the captured reference is not used afterwards.
    QObject::connect(&sim, &GatewaySim::requestRecorded, &sim,
                     [&sim, procedure, file](const HttpRequest &request) {
                         // Every recorded request comes through here, so a body that can't be
                         // parsed is expected; the exception is caught so that it doesn't leave
                         // the slot.
                         try {
                             if (GatewaySim::parseGatewayCall(request.body).procedure != procedure)
                                 return;
                         } catch (const std::exception &) {
                             return; // not a gateway call
                         }
                         QFile body(file);
                         // The file is opened anew for each call, so an edit shows in the next
                         // reply without a restart. Once it can't be opened, the fault from an
                         // earlier call must be cleared, or the old bytes would still be sent.
                         if (body.open(QIODevice::ReadOnly))
                             sim.setFault(procedure, GatewaySim::Fault::status(200, body.readAll()));
                         else
                             sim.clearFault(procedure);
                     });
}

} // namespace

// Returns 2 for a bad port or --reply value and 1 when setup or listening fails; otherwise the
// event loop's result.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gateway-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local HTTPS stand-in for the plant's server gateway."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1."),
                                        QStringLiteral("port"), QStringLiteral("8443"));
    const QCommandLineOption stateOption(
        QStringLiteral("state-dir"),
        QStringLiteral("Folder that keeps the certificates and the CA's PEM file."), QStringLiteral("dir"),
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    const QCommandLineOption dataOption(QStringLiteral("data-dir"),
                                        QStringLiteral("Folder of the sample data."), QStringLiteral("dir"),
                                        QStringLiteral(GATEWAY_SIM_DATA_DIR));
    const QCommandLineOption apiOption(QStringLiteral("api-path"), QStringLiteral("API path of every route."),
                                       QStringLiteral("path"), GatewaySim::DefaultApiPath);
    const QCommandLineOption replyOption(
        QStringLiteral("reply"),
        QStringLiteral(
            "Answer each call of a stored procedure with a file's bytes as they are at the call (a "
            "whole reply envelope; while the file is missing, the procedure's own handler answers)."),
        QStringLiteral("procedure=file"));
    const QCommandLineOption burstOption(
        QStringLiteral("burst"),
        QStringLiteral("Write each body whole at once, as a proxy that gathered it does, not as the socket "
                       "drains."));
    parser.addOptions({portOption, stateOption, dataOption, apiOption, replyOption, burstOption});
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // Checked before the cast to quint16 below, which would turn 65536 into 0.
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "gateway-sim: bad port %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }
    const QString stateDir = QDir(parser.value(stateOption)).absolutePath();

    try {
        // The simulator lives inside the try block, so it lasts as long as the event loop and
        // errors thrown during setup end in the message below.
        GatewaySim sim(SimCertificates::loadOrCreate(stateDir), parser.value(apiOption));
        // Must come before the handlers are registered: the order handlers rewrite the ship dates
        // of the loaded orders, and a later load would miss that.
        sim.data().load(parser.value(dataOption));
        registerSampleHandlers(sim);
        sim.setBurst(parser.isSet(burstOption));
        for (const QString &given : parser.values(replyOption)) {
            const QString procedure = given.section(QLatin1Char('='), 0, 0);
            // Takes everything after the first "=", so a file name may contain one itself:
            // "p=a=b.json" gives procedure p and file a=b.json.
            const QString file = given.section(QLatin1Char('='), 1);
            if (procedure.isEmpty() || file.isEmpty()) {
                std::fprintf(stderr, "gateway-sim: --reply takes procedure=file, not %s\n",
                             qPrintable(given));
                return 2;
            }
            answerFromFile(sim, procedure, file);
        }
        // Listening starts last, when the data, handlers and file replies are all in place for the
        // first call.
        if (!sim.listen(quint16(port))) {
            std::fprintf(stderr, "gateway-sim: cannot listen on 127.0.0.1:%u: %s\n", port,
                         qPrintable(sim.errorString()));
            return 1;
        }
        std::printf("gateway-sim listening on https://127.0.0.1:%u%s, CA: %s\n", sim.port(),
                    qPrintable(sim.apiPath()), qPrintable(SimCertificates::caPemPath(stateDir)));
        // Output to a pipe is usually buffered, and exec() blocks from here on, so without the
        // flush a program waiting for this line might not see it.
        std::fflush(stdout);
        return app.exec();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "gateway-sim: %s\n", e.what());
        return 1;
    }
}
