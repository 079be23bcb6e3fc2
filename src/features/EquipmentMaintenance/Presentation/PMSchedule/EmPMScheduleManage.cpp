/*
 * Configures the generic registry page for maintenance schedules: how to load, draw, filter, open
 * and add them. scheduleKind assembles that configuration and creates one shared Filters object,
 * which the request builder, the filter chips and the filter sheet all capture, so a change made
 * by one is seen by the others. The sheet edits a separate copy and writes it back only on Apply.
 * Sort orders come from a single table that supplies the sheet's choices, the chip text and the
 * request values.
 */
#include "EmPMScheduleManage.h"

#include "EmPMScheduleDetailBody.h"
#include "ScheduleDelegate.h"
#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "core/utils/Json.h"
#include "core/utils/RunClock.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/State/PmScheduleListModel.h"
#include "features/EquipmentMaintenance/State/PmScheduleMainList.h"
#include "lib/ui/FlowLayout.h"
#include "widgets/BrandLook.h"
#include "widgets/ChoiceChip.h"
#include "widgets/FilterSheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Filters = EmPMScheduleManage::Filters;
using SortBy = EmPMScheduleManage::SortBy;

// Each SortBy value needs an entry in sortOrders(). Adding one to the enum alone would reach
// Q_UNREACHABLE, which is undefined behaviour. The returned reference points into a static list
// and stays valid.
const EmPMScheduleManage::SortOrder &sortOrderOf(SortBy sort)
{
    for (const EmPMScheduleManage::SortOrder &order : EmPMScheduleManage::sortOrders())
        if (order.value == sort)
            return order;
    Q_UNREACHABLE();
}

// Both the panel's button and the registry's viewPage use this, so either way back from the full
// page selects the same schedule again.
AppPage scheduleViewPage(const EmPMScheduleModel &schedule)
{
    return AppPage::of<Pages::EmPMScheduleView>(
        {.schedule = schedule,
         .returnPage = AppPage::of<Pages::EmPMScheduleManage>({.selectedId = schedule.id})});
}

// The detail panel: "Open Full Page" above the schedule's details.
QWidget *scheduleDetailPanel(const EmPMScheduleModel &schedule)
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("pmScheduleDetailPanel"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *strip = new QWidget(panel);
    strip->setObjectName(QStringLiteral("pmScheduleDetailStrip"));
    strip->setAttribute(Qt::WA_StyledBackground);
    // The strip's colours are set only in this callback, so a theme change has one place to
    // update. The name selector keeps the bottom border off the button inside.
    followTheme(strip, [strip](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        strip->setStyleSheet(
            QStringLiteral("#pmScheduleDetailStrip { background: %1; border-bottom: 1px solid %2; }")
                .arg(AppThemeBuilder::css(c.surface), AppThemeBuilder::css(c.outlineVariant)));
    });
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(12, 6, 12, 6);
    row->addStretch();
    auto *open = new QPushButton(QStringLiteral("Open Full Page"), strip);
    open->setObjectName(QStringLiteral("openFullPageButton"));
    open->setProperty("role", "outlined");
    BrandLook::setIcon(open, QStringLiteral("open_in_new"), BrandLook::ink(&AppColorScheme::primary));
    // The lambda holds its own copy of the schedule, because the reference passed in need not last
    // until the click. With the panel as context, the connection ends when the panel is destroyed.
    QObject::connect(open, &QPushButton::clicked, panel,
                     [schedule] { AppShell::show(scheduleViewPage(schedule)); });
    row->addWidget(open);
    column->addWidget(strip);
    column->addWidget(new EmPMScheduleDetailBody(schedule, panel), 1);
    return panel;
}

