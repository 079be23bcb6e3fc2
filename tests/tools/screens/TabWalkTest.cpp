#include "ClientFixture.h"
#include "GalleryScreens.h"
#include "GalleryWindow.h"
#include "TestUtils.h"

#include "app/MyApp.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/state/ProviderContainer.h"
#include "widgets/RouteStack.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QTest>

#include <functional>

namespace {

using GalleryWindow::settleLayouts;

// More stops than any page has: a walk that has not come round by then is caught in a loop.
constexpr int mostStops = 120;
constexpr int smallestStop = 8;

QString nameOf(const QWidget *widget)
{
    for (const QWidget *up = widget; up; up = up->parentWidget())
        if (!up->objectName().isEmpty())
            return QStringLiteral("%1 (%2%3)")
                .arg(QString::fromLatin1(widget->metaObject()->className()), up->objectName(),
                     up == widget ? QString() : QStringLiteral(" within"));
    return QString::fromLatin1(widget->metaObject()->className());
}

// A widget that only holds others: as a stop it shows nothing.
bool isBareHolder(const QWidget *widget)
{
    const QMetaObject *kind = widget->metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
           kind == &QStackedWidget::staticMetaObject ||
           (qobject_cast<const QAbstractScrollArea *>(widget) &&
            !qobject_cast<const QAbstractItemView *>(widget) && !widget->inherits("QTextEdit") &&
            !widget->inherits("QPlainTextEdit"));
}

// The part of `widget` that what holds it lets show (a scroll area's viewport, its window), in window
// coordinates.
QRect shownArea(const QWidget *widget)
{
    const QWidget *window = widget->window();
    QRect shown(widget->mapTo(window, QPoint()), widget->size());
    for (const QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget())
        shown &= QRect(up->mapTo(window, QPoint()), up->size());
    return shown & window->rect();
}

// Whether the window shows all of `widget`.
bool isShownWhole(const QWidget *widget)
{
    return widget->isVisible() &&
           shownArea(widget) == QRect(widget->mapTo(widget->window(), QPoint()), widget->size());
}

// What is wrong with `stop` as a place the Tab key lands; empty when nothing.
QStringList faultsOf(const QWidget *stop)
{
    QStringList faults;
    const QString name = nameOf(stop);
    if (!stop->isVisible())
        faults << name + QStringLiteral(": a stop not on show");
    const QRect shown = shownArea(stop);
    if (stop->width() < smallestStop || stop->height() < smallestStop)
        faults << name + QStringLiteral(": a stop too small to see");
    else if (shown.width() < smallestStop || shown.height() < smallestStop)
        faults << name + QStringLiteral(": a stop not brought into view");
    if (isBareHolder(stop))
        faults << name + QStringLiteral(": a stop that shows nothing");
    return faults;
}

// The widget that holds both `a` and `b` most closely, or none across windows.
const QWidget *commonHolder(const QWidget *a, const QWidget *b)
{
    QSet<const QWidget *> holders;
    for (const QWidget *up = a; up; up = up->parentWidget())
        holders.insert(up);
    for (const QWidget *up = b; up; up = up->parentWidget())
        if (holders.contains(up))
            return up;
    return nullptr;
}

// The child of `holder` that holds `widget`.
const QWidget *childHolding(const QWidget *holder, const QWidget *widget)
{
    while (widget->parentWidget() != holder)
        widget = widget->parentWidget();
    return widget;
}

// Whether Tab from `from` to `to` goes against the order the page is drawn in: to a row above, or to the left
// within a row. The two are compared as the parts of the closest widget that holds both, so a column (the
// drawer, a list) is read whole before the column beside it; parts whose middles lie within each other's
// height stand in one row.
bool goesBack(const QWidget *from, const QWidget *to)
{
    const QWidget *holder = commonHolder(from, to);
    if (!holder || holder == from || holder == to)
        return false;
    const QRect a = childHolding(holder, from)->geometry();
    const QRect b = childHolding(holder, to)->geometry();
    const auto within = [](int y, const QRect &r) { return y >= r.top() && y <= r.bottom(); };
    const bool oneRow = within(a.center().y(), b) || within(b.center().y(), a);
    return oneRow ? b.center().x() < a.center().x() : b.center().y() < a.center().y();
}

// A list the user opens items of: a view on show with rows, reached by Tab.
bool isOpenableList(const QWidget *widget)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(widget);
    return view && view->model() && view->model()->rowCount(view->rootIndex()) > 0;
}

