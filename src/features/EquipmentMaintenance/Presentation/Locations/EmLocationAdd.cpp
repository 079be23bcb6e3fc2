/*
 * Supplies the parts of PlaceForm that are particular to a new location. The constructor creates
 * the fields and passes them with the texts and callbacks to build(); send() turns the entries
 * into JSON for the main list's provider, and saved() leaves the form with a success message. The
 * pictures are kept in a provider of their own, whose changes refresh the form.
 */
#include "EmLocationAdd.h"

#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "widgets/FormTextField.h"

EmLocationAdd::EmLocationAdd(const Pages::EmLocationAdd &page, QWidget *parent)
    : PlaceForm(parent), m_returnTo(page.returnPage), m_record(EmLocationModel::empty())
{
    CCommon::autoHideLoadingModal(this);
    ProviderContainer &run = ProviderContainer::current();
    // Both watches are members, so the providers stay held as long as the form lives. Only the
    // pictures need a callback, since the form shows nothing of the main list.
    m_main = run.watch(equipmentLocationMainListProvider, this);
    m_added = run.watch(equipmentLocationAddProvider, this, [this] { refreshImages(); });
    // The fields must exist before build(), which receives them as a list; that list puts the name
    // before the code.
    m_name = nameField(QStringLiteral("Enter Name"), {}, PlaceFormRules::locationAddName);
    m_code = textField("codeField", QStringLiteral("qr_code"), QStringLiteral("Enter Code"), {}, {},
                       [](const QString &text) {
                           return PlaceFormRules::fieldError(text, PlaceFormRules::locationAddCode);
                       });
    m_description =
        textField("descriptionField", QStringLiteral("notes"), QStringLiteral("Enter Description"), {});
    build({.objectName = QStringLiteral("emLocationAdd"),
           .caption = QStringLiteral("Equipment Maintenance"),
           .title = QStringLiteral("Add New Location"),
           .back =
               [this] {
                   CCommon::showBusyOverlay(QStringLiteral("Loading"));
                   AppShell::show(returnPage());
                   CCommon::dismissBusyOverlay();
               },
           .detailsIcon = QStringLiteral("location_on"),
           .detailsTitle = QStringLiteral("Location Details"),
           .added = m_added.get(),
           .imagesTitle = [](qsizetype n) { return QStringLiteral("Images (%1/3)").arg(n); },
           .saveText = QStringLiteral("Save Location"),
           .saveIcon = QStringLiteral("check_circle"),
           .duplicateMarker = PlaceFormRules::locationDuplicateMarker},
          {m_name, m_code, m_description});
}

AppPage EmLocationAdd::returnPage() const
{
    // The fallback is made at the time of leaving, when the page was opened without a page to
    // return to.
    return m_returnTo.value_or(AppPage::of<Pages::EmLocationManage>());
}

QCoro::Task<BaseResult> EmLocationAdd::send()
{
    // No id is passed, unlike in EmLocationEdit::send(), so the record keeps the one of
    // EmLocationModel::empty(). This is a plain function, not a coroutine: it reads the fields at
    // once and hands on the task of saveLocation().
    const EmLocationModel record =
        PlaceFormRules::locationToSend(m_record, {.code = m_code->text(),
                                                  .name = m_name->text(),
                                                  .description = m_description->text(),
                                                  .images = images()});
    return m_main->saveLocation(JsonUtil::dump(record.toJson()));
}

void EmLocationAdd::saved()
{
    leaveWithSuccess(returnPage(), QStringLiteral("Location created successfully."));
}

#include "moc_EmLocationAdd.cpp"
