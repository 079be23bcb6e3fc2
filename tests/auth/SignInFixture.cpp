#include "SignInFixture.h"

#include "TestDeployment.h"
#include "TestUtils.h"
#include "core/CCommon.h"
#include "data/AppBoxes.h"
#include "lib/idle/IdleDetector.h"

SignInFixture::SignInFixture() : store(TestUtils::homeDir() + QStringLiteral("/support"))
{
    // The stand-in runs in this process, so it reads the same deployment file as the client.
    TestDeployment::install();
    AppBoxes::registerAdapters(store);
    TestUtils::await(AppBoxes::openAll(store));
    TestUtils::await(
        store.box(AppBoxes::generalSettings).put(QStringLiteral("endpointIpAddress"), sim.address()));
    CCommon::setDeviceFacts(DeviceInfo, IpAddress);
    CCommon::setUserSlot(std::nullopt);
}

SignInFixture::~SignInFixture()
{
    // The idle detector and the user slot are shared by the whole process, so whatever a test
    // leaves in them would carry over into the next one.
    IdleDetector::instance().pause();
    CCommon::setUserSlot(std::nullopt);
}

QList<Json> SignInFixture::bodiesOf(const QString &route) const
{
    QList<Json> bodies;
    for (const HttpRequest &request : sim.requests()) {
        // The whole path must match exactly, with the API prefix in front, so a trailing slash in
        // the route counts.
        if (request.path == (sim.apiPath() + route).toUtf8())
            bodies.append(JsonUtil::parse(request.body));
    }
    return bodies;
}

QList<std::pair<quint32, QVariant>> SignInFixture::storedRights() const
{
    QList<std::pair<quint32, QVariant>> rights;
    const Box &box = store.box(AppBoxes::userAccessCache);
    for (const BoxKey &key : box.keys())
        rights.append({key.intKey(), box.get(key)});
    return rights;
}

void SignInFixture::storeIdleTimeout(int seconds)
{
    TestUtils::await(store.box(AppBoxes::generalSettings).put(QStringLiteral("timeoutInSeconds"), seconds));
}
