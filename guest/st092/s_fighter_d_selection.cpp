// Fighter D's move selection: with no pending reaction, the input groups its flag byte opens, the byte
// read afresh before each test; a group of 0x04, 0x10 or 0x02 whose R0 has a non-zero low byte ends
// the selection.
#include "guest/common/records.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SM = st092::SAVES_060A13A0;

void selection_leave(sh2_ctx *c) {
    pop_saves(c, SM);
    RTS(c);
}

}  // namespace

// 060A13A0: R4 = the fighter (R14 and PR pushed; R14 = the fighter). Ground moves (0x01) never end it;
// then the command moves (0x04), the slot-8 moves (0x10), the standard commands and buttons (0x02) and
// the held-button moves (0x08). R0: the group's that ended it, else the flag byte last read or the
// held-button group's.
SH2_ENTRY void st092_060A13A0(sh2_ctx *c) {
    push_saves(c, SM);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) return selection_leave(c);
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st092::F_060A0E2A, 0x060A13B8u);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st092::F_060A11FA, 0x060A13CAu);
        if ((c->r[0] & 0xFFu) != 0) return selection_leave(c);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x10u) {
        c->r[4] = c->r[14];
        GCALL(c, st092::F_060A1346, 0x060A13DEu);
        if ((c->r[0] & 0xFFu) != 0) return selection_leave(c);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st092::F_060A0FE2, 0x060A13F4u);
        if ((c->r[0] & 0xFFu) != 0) return selection_leave(c);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st092::F_060A1174, 0x060A140Au);
    }
    selection_leave(c);
}
