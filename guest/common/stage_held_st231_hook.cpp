// ST231.BIN's frame hook, written once against ST231.BIN's addresses for the stages that hold it at the
// same address with their colour sets elsewhere in their images (ST261.BIN's 0x2C lower): two
// five-colour ranges that flicker between two sets from frame to frame, then, until it has fired, the end
// test at the wave counter (a plain body, stage_st231.cpp).
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_unit.h"

void st231_060994FE(sh2_ctx *c);

namespace {

constexpr uint32_t PHASE = 10;  // s8 of the hook's task record: 0 until the end, then 2

}  // namespace

// 060994B0 (canonical): the frame hook, R4 = the system task's record (kept in the stack-top slot):
// R13 = the first colour set, R14 = the colour loader, R3 = the frame counter's address, R0 = its value.
// 060994C4: the colour loads, R0 = the frame counter (its bit 0 picks the sets).
SH2_BODY(stg_060994B0, st231::F_060994B0, st231::F_060994C4)
void stg_060994B0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st231::F_060994C4) goto colours;
    push_saves(c, st231::SAVES_060994B0);
    push(c, c->r[4]);
    c->r[13] = img(m, st231::GLOW_A1);
    c->r[14] = game::F_06063B00;
    c->r[3] = k0::STORY_FRAMES;
    c->r[0] = rd32(c->r[3]);
colours:
    c->r[5] = 458;
    c->r[6] = 4;
    if (c->r[0] & 1) {
        c->r[4] = c->r[13];
        GCALL(c, c->r[14], img(m, 0x060994D0u));
        c->r[4] = img(m, st231::GLOW_B1);
    } else {
        c->r[4] = c->r[13] + 10;
        GCALL(c, c->r[14], img(m, 0x060994E2u));
        c->r[4] = img(m, st231::GLOW_B2);
    }
    c->r[5] = 647;
    c->r[6] = 4;
    GCALL(c, c->r[14], img(m, 0x060994ECu));

    // Until it has fired: the end test at the wave counter (R1 = 4, R2 = its address, R3 = its byte).
    if (rds8(rd32(c->r[15]) + PHASE) == 0) {
        c->r[1] = 4;
        c->r[2] = k0::STORY_WAVES;
        c->r[3] = rds8(c->r[2]);
        st231_060994FE(c);
        return;
    }
    c->r[15] += 4;
    pop_saves(c, st231::SAVES_060994B0);
    RTS(c);
}
