/*
 * Builds a modal form from a list of field descriptions and passes what was typed to a callback.
 * The constructor makes one input per description, in order, and save() collects the texts in that
 * same order, so the callback can match them by position. The dialog knows nothing of how a row is
 * stored: the callback's answer alone decides whether it closes or stays open with an error
 * message.
 */
#include "SpecRowDialog.h"

#include "core/CCNotifiers.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MessageDialog.h"
#include "widgets/BrandLook.h"
#include "widgets/FormTextField.h"
#include "widgets/ToggleSwitch.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

SpecRowDialog::SpecRowDialog(const QString &title, const QList<SpecRowFields::Field> &fields,
                             const QStringList &texts, std::optional<bool> flag, Save onSave, QWidget *parent)
    : QDialog(parent), m_onSave(std::move(onSave))
{
    setObjectName(QStringLiteral("specRowDialog"));
    setWindowTitle(title);
    setAttribute(Qt::WA_QuitOnClose, false);
    // The dialog deletes itself once closed, so its creator allocates it with `new` and must not
    // use the pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setSpacing(10);
    for (int i = 0; i < fields.size(); ++i) {
        const SpecRowFields::Field field = fields[i];
        // The check captures its own copy of `field`, since it runs long after this loop variable
        // is gone.
        auto *input = new FormTextField(field.label, field.icon, field.label, [field](const QString &text) {
            return SpecRowFields::fieldError(field, text);
        });
        input->setCheckWhileTyping(false);
        // value() gives an empty string when `texts` is shorter than `fields`, so missing texts
        // leave empty inputs.
        input->setText(texts.value(i));
        if (field.kind != SpecRowFields::Kind::Text)
            input->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        m_fields << input;
        column->addWidget(input);
    }
    // Without a flag no switch is made and `m_switch` stays null, which save() reports as false.
    if (flag) {
        auto *frame = new QFrame;
        frame->setObjectName(QStringLiteral("vfdFrame"));
        followTheme(frame, [frame](const AppTheme &theme) {
            frame->setStyleSheet(QStringLiteral("#vfdFrame { border: 1px solid %1; border-radius: 8px; }")
                                     .arg(AppThemeBuilder::css(theme.colors.outline)));
        });
        auto *row = new QHBoxLayout(frame);
        m_switch = new ToggleSwitch(QStringLiteral("VFD Installed"));
        m_switch->setObjectName(QStringLiteral("VFD Installed"));
        m_switch->setChecked(*flag);
        row->addWidget(m_switch);
        column->addWidget(frame);
    }
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);

    auto *heading = BrandLook::label(title, BrandLook::textFont(18, QFont::Bold), &AppColorScheme::onSurface);
    heading->setObjectName(QStringLiteral("specDialogTitle"));
    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("specDialogCancel"));
    MessageDialog::styleButton(cancel, MessageDialog::Role::Reject);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *saveButton = new QPushButton(QStringLiteral("Save"));
    BrandLook::setIcon(saveButton, QStringLiteral("save"), BrandLook::ink(&AppColorScheme::primary));
    saveButton->setObjectName(QStringLiteral("specDialogSave"));
    MessageDialog::styleButton(saveButton, MessageDialog::Role::Accept);
    connect(saveButton, &QPushButton::clicked, this, &SpecRowDialog::save);
    auto *actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(cancel);
    actions->addWidget(saveButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(scroll, 1);
    layout->addLayout(actions);

    // The window is the screen the form is shown on.
    const int screenWidth = parent ? parent->window()->width() : 800;
    // A window 1000 wide gives 560, one of 400 gives 368, and one of 300 gives 280, because 268
    // would fall below the minimum.
    setFixedWidth(screenWidth >= 800 ? 560 : std::max(screenWidth - 32, 280));
    // The height leaves 64 free in the parent's window, up to 640: a window 600 high gives 536.
    // Longer forms scroll.
    resize(width(), parent ? std::min(640, parent->window()->height() - 64) : 640);
}

void SpecRowDialog::save()
{
    bool valid = true;
    QStringList texts;
    for (FormTextField *field : m_fields) {
        // validate() stands on the left so that it runs for each field. The other way round, the
        // first bad field would stop the rest from showing their errors.
        valid = field->validate() && valid;
        texts << field->text();
    }
    if (!valid)
        return;
    // The callback runs while the dialog is still open, so after a failure the typed texts are
    // kept and the user can try again.
    if (const std::optional<QString> failure = m_onSave(texts, m_switch && m_switch->isChecked())) {
        CCNotifiers(this).showErrorMessage(*failure);
        return;
    }
    accept();
}

#include "moc_SpecRowDialog.cpp"
