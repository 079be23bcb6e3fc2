#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;

// A multi-line text field of a form, the twin of FormTextField: the label above, the icon in front,
// `lines` text lines high. Enter starts a new line; Tab moves on to the next field. The text edit carries
// the field's object name (tests type into it).
class FormTextArea : public QWidget {
    Q_OBJECT
public:
    FormTextArea(const QString &objectName, const QString &icon, const QString &label, int lines,
                 QWidget *parent = nullptr);

    QPlainTextEdit *textEdit() const { return m_edit; }
    // The text as typed, line breaks included.
    QString text() const;
    void setText(const QString &text);

private:
    QPlainTextEdit *m_edit;
};
