/*
 * Shows specification rows as painted cards and opens the dialog that adds or edits one. The base
 * class owns the widgets and turns their signals into virtual calls; the SpecsEdit template owns
 * the rows, changes them and hands fresh card lines back through showRows(). Each card travels
 * through the list's model as "label: value" strings, which the delegate splits again when it
 * paints. Measuring in showRows() and painting in the delegate share the same fonts, constants and
 * lineHeightOf(), so they have to change together.
 */
#include "SpecsEditor.h"

#include "SpecRowDialog.h"
#include "core/CCommon.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/ReorderableList.h"
#include "widgets/BrandLook.h"

#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int lineHeight = 22;
constexpr int cardPadding = 12;
constexpr int labelWidth = 140;

QFont lineFont(const QFont &base, bool bold)
{
    QFont font = base;
    font.setPixelSize(13);
    font.setBold(bold);
    return font;
}

// A card line's height: a label longer than its column wraps within it, whole, and the line grows with it.
int lineHeightOf(const QString &label, const QFont &bold)
{
    const QFontMetrics metrics(bold);
    // The rectangle fixes the width at which the label wraps; its height of ten lines is only room
    // to measure in.
    const int wrapped =
        metrics.boundingRect(QRect(0, 0, labelWidth, 10 * lineHeight), Qt::TextWordWrap, label).height();
    // Keeps the slack of a single line whatever the number of wrapped lines. With a font 16 high,
    // one line gives 16 + 22 - 16 = 22, and a label measuring 32 gives 38.
    return std::max(lineHeight, wrapped + lineHeight - metrics.height());
}

QString labelOf(const QString &line)
{
    // Cuts at the first separator, so a value may contain ": " itself: "Rating: A: B" gives
    // "Rating". A line without the separator is returned whole, as left() does for a negative
    // length.
    return line.left(line.indexOf(QStringLiteral(": ")));
}

// One card per row: "label: value" lines, then the edit and delete buttons and the drag handle.
class SpecCardDelegate : public QStyledItemDelegate {
public:
    explicit SpecCardDelegate(ReorderableList *list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // Each card gets the one height that showRows() set from the tallest row. The width of 0
        // makes no demand of its own.
        return {0, m_list->rowHeight()};
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const AppColorScheme colors = currentThemeColors();
        // Four pixels off the top and bottom leave a gap of 8 between neighbouring cards;
        // showRows() adds the same 8 to the row height.
        const QRect card = option.rect.adjusted(0, 4, 0, -4);
        const qreal dpr = m_list->devicePixelRatioF();
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // The current card of the focused list is outlined in the focus colour, as a ring reads.
        const bool focused = option.state & QStyle::State_HasFocus && m_list->hasFocus();
        p->setPen(focused ? QPen(currentTheme().focus, 2) : QPen(colors.outlineVariant, 1));
        p->setBrush(focused ? BrandLook::withAlpha(colors.primary, 0.06) : QColor(Qt::transparent));
        p->drawRoundedRect(QRectF(card).adjusted(1, 1, -1, -1), 10, 10);
        const QFont plain = lineFont(option.font, false);
        const QFont bold = lineFont(option.font, true);
        // Text ends 4 pixels before the drag handle. The value box below runs from just after the
        // label column to exactly this edge.
        const int right = m_list->handleRect(index.row()).left() - 4;
        int y = card.top() + cardPadding;
        for (const QString &line : index.data(ReorderableListModel::ExtraRole).toStringList()) {
            const QString label = labelOf(line);
            const int height = lineHeightOf(label, bold);
            const QRect labelBox(card.left() + cardPadding, y, labelWidth, height);
            const QRect valueBox(labelBox.right() + 1, y, right - labelBox.right(), lineHeight);
            p->setPen(colors.onSurface);
            p->setFont(bold);
            // The label is aligned to the top so that it can wrap downwards, and is moved down by
            // half the slack of one line. That puts its first line level with the value, which is
            // centred in a single line's height.
            p->drawText(labelBox.adjusted(0, (lineHeight - QFontMetrics(bold).height()) / 2, 0, 0),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label);
            p->setFont(plain);
            // The rest of the line still begins with ": ", so the colon is drawn in the plain font
            // with the value. A value too long for its box is elided, not wrapped, so only labels
            // affect a line's height.
            p->drawText(valueBox, Qt::AlignLeft | Qt::AlignVCenter,
                        QFontMetrics(plain).elidedText(line.mid(label.size()), Qt::ElideRight, valueBox.width()));
            y += height;
        }
        const QRect edit = m_list->editButtonRect(index.row());
        p->drawPixmap(edit.center() - QPoint(10, 10),
                      MaterialIcon::pixmap(QStringLiteral("edit"), colors.primary, 20, dpr));
        const QRect remove = m_list->removeButtonRect(index.row());
        p->drawPixmap(remove.center() - QPoint(10, 10),
                      MaterialIcon::pixmap(QStringLiteral("delete"), colors.error, 20, dpr));
        const QRect handle = m_list->handleRect(index.row());
        p->drawPixmap(handle.center() - QPoint(11, 11),
                      MaterialIcon::pixmap(QStringLiteral("drag_handle"), colors.onSurfaceVariant, 22, dpr));
        p->restore();
    }

private:
    ReorderableList *m_list;
};

} // namespace

