#pragma once

// The static helper class shared by every module. One declaration spans both libraries: members that show
// a dialog, a bar or an overlay are defined in tarnel_gui, the rest in tarnel_base. Keep each concern in
// its section and define it in a source file named after the concern (CCommon_<Concern>.cpp).

class CCommon {
public:
    CCommon() = delete;

    // --- Connection and device settings ---

    // --- Gateway ---

    // --- Signed-in user and menu rights ---

    // --- Dialogs, busy overlay, formatting ---
};
