// Kind A's action setters, teleports and puff request, its rising jump (motion mode 27) and its
// recogniser update, written once against ST051.BIN's addresses for the stages that hold them at a
// shift (ST05VS.BIN, 0x264 lower). Each setter saves R14 and PR, carries the X speed where its row says,
// resets the action fields, clears the speeds where its row says, then writes the action, the motion
// mode, the crouch flag and the fields of that move.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

namespace {

// A setter's row: the calls before the stores, the action and motion mode, and up to four further
// longword stores in the order the setter makes them (offset 0 ends the list).
struct store {
    uint32_t at, value;
};
struct setter {
    uint32_t entry;
    bool carry, clear;
    uint8_t action, motion;
    store more[4];
};
constexpr setter S_D516{0x0609D516u, false, true, 23, 19, {{act::VX, 0x40000u}, {act::CARRY, 0}}};
constexpr setter S_D5EC{0x0609D5ECu, false, true,
                        176,         26,    {{act::VX, 0x40000u}, {act::VHEIGHT, 0x40000u}, {act::CARRY, 0}}};
constexpr setter S_D622{0x0609D622u, false, true, 177, 26, {{act::VHEIGHT, 0x60000u}, {act::CARRY, 0}}};
constexpr setter S_D6D2{
    0x0609D6D2u,
    true,
    true,
    216,
    27,
    {{act::VX, 0x40000u}, {act::VHEIGHT, 0xFFFB0000u}, {act::AX, 0xFFFFC000u}, {act::AHEIGHT, 0x4000u}}};
constexpr setter S_D718{
    0x0609D718u,
    true,
    true,
    216,
    27,
    {{act::VX, 0x80000u}, {act::VHEIGHT, 0xFFF80000u}, {act::AX, 0xFFFFC000u}, {act::AHEIGHT, 0x3800u}}};
constexpr setter S_D75E{0x0609D75Eu, false, true, 223, 28, {{act::VX, 0x40000u}, {act::CARRY, 0}}};
constexpr setter S_D790{0x0609D790u, false, true, 224, 28, {{act::VX, 0x80000u}, {act::CARRY, 0}}};
constexpr const setter *PLAIN[] = {&S_D516, &S_D5EC, &S_D622, &S_D6D2, &S_D718, &S_D75E, &S_D790};

// The recogniser update's own slots: table, slot, return point.
struct slot {
    uint32_t table, n, ret;
};
constexpr slot SLOTS[] = {{game::KIND_A_SLOT8, 8, 0x0609DB0Cu},
                          {game::KIND_A_SLOT10, 10, 0x0609DB14u},
                          {game::KIND_A_SLOT11, 11, 0x0609DB1Cu},
                          {game::KIND_A_SLOT12, 12, 0x0609DB24u},
                          {game::KIND_A_SLOT13, 13, 0x0609DB2Cu}};

// The teleports: the X each puts the actor at, from the camera X.
struct teleport {
    uint32_t entry, offset;
};
constexpr teleport TELEPORTS[] = {{0x0609D850u, 0xFF400000u}, {0x0609D88Cu, 0}, {0x0609D8C4u, 0x00C00000u}};

void done(sh2_ctx *c) {
    pop_saves(c, st051::SAVES_0609D516);
    RTS(c);
}

// The push of R14 and PR, the carry (when `carry`), the reset and the clear (when `clear`), each with
// R4 = the actor, at the guest's return points from the entry on; false when a call returned elsewhere
// (the routine ends there).
bool prologue(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, bool carry, bool clear) {
    push_saves(c, st051::SAVES_0609D516);
    c->r[14] = c->r[4];
    uint32_t ret = entry + 0x0Au;
    if (carry) {
        GCALL_BOOL(c, game::F_0606C62E, img(m, ret));
        ret += 6;
    }
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C5F0, img(m, ret));
    if (clear) {
        c->r[4] = c->r[14];
        GCALL_BOOL(c, game::F_0606C612, img(m, ret + 6));
    }
    return true;
}

