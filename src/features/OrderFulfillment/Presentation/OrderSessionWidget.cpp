/*
 * Shows an order's activity entries above a form for adding a comment. The constructor builds the
 * fixed parts and watches the order provider. Each change of the order, and each click on the more
 * button, runs showState, which throws away the entry rows and builds them anew from the current
 * order. Typing runs limitLength, which cuts input beyond the limit and updates the counter. The
 * add button starts addComment, a coroutine that checks the text, asks for confirmation and saves;
 * it leaves the entries alone, as these change only through the watched order.
 */
#include "OrderSessionWidget.h"

#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/utils/TextLimit.h"
#include "features/OrderFulfillment/State/OrderComment.h"
#include "lib/ui/BreakingLabel.h"
#include "lib/ui/MessageDialog.h"
#include "lib/ui/WholeLines.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"
#include "widgets/TimeAgoWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Both the number of rows shown while folded and the threshold for the more button: with 5 entries
// the button reads "View more (3 more)", with 2 it is hidden.
constexpr int collapsedCount = 2;

// Builds one row without a parent; adding it to the entries layout gives it one, and showState
// later deletes it together with its labels. Title and remarks stand on the left, time and author
// on the right.
QWidget *entryRow(const BHGOrderSessionModel &entry)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("activityEntry"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    auto *texts = new QVBoxLayout;
    auto *title = BrandLook::label(OrderComment::entryTitle(entry), BrandLook::textFont(12, QFont::Bold),
                                   &AppColorScheme::onSurface);
    title->setObjectName(QStringLiteral("activityTitle"));
    title->setWordWrap(true);
    texts->addWidget(title);
    // Entries without remarks get no second label, so they take no empty line under the title.
    if (!entry.remarks.isEmpty()) {
        // A comment shows whole, however long its words.
        auto *remarks = new BreakingLabel(entry.remarks);
        remarks->setFont(BrandLook::textFont(11));
        BrandLook::setInk(remarks, BrandLook::ink(&AppColorScheme::onSurfaceVariant));
        remarks->setObjectName(QStringLiteral("activityRemarks"));
        remarks->setContentsMargins(6, 0, 0, 0);
        texts->addWidget(remarks);
    }
    // The stretch of 1 gives spare width to the texts, while the time and author column has no
    // stretch of its own.
    layout->addLayout(texts, 1);
    auto *when = new QVBoxLayout;
    when->addWidget(new TimeAgoWidget(entry.createdDate.toString(Qt::ISODate)), 0, Qt::AlignRight);
    auto *author = BrandLook::label(QStringLiteral("— ") + entry.createdByName, BrandLook::textFont(11),
                                    &AppColorScheme::primary);
    author->setObjectName(QStringLiteral("activityAuthor"));
    when->addWidget(author, 0, Qt::AlignRight);
    layout->addLayout(when);
    return row;
}

} // namespace

OrderSessionWidget::OrderSessionWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("orderSessionWidget"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The entries have a layout of their own, so showState can empty it without touching the
    // button and the form below.
    m_entries = new QVBoxLayout;
    column->addLayout(m_entries);
    m_more = new QPushButton(this);
    m_more->setObjectName(QStringLiteral("activityMoreButton"));
    m_more->setProperty("role", "text");
    connect(m_more, &QPushButton::clicked, this, [this] {
        m_expanded = !m_expanded;
        showState();
    });
    column->addWidget(m_more, 0, Qt::AlignLeft);
    column->addWidget(BrandLook::divider(this));

    m_comment = new QPlainTextEdit(this);
    m_comment->setObjectName(QStringLiteral("commentField"));
    m_comment->setPlaceholderText(QStringLiteral("Add a comment…"));
    m_comment->setTabChangesFocus(true);
    m_comment->setFixedHeight(BrandLook::fieldHeight(m_comment, 2));
    WholeLines::keep(m_comment);
    // limitLength writes to m_counter, which is made only further down, so the field must not be
    // given text before that.
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] { limitLength(); });
    column->addWidget(m_comment);
    m_error = BrandLook::label({}, BrandLook::textFont(12), &AppColorScheme::error, this);
    m_error->setObjectName(QStringLiteral("commentError"));
    m_error->hide();
    column->addWidget(m_error);
    m_counter = BrandLook::label(QStringLiteral("0/%1").arg(OrderComment::maxLength), BrandLook::textFont(11),
                                 &AppColorScheme::onSurfaceVariant, this);
    m_counter->setObjectName(QStringLiteral("commentCounter"));
    column->addWidget(m_counter, 0, Qt::AlignRight);
    auto *add = new QPushButton(QStringLiteral("Add Comment"), this);
    add->setObjectName(QStringLiteral("addCommentButton"));
    add->setProperty("role", "filled");
    // addComment is a coroutine and a slot cannot wait for it, so its task is handed to
    // Zone::spawn.
    connect(add, &QPushButton::clicked, this, [this] { Zone::spawn(addComment()); });
    column->addWidget(add, 0, Qt::AlignRight);

    // The watch comes after all the widgets, because its callback writes to them, and before the
    // first showState, which reads m_view.
    m_view = ProviderContainer::current().watch(bhgOrderViewProvider, this, [this] { showState(); });
    showState();
}

