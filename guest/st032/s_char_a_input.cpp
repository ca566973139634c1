// Character A's inputs: the update of its button-sequence recognisers, the command step that turns a
// completed sequence plus a button into a special action, and the three per-frame input steps (the
// basic moves here; the attacks with their recognised commands and the speed-keeping attacks are held in
// guest/common).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

// The command step leaves through VS.BIN's shared epilogue, held in guest/common.
void vs_0609EAF2(sh2_ctx *c);
SH2_SAME(0x0609D088, vs_0609EAF2)

namespace {

constexpr uint32_t FLAG_1 = 294, FLAG_2 = 298, FLAG_3 = 302, FLAG_4 = 306, FLAG_8 = 322, FLAG_10 = 330,
                   FLAG_14 = 346, FLAG_15 = 350;  // completed flags of the recogniser slots

// The command step. R14 = the actor, R13 = the buttons changed this frame, R12 and R11 the flags of
// slots 14 and 15 once read; [R15] the address of the flag under test.
void command_step(sh2_ctx *c) {
    push_saves(c, st032::SAVES_0609CFB2);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = rd16(c->r[14] + act::CHANGED);
    wr32(c->r[15], c->r[14] + FLAG_1);
    if (rds8(rd32(c->r[15])) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, 0x0609CFD2u, c->r[14]);
        goto consumed;
    }
    wr32(c->r[15], c->r[14] + FLAG_8);
    if (rds8(rd32(c->r[15])) == 1) {
        if (c->r[13] & 0x0001u) {
            GCALL_ARGS(c, st032::F_0609C106, 0x0609CFECu, c->r[14]);
            goto consumed;
        }
        if (c->r[13] & 0x0004u) {
            GCALL_ARGS(c, st032::F_0609C198, 0x0609CFFAu, c->r[14]);
            goto consumed;
        }
    }
    wr32(c->r[15], c->r[14] + FLAG_10);
    if (rds8(rd32(c->r[15])) == 1) {
        if (c->r[13] & 0x0001u) {
            GCALL_ARGS(c, st032::F_0609C1E2, 0x0609D014u, c->r[14]);
            goto consumed;
        }
        if (c->r[13] & 0x0004u) {
            GCALL_ARGS(c, st032::F_0609C216, 0x0609D022u, c->r[14]);
            goto consumed;
        }
    }
    wr32(c->r[15], c->r[14] + FLAG_14);
    c->r[12] = rds8(c->r[14] + FLAG_14);
    if (c->r[12] == 1) {
        if (c->r[13] & 0x0001u) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, st032::F_0609C24A, 0x0609D03Eu, c->r[14]);
            goto consumed;
        }
        if (c->r[13] & 0x0004u) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, st032::F_0609C278, 0x0609D050u, c->r[14]);
            wr8(c->r[14] + FLAG_14, 0);
            GJUMP(c, st032::F_0609D088);
        }
    }
    wr32(c->r[15], c->r[14] + FLAG_15);
    c->r[11] = rds8(c->r[14] + FLAG_15);
    if (c->r[11] == 1) {
        if (c->r[13] & 0x0001u) {
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, st032::F_0609C24A, 0x0609D06Cu, c->r[14]);
            goto consumed;
        }
        if (c->r[13] & 0x0004u) {
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, st032::F_0609C278, 0x0609D07Eu, c->r[14]);
            goto consumed;
        }
    }
    if (c->r[13] & 0x1000u) {
        if (c->r[12] == 1) {
            wr32(c->r[15], c->r[14] + FLAG_14);
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, st032::F_0609C2DC, 0x0609D0A4u, c->r[14]);
            goto consumed;
        }
        if (c->r[11] == 1) {
            wr32(c->r[15], c->r[14] + FLAG_15);
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, st032::F_0609C2DC, 0x0609D0BAu, c->r[14]);
            goto consumed;
        }
    }
    c->r[0] = 0;
    goto leave;
consumed:
    wr8(rd32(c->r[15]), 0);
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_0609CFB2);
    RTS(c);
}

// The basic step: R14 holds the action; every start is a tail call with R4 = the actor.
void basic_step(sh2_ctx *c, bool face_right_tail) {
    uint32_t target = 0;
    if (face_right_tail) goto face_right;
    push_saves(c, st032::SAVES_0609CBE2);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    {
        const uint32_t h = rd16(c->r[4] + act::HELD), action = c->r[14];
        const int32_t f = (int32_t)rds8(c->r[4] + act::FACING), k = (int32_t)rds8(c->r[4] + act::CROUCH);
        const uint32_t dir = h & 0x00F0u;
        if (h & 0xA800u) {
            target = game::F_0606C25C;
        } else if ((h & 0x0002u) && (h & 0x0010u)) {
            target = game::F_0606AE20;
        } else if ((h & 0x0002u) && (h & 0x0020u)) {
            target = game::F_0606AE7C;
        } else if (h & 0x0002u) {
            target = game::F_0606ADC4;
        } else if (action != 25 && (h & 0x0010u)) {
            target = game::F_0606AB4E;
        } else if (action != 17 && k == 0 && f == 0 && (h & 0x0040u)) {
            wr8(c->r[4] + act::FACING, 1);
            target = game::F_0606AAAC;
        } else if (action != 17 && k == 0 && f == 1 && (h & 0x0080u)) {
            c->r[0] = act::FACING;
            c->r[2] = 0;
            goto face_right;
        } else if (action != 19 && k == 1 && f == 0 && (h & 0x0040u)) {
            wr8(c->r[4] + act::FACING, 1);
            target = game::F_0606AAF4;
        } else if (action != 19 && k == 1 && f == 1 && (h & 0x0080u)) {
            wr8(c->r[4] + act::FACING, 0);
            target = game::F_0606AAF4;
        } else if (action != 20 && k == 0 && (h & 0x0020u)) {
            target = game::F_0606AA5C;
        } else if (action != 21 && k == 1 && !(h & 0x0020u)) {
            target = game::F_0606AA84;
        } else if ((action == 16 || action == 1) && k == 0 && f == 0 && dir == 0x0080u) {
            target = game::F_0606AB1C;
        } else if ((action == 16 || action == 1) && k == 0 && f == 1 && dir == 0x0040u) {
            target = game::F_0606AB1C;
        } else if (action == 22 && dir == 0) {
            target = game::F_0606AA00;
        }
    }
    pop_saves(c, st032::SAVES_0609CBE2);
    if (target == 0) RTS(c);
    GJUMP(c, target);
face_right:
    wr8(c->r[4] + c->r[0], c->r[2]);
    pop_saves(c, st032::SAVES_0609CBE2);
    GJUMP(c, game::F_0606AAAC);
}

}  // namespace

// 0609CBE2: the basic input step, R4 = the actor.
SH2_ENTRY void st032_0609CBE2(sh2_ctx *c) {
    basic_step(c, false);
}
// 0609CCB0: the byte R2 at R4 + R0, then the turn.
SH2_ENTRY void st032_0609CCB0(sh2_ctx *c) {
    basic_step(c, true);
}
// 0609CFB2: the command step, R4 = the actor; R0 = 1 when it consumed a command.
SH2_ENTRY void st032_0609CFB2(sh2_ctx *c) {
    command_step(c);
}
