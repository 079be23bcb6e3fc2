/*
 * Builds the form that adds or edits one equipment record and sends the result in a single call.
 * The constructor watches the providers, builds the widgets over them and then fills pickers and
 * picture count; user input lands in members such as m_choice, m_electrical and m_mechanical.
 * Pictures are the exception: the edit form holds them in m_images, the add form in the state of
 * m_added. A save runs checkToSave(), sendEquipment() and finishSave(), handed to FormSave as
 * callbacks. Whether m_existing is set decides each difference between the two forms, and m_added
 * is watched by the add form alone, so code that reads it must branch on isEdit() first.
 */
#include "EquipmentForm.h"

#include "SpecsEditor.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/imagehelper/NetworkImageCache.h"
#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/RecordImages.h"
#include "features/EquipmentMaintenance/Presentation/Shared/EmSectionCard.h"
#include "features/EquipmentMaintenance/Presentation/Shared/FilterDropdownField.h"
#include "features/EquipmentMaintenance/Presentation/Shared/FormColumns.h"
#include "features/EquipmentMaintenance/Presentation/Shared/RecordImagesSection.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/FormSave.h"
#include "widgets/FormTextField.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>

using EquipmentFormRules::Picker;

namespace {

constexpr int twoColumnWidth = 900;
constexpr int rightColumnWidth = 380;

// The text is set before the caller connects to the field's edited signal, so filling in a
// record's values cannot mark the form as touched. Without a check the field gets an empty
// function.
FormTextField *textField(const QString &label, const QString &icon, const QString &text,
                         FormTextField::Check check = {})
{
    auto *field = new FormTextField(label, icon, label, std::move(check));
    field->setText(text);
    return field;
}

} // namespace

