#pragma once

#include "core/utils/ScreenSize.h"

#include <QWidget>

#include <functional>
#include <optional>

// Shows one of four layouts, chosen by the width it is given: the builder of that width class makes the
// layout, and a resize across a class boundary replaces it at once. A missing builder falls back to the
// next narrower one.
class ResponsiveBuilder : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget *()>;

    ResponsiveBuilder(Builder mobile, Builder tabletPortrait, Builder tabletLandscape, Builder desktop,
                      QWidget *parent = nullptr);

    std::optional<ScreenSize> screenSize() const { return m_shown; }
    QWidget *current() const { return m_current; }

Q_SIGNALS:
    void layoutChanged(QWidget *layout);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();

    Builder m_builders[4];
    std::optional<ScreenSize> m_shown;
    QWidget *m_current = nullptr;
};