// A wrapping row of chips, one a choice, the chosen one shown selected; a tap sets it even when chosen.
QWidget *scheduleChoiceRow(const QString &name, const QList<std::pair<QString, QString>> &choices,
                           const QString &chosen, const FilterSheet::Redraw &redraw,
                           const std::function<void(const QString &)> &choose)
{
    auto *row = new QWidget;
    auto *flow = new FlowLayout(row, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const auto &[label, value] : choices) {
        // Whether a chip looks selected is fixed when it is built. The tap therefore passes its
        // assignment to redraw instead of making it directly, so the row can be built again with
        // the new choice.
        auto *chip = new ChoiceChip(label, value == chosen,
                                    [redraw, choose, value] { redraw([choose, value] { choose(value); }); });
        // Names combine the group and the value, such as "pmPriorityChipHigh", with "All" standing
        // in for the empty value. Sort chips end in the enum's number: "pmSortChip5" is
        // createdNewest.
        chip->setObjectName(name + (value.isEmpty() ? QStringLiteral("All") : value));
        flow->addWidget(chip);
    }
    return row;
}

// "All" and each value as its own label.
QList<std::pair<QString, QString>> choicesWithAll(const QStringList &values)
{
    // The empty value matches the default in Filters, so "All" is selected until something else is
    // chosen.
    QList<std::pair<QString, QString>> choices{{QStringLiteral("All"), QString()}};
    for (const QString &value : values)
        choices.append({value, value});
    return choices;
}

// Reads the working copy each time it is called, so sections built after a change show the current
// choices. The setters share ownership of that copy and write straight into it.
QList<QWidget *> scheduleSheetSections(const std::shared_ptr<Filters> &working,
                                       const FilterSheet::Redraw &redraw)
{
    // The choice row handles strings only, so a sort travels as its enum number: titleDesc becomes
    // "1" and is cast back from 1 on a tap. Only numbers from sortOrders() get here, which keeps
    // the cast within the enum.
    QList<std::pair<QString, QString>> sorts;
    for (const EmPMScheduleManage::SortOrder &order : EmPMScheduleManage::sortOrders())
        sorts.append({order.label, QString::number(int(order.value))});
    return {
        new FilterSheetSection(
            QStringLiteral("Sort By"),
            scheduleChoiceRow(QStringLiteral("pmSortChip"), sorts, QString::number(int(working->sort)),
                              redraw,
                              [working](const QString &value) { working->sort = SortBy(value.toInt()); })),
        new FilterSheetSection(
            QStringLiteral("Priority"),
            scheduleChoiceRow(QStringLiteral("pmPriorityChip"),
                              choicesWithAll({QStringLiteral("Low"), QStringLiteral("Medium"),
                                              QStringLiteral("High"), QStringLiteral("Critical")}),
                              working->priority, redraw,
                              [working](const QString &value) { working->priority = value; })),
        new FilterSheetSection(
            QStringLiteral("Recurrence"),
            scheduleChoiceRow(
                QStringLiteral("pmRecurrenceChip"),
                choicesWithAll({QStringLiteral("Once"), QStringLiteral("Daily"), QStringLiteral("Weekly"),
                                QStringLiteral("Monthly"), QStringLiteral("Yearly")}),
                working->recurrence, redraw,
                [working](const QString &value) { working->recurrence = value; })),
    };
}

// Edits a working copy of `filters` in the sheet; "Apply" copies it back.
QCoro::Task<bool> editScheduleFilters(QWidget *context, std::shared_ptr<Filters> filters)
{
    const auto working = std::make_shared<Filters>(*filters);
    // Set only by the Apply callback. Closing the sheet any other way leaves it false, and the
    // caller's filters stay untouched.
    const auto applied = std::make_shared<bool>(false);
    const std::function<void()> onApply = [applied] { *applied = true; };
    // Clearing resets the working copy alone, including the sort, which returns to createdNewest.
    // The list's own filters change only if Apply follows.
    const std::function<void(const FilterSheet::Redraw &)> onClear =
        [working](const FilterSheet::Redraw &redraw) { redraw([working] { *working = {}; }); };
    const FilterSheet::BuildSections build = [working](const FilterSheet::Redraw &redraw) {
        return scheduleSheetSections(working, redraw);
    };
    QCoro::Task<> sheet = FilterSheet::show(context, onApply, onClear, build);
    // The coroutine waits here until the sheet is done, so the flag has its final value when it is
    // tested below. The filters pointer was taken by value and keeps them alive meanwhile.
    co_await std::move(sheet);
    if (*applied)
        *filters = *working;
    // Tells the caller whether Apply was used, not whether any filter differs from before.
    co_return *applied;
}