EquipmentForm::EquipmentForm(std::optional<AppPage> returnTo, std::optional<EmEquipmentModel> existing,
                             QWidget *parent)
    : QWidget(parent), m_returnTo(std::move(returnTo)), m_existing(std::move(existing))
{
    setObjectName(isEdit() ? QStringLiteral("emEquipmentEdit") : QStringLiteral("emEquipmentAdd"));
    if (isEdit()) {
        // The pickers work with string ids, so the record's numbers are converted: locationID 7
        // becomes "7". An id of 0 becomes "0", the id of the first entry that
        // buildFilterDropdown() puts in front.
        m_choice = {QString::number(m_existing->locationID), QString::number(m_existing->roomID)};
        m_images = m_existing->imageList;
        // Sorted by sequence in the form's own copy. The sort is stable, so pictures that share a
        // sequence keep the record's order: 2, 1a, 1b becomes 1a, 1b, 2.
        std::stable_sort(m_images.begin(), m_images.end(), [](const EMImageModel &a, const EMImageModel &b) {
            return a.sequence < b.sequence;
        });
        m_electrical = m_existing->electricalSpecification;
        m_mechanical = m_existing->mechanicalSpecification;
    } else {
        CCommon::autoHideLoadingModal(this);
    }

    ProviderContainer &run = ProviderContainer::current();
    // Watched without a callback: the form needs the notifier for the calls in sendEquipment() and
    // redraws nothing when its state changes.
    m_main = run.watch(equipmentMainProvider, this);
    if (!isEdit())
        m_added = run.watch(equipmentAddProvider, this, [this] { refreshImages(); });
    // A callback of these watches may find the widgets not built yet; refreshPickers() and
    // refreshImages() return early in that case, and both are called again at the end of the
    // constructor.
    m_locations = run.watch(equipmentLocationDrpDwnListProvider, this, [this] { refreshPickers(); });
    // Must be asked before the watch on the next line, which itself brings the provider into
    // being. True means the rooms were already held by someone else and may belong to another
    // location, so the add form has to reload them at the end.
    const bool roomsOutlived = run.exists(equipmentRoomDrpDwnListProvider);
    m_rooms = run.watch(equipmentRoomDrpDwnListProvider, this, [this] { refreshPickers(); });

    // Back leads to the equipment list even when m_returnTo is set; that page is used after a
    // successful add.
    auto *back = AppBarSubPage::backButton(QStringLiteral("equipmentFormBackButton"),
                                           [this] { showList(std::nullopt); });

    auto *details =
        new EmSectionCard(QStringLiteral("precision_manufacturing"), QStringLiteral("Equipment Details"));
    details->body()->addWidget(_buildEquipmentDetailsFields());
    m_imagesSection = _buildImagesSection();
    auto *electrical =
        new EmSectionCard(QStringLiteral("electrical_services"), QStringLiteral("Electrical Specifications"));
    // The editor starts from the rows copied above and hands back the whole list, which replaces
    // m_electrical, so a save reads the member and never the widget. A new record has no id yet
    // and passes 0. The mechanical editor below works the same way.
    auto *electricalEdit =
        new ElectricalSpecsEdit(m_existing ? m_existing->id : 0, m_electrical,
                                [this](const QList<EmElectricalSpecsModel> &rows) { m_electrical = rows; });
    electrical->body()->addWidget(electricalEdit);
    auto *mechanical =
        new EmSectionCard(QStringLiteral("settings"), QStringLiteral("Mechanical Specifications"));
    auto *mechanicalEdit =
        new MechanicalSpecsEdit(m_existing ? m_existing->id : 0, m_mechanical,
                                [this](const QList<EmMechanicalSpecsModel> &rows) { m_mechanical = rows; });
    mechanical->body()->addWidget(mechanicalEdit);

    auto *columns = new FormColumns(twoColumnWidth, rightColumnWidth);
    columns->splitBy(this);
    columns->left()->addWidget(details);
    columns->left()->addWidget(m_imagesSection);
    columns->left()->addStretch();
    columns->right()->addWidget(electrical);
    columns->right()->addWidget(mechanical);
    columns->right()->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("equipmentFormScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(columns);

    // refreshImages() does nothing until this label exists, so it has to be created after
    // m_imagesSection, which that method also uses.
    m_imageCount = RecordImagesSection::countLabel();
    m_save = new QPushButton(isEdit() ? QStringLiteral("Save Changes") : QStringLiteral("Save Equipment"));
    m_save->setObjectName(QStringLiteral("saveEquipmentButton"));
    m_save->setFixedHeight(44);
    // Captures the button and the mode by value instead of the form. The icon is made anew along
    // with the style sheet because a style sheet's text colour does not tint an icon. Edit uses
    // the primary pair of colours, add the success pair.
    followTheme(m_save, [save = m_save, edit = isEdit()](const AppTheme &theme) {
        const QColor saveColor = edit ? theme.colors.primary : theme.success.color;
        const QColor saveText = edit ? theme.colors.onPrimary : theme.success.onColor;
        save->setIcon(MaterialIcon::icon(QStringLiteral("save"), saveText));
        save->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none;"
                                           " border-radius: 8px; padding: 0 20px; }")
                                .arg(AppThemeBuilder::css(saveColor), AppThemeBuilder::css(saveText)));
    });
    auto *flow = new FormSave(this, scroll,
                              {.check = [this] { return checkToSave(); },
                               .send = [this] { return sendEquipment(); },
                               .finish = [this](const BaseResult &result) { return finishSave(result); },
                               .busyText = QStringLiteral("Processing...")});
    // save() returns a coroutine task, which a signal cannot await, so it is spawned in the zone.
    // With the flow as context object the connection ends when the flow is destroyed.
    connect(m_save, &QPushButton::clicked, flow, [flow] { Zone::spawn(flow->save()); });
    auto *bottom = new QWidget;
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(16, 8, 16, 12);
    bottomRow->addWidget(m_imageCount);
    bottomRow->addStretch();
    bottomRow->addWidget(m_save);
    MessageBarHost::markBottomBar(bottom);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarSubPage(
        QStringLiteral("Equipment Maintenance"),
        isEdit() ? QStringLiteral("Edit Equipment") : QStringLiteral("Add New Equipment"), back));
    layout->addWidget(scroll, 1);
    layout->addWidget(bottom);

    // Shows what the providers hold already. m_touched is still false here, so a freshly opened
    // form displays no errors.
    refreshPickers();
    refreshImages();
    // The room shown is the one sent: the edit form offers the rooms of the record's location, the add
    // form those of location "0", whatever location the form before chose.
    if (isEdit() || roomsOutlived)
        m_rooms->reload(m_choice.locationId);
}

