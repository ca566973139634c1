// Character kind CB118: the set-up, the six action starters, the move-input check (the five common
// sequences and the kind's slots 8, 10 and 11), the reaction checks selected by the flag byte +273 and
// the three checks they run: movement (depth line, dash, jump, turn, walk, stand), the attack buttons
// 0x04 and 0x01 of the pressed word, and the button-sequence specials read against the changed word.
#include "guest/common/eng.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S_START = vs::SAVES_06085142;  // R14, PR

// Done flags of the button-sequence slots the kind reads.
constexpr uint32_t DONE_2 = act::COMMANDS + 4 * 2 + 2, DONE_3 = act::COMMANDS + 4 * 3 + 2;
constexpr uint32_t DONE_8 = act::COMMANDS + 4 * 8 + 2, DONE_10 = act::COMMANDS + 4 * 10 + 2,
                   DONE_11 = act::COMMANDS + 4 * 11 + 2;

// The kind's starters, one shape: the carried speed first where the move keeps it (0606D726), the action
// reset, the speed clear unless the move keeps its speeds, then the action, the motion mode, the stance
// byte and the move's own fields; the end returns, or pops the frame and jumps to the facing from the
// held pad (R4 = the object), which returns to the starter's caller. Return points lie at the distances
// the kind's code places them from the entry.
constexpr uint32_t CB_NONE = 0xA5A5A5A5u;  // a field the starter does not write

struct cb_start {
    uint8_t action, motion;
    bool keep;           // 0606D726 before the reset
    bool clear;          // 0606D70A after the reset
    uint32_t vx, vy;     // CB_NONE: not written
    uint32_t countdown;  // +212 = 0 and word +180 = countdown; CB_NONE: neither written
    bool facing;         // ends at the facing from the held pad
    uint8_t ret_reset;   // return point of the reset from the entry
    uint8_t ret_clear;   // return point of the speed clear from the entry
};

void cb_starter(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, const cb_start &k) {
    push_saves(c, S_START);
    c->r[14] = c->r[4];
    if (k.keep) {
        c->r[3] = img(m, vs::F_0606D726);
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], img(m, entry + 0x0Au));
    }
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, entry + k.ret_reset));
    if (k.clear) ENG_STARTER_SPEEDS(c, m, img(m, entry + k.ret_clear));
    b8(c, act::ACTION, k.action);
    b8(c, act::MOTION, k.motion);
    c->r[2] = 0;
    b8(c, act::CROUCH, c->r[2]);
    if (k.vx != CB_NONE) l32(c, act::VX, k.vx);
    if (k.vy != CB_NONE) l32(c, act::VHEIGHT, k.vy);
    if (k.countdown != CB_NONE) {
        l32(c, act::CARRY, c->r[2]);
        c->r[0] = act::MODE_TIMER;
        wr16(c->r[14] + c->r[0], k.countdown);
    }
    if (!k.facing) return leave(c);
    c->r[3] = img(m, vs::F_0606D766);
    c->r[4] = c->r[14];
    pop_saves(c, S_START);
    GJUMP(c, c->r[3]);
}

constexpr uint32_t N = CB_NONE;

// action, mode, keep, clear, x speed, height speed, countdown, facing, reset and clear return points
constexpr cb_start S_DASH{23, 19, false, false, 0x00040000u, 0, N, false, 0x0A, 0};
constexpr cb_start S_160{160, 26, true, true, N, N, N, true, 0x0E, 0x16};
constexpr cb_start S_161{161, 27, true, true, N, N, N, true, 0x0E, 0x16};
constexpr cb_start S_216_64{216, 28, false, true, N, N, 64, false, 0x0A, 0x12};
constexpr cb_start S_216_192{216, 28, false, true, N, N, 192, false, 0x0A, 0x12};
constexpr cb_start S_220{220, 29, false, true, N, N, 192, false, 0x0A, 0x12};

// A move from a completed sequence: the facing written (unless `facing` is negative), the starter called
// with R4 = R14 (return point `ret`), then the done flag cleared.
#define CB_SEQUENCE_START(c, m, done, facing, starter, ret)                                                  \
    do {                                                                                                     \
        if ((facing) >= 0) wr8((c)->r[14] + act::FACING, (uint32_t)(facing));                                \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (starter), img((m), (ret)));                                                              \
        wr8((c)->r[14] + (done), 0);                                                                         \
    } while (0)

}  // namespace

