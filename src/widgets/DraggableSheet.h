#pragma once

#include <QList>
#include <QWidget>

#include <chrono>

class QVariantAnimation;

// A bottom sheet over its host: its height is a share of the host's, dragged by the handles it is given
// between a lowest and a highest share, and on release settled on the nearest snap share when it has any.
class DraggableSheet : public QWidget {
    Q_OBJECT
public:
    struct Heights {
        double min = 0;
        double start = 0;
        double max = 1;
        QList<double> snaps; // none: the sheet stays where it is let go
    };

    DraggableSheet(QWidget *host, const Heights &heights);

    // The sheet's height as a share of the host's.
    double size() const { return m_factor; }
    // Clamped to the heights; stops a running move.
    void setSize(double factor);
    // Moves the sheet there with an ease-out curve.
    void animateTo(double factor, std::chrono::milliseconds duration);
    // Dragging `handle` up and down resizes the sheet.
    void addDragHandle(QWidget *handle);
    // A blank for the end of the host's layout, kept as high as the sheet at its lowest: what the host lays
    // out above it never lies under the lowered sheet.
    QWidget *roomBelow();
    // The 40 × 4 bar that shows where a sheet is grabbed.
    static QWidget *grabBar(QWidget *parent);

Q_SIGNALS:
    void sizeChanged(double factor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void apply(double factor);
    int heightAt(double factor) const;
    void place();
    void settle();

    QWidget *m_host;
    Heights m_heights;
    double m_factor;
    int m_dragY = -1;
    QVariantAnimation *m_animation;
    QWidget *m_room = nullptr;
};
