#pragma once

// The root window with the boxes, the deployment key and the gateway stand-in, for driving the sign-in
// screens as a user does: real widgets offscreen, real HTTPS to 127.0.0.1.

#include "GatewaySimServer.h"
#include "TestUtils.h"
#include "core/navigation/MyApp.h"
#include "core/navigation/Navigator.h"
#include "lib/boxstore/BoxStore.h"
#include "lib/state/ProviderContainer.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>

class MessageDialog;

class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture();
    ~ScreenFixture() override;

    void SetUp() override;

    // Stores the server address and API path as a finished server setup leaves them.
    void storeEndpoint(const QString &address, const QString &path = GatewaySim::DefaultApiPath);
    void storeServer() { storeEndpoint(server.address()); }

    Navigator &navigator() { return *app->navigator(); }
    QWidget *page() { return navigator().currentPage(); }
    template <typename W> W *pageAs() { return qobject_cast<W *>(page()); }
    // The named widget on the page on show; fails the test when there is none.
    template <typename W = QWidget> W *on(const char *name)
    {
        W *widget = page() ? page()->findChild<W *>(QLatin1String(name)) : nullptr;
        EXPECT_TRUE(widget) << "no " << name << " on the page on show";
        return widget;
    }
    void click(const char *name);
    void type(const char *name, const QString &text);
    // The alert on show, if any.
    MessageDialog *alert();
    QString alertText();
    // Every sign-in call the stand-in received.
    int requestsTo(const QString &route) const;

    BoxStore boxes;
    ProviderContainer container;
    GatewaySimServer server;
    std::unique_ptr<MyApp> app;
    QStringList bars;
    // The status text of each showing of the global busy overlay, in order.
    QStringList overlays;
};
