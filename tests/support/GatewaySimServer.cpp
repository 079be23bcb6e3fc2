#include "GatewaySimServer.h"

#include "ApiEnvelope.h"
#include "core/connectivity/TrustStore.h"
#include "handlers/SampleHandlers.h"

#include <stdexcept>

// One identity per test process: making certificates is cheap, but there is no need to do it twice.
const SimCertificates &GatewaySimServer::processCertificates()
{
    static const SimCertificates certificates = SimCertificates::create();
    return certificates;
}

GatewaySimServer::GatewaySimServer() : GatewaySimServer(Options{}) {}

GatewaySimServer::GatewaySimServer(const Options &options)
    : GatewaySimServer(options, options.trusted ? processCertificates() : SimCertificates::create())
{
}

GatewaySimServer::GatewaySimServer(const Options &options, const SimCertificates &certificates)
    : GatewaySim(certificates, options.apiPath), m_ca(certificates.ca)
{
    if (options.sampleHandlers) {
        data().load(QStringLiteral(GATEWAY_SIM_DATA_DIR));
        registerSampleHandlers(*this);
    }
    if (!listen())
        throw std::runtime_error("gateway stand-in cannot listen: " + errorString().toStdString());
    if (options.trusted)
        TrustStore::addTrustedCertificates({m_ca});
}

QString GatewaySimServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

QUrl GatewaySimServer::url(const QString &route) const
{
    return QUrl(QStringLiteral("https://%1%2%3").arg(address(), apiPath(), route));
}

// `refusal` is used only in the forced reply; the other three cases carry no such message.
std::vector<NamedFault> everyCallFailure(const QString &refusal)
{
    return {
        {"server error", GatewaySim::Fault::status(500, "down")},
        {"refusal", GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, refusal))},
        {"unreadable reply", GatewaySim::Fault::malformed()},
        {"lost connection", GatewaySim::Fault::dropped()},
    };
}
