#pragma once

class GatewaySim;

// The client register on the table "clients": the page list (search over the names, type filter, pages
// of "paging_limit"), save (id 0 gets the next free id, its new addresses and contacts too) and delete.
void registerClientHandlers(GatewaySim &sim);
