/*
 * Runs three dependent fields, location, room and equipment, where picking one clears and reloads
 * those below it unless they are fixed. m_fixed holds what the caller locked and m_chosen what is
 * in force now; the loading flags and lists complete the state, and showFields redraws every field
 * from it. Picks go through the _on...Selected handlers to the _load... coroutines, which clear
 * choices and then call the fill methods. The opening of a stored record or new work order goes
 * through _seedContext instead, which fills the lists and keeps the choices.
 */
#include "ScheduleContextCard.h"

#include "FilterDropdownField.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/ProgressRing.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace ScheduleContextParts {

// One of the three fields in one of its looks: locked (a fixed value), disabled (the field above is
// empty), loading, or a drop-down.
class ContextField : public QWidget {
public:
    // All looks are built once and switched by visibility, so the connections the card makes to
    // the drop-down and the Retry button hold for the field's whole life.
    ContextField(const QString &objectName, const QString &icon)
    {
        setObjectName(objectName);
        m_locked = new QFrame;
        m_locked->setObjectName(objectName + QStringLiteral("_locked"));
        m_locked->setAttribute(Qt::WA_StyledBackground);
        followTheme(m_locked, [locked = m_locked](const AppTheme &theme) {
            locked->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3;"
                                                 " border-radius: 8px; }")
                                      .arg(locked->objectName(),
                                           AppThemeBuilder::css(theme.colors.surfaceContainerHighest),
                                           AppThemeBuilder::css(theme.colors.outlineVariant)));
        });
        auto *lockedRow = new QHBoxLayout(m_locked);
        lockedRow->setContentsMargins(12, 10, 12, 10);
        lockedRow->addWidget(glyph(icon, &AppColorScheme::onSurfaceVariant));
        m_lockedName = BrandLook::label({}, BrandLook::textFont(14), &AppColorScheme::onSurface);
        m_lockedName->setObjectName(objectName + QStringLiteral("_name"));
        m_lockedName->setWordWrap(true);
        lockedRow->addWidget(m_lockedName, 1);
        lockedRow->addWidget(glyph(QStringLiteral("lock"), &AppColorScheme::onSurfaceVariant));

        m_disabled = new QWidget;
        auto *disabledRow = new QHBoxLayout(m_disabled);
        disabledRow->setContentsMargins(12, 10, 12, 10);
        disabledRow->addWidget(glyph(icon, &AppColorScheme::outline));
        m_hint = BrandLook::label({}, BrandLook::textFont(14), &AppColorScheme::onSurfaceVariant);
        m_hint->setObjectName(objectName + QStringLiteral("_hint"));
        m_hint->setWordWrap(true);
        disabledRow->addWidget(m_hint, 1);

        m_loading = new QWidget;
        m_loading->setObjectName(objectName + QStringLiteral("_loading"));
        auto *loadingRow = new QHBoxLayout(m_loading);
        loadingRow->setContentsMargins(12, 10, 12, 10);
        loadingRow->addWidget(new ProgressRing(16, 2));
        loadingRow->addWidget(BrandLook::label(QStringLiteral("Loading…"), BrandLook::textFont(14),
                                               &AppColorScheme::onSurfaceVariant),
                              1);
        m_retry = new QPushButton(QStringLiteral("Retry"));
        m_retry->setObjectName(objectName + QStringLiteral("_retry"));
        // Part of the loading row, and hidden until showLoading is told that the load failed.
        m_retry->hide();
        loadingRow->addWidget(m_retry);

        m_caption =
            BrandLook::label({}, BrandLook::textFont(13, QFont::DemiBold), &AppColorScheme::onSurfaceVariant);
        m_caption->hide();
        m_dropdown = new FilterDropdownField(objectName + QStringLiteral("_dropdown"));
        m_error = BrandLook::label({}, BrandLook::textFont(12), &AppColorScheme::error);
        m_error->setObjectName(objectName + QStringLiteral("_error"));
        m_error->hide();

        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        for (QWidget *look : {static_cast<QWidget *>(m_caption), static_cast<QWidget *>(m_locked), m_disabled,
                              m_loading, static_cast<QWidget *>(m_dropdown), static_cast<QWidget *>(m_error)})
            column->addWidget(look);
    }

    FilterDropdownField *dropdown() const { return m_dropdown; }
    void setFailurePrefix(const QString &prefix) { m_dropdown->setFailurePrefix(prefix); }
    QPushButton *retry() const { return m_retry; }

    void showLocked(const QString &name)
    {
        // A dash stands in for a missing name, so the locked box is not blank.
        m_lockedName->setText(name.isEmpty() ? QStringLiteral("—") : name);
        only(m_locked);
    }
    void showDisabled(const QString &hint)
    {
        m_hint->setText(hint);
        only(m_disabled);
    }
    // Serves both waiting and failure: the same row, with Retry added when `failed` is set.
    void showLoading(bool failed)
    {
        m_retry->setVisible(failed);
        only(m_loading);
    }
    void showDropdown(const DropdownItems &items, const QString &hint, qint64 chosen)
    {
        // The items are already loaded, so they are wrapped as finished data. No choice goes in as
        // "0", which itemOf also reads as an empty pick.
        m_dropdown->setEntries(AsyncValue<DropdownItems>::data(items), DropdownItemModel{hint, {}, {}},
                               QString::number(chosen));
        only(m_dropdown);
    }
    // The stored record's look: a caption over the list, a thin bar while it loads, its failure in its place.
    void showEntries(const QString &caption, const AsyncValue<DropdownItems> &entries, qint64 chosen,
                     const QString &chosenName)
    {
        m_caption->setText(caption);
        m_caption->show();
        const QString id = QString::number(chosen);
        // A stored choice is handed over as an item of its own, so its name is at hand while the
        // list is loading or does not hold it.
        m_dropdown->setEntries(entries, DropdownItemModel{}, id,
                               chosen > 0 ? std::optional(DropdownItemModel{chosenName, id, id})
                                          : std::nullopt);
        only(m_dropdown);
    }
    void showError(const std::optional<QString> &error) { BrandLook::showFieldError(this, m_error, error); }

