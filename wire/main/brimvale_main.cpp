// Entry of the game program.
#include "host/bv_host.h"
#include "host/bv_start.h"
#include "platform/os/bv_log.h"

static void open_log(void) {
    bv_log_start("brimvale", nullptr, 0);
}

int main(int argc, char **argv) {
    bv_host_wire();
    bv_start_log = open_log;
    return bv_main(argc, argv);
}
