/*
 * Frames an order page: a title bar, a body that shows loading, not found or scrolling content,
 * and bottom bars. A page builds its parts with summaryCard and detailsCard and hands them to
 * showContent, which replaces the old content; arrange then sets the columns side by side or
 * stacked by width. Around a replacement the frame keeps the reader's place: m_keptScroll holds
 * the scroll position until the reader moves it, and m_focusKey names the last focused control so
 * that its successor can get the focus back.
 */
#include "OrderViewFrame.h"

#include "AppBarSubPage.h"
#include "BrandLook.h"
#include "DetailsCard.h"
#include "StatusChip.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/ElidedLabel.h"
#include "lib/ui/FlowLayout.h"
#include "lib/ui/FocusKeeper.h"
#include "lib/ui/FocusMoves.h"
#include "lib/ui/ProgressRing.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The summary's head: the reference beside its status chips while it fits there whole, else the chips on a
// row of their own beneath it, so a chip never takes the room the reference needs.
class SummaryHead : public QWidget {
public:
    // `reference` is a widget inside `texts`: the whole block is placed, but the reference alone
    // is measured. The chips start beside it, and the first resize corrects that.
    SummaryHead(QWidget *texts, QWidget *reference, const QList<QWidget *> &chips)
        : m_reference(reference), m_chips(new QWidget), m_grid(new QGridLayout(this))
    {
        m_chipsLine = new QBoxLayout(QBoxLayout::TopToBottom, m_chips);
        m_chipsLine->setContentsMargins(0, 0, 0, 0);
        m_chipsLine->setSpacing(6);
        for (QWidget *chip : chips)
            m_chipsLine->addWidget(chip, 0, Qt::AlignRight);
        m_grid->setContentsMargins(0, 0, 0, 0);
        m_grid->setSpacing(8);
        m_grid->setColumnStretch(0, 1);
        m_grid->addWidget(texts, 0, 0);
        place(true);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // With a reference hint of 180, a gap of 8 and chips of 90, the two need 278: at 300 they
        // stand side by side, at 260 the chips go beneath.
        const int beside =
            m_reference->sizeHint().width() + m_grid->horizontalSpacing() + m_chips->sizeHint().width();
        place(beside <= width());
    }

private:
    void place(bool beside)
    {
        // On the first call the chips are not in the grid yet, so it goes through whatever
        // m_beside says. Later calls with the same form stop here, which spares the layout a
        // rebuild on every resize.
        if (m_grid->indexOf(m_chips) >= 0 && beside == m_beside)
            return;
        m_beside = beside;
        m_grid->removeWidget(m_chips);
        // Beside the reference the chips stack in a column at the right edge; beneath it they run
        // in a row from the left.
        m_chipsLine->setDirection(beside ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        const Qt::Alignment side = beside ? Qt::AlignRight : Qt::AlignLeft;
        for (int i = 0; i < m_chipsLine->count(); ++i)
            m_chipsLine->setAlignment(m_chipsLine->itemAt(i)->widget(), side);
        if (beside)
            m_grid->addWidget(m_chips, 0, 1, Qt::AlignTop | Qt::AlignRight);
        else
            m_grid->addWidget(m_chips, 1, 0, Qt::AlignLeft);
    }

    QWidget *m_reference;
    QWidget *m_chips;
    QBoxLayout *m_chipsLine;
    QGridLayout *m_grid;
    bool m_beside = true;
};

// Hiding a focused control hands the focus on, and a scroll area brings the new holder into view.
bool lostByRedraw(QWidget *old, QWidget *now)
{
    // A null `now` counts as lost too. A merely hidden or disabled old holder is how a redraw is
    // told from a Tab or a click, where the old control stays usable.
    return !now || (old && (!old->isVisible() || !old->isEnabled()));
}

} // namespace

