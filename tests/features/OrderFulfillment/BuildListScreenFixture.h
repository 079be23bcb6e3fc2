#pragma once

// The build list as the order's assignee meets it: an order in the stand-in, its fulfillment view, the
// build-list dialog and its row editors.

#include "../Home/ShellScreenFixture.h"
#include "../ZizirOrders/SentTexts.h"
#include "ApiEnvelope.h"
#include "core/session/UserSession.h"
#include "features/OrderFulfillment/Presentation/DynamicCartRowItem.h"
#include "features/OrderFulfillment/Presentation/OrderFulfillmentOrderView.h"
#include "features/OrderFulfillment/Presentation/ProductionCodeWidget.h"
#include "features/OrderFulfillment/Presentation/WidgetOrderCartBuild.h"
#include "features/OrderFulfillment/Presentation/WidgetOrderFulfillmentCart.h"
#include "features/ZizirOrders/State/BhgOrderView.h"
#include "lib/ui/MessageDialog.h"
#include "widgets/DimmedDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>

inline const QString buildUpdateCall = QStringLiteral("dbo.sp_bhg_order_update");
inline const QString reloadByIdCall = QStringLiteral("dbo.sp_bhg_order_view_byId");
constexpr qint64 kilogramUnit = 202307004;
constexpr qint64 poundUnit = 202307009;
constexpr qint64 pieceUnit = 202307001;

class BuildListScreen : public ShellScreenFixture {
protected:
    void SetUp() override
    {
        // The base comes first because the sign-in and the resize below work on what it sets up.
        ShellScreenFixture::SetUp();
        signIn(SampleProfiles::fulfillment);
        app->resize(1400, 900);
    }

