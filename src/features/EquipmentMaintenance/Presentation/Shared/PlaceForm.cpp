/*
 * Lays out the form of a place record and drives its saving. Fields are created first through
 * textField() and nameField(), which register them for validation; build() then arranges them with
 * the pictures section, the app bar and the save bar. The pictures live either in the notifier
 * given as m_setup.added or in m_images, and images() and setImages() hide which. A click on save
 * passes through validate(), send() and finish(), and a name the server refuses as a duplicate is
 * remembered for later checks.
 */
#include "PlaceForm.h"

#include "EmSectionCard.h"
#include "RecordImagesSection.h"
#include "core/CCNotifiers.h"
#include "core/imagehelper/NetworkImageCache.h"
#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/RecordImages.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/FormSave.h"
#include "widgets/FormTextField.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using PlaceFormRules::SaveOutcome;

namespace {

// The form's column stops growing at this width, and a wider page shows it centred.
constexpr int contentWidth = 800;

} // namespace

PlaceForm::PlaceForm(QWidget *parent) : QWidget(parent) {}

FormTextField *PlaceForm::textField(const char *objectName, const QString &icon, const QString &label,
                                    const QString &hint, const QString &text,
                                    std::function<std::optional<QString>(const QString &)> check)
{
    auto *field = new FormTextField(QLatin1String(objectName), icon, label, std::move(check));
    // An empty hint falls back to the label, so the input has a placeholder as long as the label
    // is not empty.
    field->lineEdit()->setPlaceholderText(hint.isEmpty() ? label : hint);
    field->setText(text);
    // Setting a text leaves a line edit's cursor at the end, which would scroll a long value to
    // its tail. Position 0 shows its beginning.
    field->lineEdit()->setCursorPosition(0);
    // validate() goes through this list, so a field that was made elsewhere and merely passed to
    // build() is shown but not checked there.
    m_fields.append(field);
    return field;
}

FormTextField *PlaceForm::nameField(const QString &label, const QString &hint,
                                    PlaceFormRules::FieldTexts texts, const QString &text)
{
    // The texts are copied into the check, but m_duplicateName is read through `this` each time it
    // runs. A name refused after the field was made therefore takes part in the next validation.
    m_name = textField("nameField", QStringLiteral("label"), label, hint, text,
                       [this, texts](const QString &typed) {
                           return PlaceFormRules::fieldError(typed, texts, m_duplicateName);
                       });
    return m_name;
}

void PlaceForm::build(Setup setup, const QList<QWidget *> &fields)
{
    // The setup is stored first because everything below reads m_setup, including callbacks that
    // run long after build() has returned.
    m_setup = std::move(setup);
    setObjectName(m_setup.objectName);
    m_images = PlaceFormRules::sortedBySequence(m_setup.images);

    QToolButton *back = nullptr;
    if (m_setup.back) {
        back = AppBarSubPage::backButton(QStringLiteral("placeFormBackButton"), [this] { m_setup.back(); });
    }

    auto *details = new EmSectionCard(m_setup.detailsIcon, m_setup.detailsTitle);
    for (QWidget *field : fields)
        details->body()->addWidget(field);

    // The section gets callbacks instead of a list, so it asks for the current pictures each time
    // and does not depend on where they are kept.
    RecordImagesSection::Options options;
    options.images = [this] { return images(); };
    options.setImages = [this](QList<EMImageModel> list) { setImages(std::move(list)); };
    options.add = [this](const EMImageModel &image) {
        if (m_setup.added)
            m_setup.added->addImage(image);
        else
            setImages(m_images + QList{image});
    };
    options.update = [this](const EMImageModel &image) {
        if (m_setup.added) {
            m_setup.added->updateImage(image);
            return;
        }
        // The change is made on a copy. If no picture has the same UUID, m_images stays as it was
        // and nothing is refreshed.
        QList<EMImageModel> list = m_images;
        if (RecordImages::replaceByUuid(list, image))
            setImages(std::move(list));
    };
    options.confirmDelete = m_setup.confirmImageDelete;
    options.numberUnnamed = m_setup.numberUnnamedImages;
    options.deleteMessage = QStringLiteral("Remove this image from the list?");
    options.deleteToolTip = m_setup.deleteToolTip;
    options.pictureSide = m_setup.pictureSide;
    options.title = m_setup.imagesTitle;
    m_imagesSection = new RecordImagesSection(std::move(options));
    if (!m_setup.reorderHint.isEmpty()) {
        m_hint =
            BrandLook::label(m_setup.reorderHint, BrandLook::textFont(12), &AppColorScheme::onSurfaceVariant);
        m_hint->setObjectName(QStringLiteral("reorderHint"));
        // Index 1 puts the hint directly below the first item of the section's body.
        m_imagesSection->body()->insertWidget(1, m_hint);
    }

    auto *content = new QWidget;
    content->setMaximumWidth(contentWidth);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(details);
    column->addWidget(m_imagesSection);
    column->addStretch();
    auto *centre = new QWidget;
    auto *centreRow = new QHBoxLayout(centre);
    centreRow->setContentsMargins(0, 0, 0, 0);
    // The column takes the width up to its maximum; the rest goes to the sides.
    centreRow->addStretch(1);
    // At 1000 to 1 the side stretches are negligible while the column can still grow: on a page
    // 600 wide each side gets about 0.6. Beyond the maximum the two equal stretches share the
    // rest, which centres the column.
    centreRow->addWidget(content, 1000);
    centreRow->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("placeFormScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    if (m_setup.alwaysShowScrollbar)
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidget(centre);

    m_imageCount = RecordImagesSection::countLabel();
    m_save = new QPushButton(m_setup.saveText);
    m_save->setObjectName(QStringLiteral("savePlaceButton"));
    m_save->setFixedHeight(44);
    BrandLook::setIcon(m_save, m_setup.saveIcon, [](const AppTheme &theme) { return theme.success.onColor; });
    followTheme(m_save, [save = m_save](const AppTheme &theme) {
        save->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; border: none;"
                           " border-radius: 8px; padding: 0 20px; }")
                .arg(AppThemeBuilder::css(theme.success.color), AppThemeBuilder::css(theme.success.onColor)));
    });
    // The check reports its own failure in the message bar before it returns false. finish()
    // returns no text after a successful save and otherwise the text that explains the failure.
    auto *flow = new FormSave(this, scroll,
                              {.check =
                                   [this] {
                                       QString barText;
                                       const bool valid = validate(barText);
                                       if (!valid)
                                           CCNotifiers(this).showErrorMessage(barText);
                                       return valid;
                                   },
                               .send = [this] { return send(); },
                               .finish = [this](const BaseResult &result) { return finish(result); }});
    // With the flow as the context, the connection ends when the flow is destroyed, so the
    // captured pointer is valid whenever the click arrives.
    connect(m_save, &QPushButton::clicked, flow, [flow] { Zone::spawn(flow->save()); });
    auto *bottom = new QWidget;
    bottom->setFixedHeight(64);
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(16, 8, 16, 8);
    bottomRow->addWidget(m_imageCount);
    bottomRow->addStretch();
    bottomRow->addWidget(m_save);
    MessageBarHost::markBottomBar(bottom);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(
        new AppBarSubPage(m_setup.caption, m_setup.title, back ? back : AppBarSubPage::withoutBack()));
    layout->addWidget(scroll, 1);
    layout->addWidget(bottom);
    // This comes last because it needs the pictures section and the count label; it fills in the
    // first count and hides the hint if there are no pictures.
    refreshImages();
}