OrderViewFrame::OrderViewFrame(const QString &objectName, Layout layout, QWidget *parent)
    : QWidget(parent), m_layout(layout)
{
    setObjectName(objectName);
    auto *close = new QToolButton;
    close->setObjectName(QStringLiteral("orderViewClose"));
    FocusKeeper::markLeaving(close);
    close->setToolTip(QStringLiteral("Close"));
    BrandLook::setIcon(close, QStringLiteral("close"),
                       [](const AppTheme &theme) { return theme.subPageBarForeground; });
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, [] {
        if (Navigator *navigator = AppNavigator::navigatorKey())
            navigator->pop();
    });
    // Hidden while empty, so that its right margin takes no room in the bar.
    m_chipHolder = new QWidget;
    m_chipSlot = new QHBoxLayout(m_chipHolder);
    m_chipSlot->setContentsMargins(0, 0, 8, 0);
    m_chipHolder->hide();
    m_bar =
        new AppBarSubPage(QStringLiteral("Plant Orders"), QString(), close, {m_chipHolder}, nullptr, this);

    m_page = new QVBoxLayout(this);
    m_page->setContentsMargins(0, 0, 0, 0);
    m_page->setSpacing(0);
    m_page->addWidget(m_bar);
    auto *body = new QWidget(this);
    m_states = new QStackedLayout(body);
    m_loading = new QWidget(body);
    auto *ringBox = new QVBoxLayout(m_loading);
    ringBox->addWidget(new ProgressRing(36, 3), 0, Qt::AlignCenter);
    auto *notFound = new QLabel(QStringLiteral("Order not found."), body);
    notFound->setObjectName(QStringLiteral("orderNotFound"));
    notFound->setAlignment(Qt::AlignCenter);
    m_notFound = notFound;
    m_scroll = new QScrollArea(body);
    m_scroll->setObjectName(QStringLiteral("orderViewContent"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // New content starts short and grows as it lays out, and may shrink again while parts of it redraw:
    // the kept place is taken whenever the range allows, until the reader scrolls. A move within the range
    // that is not the range's clamp is the reader's (a wheel, a Tab to a control out of view).
    QScrollBar *bar = m_scroll->verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, &OrderViewFrame::restoreScroll);
    connect(bar, &QScrollBar::actionTriggered, this, [this] { m_keptScroll.reset(); });
    // Example: the kept place is 500 and the new range ends at 300. The bar stops at 300, its
    // maximum, so 500 is kept for when the range grows. A move to 120 is neither, so it is the
    // reader's and ends the keeping. Moves while a focus return is pending don't count.
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        if (m_keptScroll && !m_focusLost && value != *m_keptScroll && value < bar->maximum())
            m_keptScroll.reset();
    });
    // This signal reports focus changes in the whole application, so focusMoved has to check
    // whether the new holder is inside this frame.
    connect(qApp, &QApplication::focusChanged, this, &OrderViewFrame::focusMoved);
    m_states->addWidget(m_loading);
    m_states->addWidget(m_notFound);
    m_states->addWidget(m_scroll);
    m_page->addWidget(body, 1);
}

QString OrderViewFrame::title() const
{
    return m_bar->title();
}

void OrderViewFrame::setTitle(const QString &title)
{
    m_bar->setTitle(title);
}

