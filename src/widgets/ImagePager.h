#pragma once

#include <QListView>

class PhotoGalleryModel;
class QPropertyAnimation;

// The pictures of a photo gallery side by side, one page each, the picture fitted inside its page.
// A drag moves the pages and settles on the nearest one (a drag of a fifth of a page turns it), the arrow
// keys turn pages, and a press released without a drag is a tap. No zoom and no pan.
class ImagePager : public QListView {
    Q_OBJECT
public:
    explicit ImagePager(PhotoGalleryModel *model, QWidget *parent = nullptr);

    int page() const { return m_page; }
    // Moves to `page`: slid over 300 ms (ease in and out) or at once.
    void showPage(int page, bool animated);
    // Pages move only by showPage and drags, never to follow the item view's current index.
    void scrollTo(const QModelIndex &, ScrollHint = EnsureVisible) override {}

Q_SIGNALS:
    // The page most in view changed (also part-way through a slide).
    void pageChanged(int page);
    void tapped();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int pageWidth() const;
    void trackPage(int scrollValue);

    QPropertyAnimation *m_slide;
    int m_page = 0;
    bool m_relayout = false;
    // The press of a drag or tap under way.
    std::optional<QPoint> m_pressAt;
    int m_pressValue = 0;
    bool m_dragging = false;
};
