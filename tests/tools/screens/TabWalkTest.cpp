#include "ClientFixture.h"
#include "GalleryScreens.h"
#include "GalleryWindow.h"
#include "TestUtils.h"

#include "app/MyApp.h"
#include "lib/state/ProviderContainer.h"
#include "widgets/RouteStack.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QTest>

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

// Whether `window` shows a control that Tab can reach: a splash or a page of pictures has none.
bool hasStops(const QWidget &window)
{
    for (const QWidget *widget : window.findChildren<QWidget *>())
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            return true;
    return false;
}

class TabWalk : public ClientFixture, public ::testing::WithParamInterface<int> {
protected:
    TabWalk() { storeServer(); }

    void expectWalkable(const ScreenGallery::Screen &screen)
    {
        ProviderContainer run;
        MyApp window;
        window.resize(GetParam(), 800);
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
        QStringList faults;
        QSet<QWidget *> seen;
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
            if (reached)
                faults << faultsOf(stop);
        }
        EXPECT_TRUE(faults.isEmpty()) << screen.name.toStdString() << " at " << GetParam() << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QDialog *>(top); dialog && dialog->isVisible())
                dialog->close();
    }
};

// Every page of the gallery, its sheets and dialogs included, walked with Tab as a keyboard user walks it:
// each stop is a control on show, of a real size, brought into view when reached and inside its window;
// no page, host or scroll area is a stop that shows nothing; the focus never lands nowhere.
TEST_P(TabWalk, EveryGalleryPageIsWalkedByTabThroughControlsOnShow)
{
    for (const ScreenGallery::Screen &screen : galleryScreens(sim))
        expectWalkable(screen);
}

INSTANTIATE_TEST_SUITE_P(Widths, TabWalk, ::testing::Values(1440, 420),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "Width" + std::to_string(info.param);
                         });

} // namespace
