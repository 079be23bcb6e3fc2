/*
 * Shows an order line as a card with the product, the ordered quantity and a table of its build
 * rows, plus a button for the build list when the order is assigned to the signed-in user. The
 * constructor works out the warning, the rows and the assignee, then makes the table; frameFor()
 * arranges them for a wide or a stacked card. The table sets its own height: its width decides the
 * column widths, these decide how headings and values wrap, and the wrapped lines decide the
 * height. openBuildList() fills the shared holder before it opens the dialog on it.
 */
#include "WidgetOrderFulfillmentCart.h"

#include "WidgetOrderCartBuild.h"
#include "core/CCommon.h"
#include "core/theme/ThemeNotifier.h"
#include "features/OrderFulfillment/State/BuildListRules.h"
#include "features/OrderFulfillment/State/BuildRowsModel.h"
#include "features/OrderFulfillment/State/OrderAssignee.h"
#include "features/OrderFulfillment/State/WidgetPCartBuildList.h"
#include "features/ZizirOrders/Model/CartLineText.h"
#include "features/ZizirOrders/State/BhgOrderView.h"
#include "lib/ui/ElidedLabel.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"
#include "widgets/ResponsiveBuilder.h"
#include "widgets/TNImageFromUrl.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

namespace {

// Headings wrap onto a second line where the columns are narrow; a word wider than its column elides (the
// whole heading is the section's tooltip). Drawn inside their sections, they never run into each other.
class CardHeadings : public QHeaderView {
public:
    static constexpr int maxLines = 2;
    // linesOf() wraps within this padding and CardBuildTable adds it to the width a heading asks
    // for. The two must agree, or headings that should fit would wrap.
    static constexpr int padding = 4;

    // Resizing sections can change how many lines the headings take. Only a changed number goes
    // further, since one pass over the columns resizes many sections.
    explicit CardHeadings(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
    {
        // The table takes the height the headings now need.
        connect(this, &QHeaderView::sectionResized, this, [this] {
            const int lines = lineCount();
            if (lines == m_lines)
                return;
            m_lines = lines;
            updateGeometry();
            // QTableView lays itself out again on this signal, and CardBuildTable then takes its
            // new height.
            Q_EMIT geometriesChanged();
            if (parentWidget())
                parentWidget()->updateGeometry();
        });
    }

    QSize sizeHint() const override
    {
        // The height covers the section with the most lines: two lines of 15 need 2 * 15 + 8 = 38.
        return {QHeaderView::sizeHint().width(), lineCount() * fontMetrics().lineSpacing() + 2 * padding};
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logical) const override
    {
        painter->save();
        painter->setFont(font());
        painter->setPen(palette().color(QPalette::WindowText));
        // The breaks are already in the text and no wrap flag is set, so what is painted has
        // exactly the lines that were counted for the height.
        painter->drawText(rect.adjusted(padding, padding, -padding, -padding), Qt::AlignCenter,
                          linesOf(logical).join(QLatin1Char('\n')));
        painter->restore();
    }

private:
    int lineCount() const
    {
        // Starting at 1 keeps the height of one line when there are no sections.
        int lines = 1;
        for (int section = 0; section < count(); ++section)
            lines = std::max(lines, int(linesOf(section).size()));
        return lines;
    }

    // Breaks a heading between words to fit its section, in at most two lines. "Serial Lot Number"
    // in a column with room for one word becomes "Serial" and a second line with "Lot Number", cut
    // with an ellipsis. Measuring and painting both come through here.
    QStringList linesOf(int logical) const
    {
        const QString text = model() ? model()->headerData(logical, orientation()).toString() : QString();
        // A section narrower than its padding would give a negative width.
        const int width = std::max(0, sectionSize(logical) - 2 * padding);
        const QFontMetrics metrics = fontMetrics();
        QTextLayout layout(text, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // The last line takes the rest of the heading.
            const qsizetype length = lines.size() == maxLines - 1 ? -1 : line.textLength();
            // A length of -1 makes mid() run to the end of the heading. Eliding also shortens a
            // single word that is wider than the column.
            lines << metrics.elidedText(text.mid(line.textStart(), length).trimmed(), Qt::ElideRight, width);
            if (length < 0)
                break;
        }
        layout.endLayout();
        return lines;
    }

    // The number of lines last announced, kept to notice a change; sizeHint() counts afresh.
    int m_lines = 1;
};

// The widest piece of `text` that a line cannot break (between words, after a hyphen before a letter).
int widestPiece(const QFontMetrics &metrics, const QString &text)
{
    // The finder returns -1 past the end, which ends the loop, so empty text gives 0. "Lot Number"
    // breaks at 4 and 10; the pieces are measured without the space at their end, and "Number" is
    // the widest.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int widest = 0;
    qsizetype start = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, at - start).trimmed()));
        start = at;
    }
    return widest;
}

