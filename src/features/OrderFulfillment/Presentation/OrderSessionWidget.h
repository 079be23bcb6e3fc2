#pragma once

#include "features/ZizirOrders/State/BhgOrderView.h"

#include <QCoroTask>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// The activity log of the fulfillment order view: the order's entries as the server lists them (two unless
// expanded) and the comment form. A comment is confirmed, added, reported and followed by a reload of the
// order; the field is cleared only when the comment was taken, so a failed save keeps what was typed.
class OrderSessionWidget : public QWidget {
    Q_OBJECT
public:
    explicit OrderSessionWidget(QWidget *parent = nullptr);

private:
    void showState();
    void limitLength();
    QCoro::Task<> addComment();

    Watch<BhgOrderView> m_view;
    bool m_expanded = false;
    QVBoxLayout *m_entries;
    QPushButton *m_more;
    QPlainTextEdit *m_comment;
    QLabel *m_counter;
    QLabel *m_error;
    // The text as it stood within the limit, to tell what an edit inserted.
    QString m_withinLimit;
};
