/*
 * Holds a decoded picture at full size and redraws a scaled copy of it on a label whenever the
 * picture or the editor's size changes. Each rotate, flip or crop replaces the full-size picture,
 * so edits build on one another and never on the scaled copy. Mouse drags on the label shape a
 * rubber band, and cropping maps that frame back to picture pixels through the area the last
 * redraw recorded. Done hands the picture to a coroutine that encodes it on a worker thread and
 * reports back only if the editor still exists.
 */
#include "ImageEditor.h"

#include "MaterialIcon.h"
#include "lib/zone/Zone.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRubberBand>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The icon takes the parent's text colour as it is now; a later palette change does not recolour
// it.
QToolButton *tool(const char *name, const QString &icon, const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setIcon(MaterialIcon::icon(icon, parent->palette().color(QPalette::WindowText)));
    button->setIconSize(QSize(28, 28));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    return button;
}

// Takes its arguments by value because the coroutine outlives the call that starts it: references
// would dangle once finish() returns.
QCoro::Task<> renderInBackground(QPointer<ImageEditor> editor, QImage picture,
                                 std::function<void(const QByteArray &)> done)
{
    QFuture<QByteArray> rendering = QtConcurrent::run(&ImageEditor::render, picture);
    const QByteArray jpeg = co_await rendering;
    // The editor may have been destroyed during the wait, and `done` holds a bare pointer to it,
    // so the check must come before the call.
    if (editor)
        done(jpeg);
}

} // namespace

// Data that cannot be decoded leaves m_picture null, which showPicture() draws as an empty canvas.
// The band is a child of the canvas, so its geometry is in canvas coordinates, and m_canvas must
// stay declared before m_band, since members are initialised in declaration order.
ImageEditor::ImageEditor(const QByteArray &picture, QWidget *parent)
    : QWidget(parent), m_picture(QImage::fromData(picture)), m_canvas(new QLabel(this)),
      m_busy(new QLabel(QStringLiteral("Changes are being applied"), this)),
      m_band(new QRubberBand(QRubberBand::Rectangle, m_canvas))
{
    setObjectName(QStringLiteral("imageEditor"));
    m_canvas->setObjectName(QStringLiteral("imageEditorCanvas"));
    m_canvas->setAlignment(Qt::AlignCenter);
    m_canvas->setMinimumSize(200, 200);
    // Otherwise the label would ask for the size of its own pixmap, and the picture shown would
    // steer the layout that it is scaled to.
    m_canvas->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_canvas->installEventFilter(this);
    m_busy->setObjectName(QStringLiteral("imageEditorBusy"));
    m_busy->setAlignment(Qt::AlignCenter);
    m_busy->hide();

    auto *cancel = tool("editorCancel", QStringLiteral("close"), QStringLiteral("Cancel"), this);
    auto *left = tool("editorRotateLeft", QStringLiteral("rotate_left"), QStringLiteral("Rotate left"), this);
    auto *right =
        tool("editorRotateRight", QStringLiteral("rotate_right"), QStringLiteral("Rotate right"), this);
    auto *flipH = tool("editorFlipHorizontal", QStringLiteral("flip"), QStringLiteral("Flip"), this);
    auto *flipV =
        tool("editorFlipVertical", QStringLiteral("swap_vert"), QStringLiteral("Flip vertical"), this);
    auto *crop = tool("editorCrop", QStringLiteral("crop"), QStringLiteral("Crop"), this);
    auto *done = tool("editorDone", QStringLiteral("check_circle"), QStringLiteral("Done"), this);
    m_tools = {cancel, left, right, flipH, flipV, crop, done};

    auto *bar = new QHBoxLayout;
    for (QWidget *button : m_tools)
        bar->addWidget(button);
    // Cancel stands alone at the left and Done at the right. The first stretch moves Done from
    // index 6 to 7, so the second goes in at 7, just before it; another button in the middle
    // shifts that index.
    bar->insertStretch(1);
    bar->insertStretch(7);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_canvas, 1);
    column->addWidget(m_busy);
    column->addLayout(bar);

    connect(cancel, &QToolButton::clicked, this, &ImageEditor::cancelled);
    connect(left, &QToolButton::clicked, this,
            [this] { setPicture(m_picture.transformed(QTransform().rotate(-90))); });
    connect(right, &QToolButton::clicked, this,
            [this] { setPicture(m_picture.transformed(QTransform().rotate(90))); });
    connect(flipH, &QToolButton::clicked, this, [this] { setPicture(m_picture.mirrored(true, false)); });
    connect(flipV, &QToolButton::clicked, this, [this] { setPicture(m_picture.mirrored(false, true)); });
    connect(crop, &QToolButton::clicked, this, [this] {
        const QRect area = selectionInPicture();
        // Without a frame over the picture, Crop leaves it as it is.
        if (!area.isEmpty())
            setPicture(m_picture.copy(area));
    });
    connect(done, &QToolButton::clicked, this, [this] { finish(); });
}

