#include "GatewayTransport.h"

#include "EnvelopeRows.h"
#include "GatewayNetwork.h"
#include "ReplyBody.h"
#include "core/logging/AppLogger.h"
#include "core/utils/Worker.h"

#include <QCoroNetworkReply>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

namespace GatewayTransport {

namespace {

const QString ApiTag = QStringLiteral("API");

// A failure of the exchange; `where` is the step it happened in, for the log's trace line.
class TransportError : public std::runtime_error {
public:
    TransportError(const QString &text, const char *where)
        : std::runtime_error(text.toStdString()), m_where(where)
    {
    }
    const char *where() const { return m_where; }

private:
    const char *m_where;
};

QString headerText(const QNetworkReply &reply)
{
    Json headers = Json::object();
    for (const auto &[name, value] : reply.rawHeaderPairs()) {
        const std::string key = name.toStdString();
        const std::string text = QString::fromLatin1(value).toStdString();
        if (headers.contains(key))
            headers[key] = headers[key].get<std::string>() + ", " + text;
        else
            headers[key] = text;
    }
    return JsonUtil::dump(headers);
}

// The reply's charset: a known given charset; UTF-8 for application/json without one; ISO-8859-1 otherwise.
QStringConverter::Encoding bodyEncoding(const QByteArray &contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    const QByteArray mimeType = parts.value(0).trimmed().toLower();
    std::optional<QByteArray> charset;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        if (parameter.toLower().startsWith("charset="))
            charset = parameter.mid(8).trimmed().replace('"', QByteArray());
    }
    std::optional<QStringConverter::Encoding> encoding;
    if (charset)
        encoding = QStringConverter::encodingForName(charset->constData());
    if (!encoding)
        encoding =
            (!charset && mimeType == "application/json") ? QStringConverter::Utf8 : QStringConverter::Latin1;
    return *encoding;
}

// Body text by the reply's charset. Malformed input in that charset is an error.
QString decodeBody(const QByteArray &body, const QByteArray &contentType)
{
    const QStringConverter::Encoding encoding = bodyEncoding(contentType);
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(body);
    if (decoder.hasError())
        throw TransportError(QStringLiteral("the reply body is not valid %1 text")
                                 .arg(QString::fromLatin1(QStringConverter::nameForEncoding(encoding))),
                             "decoding the reply body");
    return text;
}

// What a user reads of an HTTP error: the server's own words when they are a line or two of plain text, else
// a sentence with the status. A proxy's error page, an exception's JSON or a long body shown whole puts
// markup and server internals on the screen, and a megabyte of it held the window for seconds.
QString shownHttpError(int status, const QString &body, const QByteArray &contentType)
{
    constexpr qsizetype lineOrTwo = 200;
    const QString text = body.trimmed();
    const QByteArray mimeType = contentType.split(';').value(0).trimmed().toLower();
    const bool markup = mimeType.contains("html") || mimeType.contains("xml") || mimeType.contains("json") ||
                        text.startsWith(u'<') || text.startsWith(u'{') || text.startsWith(u'[');
    if (!text.isEmpty() && !markup && text.size() <= lineOrTwo && text.count(u'\n') < 2)
        return text;
    return QStringLiteral("The server answered with an error (HTTP %1).").arg(status);
}

// From this size on, a reply is read on a worker: parsing it takes longer than a frame.
constexpr qsizetype workerReplyBytes = 256 * 1024;

// What broke the exchange, for the log. Qt tells a kept-alive connection closed before the reply only by
// the request it could not send again ("Unknown error").
QString failureText(const QNetworkReply &reply)
{
    if (reply.error() == QNetworkReply::ContentReSendError)
        return QStringLiteral("the server closed the connection before replying");
    return reply.errorString();
}

// Whether the exchange failed rather than the server answering. Qt reports an error status as an error of
// its own, and not only as a content or server error: 400 and 418 come as protocol errors, 407 as a proxy
// error. So once a status line arrived, only a network-layer error (the connection broke before the
// whole reply was read) makes it a failure; 2xx and 3xx replies carry no error of their own.
bool isTransportFailure(const QVariant &status, QNetworkReply::NetworkError error)
{
    if (!status.isValid())
        return true;
    if (error == QNetworkReply::NoError)
        return false;
    return status.toInt() < 400 || error <= QNetworkReply::UnknownNetworkError;
}

// The request body, readable once. Qt sends a request again by itself when a kept-alive connection closes
// before the reply, as long as it can rewind the body: a server that acted on the first would act twice. A
// body that cannot be rewound (and that Qt is told not to buffer) ends such a call with an error instead.
class OneShotBody : public QIODevice {
public:
    explicit OneShotBody(QByteArray body) : m_body(std::move(body)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_body.size() - m_read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, qint64(m_body.size()) - m_read);
        std::memcpy(data, m_body.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_body;
    qint64 m_read = 0;
};

// The call's own Qt objects. A reply resumes the call from inside a Qt signal (finished, or the deadline's
// timeout through abort()), and the frame may end before that emission returns: they are deleted later,
// from the event loop, never while one of their signals runs.
struct ExchangeObjects {
    QPointer<QNetworkReply> reply; // deleted with its client when that is replaced
    QTimer *deadline = new QTimer;
    QMetaObject::Connection reading; // fills the frame's copy of the body

