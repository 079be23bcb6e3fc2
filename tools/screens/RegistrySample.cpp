/*
 * Builds a self-contained sample of an equipment registry page and puts it into the states the
 * gallery shows. A page fills one model with made-up rows and another with placeholder rows, then
 * hands both to a list frame with one delegate per layout. The delegates read a row's data from
 * its first column, so list, grid and table draw from the same items. The free functions at the
 * end take a widget made by page() and change its selection, load state, rows or floating button.
 */
#include "RegistrySample.h"

#include "core/theme/ThemeNotifier.h"
#include "lib/ui/CurvedNavigationBar.h"
#include "lib/ui/ExpandableFab.h"
#include "lib/ui/MaterialIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace RegistrySample {

namespace {

// These roles are set on the column 0 item only; the name itself is that item's display text.
enum Role { BrandRole = Qt::UserRole + 1, ModelRole, PlaceRole, SerialRole };

// Fills the model from the row number alone, so the content is the same on each run. With
// placeholder set, the name, brand, model and place are the same text in each row. The parent owns
// the returned model.
QStandardItemModel *equipmentModel(QObject *parent, int count, bool placeholder)
{
    auto *model = new QStandardItemModel(0, 5, parent);
    model->setHorizontalHeaderLabels({QString(), QStringLiteral("NAME"), QStringLiteral("BRAND / MODEL"),
                                      QStringLiteral("LOCATION · ROOM"), QStringLiteral("SERIAL")});
    static const char *const names[] = {"Conveyor Motor", "Blast Chiller", "Band Saw", "Vacuum Packer",
                                        "Grinder",        "Scale",         "Smoker",   "Ice Maker"};
    for (int i = 0; i < count; ++i) {
        // The names repeat after eight rows while the number keeps counting, so rows stay
        // distinct: i = 1 gives "Blast Chiller 2" and i = 8 gives "Conveyor Motor 9".
        auto *item = new QStandardItem(
            placeholder ? QStringLiteral("Equipment Name")
                        : QStringLiteral("%1 %2").arg(QLatin1String(names[i % 8])).arg(i + 1));
        item->setData(placeholder ? QStringLiteral("Brand") : QStringLiteral("Hobart"), BrandRole);
        item->setData(placeholder ? QStringLiteral("Model X") : QStringLiteral("HS-%1").arg(200 + i),
                      ModelRole);
        item->setData(placeholder ? QStringLiteral("Location  ·  Room")
                                  : QStringLiteral("Plant %1  ·  Room %2").arg(1 + i % 2).arg(10 + i),
                      PlaceRole);
        // The condition reads as (placeholder || i % 3), so real rows 0, 3, 6 and so on get no
        // serial, which shows the table's dash. Placeholder rows always have one.
        item->setData(placeholder || i % 3 ? QStringLiteral("SN-%1").arg(100000 + i) : QString(), SerialRole);
        QList<QStandardItem *> row{item};
        // Columns 1 to 4 get blank items to complete the five-column row; the delegate takes their
        // content from column 0.
        for (int column = 1; column < 5; ++column)
            row << new QStandardItem;
        model->appendRow(row);
    }
    return model;
}

// Draws the sample rows: a tile of the list, a card of the grid, or a cell of the table.
class SampleDelegate : public QStyledItemDelegate {
public:
    enum Kind { listTile, gridCard, tableCell };
    explicit SampleDelegate(Kind kind) : m_kind(kind) {}

