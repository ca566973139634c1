// The dashing fighter: its action setters, motion mode 28, motion step, command recognisers, check
// routine, rush, attack and button checks and reaction step. Its motion modes 26, 27 and 29 and the
// sliding attack's tail are other modules' code.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st011_0609AF40(sh2_ctx *c);
void st011_0609B04C(sh2_ctx *c);
void st021_0609F184(sh2_ctx *c);
void vs_0609B5F8(sh2_ctx *c);

SH2_SAME(0x060A3CDC, vs_0609B5F8)     // PR and R14 popped, on to the routine in R3
SH2_SAME(0x060A3D18, st011_0609AF40)  // motion mode 26
SH2_SAME(0x060A3D56, st021_0609F184)  // motion mode 27
SH2_SAME(0x060A3E22, st011_0609B04C)  // motion mode 29

namespace {

constexpr uint32_t SLOT8_TABLE = 0x06092E1Eu;  // GAME.BIN data: the command table of slot 8
constexpr uint32_t SLOT9_TABLE = 0x06092E42u;  // and of slot 9
constexpr uint32_t SLOT2_DONE = 298, SLOT3_DONE = 302, SLOT4_DONE = 306, SLOT8_DONE = 322, SLOT9_DONE = 326;
constexpr uint32_t BOX = 0x0609793Cu;  // GAME.BIN's attack box template, read from +4 by the box service

#define RESETS(c, ret1, ret2)                                                                                \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL(c, game::F_0606C5F0, ret1);                                                                    \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL(c, game::F_0606C612, ret2);                                                                    \
    } while (0)

// The stores of the setters that return: action, motion mode, posture 0, then their own fields.
void stores(uint32_t a, uint8_t action, uint8_t motion) {
    wr8(a + act::ACTION, action);
    wr8(a + act::MOTION, motion);
    wr8(a + act::CROUCH, 0);
}

// The dash attacks: the carried speed first, the resets, the action, the mode, the posture, the speed
// (and the acceleration); then the facing by the held directions (for 169 through the shared tail).
struct facing_move {
    uint32_t entry;
    uint8_t action, motion, stance;
    uint32_t speed, ax;
};
constexpr facing_move MOVE_168{0x060A3BFCu, 168, 27, 1, 0x38000u, 0};
constexpr facing_move MOVE_171{0x060A3C6Cu, 171, 27, 1, 0x30000u, 0};
constexpr facing_move MOVE_169{0x060A3CA4u, 169, 28, 0, 0x40000u, 0xFFFFC000u};

void facing(sh2_ctx *c, const facing_move &k) {
    push_saves(c, st093::SAVES_060A3B26);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, k.entry + 0x0Au);
    RESETS(c, k.entry + 0x12u, k.entry + 0x1Au);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    wr8(a + act::CROUCH, k.stance);
    wr32(a + act::VX, k.speed);
    if (k.ax) wr32(a + act::AX, k.ax);
    c->r[4] = a;
    c->r[3] = game::F_0606C66E;
    // The sliding attack ends through the shared tail 060A3CDC (PR and R14 popped, on to R3): the same
    // pops and jump as the others' own end.
    pop_saves(c, st093::SAVES_060A3B26);
    GJUMP(c, c->r[3]);
}

void x_step(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    const uint32_t x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

}  // namespace

// 060A3B26: action 23, the dash (mode 19, 4.0 along the facing); 060A3B30: its second reset and the
// stores, R14 = the actor, R14 and PR pushed.
SH2_INNER(st093_dash, 0x060A3B26u, 0x060A3B30u)
void st093_dash(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A3B30u) goto second;
    push_saves(c, st093::SAVES_060A3B26);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A3B30u);
second:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A3B38u);
    stores(c->r[14], 23, 19);
    wr32(c->r[14] + act::VX, 0x40000u);
    wr32(c->r[14] + act::VHEIGHT, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st093::SAVES_060A3B26);
    RTS(c);
}

// 060A3B5C: action 24, the back hop (mode 21, -4.0, rising at 3.0 and slowing by 0.25).
SH2_ENTRY void st093_060A3B5C(sh2_ctx *c) {
    push_saves(c, st093::SAVES_060A3B26);
    c->r[14] = c->r[4];
    RESETS(c, 0x060A3B66u, 0x060A3B6Eu);
    stores(c->r[14], 24, 21);
    wr32(c->r[14] + act::VX, 0xFFFC0000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFD0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x4000u);
    pop_saves(c, st093::SAVES_060A3B26);
    RTS(c);
}

// 060A3B96: action 32, the random idle move (mode 26 at 2.5).
SH2_ENTRY void st093_060A3B96(sh2_ctx *c) {
    push_saves(c, st093::SAVES_060A3B26);
    c->r[14] = c->r[4];
    RESETS(c, 0x060A3BA0u, 0x060A3BA8u);
    stores(c->r[14], 32, 26);
    wr32(c->r[14] + act::VX, 0x28000u);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st093::SAVES_060A3B26);
    RTS(c);
}

