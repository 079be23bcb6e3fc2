/*
 * Builds the holiday page and keeps it in step with the shared holiday list. The constructor makes
 * two bodies, the empty view and the list view, then watches the provider; a notification runs
 * showList(), which copies the state into the model and picks the body to show. A removal goes
 * from the tile's signal or the Return key to askRemove(), and after a confirmation to remove(),
 * which awaits the provider's answer. remove() does not touch the rows itself: they are set only
 * in showList().
 */
#include "EmHolidayManage.h"

#include "HolidayTile.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/EmHolidayFormRules.h"
#include "features/EquipmentMaintenance/Model/EmHolidayListModel.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/EMBottomNavbar.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/ListOpening.h"

#include <QListView>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The button is made without a parent; the constructor hands it on to AppBarSubPage. The icon's
// colour is given as a function of the theme rather than as a fixed colour.
QToolButton *barButton(const QString &objectName, const QString &icon, const QString &tooltip)
{
    auto *button = new QToolButton;
    button->setObjectName(objectName);
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    button->setFixedSize(40, 40);
    button->setIconSize(QSize(24, 24));
    // In the colour of the bar's texts, which is not the on-primary colour in the dark form.
    BrandLook::setIcon(button, icon, [](const AppTheme &theme) { return theme.subPageBarForeground; });
    return button;
}

} // namespace

EmHolidayManage::EmHolidayManage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("emHolidayManage"));
    auto *back =
        barButton(QStringLiteral("holidayBackButton"), QStringLiteral("arrow_back"), QStringLiteral("Back"));
    connect(back, &QToolButton::clicked, this,
            [] { AppShell::show(AppPage::of<Pages::EquipmentMaintenance>()); });
    auto *add = barButton(QStringLiteral("addHolidayButton"), QStringLiteral("add_circle"),
                          QStringLiteral("Add Holiday"));
    connect(add, &QToolButton::clicked, this, [] {
        AppShell::show(
            AppPage::of<Pages::EmHolidayAdd>({.returnPage = AppPage::of<Pages::EmHolidayManage>()}));
    });

    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("holidayEmptyView"));
    auto *emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch();
    auto *glyph = new QLabel;
    BrandLook::setGlyph(glyph, QStringLiteral("calendar_today"), 56,
                        BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    glyph->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(glyph);
    auto *title = BrandLook::label(QStringLiteral("No holidays defined"),
                                   BrandLook::textFont(17, QFont::DemiBold), &AppColorScheme::onSurface);
    title->setObjectName(QStringLiteral("holidayEmptyTitle"));
    title->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(title);
    auto *hint = BrandLook::label(
        QStringLiteral("Add holidays to prevent work orders from being\nscheduled on those dates."),
        BrandLook::textFont(14), &AppColorScheme::onSurfaceVariant);
    hint->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(hint);
    // The failure label is part of the empty view, so a load failure can be read only while there
    // are no rows. It starts without text; showList() fills and shows it.
    m_failure = BrandLook::label(QString(), BrandLook::textFont(14), &AppColorScheme::error);
    m_failure->setObjectName(QStringLiteral("holidayLoadFailure"));
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->setWordWrap(true);
    emptyColumn->addWidget(m_failure);
    emptyColumn->addStretch();

    // The page is the parent of both the model and the tile, because a QListView takes ownership
    // of neither its model nor its delegate.
    m_model = new EmHolidayListModel(this);
    auto *tile = new HolidayTile(this);
    connect(tile, &HolidayTile::removeRequested, this, &EmHolidayManage::askRemove);
    m_view = new QListView;
    m_view->setObjectName(QStringLiteral("holidayList"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(tile);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setMouseTracking(true);
    // The view may measure one row and use that height for the rest. This holds because
    // HolidayTile::sizeHint() gives the same height whatever the row; a tile with varying heights
    // would need this line removed.
    m_view->setUniformItemSizes(true);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A holiday's one action is its remove button: from the keyboard, Return on the row asks the same.
    ListOpening::follow(m_view, [this](const QModelIndex &index) { askRemove(index.row()); },
                        {.byClick = false});

    // The order of adding fixes the indices that showList() uses: 0 is the empty view, 1 the list.
    m_body = new QStackedWidget;
    m_body->addWidget(empty);
    m_body->addWidget(m_view);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarSubPage(QStringLiteral("Equipment Maintenance"),
                                        QStringLiteral("Holiday Calendar"), back, {add}));
    layout->addWidget(m_body, 1);
    layout->addWidget(new EMBottomNavbar);

    // This comes last because showList() uses m_model, m_failure and m_body, and the callback may
    // run as soon as the list changes. The direct showList() puts up whatever the list holds now,
    // without waiting for a change.
    m_list = ProviderContainer::current().watch(emHolidayListProvider, this, [this] { showList(); });
    m_list->ensureLoaded();
    showList();
}

// Refreshes the rows first, since the choice of body depends on the new row count: with 0 rows
// index 0 is shown, with 3 rows index 1. A failure that comes while rows are present is still
// written to its label, but stays out of sight in the hidden body.
void EmHolidayManage::showList()
{
    m_model->setHolidays(m_list->state());
    const std::optional<QString> failure = m_list->firstLoadError();
    m_failure->setText(failure.value_or(QString()));
    m_failure->setVisible(failure.has_value());
    m_body->setCurrentIndex(m_model->rowCount() == 0 ? 0 : 1);
}

void EmHolidayManage::askRemove(int row)
{
    // The holiday is copied before the question is put, because the list can change while the
    // dialog is open. If row 2 is asked about and row 0 goes meanwhile, the number 2 means another
    // holiday, while the copy still means the one named in the question.
    const EmHolidayModel holiday = m_model->holiday(row);
    CCommon::confirm(
        this, QStringLiteral("Remove Holiday"), EmHolidayFormRules::removeQuestion(holiday),
        [self = QPointer<EmHolidayManage>(this), holiday] {
            // The page may be gone by the time the user confirms; then nothing is removed.
            if (self)
                Zone::spawn(self->remove(holiday));
        },
        QStringLiteral("Remove"), ConfirmKind::Destructive);
}

// The holiday is taken by value so that the coroutine's frame owns it while the call is pending; a
// reference could outlive the caller's object.
QCoro::Task<> EmHolidayManage::remove(EmHolidayModel holiday)
{
    QPointer<EmHolidayManage> self(this);
    CCommon::showBusyOverlay(QStringLiteral("Removing..."));
    const BaseResult result = co_await m_list->deleteHoliday(holiday.id);
    // The overlay is dismissed before the page is checked, so it goes even when the page was
    // destroyed during the call. After the await, no member may be used without checking self.
    CCommon::dismissBusyOverlay();
    if (self && result.Status != 1)
        CCNotifiers(self).showErrorMessage(result.Message);
}

#include "moc_EmHolidayManage.cpp"
