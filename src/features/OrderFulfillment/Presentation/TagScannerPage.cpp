/*
 * Drives a tag scan from the camera to a looked-up record. A press on the scan button only raises
 * flags; the next camera frame that finds them set goes to a worker thread for text recognition,
 * and the rest drop out unread. Back on the page, the lines inside the marked window are reduced
 * to an id, the lookup starts and the results sheet rises over the preview. Scanning stays blocked
 * until that sheet is dismissed by its header action or by dragging it down. Three stacked views
 * cover the camera's states: waiting, no camera and scanner.
 */
#include "TagScannerPage.h"

#include "CarcassScanResultsSheet.h"
#include "core/camera/CameraService.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/Shell.h"
#include "core/navigation/ShellPages.h"
#include "core/ocr/TagTextRecognizer.h"
#include "core/theme/ThemeNotifier.h"
#include "features/OrderFulfillment/Model/CarcassTagLine.h"
#include "features/OrderFulfillment/State/CarcassLookupTimings.h"
#include "lib/ui/ProgressRing.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/CameraPreview.h"
#include "widgets/DraggableSheet.h"

#include <QCoroFuture>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The sheet rests at the lowest size and a lookup lifts it to the raised one. The hiding limit
// lies 0.01 above the resting size, so a downward drag already counts shortly before the sheet
// comes to rest.
constexpr double tagSheetLowest = 0.12;
constexpr double tagSheetRaised = 0.45;
// Dragged down this far, the sheet hides the results and scanning works again.
constexpr double tagSheetHides = 0.13;
// Side lengths of the round button; both fit the button row's fixed height of 96, so switching
// between them does not move the camera panel.
constexpr int scanButtonIdle = 72;
constexpr int scanButtonBusy = 64;

// What the worker hands back: the lines, or why there are none.
struct TagReading {
    QList<TagTextRecognizer::Line> lines;
    QString error;
};

// Runs on a worker thread, so it works on the frame alone and touches no widget. A std::exception
// becomes text in the result, which lets _runOcr treat a failed reading as an ordinary branch.
TagReading readTag(const QImage &frame)
{
    try {
        return {TagTextRecognizer::recognize(frame), {}};
    } catch (const std::exception &error) {
        return {{}, QString::fromUtf8(error.what())};
    }
}

// Darkens the panel outside the scan window and marks the window's corners and centre.
class TagOcrOverlay : public QWidget {
public:
    explicit TagOcrOverlay(QWidget *parent) : QWidget(parent)
    {
        // The overlay covers the whole panel, so mouse events have to pass through it to what lies
        // beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Computed from the current size on each paint, so the window follows a resize with no
        // stored state.
        const QRectF window = TagScanRules::_computeScanRect(width(), height());
        const AppTheme &theme = currentTheme();
        QPainter p(this);
        QPainterPath outside;
        // Subtracting the window from the full rectangle leaves a frame-shaped path, so the scrim
        // never tints the part of the picture the user aligns the tag in.
        outside.addRect(rect());
        QPainterPath hole;
        hole.addRect(window);
        p.fillPath(outside.subtracted(hole), theme.scrim);
        constexpr double arm = 22;
        p.setPen(QPen(theme.onScrim, 3, Qt::SolidLine, Qt::SquareCap));
        const QPointF corners[] = {window.topLeft(), window.topRight(), window.bottomLeft(),
                                   window.bottomRight()};
        for (const QPointF &corner : corners) {
            // Both arms point into the window. The top right corner, for example, is not on the
            // left edge but is on the top one, giving dx = -22 and dy = 22: one line runs left,
            // the other down. Comparing the doubles exactly works because the corners come from
            // the same rectangle.
            const double dx = corner.x() == window.left() ? arm : -arm;
            const double dy = corner.y() == window.top() ? arm : -arm;
            p.drawLine(corner, corner + QPointF(dx, 0));
            p.drawLine(corner, corner + QPointF(0, dy));
        }
        QColor cross = theme.success.color;
        cross.setAlpha(191);
        p.setPen(QPen(cross, 1.5));
        const QPointF c = window.center();
        // The cross stops one arm length short of the edges: in a window from x = 40 to x = 360
        // the horizontal line runs from 62 to 338.
        p.drawLine(QPointF(window.left() + arm, c.y()), QPointF(window.right() - arm, c.y()));
        p.drawLine(QPointF(c.x(), window.top() + arm), QPointF(c.x(), window.bottom() - arm));
    }
};

