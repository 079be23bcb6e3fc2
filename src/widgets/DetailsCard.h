#pragma once

#include "core/models/DetailRow.h"

#include <QFrame>
#include <QList>
#include <QString>

class QGridLayout;
class QHBoxLayout;

// What tells the cards apart: numbers and whether rows are divided.
struct DetailsCardLook {
    int labelWidth = 120;
    int labelWeight = 600; // a font weight, 100 to 900
    int paddingX = 12;
    int paddingY = 10;
    int rowGap = 6;
    int radius = 10;
    bool dividers = false; // a line under the header and between rows
    bool filled = false;   // the surface colour behind, else the page's
};

// The looks of the registry panels (equipment has its own label column) and of the order panel and page.
namespace DetailsCardLooks {
inline constexpr DetailsCardLook panel{};
inline constexpr DetailsCardLook equipment{.labelWidth = 130, .labelWeight = 400};
inline constexpr DetailsCardLook orderPanel{
    .labelWidth = 100, .labelWeight = 400, .paddingX = 14, .rowGap = 8};
inline constexpr DetailsCardLook orderPage{.labelWidth = 110,
                                           .labelWeight = 500,
                                           .paddingX = 14,
                                           .paddingY = 12,
                                           .rowGap = 8,
                                           .radius = 12,
                                           .dividers = true,
                                           .filled = true};
} // namespace DetailsCardLooks

// A bordered card of label / value rows (the details cards of the registry panels and of the order pages):
// an optional header (icon, bold title, actions at its end) over the rows, the label in a column of its
// own width and the value wrapping beside it. Rows without a value are left out. Labels are named
// "detailLabel", values "detailValue" with their label as accessible name.
class DetailsCard : public QFrame {
    Q_OBJECT
public:
    DetailsCard(const QString &objectName, const QList<DetailRow> &rows, const DetailsCardLook &look,
                QWidget *parent = nullptr);

    // The header band: `icon` (a Material icon name, none when empty) and `title` in bold.
    void setHeader(const QString &icon, const QString &title);
    // One more row (none when its value is empty).
    void addRow(const DetailRow &row);
    // A row whose value is a widget of its own, after the rows so far.
    void addRow(const QString &label, QWidget *value);
    // A widget across the card's width, after the rows so far.
    void addContent(QWidget *content);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int borderWidth = 1;
    // Row 0 holds the header and row 1 its divider, once there is a header.
    static constexpr int firstRow = 2;

    QHBoxLayout *header();
    void addDivider(int row);

    DetailsCardLook m_look;
    QGridLayout *m_grid;
    QHBoxLayout *m_header = nullptr;
    int m_next = firstRow;
};
