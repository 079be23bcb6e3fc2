#pragma once

#include "core/theme/BackgroundImageNotifier.h"

#include <QColor>
#include <QDateTime>
#include <QPixmap>
#include <QWidget>

#include <optional>

// The background picture (built-in or the user's copy) scaled to cover the box, over an optional colour,
// with `child` on top. Fills the height it is given; redraws when the background choice changes.
class BackgroundDecorationBox : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundDecorationBox(QWidget *child = nullptr, std::optional<QColor> color = std::nullopt,
                                     std::optional<int> width = std::nullopt, QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }
    // The picture file drawn by the latest paint.
    QString shownPicture() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QPixmap &pictureAt(const QString &path);

    Watch<BackgroundImageNotifier> m_background;
    QWidget *m_child;
    std::optional<QColor> m_color;
    QString m_shown;
    QString m_cachedPath;
    QDateTime m_cachedStamp;
    QPixmap m_cached;
};
