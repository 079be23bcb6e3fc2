#pragma once

class AppPageFactories;

// Registers the widget of every built page type; the shell shows a placeholder ("Not available yet") for a
// page type with none.
void registerAppPages(AppPageFactories &factories);
