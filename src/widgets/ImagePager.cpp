/*
 * Turns a horizontal list view into a pager in which page n starts at scroll value n times the
 * page width. The scroll bar is the centre of it: drags, slides and jumps set its value, and
 * trackPage() derives m_page from that and reports changes. A release hands over to showPage(),
 * which settles the pager on a whole page. A resize changes the page width, so resizeEvent() holds
 * tracking off and puts the kept page back in place.
 */
#include "ImagePager.h"

#include "NetworkImagePaint.h"
#include "core/imagehelper/PhotoGalleryModel.h"
#include "lib/ui/ProgressRing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

constexpr int slideMs = 300;
constexpr int ringSize = 32;

// Each page is the view's whole viewport, showing its picture fitted inside ("contain").
class PageDelegate : public QStyledItemDelegate {
public:
    explicit PageDelegate(QListView *view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return m_view->viewport()->size();
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        using Status = NetworkImageCache::Status;
        switch (Status(index.data(PhotoGalleryModel::StatusRole).toInt())) {
        case Status::Ready:
            NetworkImagePaint::drawContained(*painter, option.rect,
                                             index.data(Qt::DecorationRole).value<QImage>());
            break;
        case Status::Failed:
            NetworkImagePaint::drawContained(*painter, option.rect, NetworkImagePaint::Asset::BrokenImage);
            break;
        case Status::Loading: {
            QRectF ring(0, 0, ringSize, ringSize);
            ring.moveCenter(QRectF(option.rect).center());
            ProgressRing::paint(*painter, ring, option.palette.highlight().color(), 3, 0);
            break;
        }
        }
    }

private:
    QListView *m_view;
};

} // namespace

ImagePager::ImagePager(PhotoGalleryModel *model, QWidget *parent)
    : QListView(parent), m_slide(new QPropertyAnimation(horizontalScrollBar(), "value", this))
{
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setUniformItemSizes(true);
    // Scroll values must count pixels, as all the page arithmetic here multiplies and divides by a
    // width in pixels.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The pager scrolls to its pages itself: a current item set (by the keyboard's arrival) moves nothing.
    setAutoScroll(false);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    setItemDelegate(new PageDelegate(this));
    setModel(model);
    m_slide->setDuration(slideMs);
    m_slide->setEasingCurve(QEasingCurve::InOutCubic);
    // Connected after setModel(), because trackPage() asks the model for its row count.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &ImagePager::trackPage);
}

int ImagePager::pageWidth() const
{
    // At least 1, since callers divide by it and the viewport may have no width yet.
    return qMax(1, viewport()->width());
}

void ImagePager::trackPage(int scrollValue)
{
    // A new layout can shift or clamp the scroll value. Tracking that would overwrite m_page,
    // which resizeEvent() still needs to restore the position.
    if (m_relayout)
        return;
    // Rounds to the page most in view: at a width of 400, value 590 gives page 1 and 610 gives
    // page 2. An empty model gives page 0.
    const int page = qBound(0, qRound(double(scrollValue) / pageWidth()), qMax(0, model()->rowCount() - 1));
    if (page == m_page)
        return;
    m_page = page;
    Q_EMIT pageChanged(page);
}

void ImagePager::showPage(int page, bool animated)
{
    page = qBound(0, page, qMax(0, model()->rowCount() - 1));
    m_slide->stop();
    const int target = page * pageWidth();
    // m_page is left alone here; trackPage() changes it as the slide passes the halfway point.
    // Starting from the current value lets a new slide take over from an interrupted one without a
    // jump.
    if (animated && isVisible()) {
        m_slide->setStartValue(horizontalScrollBar()->value());
        m_slide->setEndValue(target);
        m_slide->start();
        return;
    }
    horizontalScrollBar()->setValue(target);
    // Not sized yet: the page is kept and taken up by the first layout.
    if (m_page != page) {
        m_page = page;
        Q_EMIT pageChanged(page);
    }
}

void ImagePager::resizeEvent(QResizeEvent *event)
{
    m_relayout = true;
    // A running slide aims at a position for the old width. Page 2 lies at 800 when pages are 400
    // wide, but at 1200 when they are 600 wide.
    m_slide->stop();
    QListView::resizeEvent(event);
    doItemsLayout();
    horizontalScrollBar()->setValue(m_page * pageWidth());
    m_relayout = false;
}

void ImagePager::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_slide->stop();
    m_pressAt = event->position().toPoint();
    m_pressValue = horizontalScrollBar()->value();
    m_dragging = false;
}

void ImagePager::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressAt)
        return;
    const int dx = event->position().toPoint().x() - m_pressAt->x();
    // Once a drag, always a drag until release: moving back to the start doesn't turn it into a
    // tap.
    m_dragging = m_dragging || qAbs(dx) >= QApplication::startDragDistance();
    if (m_dragging)
        horizontalScrollBar()->setValue(m_pressValue - dx);
}

void ImagePager::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressAt || event->button() != Qt::LeftButton)
        return;
    const int dx = event->position().toPoint().x() - m_pressAt->x();
    // Counted from where the press began, because m_page may already have changed during the drag.
    const int pressPage = qRound(double(m_pressValue) / pageWidth());
    const bool dragged = m_dragging;
    m_pressAt.reset();
    m_dragging = false;
    if (!dragged) {
        horizontalScrollBar()->setValue(m_pressValue);
        Q_EMIT tapped();
        return;
    }
    // With a width of 400 the threshold is 80: a dx of -80 goes to the next page, 80 to the
    // previous one, and 60 slides back to the page of the press. showPage() clamps at both ends.
    const int turn = pageWidth() / 5;
    showPage(pressPage + (dx <= -turn ? 1 : dx >= turn ? -1 : 0), true);
}

void ImagePager::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click arrives here and sets no m_pressAt, so its release is
    // ignored and a double click taps once.
    event->accept();
}

void ImagePager::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) {
        showPage(m_page + (event->key() == Qt::Key_Right ? 1 : -1), true);
        return;
    }
    // Skips the list view's own key handling, which would move the current item or search by
    // letter. QWidget leaves other keys to the parent.
    QWidget::keyPressEvent(event);
}

void ImagePager::wheelEvent(QWheelEvent *event)
{
    event->ignore(); // the page around the gallery scrolls instead
}

#include "moc_ImagePager.cpp"
