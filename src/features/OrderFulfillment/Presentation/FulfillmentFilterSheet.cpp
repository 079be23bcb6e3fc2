/*
 * Builds the controls of a filter sheet on a shared working copy of the caller's filters and hands
 * that copy back once the sheet is applied. The handlers hold the copy by shared pointer and pass
 * their change to `redraw` as a closure instead of writing the filters on the spot. `show` makes
 * the copy, lends `sections` to FilterSheet as its builder and waits for the sheet to end; a
 * shared flag set by the apply callback then decides between the copy and nothing.
 */
#include "FulfillmentFilterSheet.h"

#include "features/OrderFulfillment/State/FulfillmentFilterRules.h"
#include "features/ZizirOrders/Model/BhgOrderTones.h"
#include "lib/ui/FlowLayout.h"
#include "widgets/ChoiceChip.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace FulfillmentFilterRules;

namespace {

using Working = std::shared_ptr<WeekSummaryListFilters>;

// The chips come without a parent; adding them to the layout of `row` makes them its children, so
// they are deleted with it.
QWidget *chipRow(const QList<QWidget *> &chips)
{
    auto *row = new QWidget;
    auto *flow = new FlowLayout(row, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    for (QWidget *chip : chips)
        flow->addWidget(chip);
    return row;
}

// An empty `tone` gives the chip no colours of its own, as for the ship methods and the "All"
// chips.
ChoiceChip *sheetChip(const QString &name, const QString &label, bool selected,
                      const FilterSheet::Redraw &redraw, std::function<void()> change,
                      ChoiceChip::Tone tone = {})
{
    // `redraw` and `change` are captured by value, because the press comes long after the
    // references given to this function have ended.
    auto *button = new ChoiceChip(
        label, selected, [redraw, change] { redraw(change); }, std::move(tone));
    button->setObjectName(name);
    return button;
}

QWidget *sortSection(const Working &working, const FilterSheet::Redraw &redraw)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto *picker = new QComboBox(box);
    picker->setObjectName(QStringLiteral("sortFieldPicker"));
    for (const SortField &field : sortFields)
        picker->addItem(QString::fromUtf8(field.label), QString::fromUtf8(field.value));
    // A sort field that is not in the list gives index -1, which leaves the picker without a
    // current entry.
    picker->setCurrentIndex(picker->findData(working->sortField));
    // `activated` is sent for the user's choice, not for `setCurrentIndex`, so showing the stored
    // field cannot start a redraw.
    QObject::connect(picker, &QComboBox::activated, box, [working, redraw, picker](int index) {
        // The closure takes the field's text instead of the picker, so the change does not depend
        // on the picker still being there.
        const QString field = picker->itemData(index).toString();
        redraw([working, field] {
            working->sortField = field.isEmpty() ? QStringLiteral("createdDate") : field;
        });
    });
    column->addWidget(picker);
    auto *toggles = new QHBoxLayout;
    for (const auto &[name, label, direction] :
         {std::tuple{"sortAscButton", "↑ ASC", "ASC"}, std::tuple{"sortDescButton", "↓ DESC", "DESC"}}) {
        auto *toggle = new QPushButton(QString::fromUtf8(label), box);
        toggle->setObjectName(QLatin1String(name));
        toggle->setCheckable(true);
        toggle->setProperty("role", "chip");
        const QString value = QLatin1String(direction);
        // The comparison is exact: a stored direction other than "ASC" or "DESC" leaves both
        // buttons unchecked.
        toggle->setChecked(working->sortDirection == value);
        QObject::connect(toggle, &QPushButton::clicked, box, [working, redraw, value] {
            redraw([working, value] { working->sortDirection = value; });
        });
        toggles->addWidget(toggle);
    }
    toggles->addStretch();
    column->addLayout(toggles);
    return box;
}

QWidget *assigneeSection(const Working &working, const QList<MobileUserModel> &users,
                         const FilterSheet::Redraw &redraw)
{
    auto *picker = new QComboBox;
    picker->setObjectName(QStringLiteral("assignedToPicker"));
    picker->setPlaceholderText(QStringLiteral("All users"));
    // This entry carries no data, so `itemData` gives an invalid QVariant for it, which the
    // handler below turns into no assignee filter.
    picker->addItem(QStringLiteral("All users"));
    // The id is stored as text because the filter holds text and `findData` below looks for it in
    // that form.
    for (const MobileUserModel &user : users)
        picker->addItem(userName(user), QString::number(user.ID));
    // A user no longer listed shows the hint and stays chosen until another is.
    picker->setCurrentIndex(working->assignedToFilter ? picker->findData(*working->assignedToFilter) : 0);
    QObject::connect(picker, &QComboBox::activated, picker, [working, redraw, picker](int index) {
        const QVariant id = picker->itemData(index);
        redraw([working, id] {
            working->assignedToFilter = id.isValid() ? std::optional(id.toString()) : std::nullopt;
        });
    });
    return picker;
}

} // namespace

