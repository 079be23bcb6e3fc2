#pragma once

class AppPageFactories;

// Registers the widget of every page type the shell can show: the built screens, and a placeholder
// ("Not available yet") for each screen still to come.
void registerAppPages(AppPageFactories &factories);
