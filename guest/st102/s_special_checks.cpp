// The special fighter's per-frame routines: the command recognisers, the reaction step, the check
// dispatcher with its four move checks (basic moves, ground attacks, air attacks, command moves) and the
// motion dispatcher of its modes 26 to 29. The checks start a move by calling one action setter (the
// basic check by a tail call) and report it in R0. The return points of the calls are chosen inside
// each routine; each routine saves R14 (and PR where it calls) and keeps the actor in R14.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st102/st102.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT_1 = act::COMMANDS + 6, SLOT_2 = act::COMMANDS + 10, SLOT_3 = act::COMMANDS + 14,
                   SLOT_4 = act::COMMANDS + 18, SLOT_8 = act::COMMANDS + 34, SLOT_10 = act::COMMANDS + 42,
                   SLOT_14 = act::COMMANDS + 58, SLOT_15 = act::COMMANDS + 62;

uint32_t held(const sh2_ctx *c) {
    return rd16(c->r[14] + act::HELD);
}
uint32_t dirs(const sh2_ctx *c) {
    return held(c) & 0x00F0u;
}
void leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st102::SAVES_0609A66C);
    RTS(c);
}

// The command tables the recognisers step after the standard ones, with their slots.
struct table_slot {
    uint32_t table, slot;
};
constexpr table_slot TABLES[] = {{0x06092C50u, 8},  {0x06092CECu, 10}, {0x06092CFEu, 11}, {0x06092D52u, 12},
                                 {0x06092D82u, 13}, {0x06092E96u, 14}, {0x06092EAEu, 15}};

}  // namespace

// 0609A66C: the command recognisers of actor R4: GAME.BIN's standard slots, then the kind's seven tables.
SH2_ENTRY void st102_0609A66C(sh2_ctx *c) {
    push_saves(c, st102::SAVES_0609A66C);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609A676u, c->r[14]);
    for (uint32_t k = 0; k < 7; ++k)
        GCALL_ARGS(c, game::F_0606925C, 0x0609A67Eu + 8 * k, c->r[14], TABLES[k].table, TABLES[k].slot);
    leave(c, c->r[0]);
}

// 0609A6BA: the basic-move check of actor R4; the first rule that holds starts its move by a tail call.
SH2_ENTRY void st102_0609A6BA(sh2_ctx *c) {
    push_saves(c, st102::SAVES_0609A6BA);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    const uint32_t to = stage_leaper_movement(a, rd8(a + act::ACTION), held(c), rds8(a + act::FACING));
    c->r[4] = a;
    if (to == game::F_0606AA00) GJUMP(c, st102::F_0609A860);  // pops R14, then standing
    pop_saves(c, st102::SAVES_0609A6BA);
    if (to) GJUMP(c, to);
    RTS(c);
}