// 060A3BC8: action 184, the kind's own reaction (mode 2, on the floor).
SH2_ENTRY void st093_060A3BC8(sh2_ctx *c) {
    push_saves(c, st093::SAVES_060A3B26);
    c->r[14] = c->r[4];
    RESETS(c, 0x060A3BD2u, 0x060A3BDAu);
    stores(c->r[14], 184, 2);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st093::SAVES_060A3B26);
    RTS(c);
}

SH2_ENTRY void st093_060A3BFC(sh2_ctx *c) {
    facing(c, MOVE_168);
}
SH2_ENTRY void st093_060A3C6C(sh2_ctx *c) {
    facing(c, MOVE_171);
}
SH2_ENTRY void st093_060A3CA4(sh2_ctx *c) {
    facing(c, MOVE_169);
}

// 060A3CE2: action 216, the rush (mode 29 at 8.0), the carried speed cleared before the resets.
SH2_ENTRY void st093_060A3CE2(sh2_ctx *c) {
    push_saves(c, st093::SAVES_060A3B26);
    c->r[14] = c->r[4];
    wr32(c->r[14] + act::CARRY, 0);
    RESETS(c, 0x060A3CF0u, 0x060A3CF8u);
    stores(c->r[14], 216, 29);
    wr32(c->r[14] + act::VX, 0x80000u);
    pop_saves(c, st093::SAVES_060A3B26);
    RTS(c);
}

// 060A3DC0: motion mode 28: the posture 0 up to step 3, then 1, and past step 3 the X speed runs on by the
// X acceleration while it is positive (else it is 0); X moves every frame; action 18 at the end.
SH2_ENTRY void st093_060A3DC0(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr8(a + act::CROUCH, 0);
    if (rd8(a + act::FRAME) > 3) {
        wr8(a + act::CROUCH, 1);
        const uint32_t v = rd32(a + act::VX);
        wr32(a + act::VX, (int32_t)v > 0 ? v + rd32(a + act::AX) : 0u);
    }
    x_step(a);
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// 060A3E60: the command recognisers: GAME.BIN's standard ones, then slots 8 and 9 from their tables.
SH2_ENTRY void st093_060A3E60(sh2_ctx *c) {
    push_saves(c, st093::SAVES_060A3B26);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060A3E6Au);
    GCALL_ARGS(c, game::F_0606925C, 0x060A3E74u, c->r[14], SLOT8_TABLE, 8);
    c->r[4] = c->r[14];
    c->r[5] = SLOT9_TABLE;
    c->r[6] = 9;
    pop_saves(c, st093::SAVES_060A3B26);
    GJUMP(c, game::F_0606925C);
}

// 060A4018: the attack check: the dash of slot 2 (facing 0) or 3 (facing 1) unless dashing, the back hop
// of slot 4 unless hopping, else an attack by the held directions and the pressed buttons; R0 = 1 when an
// action started.
SH2_ENTRY void st093_060A4018(sh2_ctx *c) {
    const sh2_saves &S = st093::SAVES_060A4018;
    uint32_t fn = 0, p = 0, d = 0;
    bool box = false;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[7] = (uint32_t)(int32_t)rds16(c->r[14] + act::HELD);
    c->r[6] = c->r[7] & 0xF0u;
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] != 23) {
        if (rd8(c->r[14] + SLOT2_DONE) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st093::F_060A3B26, 0x060A403Eu);
            wr8(c->r[14] + SLOT2_DONE, c->r[13]);
            goto started;
        }
        if (rd8(c->r[14] + SLOT3_DONE) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, st093::F_060A3B26, 0x060A4064u);
            wr8(c->r[14] + SLOT3_DONE, c->r[13]);
            goto started;
        }
        if (c->r[4] == 24) goto attacks;
    }
    if (rd8(c->r[14] + SLOT4_DONE) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st093::F_060A3B5C, 0x060A407Cu);
        wr8(c->r[14] + SLOT4_DONE, c->r[13]);
        goto started;
    }
