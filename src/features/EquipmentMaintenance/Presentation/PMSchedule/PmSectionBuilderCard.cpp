/*
 * Lets the user build a procedure from blocks: buttons append sections, and tiles edit, remove and
 * reorder them. Two lists run side by side, _sections with the data and m_ids with a lasting id
 * for each, and the tiles are kept by id so that they survive a move. An action that adds, removes
 * or moves changes both lists, renumbers, redraws and then reports the whole list; an edit inside
 * a tile only replaces its section and reports. m_onChanged is called unchecked, so it must not be
 * empty.
 */
#include "PmSectionBuilderCard.h"

#include "PmBlockTile.h"
#include "lib/ui/FlowLayout.h"
#include "lib/ui/FocusMoves.h"
#include "lib/ui/ReorderableColumn.h"
#include "widgets/BrandLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct AddLook {
    QString type, text, icon;
};

// The type is the key: it picks the button's group, names the button and is passed to
// EmPMSectionModel::ofType. The order here is the order of the buttons within a group.
const QList<AddLook> &addLooks()
{
    static const QList<AddLook> looks{
        {QStringLiteral("header"), QStringLiteral("+ Header"), QStringLiteral("title")},
        {QStringLiteral("text"), QStringLiteral("+ Text"), QStringLiteral("notes")},
        {QStringLiteral("checklist"), QStringLiteral("+ Checklist"), QStringLiteral("checklist")},
        {QStringLiteral("image"), QStringLiteral("+ Image"), QStringLiteral("image")},
        {QStringLiteral("callout"), QStringLiteral("+ Callout"), QStringLiteral("announcement")},
        {QStringLiteral("measurement"), QStringLiteral("+ Measurement"), QStringLiteral("straighten")},
        {QStringLiteral("number_input"), QStringLiteral("+ Number Field"),
         QStringLiteral("format_list_numbered")},
        {QStringLiteral("divider"), QStringLiteral("+ Divider"), QStringLiteral("horizontal_rule")},
    };
    return looks;
}

} // namespace

