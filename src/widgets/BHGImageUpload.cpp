/*
 * Lets the user choose, preview, edit and save one picture with an optional description. The
 * encoded bytes in m_finalImage and the name in m_fileName are the state; refresh() brings the
 * widgets in line with them and starts a background decode for the preview. Gallery and camera
 * both end in takeFile(), which reads on a worker and replaces the state only if the bytes decode,
 * while edit() puts the editor's result in their place. The coroutines check a QPointer to the
 * page after waiting, since the page can be gone by then.
 */
#include "BHGImageUpload.h"

#include "AppBarSubPage.h"
#include "BackgroundDecorationBox.h"
#include "BrandLook.h"
#include "FocusRing.h"
#include "GalleryImagePicker.h"
#include "NativeCameraPicker.h"
#include "core/CCNotifiers.h"
#include "core/camera/CameraService.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/CrossFade.h"
#include "lib/ui/ImageEditor.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/MessageDialog.h"
#include "lib/ui/ProgressRing.h"
#include "lib/zone/Zone.h"

#include <QCoroFuture>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QSysInfo>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// A panel that reacts to a tap.
class TapPanel : public QFrame {
public:
    // onTap is called without a check, so it must not be empty.
    explicit TapPanel(std::function<void()> onTap) : m_onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A press dragged off the panel before release does not count as a tap.
        if (rect().contains(event->position().toPoint()))
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

QPushButton *button(const char *name, const QString &text, const QString &icon, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    BrandLook::setIcon(b, icon, BrandLook::ink(&AppColorScheme::primary));
    b->setObjectName(QLatin1String(name));
    MessageDialog::styleButton(b, MessageDialog::Role::Accept);
    return b;
}

// The bordered panel named `name`, its border following the theme.
void stylePanel(QWidget *panel, const char *name)
{
    // The name is kept as a bare pointer for later theme changes, so pass a string literal. It
    // must equal the panel's object name, or the selector matches nothing.
    followTheme(panel, [panel, name](const AppTheme &theme) {
        panel->setStyleSheet(QStringLiteral("#%1 { border: 1.5px solid %2; border-radius: 12px; }")
                                 .arg(QLatin1String(name), AppThemeBuilder::css(theme.colors.outline)));
    });
}

// A file taken as the picture, read and decoded on a worker.
struct PickedFile {
    std::optional<QByteArray> bytes; // none when the file cannot be read
    bool picture = false;            // the bytes decode as a picture, whatever the file's name says
};

// Runs on a worker thread, so it touches no widget and returns plain values. There are three
// outcomes: no bytes when the file does not open, bytes alone when they do not decode, and bytes
// with picture set when they do. An empty file is the second case.
PickedFile readPicked(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return {.bytes = bytes, .picture = !QImage::fromData(bytes).isNull()};
}

} // namespace

BHGImageUpload::BHGImageUpload(const ImageUploadModel &model, SaveCallback onSave, QWidget *parent)
    : QWidget(parent), m_onSave(std::move(onSave))
{
    setObjectName(QStringLiteral("bhgImageUpload"));
    // Missing or empty text leaves m_finalImage unset, and that is what makes refresh() show the
    // upload panel instead of the picture.
    if (model.base64String && !model.base64String->isEmpty())
        m_finalImage = QByteArray::fromBase64(model.base64String->toLatin1());
    m_fileName = model.fileName.value_or(QString());

    auto *layer = new QWidget;
    layer->setObjectName(QStringLiteral("uploadLayer"));
    layer->setAttribute(Qt::WA_StyledBackground);
    followTheme(layer, [layer](const AppTheme &theme) {
        layer->setStyleSheet(
            QStringLiteral("#uploadLayer { background: %1; }")
                .arg(AppThemeBuilder::css(BrandLook::withAlpha(theme.colors.primary, 0.72))));
    });
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Clears the scroll area, its viewport and the holder, so the tinted layer behind them shows
    // through.
    scroll->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto *holder = new QWidget;
    auto *centre = new QHBoxLayout(holder);
    centre->addStretch();
    // The card takes the width up to its maximum; the sides share the rest.
    centre->addWidget(buildCard(model), 1, Qt::AlignTop);
    centre->addStretch();
    scroll->setWidget(holder);
    auto *layerLayout = new QVBoxLayout(layer);
    layerLayout->setContentsMargins(0, 0, 0, 0);
    layerLayout->addWidget(scroll);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AppBarSubPage(QString(), QStringLiteral("Upload Image")));
    column->addWidget(new BackgroundDecorationBox(layer, currentThemeColors().primary), 1);

    // The console line names the platform only where it is the one it names.
    if (ProviderContainer::current().read(cameraServiceProvider).cameras().isEmpty())
        qDebug().noquote() << QStringLiteral("No cameras found on this %1device.")
                                  .arg(QSysInfo::productType() == QLatin1String("windows")
                                           ? QStringLiteral("Windows ")
                                           : QString());
    // Has to come after buildCard, which creates the panels, labels and button that refresh()
    // sets.
    refresh();
}

