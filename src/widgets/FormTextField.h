#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

// An outlined text field of a form: the label above, the icon in front, its check's text below. The
// check runs on validate() and, once the user has typed, on every change. The line edit carries the
// field's object name (tests type into it); the error label is "<name>_error".
class FormTextField : public QWidget {
    Q_OBJECT
public:
    using Check = std::function<std::optional<QString>(const QString &text)>;

    FormTextField(const QString &objectName, const QString &icon, const QString &label, Check check = {},
                  QWidget *parent = nullptr);

    // A check that fails with the label followed by " is required" for an empty or blank text.
    static Check requiredCheck(const QString &label);

    QLineEdit *lineEdit() const { return m_edit; }
    QString text() const;
    // Replaces the text only when it differs, so the cursor stays where the user is typing.
    void setText(const QString &text);
    void setObjectNames(const QString &objectName);
    void setCheck(Check check) { m_check = std::move(check); }
    // Whether typing checks the field at once (true) or only once validate() has run (false).
    void setCheckWhileTyping(bool on) { m_checkWhileTyping = on; }
    // Runs the check and shows its text; true when it passes.
    bool validate();
    // Checks again if the field is already being checked (its value depends on others).
    void revalidate();
    QString errorText() const;

Q_SIGNALS:
    // Every change made by the user, the whole text, untrimmed.
    void edited(const QString &text);

private:
    QLineEdit *m_edit;
    QLabel *m_error;
    Check m_check;
    bool m_checking = false;
    bool m_checkWhileTyping = true;
};