// Replaces the chip in the title bar; the frame takes the new one and deletes the old one. Null
// clears the slot and hides it.
void OrderViewFrame::setBarChip(QWidget *chip)
{
    // A layout item doesn't own its widget, so both are deleted. takeAt gives null once the slot
    // is empty, which ends the loop.
    while (QLayoutItem *item = m_chipSlot->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (chip)
        m_chipSlot->addWidget(chip, 0, Qt::AlignVCenter);
    m_chipHolder->setVisible(chip);
}

void OrderViewFrame::addBottomBar(QWidget *bar)
{
    m_page->addWidget(bar);
    // Kept in the order added, from top to bottom, for drawnParts to list them last.
    m_bottomBars << bar;
}

bool OrderViewFrame::showsContent() const
{
    return m_states->currentWidget() == m_scroll;
}

bool OrderViewFrame::isSideBySide() const
{
    // m_columns is null until the first showContent, and the answer is then false.
    return m_columns && m_columns->direction() == QBoxLayout::LeftToRight;
}

int OrderViewFrame::leftColumnWidth() const
{
    return isSideBySide() ? m_left->width() : 0;
}

QWidget *OrderViewFrame::summaryFigure(const QString &icon, const QString &label, const QString &value)
{
    auto *pair = new QWidget;
    auto *row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    auto *glyph = new QLabel;
    BrandLook::setGlyph(glyph, icon, 16, BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    row->addWidget(glyph);
    auto *text = new QLabel;
    text->setObjectName(QStringLiteral("figure_") + label);
    text->setTextFormat(Qt::RichText); // our own markup around escaped texts
    followTheme(text, [text, label, value](const AppTheme &theme) {
        // Given together, the three texts are filled in one pass, so a "%2" inside a label or
        // value stays as it is. Chained arg calls would replace it.
        text->setText(QStringLiteral("<span style='color:%1'>%2: </span><b>%3</b>")
                          .arg(AppThemeBuilder::css(theme.colors.onSurfaceVariant), label.toHtmlEscaped(),
                               value.toHtmlEscaped()));
    });
    // Lets the label shrink below its text's width instead of forcing the card wider; the tooltip
    // still gives the full value.
    text->setMinimumWidth(1);
    text->setToolTip(value);
    row->addWidget(text);
    return pair;
}

QWidget *OrderViewFrame::summaryCard(const OrderSummary &summary)
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("summaryCard"));
    followTheme(card, [card](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        // The selector names this frame, so that frames nested in the card don't get its border
        // and background.
        card->setStyleSheet(
            QStringLiteral("QFrame#summaryCard { background: %1; border: 1px solid %2;"
                           " border-radius: 12px; } QLabel { border: none; }")
                .arg(AppThemeBuilder::css(c.surface), AppThemeBuilder::css(c.outlineVariant)));
    });
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(16, 14, 16, 14);
    auto *textsBox = new QWidget;
    auto *texts = new QVBoxLayout(textsBox);
    texts->setContentsMargins(0, 0, 0, 0);
    auto *captionRow = new QHBoxLayout;
    auto *glyph = new QLabel;
    BrandLook::setGlyph(glyph, QStringLiteral("receipt"), 14,
                        BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    captionRow->addWidget(glyph);
    captionRow->addWidget(BrandLook::label(QStringLiteral("Reference #"), BrandLook::textFont(12),
                                           &AppColorScheme::onSurfaceVariant),
                          1);
    texts->addLayout(captionRow);
    auto *reference = new ElidedLabel(summary.reference);
    reference->setObjectName(QStringLiteral("orderViewReference"));
    reference->setFont(BrandLook::textFont(22, QFont::Bold));
    texts->addWidget(reference);
    auto *status = new StatusChip(summary.status, summary.statusTone);
    status->setObjectName(QStringLiteral("orderViewStatus"));
    auto *fulfillment = new StatusChip(summary.fulfillment, summary.fulfillmentTone, {.small = true});
    fulfillment->setObjectName(QStringLiteral("orderViewFulfillment"));
    column->addWidget(new SummaryHead(textsBox, reference, {status, fulfillment}));
    column->addWidget(BrandLook::divider(card));
    // The figures wrap to more rows on a narrow window.
    auto *figures = new FlowLayout(nullptr, 18);
    for (const OrderSummary::Figure &figure : summary.figures)
        figures->addWidget(summaryFigure(figure.icon, figure.label, figure.value));
    column->addLayout(figures);
    return card;
}

// No rows at all (nullopt) never makes a card; an empty list makes one if `emptyShows` is set. The
// result can be null, and showContent adds its cards without checking, so leave nulls out of its
// list.
DetailsCard *OrderViewFrame::detailsCard(const QString &objectName, const QString &icon, const QString &title,
                                         const std::optional<QList<DetailRow>> &rows, bool emptyShows)
{
    if (!rows || (rows->isEmpty() && !emptyShows))
        return nullptr;
    auto *card = new DetailsCard(objectName, *rows, DetailsCardLooks::orderPage);
    card->setHeader(icon, title);
    return card;
}

void OrderViewFrame::showLoading()
{
    // Switches the visible page alone: the content built earlier stays in the scroll area, with
    // its columns and scroll position.
    m_states->setCurrentWidget(m_loading);
}

void OrderViewFrame::showNotFound()
{
    m_states->setCurrentWidget(m_notFound);
}

// Takes over the widgets passed in. The old position is read first and stored last, because
// replacing the content moves the bar and the bar's handler could take that for the reader's own
// scrolling.
void OrderViewFrame::showContent(QWidget *summary, const QList<QWidget *> &cards, QWidget *main)
{
    // A redraw (a reload after a comment, an assignment, a save) keeps the reader's place; the content's
    // replacement puts the bar at 0 meanwhile.
    const int place = m_keptScroll.value_or(m_scroll->verticalScrollBar()->value());
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(bodyMargin, bodyMargin, bodyMargin, bodyMargin);
    column->setSpacing(12);
    column->addWidget(summary);
    m_summary = summary;

    m_left = new QWidget;
    m_left->setObjectName(QStringLiteral("orderViewLeftColumn"));
    auto *cardColumn = new QVBoxLayout(m_left);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(12);
    for (QWidget *card : cards)
        cardColumn->addWidget(card);
    cardColumn->addStretch();

    // The first widget stands on top when stacked: the direction decides which that is.
    m_columns =
        new QBoxLayout(m_layout.mainFirstWhenStacked ? QBoxLayout::BottomToTop : QBoxLayout::TopToBottom);
    m_columns->addWidget(m_left, 0, Qt::AlignTop);
    m_columns->addWidget(main, 1);
    m_main = main;
    main->show();
    // Joining the column moves the widgets under `content`. A main widget reused from the previous
    // content has thus left it before setWidget deletes the rest.
    column->addLayout(m_columns);
    column->addStretch();
    m_scroll->setWidget(content); // deletes the previous content
    m_states->setCurrentWidget(m_scroll);
    // The column direction and widths decide the content's height, so they are set before the
    // scroll position is restored.
    arrange();
    m_keptScroll = place;
    restoreScroll();
    // The focused control may have gone with the old content, or with a part that redrew on its own.
    scheduleFocusReturn();
}

void OrderViewFrame::restoreScroll()
{
    // setValue stops at the present maximum. The kept place is not cleared here, so the next range
    // change tries again.
    if (m_keptScroll)
        m_scroll->verticalScrollBar()->setValue(*m_keptScroll);
}

void OrderViewFrame::focusMoved(QWidget *old, QWidget *now)
{
    if (!lostByRedraw(old, now)) {
        // Focus that moves elsewhere, such as to a dialog, leaves the remembered control as it
        // was.
        if (isAncestorOf(now)) {
            const QString name = now->objectName();
            // The name alone may not be unique, so its position among the namesakes is stored too:
            // the third "edit" button gets ordinal 2. A control without a name can't be found
            // again, so it clears the key.
            m_focusKey = name.isEmpty()
                             ? std::nullopt
                             : std::optional<FocusKey>({name, findChildren<QWidget *>(name).indexOf(now)});
        }
        return;
    }
    if (isVisible())
        scheduleFocusReturn();
}

void OrderViewFrame::scheduleFocusReturn()
{
    // m_focusLost also marks a return as already queued, so several losses in one redraw lead to a
    // single timer.
    if (!m_focusKey || m_focusLost)
        return;
    m_focusLost = true;
    // A part that redraws on its own doesn't pass through showContent, so the place is noted here
    // before the moving focus scrolls the area.
    if (!m_keptScroll)
        m_keptScroll = m_scroll->verticalScrollBar()->value();
    // Once the redraw under way is done.
    QTimer::singleShot(0, this, &OrderViewFrame::returnFocus);
}

void OrderViewFrame::returnFocus()
{
    // Cleared before anything else, so the early returns below can't block later focus returns.
    m_focusLost = false;
    restoreScroll();
    // The window's focus, also while another window is active: a dialog on show keeps it.
    QWidget *focus = window()->focusWidget();
    // A visible control outside this frame keeps the focus. The frame itself, a hidden holder or
    // one inside the frame does not stop the search for the namesake.
    if (!m_focusKey || !isVisible() || (focus && focus != this && focus->isVisible() && !isAncestorOf(focus)))
        return;
    // Redrawn parts take their form once laid out (a card's frame follows its width): find the namesake
    // in the form that stays.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // value() gives null when the redrawn page has fewer namesakes than before, and the focus then
    // stays where it is.
    QWidget *namesake = findChildren<QWidget *>(m_focusKey->name).value(m_focusKey->ordinal);
    if (namesake && namesake != focus && namesake->isVisible() && namesake->isEnabled())
        namesake->setFocus(Qt::OtherFocusReason);
}

void OrderViewFrame::arrange()
{
    if (!m_columns)
        return;
    // The layout chooses what the limits below are compared with: the room between the body
    // margins or the full width of the frame.
    const int width = m_layout.measuresBody ? this->width() - 2 * bodyMargin : this->width();
    if (width >= sideBySideFrom) {
        m_columns->setDirection(QBoxLayout::LeftToRight);
        m_columns->setSpacing(16);
        // setFixedWidth sets both the minimum and the maximum, so the stacked branch has to
        // release both or the column would stay 300 or 360 wide.
        m_left->setFixedWidth(width >= wideColumnFrom ? 360 : 300);
    } else {
        // The left column was added first, so BottomToTop puts it beneath the main part.
        m_columns->setDirection(m_layout.mainFirstWhenStacked ? QBoxLayout::BottomToTop
                                                              : QBoxLayout::TopToBottom);
        m_columns->setSpacing(12);
        m_left->setMinimumWidth(0);
        m_left->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

void OrderViewFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

// Qt's Tab order is the order the controls were made: the bottom bar before the cards, a redrawn part
// after everything. Tab follows the page as drawn instead.
bool OrderViewFrame::focusNextPrevChild(bool next)
{
    // When no step in the drawn order is made, Qt's own order decides, which can also take the
    // focus out of the frame.
    return FocusMoves::stepInDrawnOrder(drawnParts(), next) || QWidget::focusNextPrevChild(next);
}

// Lists the parts from top to bottom, and from left to right when side by side. It reads the
// present direction, so the order follows a resize; while loading or not found, the state's page
// stands in for the content.
QList<QWidget *> OrderViewFrame::drawnParts() const
{
    QList<QWidget *> parts{m_bar};
    if (showsContent() && m_columns) {
        // The main part comes first in one case: stacked, with mainFirstWhenStacked set. This has
        // to agree with the directions chosen in arrange, or Tab would jump against the page.
        const bool leftFirst = isSideBySide() || !m_layout.mainFirstWhenStacked;
        parts << m_summary << (leftFirst ? m_left : m_main) << (leftFirst ? m_main : m_left);
    } else {
        parts << m_states->currentWidget();
    }
    return parts << m_bottomBars;
}

#include "moc_OrderViewFrame.cpp"
