/*
 * Previews the preventive work orders that fall due in one week and sends them on request. The
 * schedules and the holidays are watched, and a change in either leads to refresh(), which sets
 * the visible page, the week caption and the buttons and starts a new preview. Picking a week
 * moves m_state.reference, from which the week is worked out, and goes through refresh() as well.
 * _generate() works the entries out anew from the same inputs and holds m_state.generating while
 * it sends them, which keeps the buttons off.
 */
#include "EmWorkOrderBatch.h"

#include "PlanCardDelegate.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/utils/RunClock.h"
#include "features/EquipmentMaintenance/Model/PmScheduleHelper.h"
#include "features/EquipmentMaintenance/Presentation/EMBottomNavbar.h"
#include "features/EquipmentMaintenance/State/PmPreviewListModel.h"
#include "features/EquipmentMaintenance/State/WorkOrderMainList.h"
#include "lib/ui/CalendarDialog.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/ListOpening.h"
#include "widgets/NoAccessView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The icon's colour is given as a member of the colour scheme, not as a fixed colour, so callers
// name a role.
QLabel *batchGlyph(const QString &icon, int size, QColor AppColorScheme::*role)
{
    auto *glyph = new QLabel;
    BrandLook::setGlyph(glyph, icon, size, BrandLook::ink(role));
    glyph->setAlignment(Qt::AlignCenter);
    return glyph;
}

QPushButton *batchButton(const char *objectName, const QString &text, const char *role)
{
    auto *button = new QPushButton(text);
    button->setObjectName(QLatin1String(objectName));
    button->setProperty("role", role);
    return button;
}

} // namespace

// Without the view right the constructor returns early, and the list, the watches and the buttons
// are never made. Otherwise the widgets come first, the watches second and refresh() last, since
// refresh() writes to the widgets and reads both watches.
EmWorkOrderBatch::EmWorkOrderBatch(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("emWorkOrderBatch"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarSubPage(QStringLiteral("Equipment Maintenance"),
                                        QStringLiteral("Generate Work Orders"), AppBarSubPage::withoutBack()));
    if (!CCommon::getUserProfileMenuAccessByMenuCode(RightsMenu, QStringLiteral("EQM")).canView()) {
        layout->addWidget(new NoAccessView(QStringLiteral("You don't have permission to view this page.")), 1);
        return;
    }
    // Has to be set before the first refresh(), which derives the week from it. The page thus
    // opens on the current week.
    m_state.reference = ProviderContainer::current().read(runClockProvider).now();

    auto *loading = new QWidget;
    auto *loadingColumn = new QVBoxLayout(loading);
    auto *spinner = new QProgressBar;
    spinner->setObjectName(QStringLiteral("batchLoading"));
    // Equal bounds of 0 make the bar run as a busy indicator without a percentage.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setMaximumWidth(160);
    loadingColumn->addStretch();
    loadingColumn->addWidget(spinner, 0, Qt::AlignCenter);
    loadingColumn->addStretch();

    m_failure = BrandLook::label(QString(), BrandLook::textFont(15), &AppColorScheme::error);
    m_failure->setObjectName(QStringLiteral("batchLoadFailure"));
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->setWordWrap(true);
    auto *failed = new QWidget;
    auto *failedColumn = new QVBoxLayout(failed);
    failedColumn->setContentsMargins(16, 16, 16, 16);
    failedColumn->addStretch();
    failedColumn->addWidget(m_failure);
    auto *retry = batchButton("retrySchedulesButton", QStringLiteral("Retry"), "outlined");
    // m_schedules is still unset at this point. The handler reads it through `this` when pressed,
    // by which time the constructor has filled it.
    connect(retry, &QPushButton::clicked, this, [this] { m_schedules->reload(); });
    failedColumn->addWidget(retry, 0, Qt::AlignCenter);
    failedColumn->addStretch();

    m_model = new PmPreviewListModel(this);
    m_plans = new QListView;
    m_plans->setObjectName(QStringLiteral("batchPlanList"));
    m_plans->setModel(m_model);
    // A view does not take ownership of its delegate, so the list is made its parent to have it
    // deleted along with it.
    m_plans->setItemDelegate(new PlanCardDelegate(m_plans));
    m_plans->setFrameShape(QFrame::NoFrame);
    m_plans->setSelectionMode(QAbstractItemView::NoSelection);
    m_plans->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_plans->setResizeMode(QListView::Adjust);
    m_plans->setSpacing(4);
    // Cards differ in height: a long list is measured a batch per turn of the loop, not all in one.
    m_plans->setLayoutMode(QListView::Batched);
    m_plans->setBatchSize(200);
    // The cards only preview: the arrow keys read them down, the current one ringed.
    ListOpening::follow(m_plans, nullptr);
    m_content = new QStackedWidget;
    // refresh() leaves this stack alone; _showPreview() picks by position: 0 is the list, 1 the
    // note that nothing is due.
    m_content->addWidget(m_plans);
    m_content->addWidget(_empty());

    auto *data = new QWidget;
    auto *dataColumn = new QVBoxLayout(data);
    dataColumn->setContentsMargins(0, 0, 0, 0);
    dataColumn->setSpacing(0);
    dataColumn->addWidget(_weekHeader());
    dataColumn->addWidget(_holidayWarning());
    dataColumn->addWidget(m_content, 1);

    m_body = new QStackedWidget;
    // The order counts, because refresh() selects by position: 0 loading, 1 failed, 2 data. A page
    // put in between would shift the others.
    m_body->addWidget(loading);
    m_body->addWidget(failed);
    m_body->addWidget(data);
    layout->addWidget(m_body, 1);
    layout->addWidget(bottomBar());
    layout->addWidget(new EMBottomNavbar([](int) {}));

    ProviderContainer &run = ProviderContainer::current();
    // refresh() reads both watches, so neither may be missing when it first runs.
    m_schedules = run.watch(pmScheduleAllListProvider, this, [this] { refresh(); });
    m_holidays = run.watch(emHolidayListProvider, this, [this] { refresh(); });
    m_holidays->ensureLoaded();
    // Shows what the two providers hold already, without waiting for a change in either.
    refresh();
}