// Rebuilds the log from the watched order. Without an order the list counts as empty and the "No
// activity yet." line appears.
void OrderSessionWidget::showState()
{
    const std::optional<BhgOrderModel> &order = m_view->state().valueOrNone();
    const QList<BHGOrderSessionModel> entries =
        order ? order->orderSessionList : QList<BHGOrderSessionModel>();
    // takeAt only detaches the layout item, so the row widget and the item are each deleted here;
    // otherwise old rows would stay on screen.
    while (QLayoutItem *item = m_entries->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (entries.isEmpty()) {
        auto *none = BrandLook::label(QStringLiteral("No activity yet."), BrandLook::textFont(12),
                                      &AppColorScheme::onSurfaceVariant);
        none->setObjectName(QStringLiteral("activityEmpty"));
        QFont italic = none->font();
        italic.setItalic(true);
        none->setFont(italic);
        m_entries->addWidget(none);
    }
    // qMin keeps the loop within the list when there are fewer entries than the folded count, so a
    // single entry gives one row.
    const qsizetype shown = m_expanded ? entries.size() : qMin<qsizetype>(collapsedCount, entries.size());
    for (qsizetype i = 0; i < shown; ++i)
        m_entries->addWidget(entryRow(entries[i]));
    // Up to two entries fit when folded, so the button hides. That also keeps the count in its
    // text, which would be zero or negative then, out of sight.
    m_more->setVisible(entries.size() > collapsedCount);
    m_more->setText(m_expanded ? QStringLiteral("View less")
                               : QStringLiteral("View more (%1 more)").arg(entries.size() - collapsedCount));
}

// Runs after each edit and compares the new text with the last accepted one in m_withinLimit to
// find which characters to take out. The cut is made where the excess was inserted, not always at
// the end of the text.
void OrderSessionWidget::limitLength()
{
    const TextLimit::Cut cut =
        TextLimit::excess(m_withinLimit, m_comment->toPlainText(), OrderComment::maxLength);
    if (cut.count > 0) {
        // Removing text is itself an edit; with the signals blocked it does not call this method
        // again before m_withinLimit is updated.
        const QSignalBlocker blocker(m_comment);
        QTextCursor refused(m_comment->document());
        // The first call sets the anchor, the second extends the selection. A cut from 4 with
        // count 2 removes the characters at 4 and 5 and leaves the cursor at 4.
        refused.setPosition(int(cut.from));
        refused.setPosition(int(cut.from + cut.count), QTextCursor::KeepAnchor);
        refused.removeSelectedText();
        // The cursor stays where the refused input stopped.
        QTextCursor cursor = m_comment->textCursor();
        cursor.setPosition(int(cut.from));
        m_comment->setTextCursor(cursor);
    }
    // Must follow the cut, since the next edit is measured against this text.
    m_withinLimit = m_comment->toPlainText();
    m_counter->setText(
        QStringLiteral("%1/%2").arg(m_comment->toPlainText().size()).arg(OrderComment::maxLength));
}

// Checks, confirms and saves the comment. The widget may be destroyed during either wait, so self
// is tested after each one before members are used again.
QCoro::Task<> OrderSessionWidget::addComment()
{
    QPointer<OrderSessionWidget> self(this);
    // Copied before the first wait, so the text that was checked is the one that is saved.
    const QString remarks = m_comment->toPlainText();
    const std::optional<QString> error = OrderComment::check(remarks);
    // A passing check sets an empty text and hides the label, which clears the error of an earlier
    // try.
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
    if (error)
        co_return;
    // These locals live in the coroutine frame, so they last until the dialog has been answered.
    const QString title = QStringLiteral("Confirm Save");
    const QString question = QStringLiteral("Click confirm to save the comment");
    const QList<MessageDialog::Button> buttons{
        {QStringLiteral("Confirm"), QStringLiteral("confirmButton"), MessageDialog::Role::Accept},
        {QStringLiteral("Cancel"), QStringLiteral("confirmCancelButton"), MessageDialog::Role::Reject}};
    QCoro::Task<int> asking = MessageDialog::ask(window(), title, question, buttons);
    const int answer = co_await std::move(asking);
    // Only answer 0 goes on to the save; Confirm is the first button in the list.
    if (answer != 0 || !self)
        co_return;
    CCommon::showBusyOverlay(QStringLiteral("Saving…"));
    QCoro::Task<BaseResult> adding = OrderComment::add(remarks);
    const BaseResult result = co_await std::move(adding);
    // Comes before the test of self, so the overlay goes away even when the widget has been
    // destroyed in the meantime.
    CCommon::dismissBusyOverlay();
    if (!self)
        co_return;
    if (result.Status == 1) {
        CCNotifiers(this).showSuccessMessage(QStringLiteral("Comment added"));
        // Clearing emits textChanged, so limitLength resets the counter and m_withinLimit too.
        m_comment->clear();
    } else if (result.Status == 0) {
        CCNotifiers(this).showErrorMessage(result.Message);
    }
}

#include "moc_OrderSessionWidget.cpp"
