#include "SegmentedSelector.h"

#include "BrandLook.h"
#include "FocusRing.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Room on every side for the chosen segment's focus ring.
constexpr int room = FocusRing::room;

int segmentHeight(const QAbstractButton *button)
{
    return qMax(button->sizeHint().height(), button->minimumHeight());
}

} // namespace

SegmentedSelector::SegmentedSelector(const QList<Segment> &segments, QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    m_group->setExclusive(false); // so that no segment may be chosen
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (const Segment &segment : segments) {
        auto *button = new QPushButton(segment.text, this);
        // The chosen segment is filled with the primary colour, so its glyph turns to the text on it.
        followTheme(button, [button, glyph = segment.icon](const AppTheme &theme) {
            QIcon icon;
            for (const int size : {16, 32}) {
                icon.addPixmap(MaterialIcon::pixmap(glyph, theme.colors.onSurface, size), QIcon::Normal,
                               QIcon::Off);
                icon.addPixmap(MaterialIcon::pixmap(glyph, theme.colors.onPrimary, size), QIcon::Normal,
                               QIcon::On);
            }
            button->setIcon(icon);
        });
        button->setObjectName(segment.objectName);
        button->setCheckable(true);
        button->setMinimumHeight(40);
        button->setProperty("role", "chip");
        button->installEventFilter(this);
        m_group->addButton(button, segment.value);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &SegmentedSelector::choose);
    keepOneTabStop();
}

void SegmentedSelector::setValue(qint64 value)
{
    m_value = int(value);
    for (QAbstractButton *button : m_group->buttons())
        button->setChecked(m_group->id(button) == value);
    keepOneTabStop();
    // As in a radio group, the focus stays on the choice: a choice taken back (a change the user did not
    // confirm) takes the focus back with it.
    // The window's own focus widget: a question still open over it holds the application's.
    auto *focused = qobject_cast<QAbstractButton *>(window()->focusWidget());
    QAbstractButton *chosenButton = m_group->button(m_value);
    if (focused && chosenButton && focused != chosenButton && m_group->buttons().contains(focused))
        chosenButton->setFocus(Qt::OtherFocusReason);
}

void SegmentedSelector::choose(int id)
{
    const bool changed = id != m_value;
    setValue(id);
    if (changed)
        Q_EMIT chosen(id);
}

void SegmentedSelector::keepOneTabStop()
{
    const QList<QAbstractButton *> buttons = m_group->buttons();
    QAbstractButton *stop = m_group->button(m_value);
    if (!stop && !buttons.isEmpty())
        stop = buttons.first();
    // A button of a group takes the Tab stop from the others when it takes the focus; this keeps it with
    // the choice while the focus is elsewhere.
    for (QAbstractButton *button : buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool SegmentedSelector::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const QList<QAbstractButton *> buttons = m_group->buttons();
    const auto index = buttons.indexOf(button);
    int step = 0;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose(m_group->id(button));
        return true;
    default:
        return QWidget::eventFilter(watched, event); // Space: the button's own click
    }
    if (index < 0 || buttons.isEmpty())
        return true;
    // As a radio group does: round from the last to the first, the choice following the focus.
    QAbstractButton *next = buttons[(index + step + buttons.size()) % buttons.size()];
    choose(m_group->id(next));
    next->setFocus(Qt::TabFocusReason);
    return true;
}

int SegmentedSelector::value() const
{
    return m_value;
}

QSize SegmentedSelector::sizeHint() const
{
    int width = 0;
    for (const QAbstractButton *button : m_group->buttons())
        width += button->sizeHint().width();
    width += 2 * room;
    return {width, heightForWidth(width)};
}

QSize SegmentedSelector::minimumSizeHint() const
{
    int width = 0;
    for (const QAbstractButton *button : m_group->buttons())
        width = qMax(width, button->minimumSizeHint().width());
    width += 2 * room;
    return {width, heightForWidth(width)};
}

bool SegmentedSelector::hasHeightForWidth() const
{
    return true;
}

int SegmentedSelector::heightForWidth(int width) const
{
    int tallest = 0;
    int stacked = 0;
    for (const QAbstractButton *button : m_group->buttons()) {
        const int height = segmentHeight(button);
        tallest = qMax(tallest, height);
        stacked += height;
    }
    return (fitsSideBySide(width) ? tallest : stacked) + 2 * room;
}

bool SegmentedSelector::event(QEvent *event)
{
    // A segment's size changed (its font, style or text): the parent's layout asks again, and the
    // segments take their new places.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        placeSegments();
    }
    return QWidget::event(event);
}

void SegmentedSelector::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeSegments();
}

void SegmentedSelector::placeSegments()
{
    const QList<QAbstractButton *> buttons = m_group->buttons();
    const QRect area = rect().adjusted(room, room, -room, -room);
    if (fitsSideBySide(width())) {
        // Side by side, each segment its own width and an equal share of what is left over.
        int spare = area.width();
        for (const QAbstractButton *button : buttons)
            spare -= button->sizeHint().width();
        int x = area.left();
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            const int share = spare / int(buttons.size()) + (i < spare % buttons.size() ? 1 : 0);
            const int segmentWidth = buttons[i]->sizeHint().width() + share;
            buttons[i]->setGeometry(x, area.top(), segmentWidth, area.height());
            x += segmentWidth;
        }
        return;
    }
    int y = area.top();
    for (QAbstractButton *button : buttons) {
        button->setGeometry(area.left(), y, area.width(), segmentHeight(button));
        y += segmentHeight(button);
    }
}

bool SegmentedSelector::fitsSideBySide(int width) const
{
    int needed = 2 * room;
    for (const QAbstractButton *button : m_group->buttons())
        needed += button->sizeHint().width();
    return needed <= width;
}

#include "moc_SegmentedSelector.cpp"
