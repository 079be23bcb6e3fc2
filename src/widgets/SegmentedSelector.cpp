#include "SegmentedSelector.h"

#include "BrandLook.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPushButton>

namespace {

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
        m_group->addButton(button, segment.value);
    }
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        const bool changed = id != m_value;
        setValue(id);
        if (changed)
            Q_EMIT chosen(id);
    });
}

void SegmentedSelector::setValue(qint64 value)
{
    m_value = int(value);
    for (QAbstractButton *button : m_group->buttons())
        button->setChecked(m_group->id(button) == value);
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
    return {width, heightForWidth(width)};
}

QSize SegmentedSelector::minimumSizeHint() const
{
    int width = 0;
    for (const QAbstractButton *button : m_group->buttons())
        width = qMax(width, button->minimumSizeHint().width());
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
    return fitsSideBySide(width) ? tallest : stacked;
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
    if (fitsSideBySide(width())) {
        // Side by side, each segment its own width and an equal share of what is left over.
        int spare = width();
        for (const QAbstractButton *button : buttons)
            spare -= button->sizeHint().width();
        int x = 0;
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            const int share = spare / int(buttons.size()) + (i < spare % buttons.size() ? 1 : 0);
            const int segmentWidth = buttons[i]->sizeHint().width() + share;
            buttons[i]->setGeometry(x, 0, segmentWidth, height());
            x += segmentWidth;
        }
        return;
    }
    int y = 0;
    for (QAbstractButton *button : buttons) {
        button->setGeometry(0, y, width(), segmentHeight(button));
        y += segmentHeight(button);
    }
}

bool SegmentedSelector::fitsSideBySide(int width) const
{
    int needed = 0;
    for (const QAbstractButton *button : m_group->buttons())
        needed += button->sizeHint().width();
    return needed <= width;
}

#include "moc_SegmentedSelector.cpp"