QCoro::Task<std::optional<WeekSummaryListFilters>>
FulfillmentFilterSheet::show(QWidget *context, WeekSummaryListFilters filters, QList<MobileUserModel> users)
{
    const Working working = std::make_shared<WeekSummaryListFilters>(std::move(filters));
    // Stays false unless the apply callback runs, so a sheet closed in another way ends in
    // `nullopt`.
    const auto applied = std::make_shared<bool>(false);
    const std::function<void()> onApply = [applied] { *applied = true; };
    const std::function<void(const FilterSheet::Redraw &)> onClear =
        [working](const FilterSheet::Redraw &redraw) {
            // The search text is not among the sheet's sections, so it is carried over the reset.
            // The assignment replaces the contents of the shared object and not the pointer, so
            // closures made earlier still see the same filters.
            redraw([working] {
                const QString search = working->searchText;
                *working = {};
                working->searchText = search;
            });
        };
    const FilterSheet::BuildSections build = [working, users](const FilterSheet::Redraw &redraw) {
        return sections(working, users, redraw);
    };
    QCoro::Task<> sheet = FilterSheet::show(context, onApply, onClear, build);
    co_await std::move(sheet);
    // The flag has a meaning only after the wait above, when the sheet has ended.
    if (!*applied)
        co_return std::nullopt;
    co_return std::optional(*working);
}

// Makes new widgets from the filters as they stand at the call. Whether a chip is selected is
// fixed here, so a change shows once the sections are built again.
QList<QWidget *> FulfillmentFilterSheet::sections(const Working &working, const QList<MobileUserModel> &users,
                                                  const FilterSheet::Redraw &redraw)
{
    QList<QWidget *> result;
    result << new FilterSheetSection(QStringLiteral("Sort By"), sortSection(working, redraw));

    QList<QWidget *> methods{sheetChip(QStringLiteral("shipMethodChipAll"), QStringLiteral("All"),
                                       !working->shipMethodFilter, redraw,
                                       [working] { working->shipMethodFilter.reset(); })};
    for (const BhgOrderShipMethodType &method : offeredShipMethods()) {
        // The id is copied out for the closure, which outlives the loop. Comparing it with an
        // empty filter is false, so without a filter "All" is the selected chip.
        const qint64 id = method.id();
        methods << sheetChip(QStringLiteral("shipMethodChip%1").arg(id), method.label(),
                             working->shipMethodFilter == id, redraw,
                             [working, id] { tapChoice(working->shipMethodFilter, id); });
    }
    result << new FilterSheetSection(QStringLiteral("Truck / Ship Method"), chipRow(methods));

    QList<QWidget *> priorities{sheetChip(QStringLiteral("priorityChipAll"), QStringLiteral("All"),
                                          !working->priorityFilter, redraw,
                                          [working] { working->priorityFilter.reset(); })};
    for (const BhgOrderPriorityType &priority : BhgOrderPriorityType::values()) {
        const qint64 id = priority.id();
        priorities << sheetChip(
            QStringLiteral("priorityChip%1").arg(id), priority.label(), working->priorityFilter == id, redraw,
            [working, id] { tapChoice(working->priorityFilter, id); },
            [priority](const AppTheme &theme) -> const AppTone & {
                // The written return type keeps this a reference; a deduced one would return a
                // copy of the tone.
                return BhgOrderTones::priority(theme, priority);
            });
    }
    result << new FilterSheetSection(QStringLiteral("Priority"), chipRow(priorities));

    // Unlike the two groups above, this filter holds several ids at once, so more than one status
    // chip can be selected, and "All" depends on the whole collection and not on an empty filter.
    QList<QWidget *> statuses{sheetChip(QStringLiteral("statusChipAll"), QStringLiteral("All"),
                                        allOfferedStatuses(working->orderStatusFilter), redraw,
                                        [working] { tapAllStatuses(working->orderStatusFilter); })};
    for (const BhgOrderStatusType &status : offeredStatuses()) {
        const qint64 id = status.id();
        statuses << sheetChip(
            QStringLiteral("statusChip%1").arg(id), status.label(), working->orderStatusFilter.contains(id),
            redraw, [working, id] { tapStatus(working->orderStatusFilter, id); },
            [status](const AppTheme &theme) -> const AppTone & {
                return BhgOrderTones::status(theme, status);
            });
    }
    result << new FilterSheetSection(QStringLiteral("Order Status"), chipRow(statuses));
    result << new FilterSheetSection(QStringLiteral("Assigned To"), assigneeSection(working, users, redraw));
    return result;
}
