#pragma once

// The equipment-maintenance screens as a user meets them: signed in against the gateway stand-in, shown
// in the shell by its page switch, driven through real widgets over HTTPS.

#include "../Home/ShellScreenFixture.h"
#include "ApiEnvelope.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/Home/State/PagesUtility.h"
#include "lib/ui/BusyOverlay.h"
#include "lib/ui/CalendarDialog.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QPushButton>

class EmScreenFixture : public ShellScreenFixture {
protected:
    void SetUp() override
    {
        ShellScreenFixture::SetUp();
        app->resize(1280, 900);
    }

    // The name of the page the shell shows ("EmHolidayManage", ...).
    QString shownPage() { return ShellScreenFixture::shownPage().name(); }
    // The named widget on the shell's page.
    template <typename W = QWidget> W *inBody(const char *name)
    {
        W *widget = body() ? body()->findChild<W *>(QLatin1String(name)) : nullptr;
        EXPECT_TRUE(widget) << "no " << name << " on the shell's page";
        return widget;
    }
    void clickInBody(const char *name)
    {
        auto *button = inBody<QAbstractButton>(name);
        ASSERT_TRUE(button);
        TestUtils::click(button);
    }
    // Shows `page` in the shell and waits until its widget is on show.
    template <typename W> W *open(const AppPage &page)
    {
        showPage(page);
        EXPECT_TRUE(TestUtils::waitUntil([this] { return bodyAs<W>() && body()->isVisible(); }));
        return bodyAs<W>();
    }
    // Taps the named date field and picks `date` in the picker it opens.
    void pickDate(const char *field, QDate date)
    {
        clickInBody(field);
        CalendarDialog *picker = TestUtils::shownCalendar();
        ASSERT_TRUE(picker);
        TestUtils::confirmDate(picker, date);
        ASSERT_TRUE(TestUtils::waitUntil([this] { return app->findChild<CalendarDialog *>() == nullptr; }));
    }
    void waitForMoves()
    {
        ASSERT_TRUE(TestUtils::waitUntil([this] { return !app->busyOverlay()->isShowing(); }));
    }
};