// Makes the two captions that are filled later: the week by refresh(), the total by _showPreview()
// once its entries are there.
QWidget *EmWorkOrderBatch::_weekHeader()
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    row->addWidget(batchGlyph(QStringLiteral("calendar_month"), 28, &AppColorScheme::primary));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_week = BrandLook::label(QString(), BrandLook::textFont(16, QFont::DemiBold), &AppColorScheme::onSurface);
    m_week->setObjectName(QStringLiteral("batchWeek"));
    // Wraps beside "Change week" on a narrow window instead of being cut.
    m_week->setWordWrap(true);
    m_total = BrandLook::label(QString(), BrandLook::textFont(13), &AppColorScheme::onSurfaceVariant);
    m_total->setObjectName(QStringLiteral("batchTotal"));
    m_total->setWordWrap(true);
    texts->addWidget(m_week);
    texts->addWidget(m_total);
    row->addLayout(texts, 1);
    m_changeWeek = batchButton("changeWeekButton", QStringLiteral("Change week"), "outlined");
    connect(m_changeWeek, &QPushButton::clicked, this, [this] { Zone::spawn(_pickWeek()); });
    row->addWidget(m_changeWeek);
    return header;
}

// The whole strip is kept in m_warning so that refresh() can show or hide the glyph, the text and
// the button together.
QWidget *EmWorkOrderBatch::_holidayWarning()
{
    m_warning = new QWidget;
    m_warning->setObjectName(QStringLiteral("holidayWarning"));
    auto *row = new QHBoxLayout(m_warning);
    row->setContentsMargins(16, 0, 16, 8);
    const auto warningInk = [](const AppTheme &theme) { return theme.warning.color; };
    auto *glyph = new QLabel;
    BrandLook::setGlyph(glyph, QStringLiteral("warning_amber"), 20, warningInk);
    row->addWidget(glyph);
    auto *text = new QLabel(QStringLiteral("Holidays could not be loaded; due days are moved off weekends only."));
    text->setObjectName(QStringLiteral("holidayWarningText"));
    text->setFont(BrandLook::textFont(13));
    text->setWordWrap(true);
    BrandLook::setInk(text, warningInk);
    row->addWidget(text, 1);
    auto *retry = batchButton("retryHolidaysButton", QStringLiteral("Retry"), "text");
    // Retry asks for the holidays only. The watch on them then leads to refresh(), which also
    // works the preview out again with the new days.
    connect(retry, &QPushButton::clicked, this, [this] { m_holidays->ensureLoaded(); });
    row->addWidget(retry);
    return m_warning;
}

