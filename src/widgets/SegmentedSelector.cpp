#include "SegmentedSelector.h"

#include "BrandLook.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QPushButton>

SegmentedSelector::SegmentedSelector(const QList<Segment> &segments, QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this)), m_row(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    m_group->setExclusive(false); // so that no segment may be chosen
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    // The minimum is the stacked one (below), not the row's.
    m_row->setSizeConstraint(QLayout::SetNoConstraint);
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
        m_row->addWidget(button, 1);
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
        const int height = qMax(button->sizeHint().height(), button->minimumHeight());
        tallest = qMax(tallest, height);
        stacked += height;
    }
    return fitsSideBySide(width) ? tallest : stacked;
}

void SegmentedSelector::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const auto direction = fitsSideBySide(width()) ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_row->direction() != direction)
        m_row->setDirection(direction);
}

bool SegmentedSelector::fitsSideBySide(int width) const
{
    int needed = 0;
    for (const QAbstractButton *button : m_group->buttons())
        needed += button->sizeHint().width();
    return needed <= width;
}

#include "moc_SegmentedSelector.cpp"
