#pragma once

#include <QCoroTask>
#include <QImage>
#include <QWidget>

// A section's picture from its data URI, decoded on a worker, drawn with corners of radius 8: across the
// width at its own proportions (the renderer) or cropped to fill a fixed height (the editor). Bytes that
// are no picture, and text that is no data URI, show the broken-image box 160 px high.
class PmPictureView : public QWidget {
    Q_OBJECT
public:
    enum class Fit { Proportional, Cropped };
    static constexpr int boxHeight = 160;

    PmPictureView(Fit fit, QWidget *parent = nullptr);

    void setUri(const QString &uri);
    // The decoded picture; null while decoding and when broken.
    const QImage &picture() const { return m_picture; }
    bool isBroken() const { return m_broken; }

Q_SIGNALS:
    void decoded();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    // The height follows the width by a fixed height, which every layout and scroll area honours.
    void resizeEvent(QResizeEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QCoro::Task<> decode(QString uri);
    int heightAt(int width) const;

    Fit m_fit;
    QImage m_picture;
    bool m_broken = false;
    int m_request = 0;
};
