// Character B's per-sub-step control: the control step that runs the movement input, the command moves,
// the ground attacks and the air attacks as the check flags allow, the motion step by the motion mode,
// and the reaction step.
#include "guest/common/records.h"
#include "guest/common/stage_kind_a_reaction.h"
#include "guest/game/game.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609A51C: the movement input of actor R4 (ST051.BIN's kind A code).
SH2_SAME(0x0609A51C, st051_0609DB6C)

namespace {

constexpr uint32_t SLOT1 = 294, SLOT2 = 298, SLOT3 = 302, SLOT4 = 306;                   // GAME.BIN's slots
constexpr uint32_t SLOT8 = 322, SLOT10 = 330, SLOT11 = 334, SLOT12 = 338, SLOT13 = 342;  // its own

// The box of action 161 (the box request from +6 on, halfwords).
constexpr uint16_t BOX_161[] = {8, 0xFFE0, 0, 16, 16, 8, 32, 0, 0};

// One command move: the flag, the facing it sets, the action routine.
struct move {
    uint32_t flag, facing, routine;
};
constexpr move MOVES_1[] = {{SLOT10, 0, st231::F_0609A082},
                            {SLOT11, 1, st231::F_0609A082},
                            {SLOT12, 0, st231::F_0609A10E},
                            {SLOT13, 1, st231::F_0609A10E}};
constexpr move MOVES_4[] = {{SLOT10, 0, st231::F_0609A0C8},
                            {SLOT11, 1, st231::F_0609A0C8},
                            {SLOT12, 0, st231::F_0609A140},
                            {SLOT13, 1, st231::F_0609A140}};

enum command_entry : uint32_t {
    M_START = 0x0609A850u,
    M_SAVED = 0x0609A860u,
};

}  // namespace

// 0609A664: the ground attacks of actor R4: the runs of slots 2 and 3 (not in action 23), the step of slot
// 4 (not in action 24), then the buttons by the held directions; R0 = 1 when an action started.
SH2_ENTRY void st231_0609A664(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609A664);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    uint32_t d = 0, pressed = 0;
    if (rd8(a + act::ACTION) != 23) {
        if (rds8(a + SLOT2) == 1) {
            wr8(a + act::FACING, 0);
            c->r[4] = a;
            GCALL(c, st231::F_06099EC6, 0x0609A686u);
            wr8(c->r[14] + SLOT2, 0);
            goto yes;
        }
        if (rds8(a + SLOT3) == 1) {
            wr8(a + act::FACING, 1);
            c->r[4] = a;
            GCALL(c, st231::F_06099EC6, 0x0609A6A0u);
            wr8(c->r[14] + SLOT3, 0);
            goto yes;
        }
        if (rd8(a + act::ACTION) == 24) goto buttons;
    }
    if (rds8(a + SLOT4) == 1) {
        c->r[4] = a;
        GCALL(c, st231::F_06099EF8, 0x0609A6BCu);
        wr8(c->r[14] + SLOT4, 0);
        goto yes;
    }
buttons:
    d = rd16(a + act::HELD) & 0xF0u;
    pressed = rd16(a + act::PRESSED);
    c->r[4] = a;
    if (d == 0) {
        if (pressed & 0x01u) {
            GCALL(c, game::F_0606AF70, 0x0609A6E4u);
            goto yes;
        }
        if (pressed & 0x04u) {
            GCALL(c, game::F_0606AF0C, 0x0609A6F2u);
            goto yes;
        }
    } else if (d == 0x80u || d == 0x40u) {
        if (pressed & 0x01u) {
            GCALL(c, game::F_0606AFA2, 0x0609A70Cu);
            goto yes;
        }
        if (pressed & 0x04u) {
            GCALL(c, st231::F_06099F58, 0x0609A71Au);
            wr8(game::BOX_REQUEST + 4, 0xB8);
            wr8(game::BOX_REQUEST + 5, 26);
            for (uint32_t i = 0; i < 9; ++i) wr16(game::BOX_REQUEST + 6 + 2 * i, BOX_161[i]);
            c->r[4] = c->r[14];
            c->r[5] = game::BOX_REQUEST;
            GCALL(c, game::F_0606E0E0, 0x0609A74Au);
            goto yes;
        }
    } else if (d & 0x20u) {
        if (pressed & 0x01u) {
            GCALL(c, game::F_0606B058, 0x0609A766u);
            goto yes;
        }
        if (pressed & 0x04u) {
            GCALL(c, game::F_0606AFD4, 0x0609A774u);
            goto yes;
        }
    }
    c->r[0] = 0;
    pop_saves(c, st231::SAVES_0609A664);
    RTS(c);
    return;
