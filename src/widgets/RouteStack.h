#pragma once

#include "core/navigation/Navigator.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

class QStackedWidget;

// The route stack of the root window, over a stacked widget. A removed page is deleted (later, so the
// page that asked for its own removal may finish its handler). Esc that no control of a pushed page took
// pops it, as its close button does. The root window registers it as the run's navigator key.
class RouteStack : public QObject, public Navigator {
    Q_OBJECT
public:
    using PageBuilder = std::function<QWidget *()>;

    explicit RouteStack(QStackedWidget *stack, QObject *parent = nullptr);
    ~RouteStack() override;

    // Named routes ("/login", "/home") are declared once by the root window.
    void registerRoute(const QString &name, PageBuilder builder);
    bool hasRoute(const QString &name) const { return m_routes.contains(name); }

    // Navigator
    void replace(QWidget *page, int fadeMs = 0) override;
    void replaceNamed(const QString &name, int fadeMs = 0) override;
    void prepareNamed(const QString &name) override;
    void resetToNamed(const QString &name) override;
    void push(QWidget *page) override;
    void pushNamed(const QString &name) override;
    QCoro::Task<QVariant> pushForResult(QWidget *page) override;
    bool pop(const QVariant &result = {}) override;
    bool canPop() const override { return m_entries.size() > 1; }
    void popUntil(const std::function<bool(QWidget *page)> &isTarget) override;
    QWidget *currentPage() const override;
    QString currentRouteName() const override;
    int depth() const override { return int(m_entries.size()); }

    QList<QWidget *> pages() const override;

Q_SIGNALS:
    void currentPageChanged(QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry;

    Entry &pushEntry(QWidget *page, const QString &name);
    void removeEntry(int index, const QVariant &result);
    void showTop();
    QWidget *build(const QString &name);
    // The prepared page of `name`, or a new one.
    QWidget *pageFor(const QString &name);

    QPointer<QStackedWidget> m_stack;
    QHash<QString, PageBuilder> m_routes;
    QPointer<QWidget> m_prepared;
    QString m_preparedName;
    QList<Entry *> m_entries;
};
