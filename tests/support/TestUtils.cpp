/*
 * Drives widgets as a user would and measures what they draw. Clicks go through aimAt, which
 * scrolls, waits and fails the test with a reason when the widget can't be reached; most waiting
 * goes through waitUntil, which runs the event loop until a condition holds and then settles the
 * layouts. Other helpers find dialogs, compare colours in grabbed pictures, damage box files and
 * check where a message bar lies. They belong on the GUI thread.
 */
#include "TestUtils.h"

#include "core/logging/AppLogNotifier.h"
#include "core/settings/SharedPreferences.h"
#include "core/theme/ColorContrast.h"
#include "lib/ui/CalendarDialog.h"
#include "lib/ui/CurvedNavigationBar.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/MessageDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QWheelEvent>
#include <QtEndian>
#include <QtTest/qtestspontaneevent.h>
#include <algorithm>

#include <zlib.h>

#include <gtest/gtest.h>

namespace TestUtils {

namespace {

// Lays out what changed: a change that shows a widget deep in a page reaches the page's top one level per
// turn of the event loop, and a user acts only on what is laid out and drawn.
void settleLayouts()
{
    // Sends layout requests alone, so no other posted event runs here. The fixed count covers a
    // chain of 32 nested layouts.
    for (int level = 0; level < 32; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Names a widget for a failure: its class, its object name or that of its nearest named ancestor.
QString nameOf(const QWidget *widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className());
    for (const QWidget *up = widget; up; up = up->parentWidget())
        if (!up->objectName().isEmpty())
            return text + (up == widget ? QStringLiteral(" ") : QStringLiteral(" in ")) + up->objectName();
    return text;
}

// The part of `widget` that its ancestors let show, in its own coordinates.
QRect shownRect(const QWidget *widget)
{
    QRect shown = widget->rect();
    // Cuts the rectangle by each ancestor up to the window. A 100 px wide button at x 380 in a
    // parent 400 px wide keeps 20 px; one scrolled out of view ends up empty.
    for (const QWidget *w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget())
        shown &= QRect(widget->mapFrom(w->parentWidget(), QPoint()), w->parentWidget()->size());
    return shown;
}

// Why a user could not click `widget`, or an empty text when they could.
QString unclickable(QWidget *widget, QPoint &at)
{
    if (!widget->isVisible())
        return QStringLiteral("is not shown");
    QWidget *window = widget->window();
    // Climbs from the widget's window through the windows that own it, so a dialog opened from the
    // modal one still counts as reachable. A popup gets no such climb: the widget must lie in the
    // popup itself.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        bool inModal = false;
        for (QWidget *w = window; w && !inModal;
             w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
            inModal = w == modal;
        if (!inModal)
            return QStringLiteral("lies behind the modal %1").arg(nameOf(modal));
    }
    if (QWidget *popup = QApplication::activePopupWidget(); popup && popup != window)
        return QStringLiteral("lies behind the open popup %1").arg(nameOf(popup));
    const QRect shown = shownRect(widget);
    // At least 8 px must show both ways, so a sliver at the edge of a scroll area doesn't count as
    // clickable.
    constexpr int fingertip = 8;
    if (shown.width() < fingertip || shown.height() < fingertip)
        return QStringLiteral("shows %1 x %2 px of its %3 x %4")
            .arg(qMax(0, shown.width()))
            .arg(qMax(0, shown.height()))
            .arg(widget->width())
            .arg(widget->height());
    at = shown.center();
    const QPoint inWindow = widget->mapTo(window, at);
    // childAt gives the deepest child at the point, so a label inside a button is accepted as a
    // hit on the button. It never returns the window itself, hence the exception for a widget that
    // is its own window.
    QWidget *hit = widget == window ? nullptr : window->childAt(inWindow);
    if (widget != window && hit != widget && !(hit && widget->isAncestorOf(hit)))
        return QStringLiteral("is covered at (%1, %2) by %3")
            .arg(at.x())
            .arg(at.y())
            .arg(hit ? nameOf(hit) : QStringLiteral("nothing: it lies outside its window"));
    return {};
}

// Where a user presses `widget`: the widget under its middle once it can be pressed (`at` in `widget`'s
// terms), or null, having failed the test, when it cannot.
QWidget *aimAt(QWidget *widget, QPoint &at)
{
    if (!widget) {
        ADD_FAILURE() << "no widget to click";
        return nullptr;
    }
    // A user scrolls to what they mean to press, and waits for it to show (a section opening, a button a
    // load brings).
    QPointer<QWidget> guard(widget);
    QString why;
    const auto ready = [&] {
        // A deleted widget ends the wait at once; the check after the wait turns that into a
        // failure.
        if (!guard)
            return true;
        // Repeated on every try, from the innermost scroll area outwards, because a page that is
        // still building can move the widget away again.
        for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(up);
                area && area->widget() && area->widget()->isAncestorOf(widget))
                area->ensureWidgetVisible(widget);
        why = unclickable(widget, at);
        return why.isEmpty();
    };
    waitUntil(ready);
    if (!guard) {
        ADD_FAILURE() << "the widget to click went";
        return nullptr;
    }
    // Tried again because waitUntil settles the layouts after its last check, which can move the
    // widget. This also refreshes `at` for the final geometry.
    if (!ready()) {
        ADD_FAILURE() << qPrintable(nameOf(widget)) << " \""
                      << qPrintable(widget->property("text").toString()) << "\" cannot be clicked: it "
                      << qPrintable(why);
        return nullptr;
    }
    QWidget *window = widget->window();
    // QTest hands the event straight to the widget it is given, so the child under the point is
    // looked up here, as the window system would do.
    if (QWidget *hit = window->childAt(widget->mapTo(window, at)); hit && widget->isAncestorOf(hit))
        return hit;
    return widget;
}

} // namespace

// Returns false when the widget could not be pressed; aimAt has then already failed the test.
bool click(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QPoint at;
    QWidget *target = aimAt(widget, at);
    if (!target)
        return false;
    // `at` is in the terms of `widget`, while the press goes to `target`, perhaps a child with
    // another origin.
    QTest::mouseClick(target, button, modifiers, target->mapFrom(widget, at));
    return true;
}

bool doubleClick(QWidget *widget)
{
    QPoint at;
    QWidget *target = aimAt(widget, at);
    if (!target)
        return false;
    // What the window system delivers: QTest's own double click is the second press alone, with no
    // release, so a button would never be clicked by it.
    const QPoint pos = target->mapFrom(widget, at);
    QPointer<QWidget> still(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, pos);
    if (!still)
        return true; // the first click closed what was pressed
    QTest::mouseDClick(target, Qt::LeftButton, {}, pos);
    if (!still)
        return true;
    QTest::mouseRelease(target, Qt::LeftButton, {}, pos);
    return true;
}

// Returns the widget that has the focus after the key, which for Tab is the next stop. Without a
// focus it fails the test and sends nothing.
QWidget *pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focused = QApplication::focusWidget();
    EXPECT_TRUE(focused) << "nothing has the focus";
    if (focused)
        QTest::keyClick(focused, key, modifiers);
    return QApplication::focusWidget();
}