private:
    static QLabel *glyph(const QString &icon, QColor AppColorScheme::*role)
    {
        auto *label = new QLabel;
        BrandLook::setGlyph(label, icon, 18, BrandLook::ink(role));
        return label;
    }
    // Shows `look` and hides the other three. The caption and the error line are left out, because
    // they may stand beside a look.
    void only(QWidget *look)
    {
        for (QWidget *each :
             {static_cast<QWidget *>(m_locked), m_disabled, m_loading, static_cast<QWidget *>(m_dropdown)})
            each->setVisible(each == look);
    }

    QLabel *m_caption;
    QFrame *m_locked;
    QLabel *m_lockedName;
    QWidget *m_disabled;
    QLabel *m_hint;
    QWidget *m_loading;
    QPushButton *m_retry;
    FilterDropdownField *m_dropdown;
    QLabel *m_error;
};

} // namespace ScheduleContextParts

using ScheduleContextParts::ContextField;

namespace {

const QString locationRequired = QStringLiteral("Location is required");

// The item whose ID is `id`; none for an empty pick or an ID the list does not hold.
std::optional<DropdownItemModel> itemOf(const DropdownItems &items, const QString &id)
{
    if (id.isEmpty() || id == QStringLiteral("0"))
        return std::nullopt;
    for (const DropdownItemModel &item : items)
        if (item.ID == id)
            return item.ID.isEmpty() ? std::nullopt : std::optional(item);
    return std::nullopt;
}

// Text that is not a number gives 0, which the card treats as nothing chosen: " 12 " gives 12,
// "abc" gives 0.
qint64 idOf(const QString &text)
{
    bool isNumber = false;
    const qint64 id = text.trimmed().toLongLong(&isNumber);
    return isNumber ? id : 0;
}

} // namespace

