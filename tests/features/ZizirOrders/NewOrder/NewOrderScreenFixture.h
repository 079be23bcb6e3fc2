/*
 * Drives the new-order page through its real widgets while a simulated gateway answers its
 * requests. A test calls open(), which signs in, writes the order as JSON into the cache box and
 * waits until the page's order session has loaded it. After that the helpers find widgets by
 * object name to read texts, press buttons, pick list items and answer dialogs, and order() shows
 * what the session holds. forceDates() replaces the gateway's ship dates, and line() and
 * customerOrder() build the JSON to store.
 */
#pragma once

// The new-order page as an order clerk meets it: signed in against the gateway stand-in over HTTPS, the
// unfinished order seeded in the user's box entry, the page shown in the shell.

#include "../../Home/ShellScreenFixture.h"
#include "ApiEnvelope.h"
#include "core/utils/DateTimeText.h"
#include "data/AppBoxes.h"
#include "features/Home/Model/HomePages.h"
#include "features/Home/State/PagesUtility.h"
#include "features/ZizirOrders/Model/ZizirOrdersPages.h"
#include "features/ZizirOrders/Presentation/NewOrder/ZizirOrderAddNew.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/MessageDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>

namespace OrderClerks {

// inline keeps each profile a single object however many test files include this header.
inline constexpr SampleProfiles::Profile customerOnly{"6101", "6101"};
inline constexpr SampleProfiles::Profile rvOnly{"6102", "6102"};
inline constexpr SampleProfiles::Profile mhbOnly{"6103", "6103"};
inline constexpr SampleProfiles::Profile bothStores{"6104", "6104"};
inline constexpr SampleProfiles::Profile everything{"6105", "6105"};

} // namespace OrderClerks

class NewOrderScreenFixture : public ShellScreenFixture {
protected:
    // The gateway simulation is addressed by procedure name, so these must match the names the
    // application sends; forceDates() uses the first to replace that reply.
    static inline const QString DatesProcedure = QStringLiteral("dbo.sp_bhg_order_getAllowedShipDate");
    static inline const QString SaveProcedure = QStringLiteral("dbo.sp_bhg_orders_New_Save");
    static inline const QString HolidayProcedure = QStringLiteral("dbo.sp_holiday_list");
    static inline const QString ClientListProcedure = QStringLiteral("dbo.sp_mb_bhg_clients_list_select");
    static inline const QString ClientSaveProcedure = QStringLiteral("dbo.sp_mb_bhg_clients_save");

    // The base must run first, because app and boxes are used right after it. Emptying the box
    // keeps an unfinished order of an earlier test from being loaded into this one.
    void SetUp() override
    {
        ShellScreenFixture::SetUp();
        // A fixed size keeps the layout, and so the places that are clicked, the same from run to
        // run.
        app->resize(1440, 900);
        Box &box = boxes.box(AppBoxes::zizirOrderCache);
        TestUtils::await(box.deleteAll(box.keys()));
    }

    // Signs in, stores `order` (none: no entry) as the user's unfinished order and opens the page.
    void open(const SampleProfiles::Profile &profile, const std::optional<Json> &order = std::nullopt)
    {
        // Comes before reopen(), which stores the order for the user who is signed in.
        signIn(profile);
        reopen(order);
    }
    // Leaves the page (the order session goes with it), stores `order` and opens the page again.
    void reopen(const std::optional<Json> &order)
    {
        // While the old session exists, the page could go on with the order in memory, so the new
        // entry is written only once the provider is gone.
        showPage(AppPage::of<Pages::HomePage>());
        ASSERT_TRUE(TestUtils::waitUntil([this] { return !container.exists(bhgOrderSessionProvider); }));
        // Without an order the box is left as it is: empty after SetUp(), but on a later reopen an
        // entry already there stays.
        if (order)
            TestUtils::await(boxes.box(AppBoxes::zizirOrderCache)
                                 .put(BhgOrderSession::cacheKey(), JsonUtil::dump(*order)));
        showPage(AppPage::of<Pages::ZizirOrderAddNew>());
        // A failed ASSERT ends only this function, not the test that called it, so the steps after
        // it still run against a page that isn't ready.
        ASSERT_TRUE(TestUtils::waitUntil([this] { return addPage() && loaded(); }));
    }

    ZizirOrderAddNew *addPage() { return bodyAs<ZizirOrderAddNew>(); }
    // A session that reloads may still hold its former value, so having a value isn't enough; the
    // load must be finished too.
    bool loaded() { return container.read(bhgOrderSessionProvider).state().hasValue() && !reloading(); }
    bool reloading() { return container.read(bhgOrderSessionProvider).state().isLoading(); }
    // Call it once loaded() holds, and call it again after a change to see the new state.
    const BhgOrderModel &order() { return container.read(bhgOrderSessionProvider).state().value(); }