    // The 68 pixel height fits the list tile's 48 pixel thumbnail with 10 pixels above and below
    // it.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return m_kind == tableCell ? QSize(120, 44) : QSize(240, 68);
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &at) const override
    {
        // The data comes from column 0 whichever cell is painted, while at.column() still decides
        // which part of it a table cell shows.
        const QModelIndex index = at.siblingAtColumn(0);
        const QPalette &pal = option.palette;
        const QColor muted = pal.color(QPalette::PlaceholderText);
        QFont bold = option.font;
        bold.setBold(true);
        // The pen, brush, font and render hint set below are undone by the restore() at the end,
        // so they don't leak into whatever is painted next.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = option.rect;
        auto thumb = [&](const QRectF &box) {
            p->setPen(Qt::NoPen);
            p->setBrush(pal.color(QPalette::AlternateBase));
            p->drawRoundedRect(box, 6, 6);
            const int icon = int(std::min(box.width(), box.height()) * 0.5);
            p->drawPixmap(box.center() - QPointF(icon / 2.0, icon / 2.0),
                          MaterialIcon::pixmap(QStringLiteral("precision_manufacturing"), muted, icon));
        };
        auto text = [&](const QRectF &box, const QString &value, const QFont &font, const QColor &color,
                        Qt::Alignment align = Qt::AlignLeft) {
            p->setFont(font);
            p->setPen(color);
            // Text is shortened with the metrics of the font it is drawn in, so bold names are cut
            // at the right width.
            p->drawText(box, align | Qt::AlignVCenter,
                        QFontMetrics(font).elidedText(value, Qt::ElideRight, int(box.width())));
        };
        if (m_kind == listTile) {
            const bool selected = option.state & QStyle::State_Selected;
            const QRectF card = r.adjusted(8, 0, -8, 0);
            QColor tint = pal.color(QPalette::Highlight);
            tint.setAlphaF(0.1);
            p->setPen(selected ? QPen(pal.color(QPalette::Highlight), 1.5)
                               : QPen(pal.color(QPalette::Mid), 0.5));
            p->setBrush(selected ? tint : pal.color(QPalette::Base));
            p->drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
            thumb(QRectF(card.left() + 10, card.top() + 10, 48, 48));
            const QColor nameColor = selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Text);
            // The text starts 70 pixels in and stops 40 before the card's right edge, leaving 8
            // pixels before the chevron that starts at 32. Change these offsets together.
            text(QRectF(card.left() + 70, card.top() + 12, card.width() - 110, 22), index.data().toString(),
                 bold, nameColor);
            text(QRectF(card.left() + 70, card.top() + 34, card.width() - 110, 20),
                 index.data(PlaceRole).toString(), option.font, muted);
            p->drawPixmap(QPointF(card.right() - 32, card.center().y() - 10),
                          MaterialIcon::pixmap(QStringLiteral("chevron_right"), nameColor, 20));
        } else if (m_kind == gridCard) {
            p->setPen(QPen(pal.color(QPalette::Mid), 0.5));
            p->setBrush(pal.color(QPalette::Base));
            p->drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
            // The picture takes the height left after 8 pixels above and 64 below. The two text
            // lines end 54 pixels under the picture, which leaves a 10 pixel margin at the bottom
            // of the card.
            const QRectF picture(r.left() + 8, r.top() + 8, r.width() - 16, r.height() - 72);
            thumb(picture);
            text(QRectF(r.left() + 10, picture.bottom() + 10, r.width() - 20, 22), index.data().toString(),
                 bold, pal.color(QPalette::Text));
            text(QRectF(r.left() + 10, picture.bottom() + 34, r.width() - 20, 20),
                 index.data(PlaceRole).toString(), option.font, muted);
        } else {
            const QRectF cell = r.adjusted(6, 0, -6, 0);
            switch (at.column()) {
            case 0:
                thumb(QRectF(r.left() + 4, r.center().y() - 14, 28, 28));
                break;
            case 1:
                text(cell, index.data().toString(), bold, pal.color(QPalette::Text));
                break;
            case 2:
                // Brand and model share the cell as two halves that overlap around the middle: at
                // a height of 44 the brand gets 0 to 24 and the model 20 to 44.
                text(cell.adjusted(0, 0, 0, -cell.height() / 2 + 2), index.data(BrandRole).toString(),
                     option.font, pal.color(QPalette::Text));
                text(cell.adjusted(0, cell.height() / 2 - 2, 0, 0), index.data(ModelRole).toString(),
                     option.font, muted);
                break;
            case 3:
                text(cell, index.data(PlaceRole).toString(), option.font, muted);
                break;
            default: {
                const QString serial = index.data(SerialRole).toString();
                QFont italic = option.font;
                italic.setItalic(serial.isEmpty());
                text(cell, serial.isEmpty() ? QStringLiteral("—") : serial, italic,
                     serial.isEmpty() ? pal.color(QPalette::Dark) : pal.color(QPalette::Text));
            }
            }
            p->setPen(QPen(pal.color(QPalette::Mid), 0.5));
            p->drawLine(r.bottomLeft(), r.bottomRight());
        }
        p->restore();
    }

private:
    Kind m_kind;
};

// The sample page: its bar turns compact below 700, as the module's bar does.
class SamplePage : public QWidget {
public:
    explicit SamplePage(RegistryViewMode mode)
    {
        setObjectName(QStringLiteral("registrySample"));
        setAutoFillBackground(true);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);

