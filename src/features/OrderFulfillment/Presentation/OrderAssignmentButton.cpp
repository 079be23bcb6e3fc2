/*
 * Offers the users an order can be given to and sends the choice to the server. A press runs
 * openDialog(), which fetches the users and shows userSelectionDialog(); a card's button there
 * runs assign(), which asks for confirmation, sends the assignment and closes the dialog once it
 * is accepted. The button's own text follows the shared order-by-id state through showState().
 * Both coroutines can be overtaken by the closing of the page or the dialog, so they hold
 * QPointers and test them after a wait.
 */
#include "OrderAssignmentButton.h"

#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "features/OrderFulfillment/State/OrderAssignee.h"
#include "features/OrderFulfillment/State/OrderAssignment.h"
#include "lib/ui/ElidedLabel.h"
#include "lib/ui/MessageDialog.h"
#include "lib/ui/SheetFit.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The dialog's width from a screen this wide; below it, the narrow one.
constexpr int wideDialogFrom = 800;
// On a screen this wide or narrower the button stands under the name.
constexpr int buttonUnderNameUpTo = 400;

// The user choice: as wide as the screen allows and 60 % of its height, the cards scrolling inside.
class UserSelectionDialog : public QDialog {
public:
    using QDialog::QDialog;
    // Overrides what the layout would answer, so the height does not depend on the width and the
    // share of the window from sizeHint() stands.
    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override
    {
        // The "screen" is the top-level window around the parent; without a parent the layout's
        // own height is used.
        const QWidget *screen = parentWidget() ? parentWidget()->window() : nullptr;
        // Multiplied before dividing, because 6 / 10 alone is 0 in integers: a window 900 high
        // gives 540.
        return {QDialog::sizeHint().width(),
                screen ? screen->height() * 6 / 10 : QDialog::sizeHint().height()};
    }
};

QString fullName(const QString &firstName, const QString &lastName)
{
    return firstName + QLatin1Char(' ') + lastName;
}

// One user's card: a person icon, the name and the button or "Assigned".
QWidget *userCard(const QString &name, QWidget *action, bool actionUnderName)
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("assignUserCard"));
    card->setProperty("role", "card");
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(12, 8, 12, 8);
    auto *glyph = new QLabel;
    BrandLook::setGlyph(glyph, QStringLiteral("person"), 24, BrandLook::ink(&AppColorScheme::primary));
    row->addWidget(glyph, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    auto *label = new ElidedLabel(name);
    label->setObjectName(QStringLiteral("assignUserName"));
    texts->addWidget(label);
    row->addLayout(texts, 1);
    // Either way the layout makes the card the parent of `action`, so the caller hands over a
    // widget without a parent and does not delete it.
    if (actionUnderName)
        texts->addWidget(action, 0, Qt::AlignLeft);
    else
        row->addWidget(action);
    return card;
}

} // namespace

// Of `order` only the id is kept, for sending the assignment; the text and the present assignee
// are read from the watched state.
OrderAssignmentButton::OrderAssignmentButton(const BhgOrderModel &order, Assigned onAssigned, QWidget *parent)
    : QWidget(parent), m_orderId(order.id), m_onAssigned(std::move(onAssigned))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("assignUserButton"));
    m_button->setProperty("role", "text");
    connect(m_button, &QPushButton::clicked, this, [this] { Zone::spawn(openDialog()); });
    row->addWidget(m_button);
    m_view = ProviderContainer::current().watch(bhgOrderViewProvider, this, [this] { showState(); });
    // Called once by hand so that the button has its text before the state changes for the first
    // time. It reads m_view and m_button, so both must be set by now.
    showState();
}

void OrderAssignmentButton::showState()
{
    // Without a held order the assignee is an empty text, which counts as nobody, so the button
    // reads "Assign User".
    const std::optional<BhgOrderModel> &order = m_view->state().valueOrNone();
    const QString assignedTo = order ? order->assignedTo : QString();
    m_button->setText(OrderAssignee::isNobody(assignedTo) ? QStringLiteral("Assign User")
                                                          : QStringLiteral("re-assign"));
}

QCoro::Task<> OrderAssignmentButton::openDialog()
{
    QPointer<OrderAssignmentButton> self(this);
    const std::optional<BhgOrderModel> &order = m_view->state().valueOrNone();
    // Worked out before the wait: `order` refers into the state, which may have changed by the
    // time the users arrive. The dialog therefore shows the assignee as of the press.
    const qint64 assignee = OrderAssignee::number(order ? order->assignedTo : QString());
    CCommon::showBusyOverlay(QStringLiteral("Loading..."));
    QList<MobileUserModel> users;
    bool failed = false;
    try {
        QCoro::Task<QList<MobileUserModel>> listing = OrderAssignment::assignableUsers();
        users = co_await std::move(listing);
    } catch (const std::exception &) {
        // The failure is just noted here, so the overlay comes down at one place for both outcomes
        // before anything else is shown.
        failed = true;
    }
    CCommon::dismissBusyOverlay();
    // `self` is tested first, since isVisible() may not be called on a deleted button. A button
    // hidden during the wait opens no dialog over whatever has taken its place.
    if (!self || !isVisible())
        co_return;
    if (failed) {
        CCNotifiers(this).showErrorMessage(BhgOrderView::LoadFailed);
        co_return;
    }
    userSelectionDialog(users, assignee)->open();
}