// From the stores on, R14 = the actor.
void stores(sh2_ctx *c, const setter &k) {
    wr8(c->r[14] + act::ACTION, k.action);
    wr8(c->r[14] + act::MOTION, k.motion);
    wr8(c->r[14] + act::CROUCH, 0);
    for (const store &s : k.more)
        if (s.at != 0) wr32(c->r[14] + s.at, s.value);
    done(c);
}

// The stop's common tail (R14 = the actor): mode 2, upright, no carried speed.
void stop_tail(sh2_ctx *c) {
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    done(c);
}

// The dash attack's stores from the action on (R14 = the actor, R0 = the action's offset), then the
// facing from the pad as a tail call.
void dash_tail(sh2_ctx *c) {
    c->r[3] = 161;
    wr8(c->r[14] + c->r[0], c->r[3]);
    wr8(c->r[14] + act::MOTION, 25);
    wr8(c->r[14] + act::CROUCH, 0);
    wr16(c->r[14] + act::MODE_TIMER, 14);
    wr32(c->r[14] + act::VX, 0x60000u);
    wr32(c->r[14] + act::AX, 0xFFFFC000u);
    c->r[4] = c->r[14];
    pop_saves(c, st051::SAVES_0609D516);
    GJUMP(c, game::F_0606C66E);
}

// The float's stores (R14 = the actor): action 178 in the shared fall with a quarter of each speed
// (the run-time division truncates toward zero) and a weak gravity; the accelerations stay.
void float_tail(sh2_ctx *c, const sh2_reloc *m) {
    wr8(c->r[14] + act::ACTION, 178);
    wr8(c->r[14] + act::MOTION, 5);
    wr8(c->r[14] + act::CROUCH, 0);
    GDIVIDE(c, rd32(c->r[14] + act::VX), 4u, img(m, 0x0609D6A8u));
    wr32(c->r[14] + act::VX, c->r[0]);
    GDIVIDE(c, rd32(c->r[14] + act::VHEIGHT), 4u, img(m, 0x0609D6B4u));
    wr32(c->r[14] + act::VHEIGHT, c->r[0]);
    wr32(c->r[14] + act::AHEIGHT, 0x400u);
    done(c);
}

// The effect request's last stores (R4 = the actor, R5 = the request, R2 = the effect's action, R3 =
// the actor's scale, R6 = 0), then the spawner with R4 = the request as a tail call.
void request_tail(sh2_ctx *c, const sh2_reloc *m) {
    wr16(c->r[5] + 42, c->r[3]);
    wr8(c->r[5] + 52, c->r[2]);
    wr16(c->r[5] + 50, rd16(c->r[4] + act::BASE_COLOUR));
    wr8(c->r[5] + 55, rd8(c->r[4] + act::FACING));
    wr16(c->r[5] + 44, c->r[6]);
    wr16(c->r[5] + 46, rd16(c->r[4] + act::DEPTH_BIAS) - 1u);
    c->r[4] = c->r[5];
    GJUMP(c, img(m, st051::F_0609E946));
}

// The teleport's stores from the action on (R14 = the actor, R0 = the action's offset, R3 = 219): the
// puff where the actor stands (return point `ret`), then X at the camera X plus `offset`; height and depth
// stay.
void teleport_tail(sh2_ctx *c, const sh2_reloc *m, uint32_t ret, uint32_t offset) {
    wr8(c->r[14] + c->r[0], c->r[3]);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    c->r[4] = c->r[14];
    GCALL(c, img(m, st051::F_0609D7FC), img(m, ret));
    wr32(c->r[14] + act::X, rd32(game::CAMERA_X) + offset);
    done(c);
}

}  // namespace