// 0609A86A: the ground-attack check of actor R4: R0 = 1 when it started a move, else 0.
SH2_ENTRY void st102_0609A86A(sh2_ctx *c) {
    push_saves(c, st102::SAVES_0609A66C);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::ACTION) != 23) {
        if (rd8(a + SLOT_2) == 1) {
            wr8(a + act::FACING, 0);
            GCALL_ARGS(c, st102::F_06099AF6, 0x0609A882u, c->r[14]);
            wr8(c->r[14] + SLOT_2, 0);
            return leave(c, 1);
        }
        if (rd8(a + SLOT_3) == 1) {
            wr8(a + act::FACING, 1);
            GCALL_ARGS(c, st102::F_06099AF6, 0x0609A89Eu, c->r[14]);
            wr8(c->r[14] + SLOT_3, 0);
            return leave(c, 1);
        }
    }
    if (rd8(a + act::ACTION) != 24 && rd8(a + SLOT_4) == 1) {
        GCALL_ARGS(c, st102::F_06099B28, 0x0609A8BAu, c->r[14]);
        wr8(c->r[14] + SLOT_4, 0);
        return leave(c, 1);
    }
    const uint32_t d = dirs(c), n = rd16(a + act::PRESSED);
    uint32_t to = 0;
    if (d == 0) {
        to = (n & 1u) ? game::F_0606AF70 : (n & 4u) ? game::F_0606AF0C : 0;
    } else if (d == 0x0080u || d == 0x0040u) {
        if (n & 1u) {
            to = game::F_0606AFA2;
        } else if (n & 4u) {
            GCALL_ARGS(c, st102::F_06099B62, 0x0609A8FAu, c->r[14]);
            const uint32_t b = game::BOX_REQUEST;
            wr8(b + 4, 184);
            wr8(b + 5, 26);
            wr16(b + 6, 8);
            wr16(b + 8, 0xFFD0u);
            wr16(b + 10, 0);
            wr16(b + 12, 32);
            wr16(b + 14, 8);
            wr16(b + 16, 8);
            wr16(b + 18, 32);
            wr16(b + 20, 0);
            wr16(b + 22, 0);
            GCALL_ARGS(c, game::F_0606E0E0, 0x0609A93Au, c->r[14], b);
            return leave(c, 1);
        }
    } else if (d == 0x0020u) {
        to = (n & 1u) ? game::F_0606B058 : (n & 4u) ? game::F_0606AFD4 : 0;
    }
    if (to == 0 && (held(c) & 0x0020u)) to = (n & 1u) ? game::F_0606B058 : (n & 4u) ? game::F_0606AFD4 : 0;
    if (to == 0) return leave(c, 0);
    GCALL_ARGS(c, to, 0x0609A9D6u, c->r[14]);
    leave(c, 1);
}

// 0609A9E0: the air-attack check of actor R4: R0 = 1 when it started a move, else 0.
SH2_ENTRY void st102_0609A9E0(sh2_ctx *c) {
    push_saves(c, st102::SAVES_0609A66C);
    c->r[14] = c->r[4];
    const uint32_t to = stage_leaper_guard_attack(held(c), rd16(c->r[14] + act::PRESSED));
    if (to == 0) return leave(c, 0);
    GCALL_ARGS(c, to, 0x0609AA7Cu, c->r[14]);
    leave(c, 1);
}

// 0609AA8A: the command-move check of actor R4: R0 = 1 when it consumed a completed slot (also when the
// charged blast was refused), else 0. The facing is written before the setter, the slot cleared after.
SH2_ENTRY void st102_0609AA8A(sh2_ctx *c) {
    push_saves(c, st102::SAVES_0609A66C);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14], ch = rd16(a + act::CHANGED);
    uint32_t to = 0, slot = 0, ret = 0, facing = 2;  // 2: the facing kept
    if (rd8(a + SLOT_1) == 1) {
        to = game::F_0606C55E, slot = SLOT_1, ret = 0x0609AA9Cu;
    } else if (rd8(a + SLOT_8) == 1 && (ch & 5u)) {
        to = (ch & 1u) ? st102::F_06099BDE : st102::F_06099C70, slot = SLOT_8, ret = 0x0609AAC0u;
    } else if (rd8(a + SLOT_10) == 1 && (ch & 5u)) {
        to = (ch & 1u) ? st102::F_06099CBA : st102::F_06099CEE, slot = SLOT_10, ret = 0x0609AAE4u;
    } else if (rd8(a + SLOT_14) == 1 && (ch & 5u)) {
        to = (ch & 1u) ? st102::F_06099D22 : st102::F_06099D50, slot = SLOT_14, ret = 0x0609AB10u, facing = 0;
    } else if (rd8(a + SLOT_15) == 1 && (ch & 5u)) {
        to = (ch & 1u) ? st102::F_06099D22 : st102::F_06099D50, slot = SLOT_15, ret = 0x0609AB3Cu, facing = 1;
    } else if ((ch & 0x1000u) && (rd8(a + SLOT_14) == 1 || rd8(a + SLOT_15) == 1)) {
        const bool first = rd8(a + SLOT_14) == 1;
        to = st102::F_06099DB4, slot = first ? SLOT_14 : SLOT_15, ret = first ? 0x0609AB6Au : 0x0609AB9Au;
        facing = first ? 0 : 1;
    }
    if (to == 0) return leave(c, 0);
    if (facing != 2) wr8(a + act::FACING, facing);
    GCALL_ARGS(c, to, ret, c->r[14]);
    wr8(c->r[14] + slot, 0);
    leave(c, 1);
}

