#include "ListOpening.h"

#include "FocusRing.h"
#include "core/theme/ThemeNotifier.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>

namespace {

constexpr qreal itemRingRadius = 8;

// The ring over the current item: a child of the viewport that takes no input and draws only its stroke.
class CurrentItemRing : public QWidget {
public:
    CurrentItemRing(QAbstractItemView *view, std::function<void(const QModelIndex &)> open,
                    ListOpening::Options options)
        : QWidget(view->viewport()), m_view(view), m_open(std::move(open)), m_options(std::move(options))
    {
        setObjectName(QStringLiteral("currentItemRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        view->installEventFilter(this);
        // Every change of the current item, a scroll or a new layout repaints the viewport.
        view->viewport()->installEventFilter(this);
        followTheme(this, [this](const AppTheme &) { update(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return watched == m_view && openByKey(static_cast<QKeyEvent *>(event));
        case QEvent::FocusIn:
            if (watched == m_view) {
                m_byKeyboard = static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason;
                takeFirstAsCurrent();
            }
            place();
            break;
        case QEvent::Paint:
            // Rows that came (a load that ended, a new model) while the keyboard was on the list.
            if (m_view->hasFocus())
                takeFirstAsCurrent();
            place();
            break;
        case QEvent::FocusOut:
        case QEvent::Resize:
            place();
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override { FocusRing::paint(this, m_view, itemRingRadius); }

private:
    bool openByKey(const QKeyEvent *key)
    {
        const bool opens = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                           (m_options.withSpace && key->key() == Qt::Key_Space);
        const QModelIndex current = m_view->currentIndex();
        // Keys in an open editor go to the editor, not to the view.
        if (!opens || !m_open || key->modifiers() & ~Qt::KeypadModifier || !current.isValid())
            return false;
        m_open(current);
        return true;
    }

    // A list reached by the keyboard shows at once which item Return opens.
    void takeFirstAsCurrent()
    {
        QAbstractItemModel *model = m_view->model();
        if (!m_byKeyboard || m_view->currentIndex().isValid() || !model ||
            !m_view->selectionModel())
            return;
        // The first item that can be chosen: a heading (the drawer's) only labels those below it.
        QModelIndex first;
        for (int row = 0; row < model->rowCount(m_view->rootIndex()); ++row) {
            const QModelIndex index = model->index(row, 0, m_view->rootIndex());
            if (!(index.flags() & Qt::ItemIsEnabled))
                continue;
            if (!first.isValid())
                first = index;
            if (index.flags() & Qt::ItemIsSelectable) {
                first = index;
                break;
            }
        }
        if (first.isValid())
            m_view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    }

    QRect currentArea() const
    {
        const QModelIndex current = m_view->currentIndex();
        if (!current.isValid())
            return {};
        if (m_options.currentArea)
            return m_options.currentArea(current) & m_view->viewport()->rect();
        QRect area = m_view->visualRect(current);
        if (m_view->selectionBehavior() == QAbstractItemView::SelectRows &&
            current.model()->columnCount() > 1) {
            area |= m_view->visualRect(current.siblingAtColumn(0));
            area |= m_view->visualRect(current.siblingAtColumn(current.model()->columnCount() - 1));
        }
        return area & m_view->viewport()->rect();
    }

    void place()
    {
        const QRect area = m_view->hasFocus() ? currentArea() : QRect();
        if (area.isEmpty()) {
            hide();
            return;
        }
        if (geometry() != area)
            setGeometry(area);
        if (isHidden()) {
            show();
            raise();
        }
    }

    QAbstractItemView *m_view;
    std::function<void(const QModelIndex &)> m_open;
    ListOpening::Options m_options;
    // Whether the list has the focus from the keyboard (a click makes the clicked item current).
    bool m_byKeyboard = false;
};

} // namespace

void ListOpening::follow(QAbstractItemView *view, std::function<void(const QModelIndex &)> open,
                         Options options)
{
    if (open && options.byClick)
        QObject::connect(view, &QAbstractItemView::clicked, view, [open](const QModelIndex &index) {
            if (index.isValid())
                open(index);
        });
    new CurrentItemRing(view, std::move(open), std::move(options));
}