// Creates the card and fills the member pointers that refresh(), showPicture() and save() use, so
// it must run before them. The card is returned without a parent; the caller's layout takes it
// over.
QWidget *BHGImageUpload::buildCard(const ImageUploadModel &model)
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("uploadCard"));
    card->setMaximumWidth(750);
    card->setMinimumWidth(280);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    followTheme(card, [card](const AppTheme &theme) {
        card->setStyleSheet(QStringLiteral("#uploadCard { background: %1; border-radius: 16px; }")
                                .arg(AppThemeBuilder::css(theme.colors.surface)));
    });

    // A tap starts the coroutine and returns at once; the choice itself goes on in the background
    // of the event loop.
    auto *empty = new TapPanel([this] { Zone::spawn(chooseSource()); });
    empty->setObjectName(QStringLiteral("uploadPanel"));
    empty->setFixedHeight(300);
    stylePanel(empty, "uploadPanel");
    auto *emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch();
    auto *icon = new QLabel;
    BrandLook::setGlyph(icon, QStringLiteral("add_a_photo"), 64, BrandLook::ink(&AppColorScheme::primary));
    icon->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(icon);
    auto *click = BrandLook::label(QStringLiteral("Click to upload"),
                                   BrandLook::textFont(16, QFont::DemiBold), &AppColorScheme::primary);
    click->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(click);
    auto *source = BrandLook::label(QStringLiteral("Camera or Gallery"), BrandLook::textFont(12),
                                    &AppColorScheme::onSurfaceVariant);
    source->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(source);
    emptyColumn->addStretch();

    auto *withPicture = new QWidget;
    auto *pictureColumn = new QVBoxLayout(withPicture);
    pictureColumn->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("picturePanel"));
    frame->setFixedHeight(400);
    stylePanel(frame, "picturePanel");
    auto *frameStack = new QGridLayout(frame);
    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("uploadPicture"));
    m_picture->setAlignment(Qt::AlignCenter);
    // With its size hint ignored, the label takes the room the frame gives it, and a large pixmap
    // cannot push the card wider.
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_progress = new ProgressRing(40, 4);
    m_nameStrip = new QLabel;
    m_nameStrip->setObjectName(QStringLiteral("fileNameStrip"));
    m_nameStrip->setAlignment(Qt::AlignCenter);
    followTheme(m_nameStrip, [strip = m_nameStrip](const AppTheme &theme) {
        strip->setStyleSheet(
            QStringLiteral("background: %1; color: %2; padding: 4px;")
                .arg(AppThemeBuilder::css(theme.scrim), AppThemeBuilder::css(theme.onScrim)));
    });
    // Picture, ring and name strip share one grid cell. Added in this order, the ring and the
    // strip lie above the picture.
    frameStack->addWidget(m_picture, 0, 0);
    frameStack->addWidget(m_progress, 0, 0, Qt::AlignCenter);
    frameStack->addWidget(m_nameStrip, 0, 0, Qt::AlignBottom);
    pictureColumn->addWidget(frame);
    auto *change =
        button("changeImageButton", QStringLiteral("Change Image"), QStringLiteral("swap_horiz"), this);
    m_editButton = button("editImageButton", QStringLiteral("Edit Image"), QStringLiteral("edit"), this);
    connect(change, &QPushButton::clicked, this, [this] { Zone::spawn(chooseSource()); });
    connect(m_editButton, &QPushButton::clicked, this, [this] { Zone::spawn(edit()); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(change);
    buttons->addWidget(m_editButton);
    buttons->addStretch();
    pictureColumn->addLayout(buttons);

    // The order matters: refresh() selects index 0 for the upload panel and index 1 for the
    // picture.
    m_panels = new QStackedLayout;
    m_panels->addWidget(empty);
    m_panels->addWidget(withPicture);

    m_description = new QLineEdit(model.description.value_or(QString()));
    m_description->setObjectName(QStringLiteral("descriptionField"));
    m_description->setPlaceholderText(QStringLiteral("Enter image description"));
    // Also shortens a description from the model that is already too long, and does so before the
    // counter is first filled.
    m_description->setMaxLength(maxDescription);
    m_counter = new QLabel;
    m_counter->setObjectName(QStringLiteral("descriptionCounter"));
    m_counter->setAlignment(Qt::AlignRight);
    const auto count = [this] {
        m_counter->setText(QStringLiteral("%1/%2").arg(m_description->text().size()).arg(maxDescription));
    };
    connect(m_description, &QLineEdit::textChanged, this, count);
    // The text was set before the connection existed, so the first count is made by hand.
    count();
    // Without a description the field is only hidden. It still holds the model's text, which
    // save() passes on.
    const bool described = model.hasDescription.value_or(false);
    m_description->setVisible(described);
    m_counter->setVisible(described);

    auto *bar = new QFrame;
    bar->setObjectName(QStringLiteral("uploadBar"));
    bar->setFixedHeight(64);
    followTheme(bar, [bar](const AppTheme &theme) {
        bar->setStyleSheet(
            QStringLiteral("#uploadBar { background: %1; }")
                .arg(AppThemeBuilder::css(BrandLook::withAlpha(theme.colors.primaryContainer, 0.78))));
    });
    FocusRing::setInkWithin(
        bar, [](const AppTheme &theme) { return AppThemeBuilder::inkOn(theme.colors.primaryContainer); });
    auto *close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("uploadClose"));
    close->setMinimumSize(120, 44);
    auto *saveButton = new QPushButton(QStringLiteral("Save"));
    saveButton->setObjectName(QStringLiteral("uploadSave"));
    saveButton->setMinimumSize(120, 44);
    // One theme callback styles both buttons. Close is captured as a plain pointer, which holds
    // because both buttons sit in the same bar and go together.
    followTheme(saveButton, [close, saveButton](const AppTheme &theme) {
        const QString sheet =
            QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 8px; }");
        close->setStyleSheet(
            sheet.arg(AppThemeBuilder::css(theme.danger.color), AppThemeBuilder::css(theme.danger.onColor)));
        saveButton->setStyleSheet(sheet.arg(AppThemeBuilder::css(theme.success.color),
                                            AppThemeBuilder::css(theme.success.onColor)));
        saveButton->setIcon(MaterialIcon::icon(QStringLiteral("check_circle"), theme.success.onColor));
    });
    auto *barRow = new QHBoxLayout(bar);
    barRow->addStretch();
    barRow->addWidget(close);
    barRow->addWidget(saveButton);
    connect(close, &QPushButton::clicked, this, [] {
        if (Navigator *navigator = AppNavigator::navigatorKey())
            navigator->pop();
    });
    connect(saveButton, &QPushButton::clicked, this, [this] { Zone::guard([this] { save(); }); });

    // Laying out the parts here also makes the card their parent, including the two stacked
    // panels.
    auto *form = new QVBoxLayout(card);
    form->setContentsMargins(20, 20, 20, 20);
    form->setSpacing(16);
    form->addLayout(m_panels);
    form->addWidget(m_description);
    form->addWidget(m_counter);
    form->addWidget(bar);
    return card;
}