QWidget *EmWorkOrderBatch::_empty()
{
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("batchEmptyView"));
    auto *column = new QVBoxLayout(empty);
    column->addStretch();
    column->addWidget(batchGlyph(QStringLiteral("event_available"), 56, &AppColorScheme::onSurfaceVariant));
    auto *note = BrandLook::label(QStringLiteral("No PM occurrences due this week"), BrandLook::textFont(15),
                                  &AppColorScheme::onSurfaceVariant);
    note->setObjectName(QStringLiteral("batchEmptyNote"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    column->addWidget(note);
    column->addStretch();
    return empty;
}

QWidget *EmWorkOrderBatch::bottomBar()
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 8, 16, 8);
    auto *text = BrandLook::label(QStringLiteral("Preventive work orders for the selected week"),
                                  BrandLook::textFont(13), &AppColorScheme::onSurfaceVariant);
    text->setWordWrap(true);
    row->addWidget(text, 1);
    m_generate = batchButton("generateButton", QStringLiteral("Generate"), "filled");
    connect(m_generate, &QPushButton::clicked, this, [this] { Zone::spawn(_generate()); });
    row->addWidget(m_generate);
    // Tells the message bar host about this bar; _generate() reports its outcome through message
    // bars on this page.
    MessageBarHost::markBottomBar(bar);
    return bar;
}

// Brings the page in line with the two providers and m_state. It may be called at any time after
// construction and as often as needed; every change of m_state here is followed by a call.
void EmWorkOrderBatch::refresh()
{
    const AsyncValue<PagedRows<EmPMScheduleModel>> &schedules = m_schedules->state();
    // The error is asked for first, so a state that reports an error and loading together shows
    // the failure page with its Retry.
    if (schedules.hasError()) {
        m_failure->setText(QStringLiteral("Failed to load PM schedules: ") + schedules.errorText());
        m_body->setCurrentIndex(1);
    } else {
        m_body->setCurrentIndex(schedules.isLoading() ? 0 : 2);
    }
    const auto [start, end] = PmScheduleHelper::currentWeekBounds(m_state.reference);
    // A fixed locale keeps the month names English whatever the system's language. The year stands
    // at the end only: a week from 29 December 2025 to 4 January 2026 reads "Dec 29 – Jan 4,
    // 2026".
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    m_week->setText(english.toString(start.date(), QStringLiteral("MMM d")) + QStringLiteral(" \u2013 ") +
                    english.toString(end.date(), QStringLiteral("MMM d, yyyy")));
    // Not awaited: the rest of the page is updated without waiting for the preview, and a later
    // refresh() may start another before this one is done.
    Zone::spawn(_showPreview());

    m_warning->setVisible(m_holidays->firstLoadError().has_value());
    // Until the holidays are in, a run could put work on one.
    const bool holidaysKnown = m_holidays->hasLoaded() || m_holidays->firstLoadError().has_value();
    // The week stays put while a run is sending. Generate also waits for the holidays' first load
    // to end, in success or in failure; after a failure it is offered with the warning showing. If
    // a failure did not count, the button would stay off for as long as the holidays could not be
    // had.
    m_changeWeek->setEnabled(!m_state.generating);
    m_generate->setEnabled(!m_state.generating && holidaysKnown);
}

