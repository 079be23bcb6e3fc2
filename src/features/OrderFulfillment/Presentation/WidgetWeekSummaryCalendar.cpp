/*
 * Shows one week as a strip of day cards and reports the shown week and selected day to its owner.
 * State flows one way: the buttons and card choices only call the watched holder, whose changes
 * come back through `showState`, which fills the card model, switches between progress ring and
 * panel and calls `m_onWeekChanged`. `buildPanel` creates the buttons, list and scroll animation,
 * so it has to run before `layoutCards` and before the holder is watched. Card size depends on
 * both screen class and width, and is recomputed when either changes.
 */
#include "WidgetWeekSummaryCalendar.h"

#include "core/theme/ThemeNotifier.h"
#include "core/utils/RunClock.h"
#include "features/OrderFulfillment/Presentation/WeekDayCardsModel.h"
#include "lib/ui/ProgressRing.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"
#include "widgets/ListOpening.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>

namespace {

// A panel painted in the theme's `role` colour as the theme stands when it is drawn: a palette set on a
// theme change may be handed back to the one before by the window's restyle, which runs at about the same
// time.
class Ground : public QWidget {
public:
    // Holds a pointer to a colour member, not a colour, so each paint reads the current theme and
    // a theme change needs nothing more than a repaint.
    explicit Ground(QColor AppColorScheme::*role) : m_role(role)
    {
        followTheme(this, [this](const AppTheme &) { update(); });
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), currentThemeColors().*m_role); }

private:
    QColor AppColorScheme::*m_role;
};

} // namespace

WidgetWeekSummaryCalendar::WidgetWeekSummaryCalendar(ScreenSize screenSize, WeekChanged onWeekChanged,
                                                     QWidget *parent)
    : QWidget(parent), m_screenSize(screenSize), m_onWeekChanged(std::move(onWeekChanged)),
      m_run(&ProviderContainer::current()), m_model(new WeekDayCardsModel(this)),
      m_delegate(new WeekDayCardDelegate(this))
{
    setObjectName(QStringLiteral("weekSummaryCalendar"));

    m_stack = new QStackedWidget;
    m_progress = new QWidget;
    auto *progressLayout = new QVBoxLayout(m_progress);
    progressLayout->addWidget(new ProgressRing(32, 3), 0, Qt::AlignCenter);
    m_panel = buildPanel();
    m_stack->addWidget(m_progress);
    m_stack->addWidget(m_panel);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_stack);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumWidth(0);
    // The ring's page takes the panel's height, so the calendar does not jump when loading starts
    // or ends.
    m_progress->setFixedHeight(m_panel->sizeHint().height());

    layoutCards();
    // The holder must be assigned before `showState` reads it. The callback serves later changes,
    // while the direct call below draws the state that is already there.
    m_holder = m_run->watch(widgetPWeekSummaryCalendarProvider, this, [this] { showState(); });
    showState();
}