bool tabTo(const std::function<QWidget *()> &target, QWidget *window)
{
    // `target` is asked anew each round, so it may return null until its widget exists. The check
    // comes before the press, so the target must be at most 39 presses away.
    for (int presses = 0; presses < 40; ++presses) {
        if (QWidget *wanted = target(); wanted && QApplication::focusWidget() == wanted)
            return true;
        if (QApplication::focusWidget())
            pressKey(Qt::Key_Tab);
        else if (window)
            QTest::keyClick(window, Qt::Key_Tab);
        else
            return false;
    }
    return false;
}

void typeKeys(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        // A line break becomes the Return key and printable ASCII goes as ordinary keys. Other
        // characters, such as "é", have no key here and travel as the text of an unknown key.
        if (ch == QLatin1Char('\n'))
            QTest::keyClick(widget, Qt::Key_Return);
        else if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f)
            QTest::keyClick(widget, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

bool waitUntil(const std::function<bool()> &pred, int timeoutMs)
{
    // The condition is checked before any event runs, so one that already holds returns without
    // turning the event loop. At the deadline it gets one last check, and that path skips settling
    // the layouts.
    QDeadlineTimer deadline(timeoutMs);
    while (!pred()) {
        if (deadline.hasExpired())
            return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // processEvents called outside a running loop leaves deleteLater() objects alive. Sending
        // these events by hand lets a condition see closed widgets go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(200);
    }
    settleLayouts();
    return true;
}

bool scrollToEnd(QAbstractItemView *view)
{
    QScrollBar *bar = view->verticalScrollBar();
    // The range stays 0 until rows taller than the view are laid out, so a list that fits returns
    // false after the full timeout.
    if (!waitUntil([bar] { return bar->maximum() > 0; }))
        return false;
    bar->setValue(bar->maximum());
    return true;
}

void await(QCoro::Task<> task, int timeoutMs)
{
    // Gives the task a bool result so the templated await can run it. The task is a parameter and
    // not a capture: a coroutine keeps its parameters, while captures would die with the lambda.
    auto wrap = [](QCoro::Task<> t) -> QCoro::Task<bool> {
        co_await t;
        co_return true;
    };
    await<bool>(wrap(std::move(task)), timeoutMs);
}

AppLogNotifier &runLog()
{
    return ProviderContainer::current().read(appLogProvider);
}

QString homeDir()
{
    // main points HOME at a private folder before any test runs and empties it after each one.
    return qEnvironmentVariable("HOME");
}

std::unique_ptr<SharedPreferences> unwritablePreferences()
{
    // A regular file stands where the folder would be, so nothing can be created below it and the
    // preferences have no place to be written.
    const QString blocker = homeDir() + QStringLiteral("/not-a-folder");
    QFile file(blocker);
    if (!file.exists() && !file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot create " + blocker.toStdString());
    return std::make_unique<SharedPreferences>(blocker + QStringLiteral("/prefs.ini"));
}

MessageDialog *visibleDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<MessageDialog *>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

MessageDialog *waitForDialog()
{
    waitUntil([] { return visibleDialog() != nullptr; });
    // Looks again after the wait, so a timeout gives null.
    return visibleDialog();
}

void turnWheel(QWidget *over, int notches)
{
    QWidget *window = over->window();
    const QPoint at = over->mapTo(window, over->rect().center());
    QWidget *target = window->childAt(at);
    if (!target)
        target = window;
    // One notch is 120 units of angle, positive away from the user: -3 notches give -360 and
    // scroll down.
    QWheelEvent wheel(target->mapFrom(window, at), window->mapToGlobal(at), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Only an event from the window system travels on to the parents.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(target, &wheel);
}

bool chooseInFilePicker(const QString &file)
{
    QFileDialog *dialog = nullptr;
    waitUntil([&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("galleryImagePicker") && window->isVisible())
                dialog = qobject_cast<QFileDialog *>(window);
        }
        return dialog != nullptr;
    });
    if (!dialog)
        return false;
    dialog->selectFile(file);
    // accept() is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
    return true;
}

CalendarDialog *shownCalendar()
{
    CalendarDialog *picker = nullptr;
    waitUntil([&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<CalendarDialog *>(window);
            // The calendar may be a window of its own or a child inside another one, so both
            // places are searched.
            if (!dialog)
                dialog = window->findChild<CalendarDialog *>();
            if (dialog && dialog->isVisible())
                picker = dialog;
        }
        return picker != nullptr;
    });
    return picker;
}