    // The named widget on the page shown, or in a dialog on show.
    template <typename W = QWidget> W *in(const char *name)
    {
        // The page is searched first, and dialogs only if it has no match; hidden dialogs are
        // skipped, so a closed one can't supply a stale widget.
        W *widget = body() ? body()->findChild<W *>(QLatin1String(name)) : nullptr;
        for (QDialog *dialog : app->findChildren<QDialog *>()) {
            if (!widget && dialog->isVisible())
                widget = dialog->findChild<W *>(QLatin1String(name));
        }
        // Records a failure but doesn't stop the test, so the callers have to handle the null that
        // follows.
        EXPECT_TRUE(widget) << "no " << name;
        return widget;
    }
    // Empty for a label without text as well as for a missing one; the missing one also fails the
    // test in in().
    QString textOf(const char *name)
    {
        auto *label = in<QLabel>(name);
        return label ? label->text() : QString();
    }
    QString shownError(const char *name)
    {
        auto *label = in<QLabel>(name);
        // isVisibleTo() asks whether the label is hidden within the page, whatever the state of
        // the window itself. A hidden label may keep an old message, which therefore counts as no
        // error.
        return label && label->isVisibleTo(addPage()) ? label->text() : QString();
    }
    void press(const char *name)
    {
        auto *button = in<QAbstractButton>(name);
        ASSERT_TRUE(button);
        TestUtils::click(button);
    }
    QStringList choicesOf(const char *name)
    {
        // Texts come in row order, so a test can compare the order of the choices too.
        QStringList texts;
        if (auto *combo = in<QComboBox>(name)) {
            for (int row = 0; row < combo->count(); ++row)
                texts << combo->itemText(row);
        }
        return texts;
    }
    // Chooses the item with `value` from the list's popup, as a user does.
    void choose(const char *name, qint64 value)
    {
        auto *combo = in<QComboBox>(name);
        ASSERT_TRUE(combo);
        // Looks up the item's data, not its text; findData() gives -1 when no item has the value,
        // which the next check catches.
        const int target = combo->findData(value);
        ASSERT_GE(target, 0);
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        // The popup may take a moment to open, and its items have no dependable place until it
        // shows.
        ASSERT_TRUE(TestUtils::waitUntil([&] { return list->isVisible(); }));
        // visualRect() is in viewport coordinates, which is why the click goes to the viewport and
        // not to the list.
        const QRect item = list->visualRect(list->model()->index(target, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        // The selection is checked only after the popup has closed, when the click has been
        // handled.
        ASSERT_TRUE(TestUtils::waitUntil([&] { return !list->isVisible(); }));
        ASSERT_EQ(combo->currentIndex(), target) << name;
    }
    // The dialog's title and message, and the button pressed to answer it.
    QString answer(const char *button)
    {
        // Returns an empty text when no dialog appears in time, so a caller comparing the text
        // sees the failure.
        MessageDialog *dialog = TestUtils::waitForDialog();
        if (!dialog)
            return {};
        // Read before the press, since the dialog goes away with it.
        const QString text = alertText();
        auto *pressed = dialog->findChild<QAbstractButton *>(QLatin1String(button));
        EXPECT_TRUE(pressed) << button;
        if (pressed)
            TestUtils::click(pressed);
        // Waits until no dialog at all is visible, so a button that opens a second one fails here.
        EXPECT_TRUE(TestUtils::waitUntil([] { return TestUtils::visibleDialog() == nullptr; }));
        return text;
    }

    // Allowed ship dates of the stand-in for every request from now on.
    void forceDates(const QList<QDate> &days)
    {
        // March 5, 2026 becomes Year 2026, Month 3, Day 5 and a FullDate of
        // 2026-03-05T00:00:00.000. An empty list gives a reply without rows, that is, no allowed
        // dates.
        Json rows = Json::array();
        for (const QDate &d : days)
            rows.push_back(
                Json{{"Year", d.year()},
                     {"Month", d.month()},
                     {"Day", d.day()},
                     {"FullDate", JsonUtil::toStd(d.toString(Qt::ISODate) + QStringLiteral("T00:00:00.000"))},
                     {"Title", ""},
                     {"Description", ""}});
        // To affect the dates a page loads on opening, call this before open() or reopen().
        sim.setFault(DatesProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(rows)));
    }

    // The JSON counterpart of a cart line: toJson() of an empty model supplies the remaining keys.
    // The orderUUID is built from the id (7 gives uuid-7), so lines of one cart need different ids
    // to stay distinct.
    static Json line(qint64 id, qint64 kind, double stock, double quantity)
    {
        Json json = BHGZizirProductModel::empty().toJson();
        json["id"] = id;
        json["name"] = JsonUtil::toStd(QStringLiteral("Product %1").arg(id));
        json["isProcessedProduct"] = kind;
        json["stockQty"] = stock;
        json["enteredQuantity"] = quantity;
        json["orderUUID"] = JsonUtil::toStd(QStringLiteral("uuid-%1").arg(id));
        return json;
    }
    // A personal customer order, complete but for the cart.
    static Json customerOrder(const Json &products = Json::array())
    {
        // The customer is a person (isCompany 0) with both names filled in. Json::array keeps the
        // single address and the single contact as lists of one object. Pass products made with
        // line() to fill the cart.
        return Json{{"customerTypeId", 2},
                    {"orderTypeId", 2},
                    {"shipMethodId", 3},
                    {"customerInfo",
                     {{"isCompany", 0}, {"companyName", ""}, {"firstName", "Ada"}, {"lastName", "Moss"}}},
                    {"addressAndContactInfoList", Json::array({{{"addressTypeID", 1},
                                                                {"address1", "5 Elm St"},
                                                                {"city", "Brandon"},
                                                                {"state", "MB"},
                                                                {"country", "Canada"},
                                                                {"zipCode", "R7A"},
                                                                {"mobileNumber", "204-555-0199"},
                                                                {"emailAddress", "ada@example.com"}}})},
                    {"contactPersonsList", Json::array({{{"firstName", "Ada"},
                                                         {"lastName", "Moss"},
                                                         {"mobileNumber", "204-555-0199"},
                                                         {"emailAddress", "ada@example.com"}}})},
                    {"products", products}};
    }
};
