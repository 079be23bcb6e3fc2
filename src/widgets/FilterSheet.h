#pragma once

#include "DimmedDialog.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <functional>

class DraggableSheet;
class QScrollArea;
class QVBoxLayout;

// The bottom sheet in which a list screen's filters and sort order are edited. It holds no filter state:
// the screen builds the sections from its working copy and decides what applying and clearing mean.
// "Apply" calls onApply and closes; "Clear All" calls onClear and stays open; closing any other way
// (outside the sheet, Esc) calls neither. It stands on the dimmed dialog, which gives it the scrim, the
// keyboard kept inside, Esc before the page's shortcuts and the press beside it; the sheet takes the card's
// place.
class FilterSheet : public DimmedDialog {
    Q_OBJECT
public:
    // Runs a change and rebuilds the sheet's sections.
    using Redraw = std::function<void(const std::function<void()> &change)>;
    using BuildSections = std::function<QList<QWidget *>(const Redraw &redraw)>;

    static constexpr double minHeight = 0.45;
    static constexpr double startHeight = 0.65;
    static constexpr double maxHeight = 0.92;

    // Opens the sheet over the context's window; ends once it has closed.
    static QCoro::Task<> show(QWidget *context, std::function<void()> onApply,
                              std::function<void(const Redraw &)> onClear, BuildSections buildSections);

    // The sheet's height as a share of the window's (0.45 to 0.92).
    double heightFactor() const;
    QWidget *sheet() const;

private:
    FilterSheet(QWidget *window, std::function<void()> onApply, std::function<void(const Redraw &)> onClear,
                BuildSections buildSections);
    void rebuildSections();
    void applyAndClose();

    std::function<void()> m_onApply;
    std::function<void(const Redraw &)> m_onClear;
    BuildSections m_buildSections;
    Redraw m_redraw;
    DraggableSheet *m_sheet;
    QWidget *m_header;
    QScrollArea *m_scroll;
    QWidget *m_sections = nullptr;
};

// A titled group of choices in the filter sheet.
class FilterSheetSection : public QWidget {
    Q_OBJECT
public:
    FilterSheetSection(const QString &title, QWidget *child, QWidget *parent = nullptr);
};
