/*
 * Provides a reusable form dialog whose content is given by a list of fields and a save callback.
 * The constructor builds one text field per entry and keeps them in that order, run() opens the
 * dialog and waits for it, and trySave() closes it only when the checks pass and the callback
 * reports success. The sheet knows nothing of what its texts mean.
 */
#include "OrderInfoSheet.h"

#include "core/CCNotifiers.h"
#include "lib/ui/SheetFit.h"
#include "widgets/BrandLook.h"

#include <QCoroSignal>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

OrderInfoSheet::OrderInfoSheet(QWidget *context, const QString &objectName, const QString &title,
                               const QList<Field> &fields, Save save)
    : QDialog(context ? context->window() : nullptr), m_save(std::move(save))
{
    setObjectName(objectName);
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(true);
    setWindowTitle(title);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    auto *heading = BrandLook::label(title, BrandLook::textFont(18, QFont::Bold), &AppColorScheme::onSurface);
    heading->setObjectName(QStringLiteral("infoSheetTitle"));
    column->addWidget(heading);
    for (const Field &field : fields) {
        auto *edit = new FormTextField(QString::fromLatin1(field.objectName), QString::fromLatin1(field.icon),
                                       QString::fromLatin1(field.label), field.check);
        // Leaves the checking to trySave(), so a half-typed text is not marked as wrong.
        edit->setCheckWhileTyping(false);
        edit->lineEdit()->setInputMethodHints(field.keyboard);
        edit->setText(field.text);
        m_fields.append(edit);
        column->addWidget(edit);
    }
    column->addSpacing(8);
    auto *saveButton = new QPushButton(QStringLiteral("Save"));
    saveButton->setObjectName(QStringLiteral("infoSaveButton"));
    saveButton->setProperty("role", "filled");
    saveButton->setFixedHeight(48);
    connect(saveButton, &QPushButton::clicked, this, &OrderInfoSheet::trySave);
    column->addWidget(saveButton);

    // The longest sheet scrolls when it does not fit.
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    SheetFit::keepWithinWindow(this, 460, content);
    // The sheet opens with the cursor in its first field, as the client picker opens in its search.
    if (!m_fields.isEmpty())
        m_fields.first()->lineEdit()->setFocus();
}

// Takes over the sheet: it is scheduled for deletion once finished, so the caller must not use the
// pointer afterwards. The QPointer covers a sheet already deleted with its parent window.
QCoro::Task<> OrderInfoSheet::run(OrderInfoSheet *sheet)
{
    QPointer<OrderInfoSheet> dialog(sheet);
    dialog->open();
    co_await qCoro(dialog.data(), &QDialog::finished);
    if (dialog)
        dialog->deleteLater();
}

void OrderInfoSheet::trySave()
{
    bool valid = true;
    // validate() stands before the && so that it runs for each field even after one has failed.
    // The other way round, only the first bad field would show its error.
    for (FormTextField *field : m_fields)
        valid = field->validate() && valid;
    if (!valid)
        return;
    QStringList texts;
    for (FormTextField *field : m_fields)
        texts << field->text();
    // On false the dialog stays open with the typed texts, so the user can press "Save" again.
    if (!m_save(texts)) {
        CCNotifiers(parentWidget())
            .showErrorMessage(QStringLiteral("The order is still loading. Please save again in a moment."));
        return;
    }
    accept();
}

#include "moc_OrderInfoSheet.cpp"
