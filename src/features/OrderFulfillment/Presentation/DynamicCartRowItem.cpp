/*
 * Builds one editable row of a build list, either as a line of table cells or as a card, and
 * writes what is entered back to the list's holder. The row is known by its uuid: the order itself
 * is looked up in the holder for each read, edited as a copy and handed back through store(),
 * while unfinished text and its error live in a BuildRowEdit. Typed text runs through readAmount,
 * the edit record, storeTyped and showProblems; holder changes come back through showRow, which
 * refreshes only the computed labels. The same cell table drives both the headings and the wide
 * rows.
 */
#include "DynamicCartRowItem.h"

#include "BHGCarcassWidget.h"
#include "BHGFreshFrozenProductsWidget.h"
#include "NonBHGProductsWidget.h"
#include "ProductionCodeWidget.h"
#include "core/CCommon.h"
#include "core/theme/ThemeNotifier.h"
#include "core/utils/NumberText.h"
#include "lib/ui/ElidedLabel.h"
#include "lib/ui/MessageDialog.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The columns of the wide layout. cellsOf decides which of them a line has and in what order, and
// the constructor's switch supplies the widget for each.
enum class Cell { Unit, Units, Lbs, Kgs, Box, Pallet, Tracking, Remove };

constexpr int cellSpacing = 8;
constexpr int boxChoices = 20;

// A tracking value takes at least this much, and shares what is left with the weights: its text ("Lamb ·
// 55.0 lbs", a production code) is cut in a fixed width while the weights stand half empty.
constexpr int trackingLeast = 150;

// The wide layout's cells with their widths; 0 shares what is left.
QList<std::pair<Cell, int>> cellsOf(const BHGZizirProductModel &line)
{
    // Fixed cells take 150 + 70 + 70 + 40 = 330 pixels. A weighed line with tracking but no unit
    // count has seven cells and six gaps of 8, so in a row 1000 wide with margins of 8 at each
    // side the three sharing cells split 1000 - 16 - 48 - 330 = 606, roughly 202 each.
    QList<std::pair<Cell, int>> cells{{Cell::Unit, 150}};
    // These conditions have to match the ones under which the constructor creates m_units, the
    // pounds cell and m_kgs; a cell listed here without its widget would put a null pointer into
    // the layout.
    if (BuildListRules::isMultiUnit(line))
        cells.append({Cell::Units, 0});
    if (BuildListRules::isWeighedProduct(line))
        cells << std::pair{Cell::Lbs, 0} << std::pair{Cell::Kgs, 0};
    cells << std::pair{Cell::Box, 70} << std::pair{Cell::Pallet, 70};
    // The range is the set of kinds for which trackingField returns a widget, so a new kind has to
    // be added in both places.
    if (line.isProcessedProduct >= 1 && line.isProcessedProduct <= 4)
        cells.append({Cell::Tracking, 0});
    cells.append({Cell::Remove, 40});
    return cells;
}

// The wide form is shorter because it heads a shared column; the card has a full line for its
// label.
QString trackingHeading(const BHGZizirProductModel &line, bool wide)
{
    switch (line.isProcessedProduct) {
    case 1:
        return wide ? QStringLiteral("Prod. Code") : QStringLiteral("Production Code");
    case 4:
        return QStringLiteral("Carcass");
    default:
        return QStringLiteral("Tracking");
    }
}

QString heading(Cell cell, const BHGZizirProductModel &line)
{
    switch (cell) {
    case Cell::Unit:
        return QStringLiteral("Unit");
    case Cell::Units:
        return QStringLiteral("No. of Units");
    case Cell::Lbs:
        return QStringLiteral("Weight (lbs)");
    case Cell::Kgs:
        return QStringLiteral("Weight (kgs)");
    case Cell::Box:
        return QStringLiteral("Box #");
    case Cell::Pallet:
        return QStringLiteral("Pallet #");
    case Cell::Tracking:
        return trackingHeading(line, true);
    case Cell::Remove:
        break;
    }
    // The remove column has no heading, yet it still gets an empty label so that the strip has as
    // many cells as a row.
    return {};
}

