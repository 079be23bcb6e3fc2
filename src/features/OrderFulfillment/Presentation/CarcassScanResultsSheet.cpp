/*
 * Shows the lookup state as a header with a count, a progress line, a message and a list of cards.
 * Each state change refreshes the header and then compares the record IDs in the model with those
 * in the state, which ends in a reset, an insertion at the top, a move to the top or nothing. One
 * animated change runs at a time, guarded by m_animating; changes that arrive meanwhile are picked
 * up by the comparison in afterAnimation(). Selecting a card and pressing the header button are
 * passed on to the callbacks in the options.
 */
#include "CarcassScanResultsSheet.h"

#include "CarcassResultCardDelegate.h"
#include "CarcassResultsModel.h"
#include "core/theme/ThemeNotifier.h"
#include "features/OrderFulfillment/State/CarcassLookupTimings.h"
#include "lib/ui/ElidedLabel.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"
#include "widgets/DraggableSheet.h"
#include "widgets/ListOpening.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel *sheetIcon(const QString &name, QWidget *parent, BrandLook::Ink ink)
{
    auto *label = new QLabel(parent);
    BrandLook::setGlyph(label, name, 16, std::move(ink));
    return label;
}

// Falls back to onError in a theme that sets no onErrorContainer, so the icon and the text share a
// valid choice.
QColor messageColor(const AppTheme &theme)
{
    return theme.colors.onErrorContainer.isValid() ? theme.colors.onErrorContainer : theme.colors.onError;
}

} // namespace

CarcassScanResultsSheet::CarcassScanResultsSheet(Options options, QWidget *parent)
    : QWidget(parent), m_options(std::move(options)), m_model(new CarcassResultsModel(this))
{
    setObjectName(QStringLiteral("carcassResultsSheet"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_dragArea = new QWidget(this);
    auto *header = new QVBoxLayout(m_dragArea);
    header->setContentsMargins(16, 8, 8, 6);
    header->setSpacing(6);
    header->addWidget(DraggableSheet::grabBar(m_dragArea), 0, Qt::AlignHCenter);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(
        sheetIcon(QStringLiteral("history"), m_dragArea, BrandLook::ink(&AppColorScheme::onSurfaceVariant)));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    m_count = new ElidedLabel(QString(), m_dragArea); // gives way to the header action
    m_count->setObjectName(QStringLiteral("carcassResultsCount"));
    QFont countFont = m_count->font();
    countFont.setWeight(QFont::DemiBold);
    m_count->setFont(countFont);
    titles->addWidget(m_count);
    m_note = new QLabel(QStringLiteral("Showing latest 20"), m_dragArea);
    m_note->setObjectName(QStringLiteral("carcassResultsNote"));
    QFont noteFont = m_note->font();
    noteFont.setPixelSize(11);
    m_note->setFont(noteFont);
    followTheme(m_note, [this](const AppTheme &theme) {
        m_note->setStyleSheet(
            QStringLiteral("color: %1;").arg(AppThemeBuilder::css(theme.colors.onSurfaceVariant)));
    });
    titles->addWidget(m_note);
    row->addLayout(titles, 1);
    auto *action = new QPushButton(m_options.headerLabel, m_dragArea);
    action->setObjectName(QStringLiteral("carcassResultsAction"));
    action->setProperty("role", "text");
    connect(action, &QPushButton::clicked, this, Zone::wrap([this](bool) {
                if (m_options.onHeaderAction)
                    m_options.onHeaderAction();
            }));
    row->addWidget(action);
    header->addLayout(row);
    column->addWidget(m_dragArea);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setProperty("role", "divider");
    line->setFixedHeight(1);
    column->addWidget(line);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("carcassResultsProgress"));
    // An empty range makes the bar a busy indicator without a percentage.
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(3);
    column->addWidget(m_progress);
    m_messageRow = new QWidget(this);
    auto *messageLine = new QHBoxLayout(m_messageRow);
    messageLine->setContentsMargins(16, 8, 16, 4);
    messageLine->addWidget(sheetIcon(QStringLiteral("error_outline"), m_messageRow, &messageColor), 0,
                           Qt::AlignTop);
    m_message = new QLabel(m_messageRow);
    m_message->setObjectName(QStringLiteral("carcassResultsMessage"));
    // Plain text keeps any markup characters in a message visible as they are.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    followTheme(m_message, [this](const AppTheme &theme) {
        m_message->setStyleSheet(QStringLiteral("color: %1;").arg(AppThemeBuilder::css(messageColor(theme))));
    });
    messageLine->addWidget(m_message, 1);
    column->addWidget(m_messageRow);

    auto *listBox = new QVBoxLayout;
    listBox->setContentsMargins(12, 10, 12, 10);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("carcassResultsList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The collapsed sheet shows its header whole and no cards.
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setModel(m_model);
    auto *delegate = new CarcassResultCardDelegate(m_list);
    m_list->setItemDelegate(delegate);
    // Row heights follow the progress, so each step of an animation has to make the view lay out
    // its rows again; repainting alone would leave them at their old height.
    connect(m_model, &CarcassResultsModel::rowResized, delegate, &QAbstractItemDelegate::sizeHintChanged);
    auto select = Zone::wrap([this](const ZURivuzeModel &record) {
        if (m_options.onSelect)
            m_options.onSelect(record);
    });
    connect(delegate, &CarcassResultCardDelegate::selected, this, select);
    // From the keyboard, Return selects the current card as its "Select" does.
    ListOpening::follow(m_list,
                        [select](const QModelIndex &index) mutable {
                            // The keyboard does not pass through the delegate's editorEvent(), so
                            // the check for a leaving row is repeated here.
                            if (!index.data(CarcassResultsModel::LeavingRole).toBool())
                                select(index.data(CarcassResultsModel::RecordRole).value<ZURivuzeModel>());
                        },
                        {.byClick = false});
    listBox->addWidget(m_list);
    column->addLayout(listBox, 1);

    // Watching starts once the widgets that the callback touches exist. The records already in the
    // state are then shown by a reset, without animation.
    m_state = ProviderContainer::current().watch(carcassScannerProvider, this, [this] { _onStateChanged(); });
    m_model->reset(m_state->state().results);
    showState();
}

