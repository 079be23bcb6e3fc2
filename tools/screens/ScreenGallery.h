#pragma once

#include <QDir>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// Renders screens inside the root window at each gallery size, light and dark, as
// <name>_<width>x<height>_<light|dark>.png, once their logo animations have ended. Dialogs on show are
// drawn over the window where they stand.
class ScreenGallery {
public:
    struct Screen {
        QString name;
        // Builds the page to show above the root window's first page; null: the root window as it starts.
        std::function<QWidget *()> build;
        // Puts the page on show into the state to picture (a banner, an overlay, a dialog); may be null.
        std::function<void(QWidget *page)> state = {};
    };

    explicit ScreenGallery(QDir outputDir) : m_outputDir(std::move(outputDir)) {}

    // Narrowest first.
    static const std::vector<QSize> &sizes();

    // Returns the number of files written; reports each failure on stderr.
    int render(const std::vector<Screen> &screens);

private:
    bool renderOne(const Screen &screen, QSize size, bool dark);

    QDir m_outputDir;
};