SpecsEditor::SpecsEditor(const QString &kind, const QString &deleteMessage, QWidget *parent) : QWidget(parent)
{
    const QString lower = kind.toLower();
    setObjectName(lower + QStringLiteral("SpecsEdit"));
    m_add = new QPushButton(QStringLiteral("Add %1 Spec").arg(kind));
    BrandLook::setIcon(m_add, QStringLiteral("add"), BrandLook::ink(&AppColorScheme::primary));
    m_add->setObjectName(lower + QStringLiteral("SpecAddButton"));
    m_add->setProperty("role", "outlined");
    m_add->setFixedHeight(44);
    m_add->setStyleSheet(QStringLiteral("text-align: left; padding-left: 12px;"));
    connect(m_add, &QPushButton::clicked, this, [this] { _showDialog(-1); });

    m_list = new ReorderableList(QString(), [](int) { return QString(); });
    m_list->setObjectName(lower + QStringLiteral("SpecList"));
    m_list->setEditable(true);
    m_list->setButtonsStacked(true);
    m_list->setRemoveToolTip(QStringLiteral("Delete"));
    m_list->setItemDelegate(new SpecCardDelegate(m_list));
    connect(m_list, &ReorderableList::editRequested, this, [this](int row) { _showDialog(row); });
    connect(m_list, &ReorderableList::moveRequested, this, [this](int from, int to) { moveRow(from, to); });
    // The message is captured by value because the constructor's argument is gone when the
    // question is asked. The row is the one clicked, and it is removed only once the user
    // confirms.
    connect(m_list, &ReorderableList::removeRequested, this, [this, deleteMessage](int row) {
        CCommon::confirm(
            this, QStringLiteral("Delete Confirmation"), deleteMessage, [this, row] { removeRow(row); },
            QStringLiteral("Confirm"), ConfirmKind::Destructive);
    });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_add);
    column->addWidget(m_list);
}

QList<QStringList> SpecsEditor::cardTexts() const
{
    QList<QStringList> out;
    for (int row = 0; row < m_list->model()->rowCount(); ++row)
        out << m_list->model()->index(row, 0).data(ReorderableListModel::ExtraRole).toStringList();
    return out;
}

// Replaces all cards at once. Rows are measured first, because the list has a single height for
// all of them.
void SpecsEditor::showRows(const QList<QList<SpecRowFields::CardLine>> &rows)
{
    QStringList names;
    QVariantList cards;
    const QFont bold = lineFont(m_list->font(), true);
    int tallest = 0;
    for (const QList<SpecRowFields::CardLine> &row : rows) {
        QStringList texts;
        int height = 0;
        for (const SpecRowFields::CardLine &line : row) {
            // The separator has to match the one labelOf() looks for.
            texts << line.label + QStringLiteral(": ") + line.value;
            height += lineHeightOf(line.label, bold);
        }
        tallest = std::max(tallest, height);
        names << texts.value(0);
        cards << texts;
    }
    // Three unwrapped lines give 66 + 24 + 8 = 98: the text, the padding above and below it, and
    // the gap that paint() leaves around the card.
    m_list->setRowHeight(tallest + 2 * cardPadding + 8);
    m_list->setTexts(names, cards);
    m_add->setVisible(rows.isEmpty());
    m_list->setVisible(!rows.isEmpty());
}

template <typename Rows> void SpecsEdit<Rows>::_showDialog(int index)
{
    // An index outside the list, not just -1, means adding: the form starts from a default Row and
    // -1 is passed on to the store.
    const bool editing = index >= 0 && index < m_rows.size();
    const Row shown = editing ? m_rows[index] : Row{};
    // Runs later, on "Save", so it captures the index by value but reaches the rows through
    // `this`. The dialog is a child of this editor and cannot outlive it.
    auto store = [this, index = editing ? index : -1](const QStringList &texts, bool flag) {
        const std::optional<QString> failure =
            SpecRowFields::store<Rows>(m_rows, index, m_equipmentId, texts, flag);
        // Only a stored row redraws the cards and is reported to the change callback. After a
        // failure the returned text goes to the dialog, which shows it and stays open.
        if (!failure)
            rebuild(true);
        return failure;
    };
    auto *dialog =
        new SpecRowDialog(editing ? Rows::editTitle : Rows::addTitle, Rows::fields(), Rows::texts(shown),
                          Rows::hasSwitch ? std::optional(Rows::flag(shown)) : std::nullopt, store, this);
    // open() returns at once, so the result arrives through `store` and not here.
    dialog->open();
}

// The body of _showDialog() is visible only in this source, so each kind of rows needs an
// instantiation here, matching the `extern template` lines in the header.
template class SpecsEdit<ElectricalSpecRows>;
template class SpecsEdit<MechanicalSpecRows>;

#include "moc_SpecsEditor.cpp"
