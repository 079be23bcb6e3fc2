/*
 * Builds the toolbar's widgets, places them by hand and reports what the user does with them
 * through signals. The two filters share one path: the constructor makes a Filter's widgets and
 * watches its picker, fill() turns each picker state into either the progress bar or a filled
 * list, and choose() turns a pick into a signal or a page change. The current choice lives in
 * Filter::value, not in the combo box, so it outlasts the list being cleared and filled again.
 * arrange() sets the position of each part and the toolbar's own height, after a fill and after
 * each resize.
 */
#include "EquipmentToolbar.h"

#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/Shared/RegistryToolbarParts.h"
#include "features/EquipmentMaintenance/State/RegistryPickers.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/zone/Zone.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Stored as item data beside the pickers' IDs and the "0" of the "All" entry, which is how
// choose() tells this entry from a real value.
const QString addNewValue = QStringLiteral("AddNew");
constexpr int searchWidth = 280;

} // namespace

EquipmentToolbar::EquipmentToolbar(bool showAdd, const QString &location, const QString &room,
                                   QWidget *parent)
    : QWidget(parent)
{
    RegistryToolbarParts::styleBar(this, QStringLiteral("equipment"));
    if (showAdd) {
        m_add = RegistryToolbarParts::addButton(QStringLiteral("equipment"), QStringLiteral("Add Equipment"),
                                                this);
        connect(m_add, &QPushButton::clicked, this, [this] { Q_EMIT addRequested(); });
    }
    m_search = RegistryToolbarParts::searchField(QStringLiteral("equipment"),
                                                 QStringLiteral("Search equipment..."), this);
    connect(m_search, &QLineEdit::textChanged, this, [this] { Q_EMIT searchChanged(); });

    m_location = {.label = QStringLiteral("Location"),
                  .addRight = QStringLiteral("EQM_EM_LOCATION_MANAGE"),
                  .wideWidth = 200,
                  .barWidth = 160,
                  .value = location};
    m_room = {.label = QStringLiteral("Room"),
              .addRight = QStringLiteral("EQM_EM_ROOMS_MANAGE"),
              .wideWidth = 180,
              .barWidth = 140,
              .value = room};
    // Pointers, because the connection below keeps `f` after the loop ends; it points at a member,
    // so it stays valid as long as the toolbar does. The slots join no layout of the toolbar:
    // arrange() gives them their geometry.
    for (Filter *f : {&m_location, &m_room}) {
        f->slot = new QWidget(this);
        auto *row = new QHBoxLayout(f->slot);
        row->setContentsMargins(0, 0, 0, 0);
        f->bar = new QProgressBar(f->slot);
        f->bar->setObjectName(f->label.toLower() + QStringLiteral("FilterLoading"));
        // An empty range makes the progress bar show a busy animation instead of a percentage.
        f->bar->setRange(0, 0);
        f->bar->setTextVisible(false);
        f->bar->setFixedSize(f->barWidth, 3);
        row->addWidget(f->bar, 0, Qt::AlignLeft | Qt::AlignVCenter);
        f->combo = new QComboBox(f->slot);
        f->combo->setObjectName(f->label.toLower() + QStringLiteral("Filter"));
        f->combo->setToolTip(f->label);
        f->combo->hide();
        row->addWidget(f->combo, 1);
        // `activated` fires for the user's picks only, so the setCurrentIndex() calls in fill(),
        // setFilters() and choose() send no signal and cannot loop back here.
        connect(f->combo, &QComboBox::activated, this,
                Zone::wrap([this, f](int index) { choose(*f, index); }));
    }

    ProviderContainer &run = ProviderContainer::current();
    m_locations = run.watch(equipmentLocationDrpDwnListProvider, this, [this] {
        const auto &state = m_locations->state();
        // Only a state of kind Data counts as a list. Any other kind reaches fill() as nullopt and
        // brings the progress bar back.
        fill(m_location,
             state.kind() == AsyncValue<DropdownItems>::Kind::Data ? state.valueOrNone() : std::nullopt);
    });
    // Has to be asked before the watch below, because afterwards the provider exists in either
    // case and a list kept from earlier could not be told from a new one.
    const bool roomsOutlived = run.exists(equipmentRoomDrpDwnListProvider);
    m_rooms = run.watch(equipmentRoomDrpDwnListProvider, this, [this] {
        const auto &state = m_rooms->state();
        fill(m_room,
             state.kind() == AsyncValue<DropdownItems>::Kind::Data ? state.valueOrNone() : std::nullopt);
    });
    // The room filter offers every room, whatever location the form before chose.
    if (roomsOutlived)
        m_rooms->reload(QStringLiteral("0"));
    // Shows the state each picker has right now, so a list that is already there appears without
    // waiting for the next change.
    for (auto [filter, state] :
         {std::pair{&m_location, m_locations->state()}, std::pair{&m_room, m_rooms->state()}})
        fill(*filter,
             state.kind() == AsyncValue<DropdownItems>::Kind::Data ? state.valueOrNone() : std::nullopt);
    arrange();
}

QString EquipmentToolbar::searchText() const
{
    return m_search->text();
}

