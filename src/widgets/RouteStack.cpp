#include "RouteStack.h"

#include "lib/ui/CrossFade.h"
#include "lib/ui/FocusKeeper.h"
#include "widgets/TurnQueue.h"

#include <QApplication>
#include <QCoroSignal>
#include <QKeyEvent>
#include <QPixmap>
#include <QStackedWidget>

#include <stdexcept>
#include <utility>

// Tells an awaiting pushForResult() how its page ended.
class RouteCompletion : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void finished(const QVariant &result);
};

struct RouteStack::Entry {
    QPointer<QWidget> page;
    QString name;
    QPointer<RouteCompletion> completion;
    // Where the focus was when a page was pushed over this one; it goes back there when this is on top again.
    QPointer<QWidget> focus;
};

RouteStack::RouteStack(QStackedWidget *stack, QObject *parent) : QObject(parent), m_stack(stack)
{
    // A key the page left alone travels up to the stack.
    m_stack->installEventFilter(this);
}

bool RouteStack::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: the stack's own destruction sends events here, when it is no longer a QStackedWidget
    // that the pointer may be read as.
    if (event->type() == QEvent::KeyPress && watched == m_stack &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel) && canPop()) {
        pop();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

RouteStack::~RouteStack()
{
    // Awaiting callers learn that their page is gone.
    while (!m_entries.isEmpty())
        removeEntry(int(m_entries.size()) - 1, QVariant());
}

void RouteStack::registerRoute(const QString &name, PageBuilder builder)
{
    m_routes.insert(name, std::move(builder));
}

QWidget *RouteStack::build(const QString &name)
{
    const auto it = m_routes.constFind(name);
    if (it == m_routes.constEnd())
        throw std::invalid_argument("unknown route: " + name.toStdString());
    return (*it)();
}

QWidget *RouteStack::pageFor(const QString &name)
{
    if (m_prepared && m_preparedName == name)
        return std::exchange(m_prepared, nullptr);
    return build(name);
}

void RouteStack::prepareNamed(const QString &name)
{
    if (m_prepared && m_preparedName == name)
        return;
    delete m_prepared;
    QWidget *page = build(name);
    m_prepared = page;
    m_preparedName = name;
    if (!m_stack)
        return;
    // A hidden child of the stack, polished and sized as it will be shown.
    page->setParent(m_stack);
    page->setGeometry(m_stack->contentsRect());
    page->ensurePolished();
    // On a turn of its own it is laid out: a hidden widget gets its resize events (on which a responsive page
    // builds its frame) only when shown or rendered, and rendering one pixel paints next to nothing.
    TurnQueue::post(page, [page] {
        QPixmap pixel(1, 1);
        page->render(&pixel, QPoint(), QRegion(0, 0, 1, 1));
    });
}

void RouteStack::replace(QWidget *page, int fadeMs)
{
    // The page below fades out over the new one. An opacity effect on the new page instead would draw the
    // whole page into a fresh window-sized picture on every frame, the first of them the longest event of
    // the start-up. A page that has already faded itself out and hidden leaves only the background to fade
    // from, which needs no window-sized picture.
    const bool fades = fadeMs > 0 && m_stack && m_stack->isVisible();
    QWidget *below = currentPage();
    const QPixmap before = fades && below && below->isVisible() ? m_stack->grab() : QPixmap();
    const int top = int(m_entries.size()) - 1;
    pushEntry(page, QString());
    if (top >= 0)
        removeEntry(top, QVariant());
    showTop();
    if (fades)
        CrossFade::fadeOut(m_stack, before, fadeMs);
}

void RouteStack::replaceNamed(const QString &name, int fadeMs)
{
    QWidget *page = pageFor(name);
    replace(page, fadeMs);
    m_entries.last()->name = name;
}

void RouteStack::resetToNamed(const QString &name)
{
    QWidget *page = pageFor(name);
    pushEntry(page, name);
    while (m_entries.size() > 1)
        removeEntry(0, QVariant());
    showTop();
}

void RouteStack::push(QWidget *page)
{
    pushEntry(page, QString());
    showTop();
}

void RouteStack::pushNamed(const QString &name)
{
    pushEntry(pageFor(name), name);
    showTop();
}

QCoro::Task<QVariant> RouteStack::pushForResult(QWidget *page)
{
    const QPointer<QWidget> focus = QApplication::focusWidget();
    // Owned by this task, not by the navigator: its resumption is queued on it, so it must outlive the
    // page and the navigator alike.
    RouteCompletion completion;
    pushEntry(page, QString()).completion = &completion;
    showTop();
    // The page is shown within the stack, under the window's overlays: those on show step aside for it.
    QList<QPointer<QWidget>> overlays;
    if (m_stack) {
        for (QWidget *child : m_stack->window()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->property(windowOverlayProperty).toBool() && child->isVisible())
                overlays << child;
        }
    }
    for (const QPointer<QWidget> &overlay : std::as_const(overlays))
        overlay->hide();
    const QVariant result = co_await qCoro(&completion, &RouteCompletion::finished);
    // The navigator may be gone by now: only what was kept here is used.
    for (const QPointer<QWidget> &overlay : std::as_const(overlays)) {
        if (!overlay)
            continue;
        overlay->show();
        if (focus && overlay->isAncestorOf(focus))
            focus->setFocus(Qt::OtherFocusReason);
    }
    co_return result;
}

bool RouteStack::pop(const QVariant &result)
{
    if (!canPop())
        return false;
    removeEntry(int(m_entries.size()) - 1, result);
    showTop();
    return true;
}

void RouteStack::popUntil(const std::function<bool(QWidget *)> &isTarget)
{
    bool popped = false;
    while (canPop() && !isTarget(currentPage())) {
        removeEntry(int(m_entries.size()) - 1, QVariant());
        popped = true;
    }
    if (popped)
        showTop();
}

QWidget *RouteStack::currentPage() const
{
    return m_entries.isEmpty() ? nullptr : m_entries.last()->page.data();
}

QString RouteStack::currentRouteName() const
{
    return m_entries.isEmpty() ? QString() : m_entries.last()->name;
}

QList<QWidget *> RouteStack::pages() const
{
    QList<QWidget *> result;
    for (const Entry *entry : m_entries)
        result << entry->page.data();
    return result;
}

RouteStack::Entry &RouteStack::pushEntry(QWidget *page, const QString &name)
{
    // Hiding the page below takes the focus from it and forgets where it was.
    if (!m_entries.isEmpty()) {
        Entry *below = m_entries.last();
        QWidget *focused = QApplication::focusWidget();
        below->focus = below->page && below->page->isAncestorOf(focused) ? focused : nullptr;
    }
    m_stack->addWidget(page);
    FocusKeeper::markScope(page);
    m_entries.append(new Entry{page, name, nullptr});
    return *m_entries.last();
}

void RouteStack::removeEntry(int index, const QVariant &result)
{
    Entry *entry = m_entries.takeAt(index);
    if (entry->page) {
        if (m_stack)
            m_stack->removeWidget(entry->page);
        entry->page->hide();
        entry->page->deleteLater();
    }
    if (RouteCompletion *completion = entry->completion)
        Q_EMIT completion->finished(result);
    delete entry;
}

void RouteStack::showTop()
{
    QWidget *page = currentPage();
    if (!page || !m_stack)
        return;
    m_stack->setCurrentWidget(page);
    if (QWidget *focus = m_entries.last()->focus)
        focus->setFocus(Qt::OtherFocusReason);
    Q_EMIT currentPageChanged(page);
}

#include "RouteStack.moc"

#include "moc_RouteStack.cpp"
