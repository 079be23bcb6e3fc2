#pragma once

#include <QWidget>

#include <functional>

// Animates a change of look: a snapshot of `window` as it was is laid over it, the change is made on the
// next turn of the loop, and the snapshot fades out over `ms` with the changed look underneath. Nothing is rebuilt; the snapshot lets
// input through and removes itself when done. Without a visible window the change is applied at once.
class CrossFade {
public:
    CrossFade() = delete;

    static void run(QWidget *window, int ms, const std::function<void()> &change);
    // Readies the snapshot of `window` as it is now painted, over the next turns of the loop, so that the
    // next `run` copies its look into memory already in use. Nothing happens when it is ready.
    static void prepare(QWidget *window);
    // For a change already made: `before` (a grab of `window` from before it, or none for the window's
    // plain background) is laid over the window and fades out over `ms`. Nothing happens without a visible
    // window.
    static void fadeOut(QWidget *window, const QPixmap &before, int ms);
};