// Used both to measure the words in leastWidth and to draw the headings; if the two differed, the
// measured width would no longer fit the drawn word.
QFont headingFont()
{
    return BrandLook::textFont(12, QFont::Bold);
}

// A column that shares the room keeps its heading's longest word, so the heading wraps between words
// ("No. of" over "Units") and never cuts one; a tracking value keeps its own least.
int leastWidth(Cell cell, const BHGZizirProductModel &line)
{
    // For "Weight (lbs)" the words "Weight" and "(lbs)" are measured apart and the wider one plus
    // 2 pixels is the least width. Tracking takes the larger of that and 150.
    const QFontMetrics metrics(headingFont());
    int widest = 0;
    for (const QString &word : heading(cell, line).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word) + 2);
    return std::max(widest, cell == Cell::Tracking ? trackingLeast : 0);
}

// A width above 0 is fixed and gets no stretch; 0 gives a minimum width and a stretch of 1.
// Headings and rows both come through here, which keeps their columns under the same rules.
void addCell(QHBoxLayout *row, Cell kind, QWidget *cell, int width, const BHGZizirProductModel &line)
{
    if (width > 0)
        cell->setFixedWidth(width);
    else
        cell->setMinimumWidth(leastWidth(kind, line));
    row->addWidget(cell, width > 0 ? 0 : 1);
}

// Text for the editable field, so the pattern has no thousands separator and no unit: 1234.5 gives
// "1234.5", where shownWeight would give "1,234.5" and its unit for a label.
QString weightText(double pounds)
{
    return CCommon::formatNumber(pounds, QStringLiteral("###0.##")).trimmed();
}

QString shownWeight(double value, const QString &unit)
{
    return CCommon::formatNumber(value, QStringLiteral("#,##0.##")).trimmed() + unit;
}

// 0 to 19; a stored number the list does not offer is shown as it is until another is chosen.
QComboBox *numberList(const char *name, qint64 stored, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    for (int n = 0; n < boxChoices; ++n)
        list->addItem(QString::number(n), n);
    // A stored 25 becomes a 21st entry after 0 to 19, so findData below finds an entry for it too
    // and the list does not stand empty.
    if (stored < 0 || stored >= boxChoices)
        list->addItem(QString::number(stored), stored);
    list->setCurrentIndex(list->findData(stored));
    return list;
}

QLabel *small(const QString &text)
{
    return BrandLook::label(text, BrandLook::textFont(11, QFont::DemiBold),
                            &AppColorScheme::onSurfaceVariant);
}

} // namespace