// One chip for each setting that departs from its default, paired with the action that resets just
// that one. Priority "High" with sort titleAsc gives "Priority: High" and "Sort: Title (A–Z)";
// default filters give no chips, as createdNewest is not shown.
QList<RegistryPage::SheetFilters::Chip> scheduleChips(const std::shared_ptr<Filters> &filters)
{
    QList<RegistryPage::SheetFilters::Chip> chips;
    if (!filters->priority.isEmpty())
        chips.append(
            {QStringLiteral("Priority: ") + filters->priority, [filters] { filters->priority.clear(); }});
    if (!filters->recurrence.isEmpty())
        chips.append({QStringLiteral("Recurrence: ") + filters->recurrence,
                      [filters] { filters->recurrence.clear(); }});
    if (filters->sort != SortBy::createdNewest)
        chips.append({QStringLiteral("Sort: ") + sortOrderOf(filters->sort).label,
                      [filters] { filters->sort = SortBy::createdNewest; }});
    return chips;
}

// Called once per page, so each page has its own models and filters, and a newly opened list
// starts from the default filters. Only the selected id comes from outside.
RegistryPage::Kind scheduleKind(std::optional<qint64> selectedId)
{
    ProviderContainer &run = ProviderContainer::current();
    auto *model = new PmScheduleListModel;
    auto *placeholders = new PmScheduleListModel;
    // The placeholder rows sit in a model of their own, so they never mix with loaded schedules or
    // turn up in a lookup by id. Their dates are based on the run clock rather than the system
    // time.
    placeholders->setItems(PmScheduleListModel::placeholders(run.read(runClockProvider).now()));
    const auto filters = std::make_shared<Filters>();
    // The callbacks capture the model as a plain pointer, so it has to outlive them, while the
    // filters are kept alive by shared ownership. List and grid use the same tile style; only the
    // table draws cells. The add page returns to a list with no selection, unlike the view page,
    // which returns to its schedule.
    return {
        .objectName = QStringLiteral("emPMScheduleManage"),
        .title = QStringLiteral("Preventive Maintenance"),
        .rightsMenu = QStringLiteral("EQM_PM_SCHEDULE_MANAGE"),
        .needsViewRight = true,
        .toolbar = {.name = QStringLiteral("schedule"), .addText = QStringLiteral("New Schedule")},
        .addPage =
            AppPage::of<Pages::EmPMScheduleAdd>({.returnPage = AppPage::of<Pages::EmPMScheduleManage>()}),
        .frame = {.listDelegate = new ScheduleDelegate(ScheduleDelegate::Kind::ListTile),
                  .gridDelegate = new ScheduleDelegate(ScheduleDelegate::Kind::ListTile),
                  .tableDelegate = new ScheduleDelegate(ScheduleDelegate::Kind::TableCell),
                  .tableColumns = {{0, 3}, {0, 3}, {0, 2}, {0, 3}, {0, 2}, {0, 2}},
                  .emptyIcon = QStringLiteral("event_repeat"),
                  .emptyText = QStringLiteral("No preventive maintenance schedules found"),
                  .failedText = QStringLiteral("Failed to load PM schedules: "),
                  .emptyDetailText = QStringLiteral("Select a schedule to view its details"),
                  .narrowBelow = EmPMScheduleManage::wideFrom,
                  .listWidth = 380,
                  .narrowListWidth = 380,
                  .collapsibleTitle = QStringLiteral("Schedules"),
                  .modes = {RegistryViewMode::list, RegistryViewMode::table}},
        .list = RegistryPage::listOf<PmScheduleMainList>(
            pmScheduleMainListProvider, model, placeholders,
            [model](const PmScheduleMainList &list) { model->showState(list.state()); },
            [model](qint64 id) { return model->rowOf(id); }),
        .records = RegistryPage::recordsOf<EmPMScheduleModel>(
            {.panel = [](const EmPMScheduleModel &schedule, std::function<void()>) -> QWidget * {
                 // The second argument, a callback, is ignored: this panel only shows the schedule
                 // and offers the full page.
                 return scheduleDetailPanel(schedule);
             },
             .viewPage = scheduleViewPage,
             .listed = [model](qint64 id) -> std::optional<EmPMScheduleModel> {
                 // A negative row means the id is not among the loaded items, and the answer is
                 // then empty. The check must come before at(), which requires a valid index.
                 const int row = model->rowOf(id);
                 return row < 0 ? std::nullopt : std::optional(model->items().at(row));
             }}),
        .request =
            [filters](const QString &search) { return EmPMScheduleManage::_buildParam(search, *filters); },
        .sheetFilters = RegistryPage::SheetFilters{
            .searchHint = QStringLiteral("Search by title, equipment, assignee…"),
            .chips = [filters] { return scheduleChips(filters); },
            .clearAll = [filters] { *filters = {}; },
            .edit = [filters](QWidget *context) { return editScheduleFilters(context, filters); }},
        .toggleStrip = true,
        .selectedId = selectedId,
    };
}

} // namespace

