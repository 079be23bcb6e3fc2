/*
 * Runs the picture dialog as a coroutine, so the event loop goes on while the user chooses.
 * pickBackground() passes pick() as a callback to the background notifier, which gets the path
 * from it, and shows any failure that comes back.
 */
#include "GalleryImagePicker.h"

#include "core/CCNotifiers.h"

#include <QCoroSignal>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>

namespace GalleryImagePicker {

QCoro::Task<std::optional<QString>> pick(QWidget *parent)
{
    // The dialog is a child of `parent` and can be deleted with it while the coroutine waits,
    // hence the QPointer and the null test after the await.
    QPointer<QFileDialog> dialog =
        new QFileDialog(parent, QStringLiteral("Choose Image"),
                        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                        QStringLiteral("Images (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.tif *.tiff *.apng)"));
    dialog->setObjectName(QStringLiteral("galleryImagePicker"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog)
        co_return std::nullopt;
    const QStringList files = dialog->selectedFiles();
    // The coroutine resumes on the dialog's own signal, so deletion is put off until the event
    // loop runs again. The chosen files are read before that.
    dialog->deleteLater();
    if (result != QDialog::Accepted || files.isEmpty())
        co_return std::nullopt;
    co_return files.first();
}

QCoro::Task<BackgroundImageNotifier::Failure> pickBackground(QWidget *parent)
{
    // Becomes null instead of dangling if the widget is deleted during the await.
    QPointer<QWidget> context(parent);
    auto &background = ProviderContainer::current().read(backgroundImageProvider);
    // A named picker: GCC 12 destroys a temporary inside an await twice.
    BackgroundImageNotifier::ImagePicker picker = [context] { return pick(context); };
    const BackgroundImageNotifier::Failure failure = co_await background.pickAndSave(std::move(picker));
    if (failure)
        CCNotifiers(context).showErrorMessage(*failure);
    co_return failure;
}

} // namespace GalleryImagePicker
