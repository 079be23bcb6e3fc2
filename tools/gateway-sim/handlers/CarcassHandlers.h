#pragma once

class GatewaySim;

// The cooler register's search "dbo.sp_mb_ZURivuze_Search" over the table "zu_rivuze".
void registerCarcassHandlers(GatewaySim &sim);
