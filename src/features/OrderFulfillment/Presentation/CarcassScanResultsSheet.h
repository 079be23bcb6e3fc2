#pragma once

#include "features/OrderFulfillment/State/CarcassScannerNotifier.h"

#include <QWidget>

#include <functional>

class CarcassResultsModel;
class QLabel;
class QListView;
class QProgressBar;

// The content of the carcass pages' bottom sheet: the lookup state's records as cards, newest first, with
// its progress and its last message. A new record slides in at the top and a record looked up again moves
// there; several new ones, or results that no longer hold a shown record, redraw the list at once.
class CarcassScanResultsSheet : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString headerLabel; // "Continue Scanning" or "Back to Search"
        bool latestNoteAllowed = true;
        std::function<void(const ZURivuzeModel &)> onSelect;
        std::function<void()> onHeaderAction;
    };
    static constexpr int maxShown = 20;

    CarcassScanResultsSheet(Options options, QWidget *parent = nullptr);

    // The handle and header, by which the surrounding sheet is dragged.
    QWidget *dragArea() const { return m_dragArea; }

private:
    void _onStateChanged();
    void _processChange(const QList<ZURivuzeModel> &results);
    void _animateNewAtTop(const ZURivuzeModel &record);
    void _animateMoveToTop(const ZURivuzeModel &record, int position);
    // Clears the animating flag and compares the list with the state again.
    void afterAnimation();
    void showState();

    Options m_options;
    Watch<CarcassScannerNotifier> m_state;
    CarcassResultsModel *m_model;
    QListView *m_list;
    QWidget *m_dragArea;
    QLabel *m_count;
    QLabel *m_note;
    QProgressBar *m_progress;
    QWidget *m_messageRow;
    QLabel *m_message;
    bool m_animating = false;
};
