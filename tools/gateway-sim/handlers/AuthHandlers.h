#pragma once

class GatewaySim;

// The sign-in calls below "/Authenticate/" (login, profile menu access, logout) and the assignable-user
// list, on the tables "employees", "profiles" and "profile_menu_access". The posted PIN secret is
// decrypted, and encrypted rights replies are encrypted, with the deployment's AES key and IV seed, read
// from the same deployment settings file the client reads (this process's configuration folder).
// Sessions live in memory: each accepted login gets a fresh token, which the logout must present.
void registerAuthHandlers(GatewaySim &sim);
