/*
 * Edits the build list of an order line in a dialog and sends it to the order. The provider's
 * holder owns the rows: a change there runs the watch, which feeds the rows model and recolours
 * the allocation chip. The view makes row editors from that model and reports its layout, from
 * which fit() sizes the card. What is typed lives in the model, so editors can be thrown away when
 * the width changes form. save() checks the rows, copies them into the line, holds the controls
 * and waits for the server before it closes or reports.
 */
#include "WidgetOrderCartBuild.h"

#include "lib/ui/FocusKeeper.h"
#include "widgets/DimmedDialog.h"
#include "DynamicCartRowItem.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/theme/ThemeNotifier.h"
#include "features/OrderFulfillment/State/BuildListRules.h"
#include "features/OrderFulfillment/State/BuildRowEditsModel.h"
#include "features/ZizirOrders/State/BhgOrderView.h"
#include "lib/ui/ElidedLabel.h"
#include "lib/ui/FlowLayout.h"
#include "lib/ui/RowEditorsView.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"
#include "widgets/TNImageFromUrl.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr double heightShare = 0.88;
constexpr int wideMargin = 24;
constexpr int narrowMargin = 12;

// Without a default label, a compiler can point out an allocation added later that has no colour
// here.
QColor allocationColor(BuildListRules::Allocation allocation, const AppTheme &theme)
{
    switch (allocation) {
    case BuildListRules::Allocation::Full:
        return theme.colors.primary;
    case BuildListRules::Allocation::Over:
        return theme.colors.error;
    case BuildListRules::Allocation::Remaining:
        break;
    }
    return theme.warning.color;
}

// About a row's height, until the first editor is measured.
int guessedRowHeight(bool wide)
{
    return wide ? 48 : 300;
}

// Wide rows touch and read as one table under the headings; narrow ones stand apart as blocks.
int rowSpacing(bool wide)
{
    return wide ? 0 : 8;
}

} // namespace

// The placement callback uses the build widget, so it is set after that widget is made and before
// place() first asks for it. The returned widget is a child of the dialog's card and goes with it.
WidgetOrderCartBuild *WidgetOrderCartBuild::open(QWidget *context, const BHGZizirProductModel &line)
{
    auto *dialog = new DimmedDialog(context);
    dialog->setObjectName(QStringLiteral("buildListDialog"));
    // The dialog has not been placed yet, so the width comes from its parent.
    const bool wide = dialog->parentWidget()->width() >= wideFrom;
    auto *build = new WidgetOrderCartBuild(dialog, line, wide);
    dialog->setPlacement([build](const QSize &window, const QFrame &) {
        // The margin counts on both sides: a window 800 wide gives a card of 752, one 1200 wide
        // stops at 980, and a narrow one of 500 gives 476.
        const int width =
            build->m_wide ? qMin(widest, window.width() - 2 * wideMargin) : window.width() - 2 * narrowMargin;
        // A list that needs less than the cap gets just its own height. In a window 800 high the
        // cap is 704, and beyond that the rows scroll.
        const int height = qMin(build->naturalHeight(), int(window.height() * heightShare));
        return QRect((window.width() - width) / 2, (window.height() - height) / 2, width, height);
    });
    dialog->place();
    dialog->show();
    dialog->raise();
    dialog->setFocus();
    return build;
}