attacks:
    d = c->r[6];
    p = rd16(c->r[14] + act::PRESSED);
    if (d == 0) {
        fn = (p & 0x01u) ? game::F_0606AF70 : (p & 0x04u) ? game::F_0606AF0C : 0;
    } else if (d == 0x80 || d == 0x40) {
        fn = (p & 0x01u) ? game::F_0606AFA2 : (p & 0x04u) ? game::F_0606AF3E : 0;
        box = fn == game::F_0606AF3E;
    } else if (d == 0x20) {
        fn = (p & 0x01u) ? game::F_0606B058 : (p & 0x04u) ? st093::F_060A3BFC : 0;
    }
    if (fn == 0 && (c->r[7] & 0x20u) != 0)
        fn = (p & 0x01u) ? st093::F_060A3C6C : (p & 0x04u) ? st093::F_060A3CA4 : 0;
    if (fn == 0) {
        c->r[0] = 0;
        pop_saves(c, S);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    if (!box) {
        GCALL(c, fn, 0x060A4150u);
        goto started;
    }
    GCALL(c, game::F_0606AF3E, 0x060A415Cu);
    stage_box_template(BOX, STAGE_BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = BOX;
    GCALL(c, game::F_0606E0E0, 0x060A4194u);
started:
    c->r[0] = c->r[11];
    pop_saves(c, S);
    RTS(c);
}

// 060A419C: the button check: by the held 0x20 bit (kept in a stack word) and the pressed buttons;
// R0 = 1 when one started.
SH2_ENTRY void st093_060A419C(sh2_ctx *c) {
    push_saves(c, st093::SAVES_060A419C);
    c->r[15] -= 4;
    wr32(c->r[15], (uint32_t)(int32_t)rds16(c->r[4] + act::HELD));
    const uint32_t p = rd16(c->r[4] + act::PRESSED);
    uint32_t fn;
    if ((rd32(c->r[15]) & 0x20u) != 0)
        fn = (p & 0x01u) ? game::F_0606B122 : (p & 0x04u) ? game::F_0606B0DE : 0;
    else
        fn = (p & 0x01u) ? game::F_0606B100 : (p & 0x04u) ? game::F_0606B0BC : 0;
    c->r[0] = 0;
    if (fn != 0) {
        GCALL(c, fn, 0x060A41F0u);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st093::SAVES_060A419C);
    RTS(c);
}

// 060A420E: the rush check: slot 8 toward facing 0, else slot 9 toward facing 1; R0 = 1 when started.
SH2_ENTRY void st093_060A420E(sh2_ctx *c) {
    const sh2_saves &S = st093::SAVES_060A420E;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + SLOT8_DONE) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, st093::F_060A3CE2, 0x060A4226u);
        wr8(c->r[14] + SLOT8_DONE, c->r[13]);
        c->r[0] = 1;
    } else if (rd8(c->r[14] + SLOT9_DONE) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, st093::F_060A3CE2, 0x060A423Eu);
        wr8(c->r[14] + SLOT9_DONE, c->r[13]);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, S);
    RTS(c);
}

// 060A4258: the check routine: nothing with a reaction pending; while walking or dashing outside an event
// one draw in 2048 starts the random idle move instead of the checks; otherwise the checks of flag bits
// 0, 2, 1 and 3 in that order, bits 2 and 1 ending the run when one started a move.
SH2_ENTRY void st093_060A4258(sh2_ctx *c) {
    const sh2_saves &S = st093::SAVES_060A3B26;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if ((rd8(c->r[14] + act::ACTION) == 22 || rd8(c->r[14] + act::ACTION) == 23) &&
        rd8(k0::STORY_EVENT) == 0) {
        GCALL(c, k0::F_06012336, 0x060A4280u);
        if ((c->r[0] & 0x7FFu) == 0) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, st093::F_060A3B96);
        }
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st093::F_060A3E82, 0x060A42A0u);
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st093::F_060A420E, 0x060A42B0u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st093::F_060A4018, 0x060A42C4u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st093::F_060A419C, 0x060A42D8u);
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 060A4308: the motion step: the kind's modes 26 to 29, GAME.BIN's motion step for the others; then the
// check routine again when the re-run flag is 1.
SH2_ENTRY void st093_060A4308(sh2_ctx *c) {
    const sh2_saves &S = st093::SAVES_060A3B26;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st093::F_060A3D18, 0x060A4326u); break;
    case 27: GCALL(c, st093::F_060A3D56, 0x060A432Eu); break;
    case 28: GCALL(c, st093::F_060A3DC0, 0x060A4336u); break;
    case 29: GCALL(c, st093::F_060A3E22, 0x060A433Eu); break;
    default: GCALL(c, game::F_0606943C, 0x060A4346u); break;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st093::F_060A4258, 0x060A4356u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 060A4370: the reaction step: action 192 out of the actions 96-98 on a pressed bit 0x0004 while backing
// off, then reaction 184 by the kind's own setter, any other by GAME.BIN's, by a tail jump.
SH2_ENTRY void st093_060A4370(sh2_ctx *c) {
    const sh2_saves &S = st093::SAVES_060A3B26;
    push_saves(c, S);
    c->r[14] = c->r[4];
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B144, 0x060A439Eu);
        }
    }
    c->r[4] = c->r[14];
    c->r[2] = rd8(c->r[14] + act::REACTION) == 184 ? st093::F_060A3BC8 : game::F_06069540;
    pop_saves(c, S);
    GJUMP(c, c->r[2]);
}