// 060CB118: the kind's actor_params block into +208 and the scale 2.0. Leaf.
SH2_BODY(eng_060CB118, vs::F_060CB118)
void eng_060CB118(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = act::PARAMS;
    c->r[2] = img(m, vs::CB118_PARAMS);
    wr32(c->r[4] + c->r[0], c->r[2]);
    c->r[0] = act::SCALE;
    c->r[2] = 0x0200;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// 060CB126: 23/19, the dash at 4.0 with no rise; only the action reset, so the depth speed and the
// accelerations stay as they were.
SH2_BODY(eng_060CB126, vs::F_060CB126)
void eng_060CB126(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cb_starter(c, m, entry, S_DASH);
}

// 060CB152: 160/26 with the carried speed, facing from the pad.
SH2_BODY(eng_060CB152, vs::F_060CB152)
void eng_060CB152(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cb_starter(c, m, entry, S_160);
}

// 060CB184: 161/27 with the carried speed, facing from the pad.
SH2_BODY(eng_060CB184, vs::F_060CB184)
void eng_060CB184(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cb_starter(c, m, entry, S_161);
}

// 060CB1B6: 216/28, +212 = 0, the steering countdown 64.
SH2_BODY(eng_060CB1B6, vs::F_060CB1B6)
void eng_060CB1B6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cb_starter(c, m, entry, S_216_64);
}

// 060CB1E8: 216/28, +212 = 0, the steering countdown 192.
SH2_BODY(eng_060CB1E8, vs::F_060CB1E8)
void eng_060CB1E8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cb_starter(c, m, entry, S_216_192);
}

// 060CB21A: 220/29, +212 = 0, the pull's countdown 192.
SH2_BODY(eng_060CB21A, vs::F_060CB21A)
void eng_060CB21A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cb_starter(c, m, entry, S_220);
}

// 060CBF82: the five common sequences, then the kind's slots 8, 10 and 11 through the stepper in R13.
SH2_BODY(eng_060CBF82, vs::F_060CBF82)
void eng_060CBF82(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t b = entry;
    push_saves(c, vs::SAVES_060CB4E8);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606DF66), img(m, b + 0x0Eu));
    c->r[13] = img(m, vs::F_06069058);
    GCALL_ARGS(c, c->r[13], img(m, b + 0x18u), c->r[14], img(m, vs::COMMANDS_8), 8);
    GCALL_ARGS(c, c->r[13], img(m, b + 0x20u), c->r[14], img(m, vs::COMMANDS_12), 10);
    GCALL_ARGS(c, c->r[13], img(m, b + 0x28u), c->r[14], img(m, vs::COMMANDS_13), 11);
    pop_saves(c, vs::SAVES_060CB4E8);
    RTS(c);
}

// 060CBFB0: the movement check. R14 = the object, R13 = the held word, R12 = the action, both read once;
// every move but the dash is a tail jump with R4 = the object.
SH2_BODY(eng_060CBFB0, vs::F_060CBFB0)
void eng_060CBFB0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t b = entry;
    push_saves(c, vs::SAVES_060CBFB0);
    c->r[14] = c->r[4];
    c->r[13] = rd16(c->r[14] + act::HELD);
    c->r[12] = rd8(c->r[14] + act::ACTION);
    if (c->r[13] & 0xA800u) {
        c->r[3] = img(m, vs::F_0606D354);
        goto jump;
    }
    // While dashing the dash flags are neither tested nor cleared; +298 wins over +302.
    if (c->r[12] != 23 && rd8(c->r[14] + act::CROUCH) == 0) {
        if (rd8(c->r[14] + DONE_2) == 1) {
            CB_SEQUENCE_START(c, m, DONE_2, 0, img(m, vs::F_060CB126), b + 0x42u);
            goto leave;
        }
        if (rd8(c->r[14] + DONE_3) == 1) {
            CB_SEQUENCE_START(c, m, DONE_3, 1, img(m, vs::F_060CB126), b + 0x5Eu);
            goto leave;
        }
    }
    if (c->r[12] != 25 && (c->r[13] & 0x10u)) {
        c->r[3] = img(m, vs::F_0606BC46);
        goto jump;
    }
    c->r[1] = (uint32_t)rds8(c->r[14] + act::FACING);
    if (c->r[12] != 17 && rd8(c->r[14] + act::CROUCH) == 0) {
        if (c->r[1] == 1 && (c->r[13] & 0x80u)) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[3] = img(m, vs::F_0606BBA4);
            goto jump;
        }
        if (c->r[1] == 0 && (c->r[13] & 0x40u)) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[3] = img(m, vs::F_0606BBA4);
            goto jump;
        }
        if ((c->r[12] == 16 || c->r[12] == 1) && ((c->r[1] == 1 && (c->r[13] & 0xF0u) == 0x40u) ||
                                                  (c->r[1] == 0 && (c->r[13] & 0xF0u) == 0x80u))) {
            c->r[3] = img(m, vs::F_0606BC14);
            goto jump;
        }
    }
    if (c->r[12] == 22 && (c->r[13] & 0xF0u) == 0) {
        c->r[3] = img(m, vs::F_0606BAF8);
        goto jump;
    }