// Whether `window` shows a control that Tab can reach: a splash or a page of pictures has none.
bool hasStops(const QWidget &window)
{
    for (const QWidget *widget : window.findChildren<QWidget *>())
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            return true;
    return false;
}

struct Look {
    int width;
    bool dark;
};

class TabWalk : public ClientFixture, public ::testing::WithParamInterface<Look> {
protected:
    TabWalk() { storeServer(); }

    // Shows `screen` in `window` at the look's width, in its state, with the keyboard in the window.
    void show(MyApp &window, const ScreenGallery::Screen &screen)
    {
        window.resize(GetParam().width, 800);
        GalleryWindow::pushAndShow(window, screen);
        window.activateWindow();
        // The keyboard goes to the active window only; a dialog of the page before may still hold it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << screen.name.toStdString();
        settleLayouts();
        if (screen.state)
            screen.state(window.navigator()->currentPage());
        // Opening the build list's dialogs at a desktop width leaves the window inactive offscreen; the
        // walk is of the page as a user who clicks back into it meets it.
        if (!QApplication::activeModalWidget())
            window.activateWindow();
        settleLayouts();
        // A theme taken as the window opens fades in over it: a look grabbed meanwhile is seen through it.
        ASSERT_TRUE(TestUtils::waitUntil([&] {
            return QApplication::palette().color(QPalette::Window) ==
                       currentTheme().qpalette.color(QPalette::Window) &&
                   !window.findChild<QWidget *>(QStringLiteral("crossFadeSnapshot"));
        }));
    }

