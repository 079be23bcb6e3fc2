#pragma once

#include "core/camera/CameraService.h"

// The gallery's camera: a printed beef tag held still before the lens, so that the tag page can be
// pictured reading it. Installed into the run before the page opens.
void installGalleryCamera(ProviderContainer &run);
