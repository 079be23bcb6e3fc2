#pragma once

#include "widgets/FullWindowView.h"

class PanZoomImageView;

// A section's picture over the app window, fitted whole, to pan and zoom; the caption along the top and the
// close button at the right.
class PmImageViewer : public FullWindowView {
    Q_OBJECT
public:
    PmImageViewer(const QImage &picture, const QString &caption, QWidget *parent);

    PanZoomImageView *view() const { return m_view; }

private:
    PanZoomImageView *m_view;
};
