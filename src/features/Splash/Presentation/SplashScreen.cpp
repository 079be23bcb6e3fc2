#include "SplashScreen.h"

#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/Routes.h"
#include "core/settings/GeneralSettings.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"

#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QPaintEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QtMath>

#include <qcorotimer.h>

namespace {

constexpr int logoSize = 180;
constexpr int dividerMaxWidth = 220;

QColor blend(const QColor &from, const QColor &to, qreal t)
{
    return QColor::fromRgbF(
        from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
        from.blueF() + (to.blueF() - from.blueF()) * t, from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

// The part of `t` that falls within [begin, end], eased out.
qreal interval(qreal t, qreal begin, qreal end)
{
    return QEasingCurve(QEasingCurve::OutCubic)
        .valueForProgress(qBound(0.0, (t - begin) / (end - begin), 1.0));
}

// 45-degree lines 48 apart as one repeated tile: a tenth of the time of drawing each line across the page.
QBrush diagonalLines(const QColor &color, qreal dpr)
{
    QImage tile((QSizeF(48, 48) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    tile.setDevicePixelRatio(dpr);
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 0.8));
    for (const qreal x : {-48.0, 0.0, 48.0})
        p.drawLine(QPointF(x, 0), QPointF(x + 48, 48));
    p.end();
    return QBrush(tile);
}

} // namespace

SplashScreen::SplashScreen(QCoro::Task<BaseResult> startupResult, SplashTimings timings, QWidget *parent)
    : QWidget(parent), m_timings(timings)
{
    setObjectName(QStringLiteral("splashScreen"));
    // It paints every pixel, so nothing is painted under it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_logo = BrandLook::logo(logoSize, this);
    m_logoOpacity = new QGraphicsOpacityEffect(m_logo);
    m_logoOpacity->setOpacity(0);
    m_logo->setGraphicsEffect(m_logoOpacity);

    // Each animation repaints only what it changes: a frame of the whole window, sixty times a second for
    // the splash's whole life, kept a core busy. The logo repaints itself.
    m_logoRun = animation(timings.logo, 0, 1, false, nullptr);
    m_textRun = animation(timings.text, 0, 1, false, &SplashScreen::textArea);
    m_exitRun = animation(timings.exit, 1, 0, false, &SplashScreen::rect);
    m_exitRun->setEasingCurve(QEasingCurve::InCubic);
    m_shimmer = animation(std::chrono::milliseconds(1800), 0, 1, true, &SplashScreen::dividerArea);
    m_dots = animation(std::chrono::milliseconds(1200), 0, 1, true, &SplashScreen::dotsArea);
    connect(m_logoRun, &QVariantAnimation::valueChanged, this, [this] {
        showLogo();
        placeLogo();
    });
    // The exit fades what the splash paints, not the whole widget through an opacity effect: that would
    // draw the window-sized splash into a fresh picture on every frame, and once more for the page's
    // cross-fade.
    connect(m_exitRun, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_shown = value.toReal();
        showLogo();
    });
    Zone::spawn(startSequence(std::move(startupResult)));
}

SplashScreen::~SplashScreen() = default;

QVariantAnimation *SplashScreen::animation(std::chrono::milliseconds duration, qreal from, qreal to,
                                           bool repeat, QRect (SplashScreen::*changes)() const)
{
    auto *run = new QVariantAnimation(this);
    run->setDuration(int(qMax<qint64>(1, duration.count())));
    run->setStartValue(from);
    run->setEndValue(to);
    run->setLoopCount(repeat ? -1 : 1);
    if (changes)
        connect(run, &QVariantAnimation::valueChanged, this, [this, changes] { update((this->*changes)()); });
    return run;
}

int SplashScreen::textTop() const
{
    return height() / 2 - 160 + logoSize;
}

QRect SplashScreen::textArea() const
{
    return QRect(0, textTop(), width(), height() - textTop());
}

QRect SplashScreen::dividerArea() const
{
    return QRect(width() / 2 - dividerMaxWidth / 2 - 2, textTop() + 22, dividerMaxWidth + 4, 6);
}

QRect SplashScreen::dotsArea() const
{
    // A narrow band down the middle: the dots' height follows the fonts above them.
    return QRect(width() / 2 - 24, textTop(), 48, height() - textTop());
}

QCoro::Task<std::optional<BaseResult>> SplashScreen::resolveInit(QCoro::Task<BaseResult> startupResult)
{
    try {
        co_return co_await std::move(startupResult);
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

QCoro::Task<> SplashScreen::startSequence(QCoro::Task<BaseResult> startupResult)
{
    QPointer<SplashScreen> self(this);
    const SplashTimings t = m_timings;
    co_await QCoro::sleepFor(t.beforeLogo);
    if (!self)
        co_return;
    m_logoRun->start();
    co_await QCoro::sleepFor(t.logo);
    if (!self)
        co_return;

    // The hold, the text animation and the start-up result run together; all three must end.
    QElapsedTimer since;
    since.start();
    m_textRun->start();
    // The divider and the dots show with the text, not before.
    m_shimmer->start();
    m_dots->start();
    const std::optional<BaseResult> result = co_await resolveInit(std::move(startupResult));
    if (!self)
        co_return;
    const QString next = result && result->Status == 1 ? Routes::login : Routes::serverSetup;
    // Built during the hold, the next page is only shown at the hand-over.
    if (auto *navigator = AppNavigator::navigatorKey())
        navigator->prepareNamed(next);
    const auto rest = std::max(t.hold, t.text) - std::chrono::milliseconds(since.elapsed());
    if (rest.count() > 0)
        co_await QCoro::sleepFor(rest);
    if (!self)
        co_return;

    m_exitRun->start();
    co_await QCoro::sleepFor(t.exit);
    auto *navigator = AppNavigator::navigatorKey();
    // The hand-over replaces the page on show: a page opened over the splash meanwhile is not the
    // splash's to replace.
    if (!self || !navigator || navigator->currentPage() != self)
        co_return;
    // Faded out: only the window shows, and the next page fades in over it.
    hide();
    navigator->replaceNamed(next, int(t.transition.count()));
    // On the page the user meets first, where an older server address would otherwise only fail.
    if (result)
        GeneralSettings::tellIfRestored();
}

void SplashScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeLogo();
}

void SplashScreen::showLogo()
{
    const qreal logo = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(m_logoRun->currentValue().toReal());
    m_logoOpacity->setOpacity(logo * m_shown);
}

void SplashScreen::placeLogo()
{
    const qreal progress = m_logoRun->currentValue().toReal();
    const qreal scale = 0.7 + 0.3 * QEasingCurve(QEasingCurve::OutBack).valueForProgress(progress);
    // The whole logo scales, keeping its proportions, about the centre of its place in the column.
    const QSize shown = (QSizeF(m_logo->sizeHint()) * scale).toSize().expandedTo(QSize(1, 1));
    const int columnTop = height() / 2 - 160;
    const int centreY = columnTop + logoSize / 2;
    m_logo->setFixedSize(shown);
    m_logo->move(width() / 2 - shown.width() / 2, centreY - shown.height() / 2);
}

void SplashScreen::drawBackdrop(QPainter &p, const QRectF &area, const AppTheme &theme, qreal dpr)
{
    const QColor base = theme.brandBackdrop;
    const QColor accent = theme.colors.secondary;
    const QColor deep = theme.brandBackdropDeep;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(area.topLeft(), area.bottomRight());
    background.setColorAt(0, deep);
    background.setColorAt(0.5, base);
    background.setColorAt(1, theme.brandBackdropDeepest);
    p.fillRect(area, background);
    p.fillRect(area, diagonalLines(BrandLook::withAlpha(base, 0.25), dpr));
    p.setPen(Qt::NoPen);
    p.setBrush(BrandLook::withAlpha(accent, 0.15));
    p.drawEllipse(QPointF(area.right() + 60, area.top() - 60), 280, 280);
    p.setBrush(BrandLook::withAlpha(accent, 0.08));
    p.drawEllipse(QPointF(area.left() - 80, area.bottom() + 60), 220, 220);
    p.restore();
}

const QImage &SplashScreen::backdrop(const AppTheme &theme)
{
    const std::pair colours{theme.brandBackdrop, theme.colors.secondary};
    const qreal dpr = devicePixelRatioF();
    if (m_backdrop.deviceIndependentSize().toSize() == size() && m_backdrop.devicePixelRatio() == dpr &&
        m_backdropColours == colours)
        return m_backdrop;
    m_backdrop = QImage((QSizeF(size()) * dpr).toSize(), QImage::Format_RGB32);
    m_backdrop.setDevicePixelRatio(dpr);
    m_backdropColours = colours;
    QPainter p(&m_backdrop);
    drawBackdrop(p, rect(), theme, dpr);
    return m_backdrop;
}

void SplashScreen::paintEvent(QPaintEvent *event)
{
    const AppTheme &theme = ProviderContainer::current().read(themeProvider).theme();
    const QColor accent = theme.colors.secondary;
    QPainter p(this);
    const QRectF area = rect();
    if (m_shown < 1) {
        // Leaving: the window shows through what the splash paints.
        p.fillRect(event->rect(), palette().window());
        if (m_shown <= 0)
            return;
        p.setOpacity(m_shown);
    }
    if (m_painted) {
        // Only the part that changed is copied; the backdrop is drawn once per size and colours.
        p.drawImage(event->rect(), backdrop(theme), QRectF(event->rect()));
    } else {
        // The first frame goes straight onto the window, so it shows without waiting for the kept image.
        m_painted = true;
        drawBackdrop(p, area, theme, devicePixelRatioF());
    }
    p.setRenderHint(QPainter::Antialiasing);

    // Nothing below the logo shows before the text animation starts.
    const qreal text = m_textRun->currentValue().toReal();
    if (text <= 0)
        return;
    const qreal columnTop = height() / 2.0 - 160;
    qreal y = columnTop + logoSize + 24;

    // The shimmer divider: its highlight turns once per shimmer cycle.
    const qreal dividerWidth = dividerMaxWidth * interval(text, 0.0, 0.45);
    if (dividerWidth > 0) {
        const QRectF bar(area.center().x() - dividerWidth / 2, y, dividerWidth, 2);
        const qreal angle = m_shimmer->currentValue().toReal() * 2 * M_PI;
        const QPointF half(std::cos(angle) * bar.width() / 2, std::sin(angle) * bar.width() / 2);
        QLinearGradient shimmer(bar.center() - half, bar.center() + half);
        const QColor highlight = theme.brandShimmer;
        shimmer.setColorAt(0.0, accent);
        shimmer.setColorAt(0.3, accent);
        shimmer.setColorAt(0.5, highlight);
        shimmer.setColorAt(0.7, accent);
        shimmer.setColorAt(1.0, accent);
        p.setBrush(shimmer);
        p.drawRoundedRect(bar, 1, 1);
    }
    y += 22;

    const QFont productFont = BrandLook::splashFont(38, QFont::Bold, 8);
    const qreal productHeight = QFontMetricsF(productFont).height();
    const qreal productShown = interval(text, 0.3, 0.7);
    p.setFont(productFont);
    p.setPen(BrandLook::withAlpha(theme.onBrandBackdrop, productShown));
    p.drawText(QRectF(0, y + productHeight * 0.6 * (1 - productShown), width(), productHeight),
               Qt::AlignHCenter, BrandLook::productName);
    y += productHeight + 6;

    const QFont companyFont = BrandLook::splashFont(13, QFont::Medium, 4);
    const qreal companyHeight = QFontMetricsF(companyFont).height();
    const qreal companyShown = interval(text, 0.55, 0.95);
    p.setFont(companyFont);
    p.setPen(BrandLook::withAlpha(theme.brandAccentText, companyShown));
    p.drawText(QRectF(0, y + companyHeight * 0.5 * (1 - companyShown), width(), companyHeight),
               Qt::AlignHCenter, QStringLiteral("BRACKETT HARVEST GROUP"));
    y += companyHeight + 24;

    // Pulsing dots: each lights up a third of a cycle after the one before.
    const QColor resting = theme.brandDotResting;
    const qreal cycle = m_dots->currentValue().toReal();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        const qreal phase = qBound(0.0, cycle - i / 3.0, 1.0);
        QColor dot = blend(resting, accent, std::sin(phase * M_PI));
        dot.setAlphaF(dot.alphaF() * companyShown);
        p.setBrush(dot);
        p.drawEllipse(QPointF(area.center().x() + (i - 1) * 16, y + 4), 4, 4);
    }

    p.setFont(BrandLook::splashFont(11, QFont::Normal, 2));
    p.setPen(BrandLook::withAlpha(theme.onBrandBackdrop, companyShown));
    p.drawText(QRectF(0, height() - 24 - 16, width(), 16), Qt::AlignHCenter | Qt::AlignBottom,
               QStringLiteral(TARNEL_VERSION));
}

#include "moc_SplashScreen.cpp"
