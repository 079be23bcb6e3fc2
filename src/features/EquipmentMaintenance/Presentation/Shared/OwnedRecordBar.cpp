/*
 * Builds a record page's app bar and carries out its Delete action. The setup is moved into a
 * shared constant that the button handlers and the delete coroutine hold, so its texts and
 * callbacks outlive the call that made the bar. Rights and user are read once, while the bar is
 * built. A delete runs from the click through the confirmation to deleteRecord(), which awaits the
 * server and then reports on the page.
 */
#include "OwnedRecordBar.h"

#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/session/UserSession.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"

#include <QPointer>
#include <QToolButton>

#include <memory>

namespace {

using SharedBar = std::shared_ptr<const OwnedRecordBar>;

QToolButton *recordBarAction(const QString &objectName, const QString &tooltip, const QString &icon)
{
    auto *button = new QToolButton;
    button->setObjectName(objectName);
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    button->setIconSize(QSize(22, 22));
    BrandLook::setIcon(button, icon, [](const AppTheme &theme) { return theme.subPageBarForeground; });
    return button;
}

// The bar's setup is held by the call, so the page may go while the server answers. `deleting` is set while
// the call runs: a second confirmation (a double click) sends nothing.
QCoro::Task<> deleteRecord(QPointer<QWidget> page, SharedBar bar, std::shared_ptr<bool> deleting)
{
    if (*deleting)
        co_return;
    *deleting = true;
    CCommon::showBusyOverlay(QStringLiteral("Deleting..."));
    const BaseResult result = co_await bar->remove();
    // The overlay is closed and the flag cleared before the page is tested, so both happen even
    // when the page has gone during the call.
    CCommon::dismissBusyOverlay();
    *deleting = false;
    if (!page)
        co_return;
    if (result.Status == 1) {
        // The message is shown before back() runs, since leaving may destroy the page that the
        // notifier is built on.
        CCNotifiers(page).showSuccessMessage(bar->deletedMessage);
        bar->back();
    } else {
        CCNotifiers(page).showErrorMessage(result.Message);
    }
}

} // namespace

AppBarSubPage *ownedRecordBar(QWidget *page, OwnedRecordBar setup)
{
    const SharedBar bar = std::make_shared<const OwnedRecordBar>(std::move(setup));
    const UserProfileAccessModel rights =
        CCommon::getUserProfileMenuAccessByMenuCode(bar->rightsMenu, QStringLiteral("EQM"));
    const std::optional<UserInfoModel> &user = UserSession::current().user();
    const qint64 userId = user ? user->ID : 0;
    QList<QWidget *> actions;
    if (rights.canEditOwnedById(bar->ownerId, userId)) {
        auto *edit = recordBarAction(bar->namePrefix + QStringLiteral("Edit"), QStringLiteral("Edit"),
                                     QStringLiteral("edit"));
        QObject::connect(edit, &QToolButton::clicked, page, Zone::wrap([bar](bool) { bar->edit(); }));
        actions << edit;
    }
    if (rights.canDeleteOwnedById(bar->ownerId, userId)) {
        auto *remove = recordBarAction(bar->namePrefix + QStringLiteral("Delete"), QStringLiteral("Delete"),
                                       QStringLiteral("delete_outline"));
        // One flag serves the whole bar: each click's confirmation shares it, so two open
        // questions cannot start two overlapping requests.
        auto deleting = std::make_shared<bool>(false);
        // The page is the connection's context, so the raw pointer is valid when the click
        // arrives. The answer to the question comes later, so that callback holds a QPointer
        // instead.
        QObject::connect(remove, &QToolButton::clicked, page, Zone::wrap([page, bar, deleting](bool) {
                             CCommon::confirm(
                                 page, bar->deleteTitle, bar->deleteQuestion,
                                 [target = QPointer(page), bar, deleting] {
                                     if (target)
                                         Zone::spawn(deleteRecord(target, bar, deleting));
                                 },
                                 QStringLiteral("Delete"), ConfirmKind::Destructive);
                         }));
        actions << remove;
    }
    // The spacer is added even when neither right is granted, so the action list always has an
    // entry.
    auto *gap = new QWidget;
    gap->setFixedWidth(4);
    actions << gap;
    return new AppBarSubPage(
        bar->caption, bar->title,
        AppBarSubPage::backButton(bar->namePrefix + QStringLiteral("Back"), [bar] { bar->back(); }), actions,
        nullptr, page);
}
