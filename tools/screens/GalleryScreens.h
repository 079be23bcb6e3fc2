#pragma once

// The gallery's pages, each as a user reaches it, shared by the gallery tool and the tests that open
// every page. A new screen joins both with one line in galleryScreens().

#include "ScreenGallery.h"

#include <QCoroTask>

#include <vector>

class GatewaySim;

// The pages against the stand-in `sim` (its sample data), whose address is stored as the server.
std::vector<ScreenGallery::Screen> galleryScreens(GatewaySim &sim);

// Runs the task to its end on the event loop (a tool's step: it has nothing else to do meanwhile).
void runToEnd(QCoro::Task<> task);
