#pragma once

#include <QDialog>

class ImagePager;
class PhotoGalleryModel;

// The pictures of a photo gallery full screen, one page each, starting at the gallery's current picture;
// each page turned makes that picture the gallery's current one. The close button or Esc closes it.
class PhotoGalleryViewer : public QDialog {
    Q_OBJECT
public:
    PhotoGalleryViewer(PhotoGalleryModel *model, QWidget *parent);

    ImagePager *pager() const { return m_pager; }

private:
    ImagePager *m_pager;
};
