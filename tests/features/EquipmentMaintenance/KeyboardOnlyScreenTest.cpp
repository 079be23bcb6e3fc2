// A user without a mouse: signs in, opens a module and a record, closes the record with Esc and deletes
// one, all with keys.

#include "EquipmentScreenFixture.h"
#include "features/Auth/Presentation/LoginPage.h"
#include "features/Auth/Presentation/LoginPin.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EmEquipmentDetailPanel.h"
#include "features/EquipmentMaintenance/Presentation/EquipmentMaintenance.h"
#include "lib/ui/BusyOverlay.h"
#include "lib/ui/MessageDialog.h"
#include "widgets/BHGMenuCardItem.h"

#include <QApplication>
#include <QPushButton>

using TestUtils::waitUntil;

namespace {

class KeyboardOnlyScreen : public EquipmentScreenFixture {
protected:
    static QWidget *focused() { return QApplication::focusWidget(); }
    // Presses Tab until the focus is on a widget that `wanted` accepts; false when a round finds none.
    bool tabTo(const std::function<bool(QWidget *)> &wanted)
    {
        for (int presses = 0; presses < 300; ++presses) {
            if (focused() && wanted(focused()))
                return true;
            QTest::keyClick(focused() ? focused() : QApplication::activeWindow(), Qt::Key_Tab);
        }
        return false;
    }
    bool tabToCard(const QString &title)
    {
        return tabTo([&](QWidget *w) {
            auto *card = qobject_cast<BHGMenuCardItem *>(w);
            return card && card->entry().title == title;
        });
    }
    bool tabToNamed(const char *name)
    {
        return tabTo([&](QWidget *w) { return w->objectName() == QLatin1String(name); });
    }
};

TEST_F(KeyboardOnlyScreen, SignsInOpensARecordClosesItWithEscapeAndDeletesOne)
{
    // Bars queue behind one another: the greeting at sign-in gives way at once to the bar the delete shows.
    app->messageBars()->setDurationOverride(1);
    storeViewMode(QStringLiteral("list"));
    app->resize(1440, 900);
    app->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    navigator().replaceNamed(Routes::login);
    ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPage>() && on("employeeIdField")->isVisible(); }));
    ASSERT_TRUE(tabToNamed("employeeIdField"));
    QTest::keyClicks(focused(), QString::fromLatin1(SampleProfiles::technician.employeeId));
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPin>() && on("pinField")->hasFocus(); }));
    QTest::keyClicks(focused(), QString::fromLatin1(SampleProfiles::technician.pin));
    ASSERT_TRUE(waitUntil([this] { return body() && !app->busyOverlay()->isShowing(); }));

    ASSERT_TRUE(tabToCard(QStringLiteral("Equipment Maintenance")));
    QTest::keyClick(focused(), Qt::Key_Return);
    // Keys wait while the busy panel holds the window, as they do for a user.
    ASSERT_TRUE(
        waitUntil([this] { return bodyAs<EquipmentMaintenance>() != nullptr && !app->busyOverlay()->isShowing(); }));
    ASSERT_TRUE(tabToCard(QStringLiteral("Equipments")));
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([this] { return screen() && screen()->isVisible() && !frame()->isLoading(); }));

    // The record beside the list, closed with Esc.
    ASSERT_TRUE(tabTo([this](QWidget *w) { return w == frame()->listView(); }));
    QTest::keyClick(focused(), Qt::Key_Down);
    const qint64 id = screen()->model()->items().at(frame()->listView()->currentIndex().row()).id;
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([this] { return frame()->detailPanel() != nullptr; }));
    QTest::keyClick(focused(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([this] { return frame()->detailPanel() == nullptr; }));

    // Opened again and deleted: Enter would keep it, so the user moves to Delete and presses Space.
    ASSERT_TRUE(tabTo([this](QWidget *w) { return w == frame()->listView(); }));
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([this] { return frame()->detailPanel() != nullptr; }));
    ASSERT_TRUE(tabToNamed("deleteButton"));
    QTest::keyClick(focused(), Qt::Key_Space);
    ASSERT_TRUE(waitUntil([this] { return alert() != nullptr && alert()->isActiveWindow(); }));
    EXPECT_EQ(focused()->objectName(), QStringLiteral("confirmCancelButton"));
    ASSERT_TRUE(tabToNamed("confirmButton"));
    QTest::keyClick(focused(), Qt::Key_Space);
    ASSERT_TRUE(waitUntil([this] { return bars.contains(QStringLiteral("Equipment deleted.")); }));
    EXPECT_EQ(lastArgument(deleteProcedure), QStringLiteral(R"({"ID":%1})").arg(id));
}

} // namespace