    ExchangeObjects() = default;
    ExchangeObjects(const ExchangeObjects &) = delete;
    ExchangeObjects &operator=(const ExchangeObjects &) = delete;
    ~ExchangeObjects()
    {
        deadline->stop();
        deadline->deleteLater();
        QObject::disconnect(reading);
        if (reply)
            reply->deleteLater();
    }
};

ApiResult failed(const QString &url, const QString &error, const char *where, const QString &headers)
{
    AppLogger::error(ApiTag, QStringLiteral("Request failed: ") + url,
                     error + QStringLiteral("\n    at sendPostRequest (%1)").arg(QLatin1String(where)));
    return ApiResult::failure(QStringLiteral("NET-999"),
                              QStringLiteral("An error occurred while processing the request."), headers);
}

QCoro::Task<ApiResult> exchange(Deadline deadline, QByteArray body, QString url, QString &headers)
{
    const QUrl target(url, QUrl::StrictMode);
    if (!target.isValid() || target.host().isEmpty())
        throw TransportError(QStringLiteral("no host specified in URI %1").arg(url), "parsing the URL");

    ExchangeObjects objects;
    QNetworkRequest request(target);
    request.setRawHeader("Content-Type", "application/json");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The client is shared by the run's calls: no call's cookies reach another.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setTransferTimeout(0);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *upload = new OneShotBody(std::move(body));
    QPointer<GatewayNetwork> network = &ProviderContainer::current().read(gatewayNetworkProvider);
    QNetworkReply *reply = network->manager().post(request, upload);
    upload->setParent(reply);
    objects.reply = reply;

    bool timedOut = false;
    QObject::connect(objects.deadline, &QTimer::timeout, reply, [&timedOut, reply] {
        timedOut = true;
        reply->abort();
    });
    ReplyBody received;
    reply->setReadBufferSize(ReplyBody::sliceBytes);
    objects.reading = QObject::connect(reply, &QIODevice::readyRead, reply, [&received, reply] {
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        received.readFrom(*reply, announced.isValid() ? announced.toLongLong() : -1);
    });
    objects.deadline->setSingleShot(true);
    objects.deadline->start(deadline);
    co_await reply;
    objects.deadline->stop();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (network)
        network->exchangeEnded(*reply, timedOut || isTransportFailure(status, reply->error()));

    if (timedOut) {
        AppLogger::error(ApiTag, QStringLiteral("Timeout: ") + url);
        co_return ApiResult::failure(QStringLiteral("NET-408"),
                                     QStringLiteral("Request timed out. Please try again."));
    }
    if (status.isValid())
        headers = headerText(*reply);
    if (isTransportFailure(status, reply->error()))
        throw TransportError(failureText(*reply), "exchanging the request");

    received.readFrom(*reply, -1);
    QByteArray payload = received.take();
    const QByteArray contentType = reply->rawHeader("Content-Type");
    const int statusCode = status.toInt();
    if (statusCode >= 200 && statusCode <= 299) {
        ApiResult result;
        if (payload.size() < workerReplyBytes) {
            result = decodeReply(std::move(payload), contentType);
        } else {
            // The bytes go with the work, so they are freed as soon as they are read.
            const std::function<void()> read = [&result, &payload, &contentType] {
                result = decodeReply(std::move(payload), contentType);
            };
            co_await Worker::run(read);
        }
        result.apiresponseHeader = headers;
        co_return result;
    }
    const QString text = decodeBody(payload, contentType);
    AppLogger::error(ApiTag, QStringLiteral("HTTP %1: %2").arg(statusCode).arg(url), cutForLog(text));
    co_return ApiResult::failure(QStringLiteral("HTTP-%1").arg(statusCode),
                                 shownHttpError(statusCode, text, contentType), headers);
}

} // namespace

bool failedOnTheWay(const ApiResult &result)
{
    const QString &code = result.BHGResposneBase.Code;
    return result.BHGResposneBase.Status == 0 &&
           (code.startsWith(QStringLiteral("NET-")) || code.startsWith(QStringLiteral("HTTP-")));
}

QString cutForLog(const QString &body)
{
    constexpr qsizetype limit = 500;
    return body.size() <= limit ? body : body.left(limit) + QStringLiteral("…");
}

ApiResult decodeReply(QByteArray body, const QByteArray &contentType)
{
    const auto readResult = [](const Json &json) {
        try {
            return ApiResult::fromJson(json);
        } catch (const JsonUtil::JsonReadError &e) {
            throw TransportError(QStringLiteral("the reply is not an ApiResult: ") +
                                     QString::fromUtf8(e.what()),
                                 "reading the reply");
        }
    };
    const bool utf8 = bodyEncoding(contentType) == QStringConverter::Utf8;
    // The rows' string, most of a large reply, is decoded once in the body's own buffer: the parser would
    // hold it as read, as decoded and as a JSON value. What that reader refuses goes to the parser whole.
    if (utf8) {
        if (std::optional<EnvelopeRows::Parts> parts = EnvelopeRows::split(body)) {
            ApiResult result = readResult(parts->rest);
            result.apiResponse = std::move(parts->rows);
            return result;
        }
    }
    // UTF-8 is parsed as it came: the parser checks its bytes as strictly as the decoder would, without a
    // text copy twice the reply's size. What it refuses is decoded, so a bad byte is named as such.
    std::optional<Json> json;
    if (utf8)
        json = JsonUtil::tryParse(body);
    if (!json)
        json = JsonUtil::tryParse(decodeBody(body, contentType).toUtf8());
    // Parsed, the bytes go before the rows are copied out of the JSON value.
    body = QByteArray();
    // The parser's own message quotes the body, which may hold a session token: name the problem only.
    if (!json)
        throw TransportError(QStringLiteral("the reply body is not JSON"), "decoding the reply body");
    if (!json->is_object())
        throw TransportError(QStringLiteral("the reply body is not a JSON object"),
                             "decoding the reply body");
    return readResult(*json);
}

QCoro::Task<ApiResult> sendPostRequest(Deadline deadline, QByteArray body, QString url)
{
    QString headers;
    try {
        co_return co_await exchange(deadline, std::move(body), url, headers);
    } catch (const TransportError &e) {
        co_return failed(url, QString::fromUtf8(e.what()), e.where(), headers);
    } catch (const std::exception &e) {
        co_return failed(url, QString::fromUtf8(e.what()), "unexpected error", headers);
    } catch (...) {
        co_return failed(url, QStringLiteral("unknown error"), "unexpected error", headers);
    }
}

QCoro::Task<ApiResult> postJson(const Json &body, const QString &url, Deadline deadline)
{
    return sendPostRequest(deadline, JsonUtil::dumpUtf8(body), url);
}

} // namespace GatewayTransport
