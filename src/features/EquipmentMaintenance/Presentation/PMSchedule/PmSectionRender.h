#pragma once

#include "features/EquipmentMaintenance/Model/EmPMSectionModel.h"

#include <QWidget>

class PmImageViewer;
class PmValueBox;
class QVBoxLayout;

// One procedure section drawn read-only, as its type's content says. A section of an unrecognised type,
// or whose content says nothing to draw, takes no space. A double click on a picture opens it full window.
class PmSectionRender : public QWidget {
    Q_OBJECT
public:
    explicit PmSectionRender(const EmPMSectionModel &section, QWidget *parent = nullptr);

    // Where a reading would be written, showing its unit or a placeholder.
    static PmValueBox *readingBox(QWidget *parent);

    bool drawsNothing() const { return m_nothing; }
    PmImageViewer *viewer() const { return m_viewer; }

private:
    void addHeader(const QString &content);
    void addText(const QString &content);
    void addChecklist(const QString &content);
    void addCallout(const QString &content);
    void addCapture(const QString &type, const QString &content);
    void addImage(const EmPMSectionModel &section);
    void addDivider(const QString &content);
    void openViewer(const QImage &picture, const QString &caption);

    QVBoxLayout *m_column;
    bool m_nothing = false;
    PmImageViewer *m_viewer = nullptr;
};
