// ST221.BIN: ST182.BIN's code at the same addresses, the same size, other bytes. Its table is this
// stage's rows with ST182.BIN's two routines in place (st182.cpp): the stage entry over the data 156
// bytes higher and the frame hook's head that waits for the fourth wave, run here under this file's
// names.
#include "runtime/sh2_unit.h"

void st182_06098000(sh2_ctx *c);  // st182.cpp
void st182_060994A8(sh2_ctx *c);

// 06098000: the stage entry, as ST182.BIN's.
SH2_ENTRY void st221_06098000(sh2_ctx *c) {
    st182_06098000(c);
}

// 060994A8: the frame hook's head, as ST182.BIN's.
SH2_ENTRY void st221_060994A8(sh2_ctx *c) {
    st182_060994A8(c);
}