// Pops the page only if it is the navigator's current one, so another page on top is never popped
// by mistake. Otherwise a plain exit goes to the home page, while a call that carries a result
// does nothing.
void leavePage(QWidget *page, const QVariant &result = {})
{
    Navigator *navigator = AppNavigator::navigatorKey();
    if (navigator && navigator->currentPage() == page)
        navigator->pop(result);
    else if (!result.isValid())
        AppShell::show(AppPage::of<Pages::HomePage>());
}

} // namespace

TagScannerPage::TagScannerPage(const Pages::TagScannerPage &page, QWidget *parent)
    : QWidget(parent), m_page(page),
      m_beefBison(page.carcassType == QStringLiteral("Beef") || page.carcassType == QStringLiteral("Bison"))
{
    setObjectName(QStringLiteral("tagScannerPage"));
    // Listening keeps the lookups alive while the page is open.
    m_state = ProviderContainer::current().watch(carcassScannerProvider, this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The callbacks handed to other widgets hold the page weakly and test it before use, as they
    // could be called once it is gone.
    QPointer<TagScannerPage> self(this);
    m_bar = new AppBarSubPage(QStringLiteral("Plant Orders"), QStringLiteral("OCR Scan"),
                              AppBarSubPage::backButton(QStringLiteral("appBarBack"),
                                                        [self] {
                                                            if (self)
                                                                leavePage(self);
                                                        }),
                              {}, nullptr, this);
    outer->addWidget(m_bar);
    m_views = new QStackedLayout;
    outer->addLayout(m_views, 1);

    m_waiting = new QWidget(this);
    auto *waitingColumn = new QVBoxLayout(m_waiting);
    waitingColumn->addWidget(new ProgressRing(36, 3, {}, m_waiting), 0, Qt::AlignCenter);
    m_views->addWidget(m_waiting);

    m_noCamera = new QWidget(this);
    auto *noCameraColumn = new QVBoxLayout(m_noCamera);
    noCameraColumn->setContentsMargins(0, 0, 0, 0);
    auto *message = BrandLook::label(QStringLiteral("No camera available on this device"),
                                     BrandLook::textFont(16), &AppColorScheme::onSurface, m_noCamera);
    message->setObjectName(QStringLiteral("tagScannerMessage"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    noCameraColumn->addWidget(message, 1);
    m_views->addWidget(m_noCamera);

    m_scanner = new QWidget(this);
    auto *column = new QVBoxLayout(m_scanner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_body = new QWidget(m_scanner);
    auto *bodyColumn = new QVBoxLayout(m_body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);
    m_panel = new QWidget(m_body);
    m_panel->setObjectName(QStringLiteral("tagCameraPanel"));
    m_panel->installEventFilter(this);
    // Starts empty: the preview joins this layout once the camera reports ready.
    new QStackedLayout(m_panel);
    bodyColumn->addWidget(m_panel, 1);
    auto *buttonRow = new QWidget(m_body);
    buttonRow->setFixedHeight(96);
    auto *buttonLine = new QHBoxLayout(buttonRow);
    m_scanButton = new QPushButton(buttonRow);
    m_scanButton->setObjectName(QStringLiteral("tagScanButton"));
    m_scanButton->setToolTip(QStringLiteral("Scan"));
    // The ring sits in a layout on the button itself, and showButton finds it there as the
    // button's child, so the button must keep exactly this ring.
    auto *busy = new QHBoxLayout(m_scanButton);
    busy->addWidget(new ProgressRing(20, 2.5, {}, m_scanButton), 0, Qt::AlignCenter);
    buttonLine->addWidget(m_scanButton, 0, Qt::AlignCenter);
    bodyColumn->addWidget(buttonRow);
    column->addWidget(m_body, 1);
    m_views->addWidget(m_scanner);

    m_sheet = new DraggableSheet(
        m_body,
        {.min = tagSheetLowest, .start = tagSheetLowest, .max = 0.75, .snaps = {tagSheetRaised, 0.75}});
    m_sheet->setObjectName(QStringLiteral("tagScannerSheet"));
    bodyColumn->addWidget(m_sheet->roomBelow());
    auto *sheetColumn = new QVBoxLayout(m_sheet);
    sheetColumn->setContentsMargins(0, 0, 0, 0);
    m_sheetContent = new QStackedWidget(m_sheet);
    // Added first, the idle content has index 0, which showResults relies on when it goes back to
    // it.
    auto *idle = new QWidget(m_sheetContent);
    auto *idleColumn = new QVBoxLayout(idle);
    idleColumn->setContentsMargins(16, 8, 16, 0);
    idleColumn->addWidget(DraggableSheet::grabBar(idle), 0, Qt::AlignHCenter);
    auto *idleRow = new QHBoxLayout;
    auto *idleIcon = new QLabel(idle);
    BrandLook::setGlyph(idleIcon, QStringLiteral("document_scanner"), 16,
                        BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    idleRow->addWidget(idleIcon);
    auto *idleText = BrandLook::label(QStringLiteral("Align tag and press scan"), BrandLook::textFont(14),
                                      &AppColorScheme::onSurface, idle);
    idleText->setObjectName(QStringLiteral("tagScannerIdleText"));
    idleRow->addWidget(idleText, 1);
    idleColumn->addLayout(idleRow);
    idleColumn->addWidget(BrandLook::divider(idle));
    idleColumn->addStretch();
    m_sheet->addDragHandle(idle);
    m_sheetContent->addWidget(idle);
    sheetColumn->addWidget(m_sheetContent);
    connect(m_sheet, &DraggableSheet::sizeChanged, this, [this](double size) { _onSheetSizeChanged(size); });
    // Uses pressed, not clicked, so the scan is requested as the button goes down and does not
    // wait for the release.
    connect(m_scanButton, &QPushButton::pressed, this, [this] { _requestScan(); });

    showButton();
    connect(m_views, &QStackedLayout::currentChanged, this,
            [this] { m_bar->setVisible(m_views->currentWidget() != m_waiting); });
    // The waiting view is already current as the first one added, so this call emits no change and
    // the bar has to be hidden by hand on the next line.
    m_views->setCurrentWidget(m_waiting);
    m_bar->hide();
    // Comes last because it can switch views at once: without a camera the message view appears
    // right here, and the connection above must already exist for the bar with its back button to
    // show.
    _startCamera();
}

TagScannerPage::~TagScannerPage()
{
    // The pointer is null when the device listed no camera.
    if (m_camera)
        m_camera->stop();
}

void TagScannerPage::_startCamera()
{
    CameraService &service = ProviderContainer::current().read(cameraServiceProvider);
    const QList<CameraInfo> cameras = service.cameras();
    if (cameras.isEmpty()) {
        // Nothing to wait for: the user needs a way out and a reason.
        m_views->setCurrentWidget(m_noCamera);
        return;
    }
    // Takes the first camera whose description contains "back" in any letter case, else the first
    // in the list, which exists because an empty list has returned above.
    const auto back = std::find_if(cameras.begin(), cameras.end(), [](const CameraInfo &camera) {
        return camera.description.contains(QLatin1String("back"), Qt::CaseInsensitive);
    });
    m_camera = service.open((back != cameras.end() ? *back : cameras.front()).id, true);
    connect(m_camera.get(), &CameraFrameSource::ready, this, [this] {
        // A repeated ready signal while the scanner is showing must not add a second preview and
        // overlay.
        if (m_views->currentWidget() == m_scanner)
            return;
        auto *preview = new CameraPreview(m_camera.get(), m_panel);
        m_panel->layout()->addWidget(preview);
        // Kept out of the panel's layout, which would stack it as an alternative to the preview;
        // eventFilter gives it its size instead.
        m_overlay = new TagOcrOverlay(m_panel);
        m_overlay->raise();
        m_views->setCurrentWidget(m_scanner);
        m_sheet->raise();
    });
    connect(m_camera.get(), &CameraFrameSource::failed, this,
            [this](const CameraError &) { m_views->setCurrentWidget(m_noCamera); });
    connect(m_camera.get(), &CameraFrameSource::frameArrived, this,
            [this](const QImage &frame) { _onFrame(frame); });
    m_camera->start();
}

// Ignored during a running scan and while results are up. m_scanning lasts from here until the
// reading is evaluated and drives the button's look; m_scanRequested lasts only until a frame is
// taken.
void TagScannerPage::_requestScan()
{
    if (m_scanning || m_resultsShown)
        return;
    m_scanning = true;
    m_scanRequested = true;
    showButton();
}

// Called for every frame the camera delivers. Clearing the request before the reading starts makes
// one press use one frame, and m_busy keeps a second reading from starting beside the first.
void TagScannerPage::_onFrame(const QImage &frame)
{
    if (!m_scanRequested || m_busy)
        return;
    m_scanRequested = false;
    m_busy = true;
    Zone::spawn(_runOcr(frame));
}

// The frame is taken by value because the coroutine outlives the caller's reference once it
// suspends.
QCoro::Task<> TagScannerPage::_runOcr(QImage frame)
{
    QPointer<TagScannerPage> self(this);
    QFuture<TagReading> reading = QtConcurrent::run(readTag, frame);
    const TagReading read = co_await reading;
    // The page may have been closed during the reading, so no member may be touched before this
    // test.
    if (!self)
        co_return;
    m_busy = false;
    if (!read.error.isEmpty()) {
        qDebug().noquote() << "OCR error: " + read.error;
        m_scanning = false;
        showButton();
        co_return;
    }
    // Uses the panel size as it is after the wait, together with the frame's own size, to get the
    // window that the recognized boxes are tested against.
    const QRectF window = TagScanRules::_displayScanRect(m_panelSize, frame.width(), frame.height());
    QStringList texts;
    QList<CarcassTagLine> lines;
    for (const TagTextRecognizer::Line &line : read.lines) {
        if (!TagScanRules::isInside(window, line.box))
            continue;
        texts << line.text;
        lines.append({line.box.top(), line.text});
    }
    std::optional<QString> id;
    // Beef and bison serials are sought in the texts alone, whereas the carcass number parser also
    // gets the top position of each line.
    if (m_beefBison) {
        qDebug().noquote() << "[OCR] raw parts: " + texts.join(QLatin1Char(' ')).simplified();
        id = TagScanRules::serialFromTagLines(texts);
    } else {
        id = parseCarcassNumberFromTagLines(lines);
        qDebug().noquote() << "[OCR] non-beef carcass # → " + id.value_or(QStringLiteral("null"));
    }
    // Cleared before the lookup, since lookUp redraws the button through showResults; only the
    // branch without an id has to redraw it itself.
    m_scanning = false;
    if (!id) {
        qDebug().noquote() << "[OCR] no carcass id found";
        showButton();
        co_return;
    }
    qDebug().noquote() << "[OCR] matched id: " + *id + " → triggering ZU rivuze lookup";
    lookUp(*id);
}

void TagScannerPage::lookUp(const QString &id)
{
    // The lookup is spawned, not awaited, so the sheet goes up at once while it is still running.
    Zone::spawn(m_state->lookup(id, m_page.carcassType, m_beefBison));
    showResults(true);
    m_sheet->animateTo(tagSheetRaised,
                       ProviderContainer::current().read(carcassLookupTimingsProvider).sheetRaise);
}

void TagScannerPage::showResults(bool shown)
{
    m_resultsShown = shown;
    // The sheet is built on first need and dropped when hidden. m_results is a QPointer and turns
    // null once the widget is deleted, which makes a later scan build a new one.
    if (shown && !m_results) {
        QPointer<TagScannerPage> self(this);
        auto *results = new CarcassScanResultsSheet(
            {.headerLabel = QStringLiteral("Continue Scanning"),
             .latestNoteAllowed = true,
             .onSelect =
                 [self](const ZURivuzeModel &record) {
                     if (self)
                         leavePage(self, QVariant::fromValue(record));
                 },
             .onHeaderAction =
                 [self] {
                     if (!self)
                         return;
                     // Hides the results before the sheet moves, so scanning is possible again at
                     // once and the size reports of the collapse find nothing left to hide.
                     self->showResults(false);
                     self->m_sheet->animateTo(
                         tagSheetLowest,
                         ProviderContainer::current().read(carcassLookupTimingsProvider).sheetCollapse);
                 }},
            m_sheetContent);
        m_sheet->addDragHandle(results->dragArea());
        m_sheetContent->addWidget(results);
        m_results = results;
    }
    if (shown) {
        m_sheetContent->setCurrentWidget(m_results);
    } else if (m_results) {
        m_sheetContent->setCurrentIndex(0);
        // Deletion is deferred because the call may come from the results widget's own header
        // action, which must be able to return first.
        m_results->deleteLater();
    }
    showButton();
}

void TagScannerPage::_onSheetSizeChanged(double size)
{
    // Under the raised sheet the scan button is out of sight: Tab passes it by.
    const QRect button(m_scanButton->mapTo(m_body, QPoint()), m_scanButton->size());
    m_scanButton->setFocusPolicy(m_sheet->geometry().intersects(button) ? Qt::NoFocus : Qt::StrongFocus);
    // Only a shrinking sheet hides results. On the way up from 0.12 a report of 0.125 is still
    // under the limit of 0.13 but leaves them alone; the same 0.125 after 0.2 hides them. The
    // first report counts as shrinking.
    const bool shrinking = !m_lastSheetSize || size <= *m_lastSheetSize;
    m_lastSheetSize = size;
    if (shrinking && size <= tagSheetHides && m_resultsShown)
        showResults(false);
}

// Brings size, ring, icon and colours in line with m_scanning, so it has to be called after each
// change of that flag.
void TagScannerPage::showButton()
{
    const int size = m_scanning ? scanButtonBusy : scanButtonIdle;
    m_scanButton->setFixedSize(size, size);
    m_scanButton->findChild<ProgressRing *>()->setVisible(m_scanning);
    // While scanning the ring takes the icon's place, so the icon is set again only for the idle
    // state.
    m_scanButton->setIcon({});
    if (!m_scanning)
        BrandLook::setIcon(m_scanButton, QStringLiteral("document_scanner"),
                           [](const AppTheme &theme) { return theme.colors.inverseSurface; });
    m_scanButton->setIconSize(QSize(28, 28));
    // A radius of half the side makes the button a circle: 36 for the idle 72, 32 for the busy 64.
    followTheme(m_scanButton, [this, size](const AppTheme &theme) {
        m_scanButton->setStyleSheet(
            QStringLiteral("QPushButton#tagScanButton { background: %1; border: 3px solid %2;"
                           " border-radius: %3px; }")
                .arg(AppThemeBuilder::css(m_scanning ? theme.colors.primary : theme.colors.surface),
                     AppThemeBuilder::css(theme.colors.primary))
                .arg(size / 2));
    });
}

bool TagScannerPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_panel) {
            // Remembered for _runOcr, which needs the panel's size to place the scan window on the
            // frame. The overlay does not exist until the camera is ready, hence the test below.
            m_panelSize = m_panel->size();
            if (m_overlay)
                m_overlay->setGeometry(m_panel->rect());
        }
    }
    // The event is passed on rather than consumed, so the panel still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

#include "moc_TagScannerPage.cpp"