yes:
    c->r[0] = 1;
    pop_saves(c, st231::SAVES_0609A664);
    RTS(c);
}

// 0609A7FA: the air attacks of actor R4: button 1 the sink 178 (not already in it), button 2 the dive
// 177 with down held, else 176; R0 = 1 when an action started.
SH2_ENTRY void st231_0609A7FA(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609A664);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14], pressed = rd16(a + act::PRESSED);
    uint32_t to = 0;
    if (rd8(a + act::ACTION) != 178 && (pressed & 0x01u))
        to = st231::F_0609A038;
    else if (pressed & 0x04u)
        to = (rd16(a + act::HELD) & 0x20u) ? st231::F_06099FD2 : st231::F_06099F9C;
    c->r[0] = 0;
    if (to != 0) {
        c->r[4] = a;
        GCALL(c, to, 0x0609A83Cu);
        c->r[0] = 1;
    }
    pop_saves(c, st231::SAVES_0609A664);
    RTS(c);
}

// 0609A850: the command moves of actor R4 (R14, R13, R12, R11, R9 and PR pushed; R14 = the actor,
// R0 = 294): slot 1 action 46; slot 8 the teleport by the changed bit 0x04, 0x01 or 0x02; then on the
// changed bit 0x01 the short leap or the dash 223, on 0x04 the long leap or the dash 224, by the first
// completed slot of 10 to 13 (each with its facing). The flag that started an action is cleared; R0 = 1
// when an action started.
// 0609A860: the same past the pushes.
SH2_INNER(st231_command_moves, 0x0609A850u, 0x0609A860u)
void st231_command_moves(sh2_ctx *c, uint32_t e) {
    uint32_t changed = 0;
    if (e != M_SAVED) {
        push_saves(c, st231::SAVES_0609A850);
        c->r[14] = c->r[4];
        c->r[0] = SLOT1;
    }
    if (rds8(c->r[14] + SLOT1) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, 0x0609A86Eu);
        wr8(c->r[14] + SLOT1, 0);
        goto yes;
    }
    changed = rd16(c->r[14] + act::CHANGED);
    if (rds8(c->r[14] + SLOT8) == 1) {
        const uint32_t to = (changed & 0x04u)   ? st231::F_0609A200
                            : (changed & 0x01u) ? st231::F_0609A23C
                            : (changed & 0x02u) ? st231::F_0609A274
                                                : 0;
        if (to != 0) {
            c->r[4] = c->r[14];
            GCALL(c, to, 0x0609A8A4u);
            wr8(c->r[14] + SLOT8, 0);
            goto yes;
        }
    }
    for (int bit = 0; bit < 2; ++bit) {
        if (!(rd16(c->r[14] + act::CHANGED) & (bit == 0 ? 0x01u : 0x04u))) continue;
        const move *list = bit == 0 ? MOVES_1 : MOVES_4;
        for (int k = 0; k < 4; ++k) {
            if (rds8(c->r[14] + list[k].flag) != 1) continue;
            wr8(c->r[14] + act::FACING, list[k].facing);
            c->r[4] = c->r[14];
            GCALL(c, list[k].routine, 0x0609A8E0u + 0x14u * (4 * bit + k));
            wr8(c->r[14] + list[k].flag, 0);
            goto yes;
        }
    }
    c->r[0] = 0;
    pop_saves(c, st231::SAVES_0609A850);
    RTS(c);
    return;
