#include "MessageDialog.h"

#include "SheetFit.h"

#include <QCoroSignal>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// Carries the answer of ask(): the pressed button's index, or -1.
class AnswerRelay : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void answered(int index);
};

MessageDialog::MessageDialog(QWidget *parent, const QString &title, const QString &message,
                             const QList<Button> &buttons)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("messageDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    setWindowTitle(title);
    setMinimumWidth(320);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(16);
    auto *titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("dialogTitle"));
    QFont titleFont = titleLabel->font();
    titleFont.setPixelSize(22);
    titleFont.setWeight(QFont::DemiBold);
    titleLabel->setFont(titleFont);
    titleLabel->setWordWrap(true);
    layout->addWidget(titleLabel);
    auto *messageLabel = new QLabel(message, this);
    messageLabel->setObjectName(QStringLiteral("dialogMessage"));
    messageLabel->setWordWrap(true);
    // A word longer than the window (a name typed without spaces) is cut there; the question around it
    // still wraps into view.
    messageLabel->setMinimumWidth(1);
    layout->addWidget(messageLabel);

    auto *box = new QDialogButtonBox(this);
    const auto defaultRole = std::any_of(buttons.begin(), buttons.end(),
                                         [](const Button &b) { return b.role == Role::Destructive; })
                                 ? Role::Reject
                                 : Role::Accept;
    QPushButton *defaultButton = nullptr;
    for (int i = 0; i < buttons.size(); ++i) {
        const Button &spec = buttons[i];
        auto *button = new QPushButton(spec.text, this);
        button->setObjectName(spec.objectName);
        styleButton(button, spec.role);
        button->setAutoDefault(spec.role != Role::Destructive);
        if (!defaultButton && spec.role == defaultRole)
            defaultButton = button;
        connect(button, &QPushButton::clicked, this, [this, i] {
            m_clickedIndex = i;
            close(); // deletes later, so the handler below still runs on a living dialog
            Q_EMIT buttonClicked(i);
        });
        box->addButton(button, spec.role == Role::Accept   ? QDialogButtonBox::AcceptRole
                               : spec.role == Role::Reject ? QDialogButtonBox::RejectRole
                                                           : QDialogButtonBox::DestructiveRole);
    }
    if (defaultButton) {
        defaultButton->setDefault(true);
        defaultButton->setFocus();
    }
    layout->addWidget(box);
    SheetFit::keepWithinWindow(this, qMax(minimumWidth(), sizeHint().width()));
}

void MessageDialog::styleButton(QPushButton *button, Role role)
{
    button->setFlat(true);
    // The theme's text button, or its danger form.
    button->setProperty("role", role == Role::Destructive ? QStringLiteral("dangerText") : QStringLiteral("text"));
}

QCoro::Task<int> MessageDialog::ask(QWidget *parent, QString title, QString message, QList<Button> buttons)
{
    auto *dialog = new MessageDialog(parent, title, message, buttons);
    // The dialog deletes itself once closed, possibly before a resumption queued on it would run, so the
    // answer travels through a relay that lives as long as this task.
    AnswerRelay relay;
    connect(dialog, &QDialog::finished, &relay,
            [&relay, dialog] { Q_EMIT relay.answered(dialog->clickedIndex()); });
    dialog->open();
    co_return co_await qCoro(&relay, &AnswerRelay::answered);
}

#include "MessageDialog.moc"

#include "moc_MessageDialog.cpp"