// 0609ABEC: the check dispatcher of actor R4: nothing while a reaction is pending; else, by the check
// flags +273, the basic moves (result unused), then the command moves, the ground attacks and the air
// attacks, each ending the dispatch when it reports a move.
SH2_INNER(st102_checks, st102::F_0609ABEC, 0x0609AC00u)
void st102_checks(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x0609AC00u) goto tested;  // R14 = the actor, T = bit 0 of +273 clear
    push_saves(c, st102::SAVES_0609A66C);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) return leave(c, c->r[0]);
    c->t = (rd8(c->r[14] + act::CHECKS) & 1u) == 0;
tested:
    if (!c->t) GCALL_ARGS(c, st102::F_0609A6BA, 0x0609AC08u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 4u) {
        GCALL_ARGS(c, st102::F_0609AA8A, 0x0609AC16u, c->r[14]);
        if (c->r[0] & 0xFFu) return leave(c, c->r[0]);
    }
    if (rd8(c->r[14] + act::CHECKS) & 2u) {
        GCALL_ARGS(c, st102::F_0609A86A, 0x0609AC26u, c->r[14]);
        if (c->r[0] & 0xFFu) return leave(c, c->r[0]);
    }
    if (rd8(c->r[14] + act::CHECKS) & 8u) GCALL_ARGS(c, st102::F_0609A9E0, 0x0609AC36u, c->r[14]);
    leave(c, c->r[0]);
}

// 0609AC46: the motion dispatcher of actor R4: the kind's modes 26 to 29, GAME.BIN's for the rest; then
// the checks once more when the re-run flag +274 is 1.
SH2_INNER(st102_motions, st102::F_0609AC46, 0x0609AC66u)
void st102_motions(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x0609AC66u) goto mode_26;  // R14 = the actor, the frame pushed
    push_saves(c, st102::SAVES_0609A66C);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: goto mode_26;
    case 27: GCALL_ARGS(c, st102::F_06099F08, 0x0609AC78u, c->r[14]); break;
    case 28: GCALL_ARGS(c, st102::F_06099F6C, 0x0609AC80u, c->r[14]); break;
    case 29: GCALL_ARGS(c, st102::F_0609A1F4, 0x0609AC88u, c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, 0x0609AC90u, c->r[14]); break;
    }
    goto rerun;
mode_26:
    GCALL_ARGS(c, st102::F_06099DF0, 0x0609AC6Au, c->r[14]);
rerun:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st102::F_0609ABEC, 0x0609AC9Cu, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    leave(c, c->r[0]);
}

// 0609ACB0: the reaction step of actor R4: a reaction of actions 96 to 98 sliding back (+148 < 0) ends
// early (action 192) on a press of 0x0004; then the pending reaction: 184 knocks the fighter to the floor,
// any other GAME.BIN's common reactions, both by a tail call.
SH2_ENTRY void st102_0609ACB0(sh2_ctx *c) {
    push_saves(c, st102::SAVES_0609A66C);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14], action = rd8(a + act::ACTION);
        if (action >= 96 && action < 99 && (int32_t)rd32(a + act::AX) < 0 && (rd16(a + act::PRESSED) & 4u))
            GCALL_ARGS(c, game::F_0606B144, 0x0609ACD8u, c->r[14]);
    }
    c->r[4] = c->r[14];
    const uint32_t to = rd8(c->r[14] + act::REACTION) == 184 ? st102::F_06099BAA : game::F_06069540;
    pop_saves(c, st102::SAVES_0609A66C);
    GJUMP(c, to);
}
