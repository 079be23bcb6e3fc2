#pragma once

#include "core/imagehelper/NetworkImageCache.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class ProgressRing;

// One picture from a URL through the run's image cache, fitted inside the box the caller gives it: a
// turning ring while it loads, the broken-image picture when it cannot be loaded, and the no-image picture
// for an empty URL (which never starts a download).
class TNImageFromUrl : public QWidget {
    Q_OBJECT
public:
    enum class Shown { NoImage, Loading, Image, BrokenImage };

    explicit TNImageFromUrl(const QString &url, QWidget *parent = nullptr);

    const QString &url() const { return m_url; }
    Shown shown() const { return m_shown; }
    QSize sizeHint() const override { return {48, 48}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void display(Shown what, QImage image = {});
    void showLookup(const NetworkImageCache::Lookup &lookup);

    QString m_url;
    Shown m_shown = Shown::NoImage;
    QImage m_image;
    QPointer<NetworkImageCache> m_cache;
    ProgressRing *m_ring;
};
