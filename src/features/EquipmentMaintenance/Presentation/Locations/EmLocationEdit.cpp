/*
 * Supplies the parts of PlaceForm that are particular to changing a location. The constructor
 * fills the fields from the given location and passes them with its pictures to build(); send()
 * joins the entries with the location's id into JSON for the update, and saved() clears old
 * pictures and leaves. The location given at the start is not changed by the entries, so it still
 * tells the old values after a save.
 */
#include "EmLocationEdit.h"

#include "core/navigation/Shell.h"
#include "widgets/FormTextArea.h"
#include "widgets/FormTextField.h"

#include <QPlainTextEdit>

// Two records are kept: m_location is the one being edited and fills the form, while m_record is
// an empty one that send() uses as the base of what it sends.
EmLocationEdit::EmLocationEdit(const Pages::EmLocationEdit &page, QWidget *parent)
    : PlaceForm(parent), m_returnTo(page.returnPage), m_location(page.location),
      m_record(EmLocationModel::empty())
{
    // Held as a member so that the provider is still there when send() calls it. No callback is
    // given, as the form does not follow the provider's changes.
    m_edit = ProviderContainer::current().watch(equipmentLocationProvider, this);
    m_code = textField("codeField", QStringLiteral("qr_code"), QStringLiteral("Code"),
                       QStringLiteral("Enter location code"), m_location.code, [](const QString &text) {
                           return PlaceFormRules::fieldError(text, PlaceFormRules::locationEditCode);
                       });
    m_name = nameField(QStringLiteral("Name"), QStringLiteral("Enter location name"),
                       PlaceFormRules::locationEditName, m_location.name);
    // The description needs several lines, so it is made here as a text area instead of through
    // textField(), which makes the code field above.
    m_description = new FormTextArea(QStringLiteral("descriptionField"), QStringLiteral("notes"),
                                     QStringLiteral("Description"), 3);
    m_description->textEdit()->setPlaceholderText(QStringLiteral("Enter a description (optional)"));
    m_description->setText(m_location.description);
    // This must follow the creation of the three fields. The pictures start from the location's
    // own list, and the limit of three appears here only in the caption.
    build({.objectName = QStringLiteral("emLocationEdit"),
           .caption = QStringLiteral("Equipment Maintenance"),
           .title = QStringLiteral("Edit Location"),
           .back = [this] { AppShell::show(m_returnTo.value_or(AppPage::of<Pages::EmLocationManage>())); },
           .detailsIcon = QStringLiteral("location_on"),
           .detailsTitle = QStringLiteral("Location Details"),
           .images = m_location.imageList,
           .imagesTitle = [](qsizetype n) { return QStringLiteral("Images  (%1/3)").arg(n); },
           .reorderHint = QStringLiteral("Drag to reorder · Double-tap an image to replace it"),
           .confirmImageDelete = true,
           .deleteToolTip = QStringLiteral("Remove"),
           .pictureSide = 56,
           .numberUnnamedImages = true,
           .alwaysShowScrollbar = true,
           .saveText = QStringLiteral("Save Changes"),
           .saveIcon = QStringLiteral("save"),
           .duplicateMarker = PlaceFormRules::locationDuplicateMarker},
          {m_name, m_code, m_description});
}

QCoro::Task<BaseResult> EmLocationEdit::send()
{
    // The id comes from m_location and names the record to update; the other values are read from
    // the form at the moment of the call.
    const EmLocationModel record =
        PlaceFormRules::locationToSend(m_record, {.id = m_location.id,
                                                  .code = m_code->text(),
                                                  .name = m_name->text(),
                                                  .description = m_description->text(),
                                                  .images = images()});
    return m_edit->updateLocation(JsonUtil::dump(record.toJson()));
}

void EmLocationEdit::saved()
{
    // m_location still has the thumbnail address from before the edit, which is the one the caches
    // may hold. It is dropped before the list is shown, so that the list does not draw the old
    // picture from them.
    evictPictures(m_location.imageThumbURL.value_or(QString()));
    // A save leads to a new location list even when the form was opened with another page to
    // return to; only the back arrow uses m_returnTo.
    leaveWithSuccess(AppPage::of<Pages::EmLocationManage>(),
                     QStringLiteral("Location updated successfully."));
}

#include "moc_EmLocationEdit.cpp"