DynamicCartRowItem::DynamicCartRowItem(QString uuid, BHGZizirProductModel line, bool wide, BuildRowEditsModel *rows,
                                       QWidget *parent)
    : QFrame(parent), m_uuid(std::move(uuid)), m_line(std::move(line)), m_wide(wide), m_rows(rows),
      _caseQtyController(new QLineEdit(this)), m_remove(new QPushButton(this))
{
    setObjectName(QStringLiteral("buildRow"));
    // The watch comes first because row() reads through m_holder, and the starting values below
    // need it. Each change the holder reports runs showRow.
    m_holder = ProviderContainer::current().watch(widgetPCartBuildListProvider, this, [this] { showRow(); });
    // Rows coming or going above this one shift its number. The reset signal has another
    // signature, so it can't join this loop.
    for (const auto moved : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_rows, moved, this, &DynamicCartRowItem::showIndex);
    connect(m_rows, &QAbstractItemModel::modelReset, this, &DynamicCartRowItem::showIndex);
    const BHGBuildProductOrder start = row().value_or(BHGBuildProductOrder::empty());
    const BuildRowEdit &started = edit();

    _caseQtyController->setObjectName(QStringLiteral("rowQuantity"));
    _caseQtyController->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Text kept in the edit record wins over the stored number, so a row built again shows an
    // entry as it was typed, even a refused one.
    _caseQtyController->setText(started.quantityText.value_or(NumberText::shortestReal(start.perUnitQty)));
    // textEdited fires for the user's typing only, so a setText from code does not count as an
    // edit and does not write to the holder.
    connect(_caseQtyController, &QLineEdit::textEdited, this, &DynamicCartRowItem::quantityTyped);
    // Leaving the field ends the edit. The next one takes its fallback from the value stored by
    // then.
    connect(_caseQtyController, &QLineEdit::editingFinished, this, [this] { edit().quantityBefore.reset(); });
    auto *unitCell = new QWidget(this);
    auto *unitLine = new QHBoxLayout(unitCell);
    unitLine->setContentsMargins(0, 0, 0, 0);
    unitLine->addWidget(_caseQtyController, 1);
    auto *unit = new ElidedLabel(BuildListRules::unitLabel(m_line), unitCell);
    unit->setObjectName(QStringLiteral("rowUnitLabel"));
    unitLine->addWidget(unit);

    QWidget *lbsCell = nullptr;
    if (BuildListRules::isWeighedProduct(m_line)) {
        // A weighed line gets either a label for a computed weight or a field for a typed one.
        // Later code tests m_lbs and _weightLbsController to tell which it is.
        if (BuildListRules::isComputedWeight(m_line)) {
            m_lbs = new QLabel(this);
            m_lbs->setObjectName(QStringLiteral("rowPounds"));
            lbsCell = m_lbs;
        } else {
            _weightLbsController = new QLineEdit(this);
            _weightLbsController->setObjectName(QStringLiteral("rowWeight"));
            _weightLbsController->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
            // A weight of 0 shows as an empty field rather than as a "0" to be deleted first.
            _weightLbsController->setText(started.weightText.value_or(
                start.weightInLbs == 0 ? QString() : weightText(start.weightInLbs)));
            connect(_weightLbsController, &QLineEdit::textEdited, this, &DynamicCartRowItem::weightTyped);
            connect(_weightLbsController, &QLineEdit::editingFinished, this,
                    [this] { edit().weightBefore.reset(); });
            lbsCell = new QWidget(this);
            auto *lbsLine = new QHBoxLayout(lbsCell);
            lbsLine->setContentsMargins(0, 0, 0, 0);
            lbsLine->addWidget(_weightLbsController, 1);
            lbsLine->addWidget(new QLabel(QStringLiteral("lbs"), lbsCell));
        }
        m_kgs = new QLabel(this);
        m_kgs->setObjectName(QStringLiteral("rowKilograms"));
    }
    if (BuildListRules::isMultiUnit(m_line)) {
        m_units = new QLabel(this);
        m_units->setObjectName(QStringLiteral("rowUnits"));
    }
    m_box = numberList("rowBox", start.boxNumber, this);
    // activated comes from the user's choice only, so selecting the stored number while building
    // does not store the row again.
    connect(m_box, &QComboBox::activated, this,
            [this] { numberChosen(m_box, &BHGBuildProductOrder::boxNumber); });
    m_pallet = numberList("rowPallet", start.palletNumber, this);
    connect(m_pallet, &QComboBox::activated, this,
            [this] { numberChosen(m_pallet, &BHGBuildProductOrder::palletNumber); });
    m_tracking = trackingField(start);
    QWidget *tracking = m_tracking;

    m_remove->setObjectName(QStringLiteral("rowRemove"));
    m_remove->setToolTip(QStringLiteral("Remove row"));
    m_remove->setProperty("role", "text");
    BrandLook::setIcon(m_remove, QStringLiteral("delete"), BrandLook::ink(&AppColorScheme::error));
    // The question outlives this click handler, so the coroutine is spawned and not awaited here.
    connect(m_remove, &QPushButton::clicked, this, [this] { Zone::spawn(confirmRemoval()); });

    if (m_wide) {
        auto *row = new QVBoxLayout(this);
        row->setContentsMargins(8, 6, 8, 6);
        auto *cells = new QHBoxLayout;
        cells->setSpacing(cellSpacing);
        row->addLayout(cells);
        // The reasons stand under the row's cells, the quantity's first.
        for (QVBoxLayout **slot : {&m_quantityProblemSlot, &m_weightProblemSlot}) {
            *slot = new QVBoxLayout;
            row->addLayout(*slot);
        }
        // Walks the same cell table as headings(), so the row's order and widths follow the strip
        // above it.
        for (const auto &[cell, width] : cellsOf(m_line)) {
            QWidget *content = nullptr;
            switch (cell) {
            case Cell::Unit:
                content = unitCell;
                break;
            case Cell::Units:
                content = m_units;
                break;
            case Cell::Lbs:
                content = lbsCell;
                break;
            case Cell::Kgs:
                content = m_kgs;
                break;
            case Cell::Box:
                content = m_box;
                break;
            case Cell::Pallet:
                content = m_pallet;
                break;
            case Cell::Tracking:
                content = tracking ? tracking : new QWidget(this);
                break;
            case Cell::Remove:
                // The button sits in a holder of fixed width. When showIndex hides the button, the
                // holder keeps its 40 pixels and the other columns stay in line.
                content = new QWidget(this);
                (new QHBoxLayout(content))->addWidget(m_remove);
                content->layout()->setContentsMargins(0, 0, 0, 0);
                break;
            }
            addCell(cells, cell, content, width, m_line);
        }
    } else {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(12, 8, 12, 12);
        auto *title = new QHBoxLayout;
        m_title = BrandLook::label({}, BrandLook::textFont(14, QFont::Bold), &AppColorScheme::onSurface);
        m_title->setObjectName(QStringLiteral("rowTitle"));
        title->addWidget(m_title, 1);
        title->addWidget(m_remove);
        column->addLayout(title);
        // Adds a label over its content, and for fields that can be refused also an empty layout
        // that showProblems fills when there is something to say.
        auto field = [column](const QString &label, QWidget *content, QVBoxLayout **problemSlot = nullptr) {
            column->addWidget(small(label));
            column->addWidget(content);
            // A refused number's reason stands under its own field.
            if (problemSlot) {
                *problemSlot = new QVBoxLayout;
                column->addLayout(*problemSlot);
            }
        };
        field(QStringLiteral("Quantity"), unitCell, &m_quantityProblemSlot);
        if (m_units)
            field(QStringLiteral("No. of Units"), m_units);
        if (lbsCell) {
            field(QStringLiteral("Weight (lbs)"), lbsCell, &m_weightProblemSlot);
            field(QStringLiteral("Weight (kgs)"), m_kgs);
        }
        auto *numbers = new QHBoxLayout;
        for (const auto &[label, list] :
             {std::pair{QStringLiteral("Box #"), m_box}, std::pair{QStringLiteral("Pallet #"), m_pallet}}) {
            auto *cell = new QVBoxLayout;
            cell->addWidget(small(label));
            cell->addWidget(list);
            numbers->addLayout(cell, 1);
        }
        column->addLayout(numbers);
        if (tracking)
            field(trackingHeading(m_line, false), tracking);
    }
    // Tab goes through the fields as drawn: the remove button ends a table row and heads a card.
    if (m_wide) {
        // m_remove is created right after the quantity field, so Tab would reach it before the
        // later fields. The walk follows the focus chain until it leaves this row and remembers
        // the last widget that takes Tab; the button is then put behind it.
        QWidget *last = m_remove;
        for (QWidget *w = m_remove->nextInFocusChain(); isAncestorOf(w); w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus)
                last = w;
        }
        setTabOrder(last, m_remove);
    } else {
        setTabOrder(m_remove, _caseQtyController);
    }
    // These run last because they need the finished layout: the title, the labels and the slots
    // for the error texts must exist by now.
    showIndex();
    showRow();
    showProblems();
    showCheck();
}

