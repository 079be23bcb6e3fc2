#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class CameraFrameSource;
class CameraPreview;
class QLabel;
class QStackedLayout;

// Takes one photo with the device's first camera, pushed as a full-screen route: the shutter closes the
// page with the photo's file path; an error state has a close control (and Esc) that returns nothing.
class NativeCameraPicker : public QWidget {
    Q_OBJECT
public:
    explicit NativeCameraPicker(QWidget *parent = nullptr);
    ~NativeCameraPicker() override;

    QString errorText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showError(const QString &text);
    void takePicture();

    std::unique_ptr<CameraFrameSource> m_source;
    QStackedLayout *m_states;
    QLabel *m_error;
    CameraPreview *m_preview = nullptr;
};
