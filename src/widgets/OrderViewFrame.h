#pragma once

#include "core/models/DetailRow.h"
#include "core/models/OrderSummary.h"

#include <QWidget>

#include <optional>

class AppBarSubPage;
class DetailsCard;
class QBoxLayout;
class QHBoxLayout;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

// The frame of the pages that show one order in full (the store order, the fulfillment order), pushed
// above the shell: the "Plant Orders" bar with its close button and a chip at its end, then a progress
// ring, "Order not found." or the order's content. The content has its summary card across the top and
// below it, from a width of 768, the column of cards (300 wide, 360 from 1024) beside the main card; below
// 768 one column. Esc leads back (the route stack's).
class OrderViewFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int sideBySideFrom = 768;
    static constexpr int wideColumnFrom = 1024;
    static constexpr int bodyMargin = 16;

    QString title() const;
    // Whether the content is on show (not the ring or the not-found text).
    bool showsContent() const;
    bool isSideBySide() const;
    // The card column's width, or 0 in one column.
    int leftColumnWidth() const;

    // One figure of a summary card: an icon, the label with ": " and the value in bold, cut at the card's
    // edge with the whole value as its tooltip.
    static QWidget *summaryFigure(const QString &icon, const QString &label, const QString &value);
    // The summary card across the top: "Reference #" over the reference, the status chips at its end and
    // the figures wrapping under a divider.
    static QWidget *summaryCard(const OrderSummary &summary);
    // A details card of the pages' look under its header; none without `rows`, and none with no rows
    // unless `emptyShows`.
    static DetailsCard *detailsCard(const QString &objectName, const QString &icon, const QString &title,
                                    const std::optional<QList<DetailRow>> &rows, bool emptyShows);

protected:
    struct Layout {
        // Whether the widths are the body's inside its margins (else the page's).
        bool measuresBody = false;
        // In one column, the main card above the cards (else below them).
        bool mainFirstWhenStacked = false;
    };

    OrderViewFrame(const QString &objectName, Layout layout, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    // Shows `chip` at the bar's end in place of the last one; none leaves the end empty.
    void setBarChip(QWidget *chip);
    // Below the body, across the page.
    void addBottomBar(QWidget *bar);
    void showLoading();
    void showNotFound();
    // Takes the widgets over and deletes the earlier content with all in it: a widget meant to outlive a
    // redraw is taken out of it (re-parented) before. The scroll position stays where it was until the
    // reader scrolls, and focus that a redraw took from its control goes back to that control's namesake.
    void showContent(QWidget *summary, const QList<QWidget *> &cards, QWidget *main);

    void resizeEvent(QResizeEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The control the reader last focused, as the n-th widget of its name in the page: after a redraw
    // the n-th of that name is the same control.
    struct FocusKey {
        QString name;
        qsizetype ordinal = 0;
    };

    void arrange();
    // The page's parts in the order they are drawn, top to bottom and, side by side, left to right.
    QList<QWidget *> drawnParts() const;
    void restoreScroll();
    void focusMoved(QWidget *old, QWidget *now);
    void scheduleFocusReturn();
    void returnFocus();

    Layout m_layout;
    AppBarSubPage *m_bar;
    QWidget *m_chipHolder;
    QHBoxLayout *m_chipSlot;
    QVBoxLayout *m_page;
    QStackedLayout *m_states;
    QWidget *m_loading;
    QWidget *m_notFound;
    QScrollArea *m_scroll;
    QWidget *m_summary = nullptr;
    QBoxLayout *m_columns = nullptr;
    QWidget *m_left = nullptr;
    QWidget *m_main = nullptr;
    QList<QWidget *> m_bottomBars;
    // Where the reader was before the content was replaced, until the reader scrolls.
    std::optional<int> m_keptScroll;
    std::optional<FocusKey> m_focusKey;
    // Between focus taken by a redraw (or a closing dialog) and its return: what moves the page then is
    // not the reader.
    bool m_focusLost = false;
};
