/*
 * Places an optional add button and a search field by hand and passes their clicks and text
 * changes on as the toolbar's own signals. Construction and resizing both end in the same layout
 * pass, which wraps the items into rows and then fixes the bar's height to those rows.
 */
#include "PlaceToolbar.h"

#include "RegistryToolbarParts.h"

#include <QLineEdit>
#include <QPushButton>

PlaceToolbar::PlaceToolbar(bool showAdd, const QString &addText, const QString &searchHint,
                           const QString &name, QWidget *parent)
    : QWidget(parent)
{
    RegistryToolbarParts::styleBar(this, name);
    if (showAdd) {
        m_add = RegistryToolbarParts::addButton(name, addText, this);
        connect(m_add, &QPushButton::clicked, this, [this] { Q_EMIT addRequested(); });
    }
    m_search = RegistryToolbarParts::searchField(name, searchHint, this);
    connect(m_search, &QLineEdit::textChanged, this, [this] { Q_EMIT searchChanged(); });
    arrange();
}

QString PlaceToolbar::searchText() const
{
    return m_search->text();
}

void PlaceToolbar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void PlaceToolbar::arrange()
{
    QList<std::pair<QWidget *, int>> items;
    if (m_add)
        items.append({m_add, m_add->sizeHint().width()});
    items.append({m_search, searchWidth});
    const int h = std::max({36, m_search->sizeHint().height(), m_add ? m_add->sizeHint().height() : 0});
    const int available = width() - 2 * RegistryToolbarParts::Margin;
    int x = RegistryToolbarParts::Margin, y = RegistryToolbarParts::Margin;
    for (const auto &[widget, w] : items) {
        // The first item of a row stays put however narrow the bar is. With a button 120 wide, the
        // search field moves down once 120 + ItemGap + 280 exceeds `available`.
        if (x > RegistryToolbarParts::Margin && x + w > RegistryToolbarParts::Margin + available) {
            x = RegistryToolbarParts::Margin;
            y += h + RegistryToolbarParts::RowGap;
        }
        widget->setGeometry(x, y, w, h);
        x += w + RegistryToolbarParts::ItemGap;
    }
    const int height = y + h + RegistryToolbarParts::Margin;
    // A new height brings another resize event and so another pass; the comparison ends that.
    if (height != this->height())
        setFixedHeight(height);
}

#include "moc_PlaceToolbar.cpp"
