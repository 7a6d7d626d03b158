// A virtual X server (Xvfb) of the test process's own: the one a process
// running display tests starts for them, and any other a test needs.
#pragma once

#include <sys/types.h>

#include <string>

// Starts a server that ends with the process that started it, even when
// that one is killed or aborts; the number of its display once it takes
// connections, empty when it did not start (then *server is -1).
std::string StartVirtualScreen(pid_t* server);
// Ends the server and waits for it; *server is -1 afterwards.
void StopVirtualScreen(pid_t* server);