yes:
    c->r[0] = 1;
    pop_saves(c, st231::SAVES_0609A850);
    RTS(c);
}

// 0609A9EC: the dashes of slots 12 and 13 alone: on the changed bit 0x01 the dash 223, on 0x04 the dash
// 224, facing 0 for slot 12 and 1 for slot 13; R0 = 1 when an action started.
SH2_ENTRY void st231_0609A9EC(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609A664);
    c->r[14] = c->r[4];
    for (int bit = 0; bit < 2; ++bit) {
        if (!(rd16(c->r[14] + act::CHANGED) & (bit == 0 ? 0x01u : 0x04u))) continue;
        const move *list = bit == 0 ? MOVES_1 : MOVES_4;
        for (int k = 2; k < 4; ++k) {
            if (rds8(c->r[14] + list[k].flag) != 1) continue;
            wr8(c->r[14] + act::FACING, list[k].facing);
            c->r[4] = c->r[14];
            GCALL(c, list[k].routine, 0x0609AA10u + 0x14u * (2 * bit + k - 2));
            wr8(c->r[14] + list[k].flag, 0);
            c->r[0] = 1;
            pop_saves(c, st231::SAVES_0609A664);
            RTS(c);
            return;
        }
    }
    c->r[0] = 0;
    pop_saves(c, st231::SAVES_0609A664);
    RTS(c);
}

// 0609AA96: the control step of actor R4: nothing while a reaction is pending, else the movement input
// (bit 0x01 of the check flags), the command moves (0x04), the dashes (0x10), the ground attacks (0x02),
// each of the last three ending the step when it started an action, and the air attacks (0x08).
SH2_ENTRY void st231_0609AA96(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609A664);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto leave;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609A51C, 0x0609AAAAu);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609A850, 0x0609AAB8u);
        if (c->r[0] & 0xFFu) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x10u) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609A9EC, 0x0609AAC8u);
        if (c->r[0] & 0xFFu) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609A664, 0x0609AAD8u);
        if (c->r[0] & 0xFFu) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609A7FA, 0x0609AAE8u);
    }
leave:
    pop_saves(c, st231::SAVES_0609A664);
    RTS(c);
}

// 0609AAFC: the motion step of actor R4: the scale wobble of action 178 in frame 1 (else the scales at
// 1.0), the motion by the mode (26, 27, 28 its own, others GAME.BIN's), then the control step again once
// when the re-run flag is 1.
SH2_ENTRY void st231_0609AAFC(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609A664);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ACTION) == 178 && rd8(c->r[14] + act::FRAME) == 1) {
        GCALL_ARGS(c, game::F_0606EFDA, 0x0609AB1Au, c->r[14] + act::POS, 16u, 64u);
    } else {
        wr16(c->r[14] + act::STRETCH_X, 256);
        wr16(c->r[14] + act::STRETCH_Y, 256);
    }
    {
        const uint32_t mode = rd8(c->r[14] + act::MOTION);
        const uint32_t to = mode == 26   ? st231::F_0609A2B0
                            : mode == 27 ? st231::F_0609A330
                            : mode == 28 ? st231::F_0609A3E4
                                         : game::F_0606943C;
        c->r[4] = c->r[14];
        GCALL(c, to, 0x0609AB5Au);
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609AA96, 0x0609AB6Cu);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st231::SAVES_0609A664);
    RTS(c);
}

// 0609AB8E: the reaction step of actor R4: in actions 96 to 98 with the X acceleration below zero a newly
// pressed 0x04 starts action 192; then reaction 184 is the character's own, every other one GAME.BIN's,
// by a jump.
SH2_ENTRY void st231_0609AB8E(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609A664);
    c->r[14] = c->r[4];
    stage_kind_a_reaction(c, st231::SAVES_0609A664, 0x0609ABBAu, st231::F_06099F24, false);
}