// The card's table is as high as its headings and its rows as they are laid out (their height follows the
// style, the font, the headings' and the values' lines): the card grows with them, the table never scrolls
// and takes no room beyond its rows, also where a taller column beside it makes the card's row higher. Its
// columns are as wide as their values and headings ask, sharing what is left; where the card is too narrow
// for that, values and headings wrap between their words rather than being cut.
class CardBuildTable : public QTableView {
public:
    CardBuildTable()
    {
        // Rows take the lines of their values again when the columns' widths change.
        connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] { fitHeight(); });
    }

protected:
    void updateGeometries() override
    {
        // The base class goes first, so that the header and row sizes fitHeight() adds up are
        // current.
        QTableView::updateGeometries();
        fitHeight();
    }
    void resizeEvent(QResizeEvent *event) override
    {
        // The viewport has its new width only after the base class has handled the resize.
        QTableView::resizeEvent(event);
        spreadColumns();
    }
    void changeEvent(QEvent *event) override
    {
        QTableView::changeEvent(event);
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
            // Both change the text widths and margins. Columns come before the height, because the
            // rows' lines depend on the columns.
            spreadColumns();
            updateGeometries();
        }
    }

private:
    void fitHeight()
    {
        // The headings' hint, the rows' total and 2 to spare: 38 with three rows of 30 gives 130.
        // The height has no part in the column widths, so the resize this causes settles.
        setFixedHeight(horizontalHeader()->sizeHint().height() + verticalHeader()->length() + 2);
    }
    // Measures what the columns need from the model's texts, then shares out the viewport's width.
    // It reads the values of all rows, so its cost grows with the table.
    void spreadColumns()
    {
        QHeaderView *header = horizontalHeader();
        const int columns = model() ? model()->columnCount() : 0;
        if (columns == 0)
            return;
        // Each column's least width (its values' and heading's widest unbreakable pieces) and the width
        // that holds its values and its heading each on one line.
        const int cellMargins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
        const int headingMargins = 2 * CardHeadings::padding + 2;
        QList<int> least, whole;
        for (int column = 0; column < columns; ++column) {
            const QString heading = model()->headerData(column, Qt::Horizontal).toString();
            int leastOne = widestPiece(header->fontMetrics(), heading) + headingMargins;
            int wholeOne = header->fontMetrics().horizontalAdvance(heading) + headingMargins;
            for (int row = 0; row < model()->rowCount(); ++row) {
                const QString value = model()->index(row, column).data().toString();
                leastOne = std::max(leastOne, widestPiece(fontMetrics(), value) + cellMargins);
                wholeOne = std::max(wholeOne, fontMetrics().horizontalAdvance(value) + cellMargins);
            }
            least << leastOne;
            whole << wholeOne;
        }
        const int room = viewport()->width();
        const auto sum = [](const QList<int> &widths) {
            return std::accumulate(widths.begin(), widths.end(), 0);
        };
        const int leastSum = sum(least);
        const int wholeSum = sum(whole);
        QList<int> widths;
        // Take two columns with least widths 40 and 60 and whole widths 80 and 120. Room for 240
        // leaves 40 over, shared evenly: 100 and 140. Room for 150 lies halfway between the sums
        // 100 and 200, so the columns get 60 and 90. Room for 50 shrinks the least widths in
        // proportion, to 20 and 30; there the least sum is above the room and so cannot be zero.
        for (int column = 0; column < columns; ++column) {
            if (wholeSum <= room)
                widths << whole[column] + (room - wholeSum) / columns;
            else if (leastSum <= room)
                widths << least[column] + (whole[column] - least[column]) * (room - leastSum) /
                                              std::max(1, wholeSum - leastSum);
            else
                widths << least[column] * room / leastSum;
        }
        // Whole-number division drops a remainder, which the last column takes: 5 spare over three
        // columns adds 1 to each and 2 more to the last.
        widths.last() += room - sum(widths);
        // The header's minimum wins over a smaller share. Resizing a section also makes the
        // headings count their lines again.
        for (int column = 0; column < columns; ++column)
            header->resizeSection(column, std::max(widths[column], header->minimumSectionSize()));
    }
};

QWidget *productImage(const QString &url, int size)
{
    auto *image = new TNImageFromUrl(url);
    image->setFixedSize(size, size);
    return image;
}

