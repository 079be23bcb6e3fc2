#include "PlaceToolbar.h"

#include "RegistryToolbarParts.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int margin = 12;
constexpr int itemGap = 8;
constexpr int rowGap = 6;

} // namespace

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
    const int available = width() - 2 * margin;
    int x = margin, y = margin;
    for (const auto &[widget, w] : items) {
        if (x > margin && x + w > margin + available) {
            x = margin;
            y += h + rowGap;
        }
        widget->setGeometry(x, y, w, h);
        x += w + itemGap;
    }
    const int height = y + h + margin;
    if (height != this->height())
        setFixedHeight(height);
}

#include "moc_PlaceToolbar.cpp"
