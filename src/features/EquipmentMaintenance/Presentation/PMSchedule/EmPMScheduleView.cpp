#include "EmPMScheduleView.h"

#include "EmPMScheduleDetailBody.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/session/UserSession.h"
#include "features/EquipmentMaintenance/State/ScheduleWorkOrderProviders.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"

#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *barAction(const QString &objectName, const QString &tooltip, const QString &icon)
{
    auto *button = new QToolButton;
    button->setObjectName(objectName);
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    button->setIconSize(QSize(22, 22));
    BrandLook::setIcon(button, icon, [](const AppTheme &theme) { return theme.subPageBarForeground; });
    return button;
}

} // namespace

EmPMScheduleView::EmPMScheduleView(Pages::EmPMScheduleView page, QWidget *parent)
    : QWidget(parent), m_page(std::move(page))
{
    setObjectName(QStringLiteral("emPMScheduleView"));
    CCommon::autoHideLoadingModal(this);

    const UserProfileAccessModel rights = CCommon::getUserProfileMenuAccessByMenuCode(
        QStringLiteral("EQM_PM_SCHEDULE_MANAGE"), QStringLiteral("EQM"));
    const std::optional<UserInfoModel> &user = UserSession::current().user();
    const qint64 userId = user ? user->ID : 0;
    const qint64 owner = m_page.schedule.createdById;
    QList<QWidget *> actions;
    if (rights.canEditOwnedById(owner, userId)) {
        auto *edit =
            barAction(QStringLiteral("pmScheduleEdit"), QStringLiteral("Edit"), QStringLiteral("edit"));
        connect(edit, &QToolButton::clicked, this, Zone::wrap([this](bool) {
                    AppShell::show(AppPage::of(Pages::EmPMScheduleEdit{m_page.schedule, m_page.returnPage}));
                }));
        actions << edit;
    }
    if (rights.canDeleteOwnedById(owner, userId)) {
        auto *remove = barAction(QStringLiteral("pmScheduleDelete"), QStringLiteral("Delete"),
                                 QStringLiteral("delete_outline"));
        connect(remove, &QToolButton::clicked, this, Zone::wrap([this](bool) { _confirmDelete(); }));
        actions << remove;
    }
    auto *gap = new QWidget;
    gap->setFixedWidth(4);
    actions << gap;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(
        new AppBarSubPage(QStringLiteral("Preventive Maintenance"), QStringLiteral("Schedule Details"),
                          AppBarSubPage::backButton(QStringLiteral("pmScheduleBack"), [this] { back(); }),
                          actions, nullptr, this));
    column->addWidget(new EmPMScheduleDetailBody(m_page.schedule, this), 1);
}

void EmPMScheduleView::back()
{
    AppShell::show(m_page.returnPage.value_or(AppPage::of<Pages::EmPMScheduleManage>()));
}

void EmPMScheduleView::_confirmDelete()
{
    const QString title =
        m_page.schedule.title.isEmpty() ? QStringLiteral("this schedule") : m_page.schedule.title;
    CCommon::confirm(
        this, QStringLiteral("Delete PM Schedule"),
        QStringLiteral("Are you sure you want to delete \"%1\"? This cannot be undone.").arg(title),
        [self = QPointer(this)] {
            if (self)
                Zone::spawn(self->deleteNow());
        },
        QStringLiteral("Delete"), ConfirmKind::Destructive);
}

QCoro::Task<> EmPMScheduleView::deleteNow()
{
    QPointer<EmPMScheduleView> self(this);
    CCommon::showBusyOverlay(QStringLiteral("Deleting..."));
    const BaseResult result =
        co_await ProviderContainer::current().read(pmScheduleDeleteProvider).remove(m_page.schedule.id);
    CCommon::dismissBusyOverlay();
    if (!self)
        co_return;
    if (result.Status == 1) {
        CCNotifiers(this).showSuccessMessage(QStringLiteral("PM Schedule deleted."));
        back();
    } else {
        CCNotifiers(this).showErrorMessage(result.Message);
    }
}

#include "moc_EmPMScheduleView.cpp"