// The count comes from the state, not from the model, so it is already right while cards are still
// moving. A message waits until loading has ended, so the progress line and the message are not
// shown together.
void CarcassScanResultsSheet::showState()
{
    const CarcassLookupState &state = m_state->state();
    m_count->setText(QStringLiteral("Recent Lookups (%1)").arg(state.results.size()));
    m_note->setVisible(m_options.latestNoteAllowed && state.results.size() >= maxShown);
    m_progress->setVisible(state.isLoading);
    m_messageRow->setVisible(!state.isLoading && state.errorMessage.has_value());
    m_message->setText(state.errorMessage.value_or(QString()));
}

void CarcassScanResultsSheet::_onStateChanged()
{
    showState();
    _processChange(m_state->state().results);
}

void CarcassScanResultsSheet::_processChange(const QList<ZURivuzeModel> &results)
{
    // A change during an animation is not lost, since afterAnimation() reads the state again.
    // Empty results leave the present cards in place.
    if (m_animating || results.isEmpty())
        return;
    const QList<ZURivuzeModel> items = m_model->items();
    QSet<qint64> shownIds;
    for (const ZURivuzeModel &record : items)
        shownIds.insert(record.ID);
    QList<ZURivuzeModel> fresh;
    QSet<qint64> resultIds;
    for (const ZURivuzeModel &record : results) {
        resultIds.insert(record.ID);
        if (!shownIds.contains(record.ID))
            fresh << record;
    }
    // A shown record the results no longer hold (a search replaced them) goes at once; only the last
    // card of a full list may wait for the new one to push it out.
    const qsizetype kept = fresh.size() == 1 && items.size() >= maxShown ? items.size() - 1 : items.size();
    const bool stale = std::any_of(items.begin(), items.begin() + kept, [&](const ZURivuzeModel &record) {
        return !resultIds.contains(record.ID);
    });
    // Two or more new records have no single card to animate, so the list takes over the results
    // whole.
    if (fresh.size() >= 2 || stale) {
        m_model->reset(results);
        return;
    }
    if (fresh.size() == 1) {
        m_animating = true;
        _animateNewAtTop(fresh.front());
        return;
    }
    const qint64 firstId = results.front().ID;
    // From here on every result is already shown, and only a changed first record matters. With 7,
    // 5, 3 shown and results 3, 7, 5, the first ID is found at position 2 and that card moves up;
    // at position 0 nothing happens.
    const auto at = std::find_if(items.begin(), items.end(),
                                 [firstId](const ZURivuzeModel &record) { return record.ID == firstId; });
    const int position = int(at - items.begin());
    if (at != items.end() && position > 0) {
        m_animating = true;
        _animateMoveToTop(results.front(), position);
    }
}

void CarcassScanResultsSheet::_animateNewAtTop(const ZURivuzeModel &record)
{
    const CarcassLookupTimings &timings = ProviderContainer::current().read(carcassLookupTimingsProvider);
    const qsizetype shown = m_model->items().size();
    // The last card leaves before the new one enters, because leave() counts positions among the
    // staying cards: after the insertion, position 19 of a full list would be the card before the
    // last. Both animations then run side by side.
    if (shown >= maxShown)
        m_model->leave(int(shown - 1), timings.cardDrop);
    m_model->enterAtTop(record, timings.cardEnter);
    QTimer::singleShot(timings.cardEnter, this, [this] { afterAnimation(); });
}

void CarcassScanResultsSheet::_animateMoveToTop(const ZURivuzeModel &record, int position)
{
    const CarcassLookupTimings &timings = ProviderContainer::current().read(carcassLookupTimingsProvider);
    // Between leaving and entering again the record is missing from the model's items(), and a
    // comparison would take it for a new one; m_animating, set by the caller, holds comparisons
    // off until the end. The record passed in comes from the results, so the card returns with the
    // latest data.
    m_model->leave(position, timings.cardLift);
    // Closing the sheet ends the waits with it: the timers belong to it.
    QTimer::singleShot(timings.cardLift, this, [this, record, enter = timings.cardEnter] {
        m_model->enterAtTop(record, enter);
        QTimer::singleShot(enter, this, [this] { afterAnimation(); });
    });
}

void CarcassScanResultsSheet::afterAnimation()
{
    // Cleared first, or the comparison would return at once. That comparison may start the next
    // animation, so waiting changes are worked off one after another.
    m_animating = false;
    _processChange(m_state->state().results);
}

#include "moc_CarcassScanResultsSheet.cpp"