// Uses the cells, spacing and side margins of the wide rows, so the columns line up. The strip is
// returned without a parent; the caller has to place it in one.
QWidget *DynamicCartRowItem::headings(const BHGZizirProductModel &line)
{
    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("buildHeadings"));
    auto *cells = new QHBoxLayout(strip);
    cells->setContentsMargins(8, 4, 8, 4);
    cells->setSpacing(cellSpacing);
    for (const auto &[cell, width] : cellsOf(line)) {
        auto *label = new QLabel(heading(cell, line));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        label->setFont(headingFont());
        addCell(cells, cell, label, width, line);
    }
    return strip;
}

int DynamicCartRowItem::index() const
{
    return m_rows->rowOf(m_uuid);
}

// Only rows after the first can be removed, so index 0 hides the button. The repaint is needed
// because the wide layout's stripe depends on whether the index is even.
void DynamicCartRowItem::showIndex()
{
    const int at = index();
    m_remove->setVisible(at > 0);
    if (m_title)
        m_title->setText(QStringLiteral("Row ") + QString::number(at + 1));
    update();
}

void DynamicCartRowItem::paintGround(QPainter &painter, const QRect &rect, bool wide, int index)
{
    // Painted rather than styled: a style sheet per row costs milliseconds each in a list of hundreds.
    const AppColorScheme &c = currentThemeColors();
    painter.setRenderHint(QPainter::Antialiasing);
    // Cards all use the plain surface; table rows alternate, with 0, 2, 4 on the surface and 1, 3,
    // 5 on the darker or lighter container colour of the theme.
    const QColor fill = !wide || index % 2 == 0 ? c.surface : c.surfaceContainerHighest;
    if (wide) {
        painter.fillRect(rect, fill);
        // bottom() is the last pixel row inside the rect, so the divider stays within this row.
        painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), c.outlineVariant);
        return;
    }
    painter.setPen(c.outlineVariant);
    painter.setBrush(fill);
    // The half pixel inset centres the one pixel outline on whole pixels; without it antialiasing
    // would smear the line and clip it at the edge.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

void DynamicCartRowItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintGround(painter, rect(), m_wide, index());
}

void DynamicCartRowItem::focusFirstField()
{
    _caseQtyController->setFocus(Qt::OtherFocusReason);
}

// The tracking field is validated only once the row's edit is marked as checked, so a row not yet
// checked shows no complaint from here.
void DynamicCartRowItem::showCheck()
{
    if (m_tracking && edit().checked)
        m_tracking->validate();
}

// Brings both error labels in line with the edit record. A label is created at its first problem
// and afterwards only hidden and shown again, so rows without errors carry no extra widgets.
void DynamicCartRowItem::showProblems()
{
    const struct {
        const QString &problem;
        QLabel *&label;
        QVBoxLayout *slot;
        const char *name;
    } shown[] = {{edit().quantityProblem, m_quantityProblem, m_quantityProblemSlot, "rowQuantityError"},
                 {edit().weightProblem, m_weightProblem, m_weightProblemSlot, "rowWeightError"}};
    // label is a reference to the member pointer, so assigning it below keeps the new label for
    // the next call. A null slot means the layout has no place for that error, and it is passed
    // over.
    for (const auto &[problem, label, slot, name] : shown) {
        if (!label) {
            if (problem.isEmpty() || !slot)
                continue;
            label = BrandLook::label({}, BrandLook::textFont(12), &AppColorScheme::error, this);
            label->setObjectName(QLatin1String(name));
            label->setWordWrap(true);
            slot->addWidget(label);
        }
        label->setText(problem);
        label->setVisible(!problem.isEmpty());
    }
}

