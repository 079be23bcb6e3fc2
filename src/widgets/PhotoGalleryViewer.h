#pragma once

#include <QDialog>

class ImagePager;
class PhotoGalleryModel;

// The pictures of a photo gallery over the whole window, one page each, starting at the gallery's current
// picture; each page turned makes that picture the gallery's current one. The close button or Esc closes it.
// It covers its parent's window and follows it when the window is resized.
class PhotoGalleryViewer : public QDialog {
    Q_OBJECT
public:
    PhotoGalleryViewer(PhotoGalleryModel *model, QWidget *parent);

    ImagePager *pager() const { return m_pager; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void coverWindow();

    ImagePager *m_pager;
};