PmSectionBuilderCard::PmSectionBuilderCard(const QList<EmPMSectionModel> &sections, Changed onChanged,
                                           QWidget *parent)
    : QFrame(parent), _sections(sections), m_onChanged(std::move(onChanged)),
      m_count(BrandLook::label({}, BrandLook::textFont(12), &AppColorScheme::onSurfaceVariant, this)),
      m_empty(BrandLook::label(
          QStringLiteral("No sections added yet. Use the buttons below to build your maintenance procedure."),
          BrandLook::textFont(13), &AppColorScheme::onSurfaceVariant, this)),
      m_column(new ReorderableColumn(this))
{
    setObjectName(QStringLiteral("sectionBuilder"));
    setProperty("role", "card");
    m_count->setObjectName(QStringLiteral("sectionCount"));
    m_empty->setObjectName(QStringLiteral("sectionsEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_column->setObjectName(QStringLiteral("sectionTiles"));

    auto *strip = new QHBoxLayout;
    auto *icon = new QLabel(this);
    BrandLook::setGlyph(icon, QStringLiteral("view_agenda"), 20, BrandLook::ink(&AppColorScheme::primary));
    strip->addWidget(icon);
    QLabel *title = BrandLook::label(QStringLiteral("Maintenance Sections"),
                                     BrandLook::textFont(15, QFont::Bold), &AppColorScheme::onSurface, this);
    title->setWordWrap(true);
    strip->addWidget(title, 1);
    strip->addWidget(m_count);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    column->addLayout(strip);
    column->addWidget(m_column);
    column->addWidget(m_empty);
    column->addWidget(
        addButtons(QStringLiteral("Content"), {"header", "text", "checklist", "image", "callout"}));
    column->addWidget(addButtons(QStringLiteral("Data Capture"), {"measurement", "number_input", "divider"}));

    connect(m_column, &ReorderableColumn::moveRequested, this, &PmSectionBuilderCard::move);
    // Ids must be there before redraw, which goes through m_ids and makes a tile for each.
    for (qsizetype i = 0; i < _sections.size(); ++i)
        m_ids.append(m_nextId++);
    redraw();
}

// `types` only selects; the order comes from addLooks(). A type that addLooks() doesn't have gets
// no button.
QWidget *PmSectionBuilderCard::addButtons(const QString &caption, const QList<QString> &types)
{
    auto *group = new QWidget(this);
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(BrandLook::label(caption, BrandLook::textFont(12, QFont::DemiBold),
                                       &AppColorScheme::onSurfaceVariant, group));
    auto *flow = new FlowLayout(nullptr, 6);
    for (const AddLook &look : addLooks()) {
        if (!types.contains(look.type))
            continue;
        // An add button: outlined, a 15 px icon and a 12 pt label.
        auto *button = new QPushButton(look.text, group);
        button->setObjectName(QStringLiteral("add_") + look.type);
        button->setProperty("role", "outlined");
        button->setFont(BrandLook::textFont(12));
        button->setIconSize(QSize(15, 15));
        BrandLook::setIcon(button, look.icon, BrandLook::ink(&AppColorScheme::primary));
        connect(button, &QPushButton::clicked, this, [this, type = look.type] { add(type); });
        flow->addWidget(button);
    }
    column->addLayout(flow);
    return group;
}

// The tiles in the order of the sections, not in the order they were made.
QList<PmBlockTile *> PmSectionBuilderCard::tiles() const
{
    QList<PmBlockTile *> shown;
    for (const int id : m_ids)
        shown.append(m_tiles.value(id));
    return shown;
}

// Makes the tile on first use and returns the same one afterwards, so a move or a new section
// doesn't rebuild the fields of the others. The id must be in m_ids, as its position is used to
// index _sections.
PmBlockTile *PmSectionBuilderCard::tileFor(int id)
{
    // A reference into the map: an unknown id gets a null entry here, and the assignment below
    // fills it.
    PmBlockTile *&tile = m_tiles[id];
    if (!tile) {
        const int position = int(m_ids.indexOf(id));
        // The callbacks hold the id and look up the position when they run. A captured position
        // would point at another section after a move or a removal.
        tile = new PmBlockTile(
            _sections[position], [this, id](const EmPMSectionModel &section) { update(id, section); },
            [this, id] { remove(int(m_ids.indexOf(id))); }, m_column);
        m_column->addHandle(tile->dragHandle());
    }
    return tile;
}

void PmSectionBuilderCard::add(const QString &type)
{
    // The size is read before the append, so with two sections the new one gets number 3.
    _sections.append(EmPMSectionModel::ofType(type, _sections.size() + 1));
    m_ids.append(m_nextId++);
    renumber();
    redraw();
    m_onChanged(_sections);
    // The new section is filled next; one with no field (a divider) leaves the focus on its button.
    FocusMoves::toFirstField(m_tiles.value(m_ids.last()));
}

void PmSectionBuilderCard::remove(int position)
{
    // Also catches the -1 that indexOf gives when the id is no longer in the list.
    if (position < 0 || position >= _sections.size())
        return;
    _sections.removeAt(position);
    const int id = m_ids.takeAt(position);
    if (PmBlockTile *tile = m_tiles.take(id)) {
        // The call can come from the tile's own callback, so the tile is hidden at once but
        // deleted only when control is back in the event loop.
        tile->hide();
        tile->deleteLater();
    }
    renumber();
    redraw();
    m_onChanged(_sections);
}

// `dropPosition` counts the gaps with the dragged section still in place, so a move down loses
// one. With A B C D, moving A (0) to gap 3 gives 2 and B C A D; moving D (3) to gap 1 gives 1 and
// A D B C.
void PmSectionBuilderCard::move(int from, int dropPosition)
{
    const int to = from < dropPosition ? dropPosition - 1 : dropPosition;
    if (from < 0 || from >= _sections.size() || to < 0 || to >= _sections.size())
        return;
    // Both lists make the same move, or ids and sections would no longer match by position.
    _sections.move(from, to);
    m_ids.move(from, to);
    renumber();
    redraw();
    m_onChanged(_sections);
}

void PmSectionBuilderCard::update(int id, const EmPMSectionModel &section)
{
    const int position = int(m_ids.indexOf(id));
    if (position < 0)
        return;
    // The number is set from the present position because a tile may still carry the one it had
    // before a move. No redraw is needed: neither the count nor the order has changed.
    _sections[position] = section.copyWith({.sequence = position + 1});
    m_onChanged(_sections);
}

// Keeps sequence equal to position + 1 without gaps. After removing the second of 1, 2, 3 the rest
// become 1, 2.
void PmSectionBuilderCard::renumber()
{
    for (qsizetype i = 0; i < _sections.size(); ++i)
        _sections[i].sequence = i + 1;
}

// Makes the view match the lists: the count, the hint for an empty list and the tiles. It reports
// nothing, so the constructor can use it too.
void PmSectionBuilderCard::redraw()
{
    const qsizetype n = _sections.size();
    m_count->setText(QString::number(n) + (n == 1 ? QStringLiteral(" block") : QStringLiteral(" blocks")));
    m_empty->setVisible(n == 0);
    m_column->setVisible(n > 0);
    QList<QWidget *> shown;
    // tileFor makes the missing tiles here, which is why add can look up the new tile straight
    // after redraw.
    for (const int id : std::as_const(m_ids))
        shown.append(tileFor(id));
    m_column->setItems(shown);
}

#include "moc_PmSectionBuilderCard.cpp"