// Editing locks nothing, so m_fixed stays empty there and the context is just the starting choice.
// In the other modes the context fills both: location 5 without a room locks the location and,
// through m_chosen, opens the room field.
ScheduleContextCard::ScheduleContextCard(const EmPlace &context, Mode mode, QWidget *parent)
    : EmSectionCard(QStringLiteral("info_outline"),
                    mode == Mode::NewWorkOrder ? QStringLiteral("Asset Context")
                                               : QStringLiteral("Schedule Context"),
                    parent),
      m_mode(mode), m_fixed(mode == Mode::Edit ? EmPlace{} : context), m_chosen(context)
{
    setObjectName(QStringLiteral("scheduleContextCard"));
    if (mode == Mode::Create)
        setTrailing(QStringLiteral("* Location required"));
    m_location = new ContextField(QStringLiteral("contextLocation"), QStringLiteral("location_on"));
    m_room = new ContextField(QStringLiteral("contextRoom"), QStringLiteral("meeting_room"));
    m_equipmentField =
        new ContextField(QStringLiteral("contextEquipment"), QStringLiteral("precision_manufacturing"));
    m_location->setFailurePrefix(QStringLiteral("Error loading locations: "));
    for (ContextField *field : {m_location, m_room, m_equipmentField})
        body()->addWidget(field);
    connect(m_location->dropdown(), &FilterDropdownField::picked, this,
            [this](const QString &id) { _onLocationSelected(id); });
    connect(m_room->dropdown(), &FilterDropdownField::picked, this,
            [this](const QString &id) { _onRoomSelected(id); });
    connect(m_equipmentField->dropdown(), &FilterDropdownField::picked, this,
            [this](const QString &id) { _onEquipmentSelected(id); });

    ProviderContainer &run = ProviderContainer::current();
    // The location list reports its changes to the card. The room and equipment lists are watched
    // without a callback, as their results are awaited in the fill methods and copied into m_rooms
    // and m_equipment.
    m_locations = run.watch(equipmentLocationDrpDwnListProvider, this, [this] { locationsChanged(); });
    m_roomList = run.watch(equipmentRoomDrpDwnListProvider, this);
    m_equipmentList = run.watch(equipmentDrpDwnListProvider, this);
    connect(m_location->retry(), &QPushButton::clicked, this, [this] { m_locations->reload(); });
    // The load that fills the first open field shows from the first frame.
    if (m_fixed.locationId > 0) {
        // With a fixed room the first open field is the equipment; with a fixed location alone it
        // is the room.
        if (m_fixed.roomId > 0)
            m_equipmentLoading = true;
        else
            m_roomsLoading = true;
    }
    showFields();
    // Runs from the event loop, once the constructor has returned and its caller could connect to
    // the signals. With `this` as context it is dropped if the card is destroyed first.
    QTimer::singleShot(0, this, [this] { openingLoad(); });
}

void ScheduleContextCard::openingLoad()
{
    if (m_mode != Mode::Create) {
        // Seeding goes on once the location list has loaded.
        m_seedWaits = true;
        // The flag is raised before the reload, so a change reported during the call already finds
        // it.
        m_locations->reload();
        return;
    }
    // A fixed location is shown by its name, so its list is not loaded; the load starts at the
    // first field still open.
    if (m_fixed.locationId > 0 && m_fixed.roomId > 0)
        Zone::spawn(_loadEquipment(QString::number(m_fixed.roomId)));
    else if (m_fixed.locationId > 0)
        Zone::spawn(_loadRooms(QString::number(m_fixed.locationId)));
    else
        m_locations->reload();
}

// The chosen room wins over the fixed one; 0 means neither, and keeps the equipment field
// disabled.
qint64 ScheduleContextCard::roomInForce() const
{
    return m_chosen.roomId > 0 ? m_chosen.roomId : m_fixed.roomId;
}

void ScheduleContextCard::locationsChanged()
{
    const AsyncValue<DropdownItems> &locations = m_locations->state();
    if (m_seedWaits && !locations.isLoading()) {
        // Lowered before seeding, so a later reload of the locations does not seed a second time
        // over what the user has picked since.
        m_seedWaits = false;
        // A new work order's rooms and equipment come from their own lists, whatever became of this one.
        if (!locations.hasError() || m_mode == Mode::NewWorkOrder)
            Zone::spawn(_seedContext());
    }
    showFields();
}

void ScheduleContextCard::showFields()
{
    if (m_mode == Mode::Edit)
        showEditFields();
    else
        showCreateFields();
}