void confirmDate(CalendarDialog *picker, const QDate &date)
{
    picker->calendar()->setSelectedDate(date);
    // Pressed directly, without aimAt's checks, so `picker` must be non-null and have this button.
    QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("calendarOkButton")), Qt::LeftButton);
}

double drawnContrast(QWidget &widget, const QRect &area)
{
    // Grabbed from the window, so that a translucent background is seen over the page as on screen.
    const QImage image = widget.window()
                             ->grab(QRect(widget.mapTo(widget.window(), area.topLeft()), area.size()))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    // The most frequent colour is taken as the ground, and the result is the strongest contrast of
    // any other pixel against it. With 90 white and 10 black pixels that is black on white;
    // blended glyph edges score lower and don't matter. The ground must therefore fill more pixels
    // than any single ink colour.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    if (counts.isEmpty())
        return 1;
    const QColor ground =
        QColor::fromRgb(std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto a, auto b) {
                            return a.second < b.second;
                        })->first);
    double best = 1;
    for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it)
        best = std::max(best, ColorContrast::ratio(QColor::fromRgb(*it), ground));
    return best;
}

double drawnContrast(QWidget &widget)
{
    // Measures the middle half each way, which keeps the border and corners out: a 200 x 40 widget
    // is read from (50, 10) over 100 x 20.
    return drawnContrast(
        widget, QRect(widget.width() / 4, widget.height() / 4, widget.width() / 2, widget.height() / 2));
}

QImage lookOf(QWidget *control)
{
    // Grabbed from the window, so that a translucent ground is seen over the page as on screen.
    QWidget *window = control->window();
    // Six pixels more on each side take in a focus ring drawn outside the control.
    const QRect area = QRect(control->mapTo(window, QPoint()), control->size()).adjusted(-6, -6, 6, 6);
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

double lookContrast(const QImage &before, const QImage &after)
{
    // Compares pixels at the same position, so both pictures must show the same area. The result
    // is the strongest change found, and 1 when the pictures are equal in size and content, or
    // empty.
    double best = 1;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y)
        for (int x = 0; x < std::min(before.width(), after.width()); ++x)
            best = std::max(best, ColorContrast::ratio(QColor::fromRgb(before.pixel(x, y)),
                                                       QColor::fromRgb(after.pixel(x, y))));
    return best;
}

