#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

// The property, set true, by which a widget covering its window (a dimmed dialog) marks itself a window
// overlay that a page pushed for a result stands above.
inline constexpr char windowOverlayProperty[] = "windowOverlay";

// What screens ask of navigation: the root window's route stack answers (RouteStack). The top page is
// the one on show; pages below it stay alive (their state is kept) until they are removed.
class Navigator {
public:
    virtual ~Navigator() = default;

    // Replaces the top page (or sets the first one). With `fadeMs` > 0 the old page fades out over the new one.
    virtual void replace(QWidget *page, int fadeMs = 0) = 0;
    virtual void replaceNamed(const QString &name, int fadeMs = 0) = 0;
    // Builds the named route's page ahead, unseen and laid out at the window's size, so that the next
    // replaceNamed(), pushNamed() or resetToNamed() of that name only shows it. Building a page takes a loop
    // turn of its own; a hand-over that both built and first painted its page would stall an animation.
    virtual void prepareNamed(const QString &name) = 0;
    // Removes every page, then shows the named route.
    virtual void resetToNamed(const QString &name) = 0;
    // Shows `page` above the current one; pop() returns to the page below.
    virtual void push(QWidget *page) = 0;
    virtual void pushNamed(const QString &name) = 0;
    // As push(); the task ends with the value handed to pop() (an invalid QVariant when the page is
    // removed any other way). The page stands above the window's overlays: those on show step aside until
    // the page is gone, then show again, the focus back where it was in them.
    virtual QCoro::Task<QVariant> pushForResult(QWidget *page) = 0;
    // Removes the top page, handing `result` to whoever awaits it. False (and nothing happens) when only
    // one page is left: the navigator never empties itself.
    virtual bool pop(const QVariant &result = {}) = 0;
    virtual bool canPop() const = 0;
    // Pops pages until `isTarget` holds for the top page (or one page is left).
    virtual void popUntil(const std::function<bool(QWidget *page)> &isTarget) = 0;
    virtual QWidget *currentPage() const = 0;
    // The route name of the top page ("" for a page pushed without a name).
    virtual QString currentRouteName() const = 0;
    virtual int depth() const = 0;
    // The pages from the bottom of the stack to the top.
    virtual QList<QWidget *> pages() const = 0;
};
