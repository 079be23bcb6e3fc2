#pragma once

#include "core/navigation/AppPage.h"
#include "features/EquipmentMaintenance/Model/PlaceFormRules.h"
#include "features/EquipmentMaintenance/State/RecordAddProviders.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class FormTextField;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RecordImagesSection;

// The frame of the location and room forms: the app bar (a back arrow when the form has somewhere to go
// back to), a scrolling column at most 800 wide of the details card and the pictures section, and the
// bottom bar with the picture count and the green save button. The add forms keep their pictures in
// their add provider; the edit forms in a sorted copy of the record's, so leaving unsaved changes nothing
// the opener holds. A save runs once at a time: presses while one is in flight are ignored.
class PlaceForm : public QWidget {
    Q_OBJECT
protected:
    struct Setup {
        QString objectName;
        QString caption;
        QString title;
        std::function<void()> back; // none: no back arrow
        QString detailsIcon;
        QString detailsTitle;
        RecordImagesNotifier<EmRoomModel> *added = nullptr; // none: the form's own copies
        QList<EMImageModel> images;                         // the edit form's pictures as loaded
        std::function<QString(qsizetype)> imagesTitle;
        QString reorderHint; // shown above a list of pictures; "" none
        bool confirmImageDelete = false;
        QString deleteToolTip; // "" none
        int pictureSide = 50;
        bool numberUnnamedImages = false;
        bool alwaysShowScrollbar = false;
        QString saveText;
        QString saveIcon;
        QString duplicateMarker;
    };

    explicit PlaceForm(QWidget *parent = nullptr);
    // Builds the page around the fields (the name field first among them).
    void build(Setup setup, const QList<QWidget *> &fields);

    // The name field, whose check also refuses the name the server last refused as a duplicate.
    FormTextField *nameField(const QString &label, const QString &hint, PlaceFormRules::FieldTexts texts,
                             const QString &text = {});
    FormTextField *textField(const char *objectName, const QString &icon, const QString &label,
                             const QString &hint, const QString &text = {},
                             std::function<std::optional<QString>(const QString &)> check = {});

    QList<EMImageModel> images() const;
    // Drops the pictures a save replaced from the caches: the record's thumbnail from memory and disk, each
    // picture's thumbnail from disk.
    void evictPictures(const QString &recordThumb) const;

    // Shows `page` in the shell, then the success bar (on the window, since the form is replaced).
    void leaveWithSuccess(const AppPage &page, const QString &message);

    // Runs every check and shows its text; true when all pass. `barText` is the error bar's text on failure.
    virtual bool validate(QString &barText);
    // The save call, once the checks passed; it touches nothing of the form after its co_await.
    virtual QCoro::Task<BaseResult> send() = 0;
    // After Status 1: leaves for the page to show and tells the user.
    virtual void saved() = 0;
    // Shows the pictures as they are now (the add forms call it when their provider changes).
    void refreshImages();

private:
    // The error bar's text for the reply, none once saved.
    std::optional<QString> finish(const BaseResult &result);
    void setImages(QList<EMImageModel> images);

    Setup m_setup;
    QList<EMImageModel> m_images;
    QString m_duplicateName;
    FormTextField *m_name = nullptr;
    QList<FormTextField *> m_fields;
    RecordImagesSection *m_imagesSection = nullptr;
    QLabel *m_hint = nullptr;
    QLabel *m_imageCount = nullptr;
    QPushButton *m_save = nullptr;
};