// Fills the list and the total for the current week. When the schedules hold no data, the entries
// stay empty, which clears what an earlier preview had shown.
QCoro::Task<> EmWorkOrderBatch::_showPreview()
{
    QPointer<EmWorkOrderBatch> self(this);
    // Numbers the previews so that a late one cannot overwrite a newer one. If a second refresh
    // comes while the first preview is under way, the first holds 1 and m_previewsAsked is 2, so
    // its result is dropped.
    const int asked = ++m_previewsAsked;
    PmWorkOrderBatch::Entries entries;
    const AsyncValue<PagedRows<EmPMScheduleModel>> &schedules = m_schedules->state();
    if (schedules.kind() == AsyncValue<PagedRows<EmPMScheduleModel>>::Kind::Data) {
        entries = co_await PmWorkOrderBatch::previewAside(schedules.value(), m_state.reference,
                                                          m_holidays->state());
    }
    // `self` is asked first, because m_previewsAsked is itself a member and must not be read once
    // the page is gone.
    if (!self || asked != m_previewsAsked)
        co_return;
    m_total->setText(QString::number(PmWorkOrderBatch::total(entries)) +
                     QStringLiteral(" work order(s) will be generated"));
    m_content->setCurrentIndex(entries.isEmpty() ? 1 : 0);
    // Comes last, as moving the entries empties them for the total and the choice of page above.
    m_model->setEntries(std::move(entries));
}

// The same preview worked out at once, without a wait. _generate() uses it so that a run follows
// the present week, schedules and holidays, and not a list that may still be catching up. Anything
// but loaded data gives no entries, which stops the run.
PmWorkOrderBatch::Entries EmWorkOrderBatch::_preview() const
{
    const AsyncValue<PagedRows<EmPMScheduleModel>> &schedules = m_schedules->state();
    if (schedules.kind() != AsyncValue<PagedRows<EmPMScheduleModel>>::Kind::Data)
        return {};
    return PmWorkOrderBatch::preview(schedules.value(), m_state.reference, m_holidays->state());
}

QCoro::Task<> EmWorkOrderBatch::_pickWeek()
{
    QPointer<EmWorkOrderBatch> self(this);
    const std::optional<QDate> chosen = co_await CalendarDialog::pick(
        this, m_state.reference.date(), QDate(2020, 1, 1), QDate(2100, 1, 1));
    if (!self || !chosen)
        co_return;
    // Midnight of the chosen day will do, since the reference serves to find the week around it.
    // refresh() must follow, as nothing watches m_state.
    m_state.reference = QDateTime(*chosen, QTime(0, 0));
    refresh();
}

// Sends the orders of the shown week and reports the outcome. Nothing is awaited between the test
// of `generating` and setting it, so a second press cannot slip in between.
QCoro::Task<> EmWorkOrderBatch::_generate()
{
    // One run at a time: a second press while one runs would send every work order again.
    if (m_state.generating || m_schedules->state().hasError())
        co_return;
    // These entries belong to this run: the refresh() below starts a new preview for the list but
    // does not touch them.
    PmWorkOrderBatch::Entries entries = _preview();
    if (entries.isEmpty())
        co_return;
    QPointer<EmWorkOrderBatch> self(this);
    m_state.generating = true;
    // Turns both buttons off for the length of the run.
    refresh();
    CCommon::showBusyOverlay(QStringLiteral("Generating work orders..."));
    const PmWorkOrderBatch::Outcome outcome = co_await PmWorkOrderBatch::generate(std::move(entries));
    // Done before asking whether the page still exists: the overlay is not a part of it and would
    // otherwise stay up after the page has gone.
    CCommon::dismissBusyOverlay();
    if (!self)
        co_return;
    // Cleared before refresh(), which reads it to turn the buttons on again.
    m_state.generating = false;
    refresh();
    ProviderContainer &run = ProviderContainer::current();
    // An open work-order list shows the new orders, in its own order; a list opened later loads them itself.
    if (run.exists(workOrderMainListProvider))
        Zone::spawn(run.read(workOrderMainListProvider).reload());
    const CCNotifiers bars(this);
    // One failed order is enough for the error style; the same outcomeText() serves both cases.
    if (outcome.failed > 0)
        bars.showErrorMessage(PmWorkOrderBatch::outcomeText(outcome));
    else
        bars.showSuccessMessage(PmWorkOrderBatch::outcomeText(outcome));
}

#include "moc_EmWorkOrderBatch.cpp"
