#include "SegmentedSelector.h"

#include "BrandLook.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

SegmentedSelector::SegmentedSelector(const QList<Segment> &segments, QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    m_group->setExclusive(false); // so that no segment may be chosen
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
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
        row->addWidget(button, 1);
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

#include "moc_SegmentedSelector.cpp"