    // Reads the ID of the signed-in user without a check, so it needs the signIn() of SetUp.
    QString me() { return QString::number(UserSession::current().user()->ID); }
    static BHGZizirProductModel line(const char *uuid, qint64 unit, double ordered, qint64 kind = 0)
    {
        BHGZizirProductModel product = BHGZizirProductModel::empty();
        product.id = 101;
        product.name = QStringLiteral("Beef Ribeye");
        product.categoryName = QStringLiteral("Beef");
        product.hasScanOption = false;
        product.selectedScanOptionID = 0;
        product.productBHGUnitID = unit;
        product.productBHGUnitName =
            unit == pieceUnit ? QStringLiteral("Pieces") : QStringLiteral("Kilograms");
        product.enteredQuantity = ordered;
        product.orderUUID = QLatin1String(uuid);
        product.isProcessedProduct = kind;
        product.production_code = QStringLiteral("07");
        // An empty list rather than no list: the field is optional, and heldRows() reads both as
        // no rows.
        product.productOrderBuild = QList<BHGBuildProductOrder>{};
        return product;
    }
    // Six pounds ordered, with one held row ("r1") of `quantity` weighing `lbs`.
    static BHGZizirProductModel weighedLine(double quantity, double lbs)
    {
        // Six ordered makes the chip easy to work out: 2.5 held leaves 3.5, and 2 held leaves 4.
        BHGZizirProductModel product = line("L-1", poundUnit, 6);
        BHGBuildProductOrder held = row("r1", quantity);
        held.weightInLbs = lbs;
        product.productOrderBuild = QList<BHGBuildProductOrder>{held};
        return product;
    }
    // The line ordered by a "Case" scan option of `perCase` units.
    static BHGZizirProductModel byCase(BHGZizirProductModel product, qint64 optionId, double perCase)
    {
        ProductScanOptionModel option;
        option.ID = optionId;
        option.OptionUnitID = 202402011;
        option.OptionUnitName = QStringLiteral("Case");
        option.Quantity = perCase;
        option.CreatedDate = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
        product.hasScanOption = true;
        product.selectedScanOptionID = optionId;
        product.selectedScanOption = option;
        return product;
    }
    static BHGBuildProductOrder row(const char *uuid, double quantity)
    {
        BHGBuildProductOrder r = BHGBuildProductOrder::empty();
        r.uuid = QLatin1String(uuid);
        r.perUnitQty = quantity;
        return r;
    }
    BhgOrderModel order(QList<BHGZizirProductModel> lines, const QString &assignedTo)
    {
        BhgOrderModel o = BhgOrderModel::empty();
        // Orders built here share this id and open() appends them, so a test that opens different
        // orders in turn removes the stored one before the next.
        o.id = 9001;
        o.referenceNumber = QStringLiteral("HMB-9001");
        o.assignedTo = assignedTo;
        o.products = std::move(lines);
        return o;
    }
    // Stores `o` in the stand-in, loads it as a tap in the list does and shows its view.
    OrderFulfillmentOrderView *open(const BhgOrderModel &o)
    {
        Json &orders = sim.data().table(QStringLiteral("orders"));
        orders.push_back(o.toJson());
        // The load has to end before the view is made, since the view is built from the provider's
        // loaded value.
        TestUtils::await(
            container.read(bhgOrderViewProvider).loadOrder(QStringLiteral(R"({"ID":%1})").arg(o.id)));
        navigator().push(new OrderFulfillmentOrderView(container.read(bhgOrderViewProvider).state().value()));
        EXPECT_TRUE(TestUtils::waitUntil([this] { return pageAs<OrderFulfillmentOrderView>() != nullptr; }));
        return pageAs<OrderFulfillmentOrderView>();
    }
    QList<WidgetOrderFulfillmentCart *> cards()
    {
        return page()->findChildren<WidgetOrderFulfillmentCart *>();
    }
    // Null while no build list is open; the tests poll this to learn that the dialog has gone.
    WidgetOrderCartBuild *dialog() { return app->findChild<WidgetOrderCartBuild *>(); }
    // Cards lay out their frame once shown.
    WidgetOrderCartBuild *openBuildList(int card = 0)
    {
        // value() gives null for a card that is not there yet, so the poll can go on instead of
        // reading past the list.
        const auto button = [this, card] {
            QWidget *shown = cards().value(card);
            return shown ? shown->findChild<QPushButton *>(QStringLiteral("buildListButton")) : nullptr;
        };
        EXPECT_TRUE(TestUtils::waitUntil([&] { return button() != nullptr; }));
        if (!button())
            return nullptr;
        TestUtils::click(button());
        // Open once it shows with the editor of its first row (made on the turn after).
        EXPECT_TRUE(TestUtils::waitUntil([this] {
            // A list may open with no rows, and then there is no editor to wait for. The dialog is
            // checked first because rowsView() gives null without it.
            return dialog() && dialog()->isVisible() &&
                   (rowsView()->model()->rowCount() == 0 || !editors().isEmpty());
        }));
        // Typing moves the focus from field to field as a user does, which takes an active window.
        app->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(app.get()));
        return dialog();
    }
    QListView *rowsView() { return named<QListView>(dialog(), "buildRows"); }
    // The row editors there are, in the rows' order (rows far out of view have none).
    QList<DynamicCartRowItem *> editors()
    {
        QList<DynamicCartRowItem *> shown;
        QListView *view = rowsView();
        // Rows without an editor are skipped, so a position in the result equals the row number
        // only while every row before it has an editor.
        for (int i = 0; view && i < view->model()->rowCount(); ++i) {
            if (auto *editor = qobject_cast<DynamicCartRowItem *>(view->indexWidget(view->model()->index(i, 0))))
                shown << editor;
        }
        return shown;
    }
    template <typename W = QWidget> static W *named(QWidget *parent, const char *name)
    {
        // A null parent gives null, so lookups can be chained without a check at each step.
        return parent ? parent->findChild<W *>(QLatin1String(name)) : nullptr;
    }
    static QString text(QWidget *parent, const char *name)
    {
        auto *label = named<QLabel>(parent, name);
        return label ? label->text() : QStringLiteral("<none>");
    }
    static void retype(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        // The first key replaces the selection, and the field then takes the text key by key:
        // "abc" passes through "a" and "ab". An empty text has no keys to send, so Backspace
        // clears the selection instead.
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }
    QString chip() { return text(dialog(), "allocationText"); }
    QList<BHGBuildProductOrder> heldRows(int index)
    {
        // Reads the rows of the order on show, not the draft the dialog edits in
        // widgetPCartBuildListProvider. A line out of range or without a list gives no rows.
        return container.read(bhgOrderViewProvider)
            .state()
            .value()
            .products.value(index)
            .productOrderBuild.value_or(QList<BHGBuildProductOrder>{});
    }
    void save() { QTest::mouseClick(named<QPushButton>(dialog(), "saveBuildList"), Qt::LeftButton); }
};
