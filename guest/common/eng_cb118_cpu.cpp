// Character kind CB118 played by the computer: the controller (the handler of its one-record task) and
// its attack chooser. Each frame the controller checks that its object lives, clears the object's pad
// words, lets the generic computer input steer toward a random opponent (chosen again when its countdown
// runs out), then runs the chooser against the nearest opponent. The chooser writes pad words or a done
// flag with the changed word 0x04, which the kind's own checks then turn into moves as for a player.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE_8 = act::COMMANDS + 4 * 8 + 2, DONE_10 = act::COMMANDS + 4 * 10 + 2,
                   DONE_11 = act::COMMANDS + 4 * 11 + 2;

bool lt(uint32_t v, uint32_t bound) {
    return (int32_t)v < (int32_t)bound;
}
bool gt(uint32_t v, uint32_t bound) {
    return (int32_t)v > (int32_t)bound;
}
bool on_ground(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}

}  // namespace

// 060CC47A: the controller, R4 = the record. R14 = the record, R13 = its object, R12 = 0. An object gone
// (task state 2 or more, or its run freed) sends a record below 48 to 48, past the pause test and with
// the pad words as they are; otherwise a paused frame returns and the pad words are cleared. States: 0
// waits for the object to start, then stands it (action 16, mode 2, no speed) and runs; 16 runs; 48 and
// 49 free the record; any other state only had the pad words cleared.
SH2_BODY(eng_060CC47A, vs::F_060CC47A)
void eng_060CC47A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t b = entry;
    push_saves(c, vs::SAVES_060CBFB0);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
        goto dispatch;
    }
    if (rd8(k0::STORY_EVENT) != 0) goto out;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
dispatch:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) goto out;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, img(m, vs::F_0606D6E8), img(m, b + 0x4Au), c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        goto out;
    case 16: break;
    case 48: wr16(c->r[14] + ctl::STATE, 49); goto free_record;
    case 49: goto free_record;
    default: goto out;
    }
    // The random opponent again after 1 to 256 or 1025 to 1280 frames (an AND, not a remainder).
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rds16(c->r[14] + ctl::RETARGET) - 1);
    } else {
        GCALL_ARGS(c, img(m, vs::F_0606FDEA), img(m, b + 0x84u), c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, img(m, b + 0x8Cu));
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, img(m, vs::F_0606D806), img(m, b + 0x9Eu), c->r[14]);
    GCALL_ARGS(c, img(m, vs::F_0606FB20), img(m, b + 0xA6u), c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto out;
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_060CBFB0);
    GJUMP(c, img(m, vs::F_060CC570));
free_record:
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_060CBFB0);
    GJUMP(c, k0::F_060093FA);
out:
    pop_saves(c, vs::SAVES_060CBFB0);
    RTS(c);
}

// One-in-16 test: one draw, passed when its low four bits are 0.
#define CB_ONE_IN_16(c, m, ret) GRANDOM((c), img((m), (ret)))
#define CB_PASSED(c)            (((c)->r[0] & 15u) == 0)
// Pad words, then the turn toward the target.
#define CB_PRESS(c, held, pressed)                                                                           \
    do {                                                                                                     \
        GPAD_PRESS((c), (held), (pressed));                                                                  \
        goto turn;                                                                                           \
    } while (0)
// A completed sequence of one frame (done flag and the changed word 0x04), then the turn.
#define CB_COMPLETE(c, byte)                                                                                 \
    do {                                                                                                     \
        wr8((c)->r[14] + (byte), 1);                                                                         \
        wr16((c)->r[14] + act::CHANGED, 4);                                                                  \
        goto turn;                                                                                           \
    } while (0)

// 060CC570 (canonical): the attack chooser, R4 = the record. R14 = the object O, R13 = the target P, R12 =
// dx, R8 = dy; [R15] = the direction toward P (0x80 or 0x40), [R15 + 4] = it with 0x20 (down). The close
// jump row holds the direction with 0x10 shifted left by `jump_shift`: VS.BIN holds 0x90 / 0x50 (a jump
// toward P), TVS.BIN 0x9000 / 0x5000 (the depth-line bit 0x8000 toward +x, none of the bits the checks
// read toward -x).
void eng_cb118_choose(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, int jump_shift) {
    const uint32_t b = entry;
    push_saves(c, vs::SAVES_060CC570);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, img(m, vs::F_06070050), img(m, b + 0x18u), c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto out;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, b + 0x28u));
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, b + 0x36u));
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, b + 0x44u));
    if (gt(c->r[0], 0x100000)) goto out;
    c->r[1] = lt(rd32(c->r[14] + act::X), rd32(c->r[13] + act::X)) ? 0x80u : 0x40u;
    wr32(c->r[15], c->r[1]);
    wr32(c->r[15] + 4, c->r[1] | 0x20u);
    if (!on_ground(c->r[14])) goto out;
    if (on_ground(c->r[13])) goto ground;
    if (lt(rd32(c->r[13] + act::HEIGHT), rd32(c->r[13] + act::FLOOR))) goto air;
    goto out;
ground:
    // 128.0 to 160.0 away, one in 16: a jump toward P, no turn.
    if (gt(c->r[12], 0x800000) && c->r[12] < 0xA00000u) {
        CB_ONE_IN_16(c, m, b + 0x98u);
        if (CB_PASSED(c)) {
            wr16(c->r[14] + act::HELD, (rd32(c->r[15]) | 0x10u) << jump_shift);
            goto out;
        }
    }
    CB_ONE_IN_16(c, m, b + 0xB2u);
    if (CB_PASSED(c)) CB_COMPLETE(c, DONE_8);
    if (gt(c->r[12], 0x1000000)) {
        CB_ONE_IN_16(c, m, b + 0xCAu);
        if (CB_PASSED(c)) CB_COMPLETE(c, rd8(c->r[14] + act::FACING) == 0 ? DONE_10 : DONE_11);
    }
    if (lt(c->r[12], 0x500000)) CB_PRESS(c, 0, 1);
    if (c->r[12] < 0x1400000u) CB_PRESS(c, rd32(c->r[15]), 4);
    if (c->r[12] < 0x1800000u) CB_PRESS(c, 0, 4);
    if (c->r[12] < 0x2000000u) CB_COMPLETE(c, DONE_8);
    goto out;
air:
    if (lt(c->r[12], 0x200000) && lt(c->r[8], 0x600000)) CB_PRESS(c, rd32(c->r[15] + 4), 1);
    if (c->r[12] < 0x800000u && lt(c->r[8], 0xC00000)) CB_PRESS(c, 0, 4);
    if (c->r[12] < 0x800000u) CB_PRESS(c, rd32(c->r[15]), 4);
    if (c->r[12] < 0x1000000u && gt(c->r[8], 0x400000)) CB_PRESS(c, rd32(c->r[15]), 4);
    goto out;
turn:
    GCALL_ARGS(c, img(m, vs::F_0606FFF6), img(m, b + 0x198u), c->r[14], c->r[13]);
out:
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_060CC570);
    RTS(c);
}

// 060CC570: the attack chooser with VS.BIN's jump toward P.
SH2_BODY(eng_060CC570, vs::F_060CC570)
void eng_060CC570(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_cb118_choose(c, m, entry, 0);
}

#undef CB_ONE_IN_16
#undef CB_PASSED
#undef CB_PRESS
#undef CB_COMPLETE
