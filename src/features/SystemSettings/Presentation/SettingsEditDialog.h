#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;

// The edit dialog of a settings tile: one field with the focus, "Cancel" and "Save". "Save" (or Enter)
// hands the trimmed text over; nothing is validated here.
class SettingsEditDialog : public QDialog {
    Q_OBJECT
public:
    enum class Keyboard { Url, Number, Text };

    // Opens the dialog window-modal and returns at once; `onSave` runs when "Save" is chosen.
    static SettingsEditDialog *edit(QWidget *parent, const QString &title, const QString &text,
                                    Keyboard keyboard, std::function<void(const QString &)> onSave);

private:
    SettingsEditDialog(QWidget *parent, const QString &title, const QString &text, Keyboard keyboard);

    QLineEdit *m_field;
};