// Searches the holder's state by uuid and returns a copy, so a change to it has no effect until
// store() is called. It is empty once the row has left the list, and the callers then leave the
// holder alone.
std::optional<BHGBuildProductOrder> DynamicCartRowItem::row() const
{
    for (const BHGBuildProductOrder &held : m_holder->state()) {
        if (held.uuid == m_uuid)
            return held;
    }
    return std::nullopt;
}

// The one way edits reach the holder; the product line goes along with the row.
void DynamicCartRowItem::store(const BHGBuildProductOrder &row)
{
    m_holder->updateItemUnitCount(row, m_line);
}

// Leaves the entry fields, the number lists and the tracking field untouched, since a refresh in
// the middle of typing would replace the user's text and move the cursor.
void DynamicCartRowItem::showRow()
{
    const std::optional<BHGBuildProductOrder> held = row();
    if (!held)
        return;
    if (m_units) {
        // m_units exists only for multi-unit lines, and those must have a selected scan option for
        // this read. An option of 12 with a quantity of 2.5 shows 30 and the option's unit symbol.
        const ProductScanOptionModel &option = *m_line.selectedScanOption;
        m_units->setText(
            CCommon::formatNumber(option.Quantity * held->perUnitQty, QStringLiteral("#,##0.##")) +
            option.PerQTYUnitSymbol);
    }
    if (m_lbs)
        m_lbs->setText(shownWeight(held->weightInLbs, QStringLiteral(" lbs")));
    if (m_kgs)
        m_kgs->setText(shownWeight(BuildListRules::toKilograms(held->weightInLbs), QStringLiteral(" kgs")));
}

// Shared by quantity and weight: field names the number in the order, beforeEdit the place in the
// edit record that holds its value from before the edit. Returns the row as it was handed to the
// holder, or nothing when the row is gone.
std::optional<BHGBuildProductOrder> DynamicCartRowItem::storeTyped(const BuildListRules::TypedAmount &typed,
                                                                   double BHGBuildProductOrder::*field,
                                                                   std::optional<double> BuildRowEdit::*beforeEdit)
{
    std::optional<BHGBuildProductOrder> edited = row();
    if (!edited)
        return edited;
    // Filled at the first keystroke of an edit and kept until it is reset. With 5 stored, typing
    // "1" stores 1; if the next keystroke makes the text invalid, 5 is stored again and not 1.
    std::optional<double> &before = edit().*beforeEdit;
    if (!before)
        before = (*edited).*field;
    // A refused text puts back the value from before the edit, not a number read on the way to it.
    const bool refused = !typed.problem.isEmpty();
    const double value = refused ? *before : typed.value;
    // A refused text whose fallback is already in place stores nothing, so further invalid
    // keystrokes do not stir the holder.
    if (!refused || (*edited).*field != value) {
        (*edited).*field = value;
        store(*edited);
    }
    return edited;
}

// The text and its problem are recorded before storing, so the edit record is already up to date
// when the holder's change brings refreshes.
void DynamicCartRowItem::quantityTyped(const QString &text)
{
    const BuildListRules::TypedAmount typed = BuildListRules::readAmount(text, QStringLiteral("Quantity"));
    edit().quantityText = text;
    edit().quantityProblem = typed.problem;
    const std::optional<BHGBuildProductOrder> edited =
        storeTyped(typed, &BHGBuildProductOrder::perUnitQty, &BuildRowEdit::quantityBefore);
    // The weight field shows the row's weight again, a refused one included.
    if (edited && _weightLbsController && typed.problem.isEmpty()) {
        // The row is read again after the store, because the holder may have given it another
        // weight for the new quantity. The weight's own error and fallback are dropped, as they
        // belonged to the text being replaced. setText raises no textEdited, so weightTyped does
        // not run.
        BuildRowEdit &weight = edit();
        weight.weightText = weightText(row().value_or(*edited).weightInLbs);
        _weightLbsController->setText(*weight.weightText);
        weight.weightProblem.clear();
        weight.weightBefore.reset();
    }
    showProblems();
}

