#pragma once

#include "widgets/RegistryListFrame.h"

#include <QWidget>

// A register list screen made of the shared pieces over a small sample model: the list frame with its
// toggle, the curved bottom bar and the expandable floating button. For the gallery, until the register
// screens use them.
namespace RegistrySample {

QWidget *page(RegistryViewMode mode);
// States to picture: a record chosen beside the list, the first load running, a load without rows, the
// floating button open.
void selectSecond(QWidget *page);
void loading(QWidget *page);
void empty(QWidget *page);
void fabOpen(QWidget *page);

} // namespace RegistrySample
