/*
 * Shows the scanner controls or a notice, depending on one asynchronous device check. The
 * constructor lays out a scrolling column and calls build() at once, so the page has content while
 * the check runs. The answer is stored in m_status and build() runs again, replacing the content
 * as a whole. Nothing else changes m_status, so the second result stays for the life of the page.
 */
#include "BarCodeScanPage.h"

#include "core/CCommon.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"
#include "widgets/DecodeButton.h"
#include "widgets/ListenerBarcodeReader.h"

#include <QDebug>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The callback captures the bare page pointer, so it may run only while the page lives. The
// QPointer turns null if the page is deleted during the wait, and the answer is then dropped.
QCoro::Task<> checkScanner(QPointer<BarCodeScanPage> page, std::function<void(const QString &)> done)
{
    const QString result = co_await CCommon::isDataLogicDevice();
    qDebug().noquote() << "result : " + result;
    if (page)
        done(result);
}

// A grey "not allowed" sign over a camera.
QWidget *notSupportedSign(QWidget *parent)
{
    auto *sign = new QLabel(parent);
    sign->setObjectName(QStringLiteral("notSupportedSign"));
    // The sign is a drawn pixmap with its ink baked in, so it is painted anew for each theme.
    followTheme(sign, [sign](const AppTheme &theme) {
        QPixmap picture(200, 200);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        const QColor ink = theme.colors.outline;
        // The 100-pixel camera is centred in the 200-pixel picture, (200 - 100) / 2 = 50 from each
        // edge; the sign drawn next covers the full picture and so lies over it.
        painter.drawPixmap(50, 50, MaterialIcon::pixmap(QStringLiteral("camera_alt"), ink, 100));
        painter.drawPixmap(0, 0, MaterialIcon::pixmap(QStringLiteral("block"), ink, 200));
        // Painting has to end before the label takes the pixmap, which must not be shared while a
        // painter is active on it.
        painter.end();
        sign->setPixmap(picture);
    });
    sign->setAlignment(Qt::AlignCenter);
    return sign;
}

} // namespace

BarCodeScanPage::BarCodeScanPage(QWidget *parent) : QWidget(parent), m_column(new QVBoxLayout)
{
    setObjectName(QStringLiteral("barCodeScanPage"));
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget;
    auto *outer = new QVBoxLayout(body);
    outer->addSpacing(10);
    outer->addLayout(m_column);
    outer->addStretch();
    scroll->setWidget(body);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // With the status still "Unknown" this first build shows the notice, which stays unless the
    // check answers "SUPPORTED".
    build();

    // Named first: GCC 12 destroys a temporary inside an await twice.
    std::function<void(const QString &)> done = [this](const QString &status) {
        m_status = status;
        build();
    };
    Zone::spawn(checkScanner(this, std::move(done)));
}

// Deleting the old content also removes it from m_column and takes its child widgets along, so the
// two builds never stack up. On the first call m_content is null and the delete does nothing.
void BarCodeScanPage::build()
{
    delete m_content;
    m_content = new QWidget;
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    // An exact, case-sensitive match: any other answer, an empty one included, leads to the
    // notice.
    if (m_status == QLatin1String("SUPPORTED")) {
        column->addWidget(new DecodeButton(m_content));
        column->addWidget(new ListenerBarcodeReader([](const BarCodeScanResultModel &) {}, m_content));
    } else {
        column->addWidget(notSupportedSign(m_content));
        auto *notice = BrandLook::label(QStringLiteral("Camera is not supported in Windows"),
                                        BrandLook::textFont(16), &AppColorScheme::onSurface, m_content);
        notice->setObjectName(QStringLiteral("scannerNotice"));
        notice->setAlignment(Qt::AlignCenter);
        column->addWidget(notice);
    }
    m_column->addWidget(m_content);
}

#include "moc_BarCodeScanPage.cpp"