WidgetOrderCartBuild::WidgetOrderCartBuild(DimmedDialog *dialog, BHGZizirProductModel line, bool wide)
    : QWidget(dialog->card()), m_dialog(dialog), m_line(std::move(line)), m_wide(wide),
      m_rows(new BuildRowEditsModel(this))
{
    setObjectName(QStringLiteral("widgetOrderCartBuild"));
    // Resizes, keys and presses beside the card arrive at the dialog, not at this child, so they
    // are caught there.
    m_dialog->installEventFilter(this);
    connect(m_dialog, &DimmedDialog::dismissed, this, [this] { m_closed = true; });
    // The holder's changes are the one way rows reach the screen: adding a row alters the holder,
    // and this callback does the rest.
    m_holder = ProviderContainer::current().watch(widgetPCartBuildListProvider, this, [this] {
        showRows();
        showAllocation();
    });
    auto *cardLayout = new QVBoxLayout(dialog->card());
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->addWidget(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Only the rows give way to a short card: the strips around them keep their height.
    const auto kept = [](QWidget *strip) {
        strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        return strip;
    };
    column->addWidget(kept(header()));
    column->addWidget(BrandLook::divider(this));
    column->addWidget(kept(toolbar()));
    column->addWidget(BrandLook::divider(this));
    // The headings are made in the narrow form too and only hidden, so followWidth() has just to
    // toggle them.
    m_headings = kept(DynamicCartRowItem::headings(m_line));
    m_headings->setVisible(m_wide);
    column->addWidget(m_headings);
    // Both callbacks read m_wide when they are called, not when they are made. That is why
    // followWidth() sets the new form before it asks for new editors.
    m_view = new RowEditorsView(
        [this](const QModelIndex &index, QWidget *viewport) {
            return new DynamicCartRowItem(index.data().toString(), m_line, m_wide, m_rows, viewport);
        },
        [this](QPainter &painter, const QRect &rect, const QModelIndex &index) {
            DynamicCartRowItem::paintGround(painter, rect, m_wide, index.row());
        },
        guessedRowHeight(m_wide));
    m_view->setObjectName(QStringLiteral("buildRows"));
    m_view->setSpacing(rowSpacing(m_wide));
    m_view->setModel(m_rows);
    // Connected before the first showRows(), so that the first layout already sizes the card.
    connect(m_view, &RowEditorsView::laidOut, this, &WidgetOrderCartBuild::fit);
    m_heldControls << m_view;
    column->addWidget(m_view, 1);
    column->addWidget(BrandLook::divider(this));
    column->addWidget(kept(footer()));

    // The first fill, for the rows the holder had before the dialog opened. It comes last because
    // it needs the view and the chip in place.
    showRows();
    showAllocation();
}

// The strip and its contents are made without a parent; the layouts they are added to hand them to
// their widgets. The same goes for toolbar() and footer(). Buttons that a running save must block
// join m_heldControls here.
QWidget *WidgetOrderCartBuild::header()
{
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(16, 12, 8, 12);
    auto *image = new TNImageFromUrl(m_line.prodImageThumbURL);
    image->setFixedSize(56, 56);
    row->addWidget(image, 0, Qt::AlignTop);
    auto *about = new QVBoxLayout;
    auto *caption = new QHBoxLayout;
    auto *icon = new QLabel;
    BrandLook::setGlyph(icon, QStringLiteral("build"), 14, BrandLook::ink(&AppColorScheme::primary));
    caption->addWidget(icon);
    caption->addWidget(BrandLook::label(QStringLiteral("Build List"),
                                        BrandLook::textFont(12, QFont::DemiBold), &AppColorScheme::primary),
                       1);
    about->addLayout(caption);
    auto *name = new ElidedLabel(m_line.name);
    name->setObjectName(QStringLiteral("buildDialogName"));
    name->setFont(BrandLook::textFont(18, QFont::Bold));
    about->addWidget(name);
    auto *category = new ElidedLabel(m_line.categoryName);
    category->setFont(BrandLook::textFont(12));
    about->addWidget(category);
    // No space is added between the number and the unit, so any gap has to come from those two
    // strings.
    auto *ordered = new ElidedLabel(CCommon::formatNumber(m_line.enteredQuantity) +
                                    BuildListRules::unitLabel(m_line) + QStringLiteral(" ordered"));
    ordered->setObjectName(QStringLiteral("buildDialogOrdered"));
    ordered->setFont(BrandLook::textFont(13, QFont::DemiBold));
    about->addWidget(ordered);
    row->addLayout(about, 1);
    auto *close = new QPushButton;
    close->setObjectName(QStringLiteral("buildDialogClose"));
    FocusKeeper::markLeaving(close);
    close->setToolTip(QStringLiteral("Close"));
    close->setProperty("role", "text");
    BrandLook::setIcon(close, QStringLiteral("close"), BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    connect(close, &QPushButton::clicked, m_dialog, &DimmedDialog::dismiss);
    row->addWidget(close, 0, Qt::AlignTop);
    m_heldControls << close;
    return strip;
}

QWidget *WidgetOrderCartBuild::toolbar()
{
    auto *strip = new QWidget;
    // A flow layout lets the chip drop below the button when the card is narrow.
    auto *flow = new FlowLayout(strip, 8);
    flow->setContentsMargins(16, 8, 16, 8);
    auto *add = new QPushButton(QStringLiteral("Add Row"));
    add->setObjectName(QStringLiteral("addRowButton"));
    add->setProperty("role", "outlined");
    BrandLook::setIcon(add, QStringLiteral("add"), BrandLook::ink(&AppColorScheme::primary));
    connect(add, &QPushButton::clicked, this, &WidgetOrderCartBuild::addRow);
    flow->addWidget(add);
    m_heldControls << add;
    auto *chip = new QWidget;
    chip->setObjectName(QStringLiteral("allocationChip"));
    auto *chipRow = new QHBoxLayout(chip);
    chipRow->setContentsMargins(10, 4, 10, 4);
    // The icon is made before the text label because showAllocation() tests only m_chip before it
    // uses both.
    m_chipIcon = new QLabel;
    chipRow->addWidget(m_chipIcon);
    m_chip = new QLabel;
    m_chip->setObjectName(QStringLiteral("allocationText"));
    m_chip->setTextFormat(Qt::PlainText);
    chipRow->addWidget(m_chip);
    flow->addWidget(chip);
    // showAllocation() writes finished colours into the style sheet and the glyph, so a new theme
    // needs it to run again.
    followTheme(chip, [this](const AppTheme &) { showAllocation(); });
    return strip;
}

QWidget *WidgetOrderCartBuild::footer()
{
    auto *strip = new QWidget;
    auto *column = new QVBoxLayout(strip);
    column->setContentsMargins(16, 10, 16, 12);
    // On a line of its own above the buttons, the note has the strip's whole width to wrap in.
    m_savingNote = BrandLook::label(QStringLiteral("Saving… the build list closes once the server has it."),
                                    BrandLook::textFont(12), &AppColorScheme::onSurfaceVariant);
    m_savingNote->setObjectName(QStringLiteral("buildSavingNote"));
    m_savingNote->setWordWrap(true);
    m_savingNote->hide();
    column->addWidget(m_savingNote);
    auto *row = new QHBoxLayout;
    column->addLayout(row);
    row->addStretch();
    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("buildCancel"));
    FocusKeeper::markLeaving(cancel);
    cancel->setProperty("role", "outlined");
    connect(cancel, &QPushButton::clicked, m_dialog, &DimmedDialog::dismiss);
    row->addWidget(cancel);
    m_heldControls << cancel;
    m_save = new QPushButton(QStringLiteral("Save Build List"));
    m_save->setObjectName(QStringLiteral("saveBuildList"));
    m_save->setProperty("role", "filled");
    BrandLook::setIcon(m_save, QStringLiteral("save"), BrandLook::ink(&AppColorScheme::onPrimary));
    // A click handler cannot wait for a coroutine, so the save is spawned and goes on by itself.
    connect(m_save, &QPushButton::clicked, this, [this] { Zone::spawn(save()); });
    row->addWidget(m_save);
    return strip;
}

void WidgetOrderCartBuild::addRow()
{
    // The lines below count on the row being in m_rows by the time this returns, since they take
    // the last row for the new one.
    m_holder->addItem(BuildListRules::newRow());
    // However long the list, the new row comes into view with the focus in its first field.
    const QModelIndex added = m_rows->index(m_rows->rowCount() - 1);
    m_view->scrollTo(added);
    // Its editor alone in this turn: the other rows now in view get theirs one a turn.
    if (auto *editor = qobject_cast<DynamicCartRowItem *>(m_view->editorNow(added)))
        editor->focusFirstField();
}

// The model gets the holder's whole list, not a single change, so opening, adding and removing
// share this path.
void WidgetOrderCartBuild::showRows()
{
    // A closed dialog takes no new rows.
    if (!m_closed)
        m_rows->follow(m_holder->state());
}

// Runs after the view's layouts. A height that has not changed ends it at once, which keeps layout
// and placing from setting each other off. A fitted height of -1 means the rows were never
// measured.
void WidgetOrderCartBuild::fit()
{
    const int height = m_view->contentHeight();
    if (height == m_fittedHeight)
        return;
    // Measured on opening, the card is centred; later rows, removals and messages keep its top edge, so
    // "Add Row" stays under the pointer.
    const bool opening = m_fittedHeight < 0;
    // Stored before the card is moved, so that a layout caused by the move finds the height
    // already known.
    m_fittedHeight = height;
    if (opening)
        m_dialog->place();
    else
        m_dialog->refit();
}

// Adds up the built quantity from the holder's rows and compares it with the ordered one. A holder
// change may call this before the toolbar exists, hence the test for the chip.
void WidgetOrderCartBuild::showAllocation()
{
    if (!m_chip)
        return;
    const double built = BuildListRules::rowsTotal(m_holder->state());
    const BuildListRules::Allocation allocation = BuildListRules::allocation(built, m_line.enteredQuantity);
    m_chip->setText(BuildListRules::allocationText(built, m_line.enteredQuantity));
    const AppTheme &theme = currentTheme();
    const QColor color =
        AppThemeBuilder::readableOn(allocationColor(allocation, theme), theme.colors.surface);
    const QString icon = allocation == BuildListRules::Allocation::Full ? QStringLiteral("check_circle")
                                                                        : QStringLiteral("info");
    // The glyph gets the colour worked out above, not a theme colour, so that icon, text and
    // border match.
    BrandLook::setGlyph(m_chipIcon, icon, 16, [color](const AppTheme &) { return color; });
    QWidget *chip = m_chip->parentWidget();
    // The object name in the selector keeps the fill and border off the labels inside. The fill is
    // the text's colour at 25/255, about 10 %, and the border at 80/255, about 31 %.
    chip->setStyleSheet(QStringLiteral("QWidget#allocationChip { background: %1; border: 1px solid %2;"
                                       " border-radius: 14px; } QLabel { color: %3; }")
                            .arg(AppThemeBuilder::css(BrandLook::withAlpha(color, 25 / 255.0)),
                                 AppThemeBuilder::css(BrandLook::withAlpha(color, 80 / 255.0)),
                                 AppThemeBuilder::css(color)));
}

// Takes the layout's wish, swaps the view's part of it for the measured rows and adds 4. With a
// layout of 500, a view hint of 190 and rows of 300 that is 500 - 190 + 300 + 4 = 614. The view's
// minimum keeps an empty list from collapsing.
int WidgetOrderCartBuild::naturalHeight() const
{
    // The rows' own height in place of the view's guess, so a short list needs no scrolling.
    return layout()->sizeHint().height() - m_view->sizeHint().height() +
           std::max(m_view->contentHeight(), m_view->minimumSizeHint().height()) + 4;
}

// Goes through check, copy, hold, send and answer, in that order. A failed check returns before
// anything is held or sent. The widget can be destroyed while the server is awaited, so from there
// on members are touched only after the guarded pointer was tested.
QCoro::Task<> WidgetOrderCartBuild::save()
{
    QPointer<WidgetOrderCartBuild> self(this);
    // The form check: each row's typed numbers and its tracking field, shown on the rows in view now and
    // on the others as they come into view.
    int firstFailed = -1;
    // The loop does not stop at the first failure, because the rows further down must be marked as
    // checked too. The edit is a reference into the model, so the mark stays there for editors
    // made later.
    for (int at = 0; at < m_rows->rowCount(); ++at) {
        BuildRowEdit &edit = m_rows->edit(m_rows->row(at).uuid);
        edit.checked = true;
        if ((edit.hasProblems() || !BuildListRules::isTracked(m_rows->row(at), m_line)) && firstFailed < 0)
            firstFailed = at;
    }
    // The editors are direct children of the viewport; the search leaves their inner widgets
    // alone.
    for (auto *editor : m_view->viewport()->findChildren<DynamicCartRowItem *>(Qt::FindDirectChildrenOnly))
        editor->showCheck();
    if (firstFailed >= 0) {
        // Centred: the row grows by the message it shows.
        m_view->scrollTo(m_rows->index(firstFailed), QAbstractItemView::PositionAtCenter);
        m_view->makeEditors();
        co_return;
    }
    // The line takes the rows only once the check has passed. After a refusal the next save
    // overwrites them with the holder's rows of that time.
    m_line.productOrderBuild = m_holder->state();
    // Held before the first wait, so that nothing can be typed between the copy above and the
    // server's answer, and no second save can start.
    hold(true);
    // A refusal is told in the window even when the dialog is gone by then (its page closed).
    const QPointer<QWidget> window(this->window());
    BhgOrderView &view = ProviderContainer::current().read(bhgOrderViewProvider);
    QCoro::Task<BaseResult> saving = view.updateProductOrderBuildItem(m_line);
    const BaseResult result = co_await std::move(saving);
    // With the dialog gone, a success needs no word, and a refusal is shown only if the window is
    // still there.
    if (!self) {
        if (result.Status != 1 && window)
            CCNotifiers(window).showErrorMessage(result.Message);
        co_return;
    }
    hold(false);
    if (result.Status == 1) {
        m_dialog->dismiss();
        co_return;
    }
    // A refused save keeps the rows here to try again.
    CCNotifiers(this).showErrorMessage(result.Message);
}

// Disabling the view disables the editors inside it as well. The flag is what eventFilter() looks
// at, for the ways of closing that are not buttons.
void WidgetOrderCartBuild::hold(bool saving)
{
    m_saving = saving;
    for (QWidget *control : m_heldControls)
        control->setEnabled(!saving);
    m_save->setEnabled(!saving);
    m_savingNote->setVisible(saving);
}

// The switch lies between 699 and 700. Resizes that stay on one side of it return early, so
// editors and focus survive them.
void WidgetOrderCartBuild::followWidth()
{
    const bool wide = m_dialog->width() >= wideFrom;
    if (wide == m_wide)
        return;
    // The other form's editors show what was typed: it lives in the rows' model.
    m_wide = wide;
    m_headings->setVisible(wide);
    m_view->setSpacing(rowSpacing(wide));
    // Heights measured in the other form no longer apply, so the view starts again from this
    // form's guess.
    m_view->remakeEditors(guessedRowHeight(wide));
}

// A filter sees an event before the dialog does. Returning true swallows it, which is done only
// for the press and Esc during a save; a resize is acted on and passed along.
bool WidgetOrderCartBuild::eventFilter(QObject *watched, QEvent *event)
{
    // The form follows the window while open, before the card is placed for the new size.
    if (watched == m_dialog && event->type() == QEvent::Resize)
        followWidth();
    // A held dialog stays: Esc and a press beside the card wait for the save as Cancel does.
    if (watched == m_dialog && m_saving) {
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_WidgetOrderCartBuild.cpp"
