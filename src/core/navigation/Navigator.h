#pragma once

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

class QStackedWidget;

// The route stack of the root window. The top page is the one on show; pages below it stay alive
// (their state is kept) until they are removed. A removed page is deleted (later, so the page that
// asked for its own removal may finish its handler).
//
// Reach the root window's navigator from anywhere with AppNavigator::navigatorKey().
class Navigator : public QObject {
    Q_OBJECT
public:
    using PageBuilder = std::function<QWidget *()>;

    explicit Navigator(QStackedWidget *stack, QObject *parent = nullptr);
    ~Navigator() override;

    // Named routes ("/login", "/home") are declared once by the root window.
    void registerRoute(const QString &name, PageBuilder builder);
    bool hasRoute(const QString &name) const { return m_routes.contains(name); }

    // Replaces the top page (or sets the first one). With `fadeMs` > 0 the new page fades in.
    void replace(QWidget *page, int fadeMs = 0);
    void replaceNamed(const QString &name, int fadeMs = 0);
    // Removes every page, then shows the named route (the idle sign-out back to "/login").
    void resetToNamed(const QString &name);

    // Shows `page` above the current one; pop() returns to the page below.
    void push(QWidget *page);
    // As push(); the task ends with the value handed to pop() (an invalid QVariant when the page is
    // removed any other way).
    QCoro::Task<QVariant> pushForResult(QWidget *page);

    // Removes the top page, handing `result` to whoever awaits it. False (and nothing happens) when only
    // one page is left: the navigator never empties itself.
    bool pop(const QVariant &result = {});
    bool canPop() const { return m_entries.size() > 1; }
    // Pops pages until `isTarget` holds for the top page (or one page is left).
    void popUntil(const std::function<bool(QWidget *page)> &isTarget);

    QWidget *currentPage() const;
    // The route name of the top page ("" for a page pushed without a name).
    QString currentRouteName() const;
    int depth() const { return int(m_entries.size()); }
    QList<QWidget *> pages() const;

Q_SIGNALS:
    void currentPageChanged(QWidget *page);

private:
    struct Entry;

    Entry &pushEntry(QWidget *page, const QString &name);
    void removeEntry(int index, const QVariant &result);
    void showTop(int fadeMs = 0);
    QWidget *build(const QString &name);

    QPointer<QStackedWidget> m_stack;
    QHash<QString, PageBuilder> m_routes;
    QList<Entry *> m_entries;
};