// Every field is a drop-down here, even with nothing chosen above it. The room and equipment
// states are put together from their flag and list, to match the form the location list already
// has.
void ScheduleContextCard::showEditFields()
{
    const AsyncValue<DropdownItems> &locations = m_locations->state();
    m_location->showEntries(m_locationCaption, locations, m_chosen.locationId,
                            m_chosen.locationName);
    m_room->showEntries(QStringLiteral("Room"),
                        m_roomsLoading ? AsyncValue<DropdownItems>::loading()
                                       : AsyncValue<DropdownItems>::data(m_rooms),
                        m_chosen.roomId, m_chosen.roomName);
    m_equipmentField->showEntries(QStringLiteral("Equipment"),
                                  m_equipmentLoading ? AsyncValue<DropdownItems>::loading()
                                                     : AsyncValue<DropdownItems>::data(m_equipment),
                                  m_chosen.equipmentId, m_chosen.equipmentName);
}

void ScheduleContextCard::showCreateFields()
{
    const AsyncValue<DropdownItems> &locations = m_locations->state();
    // The fixed value is tested first, so a locked location stays on show whatever the state of
    // the location list.
    if (m_fixed.locationId > 0)
        m_location->showLocked(m_fixed.locationName);
    else if (locations.isLoading() || locations.hasError())
        m_location->showLoading(locations.hasError());
    else
        m_location->showDropdown(locations.value(), QStringLiteral("Select location *"), m_chosen.locationId);

    if (m_fixed.roomId > 0)
        m_room->showLocked(m_fixed.roomName);
    else if (m_chosen.locationId == 0)
        m_room->showDisabled(QStringLiteral("Select a location first"));
    else if (m_roomsLoading)
        m_room->showLoading(false);
    else
        m_room->showDropdown(m_rooms, QStringLiteral("Select room"), m_chosen.roomId);

    // The room is tested before the fixed equipment, so equipment given without a room shows the
    // hint and not its locked name.
    if (roomInForce() == 0)
        m_equipmentField->showDisabled(QStringLiteral("Select a room first"));
    else if (m_fixed.equipmentId > 0)
        m_equipmentField->showLocked(m_fixed.equipmentName);
    else if (m_equipmentLoading)
        m_equipmentField->showLoading(false);
    else
        m_equipmentField->showDropdown(m_equipment, QStringLiteral("Select equipment"), m_chosen.equipmentId);
    // After the first check the error follows every redraw, and goes away once a location is
    // chosen. This does not loop, since validate sets the error text without calling showFields.
    if (m_checked)
        validate();
}

void ScheduleContextCard::setLocationCaption(const QString &caption)
{
    m_locationCaption = caption;
    showFields();
}

// Editing passes unchecked. Otherwise the call also turns on the repeated check in
// showCreateFields, so it changes what later redraws show.
bool ScheduleContextCard::validate()
{
    if (m_mode == Mode::Edit)
        return true;
    m_checked = true;
    // A location chosen from a list that is loading again, or has failed, is not on show to be checked.
    const AsyncValue<DropdownItems> &locations = m_locations->state();
    const bool listed = !locations.isLoading() && !locations.hasError();
    const bool valid = m_fixed.locationId > 0 || (listed && m_chosen.locationId > 0);
    m_location->showError(valid ? std::nullopt : std::optional(locationRequired));
    return valid;
}

void ScheduleContextCard::_onLocationSelected(const QString &id)
{
    const std::optional<DropdownItemModel> item =
        itemOf(m_locations->state().valueOrNone().value_or(DropdownItems{}), id);
    // An empty pick or an ID the list no longer holds leaves the choice as it was.
    if (!item)
        return;
    m_chosen.locationId = idOf(item->ID);
    m_chosen.locationName = item->Text;
    // A QCoro task runs at once up to its first wait, so room and equipment, unless fixed, are
    // already cleared when locationChosen goes out.
    Zone::spawn(_loadRooms(item->ID));
    Q_EMIT locationChosen();
}

void ScheduleContextCard::_onRoomSelected(const QString &id)
{
    const std::optional<DropdownItemModel> item = itemOf(m_rooms, id);
    if (!item)
        return;
    // Stored before the load starts, because its redraws need a room in force to show the
    // equipment field as loading.
    m_chosen.roomId = idOf(item->ID);
    m_chosen.roomName = item->Text;
    Zone::spawn(_loadEquipment(item->ID));
}

void ScheduleContextCard::_onEquipmentSelected(const QString &id)
{
    if (const std::optional<DropdownItemModel> item = itemOf(m_equipment, id))
        setEquipment(idOf(item->ID), item->Text);
}

