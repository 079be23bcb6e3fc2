#pragma once

#include "core/models/BaseResult.h"
#include "core/models/ImageUploadModel.h"

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class ProgressRing;

// The full-screen page that takes or chooses one picture, lets the user edit and describe it, and hands
// it to the opener's save callback; it closes only when the callback answers Status 1. It never talks to
// the server itself. A chosen file whose bytes are not a picture is refused with a message.
class BHGImageUpload : public QWidget {
    Q_OBJECT
public:
    using SaveCallback = std::function<BaseResult(const ImageUploadModel &)>;
    static constexpr int maxDescription = 150;

    BHGImageUpload(const ImageUploadModel &model, SaveCallback onSave, QWidget *parent = nullptr);

    const std::optional<QByteArray> &finalImage() const { return m_finalImage; }
    const QString &fileName() const { return m_fileName; }
    // The decoded picture on show; null while decoding or when the bytes are not a picture.
    const QImage &shownPicture() const { return m_shown; }

private:
    QWidget *buildCard(const ImageUploadModel &model);
    QCoro::Task<> chooseSource();
    QCoro::Task<> pickFromGallery();
    QCoro::Task<> takeWithCamera();
    QCoro::Task<> takeFile(QString path);
    QCoro::Task<> edit();
    QCoro::Task<> showPicture();
    void save();
    void refresh();

    SaveCallback m_onSave;
    std::optional<QByteArray> m_finalImage;
    QString m_fileName;
    bool m_loading = false;
    QImage m_shown;
    int m_decodeRequest = 0;

    QStackedLayout *m_panels;
    QLabel *m_picture;
    ProgressRing *m_progress;
    QLabel *m_nameStrip;
    QPushButton *m_editButton;
    QLineEdit *m_description;
    QLabel *m_counter;
    QPointer<QWidget> m_sheet;
};
