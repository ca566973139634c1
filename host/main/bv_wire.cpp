// Connects the shell to the areas linked into the game program. Areas that are not built yet keep the
// neutral stand-ins of bv_host_ops.
#include "host/bv_host.h"

void bv_host_wire(void) { bv_host_ops_neutral(); }
