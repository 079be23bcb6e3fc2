#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <QString>
#include <QStringList>
#include <Qt>

#include <ostream>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

class AppLogNotifier;
class CalendarDialog;
class QDate;
class MessageDialog;
class SharedPreferences;
class QRect;
class QWidget;

class QAbstractItemView;

namespace TestUtils {

// Spins the event loop until pred() holds or the time-out passes; returns pred(). The time-out only ends a
// wait that fails, so it is long: a busy machine (the stress mode runs two tests a core) must not fail a case
// that would pass. Once it holds, pending layouts settle, so what a test presses next sits where it is drawn.
bool waitUntil(const std::function<bool()> &pred, int timeoutMs = 60000);

// Scrolls `view` to its end once it has one: a view lays its rows out on a timer of its own, and a scroll
// bar set before that has nowhere to go and reports no change. False when the rows never outgrow the view.
bool scrollToEnd(QAbstractItemView *view);

// Runs a task to its end on the event loop and returns its value; throws when it does not end in time.
// The outcome lives in shared state, so a task that ends after a time-out writes nowhere stale.
template <typename T> T await(QCoro::Task<T> task, int timeoutMs = 60000)
{
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr error;
        bool done = false;
    };
    auto outcome = std::make_shared<Outcome>();
    [](QCoro::Task<T> t, std::shared_ptr<Outcome> out) -> QCoro::Task<> {
        try {
            out->value.emplace(co_await t);
        } catch (...) {
            out->error = std::current_exception();
        }
        out->done = true;
    }(std::move(task), outcome);
    if (!waitUntil([&] { return outcome->done; }, timeoutMs))
        throw std::runtime_error("task did not finish in time");
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    return std::move(*outcome->value);
}

void await(QCoro::Task<> task, int timeoutMs = 60000);

// The in-memory log of the test's run.
AppLogNotifier &runLog();

// Private folder of this test process (HOME points there).
QString homeDir();

// A preferences store whose writes always fail (the place of its folder is taken by a plain file, which
// stops root too); what they wrote stays in its memory.
std::unique_ptr<SharedPreferences> unwritablePreferences();

// The message dialog on screen, if any.
MessageDialog *visibleDialog();
// The message dialog on screen once one shows; nullptr when none shows in time.
MessageDialog *waitForDialog();

// Turns the mouse wheel `notches` notches away from the user (negative: towards) over the middle of
// `over`, as the window system does: to the deepest widget there, so Qt offers it to that widget's
// parents in turn while each refuses it.
void turnWheel(QWidget *over, int notches);

// Clicks `widget` as a user does: once the scroll areas around it have brought it into view, at the middle
// of the part of it that shows, delivered to whatever widget lies there (it or one of its children). Fails
// the test and clicks nothing when a user could not click it there: the widget is hidden, what shows of it
// is smaller than a fingertip, another widget covers that point, or a dialog or popup elsewhere would take
// the click.
bool click(QWidget *widget, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});

// Double-clicks `widget` where click() would press it, once a user could: the press, release, second
// press and release of a quick double click.
bool doubleClick(QWidget *widget);

// Presses `key` on the widget that has the focus, as the keyboard does; returns the one that has it then.
QWidget *pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

// Presses Tab until the widget `target` finds (asked anew after each key: pages change under it) has the
// focus, at most 40 times. Where nothing has the focus the key goes to `window` when given, as the
// keyboard's does; without one that is a failure. True once the target has it.
bool tabTo(const std::function<QWidget *()> &target, QWidget *window = nullptr);

// Types `text` into the focused `widget` key by key, as a keyboard does: a line break is the Return key and
// a character with no key of its own a key press that carries it (QTest's own typing knows only keys it
// can name).
void typeKeys(QWidget *widget, const QString &text);

// The contrast of what is drawn in `area` of `widget` (its middle half when empty), as the window shows it:
// there the most common colour is the ground, and the pixel that differs most from it is the ink (the
// stems of bold text and the body of an icon are fully inked).
double drawnContrast(QWidget &widget, const QRect &area);
double drawnContrast(QWidget &widget);

// Waits until the message bar on show in `window` reads `text`, then checks that the user sees it whole
// where it belongs: inside the window, below every top bar on show, clear of every bottom bar on show (the
// navigation bars, the fixed action rows, and the controls named in `bottomControls`).
void expectBarSeen(QWidget *window, const QString &text, const QStringList &bottomControls = {});

// How far the look of `control` and what surrounds it changes when it takes the focus by Tab: the largest
// contrast between a pixel before and after (a ring of the theme's focus colour on the page reads at 3:1).
double focusContrast(QWidget *control);
// What the window shows of `control` and a ring's width around it, as drawn now.
QImage lookOf(QWidget *control);
// The largest contrast between a pixel of one look and the same pixel of the other.
double lookContrast(const QImage &before, const QImage &after);

// The value a details card under `parent` shows beside `label`; "<none>" when it shows none.
QString detailText(const QWidget *parent, const QString &label);

// Chooses `file` in the picture file dialog ("galleryImagePicker") once it shows; false when none shows.
bool chooseInFilePicker(const QString &file);

// The date picker once it is on show; null when none shows.
CalendarDialog *shownCalendar();
// Chooses `date` in `picker` and confirms it, as the user does.
void confirmDate(CalendarDialog *picker, const QDate &date);

// How the last frame of a box file is spoiled: one flipped byte in its value (a torn or damaged write),
// or its value's type made one this build does not know under a checksum that holds (a newer version's).
enum class FrameDamage { FlippedByte, UnknownValueType };
// Spoils the last frame of the box file at `path` (a text key's); the file's bytes afterwards and where
// that frame begins, or none when the file cannot be rewritten.
std::optional<std::pair<QByteArray, qint64>> damageLastBoxFrame(const QString &path, FrameDamage damage);

} // namespace TestUtils
