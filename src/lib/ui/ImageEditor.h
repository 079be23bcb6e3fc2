#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QWidget>

class QLabel;
class QRubberBand;

// A small picture editor: rotate, flip and crop (drag a frame over the picture, then "Crop"). "Done" shows
// "Changes are being applied" while the result renders on a worker thread, then emits `completed` with
// JPEG data of quality 100 that fits within 2000 x 2000; "Cancel" emits `cancelled`.
class ImageEditor : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxSide = 2000;

    explicit ImageEditor(const QByteArray &picture, QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    // The picture as the editor hands it back: scaled down to fit maxSide when larger, JPEG quality 100.
    static QByteArray render(const QImage &picture);

Q_SIGNALS:
    void completed(const QByteArray &jpeg);
    void cancelled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setPicture(QImage picture);
    void showPicture();
    // The part of the picture under the drawn frame (picture pixels).
    QRect selectionInPicture() const;
    void finish();

    QImage m_picture;
    QLabel *m_canvas;
    QLabel *m_busy;
    QRubberBand *m_band;
    QPoint m_dragStart;
    QRect m_shownArea; // where the picture is drawn on the canvas
    QList<QWidget *> m_tools;
};
