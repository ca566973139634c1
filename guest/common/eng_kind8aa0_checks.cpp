// Fighter type 8AA0: the checks of bits 1 and 2 of its check flags, which pick its moves from the
// completed commands and the pad. R0 = 1 when a starter was called (its command's done byte cleared after
// it returns, even when the gauge refused the paid move), else 0.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S1 = vs::SAVES_06086074;  // R14 .. R11, PR; then the held directions as a stack word
const sh2_saves &S2 = vs::SAVES_060ACA3A;  // R14 .. R11, R9, PR; then four stack longwords

bool done(sh2_ctx *c, uint32_t off) {
    return rds8(c->r[14] + off) == 1;
}
void finish(sh2_ctx *c, const sh2_saves &s, uint32_t locals, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += locals;
    pop_saves(c, s);
    RTS(c);
}
// The starter (R4 = the fighter), then its command's done byte cleared and R0 = 1.
void start(sh2_ctx *c, const sh2_saves &s, uint32_t locals, uint32_t fn, uint32_t ret, uint32_t slot) {
    c->r[4] = c->r[14];
    GCALL(c, fn, ret);
    c->r[0] = slot;
    wr8(c->r[14] + c->r[0], 0);
    finish(c, s, locals, 1);
}
void facing(sh2_ctx *c, uint32_t v) {
    wr8(c->r[14] + act::FACING, v);
}

}  // namespace

// 060AC806: the check of bit 1: the dashes (slots 2 and 3 unless in action 23, slot 4 unless in 24),
// then a new 0x01 or 0x04 by the held directions: none, one side (the throw or the hop; the hop registers
// a box), down (0x20) with or without others.
SH2_BODY(eng_060AC806, vs::F_060AC806)
void eng_060AC806(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S1);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = rd16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[13] & 0xF0u);
    c->r[12] = (uint32_t)rds8(c->r[14] + act::ACTION);
    if (c->r[12] != 23) {
        if (done(c, 298)) {
            facing(c, 0);
            return start(c, S1, 4, img(m, vs::F_060AB37A), img(m, 0x060AC842u), 298);
        }
        if (done(c, 302)) {
            facing(c, 1);
            return start(c, S1, 4, img(m, vs::F_060AB37A), img(m, 0x060AC860u), 302);
        }
    }
    if (c->r[12] != 24 && done(c, 306))
        return start(c, S1, 4, img(m, vs::F_060AB3AC), img(m, 0x060AC87Cu), 306);
    c->r[11] = rd16(c->r[14] + act::PRESSED);
    c->r[2] = rd16(c->r[15]);
    struct pair {
        uint32_t one, four, r1, r4;
    } p;
    if (c->r[2] == 0)
        p = {img(m, vs::F_0606C068), img(m, vs::F_0606C004), img(m, 0x060AC8A2u), img(m, 0x060AC8B2u)};
    else if (c->r[2] == 0x80 || c->r[2] == 0x40)
        p = {img(m, vs::F_060AB454), img(m, vs::F_060AB4C0), img(m, 0x060AC8CCu), img(m, 0x060AC8DCu)};
    else if (c->r[13] & 0x20u)
        p = {img(m, vs::F_0606C150), img(m, vs::F_0606C0CC), img(m, 0x060AC96Au), img(m, 0x060AC97Au)};
    else
        return finish(c, S1, 4, 0);
    if (c->r[11] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, p.one, p.r1);
        return finish(c, S1, 4, 1);
    }
    if (!(c->r[11] & 0x04u)) return finish(c, S1, 4, 0);
    c->r[4] = c->r[14];
    GCALL(c, p.four, p.r4);
    if (c->r[2] == 0x80 || c->r[2] == 0x40) {
        // The hop's box: 184/26, the first triple (0, -48, 0), then (32, 16, 8), (32, 0, 0).
        c->r[5] = bss(m, vs::BOX_REQUEST);
        const uint32_t B = c->r[5];
        wr8(B + 4, 184);
        wr8(B + 5, 26);
        const int16_t words[9] = {0, -48, 0, 32, 16, 8, 32, 0, 0};
        for (int i = 0; i < 9; ++i) wr16(B + 6 + 2 * (uint32_t)i, (uint16_t)words[i]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606F1D8), img(m, 0x060AC93Cu));
    }
    finish(c, S1, 4, 1);
}

