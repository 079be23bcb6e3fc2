#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QTimer>
#include <QWidget>

#include <optional>

// What one floating message bar shows and for how long.
struct MessageBarStyle {
    enum class Icon { None, Error, Success };

    QString text;
    QColor background;
    QColor foreground; // the text and the icon
    Icon icon = Icon::None;
    int width = 0;         // 0: the window's width less the side margins
    int bottomMargin = 16; // distance from the window's bottom edge
    int durationMs = 3000;
    int radius = 10; // the theme's bars; the error and success bars use 20
};

// One bar as shown (rounded, its icon and text in the foreground colour); a child of the window while it
// shows.
class MessageBar : public QWidget {
    Q_OBJECT
public:
    MessageBar(const MessageBarStyle &barStyle, QWidget *window);
    const MessageBarStyle &barStyle() const { return m_style; }
    QString text() const { return m_style.text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MessageBarStyle m_style;
};

// Shows floating bars over a window one at a time: a bar queues behind the one still showing. The root
// window owns the application-wide host (snackbarKey); `of` finds or creates the host of any window.
class MessageBarHost : public QObject {
    Q_OBJECT
public:
    static MessageBarHost *of(QWidget *window);
    // Bars stand above `bar` (a bottom navigation bar, a form's fixed Save row) while it shows, and below
    // every top bar (a page's app bar); where the two leave no room, over the content between them. A bar
    // is placed again whenever one of these shows, hides, moves or changes size.
    static void markBottomBar(QWidget *bar);
    static void markTopBar(QWidget *bar);

    explicit MessageBarHost(QWidget *window);

    void show(const MessageBarStyle &barStyle);
    // Removes the bar on show (the next queued one follows) and, with `clearQueue`, every waiting one.
    void dismiss(bool clearQueue = false);

    MessageBar *current() const { return m_current; }
    int queuedCount() const { return int(m_queue.size()); }
    // Every bar shows this long instead of its own duration (tests).
    void setDurationOverride(std::optional<int> ms) { m_durationOverride = ms; }

Q_SIGNALS:
    void barShown(const QString &text);
    void barHidden(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class EdgeWatch;

    static void markEdge(QWidget *widget, int edge);
    void showNext();
    void place();
    // Places the bar once the layouts that moved an edge have settled (several edges move in one turn).
    void placeSoon();

    QPointer<QWidget> m_window;
    QPointer<MessageBar> m_current;
    QQueue<MessageBarStyle> m_queue;
    QTimer m_timer;
    std::optional<int> m_durationOverride;
    bool m_placeQueued = false;
};