    static void closeDialogs()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QDialog *>(top); dialog && dialog->isVisible())
                dialog->close();
    }

    // Walks the Tab chain once round; returns how many lists it reached, in the window's order of lists.
    QList<int> expectWalkable(const ScreenGallery::Screen &screen)
    {
        ProviderContainer run;
        [&] { ASSERT_TRUE(TestUtils::await(run.read(themeProvider).setDarkMode(GetParam().dark))); }();
        MyApp window;
        show(window, screen);
        QStringList faults;
        // The stop left last, with its look while it had the focus: judged against its look once the focus
        // has moved on (a trapped overlay gives the focus to nothing outside it).
        struct {
            QPointer<QWidget> stop;
            QImage focused;
        } ringed;
        const auto judgeRing = [&ringed](QStringList &faults) {
            // Judged where the window shows it whole both times: a stop the page scrolled away is not.
            if (ringed.stop && isShownWhole(ringed.stop) && !ringed.stop->hasFocus() &&
                TestUtils::lookContrast(ringed.focused, TestUtils::lookOf(ringed.stop)) < 3.0) {
                faults << nameOf(ringed.stop) + QStringLiteral(": its focused look differs from its look "
                                                               "without the focus under 3:1");
            }
            ringed.stop = nullptr;
        };
        QStringList stepsBack;
        QList<int> lists;
        QSet<QWidget *> seen;
        QPointer<QWidget> previous = QApplication::focusWidget();
        if (previous)
            seen.insert(previous);
        for (int step = 0; step < mostStops; ++step) {
            QWidget *from = QApplication::focusWidget();
            QTest::keyClick(from ? from : &window, Qt::Key_Tab);
            settleLayouts();
            QWidget *stop = QApplication::focusWidget();
            // Where nothing had the focus, the walk starts from the page's first control.
            if (!stop && !from)
                for (QWidget *first = window.nextInFocusChain(); first != &window;
                     first = first->nextInFocusChain())
                    if (first->isVisible() && first->isEnabled() && (first->focusPolicy() & Qt::TabFocus)) {
                        first->setFocus(Qt::TabFocusReason);
                        stop = QApplication::focusWidget();
                        break;
                    }
            if (!stop) {
                if (hasStops(window))
                    faults << QStringLiteral("Tab leaves the focus nowhere, from ") +
                                  (from ? nameOf(from) : QStringLiteral("nothing"));
                break;
            }
            if (seen.contains(stop))
                judgeRing(faults);
            if (previous && previous->isVisible() && goesBack(previous, stop))
                stepsBack << nameOf(previous) + QStringLiteral(" -> ") + nameOf(stop);
            previous = stop;
            if (seen.contains(stop))
                break;
            seen.insert(stop);
            // What slides in (the drawer) or scrolls to the stop comes into view within its animation.
            const QPointer<QWidget> reached = stop;
            TestUtils::waitUntil(
                [reached] {
                    if (!reached)
                        return true;
                    const QRect shown = shownArea(reached);
                    return shown.width() >= smallestStop && shown.height() >= smallestStop;
                },
                2000);
            // A stop that a load replaced meanwhile is judged no more; the walk goes on from the focus.
            if (!reached)
                continue;
            faults << faultsOf(stop);
            judgeRing(faults);
            if (isShownWhole(stop))
                ringed = {stop, TestUtils::lookOf(stop)};
            if (isOpenableList(stop))
                lists << window.findChildren<QAbstractItemView *>().indexOf(stop);
        }
        // Once round the chain goes back up exactly once: from the last control to the first.
        if (stepsBack.size() > 1)
            faults << QStringLiteral("Tab goes against the drawn order:\n    ") +
                          stepsBack.join(QStringLiteral("\n    "));
        EXPECT_TRUE(faults.isEmpty()) << screen.name.toStdString() << " at " << GetParam().width
                                      << (GetParam().dark ? " dark" : " light") << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
        closeDialogs();
        return lists;
    }

    // Whether pressing `act` on an item of the window's `list`-th list opens something: a page, a sheet, a
    // dialog, or a change on show. Each in a window of its own, as what opens takes the page's place.
    bool opensItem(const ScreenGallery::Screen &screen, int list,
                   const std::function<void(QAbstractItemView *)> &act, int waitMs)
    {
        ProviderContainer run;
        [&] { ASSERT_TRUE(TestUtils::await(run.read(themeProvider).setDarkMode(GetParam().dark))); }();
        MyApp window;
        show(window, screen);
        // As the walk found it, once what the page loads has come.
        QAbstractItemView *view = nullptr;
        TestUtils::waitUntil([&] {
            view = window.findChildren<QAbstractItemView *>().value(list);
            return view && view->isVisible() && isOpenableList(view);
        });
        if (!view || !view->isVisible() || !isOpenableList(view)) {
            ADD_FAILURE() << screen.name.toStdString() << ": list " << list << " is gone";
            return false;
        }
        view->setFocus(Qt::TabFocusReason);
        // The first item may be the page on show (the drawer's): the user steps to another.
        QTest::keyClick(view, Qt::Key_Down);
        settleLayouts();
        const QImage before = window.grab().toImage();
        QWidget *page = window.navigator()->currentPage();
        const QWidget *modal = QApplication::activeModalWidget();
        act(view);
        // What opens may first ask the server (a product, an order).
        const bool opened = TestUtils::waitUntil(
            [&] {
                return window.navigator()->currentPage() != page ||
                       QApplication::activeModalWidget() != modal || QApplication::activePopupWidget() ||
                       window.grab().toImage() != before;
            },
            waitMs);
        closeDialogs();
        return opened;
    }

    // Return on an item opens what a click on it opens; a list whose items a click opens nothing of (a
    // preview) is left to its arrow keys. A click that opens nothing within a second is taken as such; Return
    // is given the time a slow server takes.
    void expectListOpens(const ScreenGallery::Screen &screen, int list)
    {
        const bool byClick = opensItem(
            screen, list,
            [](QAbstractItemView *view) {
                const QModelIndex item = view->currentIndex().isValid()
                                             ? view->currentIndex()
                                             : view->model()->index(0, 0, view->rootIndex());
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
            },
            1000);
        settleLayouts();
        if (!byClick)
            return;
        const bool byKey = opensItem(
            screen, list, [](QAbstractItemView *view) { QTest::keyClick(view, Qt::Key_Return); }, 10000);
        EXPECT_TRUE(byKey) << screen.name.toStdString() << " at " << GetParam().width << ": Return on list "
                           << list << " opens nothing that a click opens";
    }
};

// Every page of the gallery, its sheets and dialogs included, walked with Tab as a keyboard user walks it,
// in both themes: each stop is a control on show, of a real size, brought into view when reached and inside
// its window, with a focused look at 3:1 against its look without the focus; the walk follows the order the
// page is drawn in; no page, host or scroll area is a stop that shows nothing; the focus never lands
// nowhere; and Return opens the item of every list reached that a click opens.
TEST_P(TabWalk, EveryGalleryPageIsWalkedByTabThroughControlsOnShow)
{
    for (const ScreenGallery::Screen &screen : galleryScreens(sim)) {
        const QList<int> lists = expectWalkable(screen);
        settleLayouts();
        for (int list : lists)
            expectListOpens(screen, list);
        settleLayouts();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, TabWalk, ::testing::Values(Look{1440, false}, Look{420, false}, Look{1440, true}, Look{420, true}),
    [](const ::testing::TestParamInfo<Look> &info) {
        return "Width" + std::to_string(info.param.width) + (info.param.dark ? "Dark" : "Light");
    });

} // namespace