void ScheduleContextCard::setEquipment(qint64 id, const QString &name)
{
    // Compared before the name is overwritten. The signal follows the name alone: another ID with
    // the same name is stored and shown but not reported, and listeners run after the new values
    // are in place.
    const bool renamed = name != m_chosen.equipmentName;
    m_chosen.equipmentId = id;
    m_chosen.equipmentName = name;
    showFields();
    if (renamed)
        Q_EMIT equipmentNameChanged(name);
}

QCoro::Task<> ScheduleContextCard::_loadRooms(QString locationId)
{
    // A newer room list makes any equipment load under way stale too.
    ++m_equipmentLoad;
    // A load that has gone stale returns without touching this flag, so it has to be lowered here
    // or the field would go on showing it as loading.
    m_equipmentLoading = false;
    m_equipment.clear();
    // A fixed room or fixed equipment outlives a change of rooms; just the free choices are
    // dropped.
    if (m_fixed.roomId <= 0) {
        m_chosen.roomId = 0;
        m_chosen.roomName.clear();
    }
    if (m_fixed.equipmentId <= 0)
        setEquipment(0, {});
    co_await fillRooms(std::move(locationId));
}

QCoro::Task<> ScheduleContextCard::_loadEquipment(QString roomId)
{
    // The old equipment belongs to the previous room. Clearing it through setEquipment also
    // reports the empty name, if there was one.
    if (m_fixed.equipmentId <= 0)
        setEquipment(0, {});
    co_await fillEquipment(std::move(roomId));
}

QCoro::Task<> ScheduleContextCard::_seedContext()
{
    // The card may be destroyed while a load is awaited, so `self` is tested before members are
    // used again.
    QPointer<ScheduleContextCard> self(this);
    if (m_chosen.locationId > 0) {
        const bool filled = co_await fillRooms(QString::number(m_chosen.locationId));
        // False means that a newer room load has taken over, so the equipment of this seeding is
        // no longer wanted. A failed reply still counts as filled, and the equipment is loaded all
        // the same.
        if (!self || !filled)
            co_return;
    }
    if (m_chosen.roomId > 0)
        co_await fillEquipment(QString::number(m_chosen.roomId));
}

QCoro::Task<bool> ScheduleContextCard::fillRooms(QString locationId)
{
    QPointer<ScheduleContextCard> self(this);
    // Each load takes the next number and is dropped if a newer one has started: load 1 answering
    // after load 2 began finds 2 in m_roomsLoad and changes nothing.
    const int load = ++m_roomsLoad;
    m_roomsLoading = true;
    // Emptied before the wait, so rooms of the previous location cannot be picked meanwhile.
    m_rooms.clear();
    showFields();
    // Kept in a local until the checks below, since `this` may be gone after the wait. After an
    // exception it is still empty, and the field opens with no rooms.
    DropdownItems rooms;
    try {
        rooms = co_await m_roomList->refreshList(std::move(locationId));
    } catch (const std::exception &) {
        // An unreadable reply offers no rooms.
    }
    // `self` comes first, because reading m_roomsLoad needs a living card.
    if (!self || load != m_roomsLoad)
        co_return false;
    m_rooms = rooms;
    m_roomsLoading = false;
    showFields();
    co_return true;
}

QCoro::Task<bool> ScheduleContextCard::fillEquipment(QString roomId)
{
    QPointer<ScheduleContextCard> self(this);
    // The number is separate from that of the rooms, but _loadRooms raises it too, so a change of
    // location also drops an equipment reply still on its way.
    const int load = ++m_equipmentLoad;
    m_equipmentLoading = true;
    m_equipment.clear();
    showFields();
    DropdownItems equipment;
    try {
        equipment = co_await m_equipmentList->refreshByRoom(std::move(roomId));
    } catch (const std::exception &) {
        // An unreadable reply offers no equipment.
    }
    // A dropped load leaves list and flag alone, as they now belong to whatever replaced it.
    if (!self || load != m_equipmentLoad)
        co_return false;
    m_equipment = equipment;
    m_equipmentLoading = false;
    showFields();
    co_return true;
}

#include "moc_ScheduleContextCard.cpp"