// Runs on a worker thread, so it must use nothing but its argument. A 4000 x 3000 picture becomes
// 2000 x 1500, a smaller one keeps its size, and a null one gives empty data.
QByteArray ImageEditor::render(const QImage &picture)
{
    QImage result = picture;
    if (result.width() > maxSide || result.height() > maxSide)
        result = result.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    result.save(&buffer, "JPEG", 100);
    return jpeg;
}

void ImageEditor::setPicture(QImage picture)
{
    m_picture = std::move(picture);
    // The frame was drawn over the old picture and means nothing on the new one; hiding it also
    // clears the selection.
    m_band->hide();
    showPicture();
}

void ImageEditor::showPicture()
{
    if (m_picture.isNull()) {
        m_canvas->clear();
        m_shownArea = {};
        return;
    }
    const QPixmap shown =
        QPixmap::fromImage(m_picture.scaled(m_canvas->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_canvas->setPixmap(shown);
    // Repeats the centring the label does itself, so the two must agree. On an 800 x 600 canvas a
    // 4000 x 2000 picture is drawn 800 x 400 at (0, 100).
    m_shownArea =
        QRect(QPoint((m_canvas->width() - shown.width()) / 2, (m_canvas->height() - shown.height()) / 2),
              shown.size());
}

// Also draws the first picture, as the constructor draws none.
void ImageEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showPicture();
}

bool ImageEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_canvas)
        return false;
    const auto *mouse = dynamic_cast<const QMouseEvent *>(event); // used only for mouse events
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dragStart = mouse->position().toPoint();
        m_band->setGeometry(QRect(m_dragStart, QSize()));
        m_band->show();
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        // Normalizing lets the drag run in any direction; the intersection keeps the frame off the
        // empty margins round the picture.
        m_band->setGeometry(QRect(m_dragStart, mouse->position().toPoint()).normalized() & m_shownArea);
        return true;
    default:
        return false;
    }
}

QRect ImageEditor::selectionInPicture() const
{
    if (!m_band->isVisible() || m_shownArea.isEmpty())
        return {};
    // Takes off the margin, then scales up; one factor serves both axes because the aspect ratio
    // is kept. With the 800 x 400 picture at (0, 100) and a factor of 5, a 200 x 100 frame at
    // (100, 150) becomes 1000 x 500 at (500, 250).
    const QRect band = m_band->geometry().translated(-m_shownArea.topLeft());
    const qreal scale = qreal(m_picture.width()) / m_shownArea.width();
    const QRect area(qRound(band.x() * scale), qRound(band.y() * scale), qRound(band.width() * scale),
                     qRound(band.height() * scale));
    // Rounding can reach a pixel past the edge, where QImage::copy() would add blank pixels.
    return area & m_picture.rect();
}

void ImageEditor::finish()
{
    // Off before the rendering starts, so no second Done, edit or Cancel can come in while it
    // runs.
    for (QWidget *button : m_tools)
        button->setEnabled(false);
    m_busy->show();
    // Named first: GCC 12 destroys a temporary inside an await twice.
    std::function<void(const QByteArray &)> done = [this](const QByteArray &jpeg) { Q_EMIT completed(jpeg); };
    Zone::spawn(renderInBackground(this, m_picture, std::move(done)));
}

#include "moc_ImageEditor.cpp"
