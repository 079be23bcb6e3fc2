/*
 * Shows one of four states, each set through display(), which keeps the state, the picture and the
 * ring's visibility in step and asks for a repaint. The constructor looks the URL up in the shared
 * cache, and the cache's loaded and failed signals later move the widget on from Loading.
 */
#include "TNImageFromUrl.h"

#include "NetworkImagePaint.h"
#include "lib/ui/ProgressRing.h"

#include <QPainter>

namespace {
constexpr int loadingRingSize = 24;
} // namespace

TNImageFromUrl::TNImageFromUrl(const QString &url, QWidget *parent)
    : QWidget(parent), m_url(url), m_ring(new ProgressRing(loadingRingSize, 2.5, {}, this))
{
    setObjectName(QStringLiteral("networkImage"));
    m_ring->setObjectName(QStringLiteral("networkImageLoading"));
    m_ring->hide();
    // An empty URL leaves m_shown at NoImage and m_cache null, with no signal connected, so the
    // state never changes again.
    if (m_url.isEmpty())
        return;
    m_cache = &ProviderContainer::current().read(networkImageCacheProvider);
    connect(m_cache, &NetworkImageCache::loaded, this, [this](const QString &loaded) {
        // The cache serves other widgets too, so signals for other URLs are passed over. The
        // handler gets only the URL and fetches the picture itself.
        if (loaded == m_url && m_cache)
            showLookup(m_cache->fetch(m_url));
    });
    connect(m_cache, &NetworkImageCache::failed, this, [this](const QString &failed) {
        if (failed == m_url)
            display(Shown::BrokenImage);
    });
    showLookup(m_cache->fetch(m_url));
}

void TNImageFromUrl::showLookup(const NetworkImageCache::Lookup &lookup)
{
    switch (lookup.status) {
    case NetworkImageCache::Status::Ready:
        display(Shown::Image, lookup.image);
        break;
    case NetworkImageCache::Status::Loading:
        display(Shown::Loading);
        break;
    case NetworkImageCache::Status::Failed:
        display(Shown::BrokenImage);
        break;
    }
}

void TNImageFromUrl::display(Shown what, QImage image)
{
    m_shown = what;
    // Every state but Image comes with the default empty QImage, which releases the picture held
    // before.
    m_image = std::move(image);
    m_ring->setVisible(what == Shown::Loading);
    update();
}

void TNImageFromUrl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_ring->move(rect().center() - m_ring->rect().center());
}

void TNImageFromUrl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    switch (m_shown) {
    case Shown::Image:
        NetworkImagePaint::drawContained(painter, rect(), m_image);
        break;
    case Shown::NoImage:
        NetworkImagePaint::drawContained(painter, rect(), NetworkImagePaint::Asset::NoImage);
        break;
    case Shown::BrokenImage:
        NetworkImagePaint::drawContained(painter, rect(), NetworkImagePaint::Asset::BrokenImage);
        break;
    // The ring is a child widget and paints itself.
    case Shown::Loading:
        break;
    }
}

#include "moc_TNImageFromUrl.cpp"
