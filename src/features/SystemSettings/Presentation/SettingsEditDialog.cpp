/*
 * Asks for one line of text in a dialog and passes the answer to a callback. edit() is the way in,
 * as the constructor is private: it builds the dialog, connects the callback to accepted() and
 * opens the dialog without blocking. The callback hangs on accepted() alone, so Cancel or Esc
 * drops the text.
 */
#include "SettingsEditDialog.h"

#include "lib/ui/MessageDialog.h"
#include "lib/zone/Zone.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SettingsEditDialog::SettingsEditDialog(QWidget *parent, const QString &title, const QString &text,
                                       Keyboard keyboard)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("settingsEditDialog"));
    setWindowTitle(title);
    // The dialog deletes itself once closed, so the pointer edit() returns must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    // Shown inside too: a frameless or full-screen window has no title bar to carry it.
    auto *heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("dialogTitle"));
    QFont headingFont = heading->font();
    headingFont.setPixelSize(20);
    headingFont.setWeight(QFont::DemiBold);
    heading->setFont(headingFont);
    layout->addWidget(heading);
    m_field = new QLineEdit(text, this);
    m_field->setObjectName(QStringLiteral("editField"));
    // The hints steer an on-screen keyboard; they do not filter what a physical one types, so a
    // Number field can still hand over letters.
    switch (keyboard) {
    case Keyboard::Number:
        m_field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        break;
    case Keyboard::Url:
        m_field->setInputMethodHints(Qt::ImhUrlCharactersOnly);
        break;
    case Keyboard::Text:
        break;
    }
    m_field->setMinimumWidth(320);
    layout->addWidget(m_field);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    MessageDialog::styleButton(cancel, MessageDialog::Role::Reject);
    auto *save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("saveButton"));
    MessageDialog::styleButton(save, MessageDialog::Role::Accept);
    save->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    m_field->setFocus();
}

SettingsEditDialog *SettingsEditDialog::edit(QWidget *parent, const QString &title, const QString &text,
                                             Keyboard keyboard, std::function<void(const QString &)> onSave)
{
    auto *dialog = new SettingsEditDialog(parent, title, text, keyboard);
    // The text is read and trimmed at the moment of saving: " 8080 " arrives as "8080", and a
    // field of blanks as an empty string, which onSave has to handle. With the dialog as context,
    // the connection ends with it.
    connect(dialog, &QDialog::accepted, dialog,
            Zone::wrap([dialog, onSave = std::move(onSave)] { onSave(dialog->m_field->text().trimmed()); }));
    dialog->open();
    return dialog;
}

#include "moc_SettingsEditDialog.cpp"
