// The stage's per-frame routine (called by GAME.BIN's system task with R4 = its record): while the stage
// runs, seven light channels blink three colour entries each in both colour tables (a double flash at
// the start of every period of the frame counter); while the record allows it, the end check: enough
// waves and no actor left in slots 8 to 31 end the stage.
//
// Frame: R14, R13, R12, R11 and PR pushed, then the record. Through the channels R4 and R5 = the two
// colour tables, R6 = the stage's light colours, R7 = 0, R13 = the lit mask 0xFFFA, R14 = the frame
// counter's address. The return points of the calls are chosen inside the routine.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t READY = 10;  // record: s8 0 while the end check may run; 2 once it has fired
constexpr uint32_t CHANNELS = 7;
constexpr uint32_t PERIODS[CHANNELS] = {200, 300, 530, 722, 1148, 1311, 1773};
constexpr uint32_t RETS[CHANNELS] = {0x060994E6u, 0x06099518u, 0x0609953Cu, 0x06099562u,
                                     0x0609958Eu, 0x060995E8u, 0x0609962Au};
constexpr uint32_t ENTRY_A = 496, ENTRY_B = 1520, ENTRY_C = 1804;  // byte offsets of channel 0's entries
constexpr uint32_t THRESHOLD = 3;
constexpr uint32_t CLEARED_A = 0x0601D7FFu, CLEARED_B = 0x0601D7F5u;  // u8 set to 1 when the stage ends

enum entry_point : uint32_t {
    E_START = 0x060994B4u,
    E_STATE = 0x060994C4u,
    E_CHANNEL0_REST = 0x060994FEu,
    E_CHANNEL3_LIT = 0x0609956Cu,
    E_CHANNEL4 = 0x06099594u,
    E_END_CHECK = 0x06099670u,
};

}  // namespace

// 060994B4: R4 = the record. 060994C4: the stage state test (R2 = the state byte's address). 060994FE:
// channel 0 past its first entry's writes: its colours again from the frame counter (the remainder the
// guest's call gave, taken here without the call: the run-time routine only computes) with the
// channels' registers, all six of its writes (those made already written again with their values), then
// channels 1 on. 0609956C: channel 3 lit, from its colour loads. 06099594: channel 4 by T (lit), then 5
// and 6 and the record's test. 06099670: the end check, R1 = the wave threshold.
SH2_INNER(st211_lights, 0x060994B4u, 0x060994C4u, 0x060994FEu, 0x0609956Cu, 0x06099594u, 0x06099670u)
void st211_lights(sh2_ctx *c, uint32_t e) {
    uint32_t k = 0;
    bool lit = false;
    switch (e) {
    case E_START: break;
    case E_STATE: goto state;
    case E_CHANNEL0_REST: goto channel0_rest;
    case E_CHANNEL3_LIT: k = 3, lit = true; goto colours;
    case E_CHANNEL4: k = 4, lit = c->t; goto colours;
    case E_END_CHECK: goto end_check;
    }
    push_saves(c, st211::SAVES_060994B4);
    push(c, c->r[4]);
    c->r[2] = k0::STORY_END;

    // Lights only while the stage runs; once it has stopped the end check alone, while the record
    // allows it.
state:
    if (rds8(c->r[2]) != 0) {
        if (rd8(rd32(c->r[15]) + READY) != 0) goto exit;
        c->r[1] = THRESHOLD;
        goto end_check;
    }
    c->r[11] = c->r[12] = 0;
channel0_rest:
    c->r[13] = 0xFFFA;
    c->r[14] = k0::STORY_FRAMES;
    c->r[6] = st211::LIGHT_COLOURS;
    c->r[7] = 0;
    c->r[2] = 0;
    c->r[4] = k0::COLOURS_BASE;
    c->r[5] = k0::COLOURS;
    if (e == E_CHANNEL0_REST) {
        c->r[1] = rd32(c->r[14]);
        c->r[0] = (uint32_t)((int32_t)c->r[1] % (int32_t)PERIODS[0]);
        lit = (c->r[0] & c->r[13]) == 0;
        goto colours;
    }
    for (k = 0; k < CHANNELS; ++k) {
        c->r[1] = rd32(c->r[14]);
        c->r[0] = PERIODS[k];
        GCALL(c, k0::F_0601B7A4, RETS[k]);
        lit = (c->r[0] & c->r[13]) == 0;
        c->t = lit;
    colours:
        // Lit: the channel's two colours; dark: 0. Entries A and C take the first, B the second.
        c->r[2] = lit ? rd32(c->r[6] + 4 * k) : c->r[7];
        c->r[11] = lit ? rd32(c->r[6] + 4 * (k + 8)) : c->r[7];
        c->r[12] = c->r[2];
        wr16(c->r[4] + ENTRY_A + 2 * k, c->r[2]);
        wr16(c->r[5] + ENTRY_A + 2 * k, c->r[2]);
        wr16(c->r[4] + ENTRY_B + 2 * k, c->r[11]);
        wr16(c->r[5] + ENTRY_B + 2 * k, c->r[11]);
        wr16(c->r[4] + ENTRY_C + 2 * k, c->r[12]);
        wr16(c->r[5] + ENTRY_C + 2 * k, c->r[12]);
        c->r[2] = c->r[11] = c->r[12] = c->r[7];
    }
    if (rd8(rd32(c->r[15]) + READY) != 0) goto exit;
    c->r[1] = THRESHOLD;

    // The end check: enough waves and slots 8 to 31 empty: the two cleared bytes, the state 0xFF, the
    // record's 2.
end_check:
    if ((int32_t)rds8(k0::STORY_WAVES) < (int32_t)c->r[1]) goto exit;
    GCALL_ARGS(c, game::F_0606352A, 0x06099684u, 8u, 31u);
    if (c->r[0] != 0) goto exit;
    wr8(CLEARED_A, 1);
    wr8(CLEARED_B, 1);
    wr8(k0::STORY_END, 0xFF);
    wr8(rd32(c->r[15]) + READY, 2);

exit:
    c->r[15] += 4;
    pop_saves(c, st211::SAVES_060994B4);
    RTS(c);
}