const QList<EmPMScheduleManage::SortOrder> &EmPMScheduleManage::sortOrders()
{
    // Built on first use and shared from then on, so references to its entries stay valid. The
    // order here sets the order of the chips; it need not follow the enum, because entries are
    // found by value.
    static const QList<SortOrder> orders{
        {SortBy::titleAsc, QStringLiteral("title"), QStringLiteral("asc"), QStringLiteral("Title (A–Z)")},
        {SortBy::titleDesc, QStringLiteral("title"), QStringLiteral("desc"), QStringLiteral("Title (Z–A)")},
        {SortBy::priorityDesc, QStringLiteral("priority"), QStringLiteral("desc"),
         QStringLiteral("Priority (High→Low)")},
        {SortBy::startNewest, QStringLiteral("start_date"), QStringLiteral("desc"),
         QStringLiteral("Start date (Newest)")},
        {SortBy::startOldest, QStringLiteral("start_date"), QStringLiteral("asc"),
         QStringLiteral("Start date (Oldest)")},
        {SortBy::createdNewest, QStringLiteral("created_date"), QStringLiteral("desc"),
         QStringLiteral("Recently created")},
    };
    return orders;
}

QString EmPMScheduleManage::_buildParam(const QString &search, const Filters &filters)
{
    // Unset filters are sent as empty strings rather than left out. A search for "pump" with
    // default filters sends "pump", two empty strings, "created_date" and "desc".
    const SortOrder &order = sortOrderOf(filters.sort);
    return JsonUtil::dump(Json{{"SearchKey", JsonUtil::toStd(search)},
                               {"Priority", JsonUtil::toStd(filters.priority)},
                               {"RecurrenceType", JsonUtil::toStd(filters.recurrence)},
                               {"SortBy", JsonUtil::toStd(order.field)},
                               {"SortDir", JsonUtil::toStd(order.direction)}});
}

EmPMScheduleManage::EmPMScheduleManage(std::optional<qint64> selectedId, QWidget *parent)
    : RegistryPage(scheduleKind(selectedId), parent)
{
}

PmScheduleListModel *EmPMScheduleManage::model() const
{
    // The cast is not checked at run time. It holds because scheduleKind gives the registry a
    // PmScheduleListModel, so a change of model type there must be made here too.
    return static_cast<PmScheduleListModel *>(listModel());
}

#include "moc_EmPMScheduleManage.cpp"
