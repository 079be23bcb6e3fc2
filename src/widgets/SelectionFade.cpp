/*
 * Runs one animation from 0 to 1 for each change of the selected row and turns its progress into a
 * strength for the new row and the one before. select() records both rows and restarts the run,
 * updateCurrentValue() repaints them at each step, and strength() finds the fade among the view's
 * direct children when a delegate paints.
 */
#include "SelectionFade.h"

#include <QAbstractItemView>
#include <QStyleOptionViewItem>

SelectionFade::SelectionFade(QAbstractItemView *view) : QVariantAnimation(view), m_view(view)
{
    setObjectName(QStringLiteral("selectionFade"));
    setStartValue(0.0);
    setEndValue(1.0);
    setDuration(defaultDuration);
}

void SelectionFade::select(int row)
{
    if (row == m_row)
        return;
    // A row still fading out from the change before stops where it is.
    const int fading = state() == Stopped ? -1 : m_previous;
    // Read before m_row and m_previous change, as strengthOf() works from both and from the
    // running progress: a row only 0.4 faded in starts out from 0.4 and stands at 0.2 halfway
    // through the new run.
    m_previousFrom = strengthOf(m_row);
    m_previous = m_row;
    m_row = row;
    stop();
    start();
    // updateCurrentValue() repaints only the two rows now recorded, so a row dropped in mid-fade
    // needs this repaint to lose its tint; -1 is ignored.
    repaint(fading);
}

qreal SelectionFade::strengthOf(int row) const
{
    if (row < 0)
        return 0;
    const qreal progress = state() == Stopped ? 1.0 : currentValue().toReal();
    if (row == m_row)
        return progress;
    if (row == m_previous)
        return m_previousFrom * (1 - progress);
    return 0;
}

qreal SelectionFade::strength(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const auto *fade =
        view ? view->findChild<SelectionFade *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!fade)
        return option.state & QStyle::State_Selected ? 1 : 0;
    return fade->strengthOf(index.row());
}

QColor SelectionFade::blend(const QColor &plain, const QColor &selected, qreal strength)
{
    if (strength <= 0)
        return plain;
    if (strength >= 1)
        return selected;
    const auto mix = [strength](float a, float b) { return a + (b - a) * float(strength); };
    return QColor::fromRgbF(mix(plain.redF(), selected.redF()), mix(plain.greenF(), selected.greenF()),
                            mix(plain.blueF(), selected.blueF()), mix(plain.alphaF(), selected.alphaF()));
}

void SelectionFade::updateCurrentValue(const QVariant &)
{
    repaint(m_previous);
    repaint(m_row);
}

void SelectionFade::repaint(int row) const
{
    if (row < 0 || !m_view->model())
        return;
    m_view->update(m_view->model()->index(row, 0));
}

#include "moc_SelectionFade.cpp"
