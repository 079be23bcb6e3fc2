// The stand-in's hub treats a client as a plant's hub does: it closes a connection whose handshake it
// refuses and one that has sent nothing for its client time-out. Driven by a bare WebSocket.

#include "GatewaySimServer.h"
#include "TestUtils.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QUrlQuery>
#include <QWebSocket>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using TestUtils::waitUntil;

namespace {

class SimHubTest : public ::testing::Test {
protected:
    // The tests compare the complete list of received messages, so a keep-alive message among them
    // would fail the comparison.
    SimHubTest() { sim.hub().setKeepAliveInterval(0ms); }

    // A WebSocket to the hub with the token of a fresh negotiation, open but without a handshake.
    std::unique_ptr<QWebSocket> openSocket()
    {
        // One URL serves both steps: its copy takes the negotiation path over https, then it
        // becomes wss itself and carries the token as `id`.
        QUrl url(QStringLiteral("https://%1%2").arg(sim.address(), SimHub::HubPath));
        QUrl negotiate = url;
        negotiate.setPath(SimHub::NegotiatePath);
        std::unique_ptr<QNetworkReply> reply(nam.post(QNetworkRequest(negotiate), QByteArray()));
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
        // yields a value. After a failure the steps below still run.
        EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); }));
        const auto answer = HubMessage::parse(reply->readAll());
        url.setScheme(QStringLiteral("wss"));
        // An answer that does not parse leaves the id empty.
        url.setQuery(QStringLiteral("id=") +
                     (answer ? HubMessage::text(*answer, "connectionToken") : QString()));
        auto socket = std::make_unique<QWebSocket>();
        socket->setSslConfiguration(QSslConfiguration::defaultConfiguration());
        // Set up before `open`, so the signal cannot be missed.
        QSignalSpy connected(socket.get(), &QWebSocket::connected);
        socket->open(url);
        EXPECT_TRUE(waitUntil([&] { return connected.count() == 1; }));
        return socket;
    }

    GatewaySimServer sim{{.sampleHandlers = false}};
    QNetworkAccessManager nam;
};

TEST_F(SimHubTest, ARefusedHandshakeIsAnsweredWithItsErrorAndClosed)
{
    // The first is valid JSON asking for another protocol, the second is no JSON at all; both must
    // get the same error. "\x1e" is the separator that ends a hub message.
    for (const QByteArray &handshake :
         {QByteArray("{\"protocol\":\"messagepack\",\"version\":1}\x1e"), QByteArray("no json\x1e")}) {
        SCOPED_TRACE(handshake.toStdString());
        auto socket = openSocket();
        QStringList answers;
        // Connected before the handshake is sent, so that the answer is caught ahead of the close.
        QObject::connect(socket.get(), &QWebSocket::textMessageReceived,
                         [&](const QString &text) { answers.append(text); });
        QSignalSpy disconnected(socket.get(), &QWebSocket::disconnected);
        socket->sendTextMessage(QString::fromUtf8(handshake));
        ASSERT_TRUE(waitUntil([&] { return disconnected.count() == 1; }));
        // Comparing the whole list also shows that nothing else was sent before the close.
        EXPECT_EQ(answers, QStringList{QStringLiteral("{\"error\":\"Only the json protocol.\"}\x1e")});
        EXPECT_EQ(socket->closeCode(), QWebSocketProtocol::CloseCodeProtocolError);
    }
}

TEST_F(SimHubTest, AClientThatSendsNothingForTheClientTimeoutIsClosed)
{
    // Pins the default before the next line shortens it to keep the test quick.
    EXPECT_EQ(sim.hub().clientTimeout(), 30s);
    // Set before the socket opens, so the connection begins under the short time-out.
    sim.hub().setClientTimeout(200ms);
    auto socket = openSocket();
    QStringList answers;
    QObject::connect(socket.get(), &QWebSocket::textMessageReceived,
                     [&](const QString &text) { answers.append(text); });
    QSignalSpy disconnected(socket.get(), &QWebSocket::disconnected);
    // The only message the client sends; from here on its silence must bring the close.
    socket->sendTextMessage(QString::fromUtf8(HubMessage::handshakeRequest()));
    ASSERT_TRUE(waitUntil([&] { return disconnected.count() == 1; }));
    EXPECT_EQ(answers, QStringList{QStringLiteral("{}\x1e")}); // the handshake was taken
    // The closed client must also have left the hub's count, not merely lost its socket.
    EXPECT_EQ(sim.hub().connectedClients(), 0);
}

} // namespace