// 0609D516 (canonical): the setters, the puff request and the teleports. 0609D55E is the stop's common
// tail, 0609D5C0 the dash attack past its calls (R0 = 86), 0609D72C the delay slot of the long jump's
// clear (R4 = R14, the calls skipped), 0609D824 the request from its scale store, 0609D8A0 the teleport
// to the camera at its action store (R0 = 86, R3 = 219); each inner entry runs on R14 = the actor with
// R14 and PR pushed, but for the request's, which saves nothing. 0609D54E is the stop's first call
// through R3 and 0609D5F4 the delay slot of the first leap's reset call (both R4 = the actor, R14 set
// in the slot).
SH2_BODY(stg_0609D516, st051::F_0609D516, st051::F_0609D548, st051::F_0609D54E, st051::F_0609D55E,
         st051::F_0609D574, st051::F_0609D5A8, st051::F_0609D5C0, st051::F_0609D5EC, st051::F_0609D5F4,
         st051::F_0609D622, st051::F_0609D688, st051::F_0609D6D2, st051::F_0609D718, st051::F_0609D72C,
         st051::F_0609D75E, st051::F_0609D790, st051::F_0609D7FC, st051::F_0609D824, st051::F_0609D850,
         st051::F_0609D88C, st051::F_0609D8A0, st051::F_0609D8C4)
void stg_0609D516(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    for (const setter *k : PLAIN) {
        if (entry == k->entry) {
            if (prologue(c, m, entry, k->carry, k->clear)) stores(c, *k);
            return;
        }
    }
    for (const teleport &t : TELEPORTS) {
        if (entry == t.entry) {
            if (!prologue(c, m, entry, false, true)) return;
            c->r[0] = act::ACTION;
            c->r[3] = 219;
            teleport_tail(c, m, entry + 0x24u, t.offset);
            return;
        }
    }
    if (entry == st051::F_0609D548) {
        if (!prologue(c, m, entry, false, true)) return;
        c->r[0] = act::ACTION;
        c->r[3] = 24;
        wr8(c->r[14] + c->r[0], c->r[3]);
        stop_tail(c);
    } else if (entry == st051::F_0609D54E) {
        c->r[14] = c->r[4];
        GCALL(c, c->r[3], img(m, 0x0609D552u));
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, img(m, 0x0609D558u));
        c->r[0] = act::ACTION;
        c->r[3] = 24;
        wr8(c->r[14] + c->r[0], c->r[3]);
        stop_tail(c);
    } else if (entry == st051::F_0609D55E) {
        stop_tail(c);
    } else if (entry == st051::F_0609D574) {
        if (!prologue(c, m, entry, false, true)) return;
        wr8(c->r[14] + act::ACTION, 184);
        wr8(c->r[14] + act::MOTION, 2);
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        wr8(c->r[14] + act::CROUCH, 0);
        wr32(c->r[14] + act::CARRY, 0);
        done(c);
    } else if (entry == st051::F_0609D5A8) {
        if (!prologue(c, m, entry, true, true)) return;
        c->r[0] = act::ACTION;
        dash_tail(c);
    } else if (entry == st051::F_0609D5C0) {
        dash_tail(c);
    } else if (entry == st051::F_0609D5F4) {
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606C612, img(m, 0x0609D5FCu));
        stores(c, S_D5EC);
    } else if (entry == st051::F_0609D688) {
        if (!prologue(c, m, entry, false, false)) return;
        float_tail(c, m);
    } else if (entry == st051::F_0609D72C) {
        c->r[4] = c->r[14];
        stores(c, S_D718);
    } else if (entry == st051::F_0609D7FC) {
        c->r[5] = game::SPAWN_REQUEST;
        wr32(c->r[5] + 4, rd32(c->r[4] + act::X));
        wr32(c->r[5] + 8, rd32(c->r[4] + act::HEIGHT));
        wr32(c->r[5] + 12, rd32(c->r[4] + act::DEPTH));
        c->r[6] = 0;
        for (uint32_t o = 36; o >= 16; o -= 4) wr32(c->r[5] + o, c->r[6]);
        c->r[3] = rd16(c->r[4] + act::SCALE);
        c->r[2] = 218;
        request_tail(c, m);
    } else if (entry == st051::F_0609D824) {
        request_tail(c, m);
    } else if (entry == st051::F_0609D8A0) {
        teleport_tail(c, m, entry + 0x10u, 0);
    }
}

