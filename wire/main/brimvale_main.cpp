// Entry of the game program.
#include "host/bv_host.h"
#include "host/bv_start.h"
#include "platform/os/bv_log.h"

#include <signal.h>

static void open_log(void) {
    bv_log_start("brimvale", nullptr, 0);
}

int main(int argc, char **argv) {
    // A write past the size limit for files (ulimit -f) fails with EFBIG, which every writer reports
    // (the settings file, the saves, the log), rather than ending the game with no word.
    signal(SIGXFSZ, SIG_IGN);
    bv_host_wire();
    bv_start_log = open_log;
    return bv_main(argc, argv);
}
