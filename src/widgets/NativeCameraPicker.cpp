/*
 * Takes a photo and closes its route with the path of the saved JPEG. A stacked layout moves from
 * a progress ring to the live view when the camera is ready, or to an error page when there is no
 * camera or it fails. The shutter hands the preview's last frame to savePhoto, which writes it on
 * a worker thread and then pops the route. A non-empty error text doubles as the error state: it
 * blocks the live view and lets Esc close the page.
 */
#include "NativeCameraPicker.h"

#include "BrandLook.h"
#include "CameraPreview.h"
#include "core/camera/CameraService.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/ProgressRing.h"
#include "lib/zone/Zone.h"

#include <QCoroFuture>
#include <QDateTime>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Pops the current route with the result. The default empty QVariant tells the page beneath that
// no photo was taken.
void leave(const QVariant &result = {})
{
    if (Navigator *navigator = AppNavigator::navigatorKey())
        navigator->pop(result);
}

// The parameters are taken by value because the coroutine outlives the call that starts it. The
// picker may be deleted during the save, which the QPointer shows by turning null.
QCoro::Task<> savePhoto(QPointer<NativeCameraPicker> picker, QImage photo)
{
    const QString file =
        QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
            .filePath(QStringLiteral("camera_%1.jpg").arg(QDateTime::currentMSecsSinceEpoch()));
    // JPEG encoding and disk writing run on a thread pool so the interface doesn't freeze. The
    // lambda holds its own copies, cheap since QImage shares its pixels.
    QFuture<bool> saving = QtConcurrent::run([photo, file] { return photo.save(file, "JPEG", 95); });
    const bool saved = co_await saving;
    // Checked after the wait: if the user has left meanwhile, popping now would close some other
    // page. When the save fails, the page stays open and another photo can be taken.
    if (picker && picker->isVisible() && saved)
        leave(file);
}

QWidget *centred(QWidget *child)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->addStretch();
    layout->addWidget(child, 0, Qt::AlignCenter);
    layout->addStretch();
    return box;
}

} // namespace

NativeCameraPicker::NativeCameraPicker(QWidget *parent)
    : QWidget(parent), m_states(new QStackedLayout(this)), m_error(new QLabel)
{
    setObjectName(QStringLiteral("nativeCameraPicker"));
    // Lets the page itself hold the keyboard focus, which keyPressEvent needs to get Esc.
    setFocusPolicy(Qt::StrongFocus);

    m_error->setObjectName(QStringLiteral("cameraPickerError"));
    m_error->setWordWrap(true);
    m_error->setAlignment(Qt::AlignCenter);
    auto *close = new QToolButton;
    close->setObjectName(QStringLiteral("cameraPickerClose"));
    close->setText(QStringLiteral("Close"));
    BrandLook::setIcon(close, QStringLiteral("close"), BrandLook::ink(&AppColorScheme::onSurface));
    close->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(close, &QToolButton::clicked, this, [] { leave(); });
    auto *errorBox = new QWidget;
    auto *errorColumn = new QVBoxLayout(errorBox);
    errorColumn->addWidget(close, 0, Qt::AlignLeft);
    errorColumn->addStretch();
    errorColumn->addWidget(m_error);
    errorColumn->addStretch();

    // The order of these pages matters: the ring is index 0 and shows first, the error box is
    // index 1, which showError selects by number.
    m_states->addWidget(centred(new ProgressRing(40, 4)));
    m_states->addWidget(errorBox);

    auto &cameras = ProviderContainer::current().read(cameraServiceProvider);
    const QList<CameraInfo> list = cameras.cameras();
    // Returning here leaves m_source and m_preview null, so the destructor and takePicture test
    // them before use.
    if (list.isEmpty()) {
        showError(QStringLiteral("No camera found on this device."));
        return;
    }
    m_source = cameras.open(list.first().id, true);
    m_preview = new CameraPreview(m_source.get());
    auto *shutter = new QToolButton;
    shutter->setObjectName(QStringLiteral("cameraShutter"));
    // The shutter stands out on the camera's picture: the snack bar's colours.
    shutter->setIcon(MaterialIcon::icon(QStringLiteral("camera"), currentTheme().onSnackBar));
    shutter->setIconSize(QSize(36, 36));
    shutter->setFixedSize(72, 72);
    // A radius of 36 is half the fixed 72 side, which makes the button a circle.
    shutter->setStyleSheet(QStringLiteral("QToolButton { background: %1; border-radius: 36px; }")
                               .arg(AppThemeBuilder::css(currentTheme().snackBar)));
    connect(shutter, &QToolButton::clicked, this, [this] { takePicture(); });
    auto *title = BrandLook::label(QStringLiteral("Camera"), BrandLook::textFont(18, QFont::Bold),
                                   &AppColorScheme::onSurface);
    auto *live = new QWidget;
    auto *column = new QVBoxLayout(live);
    column->addWidget(title);
    column->addWidget(m_preview, 1);
    column->addWidget(shutter, 0, Qt::AlignHCenter);
    m_states->addWidget(live);

    // A ready signal that comes after a failure must not cover the error, hence the test of its
    // text.
    connect(m_source.get(), &CameraFrameSource::ready, this, [this, live] {
        if (m_error->text().isEmpty())
            m_states->setCurrentWidget(live);
    });
    connect(m_source.get(), &CameraFrameSource::failed, this, [this](const CameraError &error) {
        showError(QStringLiteral("Camera error: ") + error.message);
    });
    // Comes after the connections so that a signal sent during the start finds its handler.
    m_source->start();
}

NativeCameraPicker::~NativeCameraPicker()
{
    if (m_source)
        m_source->stop();
}

QString NativeCameraPicker::errorText() const
{
    return m_error->text();
}

// The text must not be empty, since an empty one means "no error" to the ready handler and to Esc.
// The "Camera error: " prefix ensures this even when the camera gives no message.
void NativeCameraPicker::showError(const QString &text)
{
    m_error->setText(text);
    m_states->setCurrentIndex(1);
}

void NativeCameraPicker::takePicture()
{
    // Before the first frame arrives there is nothing to save, and the press does nothing.
    if (m_preview && !m_preview->lastFrame().isNull())
        Zone::spawn(savePhoto(this, m_preview->lastFrame()));
}

void NativeCameraPicker::keyPressEvent(QKeyEvent *event)
{
    // Outside the error state Esc goes to QWidget, which leaves the event unaccepted so that a
    // parent can handle it.
    if (event->key() == Qt::Key_Escape && !m_error->text().isEmpty()) {
        leave();
        return;
    }
    QWidget::keyPressEvent(event);
}

#include "moc_NativeCameraPicker.cpp"
