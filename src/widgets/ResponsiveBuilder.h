#pragma once

#include "core/utils/ScreenSize.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

// Shows a page's one form inside the frame of the current width class. A resize across a class boundary
// builds the new frame around the same form: the form (with what was typed and where the focus was)
// lives as long as the page, only the frame around it is replaced.
class ResponsiveBuilder : public QWidget {
    Q_OBJECT
public:
    // Builds the frame of a width class; the frame puts `form` into its own layout.
    using FrameBuilder = std::function<QWidget *(ScreenSize size, QWidget *form)>;

    ResponsiveBuilder(QWidget *form, FrameBuilder frameBuilder, QWidget *parent = nullptr);

    std::optional<ScreenSize> screenSize() const { return m_shown; }
    QWidget *frame() const { return m_frame; }

Q_SIGNALS:
    void frameChanged(ScreenSize size);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();

    QWidget *m_form;
    FrameBuilder m_frameBuilder;
    std::optional<ScreenSize> m_shown;
    QWidget *m_frame = nullptr;
};
