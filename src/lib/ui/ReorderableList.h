#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStringList>

#include <functional>

// The rows of a ReorderableList: a text and a subtitle made from its position.
class ReorderableListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using Subtitle = std::function<QString(int row)>;

    explicit ReorderableListModel(Subtitle subtitle, QObject *parent = nullptr);

    // `extras` (optional, one per row) is what a row's delegate draws besides its text: a QImage shown in
    // place of the list's icon, or whatever an owner's own delegate reads from ExtraRole.
    void setTexts(const QStringList &texts, const QVariantList &extras = {});
    const QStringList &texts() const { return m_texts; }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    static constexpr int SubtitleRole = Qt::UserRole + 1;
    static constexpr int ExtraRole = Qt::UserRole + 2;

private:
    QStringList m_texts;
    QVariantList m_extras;
    Subtitle m_subtitle;
};

// A list that the user reorders by dragging a row's handle (or Alt+Up / Alt+Down on the current row),
// trims with each row's delete button (or Delete) and, where editable, edits by its edit button (or Return).
// It changes nothing itself: it asks its owner, which stores the change and hands the new texts back. It is
// as tall as its rows and never scrolls. Its colours are its palette's: the focused row in Highlight and
// HighlightedText, the delete button in BrightText (the theme's error colour).
class ReorderableList : public QListView {
    Q_OBJECT
public:
    static constexpr int defaultRowHeight = 60;

    ReorderableList(const QString &icon, ReorderableListModel::Subtitle subtitle, QWidget *parent = nullptr);

    void setTexts(const QStringList &texts, const QVariantList &extras = {});
    QStringList texts() const { return m_model->texts(); }
    // Taller rows for an owner's delegate that draws more than a text and a subtitle.
    void setRowHeight(int height);
    int rowHeight() const { return m_rowHeight; }
    // The side of the square a row's picture (a QImage extra) fills.
    void setPictureSide(int side);
    int pictureSide() const { return m_pictureSide; }
    void setRemoveToolTip(const QString &text) { m_removeToolTip = text; }
    // Gives each row an edit button beside its delete button (editRequested).
    void setEditable(bool on) { m_editable = on; }
    // Puts a row's buttons one above the other (tall rows in narrow lists) instead of side by side.
    void setButtonsStacked(bool on) { m_buttonsStacked = on; }
    // Where a row's buttons are, in the view's coordinates (for the delegate and the pointer).
    QRect editButtonRect(int row) const;
    QRect removeButtonRect(int row) const;
    QRect handleRect(int row) const;
    QSize sizeHint() const override;

Q_SIGNALS:
    void removeRequested(int row);
    void editRequested(int row);
    // `dropPosition` is counted before the row is taken out: moving row 0 below row 2 of three gives 3.
    void moveRequested(int row, int dropPosition);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    int dropPositionAt(int y) const;

    ReorderableListModel *m_model;
    int m_rowHeight = defaultRowHeight;
    int m_pictureSide = 50;
    QString m_removeToolTip = QStringLiteral("Remove");
    bool m_editable = false;
    bool m_buttonsStacked = false;
    int m_dragRow = -1;
    int m_dropPosition = -1;
};
