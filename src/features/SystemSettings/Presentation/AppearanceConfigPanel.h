#pragma once

#include "core/theme/BackgroundImageNotifier.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/state/ProviderContainer.h"

#include <QCoroTask>
#include <QWidget>

class QVBoxLayout;

// The "Appearance" panel: light or dark, the colour palette, the background picture and a preview of the
// theme. It holds no state: every choice goes to the theme and background notifiers, which store it and
// re-theme the application; the panel is rebuilt from them on each change.
class AppearanceConfigPanel : public QWidget {
    Q_OBJECT
public:
    explicit AppearanceConfigPanel(QWidget *parent = nullptr);

    // A custom picture is set and its file exists (tested now).
    bool hasCustomImage() const;

private:
    void rebuild();
    QWidget *buildContent();
    QWidget *buildThemeMode(QWidget *parent);
    QWidget *buildPaletteGrid(QWidget *parent);
    QWidget *buildBackgroundCard(QWidget *parent);
    QCoro::Task<> setDarkMode(bool isDark);
    QCoro::Task<> setPalette(AppColorPalette palette);
    QCoro::Task<> setActive(bool useOriginal);
    QCoro::Task<> removeCustomImage();
    QCoro::Task<> pickImage();

    Watch<ThemeNotifier> m_theme;
    Watch<BackgroundImageNotifier> m_background;
    QVBoxLayout *m_layout;
    QWidget *m_content = nullptr;
};