QWidget *EquipmentForm::_buildEquipmentDetailsFields()
{
    // The add form fills its fields from a default-constructed record, so the code below needs no
    // branch for a missing one.
    const EmEquipmentModel record = m_existing.value_or(EmEquipmentModel{});
    m_locationPicker = new FilterDropdownField(QStringLiteral("locationPicker"));
    m_roomPicker = new FilterDropdownField(QStringLiteral("roomPicker"));
    // A location goes through pickLocation() because it may require other rooms; a room affects
    // nothing but the choice itself and is handled in place.
    connect(m_locationPicker, &FilterDropdownField::picked, this,
            [this](const QString &id) { pickLocation(id); });
    connect(m_roomPicker, &FilterDropdownField::picked, this, [this](const QString &id) {
        m_choice.pickRoom(id);
        m_touched = true;
        refreshPickers();
    });
    // The one text field with a check, which is why validate() asks no other text field.
    m_name = textField(QStringLiteral("Equipment Name"), QStringLiteral("precision_manufacturing"),
                       record.name, EquipmentFormRules::nameError);
    m_description =
        textField(QStringLiteral("Description"), QStringLiteral("description"), record.description);
    m_brand = textField(QStringLiteral("Make/Brand"), QStringLiteral("business"), record.brand);
    m_serial = textField(QStringLiteral("Serial"), QStringLiteral("qr_code"), record.serial);
    m_model = textField(QStringLiteral("Model"), QStringLiteral("category"), record.model);
    // With m_touched set, refreshPickers() ends in validate(), so typing in one field, even an
    // unchecked one such as Brand, brings up the errors of the name and of both pickers.
    for (FormTextField *field : {m_name, m_description, m_brand, m_serial, m_model}) {
        connect(field, &FormTextField::edited, this, [this] {
            m_touched = true;
            refreshPickers();
        });
    }

    auto *fields = new QWidget;
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The element type is spelled out because the list mixes two pointer types, from which no
    // common type would be deduced.
    for (QWidget *field : std::initializer_list<QWidget *>{m_locationPicker, m_roomPicker, m_name,
                                                           m_description, m_brand, m_serial, m_model})
        column->addWidget(field);
    return fields;
}

RecordImagesSection *EquipmentForm::_buildImagesSection()
{
    // The section reaches the pictures through these callbacks, so it need not know whether they
    // live in the form or in the provider.
    RecordImagesSection::Options options;
    options.images = [this] { return images(); };
    options.setImages = [this](QList<EMImageModel> list) { setImages(std::move(list)); };
    if (isEdit()) {
        options.add = [this](const EMImageModel &image) { setImages(m_images + QList{image}); };
        options.update = [this](const EMImageModel &image) {
            // Works on a copy and stores it only if replaceByUuid() reports a replacement;
            // otherwise the list stays as it is and nothing is redrawn.
            QList<EMImageModel> list = m_images;
            if (RecordImages::replaceByUuid(list, image))
                setImages(std::move(list));
        };
    } else {
        // These change the provider's state; the count and the section follow through the callback
        // of the m_added watch, not by a call from here.
        options.add = [this](const EMImageModel &image) { m_added->addImage(image); };
        options.update = [this](const EMImageModel &image) { m_added->updateImage(image); };
    }
    return new RecordImagesSection(std::move(options));
}

void EquipmentForm::buildFilterDropdown(const QString &label, FilterDropdownField *field,
                                        const AsyncValue<DropdownItems> &entries, const QString &value)
{
    // The entry in front carries id "0" and stands for no choice. For the label "Room" the add
    // form shows "Select a Room", the edit form "unassigned".
    const QString first = isEdit() ? QStringLiteral("unassigned") : QStringLiteral("Select a ") + label;
    field->setEntries(entries, DropdownItemModel{first, QStringLiteral("0"), QStringLiteral("0")}, value);
}

void EquipmentForm::refreshPickers()
{
    // m_roomPicker is assigned after m_locationPicker, so testing this one covers both.
    if (!m_roomPicker)
        return;
    buildFilterDropdown(QStringLiteral("Location"), m_locationPicker, m_locations->state(),
                        m_choice.locationId);
    buildFilterDropdown(QStringLiteral("Room"), m_roomPicker, m_rooms->state(), m_choice.roomId);
    // Errors stay hidden until the user has changed something or tried to save. From then on newly
    // arrived entries are checked again too, as a picker may have gained or lost its drop-down.
    if (m_touched)
        validate();
}

QList<EMImageModel> EquipmentForm::images() const
{
    return isEdit() ? m_images : m_added->state().imageList;
}

void EquipmentForm::setImages(QList<EMImageModel> images)
{
    // The edit form has no watch on its own list and must refresh by hand; the add form is
    // refreshed by its provider's callback.
    if (isEdit()) {
        m_images = std::move(images);
        refreshImages();
    } else {
        m_added->setImages(std::move(images));
    }
}

void EquipmentForm::refreshImages()
{
    if (!m_imageCount)
        return;
    m_imagesSection->refresh();
    m_imageCount->setText(RecordImages::countLabel(images().size()));
}

