#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

// One recognised line of a carcass tag: the top of its box in the picture, and its text as read.
struct CarcassTagLine {
    double top = 0;
    QString text;
};

// The carcass number of a tag that is not beef or bison: the line just above the first "DATE" line, else
// the first line that is no label ("DATE", "WT", "TATTOO"), else the first line; its digits, or its
// trimmed text when it has none. None without lines or for a blank candidate.
std::optional<QString> parseCarcassNumberFromTagLines(const QList<CarcassTagLine> &lines);

// Where a tag is read in the camera's picture, and what is read from it.
namespace TagScanRules {

// The scan window of a camera panel W × H: 90 % wide (at least 280), 42 % high (at least 180), centred
// across and around 43 % down; not cut to the panel.
QRectF _computeScanRect(double W, double H);
// The window of a panel of `panel` size in a picture w × h; empty while the panel has no size yet.
QRectF _displayScanRect(const QSizeF &panel, double w, double h);
// A box is inside when its centre is: the left and top edges belong to the window, the right and bottom
// ones do not.
bool isInside(const QRectF &window, const QRectF &box);
// The serial of a beef or bison tag: the first white-space-separated piece of the lines that holds exactly
// ten digits once everything else is dropped; those ten digits.
std::optional<QString> serialFromTagLines(const QStringList &lines);

} // namespace TagScanRules