// 0609D980 (canonical): motion mode 27 of actor R4, the rising jump. Nothing moves before animation
// step 3; from then on, while the actor still rises, the forward speed bleeds by its acceleration (0 once
// it is no longer positive), X moves along the facing and the height under gravity; at the top (the
// height speed no longer negative) the actor turns into action 178 in the shared fall with no speed and
// a gravity of 1/64. Entered inside with R14 = the actor and the frame pushed: 0609D990 at the frame
// test's branch (T = animation step 3 or later), 0609D99E at the speed's bleed (R4 = the speed),
// 0609D9D0 at the X store (R0 = 124, R4 = the new X), 0609DA02 at the gravity (R3 = the height
// acceleration).
SH2_BODY(stg_0609D980, st051::F_0609D980, st051::F_0609D990, st051::F_0609D99E, st051::F_0609D9D0,
         st051::F_0609DA02)
void stg_0609D980(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st051::F_0609D990) goto frame_tested;
    if (entry == st051::F_0609D99E) goto bleed;
    if (entry == st051::F_0609D9D0) goto store_x;
    if (entry == st051::F_0609DA02) goto gravity;
    push_saves(c, st051::SAVES_0609D980);
    c->r[14] = c->r[4];
    c->t = rd8(c->r[14] + act::FRAME) >= 3;
frame_tested:
    if (!c->t) {
        done(c);
        return;
    }
    if ((int32_t)rd32(c->r[14] + act::VHEIGHT) < 0) {
        c->r[4] = rd32(c->r[14] + act::VX);
    bleed:
        wr32(c->r[14] + act::VX, (int32_t)c->r[4] <= 0 ? 0 : c->r[4] + rd32(c->r[14] + act::AX));
        {
            const uint32_t v = rd32(c->r[14] + act::VX), x = rd32(c->r[14] + act::X);
            c->r[4] = rd8(c->r[14] + act::FACING) == 0 ? x + v : x - v;
        }
        c->r[0] = act::X;
    store_x:
        wr32(c->r[14] + c->r[0], c->r[4]);
        c->r[3] = rd32(c->r[14] + act::AHEIGHT);
    gravity:
        wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + c->r[3]);
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
        done(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609DA08u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609DA0Eu));
    wr8(c->r[14] + act::ACTION, 178);
    wr8(c->r[14] + act::MOTION, 5);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::AHEIGHT, 0x400u);
    done(c);
}

// 0609DAF2 (canonical): kind A's recogniser update of actor R4: the standard recognisers, then the
// kind's own slots 8, 10, 11, 12 and 13 through the recogniser held in R13. 0609DAF0 runs on into it;
// 0609DB04 is entered past the standard ones with the frame pushed, R14 = the actor, R13 = the
// recogniser; 0609DB14 the same way at slot 11's call (R5 = its table, R6 = 11).
SH2_BODY(stg_0609DAF2, st051::F_0609DAF0, st051::F_0609DAF2, st051::F_0609DB04, st051::F_0609DB14)
void stg_0609DAF2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != st051::F_0609DB04 && entry != st051::F_0609DB14) {
        push_saves(c, st051::SAVES_0609DAF2);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606CE6E, img(m, 0x0609DB00u));
        c->r[13] = game::F_0606925C;
    }
    for (const slot &s : SLOTS) {
        if (entry == st051::F_0609DB14 && s.n < 11) continue;
        GCALL_ARGS(c, c->r[13], img(m, s.ret), c->r[14], s.table, s.n);
    }
    pop_saves(c, st051::SAVES_0609DAF2);
    RTS(c);
}