leave:
    pop_saves(c, vs::SAVES_060CBFB0);
    RTS(c);
jump:
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_060CBFB0);
    GJUMP(c, c->r[3]);
}

// 060CC138: the attack check. R14 = the object, the pressed word in a stack local, R1 = the held
// direction bits. No direction: 0x04 starts 160; one direction: 0x04 starts 161; either way 0x01 the
// normal attack 162; both directions start nothing.
SH2_BODY(eng_060CC138, vs::F_060CC138)
void eng_060CC138(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t b = entry;
    push_saves(c, S_START);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr32(c->r[15], rd16(c->r[14] + act::PRESSED));
    c->r[1] = rd16(c->r[14] + act::HELD) & 0xF0u;
    if (c->r[1] == 0) {
        if (rd32(c->r[15]) & 0x4u) {
            GCALL_ARGS(c, img(m, vs::F_060CB152), img(m, b + 0x24u), c->r[14]);
            goto started;
        }
    } else if (c->r[1] == 0x80u || c->r[1] == 0x40u) {
        if (rd32(c->r[15]) & 0x4u) {
            GCALL_ARGS(c, img(m, vs::F_060CB184), img(m, b + 0x50u), c->r[14]);
            goto started;
        }
    } else {
        goto none;
    }
    if (rd32(c->r[15]) & 0x1u) {
        GCALL_ARGS(c, img(m, vs::F_0606C068), img(m, b + 0x64u), c->r[14]);
        goto started;
    }
none:
    c->r[0] = 0;
    goto out;
started:
    c->r[0] = 1;
out:
    c->r[15] += 4;
    pop_saves(c, S_START);
    RTS(c);
}

// 060CC1E4: the special check. R14 = the object, the changed word in a stack local, R13 and R12 = the
// done flags of slots 10 and 11 as they were on entry. Button 0x01 after slot 10 (facing +x) or 11
// (facing -x) starts the short slide; button 0x04 after slot 8 the pull (facing kept), else after slot
// 10 or 11 the long slide.
SH2_BODY(eng_060CC1E4, vs::F_060CC1E4)
void eng_060CC1E4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t b = entry;
    push_saves(c, vs::SAVES_060CBFB0);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr32(c->r[15], rd16(c->r[14] + act::CHANGED));
    c->r[13] = (uint32_t)rds8(c->r[14] + DONE_10);
    c->r[12] = (uint32_t)rds8(c->r[14] + DONE_11);
    if (rd32(c->r[15]) & 0x1u) {
        if (c->r[13] == 1) {
            CB_SEQUENCE_START(c, m, DONE_10, 0, img(m, vs::F_060CB1B6), b + 0x32u);
            goto started;
        }
        if (c->r[12] == 1) {
            CB_SEQUENCE_START(c, m, DONE_11, 1, img(m, vs::F_060CB1B6), b + 0x48u);
            goto started;
        }
    }
    if (rd32(c->r[15]) & 0x4u) {
        if (rds8(c->r[14] + DONE_8) == 1) {
            CB_SEQUENCE_START(c, m, DONE_8, -1, img(m, vs::F_060CB21A), b + 0x64u);
            goto started;
        }
        if (c->r[13] == 1) {
            CB_SEQUENCE_START(c, m, DONE_10, 0, img(m, vs::F_060CB1E8), b + 0x7Au);
            goto started;
        }
        if (c->r[12] == 1) {
            CB_SEQUENCE_START(c, m, DONE_11, 1, img(m, vs::F_060CB1E8), b + 0x90u);
            goto started;
        }
    }
    c->r[0] = 0;
    goto out;
started:
    c->r[0] = 1;
out:
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_060CBFB0);
    RTS(c);
}

// 060CC2C8: the reaction checks, each chosen by a bit of +273 read afresh: 0x01 movement, 0x04 the
// specials and 0x02 the attacks, the last two ending the checks when they started a move (low byte
// of R0).
SH2_BODY(eng_060CC2C8, vs::F_060CC2C8)
void eng_060CC2C8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t b = entry;
    push_saves(c, S_START);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::CHECKS) & 0x01u)
        GCALL_ARGS(c, img(m, vs::F_060CBFB0), img(m, b + 0x12u), c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, img(m, vs::F_060CC1E4), img(m, b + 0x20u), c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, img(m, vs::F_060CC138), img(m, b + 0x3Au), c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto out;
    }
out:
    pop_saves(c, S_START);
    RTS(c);
}

#undef CB_SEQUENCE_START
