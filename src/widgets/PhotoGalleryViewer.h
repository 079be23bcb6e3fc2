#pragma once

#include "FullWindowView.h"

class ImagePager;
class PhotoGalleryModel;

// The pictures of a photo gallery over the whole window, one page each, starting at the gallery's current
// picture; each page turned makes that picture the gallery's current one.
class PhotoGalleryViewer : public FullWindowView {
    Q_OBJECT
public:
    PhotoGalleryViewer(PhotoGalleryModel *model, QWidget *parent);

    ImagePager *pager() const { return m_pager; }

private:
    ImagePager *m_pager;
};