QWidget *WidgetWeekSummaryCalendar::buildPanel()
{
    auto *panel = new Ground(&AppColorScheme::surface);
    panel->setObjectName(QStringLiteral("calendarPanel"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *strip = new Ground(&AppColorScheme::primaryContainer);
    strip->setFixedHeight(48);
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(8, 0, 8, 0);
    auto *today = new QToolButton;
    today->setObjectName(QStringLiteral("calendarToday"));
    today->setText(QStringLiteral("Today"));
    today->setFont(BrandLook::textFont(13, QFont::Bold));
    today->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    today->setAutoRaise(true);
    BrandLook::setIcon(today, QStringLiteral("calendar_today"),
                       BrandLook::ink(&AppColorScheme::onPrimaryContainer));
    // Its own look on the strip in every state: the style's pressed and focused panel is a light box
    // under light text.
    followTheme(today, [today](const AppTheme &theme) {
        const QColor ink = theme.colors.onPrimaryContainer;
        today->setStyleSheet(
            QStringLiteral("QToolButton { color: %1; background: transparent; border: 2px solid transparent;"
                           " border-radius: 8px; padding: 2px 8px; }"
                           " QToolButton:hover { background: %2; } QToolButton:pressed { background: %3; }"
                           " QToolButton:focus { border-color: %1; }")
                .arg(AppThemeBuilder::css(ink), AppThemeBuilder::css(BrandLook::withAlpha(ink, 0.08)),
                     AppThemeBuilder::css(BrandLook::withAlpha(ink, 0.16))));
    });
    // `m_holder` is read at the click, not here: the panel is built before the constructor assigns
    // the holder.
    connect(today, &QToolButton::clicked, this, [this] { Zone::spawn(m_holder->today()); });
    stripLayout->addStretch();
    stripLayout->addWidget(today);
    layout->addWidget(strip);

    m_days = new QListView;
    m_days->setObjectName(QStringLiteral("calendarDays"));
    m_days->setModel(m_model);
    m_days->setItemDelegate(m_delegate);
    m_days->setFlow(QListView::LeftToRight);
    m_days->setWrapping(false);
    m_days->setUniformItemSizes(true);
    m_days->setSelectionMode(QAbstractItemView::NoSelection);
    m_days->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_days->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_days->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_days->setFrameShape(QFrame::NoFrame);
    m_days->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_days->setFixedHeight(WeekDayCardDelegate::cardHeight);
    // Wheel events reach a scroll area through its viewport, so the filter belongs there and not
    // on the list itself.
    m_days->viewport()->installEventFilter(this);
    ListOpening::follow(m_days, [this](const QModelIndex &day) { select(day); });
    // Moving with the arrow keys changes the current index, and this brings the new card to the
    // middle. The connection has to follow `setModel`, which gives the view a new selection model.
    connect(m_days->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { scrollToItem(current.row()); });
    m_scroll = new QVariantAnimation(this);
    m_scroll->setDuration(300);
    m_scroll->setEasingCurve(QEasingCurve::InOutCubic);
    connect(m_scroll, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { m_days->horizontalScrollBar()->setValue(value.toInt()); });

    m_previous =
        arrowButton(QStringLiteral("chevron_left"), QStringLiteral("Previous week"), "calendarPreviousWeek");
    connect(m_previous, &QToolButton::clicked, this, [this] { Zone::spawn(m_holder->previous()); });
    m_next = arrowButton(QStringLiteral("chevron_right"), QStringLiteral("Next week"), "calendarNextWeek");
    connect(m_next, &QToolButton::clicked, this, [this] { Zone::spawn(m_holder->next()); });
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 8, 0, 8);
    row->setSpacing(0);
    row->addWidget(m_previous);
    row->addWidget(m_days, 1);
    row->addWidget(m_next);
    layout->addLayout(row);
    layout->addWidget(BrandLook::divider(panel));
    return panel;
}

// Width and icon size are left to `layoutCards`, because they change with the screen class.
QToolButton *WidgetWeekSummaryCalendar::arrowButton(const QString &icon, const QString &tip, const char *name)
{
    auto *button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    BrandLook::setIcon(button, icon, BrandLook::ink(&AppColorScheme::onSurface));
    return button;
}

// Shares the width among five cards after taking off the two 32-wide mobile arrows and 20 more. A
// width of 384 gives (384 - 84) / 5 = 60. Below 304 the card stays at 44 and above 834 at 150, so
// on a narrow calendar fewer than five cards fit and the strip scrolls.
qreal WidgetWeekSummaryCalendar::_mobileCardWidth(qreal width)
{
    return std::clamp((width - 64 - 20) / 5, 44.0, 150.0);
}

WeekDayCardDelegate::Look WidgetWeekSummaryCalendar::_cardLook(ScreenSize screenSize, qreal width)
{
    // Names and widths follow the current class: long names kept on a narrowed window hid the day.
    switch (screenSize) {
    // Mobile leaves the switch for the last return, which computes the width and keeps the name
    // flags at their defaults. The other classes use fixed widths and ignore `width`.
    case ScreenSize::mobile:
        break;
    case ScreenSize::tabletPortrait:
        return {.cardWidth = 200, .longWeekdays = true, .longMonths = true};
    case ScreenSize::tabletLandscape:
        return {.cardWidth = 230, .longWeekdays = true, .longMonths = true};
    case ScreenSize::desktop:
        return {.cardWidth = 300, .longWeekdays = true, .longMonths = true};
    }
    return {.cardWidth = _mobileCardWidth(width)};
}

void WidgetWeekSummaryCalendar::setScreenSize(ScreenSize screenSize)
{
    m_screenSize = screenSize;
    layoutCards();
}

void WidgetWeekSummaryCalendar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCards();
}

// Runs at construction, on every resize and on a class change. It needs both arrows and the
// delegate to exist.
void WidgetWeekSummaryCalendar::layoutCards()
{
    const bool mobile = m_screenSize == ScreenSize::mobile;
    const int box = mobile ? 32 : 48;
    const int icon = mobile ? 24 : 28;
    for (QToolButton *arrow : {m_previous, m_next}) {
        arrow->setFixedWidth(box);
        arrow->setIconSize(QSize(icon, icon));
    }
    // A new look alone does not move the cards: the view lays its items out again when the
    // delegate signals changed size hints.
    m_delegate->setLook(_cardLook(m_screenSize, width()));
    for (int row = 0; row < WeekDayCardsModel::dayCount; ++row)
        Q_EMIT m_delegate->sizeHintChanged(m_model->index(row));
}