void EquipmentToolbar::setFilters(const QString &location, const QString &room)
{
    // The value is stored even when the combo has no such entry, for instance while its list is
    // still loading; the next fill() then selects it.
    for (auto [filter, value] : {std::pair{&m_location, location}, std::pair{&m_room, room}}) {
        filter->value = value;
        const int index = filter->combo->findData(value);
        if (index >= 0)
            filter->combo->setCurrentIndex(index);
    }
}

// Without items only the progress bar is shown and the old entries stay in the hidden combo. With
// items the list is built anew: the "All" entry first, then the picker's items, then "Add New" if
// allowed.
void EquipmentToolbar::fill(Filter &f, const std::optional<QList<DropdownItemModel>> &items)
{
    f.bar->setVisible(!items);
    f.combo->setVisible(bool(items));
    if (!items)
        return;
    const AppColorScheme &c = ProviderContainer::current().read(themeProvider).theme().colors;
    f.combo->clear();
    f.combo->addItem(QStringLiteral("All ") + f.label.toLower() + QStringLiteral("s"), QStringLiteral("0"));
    for (const DropdownItemModel &item : *items)
        f.combo->addItem(item.Text, item.ID);
    if (CCommon::getUserProfileMenuAccessByMenuCode(f.addRight, QStringLiteral("EQM")).canCreate()) {
        f.combo->addItem(MaterialIcon::icon(QStringLiteral("add"), c.primary), QStringLiteral("Add New"),
                         addNewValue);
        f.combo->setItemData(f.combo->count() - 1, QColor(0x15, 0x65, 0xc0), Qt::ForegroundRole);
    }
    // findData() gives -1 for a value the new list lacks, and the maximum turns that into 0, the
    // "All" entry. `f.value` itself stays as it was.
    f.combo->setCurrentIndex(std::max(0, f.combo->findData(f.value)));
    arrange();
}

void EquipmentToolbar::choose(Filter &f, int index)
{
    const QString value = f.combo->itemData(index).toString();
    if (value != addNewValue) {
        f.value = value;
        // The filter is recognised by its address, so `f` must be one of the two members and not a
        // copy.
        Q_EMIT(&f == &m_location ? locationChanged(value) : roomChanged(value));
        return;
    }
    // The click has already moved the combo to "Add New", so the earlier choice is selected again
    // before the form opens.
    f.combo->setCurrentIndex(std::max(0, f.combo->findData(f.value)));
    const AppPage back = AppPage::of<Pages::EMEquipments>();
    const AppPage form = &f == &m_location ? AppPage::of<Pages::EmLocationAdd>({.returnPage = back})
                                           : AppPage::of<Pages::EmRoomAddnew>({.returnPage = back});
    AppShell::show(form);
}

void EquipmentToolbar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

// Works out the geometry from the current width alone, so calling it again at the same width with
// the same contents changes nothing.
void EquipmentToolbar::arrange()
{
    struct Item {
        QWidget *widget;
        int wideWidth;
    };
    QList<Item> items;
    if (m_add)
        items.append({m_add, m_add->sizeHint().width()});
    items.append({m_search, searchWidth});
    items.append({m_location.slot, m_location.wideWidth});
    items.append({m_room.slot, m_room.wideWidth});

    // One height for every item, whether a filter shows its bar or its list.
    int h = std::max({36, m_search->sizeHint().height(), m_location.combo->sizeHint().height(),
                      m_room.combo->sizeHint().height()});
    if (m_add)
        h = std::max(h, m_add->sizeHint().height());
    const int available = width() - 2 * RegistryToolbarParts::Margin;
    // Compared with the full width, margins included: 699 gives the column, 700 the wrapping row.
    const bool narrow = width() < narrowBelow;
    int x = RegistryToolbarParts::Margin, y = RegistryToolbarParts::Margin, rowHeight = 0;
    for (const Item &item : items) {
        if (narrow) {
            item.widget->setGeometry(RegistryToolbarParts::Margin, y, available, h);
            y += h + RegistryToolbarParts::RowGap;
            continue;
        }
        // The first test keeps an item at the start of a row from wrapping, so one wider than the
        // bar is still placed there instead of leaving an empty row above it.
        if (x > RegistryToolbarParts::Margin &&
            x + item.wideWidth > RegistryToolbarParts::Margin + available) {
            x = RegistryToolbarParts::Margin;
            y += rowHeight + RegistryToolbarParts::RowGap;
            rowHeight = 0;
        }
        item.widget->setGeometry(x, y, item.wideWidth, h);
        x += item.wideWidth + RegistryToolbarParts::ItemGap;
        rowHeight = std::max(rowHeight, h);
    }
    // The column loop leaves `y` one gap below the last item, so that gap is taken off. In the row
    // layout `y` is still the top of the last row, whose height has to be added.
    const int height = narrow ? y - RegistryToolbarParts::RowGap + RegistryToolbarParts::Margin
                              : y + rowHeight + RegistryToolbarParts::Margin;
    // Setting the height causes another resize event and so another arrange(). That second pass
    // reaches the same height, and this test ends the cycle.
    if (height != this->height())
        setFixedHeight(height);
}

#include "moc_EquipmentToolbar.cpp"
