// The held-only end of ST011.BIN's close-range input choice, which another stage runs at its own address
// with the same code.
#include "guest/common/records.h"
#include "guest/st011/st011.h"
#include "runtime/sh2_unit.h"

// 0609BC5C: the held pad word of the actor R14 = 0x50 when R2 >= R3 (signed), else 0x90; then the
// choice's frame (8 bytes of locals, PR and R8 to R14) popped, return.
void st011_0609BC5C(sh2_ctx *c) {
    wr16(c->r[14] + act::HELD, (int32_t)c->r[2] >= (int32_t)c->r[3] ? 0x50 : 0x90);
    c->r[15] += 8;
    pop_saves(c, st011::SAVES_0609BB84);
    RTS(c);
}
