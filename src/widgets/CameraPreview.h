#pragma once

#include <QImage>
#include <QWidget>

class CameraFrameSource;

// The live picture of a camera, scaled to cover the widget (the overflow cut off, centred).
class CameraPreview : public QWidget {
    Q_OBJECT
public:
    explicit CameraPreview(CameraFrameSource *source, QWidget *parent = nullptr);

    // The newest frame; null before the first one.
    const QImage &lastFrame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_frame;
};
