#pragma once

#include "core/utils/ScreenSize.h"
#include "features/Home/State/SelectedAppDrawerMenu.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QPropertyAnimation;

// How one width class frames the shell: the drawer slides in over the page, or stands as a fixed
// sidebar of `sidebarWidth` beside it.
struct ScaffoldFrame {
    ScreenSize size;
    bool sidebar;
    int sidebarWidth;
};

namespace ScaffoldFrames {
inline constexpr ScaffoldFrame ScaffoldMobile{.size = ScreenSize::mobile, .sidebar = false, .sidebarWidth = 0};
inline constexpr ScaffoldFrame ScaffoldTabletPortrait{
    .size = ScreenSize::tabletPortrait, .sidebar = false, .sidebarWidth = 0};
inline constexpr ScaffoldFrame ScaffoldTabletLandscape{
    .size = ScreenSize::tabletLandscape, .sidebar = false, .sidebarWidth = 0};
inline constexpr ScaffoldFrame ScaffoldDesktop{.size = ScreenSize::desktop, .sidebar = true, .sidebarWidth = 300};
} // namespace ScaffoldFrames

// The shell's frame chooser: one app bar, one drawer and the page on show, arranged by the frame of the
// window's width class. A resize across a class boundary moves the same three widgets into the new
// arrangement; nothing is rebuilt.
class ScaffoldResponsive : public QWidget {
    Q_OBJECT
public:
    ScaffoldResponsive(QWidget *body, QWidget *appBar, QWidget *drawer, QWidget *parent = nullptr);

    static const ScaffoldFrame &frameFor(int width);
    std::optional<ScreenSize> frame() const;

    QWidget *appBar() const { return m_appBar; }
    QWidget *drawer() const { return m_drawer; }
    QWidget *body() const { return m_body; }
    // Puts `body` in place of the page shown so far, which is deleted (once its events are handled).
    void setBody(QWidget *body);

    // Slides the drawer in (frames without a sidebar); false on the sidebar frame.
    bool openDrawer();
    void closeDrawer();
    bool isDrawerOpen() const;

    // The frame follows the window down to any width: what a wider frame needed must not hold it open.
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void arrange();
    void placeSlideIn();

    Watch<IsSidebarVisible> m_sidebarVisible;
    QWidget *m_appBar;
    QWidget *m_drawer;
    QPointer<QWidget> m_body;
    QWidget *m_content;  // below the app bar: sidebar and body
    QWidget *m_sidebar;  // the desktop frame's box for the drawer
    QWidget *m_bodyHost; // the surface behind the page
    QWidget *m_scrim;    // the slide-in drawer's mask over the page
    QWidget *m_slideIn;  // the slide-in drawer's panel
    QPropertyAnimation *m_slide;
    const ScaffoldFrame *m_frame = nullptr;
};
