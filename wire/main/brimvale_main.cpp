// Entry of the game program.
#include "host/bv_host.h"
#include "host/bv_start.h"

int main(int argc, char **argv) {
    bv_host_wire();
    return bv_main(argc, argv);
}
