#pragma once

class QDialog;
class QWidget;

// Keeps a sheet or dialog within the window it is shown over, on a phone as on a desktop: `width` where
// the window has room, never wider or taller than the window less a margin, and as tall as its content
// asks whenever that changes (rows load, an error message appears), up to the window's height. Centred
// when it opens; while it is open a change of its content keeps its top edge where it is.
namespace SheetFit {

// `scrolled`: the content of the sheet's one scroll area, whose height the sheet then follows (a scroll
// area alone asks for a fixed height).
void keepWithinWindow(QDialog *sheet, int width, QWidget *scrolled = nullptr);

} // namespace SheetFit