// Call this after any change to m_finalImage, m_fileName or m_loading; the widgets do not follow
// those by themselves.
void BHGImageUpload::refresh()
{
    m_panels->setCurrentIndex(m_finalImage ? 1 : 0);
    // The card is as tall as the panel on show, not the taller of the two.
    for (int i = 0; i < m_panels->count(); ++i) {
        QWidget *panel = m_panels->widget(i);
        // The stacked layout asks for the largest hint among its pages. Ignoring the hidden page's
        // height lets the card shrink from the 400 pixel picture frame to the 300 pixel upload
        // panel.
        const auto vertical =
            panel == m_panels->currentWidget() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        panel->setSizePolicy(QSizePolicy::Preferred, vertical);
    }
    m_nameStrip->setVisible(!m_fileName.isEmpty());
    // Elided to 600 pixels, so a long name ends in an ellipsis instead of widening the card.
    m_nameStrip->setText(m_nameStrip->fontMetrics().elidedText(m_fileName, Qt::ElideRight, 600));
    // Editing is offered only for more than 10 bytes of data; a picture of 10 bytes or fewer keeps
    // Change Image alone.
    m_editButton->setVisible(m_finalImage && m_finalImage->size() > 10);
    Zone::spawn(showPicture());
}

// Clears the preview, decodes the current bytes on a worker and fades the result in. Calls may
// overlap, and only the latest one may show its picture.
QCoro::Task<> BHGImageUpload::showPicture()
{
    QPointer<BHGImageUpload> self(this);
    // Numbers this call. If refresh() runs twice, the calls hold 1 and 2; when the decode of 1
    // ends, the member already says 2 and that result is dropped.
    const int request = ++m_decodeRequest;
    // The worker gets its own copy, so m_finalImage may be replaced while the decode runs.
    const QByteArray bytes = m_finalImage.value_or(QByteArray());
    m_shown = {};
    m_picture->clear();
    m_progress->setVisible(m_loading || m_finalImage.has_value());
    // While a file is being read the ring stays and nothing is decoded; takeFile() calls refresh()
    // again once the reading is over.
    if (!m_finalImage || m_loading)
        co_return;
    QFuture<QImage> decoding = QtConcurrent::run([bytes] { return QImage::fromData(bytes); });
    const QImage decoded = co_await decoding;
    // The pointer is tested first, because m_decodeRequest can only be read while the page still
    // exists.
    if (!self || request != m_decodeRequest)
        co_return;
    CrossFade::run(m_picture, 300, [this, decoded] {
        // Keeps the picture at full size; the label gets a scaled copy. A 4000 x 3000 picture fits
        // the 700 x 390 box as 520 x 390.
        m_shown = decoded;
        // Hidden before the null test, so bytes that do not decode end with an empty label and not
        // with an endless ring.
        m_progress->hide();
        if (!decoded.isNull())
            m_picture->setPixmap(QPixmap::fromImage(
                decoded.scaled(QSize(700, 390), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    });
}

// Offers camera or gallery in a sheet at the bottom of the page. The coroutine ends once the sheet
// is up; the buttons' handlers carry on from there.
QCoro::Task<> BHGImageUpload::chooseSource()
{
    QPointer<BHGImageUpload> self(this);
    const QList<CameraInfo> cameras = ProviderContainer::current().read(cameraServiceProvider).cameras();
    if (!self)
        co_return;
    // Without a camera there is nothing to choose between, so the gallery opens directly.
    if (cameras.isEmpty()) {
        co_await pickFromGallery();
        co_return;
    }
    // A sheet still open from an earlier tap goes first, so two never lie on top of each other.
    delete m_sheet;
    m_sheet = new QFrame(this);
    m_sheet->setObjectName(QStringLiteral("sourceSheet"));
    followTheme(m_sheet, [sheet = m_sheet](const AppTheme &theme) {
        sheet->setStyleSheet(
            QStringLiteral("#sourceSheet { background: %1; border-top-left-radius: 16px;"
                           " border-top-right-radius: 16px; }"
                           " QFrame#sheetHandle { background: %2; border-radius: 2px; }")
                .arg(AppThemeBuilder::css(theme.colors.surface), AppThemeBuilder::css(theme.colors.outline)));
    });
    auto *column = new QVBoxLayout(m_sheet);
    auto *handle = new QFrame;
    handle->setFixedSize(40, 4);
    handle->setObjectName(QStringLiteral("sheetHandle"));
    column->addWidget(handle, 0, Qt::AlignHCenter);
    auto *camera = button("sourceCamera", QStringLiteral("Camera"), QStringLiteral("camera_alt"), m_sheet);
    auto *gallery =
        button("sourceGallery", QStringLiteral("Gallery"), QStringLiteral("photo_library"), m_sheet);
    column->addWidget(camera);
    column->addWidget(gallery);
    connect(camera, &QPushButton::clicked, this, [this] {
        // The clicked button is a child of the sheet, so deleting the sheet right here would
        // destroy the sender in the middle of its own signal.
        m_sheet->deleteLater();
        Zone::spawn(takeWithCamera());
    });
    connect(gallery, &QPushButton::clicked, this, [this] {
        m_sheet->deleteLater();
        Zone::spawn(pickFromGallery());
    });
    const int height = m_sheet->sizeHint().height();
    // The sheet is in no layout and is placed by hand along the bottom edge: on a page 600 high, a
    // sheet of 140 starts at 460.
    m_sheet->setGeometry(0, this->height() - height, width(), height);
    // A child added to a parent that is already visible stays hidden until shown, and raising it
    // puts it above the page's content.
    m_sheet->show();
    m_sheet->raise();
}

QCoro::Task<> BHGImageUpload::pickFromGallery()
{
    QPointer<BHGImageUpload> self(this);
    const std::optional<QString> file = co_await GalleryImagePicker::pick(this);
    // No file means that nothing was picked, and the current picture stays as it is.
    if (self && file)
        co_await takeFile(*file);
}

QCoro::Task<> BHGImageUpload::takeWithCamera()
{
    QPointer<BHGImageUpload> self(this);
    Navigator *navigator = AppNavigator::navigatorKey();
    if (!navigator)
        co_return;
    // The coroutine rests here until the camera page is popped, and the value it was popped with
    // becomes the result.
    const QVariant photo = co_await navigator->pushForResult(new NativeCameraPicker);
    const QString file = photo.toString();
    // Only a string counts as a photo's path. A page left without a result yields another type,
    // and the current picture stays.
    if (self && photo.typeId() == QMetaType::QString)
        co_await takeFile(file);
}

// The common end of both sources. The path is taken by value because it is needed again after the
// wait, when the caller's string might no longer exist behind a reference.
QCoro::Task<> BHGImageUpload::takeFile(QString path)
{
    QPointer<BHGImageUpload> self(this);
    // Set before refresh(), so the old preview is cleared and no decode of the old bytes starts
    // during the read.
    m_loading = true;
    refresh();
    QFuture<PickedFile> reading = QtConcurrent::run(readPicked, path);
    const PickedFile picked = co_await reading;
    if (!self)
        co_return;
    // Cleared whatever the outcome and before the last refresh(), as showPicture() would otherwise
    // stop early and leave the ring turning.
    m_loading = false;
    if (picked.picture) {
        // The bytes are sure to be there, since readPicked sets picture only together with them.
        // In the other cases the old bytes and name stay, and refresh() brings the earlier picture
        // back.
        m_finalImage = *picked.bytes;
        m_fileName = QFileInfo(path).fileName();
    } else if (picked.bytes) {
        // Taken, it would be saved and then show broken everywhere.
        CCNotifiers(this).showErrorMessage(ImageUploadModel::notAPicture);
    }
    refresh();
}

// Opens the editor on the current bytes as a page of its own and waits for it to be popped. The
// file name is left as it was.
QCoro::Task<> BHGImageUpload::edit()
{
    QPointer<BHGImageUpload> self(this);
    Navigator *navigator = AppNavigator::navigatorKey();
    if (!navigator || !m_finalImage)
        co_return;
    auto *editor = new ImageEditor(*m_finalImage);
    // Completion pops the page with the new bytes and cancelling pops it with none, so the type of
    // the result tells the two apart.
    connect(editor, &ImageEditor::completed, editor,
            [navigator](const QByteArray &jpeg) { navigator->pop(jpeg); });
    connect(editor, &ImageEditor::cancelled, editor, [navigator] { navigator->pop(); });
    const QVariant edited = co_await navigator->pushForResult(editor);
    // Anything other than a byte array means no edit was finished, and the picture is left alone.
    if (!self || edited.typeId() != QMetaType::QByteArray)
        co_return;
    m_finalImage = edited.toByteArray();
    refresh();
}

// Builds the model from the current state, hands it to the save callback and leaves the page on
// success. On failure the page stays open with picture and description intact, so the user can try
// again.
void BHGImageUpload::save()
{
    // A missing picture is passed as an empty array, and forSave answers with no model when there
    // is nothing to save.
    const auto model =
        ImageUploadModel::forSave(m_finalImage.value_or(QByteArray()), m_fileName, m_description->text());
    if (!model) {
        CCNotifiers(this).showErrorMessage(ImageUploadModel::noImageSelected);
        return;
    }
    // The callback is outside code that may close and delete this page, so the members are not
    // touched again until the pointer has been tested.
    QPointer<BHGImageUpload> self(this);
    const BaseResult result = m_onSave(*model);
    if (!self)
        return;
    // A status of 1 is success. The pop happens only while this page is on top: if the callback
    // has already moved on, a pop here would close someone else's page.
    if (result.Status == 1) {
        if (Navigator *navigator = AppNavigator::navigatorKey();
            navigator && navigator->currentPage() == this)
            navigator->pop();
        return;
    }
    CCNotifiers(this).showErrorMessage(result.Message);
}

#include "moc_BHGImageUpload.cpp"