void EquipmentForm::pickLocation(const QString &id)
{
    m_touched = true;
    // Rooms depend on the location, so they are reloaded when the choice reports that this is
    // needed. The refresh below runs either way, as it also shows the picked entry and its errors.
    if (m_choice.pickLocation(id))
        m_rooms->reload(m_choice.locationId);
    refreshPickers();
}

bool EquipmentForm::validate()
{
    // No check is skipped after a failure, so all errors appear at once. With a good name, a bad
    // location and a good room, valid goes true, false, false.
    bool valid = m_name->validate();
    for (const auto &[picker, field, chosen] :
         {std::tuple{Picker::Location, m_locationPicker, m_choice.locationId},
          std::tuple{Picker::Room, m_roomPicker, m_choice.roomId}}) {
        // The rule is told whether the drop-down is on show, since a picker that is loading or
        // failed needs a different text from one without a choice. An empty result is passed on as
        // well, so showError() learns that the check passed.
        const std::optional<QString> error =
            EquipmentFormRules::pickerError(picker, chosen, field->showsField());
        field->showError(error);
        valid = valid && !error;
    }
    return valid;
}

bool EquipmentForm::checkToSave()
{
    // Set even if no field was edited, so that the errors shown now are updated by later edits and
    // by entries that arrive.
    m_touched = true;
    if (validate())
        return true;
    // A picker that is loading or failed has no place for its text: the error bar says it.
    for (const auto &[picker, field, chosen] :
         {std::tuple{Picker::Location, m_locationPicker, m_choice.locationId},
          std::tuple{Picker::Room, m_roomPicker, m_choice.roomId}}) {
        if (!field->showsField()) {
            // The dereference relies on pickerError() giving a text whenever its last argument is
            // false. The loop stops at the first such picker: if both are loading, the bar names
            // the location's problem.
            CCNotifiers(this).showErrorMessage(*EquipmentFormRules::pickerError(picker, chosen, false));
            break;
        }
    }
    return false;
}

QCoro::Task<BaseResult> EquipmentForm::sendEquipment()
{
    // All input is gathered here before the request starts, and the notifier's task is returned
    // directly, so this function never resumes and has no reason to touch the form later.
    const EquipmentFormRules::FormValues values{.name = m_name->text(),
                                                .description = m_description->text(),
                                                .brand = m_brand->text(),
                                                .serial = m_serial->text(),
                                                .model = m_model->text(),
                                                .choice = m_choice,
                                                .images = images(),
                                                .electrical = m_electrical,
                                                .mechanical = m_mechanical};
    // The values are laid over the existing record, or over an empty one for an add. The result is
    // kept as a member because evictPictures() needs it once the answer is in.
    m_sent = EquipmentFormRules::recordToSend(m_existing.value_or(EmEquipmentModel::empty()), values);
    EquipmentMain *main = m_main.get();
    return isEdit() ? main->updateEquipment(m_sent) : main->addEquipment(m_sent);
}

std::optional<QString> EquipmentForm::finishSave(const BaseResult &result)
{
    // Status 1 is success; any other value returns the error text and leaves the form open with
    // its input. An empty result means there is nothing to report.
    if (result.Status != 1)
        return SaveFailed;
    if (isEdit()) {
        // The cached pictures are dropped before the list is shown, so that the list asks for them
        // afterwards. An edit returns to the list, an add to the page that opened it, if one was
        // given.
        evictPictures(m_sent);
        showList(std::nullopt);
    } else {
        showList(m_returnTo);
    }
    return std::nullopt;
}

void EquipmentForm::evictPictures(const EmEquipmentModel &sent)
{
    NetworkImageCache &cache = ProviderContainer::current().read(networkImageCacheProvider);
    // The thumbnail from before the edit comes from m_existing, which the save leaves unchanged,
    // while the pictures come from the record as sent. The old thumbnail is evicted from memory
    // and from disk.
    const QString thumbnail = m_existing->imageThumbURL.value_or(QString());
    cache.evictFromMemory(thumbnail);
    for (const EMImageModel &image : sent.imageList)
        cache.evictFromDisk(image.imageThumbURL.value_or(QString()));
    cache.evictFromDisk(thumbnail);
}

void EquipmentForm::showList(std::optional<AppPage> page)
{
    // No page means the equipment list.
    AppShell::show(page.value_or(AppPage::of<Pages::EMEquipments>()));
}

#include "moc_EquipmentForm.cpp"
