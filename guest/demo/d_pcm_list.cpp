// The PCM transfer-list service: one step of a running list of on-chip DMA transfers into the PCM
// rings (poll, the guard sample of a ring start, the next lower entry, the accounts at the end) and
// the wait for the list's end. R13 = the handle, R14 = C; locals [R15] = H, [R15 + 4] = S + 4.
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t cw(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[14] + off);
}
void set_cw(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[14] + off, v);
}

void list_step(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06061CD4);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13]) + demo::CONTROL;
    wr32(c->r[15], rd32(rd32(c->r[13]) + demo::HEADER_PTR));
    wr32(c->r[15] + 4, rd32(c->r[13]) + 4);
    if (cw(c, 192) == 0 || cw(c, 196) == 0) goto out;
    GCALL(c, k0::F_060123D8, 0x06061CF2u);
    if (c->r[0] == 2) goto out;
    if (c->r[0] == 1) {
        c->r[4] = 0x802;
        GCALL(c, demo::F_06061600, 0x06061D04u);
    }
    {
        const uint32_t k = rds8(c->r[14] + 208 + 3);
        const uint32_t d = rd32(c->r[14] + 212 + 12 * k);
        if (d == rd32(rd32(c->r[15] + 4) + 32) || d == cw(c, 132)) {
            if (rd8(rd32(c->r[15]) + 38) == 16)
                wr16(d + cw(c, 128) - 2, rd16(d));
            else
                wr8(d + cw(c, 128) - 1, rd8(d));
        }
    }
    if (cw(c, 208) != 0) {
        set_cw(c, 208, cw(c, 208) - 1);
        c->r[0] = c->r[14] + 212 + 12 * cw(c, 208);
        c->r[4] = rd32(c->r[0]);
        c->r[5] = rd32(c->r[0] + 4);
        c->r[6] = rd32(c->r[0] + 8);
        c->r[15] += 8;
        pop_saves(c, demo::SAVES_06061CD4);
        GJUMP(c, k0::F_06012350);
    }
    c->r[4] = c->r[13];
    c->r[5] = cw(c, 200);
    GCALL(c, demo::F_06064448, 0x06061D86u);
    c->r[4] = c->r[13];
    c->r[5] = cw(c, 204);
    GCALL(c, demo::F_06061C10, 0x06061D90u);
    set_cw(c, 200, 0);
    set_cw(c, 204, 0);
    set_cw(c, 196, 0);
    wr32(demo::PCM_BUSY, 0);
out:
    c->r[15] += 8;
    pop_saves(c, demo::SAVES_06061CD4);
    RTS(c);
}

void list_wait(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06061DF0);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13]) + demo::CONTROL;
    while (cw(c, 196) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, demo::F_06061CD4, 0x06061E0Au);
    }
    pop_saves(c, demo::SAVES_06061DF0);
    RTS(c);
}

}  // namespace

SH2_ENTRY void demo_06061CD4(sh2_ctx *c) {
    list_step(c);
}
SH2_ENTRY void demo_06061DF0(sh2_ctx *c) {
    list_wait(c);
}
