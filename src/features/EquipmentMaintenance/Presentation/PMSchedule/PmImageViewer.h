#pragma once

#include <QDialog>

class PanZoomImageView;

// A section's picture full window on black, fitted whole, to pan and zoom; the caption along the top and a
// close button at the right. Esc closes it too.
class PmImageViewer : public QDialog {
    Q_OBJECT
public:
    PmImageViewer(const QImage &picture, const QString &caption, QWidget *parent);

    PanZoomImageView *view() const { return m_view; }

private:
    PanZoomImageView *m_view;
};
