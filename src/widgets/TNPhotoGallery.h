#pragma once

#include "PhotoGalleryViewer.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class ImagePager;
class PhotoGalleryModel;
class QLabel;
class QListView;

// The pictures of one record, a column 300 wide: a 300 x 300 pager, and when there is more than one
// picture a counter on it and a row of thumbnails below (a tap slides the pager there). A tap on the pager
// opens the pictures full screen. A record without pictures shows the server's "no image available" one.
class TNPhotoGallery : public QWidget {
    Q_OBJECT
public:
    // `imageUrls` are the pictures' thumbnail URLs (a missing one as ""), in order. Reads the stored server
    // address once, for the placeholder.
    explicit TNPhotoGallery(const QStringList &imageUrls, QWidget *parent = nullptr);

    PhotoGalleryModel &model() const { return *m_model; }
    // The full-screen viewer while it is open.
    PhotoGalleryViewer *viewer() const { return m_viewer; }

private:
    void openViewer();
    void showCurrent(int row);

    PhotoGalleryModel *m_model;
    ImagePager *m_pager;
    QLabel *m_counter;
    QListView *m_thumbnails;
    QPointer<PhotoGalleryViewer> m_viewer;
};
