#pragma once

// The gateway stand-in run inside the test process on a free port of 127.0.0.1, with a certificate made
// for this run. By default its CA is trusted for the whole process (through TrustStore, as the client's
// start-up does) and the sample data and handlers are loaded, so a test talks to it like the real client.

#include "GatewaySim.h"

#include <QUrl>

#include <vector>

class GatewaySimServer : public GatewaySim {
public:
    struct Options {
        bool trusted = true;        // false: its CA is not trusted, so clients must refuse it
        bool sampleHandlers = true; // load tools/gateway-sim/data and register the sample handlers
        QString apiPath = DefaultApiPath;
    };

    GatewaySimServer();
    explicit GatewaySimServer(const Options &options);

    // "127.0.0.1:<port>", the form a user types as the server address.
    QString address() const;
    // "https://127.0.0.1:<port>" + API path + `route`.
    QUrl url(const QString &route = {}) const;

    // The CA that signed its certificate (trusted or not, as the options said).
    const QSslCertificate &caCertificate() const { return m_ca; }

    // The trusted identity every trusted stand-in of this process uses.
    static const SimCertificates &processCertificates();

private:
    GatewaySimServer(const Options &options, const SimCertificates &certificates);

    QSslCertificate m_ca;
};

// The ways a call fails as a screen meets them, each named for a case's trace: an error status, a refusal
// whose message is `refusal`, a reply that does not read and a lost connection.
struct NamedFault {
    const char *what;
    GatewaySim::Fault fault;
};
std::vector<NamedFault> everyCallFailure(const QString &refusal);
