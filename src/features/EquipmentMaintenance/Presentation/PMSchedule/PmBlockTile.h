#pragma once

#include "features/EquipmentMaintenance/Model/EmPMSectionModel.h"
#include "features/EquipmentMaintenance/Model/PmSectionContent.h"

#include <QCoroTask>
#include <QFrame>

#include <functional>

struct ImageUploadModel;
class FormTextArea;
class FormTextField;
class PmCalloutBox;
class PmCaptureBox;
class PmDividerRule;
class PmPictureView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// One section in the builder: a header (the type's icon and label, the callout's level badge, the drag handle
// and the remove control) over the editor of its type. The editing state is made once from the section; every
// change writes the section back at once, in its type's content format, as a copy with only the changed
// fields replaced.
class PmBlockTile : public QFrame {
    Q_OBJECT
public:
    using Changed = std::function<void(const EmPMSectionModel &section)>;
    // A picture taken into a section is shrunk to fit this box and stored as a JPEG of this quality.
    static constexpr QSize pictureBox{1280, 1280};
    static constexpr int pictureQuality = 85;

    PmBlockTile(const EmPMSectionModel &section, Changed onChanged, std::function<void()> onRemove,
                QWidget *parent = nullptr);

    QToolButton *dragHandle() const { return m_handle; }

private:
    void buildHeader(QVBoxLayout *column, std::function<void()> onRemove);
    void buildTextBody(QVBoxLayout *column);
    void buildChecklist(QVBoxLayout *column);
    void addChecklistRow(const QString &text);
    void renumberChecklist();
    void buildCallout(QVBoxLayout *column);
    void buildMeasurement(QVBoxLayout *column);
    void buildNumberField(QVBoxLayout *column);
    void buildImage(QVBoxLayout *column);
    void showPicture();
    void openUpload();
    QCoro::Task<> takePicture(ImageUploadModel saved);
    void write(const EmPMSectionModel::Changes &changes);
    void writeChecklist();
    void writeCallout();
    // The callout's badge: the level in capitals on the level's badge colours.
    void showLevel();
    void writeMeasurement();
    void writeNumberField();

    EmPMSectionModel m_section;
    Changed m_onChanged;
    QToolButton *m_handle = nullptr;
    QLabel *m_badge = nullptr;

    // The editing state, made once from the section.
    FormTextField *m_contentField = nullptr; // header, divider
    FormTextArea *m_contentArea = nullptr;   // text
    PmDividerRule *m_rule = nullptr;
    QVBoxLayout *m_checklistRows = nullptr;
    QList<QLineEdit *> m_checklistCtrls;
    QString m_level;
    QComboBox *m_levelChooser = nullptr;
    FormTextArea *m_calloutTextCtrl = nullptr;
    PmCalloutBox *m_calloutPreview = nullptr;
    PmSectionContent::Measurement m_measure;
    PmSectionContent::NumberField m_number;
    PmCaptureBox *m_capturePreview = nullptr;
    QPushButton *m_addPicture = nullptr;
    QWidget *m_pictureArea = nullptr;
    PmPictureView *m_picture = nullptr;
    FormTextField *m_imgDescCtrl = nullptr;
};