// Returns the label it was given, so a label can be made and named in one expression.
QLabel *named(QLabel *label, const char *name)
{
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

WidgetOrderFulfillmentCart::WidgetOrderFulfillmentCart(const BHGZizirProductModel &product, QWidget *parent)
    : QFrame(parent), m_line(product)
{
    setObjectName(QStringLiteral("fulfillmentCart"));
    // As high as what it shows: room the page gives the items card (a taller column beside it) stays under
    // the cards, not blank inside one.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The order is read once, not watched: the warning, the rows flag and the assignee below are
    // as they were when the card was made.
    const BhgOrderModel &order = ProviderContainer::current().read(bhgOrderViewProvider).state().value();
    const double built = BuildListRules::buildCount(order, m_line.orderUUID);
    m_warning = BuildListRules::buildWarning(built, m_line.enteredQuantity);
    // A line without a build list and one with an empty list count the same.
    m_hasRows = !m_line.productOrderBuild.value_or(QList<BHGBuildProductOrder>{}).isEmpty();
    m_mine = OrderAssignee::isSignedInUser(order.assignedTo);
    const bool failing = !m_warning.isEmpty();
    // The flag is captured by value and the colours are looked up per theme, so a theme change
    // recolours the card without working out the warning again. The rules by object name outweigh
    // the general label colour, which gives the warning its own.
    followTheme(this, [this, failing](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        const QColor fill = failing ? c.errorContainer : c.secondaryContainer;
        const QColor text = failing ? c.onErrorContainer : c.onSecondaryContainer;
        const QColor border = BrandLook::withAlpha(failing ? c.error : c.secondary, 100 / 255.0);
        setStyleSheet(
            QStringLiteral(
                "QFrame#fulfillmentCart { background: %1; border: 1px solid %2; border-radius: 10px; }"
                " QLabel, QTableView, QHeaderView, QHeaderView::section { color: %3; background: transparent;"
                " border: none; }"
                " QLabel#buildWarningText, QLabel#buildWarningIcon { color: %4; }")
                .arg(AppThemeBuilder::css(fill), AppThemeBuilder::css(border), AppThemeBuilder::css(text),
                     AppThemeBuilder::css(AppThemeBuilder::readableOn(c.error, fill))));
    });

    auto *table = new CardBuildTable;
    table->setObjectName(QStringLiteral("buildTable"));
    // Installed before the settings below, which go to whichever header the table has at that
    // time.
    table->setHorizontalHeader(new CardHeadings(table));
    table->setModel(
        new BuildRowsModel(m_line, m_line.productOrderBuild.value_or(QList<BHGBuildProductOrder>{}), table));
    // Hidden, the vertical header still manages the row heights, and fitHeight() reads their total
    // from it.
    table->verticalHeader()->hide();
    // Fixed stops dragging by the user and automatic sizing, not resizeSection(), so
    // spreadColumns() alone sets the widths.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setMinimumSectionSize(20);
    // A vertical bar would take width from the columns, and the table is made as high as its rows
    // anyway.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setTextElideMode(Qt::ElideRight);
    table->setWordWrap(true);
    // Together with word wrap this makes rows higher when columns get narrower. The header reports
    // it through sectionResized, and the table adjusts its height.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // The table is made once and handed to the builder as its form; frameFor() makes the other
    // widgets new for each frame it is asked for.
    m_builder = new ResponsiveBuilder(table, [this](ScreenSize size, QWidget *form) {
        return frameFor(size == ScreenSize::tabletLandscape || size == ScreenSize::desktop, form);
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_builder);
}

// The same two sizes as in the builder's callback above; they must stay alike, or this would
// disagree with the frame on screen.
bool WidgetOrderFulfillmentCart::isWide() const
{
    return m_builder->screenSize() == ScreenSize::tabletLandscape ||
           m_builder->screenSize() == ScreenSize::desktop;
}

// Labels are made first without a parent, and the chosen arrangement takes them over. Whatever is
// made at the top therefore has to be placed or deleted in both branches.
QWidget *WidgetOrderFulfillmentCart::frameFor(bool wide, QWidget *table)
{
    auto *frame = new QWidget;
    auto *name = named(new ElidedLabel(m_line.name), "cartProductName");
    name->setFont(BrandLook::textFont(14, QFont::DemiBold));
    auto *pack = named(new ElidedLabel(CartLineText::unitText(m_line)), "cartPackDescription");
    pack->setFont(BrandLook::textFont(12));
    // The number stands alone with the unit in a label below it, so surrounding spaces would only
    // push it out of line.
    auto *quantity =
        named(new QLabel(CCommon::formatNumber(m_line.enteredQuantity).trimmed()), "cartOrderedQuantity");
    quantity->setFont(BrandLook::textFont(wide ? 16 : 20, QFont::Bold));
    auto *unit = named(new ElidedLabel(BuildListRules::unitLabel(m_line)), "cartUnitLabel");
    unit->setFont(BrandLook::textFont(12));
    QWidget *warning = nullptr;
    if (!m_warning.isEmpty()) {
        warning = new QWidget;
        auto *line = new QHBoxLayout(warning);
        line->setContentsMargins(0, 0, 0, 0);
        auto *icon = named(new QLabel, "buildWarningIcon");
        // The same pair of colours as the failing card's style sheet gives the warning text, so
        // that icon and text match.
        BrandLook::setGlyph(icon, QStringLiteral("warning"), 16, [](const AppTheme &theme) {
            return AppThemeBuilder::readableOn(theme.colors.error, theme.colors.errorContainer);
        });
        line->addWidget(icon);
        auto *text = named(new ElidedLabel(m_warning), "buildWarningText");
        text->setFont(BrandLook::textFont(12));
        line->addWidget(text, 1);
    }

    if (wide) {
        auto *band = new QHBoxLayout(frame);
        band->setContentsMargins(12, 10, 12, 10);
        band->setSpacing(12);
        band->addWidget(productImage(m_line.prodImageThumbURL, 72), 0, Qt::AlignTop);
        auto *about = new QVBoxLayout;
        about->addWidget(name);
        about->addWidget(pack);
        if (warning)
            about->addWidget(warning);
        about->addStretch();
        // The table takes the room its columns ask first; the ordered figure its own width.
        band->addLayout(about, 1);
        auto *rows = new QVBoxLayout;
        rows->addWidget(table);
        if (m_mine)
            rows->addWidget(buildListButton());
        // When the column beside it is higher, the stretch takes the extra room, and the table and
        // button stay at the top.
        rows->addStretch();
        band->addLayout(rows, 3);
        auto *ordered = new QVBoxLayout;
        ordered->addWidget(BrandLook::label(QStringLiteral("Order Qty"), BrandLook::textFont(12),
                                            &AppColorScheme::onSurfaceVariant));
        ordered->addWidget(BrandLook::divider(frame));
        ordered->addWidget(quantity);
        ordered->addWidget(unit);
        ordered->addStretch();
        band->addLayout(ordered);
        return frame;
    }

    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(12, 10, 12, 10);
    auto *top = new QHBoxLayout;
    top->addWidget(productImage(m_line.prodImageThumbURL, 50), 0, Qt::AlignTop);
    auto *about = new QVBoxLayout;
    about->addWidget(name);
    about->addWidget(pack);
    top->addLayout(about, 1);
    auto *ordered = new QVBoxLayout;
    ordered->addWidget(quantity, 0, Qt::AlignRight);
    ordered->addWidget(unit, 0, Qt::AlignRight);
    top->addLayout(ordered);
    column->addLayout(top);
    // The stacked card keeps the table (the page's one form) in a box that hides it without rows.
    auto *rows = new QWidget;
    auto *rowsColumn = new QVBoxLayout(rows);
    rowsColumn->setContentsMargins(0, 0, 0, 0);
    rowsColumn->addWidget(BrandLook::divider(rows));
    if (warning)
        rowsColumn->addWidget(warning);
    rowsColumn->addWidget(table);
    rows->setVisible(m_hasRows);
    // The warning sits in the box that is hidden without rows, so it is dropped. Deleting a widget
    // also takes it out of its layout, and deleting null does nothing when there was no warning.
    if (!m_hasRows)
        delete warning;
    column->addWidget(rows);
    if (m_mine) {
        column->addWidget(BrandLook::divider(frame));
        column->addWidget(buildListButton());
    }
    return frame;
}

// Made anew for each frame and owned by the frame whose layout takes it. The click is tied to the
// card, which outlasts the frames it builds.
QWidget *WidgetOrderFulfillmentCart::buildListButton()
{
    auto *button = new QPushButton(QStringLiteral("Build List"));
    button->setObjectName(QStringLiteral("buildListButton"));
    button->setProperty("role", "filled");
    BrandLook::setIcon(button, QStringLiteral("build"),
                       [](const AppTheme &theme) { return theme.colors.onPrimary; });
    connect(button, &QPushButton::clicked, this, [this] { Zone::spawn(openBuildList()); });
    return button;
}

// Order matters here: the holder is invalidated, the user info awaited, the rows loaded, and only
// then does the dialog open, because it shows the rows the holder has at that moment.
QCoro::Task<> WidgetOrderFulfillmentCart::openBuildList()
{
    QPointer<WidgetOrderFulfillmentCart> self(this);
    // The card may be gone after the wait. This copy lives in the coroutine, so loading the rows
    // needs nothing from the card.
    const BHGZizirProductModel line = m_line;
    ProviderContainer &run = ProviderContainer::current();
    run.invalidate(widgetPCartBuildListProvider);
    QCoro::Task<std::optional<UserInfoModel>> reading = CCommon::getUserInfo();
    co_await std::move(reading);
    run.read(widgetPCartBuildListProvider).loadList(BuildListRules::openingRows(line));
    // If the card was destroyed or hidden during the wait, its page is no longer in front and no
    // dialog opens.
    if (self && self->isVisible())
        WidgetOrderCartBuild::open(self, line);
}

#include "moc_WidgetOrderFulfillmentCart.cpp"