// The counterpart of quantityTyped, but one-way: a typed weight leaves the quantity field as it
// is.
void DynamicCartRowItem::weightTyped(const QString &text)
{
    const BuildListRules::TypedAmount typed = BuildListRules::readAmount(text, QStringLiteral("Weight"));
    edit().weightText = text;
    edit().weightProblem = typed.problem;
    storeTyped(typed, &BHGBuildProductOrder::weightInLbs, &BuildRowEdit::weightBefore);
    showProblems();
}

// field says whether the box or the pallet number is set. The value comes from the entry's data,
// so an extra entry such as 25 is read like the offered ones.
void DynamicCartRowItem::numberChosen(QComboBox *list, qint64 BHGBuildProductOrder::*field)
{
    std::optional<BHGBuildProductOrder> edited = row();
    if (!edited || list->currentIndex() < 0)
        return;
    (*edited).*field = list->currentData().toLongLong();
    store(*edited);
}

// Puts one tracking record into a fresh copy of the row, so quantities or numbers changed since
// the tracking field was built are kept.
template <typename Record>
void DynamicCartRowItem::storeTracking(Record BHGBuildProductOrder::*field, const Record &record)
{
    std::optional<BHGBuildProductOrder> edited = row();
    if (!edited)
        return;
    (*edited).*field = record;
    store(*edited);
}

// Each kind gets the widget for its own record and a callback that stores it. Kinds 2 and 3 differ
// in their widget but share the buildItemNonBHGTracking record. Any other kind has no tracking
// field, and callers must accept null.
TrackingField *DynamicCartRowItem::trackingField(const BHGBuildProductOrder &row)
{
    switch (m_line.isProcessedProduct) {
    case 1:
        return new ProductionCodeWidget(
            row.buildItemProductionCode, m_line.production_code,
            [this](const ProductProductionCodeModel &code) {
                storeTracking(&BHGBuildProductOrder::buildItemProductionCode, code);
            },
            this);
    case 2:
    case 3: {
        auto stored = [this](const NonBHGTrackingModel &tracking) {
            storeTracking(&BHGBuildProductOrder::buildItemNonBHGTracking, tracking);
        };
        if (m_line.isProcessedProduct == 2)
            return new NonBHGProductsWidget(row.buildItemNonBHGTracking, std::move(stored), this);
        return new BHGFreshFrozenProductsWidget(row.buildItemNonBHGTracking, std::move(stored), this);
    }
    case 4:
        return new BHGCarcassWidget(
            row.buildItemCarcass, m_line.isProcessedAnimalCategory,
            [this](const BHGCarcassModel &carcass) {
                storeTracking(&BHGBuildProductOrder::buildItemCarcass, carcass);
            },
            this);
    default:
        return nullptr;
    }
}

QCoro::Task<> DynamicCartRowItem::confirmRemoval()
{
    // The row can be deleted while the question is open. The guarded pointer lives in the
    // coroutine, so it can be tested after the wait before any member is touched.
    QPointer<DynamicCartRowItem> self(this);
    const QList<MessageDialog::Button> buttons{
        {QStringLiteral("Confirm"), QStringLiteral("removeRowConfirm"), MessageDialog::Role::Destructive},
        {QStringLiteral("Cancel"), QStringLiteral("removeRowCancel"), MessageDialog::Role::Reject}};
    const QString question = QStringLiteral("Remove row ") + QString::number(index() + 1) +
                             QStringLiteral(" from the build list?");
    QCoro::Task<int> asking = MessageDialog::ask(this, QStringLiteral("Remove Row"), question, buttons);
    const int answer = co_await std::move(asking);
    // 0 stands for Confirm, the first entry in buttons, so the order of that list matters.
    if (!self || answer != 0)
        co_return;
    // Looked up after the answer, so the holder is given the row's present state; if it has left
    // the list meanwhile, nothing is removed.
    if (const std::optional<BHGBuildProductOrder> held = row())
        m_holder->removeItem(*held);
}

#include "moc_DynamicCartRowItem.cpp"
