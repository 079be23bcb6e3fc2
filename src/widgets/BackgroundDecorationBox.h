#pragma once

#include "core/theme/BackgroundImageNotifier.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <optional>

// The background picture (built-in or the user's copy) scaled to cover the box, over an optional colour,
// with `child` on top. Fills the height it is given; redraws when the background choice changes. The picture
// is decoded and scaled on a worker thread when the choice or the box's size changes, and shown when it
// arrives; one that cannot be decoded leaves the earlier picture (the notifier logs why).
class BackgroundDecorationBox : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundDecorationBox(QWidget *child = nullptr, std::optional<QColor> color = std::nullopt,
                                     std::optional<int> width = std::nullopt, QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }
    // The picture file shown: the latest one that arrived.
    QString shownPicture() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refreshPicture();
    QCoro::Task<> loadPicture(QString file, QSize pixels, int request);

    Watch<BackgroundImageNotifier> m_background;
    QWidget *m_child;
    std::optional<QColor> m_color;
    QString m_wanted; // the file of the latest request
    int m_request = 0;
    QString m_shown;
    QImage m_picture; // covers the box in device pixels; its middle, from m_offset, shows
    QPoint m_offset;
};
