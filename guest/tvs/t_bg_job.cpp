// The background projection job as TVS.BIN carries it: the queueing leaves the job's address, -1 and
// the slave trigger in R0 to R2; the job and the band streaming keep stack locals, the job divides the
// floor's first line by the division routine, the band streaming takes each source column's remainder
// from the on-chip divider and fills a leftward move with the columns that enter the window; the cell
// writer leaves the offset, 31, the offset without its page bit, the row offset and the map in R0, R1,
// R4, R5 and R7. The streaming of a frame is the held body (bodies.inc).
#include "guest/common/eng_bg_job.h"
#include "guest/tvs/module.h"

// 060D1F4C: queues the job 060D1F6C for the slave and starts it.
SH2_ENTRY void tvs_060D1F4C(sh2_ctx *c) {
    eng_bg_queue(c, &tvs_reloc, ENG_BG_TVS);
}

// 060D1F6C: the job (the zoomed screen's registers, the line table, its transfer, the streaming).
SH2_ENTRY void tvs_060D1F6C(sh2_ctx *c) {
    eng_bg_job(c, &tvs_reloc, ENG_BG_TVS);
}

// 060D224C: streams band R4 from map row R5; pushes only PR.
SH2_ENTRY void tvs_060D224C(sh2_ctx *c) {
    eng_bg_band(c, &tvs_reloc, ENG_BG_TVS);
}

// 060D2330: writes cell R6 at column R4, row R5 of the current screen's map.
SH2_ENTRY void tvs_060D2330(sh2_ctx *c) {
    eng_bg_cell(c, &tvs_reloc, ENG_BG_TVS);
}