void WidgetWeekSummaryCalendar::showState()
{
    // A loading state may still carry a week. Then the ring is shown, but the cards are filled and
    // the week is reported all the same.
    const AsyncValue<WeekSummaryCalendarModel> &state = m_holder->state();
    m_stack->setCurrentWidget(state.isLoading() ? m_progress : m_panel);
    const std::optional<WeekSummaryCalendarModel> &week = state.valueOrNone();
    if (!week) {
        // Loading without a week reports nothing, so the owner keeps what it had. A finished state
        // without a week, such as a failure, reports two empty values.
        if (!state.isLoading())
            m_onWeekChanged(std::nullopt, std::nullopt);
        return;
    }
    // `m_run` is a guarded pointer and turns null once the container is gone; the system date then
    // stands in for the run clock.
    m_model->show(*week, m_run ? m_run->read(runClockProvider).today() : QDate::currentDate());
    if (!week->selectedDate) {
        m_onWeekChanged(week->dateWeekStart, std::nullopt);
        return;
    }
    // Whole calendar days from the week's start, so times of day do not matter: a Monday start
    // with Wednesday selected gives 2. A day outside the week moves no focus but is still reported
    // below.
    const qint64 offset = week->dateWeekStart.date().daysTo(week->selectedDate->date());
    // Waits for the event loop, so the page switch and pending layout can settle before card
    // positions are measured. With `this` as context, the call is dropped if the calendar is
    // destroyed first.
    if (offset >= 0 && offset < WeekDayCardsModel::dayCount)
        QTimer::singleShot(0, this, [this, offset] { focusCard(int(offset)); });
    m_onWeekChanged(week->dateWeekStart, week->selectedDate);
}

void WidgetWeekSummaryCalendar::focusCard(int index)
{
    // The call arrives late, and by then a new load may have put the ring back in front.
    if (m_stack->currentWidget() != m_panel)
        return;
    m_days->setCurrentIndex(m_model->index(index));
    m_days->setFocus(Qt::OtherFocusReason);
    // `setCurrentIndex` scrolls through `currentChanged` only when the index really changes. This
    // call also centres a card that was current already.
    scrollToItem(index);
}

void WidgetWeekSummaryCalendar::scrollToItem(int index)
{
    // A cleared current index arrives here as row -1.
    if (index < 0 || index >= WeekDayCardsModel::dayCount)
        return;
    QScrollBar *bar = m_days->horizontalScrollBar();
    const QRect card = m_days->visualRect(m_model->index(index));
    // `visualRect` is relative to the viewport, so the bar's value is added to get a position in
    // the whole strip. With the bar at 100, a card centre at 450 and a viewport 600 wide, the
    // target is 100 + 450 - 300 = 250. The clamp lets the first and last cards rest at the edges.
    const int target = std::clamp(bar->value() + card.center().x() - m_days->viewport()->width() / 2,
                                  bar->minimum(), bar->maximum());
    // Restarting from the bar's present value lets a second move continue from where the first one
    // had got to, without a jump back.
    m_scroll->stop();
    m_scroll->setStartValue(bar->value());
    m_scroll->setEndValue(target);
    m_scroll->start();
}

// Only passes the day's local start to the holder. The view changes when the holder publishes its
// new state.
void WidgetWeekSummaryCalendar::select(const QModelIndex &index)
{
    if (index.isValid())
        m_holder->updateDateSelected(index.data(WeekDayCardsModel::DateRole).toDate().startOfDay());
}

bool WidgetWeekSummaryCalendar::eventFilter(QObject *watched, QEvent *event)
{
    // The strip scrolls sideways with an ordinary wheel too.
    if (watched == m_days->viewport() && event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        const QPoint delta = wheel->angleDelta();
        QScrollBar *bar = m_days->horizontalScrollBar();
        // A sideways delta wins over a vertical one. The delta is used directly as pixels: 120
        // upwards moves the strip 120 to the left, and the scroll bar keeps the result in range.
        bar->setValue(bar->value() - (delta.x() != 0 ? delta.x() : delta.y()));
        // Consuming the event keeps the list from handling the same wheel turn again.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_WidgetWeekSummaryCalendar.cpp"