double focusContrast(QWidget *control)
{
    // Away from the control to its window, as a click on nothing does.
    control->window()->setFocus(Qt::OtherFocusReason);
    waitUntil([] { return true; });
    const QImage before = lookOf(control);
    // The keyboard reason matters: a widget may draw its ring for Tab and not for a click.
    control->setFocus(Qt::TabFocusReason);
    waitUntil([control] { return control->hasFocus(); });
    // A ring is drawn on the turn after the focus arrives.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    return lookContrast(before, lookOf(control));
}

QString detailText(const QWidget *parent, const QString &label)
{
    for (const QLabel *value : parent->findChildren<QLabel *>(QStringLiteral("detailValue")))
        if (value->accessibleName() == label)
            return value->text();
    // A marker instead of an empty text, so a missing row can't pass for a row with an empty
    // value.
    return QStringLiteral("<none>");
}

std::optional<std::pair<QByteArray, qint64>> damageLastBoxFrame(const QString &path, FrameDamage damage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    qint64 last = 0;
    // Each frame starts with its total length, four bytes little-endian, counting those bytes too.
    // With frames of 20 and 30 bytes, `at` goes 0, 20, 50 and `last` stays 20. The file must hold
    // at least one whole frame.
    for (qint64 at = 0; at + 4 <= bytes.size(); at += qFromLittleEndian<quint32>(bytes.constData() + at))
        last = at;
    if (damage == FrameDamage::FlippedByte) {
        // The byte just before the four-byte checksum. The checksum stays as it was, so it no
        // longer fits the frame.
        bytes[bytes.size() - 5] = static_cast<char>(bytes[bytes.size() - 5] ^ 0x20);
    } else {
        // Length, key type, key length, key: then the value's type byte.
        bytes[last + 6 + static_cast<uchar>(bytes[last + 5])] = char(99);
        // Recomputed over the frame without its last four bytes, so the checksum fits and just the
        // value's type is wrong. With `last` 20 and 50 bytes in all, it covers 26 bytes.
        const quint32 crc = crc32(0L, reinterpret_cast<const Bytef *>(bytes.constData() + last),
                                  uInt(bytes.size() - 4 - last));
        qToLittleEndian(crc, bytes.data() + bytes.size() - 4);
    }
    if (!file.seek(0) || file.write(bytes) != bytes.size())
        return std::nullopt;
    // Hands back the damaged content and the offset of the last frame, so a test can tell what was
    // kept.
    return std::pair{bytes, last};
}

void expectBarSeen(QWidget *window, const QString &text, const QStringList &bottomControls)
{
    MessageBarHost *host = MessageBarHost::of(window);
    const auto barText = [host] { return host->current() ? host->current()->text() : QString(); };
    // A bar may replace another at any moment, so the text is read from the current bar on each
    // try. A failure here leaves this function but not the calling test.
    ASSERT_TRUE(waitUntil([&] { return barText() == text; })) << "bar on show: " << barText().toStdString();
    MessageBar *bar = host->current();
    const QRect placed = bar->geometry();
    SCOPED_TRACE(QStringLiteral("bar \"%1\" at %2,%3 %4x%5 in a window %6x%7")
                     .arg(text)
                     .arg(placed.x())
                     .arg(placed.y())
                     .arg(placed.width())
                     .arg(placed.height())
                     .arg(window->width())
                     .arg(window->height())
                     .toStdString());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(placed.height(), 0);
    EXPECT_TRUE(window->rect().contains(placed)) << "outside the window";
    const auto shownArea = [window](const QWidget *widget) {
        // The visible region is already cut by the ancestors, so a control scrolled out of view
        // gives an empty area and is skipped below.
        const QRect shown = widget->visibleRegion().boundingRect();
        return widget->isVisible() && !shown.isEmpty()
                   ? QRect(widget->mapTo(window, shown.topLeft()), shown.size())
                   : QRect();
    };
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        const QRect area = shownArea(widget);
        if (area.isEmpty())
            continue;
        if (name == QLatin1String("shellAppBar") || name == QLatin1String("appBarSubPage")) {
            // bottom() is the last row inside the area: a top bar over rows 0 to 55 gives 55, and
            // a message bar starting at 56 just passes.
            EXPECT_GT(placed.top(), area.bottom()) << "over the top bar " << name.toStdString();
        }
        const bool bottomBar = qobject_cast<const CurvedNavigationBar *>(widget) ||
                               name == QLatin1String("orderViewBottomBar") ||
                               name == QLatin1String("addOrderBottomBar") || bottomControls.contains(name);
        if (bottomBar) {
            EXPECT_FALSE(placed.intersects(area)) << "over the bottom bar " << name.toStdString();
        }
    }
}

} // namespace TestUtils
