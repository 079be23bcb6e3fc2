#include "ClientFixture.h"

#include "TestDeployment.h"
#include "TestUtils.h"
#include "core/feedback/Feedback.h"
#include "core/settings/GeneralSettings.h"
#include "data/AppBoxes.h"

ClientFixture::ClientFixture() : boxes(TestUtils::homeDir() + QStringLiteral("/boxes"))
{
    // The stand-in runs in this process, so it reads the same deployment file as the client.
    TestDeployment::install();
    AppBoxes::registerAdapters(boxes);
    TestUtils::await(AppBoxes::openAll(boxes));
    session().setDeviceFacts({DeviceInfo, IpAddress});
    container.read(feedbackSlotProvider).set(&feedback);
}

ClientFixture::~ClientFixture()
{
    // `feedback` is destroyed before `container`, so the slot lets go of it first.
    container.read(feedbackSlotProvider).clear(&feedback);
}

void ClientFixture::storeEndpoint(const QString &address, const QString &path)
{
    container.read(generalSettingsProvider).updateEndpoint(address, path);
}

void ClientFixture::storeIdleTimeout(int seconds)
{
    TestUtils::await(boxes.box(AppBoxes::generalSettings).put(QStringLiteral("timeoutInSeconds"), seconds));
}

QList<Json> ClientFixture::bodiesOf(const QString &route) const
{
    QList<Json> bodies;
    for (const HttpRequest &request : sim.requests()) {
        // The whole path must match here, API path included, whereas requestsTo() compares only
        // the end and so also counts calls made under another API path.
        if (request.path == (sim.apiPath() + route).toUtf8())
            bodies.append(JsonUtil::parse(request.body));
    }
    return bodies;
}

int ClientFixture::requestsTo(const QString &route) const
{
    int count = 0;
    for (const HttpRequest &request : sim.requests())
        count += request.path.endsWith(route.toUtf8()) ? 1 : 0;
    return count;
}

QList<std::pair<quint32, QVariant>> ClientFixture::storedRights() const
{
    QList<std::pair<quint32, QVariant>> rights;
    const Box &box = boxes.box(AppBoxes::userAccessCache);
    for (const BoxKey &key : box.keys())
        rights.append({key.intKey(), box.get(key)});
    return rights;
}