QList<EMImageModel> PlaceForm::images() const
{
    return m_setup.added ? m_setup.added->state().imageList : m_images;
}

void PlaceForm::setImages(QList<EMImageModel> images)
{
    // With a notifier the list is handed over and m_images stays untouched. This branch does not
    // call refreshImages() itself.
    if (m_setup.added) {
        m_setup.added->setImages(std::move(images));
        return;
    }
    m_images = std::move(images);
    refreshImages();
}

void PlaceForm::refreshImages()
{
    // The count label exists only once build() has made it, so its pointer also tells whether
    // there is anything to refresh yet.
    if (!m_imageCount)
        return;
    const qsizetype count = images().size();
    m_imagesSection->refresh();
    m_imageCount->setText(RecordImages::countLabel(count));
    if (m_hint)
        m_hint->setVisible(count > 0);
}

void PlaceForm::evictPictures(const QString &recordThumb) const
{
    // A picture replaced under the same URL would otherwise still come from the cache. The
    // record's thumbnail is dropped from memory and disk, the form's pictures from disk only. The
    // loop uses m_images, which with a notifier is still the list that build() received.
    NetworkImageCache &cache = ProviderContainer::current().read(networkImageCacheProvider);
    cache.evictFromMemory(recordThumb);
    cache.evictFromDisk(recordThumb);
    for (const EMImageModel &image : m_images)
        cache.evictFromDisk(image.imageThumbURL.value_or(QString()));
}

void PlaceForm::leaveWithSuccess(const AppPage &page, const QString &message)
{
    // The window is taken before the page changes, because showing another page may destroy this
    // form. The message is then raised on the window, which can outlast it, and no member is used
    // after the switch.
    const QPointer<QWidget> root = window();
    AppShell::show(page);
    if (root)
        CCNotifiers(root).showSuccessMessage(message);
}

bool PlaceForm::validate(QString &barText)
{
    bool valid = true;
    // The field is validated on the left of && so that each one runs and can show its own error.
    // With `valid` first, the check would stop at the first bad field: if two of three were empty,
    // only one would be marked.
    for (FormTextField *field : m_fields)
        valid = field->validate() && valid;
    // The text is set even when all fields pass, so the caller must go by the returned value and
    // not by whether the text is empty.
    barText = PlaceFormRules::validationFailed;
    return valid;
}

std::optional<QString> PlaceForm::finish(const BaseResult &result)
{
    switch (PlaceFormRules::outcomeOf(result, m_setup.duplicateMarker)) {
    case SaveOutcome::Saved:
        saved();
        return std::nullopt;
    case SaveOutcome::Duplicate:
        // The refused name is stored before validate() runs, since the name field's check reads
        // it. This case uses m_name, so a form that can get a duplicate must have made its name
        // through nameField().
        m_duplicateName = m_name->text();
        m_name->validate();
        return result.Message;
    case SaveOutcome::Refused:
        return result.Message;
    // This outcome leaves the switch and gives the fixed text below instead of the result's own
    // message.
    case SaveOutcome::Failed:
        break;
    }
    return PlaceFormRules::saveFailed;
}

#include "moc_PlaceForm.cpp"