        rows = equipmentModel(this, 14, false);
        RegistryListFrame::Setup setup;
        setup.viewModeKey = QStringLiteral("gallery_registry_view_mode");
        setup.model = rows;
        setup.placeholders = equipmentModel(this, 6, true);
        setup.listDelegate = new SampleDelegate(SampleDelegate::listTile);
        setup.gridDelegate = new SampleDelegate(SampleDelegate::gridCard);
        setup.tableDelegate = new SampleDelegate(SampleDelegate::tableCell);
        // One pair for each of the model's five columns, in the order the tableCell branch of
        // paint() switches on.
        setup.tableColumns = {{36, 0}, {0, 3}, {0, 2}, {0, 2}, {0, 2}};
        setup.emptyIcon = QStringLiteral("construction");
        setup.emptyText = QStringLiteral("No equipment found");
        setup.emptyDetailText = QStringLiteral("Select an equipment to view details");
        // The frame has to exist before the header is built, because the header's row takes its
        // view toggle from it.
        frame = new RegistryListFrame(setup, this);
        frame->setViewMode(mode);

        auto *header = new QWidget(this);
        header->setProperty("role", "appBar");
        auto *headerRow = new QHBoxLayout(header);
        auto *title = new QLabel(QStringLiteral("Equipments"), header);
        title->setProperty("role", "appBarTitle");
        headerRow->addWidget(title);
        headerRow->addStretch();
        headerRow->addWidget(frame->viewToggle());
        column->addWidget(header);

        auto *search = new QLabel(QStringLiteral("Search equipment..."), frame);
        search->setContentsMargins(16, 10, 16, 10);
        frame->setToolbar(search);
        column->addWidget(frame, 1);

        bar = new CurvedNavigationBar(
            {{QStringLiteral("home"), QStringLiteral("Home"), {}},
             {QStringLiteral("support_agent"), QStringLiteral("WorkOrders"), QStringLiteral("99+")},
             {QStringLiteral("work"), QStringLiteral("Equipments"), {}},
             {QStringLiteral("calendar_month"), QStringLiteral("Maintenance"), QStringLiteral("99+")}},
            this);
        // The index counts from zero, so 2 marks the "Equipments" entry.
        bar->setCurrentIndex(2);
        column->addWidget(bar);

        fab = new ExpandableFab(frame);
        fab->addItem(
            QStringLiteral("fabAddEquipment"), QStringLiteral("+ Add Equipment"), QStringLiteral("add"),
            [] { return std::pair(currentThemeColors().primary, currentThemeColors().onPrimary); }, {});
        fab->addItem(
            QStringLiteral("fabManageRooms"), QStringLiteral("Manage Rooms"), QStringLiteral("meeting_room"),
            [] { return std::pair(currentThemeColors().tertiary, currentThemeColors().onTertiary); }, {});
    }

    // Public so that the functions after the class can drive the page's parts directly.
    QStandardItemModel *rows;
    RegistryListFrame *frame;
    CurvedNavigationBar *bar;
    ExpandableFab *fab;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // A width exactly at the limit is not compact and gets the default metrics. The bar must
        // already exist when a resize event arrives.
        const bool compact = width() < RegistryListFrame::defaultNarrowBelow;
        bar->setMetrics(compact ? CurvedNavigationBar::Metrics{48, 48, 15} : CurvedNavigationBar::Metrics{});
    }
};

// The cast is unchecked, so the widget must be one that page() returned.
SamplePage *sample(QWidget *page)
{
    return static_cast<SamplePage *>(page);
}

} // namespace

// The page is returned without a parent, so the caller takes charge of its lifetime.
QWidget *page(RegistryViewMode mode)
{
    return new SamplePage(mode);
}

// Selects by zero-based row, so 1 is the second item. The panel text is written out by hand to
// match what equipmentModel() makes for i = 1 (HS-201, Plant 2, Room 11); change both together. It
// needs the rows in place, so don't call it after empty().
void selectSecond(QWidget *page)
{
    SamplePage *s = sample(page);
    s->frame->setSelectedRow(1);
    auto *panel = new QLabel(QStringLiteral("Blast Chiller 2\nHobart HS-201\nPlant 2  ·  Room 11"));
    panel->setAlignment(Qt::AlignCenter);
    s->frame->setDetailPanel(panel);
}

// The model keeps its rows; only the frame's load state changes.
void loading(QWidget *page)
{
    sample(page)->frame->setLoadState(true);
}

// Removes the rows for good and then turns loading off, leaving the frame with an empty model that
// is not loading. Getting the rows back takes a new page.
void empty(QWidget *page)
{
    SamplePage *s = sample(page);
    s->rows->removeRows(0, s->rows->rowCount());
    s->frame->setLoadState(false);
}

void fabOpen(QWidget *page)
{
    sample(page)->fab->setOpen(true);
}

} // namespace RegistrySample