QDialog *OrderAssignmentButton::userSelectionDialog(const QList<MobileUserModel> &users, qint64 assignee)
{
    auto *dialog = new UserSelectionDialog(window());
    dialog->setObjectName(QStringLiteral("userSelectionDialog"));
    // Closing deletes the dialog, so code that runs later must reach it through a QPointer such as
    // `guard`.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Select a user to assign"));
    const int screenWidth = window()->width();
    const bool underName = screenWidth <= buttonUnderNameUpTo;
    QPointer<QDialog> guard(dialog);
    // Makes a button without a parent, which its card adopts. The click handler keeps its own
    // copies of `guard` and `user`, because the dialog outlasts this call and the caller's list.
    // With `this` as context the connection ends with the assignment button.
    auto assignButton = [&](const char *name, const QString &text, const MobileUserModel &user) {
        auto *button = new QPushButton(text);
        button->setObjectName(QLatin1String(name));
        button->setProperty("role", "text");
        connect(button, &QPushButton::clicked, this,
                [this, guard, user] { Zone::spawn(assign(guard, user)); });
        return button;
    };

    auto *column = new QVBoxLayout(dialog);
    column->addWidget(BrandLook::label(QStringLiteral("Select a user to assign"),
                                       BrandLook::textFont(18, QFont::Bold), &AppColorScheme::onSurface));
    auto *cards = new QWidget;
    auto *list = new QVBoxLayout(cards);
    list->setContentsMargins(0, 0, 0, 0);
    const UserInfoModel me = OrderAssignment::signedInUser();
    QWidget *mine = nullptr;
    // When the order is already the signed-in user's, their card has a plain label in the button's
    // place, so they cannot assign it to themselves again.
    if (me.ID == assignee) {
        auto *assigned = BrandLook::label(QStringLiteral("Assigned"), BrandLook::textFont(12),
                                          &AppColorScheme::onSurfaceVariant);
        assigned->setObjectName(QStringLiteral("assignedToMeLabel"));
        mine = assigned;
    } else if (OrderAssignment::canAssignToSelf(me)) {
        mine = assignButton("assignToMeButton", QStringLiteral("Assign to Me"),
                            OrderAssignment::asOfferedUser(me));
    } else {
        mine = new QWidget; // nobody signed in: nothing to offer
    }
    // The signed-in user's card comes first; the others follow in the order of the given list.
    list->addWidget(userCard(fullName(me.FirstName, me.LastName) + QStringLiteral(" (me)"), mine, underName));
    for (const MobileUserModel &user : users)
        list->addWidget(userCard(fullName(user.FirstName, user.LastName),
                                 assignButton("assignButton", QStringLiteral("Assign"), user), underName));
    // The scroll area stretches `cards` to its own height; this takes up the spare room, so a few
    // cards stay together at the top.
    list->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(cards);
    column->addWidget(scroll, 1);
    auto *close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("userSelectionClose"));
    close->setProperty("role", "text");
    connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    column->addWidget(close, 0, Qt::AlignRight);
    // A window 800 wide asks for 740, one of 799 for 360. At 400 or less the cards also have their
    // button under the name.
    SheetFit::keepWithinWindow(dialog, screenWidth >= wideDialogFrom ? 740 : 360);
    return dialog;
}

// Both parameters are taken by value, so the coroutine has its own copies after a suspension, when
// a caller's variables may be gone.
QCoro::Task<> OrderAssignmentButton::assign(QPointer<QDialog> dialog, MobileUserModel user)
{
    QPointer<OrderAssignmentButton> self(this);
    const QString name = fullName(user.FirstName, user.LastName);
    const QList<MessageDialog::Button> buttons{
        {QStringLiteral("Ok"), QStringLiteral("assignConfirmOk"), MessageDialog::Role::Accept},
        {QStringLiteral("Cancel"), QStringLiteral("assignConfirmCancel"), MessageDialog::Role::Reject}};
    const QString title = QStringLiteral("Assign User");
    const QString question = QStringLiteral("Assign ") + name + QLatin1Char('?');
    QCoro::Task<int> asking = MessageDialog::ask(dialog, title, question, buttons);
    const int answer = co_await std::move(asking);
    // 0 stands for "Ok", the first entry of `buttons`, so the order of that list matters. If the
    // dialog was closed while the question stood, nothing is sent.
    if (answer != 0 || !dialog)
        co_return;
    CCommon::showBusyOverlay(QStringLiteral("Loading..."));
    BaseResult result;
    bool failed = false;
    try {
        QCoro::Task<BaseResult> assigning = OrderAssignment::assign(m_orderId, user.ID);
        result = co_await std::move(assigning);
    } catch (const std::exception &) {
        failed = true;
    }
    CCommon::dismissBusyOverlay();
    if (!dialog)
        co_return;
    // Status 1 is the one that counts as success. An exception gives the general load message, any
    // other status the server's own.
    if (failed || result.Status != 1) {
        // A refusal says why; the dialog stays for another try.
        CCNotifiers(self.data()).showErrorMessage(failed ? BhgOrderView::LoadFailed : result.Message);
        co_return;
    }
    // The callback belongs to the assignment button, so it runs only while that still exists; the
    // dialog is closed either way.
    if (self && m_onAssigned)
        m_onAssigned(user);
    dialog->accept();
    CCNotifiers(self.data()).showSuccessMessage(QStringLiteral("Order successfully assigned to ") + name);
}

#include "moc_OrderAssignmentButton.cpp"
