#pragma once

#include "EmSectionCard.h"
#include "features/EquipmentMaintenance/Model/EMImageModel.h"

#include <QColor>
#include <QCoroTask>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>

#include <functional>

class QLabel;
class QPushButton;
class ReorderableList;

// The pictures section of a registry form: "Add Image" while fewer than three, the pictures in a
// reorderable list (the first is the default image), delete after a question, replace by a double click.
// Where the list lives is the owner's: the section reads it and hands every change back.
class RecordImagesSection : public EmSectionCard {
    Q_OBJECT
public:
    struct Options {
        std::function<QList<EMImageModel>()> images;
        // A new order, or a picture fewer.
        std::function<void(QList<EMImageModel>)> setImages;
        std::function<void(const EMImageModel &)> add;
        // In place of the picture of the same UUID.
        std::function<void(const EMImageModel &)> update;
        QString deleteTitle = QStringLiteral("Remove Image");
        QString deleteMessage = QStringLiteral("Are you sure you want to remove this image?");
        // False: a picture goes at once, without the question.
        bool confirmDelete = true;
        // True: a picture without a file name shows "Image " and its place counted from 1.
        bool numberUnnamed = false;
        // "" keeps the delete button without a tooltip.
        QString deleteToolTip = QStringLiteral("Remove");
        // The side of a picture's square.
        int pictureSide = 50;
        // Images (2/3)
        std::function<QString(qsizetype count)> title;
    };

    explicit RecordImagesSection(Options options, QWidget *parent = nullptr);

    // The outlined count of pictures beside a form's save button ("imageCountLabel").
    static QLabel *countLabel();

    // Shows the owner's list as it is now.
    void refresh();

private:
    void openUpload(int row);
    QCoro::Task<> decode(QString fileData);

    Options m_options;
    QPushButton *m_add;
    ReorderableList *m_list;
    QHash<QString, QImage> m_thumbnails; // by the picture's Base64 text
    QSet<QString> m_decoding;
};
