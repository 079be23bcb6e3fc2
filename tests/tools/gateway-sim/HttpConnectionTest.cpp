// The stand-in's HTTP layer spoken to byte by byte over TLS: requests split across writes, pipelined
// requests, "Connection: close" and malformed requests.
#include "GatewaySimServer.h"
#include "TestUtils.h"

#include <QSslSocket>

#include <gtest/gtest.h>

namespace {

// Each test gets its own simulator and one socket that has finished its TLS handshake, so a test
// can write raw bytes at once. `sim` is declared before `socket`, so the socket is destroyed
// first, while the server still exists.
class HttpConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("localhost"));
        ASSERT_TRUE(TestUtils::waitUntil([&] { return socket.isEncrypted(); }));
    }

    // `extraHeaders` must be empty or whole lines that each end in "\r\n", because the blank line
    // that ends the headers follows it directly.
    static QByteArray request(const QByteArray &path, const QByteArray &body,
                              const QByteArray &extraHeaders = {})
    {
        return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
               "Content-Length: " + QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
    }

    // Reads until `count` complete replies (by their Content-Length) have arrived.
    QList<QByteArray> readReplies(int count)
    {
        // Kept across polls, since one poll may bring half a reply and another several at once.
        QByteArray data;
        QList<QByteArray> replies;
        TestUtils::waitUntil([&] {
            data += socket.readAll();
            while (true) {
                const qsizetype end = data.indexOf("\r\n\r\n");
                if (end < 0)
                    break;
                const qsizetype at = data.indexOf("Content-Length: ");
                // 16 is the length of "Content-Length: ". After "HTTP/1.1 200 OK\r\n" the header
                // would start at 17; with the value 2 its line ends at 34, so 34 - 17 - 16 = 1
                // character is read.
                const qsizetype length = data.mid(at + 16, data.indexOf("\r\n", at) - at - 16).toLongLong();
                // The 4 is the blank line's "\r\n\r\n". A reply whose body is still short stays in
                // `data` for the next poll.
                if (data.size() < end + 4 + length)
                    break;
                replies.append(data.left(end + 4 + length));
                data.remove(0, end + 4 + length);
            }
            // The inner loop takes every complete reply first, so the list can be longer than
            // `count`, and an unexpected extra reply shows in the caller's size check.
            return replies.size() >= count;
        });
        // Holds fewer than `count` replies if the wait ran out, so callers check the size before
        // indexing.
        return replies;
    }

    GatewaySimServer sim{{.sampleHandlers = false}};
    QSslSocket socket;
    const QByteArray check = "/MobileApi/api/Authenticate/ConnectionCheck";
};

TEST_F(HttpConnectionTest, RequestSplitAcrossWritesIsReadWhole)
{
    // In UTF-8 the body is 10 bytes but 9 characters, so a reader that counted characters would
    // get its end wrong.
    const QByteArray whole = request(check, R"({"a":"ü"})");
    for (qsizetype i = 0; i < whole.size(); i += 7) {
        socket.write(whole.mid(i, 7));
        socket.flush();
        // The condition never holds, so this waits out its 2 ms and keeps the pieces apart.
        TestUtils::waitUntil([] { return false; }, 2);
    }
    const QList<QByteArray> replies = readReplies(1);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_TRUE(replies[0].startsWith("HTTP/1.1 200 OK\r\n"));
    ASSERT_EQ(sim.requests().size(), 1);
    EXPECT_EQ(sim.requests()[0].body, R"({"a":"ü"})");
    EXPECT_EQ(sim.requests()[0].header("host"), "127.0.0.1");
}

TEST_F(HttpConnectionTest, PipelinedRequestsAreAnsweredInOrder)
{
    // The unknown path stands in the middle so that its 404 gives away any change of order.
    socket.write(request(check, "{}") + request("/MobileApi/api/nowhere", "{}") + request(check, "{}"));
    const QList<QByteArray> replies = readReplies(3);
    ASSERT_EQ(replies.size(), 3);
    EXPECT_TRUE(replies[0].startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(replies[1].startsWith("HTTP/1.1 404"));
    EXPECT_TRUE(replies[2].startsWith("HTTP/1.1 200"));
    EXPECT_EQ(sim.requests().size(), 3);
}

TEST_F(HttpConnectionTest, ConnectionCloseIsHonoured)
{
    socket.write(request(check, "{}", "Connection: close\r\n"));
    ASSERT_EQ(readReplies(1).size(), 1);
    // The test never closes the socket itself, so this state can only come from the other end.
    EXPECT_TRUE(TestUtils::waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(HttpConnectionTest, ExpectContinueGetsTheGoAhead)
{
    socket.write("POST " + check + " HTTP/1.1\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n");
    QByteArray data;
    // `+=` yields the whole buffer, so the marker is found even when it arrives in two reads. The
    // body is held back until then.
    ASSERT_TRUE(
        TestUtils::waitUntil([&] { return (data += socket.readAll()).contains("100 Continue\r\n\r\n"); }));
    socket.write("{}");
    // `data` still begins with the interim reply, hence a search rather than a check of its start.
    ASSERT_TRUE(TestUtils::waitUntil([&] { return (data += socket.readAll()).contains("HTTP/1.1 200"); }));
    EXPECT_EQ(sim.requests().value(0).body, "{}");
}

TEST_F(HttpConnectionTest, MalformedRequestsAreRefusedAndClosed)
{
    for (const QByteArray &bad :
         {QByteArray("GARBAGE\r\n\r\n"), QByteArray("POST /x HTTP/1.1\r\nContent-Length: many\r\n\r\n"),
          QByteArray("POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n")}) {
        SCOPED_TRACE(bad.toStdString());
        // A new socket for each case, as the server is expected to close it.
        QSslSocket client;
        client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("localhost"));
        ASSERT_TRUE(TestUtils::waitUntil([&] { return client.isEncrypted(); }));
        client.write(bad);
        QByteArray data;
        EXPECT_TRUE(TestUtils::waitUntil([&] {
            // Read before the state is checked, so bytes that came with the close are kept.
            data += client.readAll();
            return client.state() == QAbstractSocket::UnconnectedState;
        }));
        EXPECT_TRUE(data.startsWith("HTTP/1.1 4") || data.startsWith("HTTP/1.1 5")) << data.toStdString();
    }
    // A refused request leaves no record, whereas the well-formed one for an unknown path above is
    // counted.
    EXPECT_TRUE(sim.requests().isEmpty());
}

} // namespace