namespace {

// One command of a button chain: the done byte in register r, its facing, the starter.
struct chain_move {
    int reg;
    uint32_t slot;
    uint32_t facing, starter, ret;
};

const chain_move ones[] = {
    {2, 322, 0, vs::F_060AB504, 0x060ACB2Cu},
    {9, 326, 1, vs::F_060AB504, 0x060ACB54u},
    {5, 346, 0, vs::F_060AB590, 0x060ACB6Cu},
    {11, 350, 1, vs::F_060AB590, 0x060ACB84u},
};
const chain_move fours[] = {
    {2, 322, 0, vs::F_060AB54A, 0x060ACBA4u},
    {9, 326, 1, vs::F_060AB54A, 0x060ACBBCu},
    {5, 346, 0, vs::F_060AB620, 0x060ACBD4u},
    {11, 350, 1, vs::F_060AB620, 0x060ACBECu},
};

}  // namespace

// 060ACA3A: the check of bit 2: slot 1 (the common 46/2), slot 11, slot 10 by the changed buttons 0x04,
// 0x01, 0x02, then the chains of 0x01 and 0x04 over slots 8, 9, 14, 15 and of 0x1000 over slots 16, 17.
// 060ACB40: the chain of 0x01 from slot 9 on (R13 = 0, R12 = 1, R2 / R9 / R5 / R11 the done bytes of
// slots 8 / 9 / 14 / 15, R4 the changed buttons, R6 = R4 & 0x04).
SH2_BODY(eng_060ACA3A, vs::F_060ACA3A, vs::F_060ACB40)
void eng_060ACA3A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const chain_move *chain = ones;
    int from = 0;
    if (entry == vs::F_060ACB40) {
        from = 1;
        goto run_chain;
    }
    push_saves(c, S2);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (done(c, 294)) return start(c, S2, 16, img(m, vs::F_0606D656), img(m, 0x060ACA5Cu), 294);
    if (done(c, 334)) return start(c, S2, 16, img(m, vs::F_060AB668), img(m, 0x060ACA76u), 334);
    c->r[4] = rd16(c->r[14] + act::CHANGED);
    if (done(c, 330)) {
        if (c->r[4] & 0x04u) return start(c, S2, 16, img(m, vs::F_060AB696), img(m, 0x060ACA9Au), 330);
        if (c->r[4] & 0x01u) return start(c, S2, 16, img(m, vs::F_060AB6DE), img(m, 0x060ACAB4u), 330);
        if (c->r[4] & 0x02u) return start(c, S2, 16, img(m, vs::F_060AB722), img(m, 0x060ACACEu), 330);
    }
    wr32(c->r[15] + 0, c->r[14] + 324);
    wr32(c->r[15] + 4, c->r[14] + 344);
    wr32(c->r[15] + 8, c->r[14] + 348);
    wr32(c->r[15] + 12, c->r[14] + 320);
    c->r[2] = (uint32_t)rds8(c->r[14] + 322);
    c->r[9] = (uint32_t)rds8(c->r[14] + 326);
    c->r[5] = (uint32_t)rds8(c->r[14] + 346);
    c->r[11] = (uint32_t)rds8(c->r[14] + 350);
    c->r[6] = c->r[4] & 0x04u;
    if (!(c->r[4] & 0x01u)) {
        if (c->r[6] == 0) goto paid;
        chain = fours;
    }
run_chain:
    for (int i = from; i < 4; ++i) {
        const chain_move &k = chain[i];
        if (c->r[k.reg] != c->r[12]) continue;
        facing(c, k.facing);
        return start(c, S2, 16, img(m, k.starter), img(m, k.ret), k.slot);
    }
paid:
    if (c->r[4] & 0x1000u) {
        if (done(c, 354)) {
            facing(c, 0);
            return start(c, S2, 16, img(m, vs::F_060AB7A0), img(m, 0x060ACC1Cu), 354);
        }
        if (done(c, 358)) {
            facing(c, 1);
            return start(c, S2, 16, img(m, vs::F_060AB7A0), img(m, 0x060ACC3Cu), 358);
        }
    }
    finish(c, S2, 16, 0);
}
