// The fighter kind of ST012.BIN (parameter block 06093F4C), written once against ST012.BIN's addresses for
// the stages that hold it at a shift (ST131.BIN's kind B, 0x1794 higher, all of it; ST101.BIN's kind B,
// 0x844 higher, the three input checks): its command recogniser update, check and motion dispatchers,
// dash/ground attack, air attack and special command checks, and its rush and missile motions (modes 27
// to 29). The set-up hook, the basic movement check and the leap are plain bodies (stage_st012.cpp); the
// action setters and the reaction step stay each stage's own.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st012/st012.h"
#include "runtime/sh2_unit.h"

namespace stg012 {
// The special command check at the slot-8 test of its first group (T = slot 8 completed; R1, R5, R6, R7 =
// the completed bytes of slots 9, 12, 13, 8; R4 = the changed word, R12 = 1, R13 = 0, the frame and its
// locals).
constexpr uint32_t F_0609AC8C = 0x0609AC8Cu;
// The same at the slot-9 test.
constexpr uint32_t F_0609AC9C = 0x0609AC9Cu;
// The branches of slot 13 with action 218, of slot 15 and of slot 13 with action 219, from their facing
// stores (the frame, R12 = 1, R13 = 0, R14 = the actor).
constexpr uint32_t F_0609ACD0 = 0x0609ACD0u;
constexpr uint32_t F_0609AD06 = 0x0609AD06u;
constexpr uint32_t F_0609AD74 = 0x0609AD74u;
// The missile action's second missile (frame 5): from its frame test, and its fields past the five block
// resets (R13 = the missile); both with the registers and the word the action's head set.
constexpr uint32_t F_0609A6A4 = 0x0609A6A4u;
constexpr uint32_t F_0609A70A = 0x0609A70Au;
}  // namespace stg012

namespace {

constexpr uint32_t FRAME_TIMER = 84;  // u16 0 on the first tick of an animation frame
constexpr uint32_t POINTS = 246;      // s16 points, spent by the missile action
constexpr uint32_t BONUS_STAT = 268;  // u8 enlarges the missiles
constexpr uint32_t CHECKS_AGAIN = 274;
constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

// Completed flags of the command recogniser slots (+288 + 4n + 2).
constexpr uint32_t done_of(uint32_t slot) {
    return 288 + 4 * slot + 2;
}

// The recogniser update's command tables (GAME.BIN data) by slot.
struct table_slot {
    uint32_t table, slot;
};
constexpr table_slot RECOGNISERS[] = {{0x06092CBCu, 8},  {0x06092CD4u, 9},  {0x06092CECu, 10},
                                      {0x06092E96u, 12}, {0x06092EAEu, 13}, {0x06092D3Au, 14},
                                      {0x06092D2Eu, 15}};

// The ground attack of a direction other than none and sideways (R14 = the actor): with the held crouch
// bit 0x20, action 170 on the newly pressed 0x0001, else 168 on 0x0004; 0 for none.
uint32_t crouch_attack(const sh2_ctx *c) {
    if ((rd16(c->r[14] + act::HELD) & 0x20u) == 0) return 0;
    const uint32_t n = rd16(c->r[14] + act::PRESSED);
    return (n & 0x01u) ? game::F_0606B058 : (n & 0x04u) ? game::F_0606AFD4 : 0;
}

}  // namespace

// 0609A7D0: the recogniser update: GAME.BIN's standard recognisers, then the kind's slots 8, 9, 10 and
// 12 to 15 from their tables. 0609A804: slots 14 and 15 through the routine in R13 (0606925C; R14 = the
// actor), then the return.
SH2_BODY(stg_0609A7D0, st012::F_0609A7D0, st012::F_0609A804)
void stg_0609A7D0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st012::SAVES_0609A7D0;
    if (entry == st012::F_0609A804) {
        GCALL_ARGS(c, c->r[13], img(m, 0x0609A7E4u) + 8u * 5, c->r[14], RECOGNISERS[5].table,
                   RECOGNISERS[5].slot);
        GCALL_ARGS(c, c->r[13], img(m, 0x0609A7E4u) + 8u * 6, c->r[14], RECOGNISERS[6].table,
                   RECOGNISERS[6].slot);
        pop_saves(c, S);
        RTS(c);
        return;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, img(m, 0x0609A7DAu));
    for (c->r[13] = 0; c->r[13] < 7; ++c->r[13]) {
        const table_slot &t = RECOGNISERS[c->r[13]];
        GCALL_ARGS(c, game::F_0606925C, img(m, 0x0609A7E4u) + 8u * c->r[13], c->r[14], t.table, t.slot);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609ADAC: the check dispatcher: nothing while a reaction is pending, else the checks of the flag bits
// 0x01, 0x04, 0x02, 0x08 in that order, the second and third ending the run when they start an action.
// 0609ADD0: back from the special command check (R0 = its result, R14 = the actor).
SH2_BODY(stg_0609ADAC, st012::F_0609ADAC, st012::F_0609ADD0)
void stg_0609ADAC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st012::SAVES_0609ADAC;
    if (entry == st012::F_0609ADD0) goto special_done;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st012::F_0609A81E), img(m, 0x0609ADC6u));
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st012::F_0609ABFC), img(m, st012::F_0609ADD0));
    special_done:
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st012::F_0609A9DE), img(m, 0x0609ADEAu));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st012::F_0609AB76), img(m, 0x0609ADFEu));
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609AE1A: the motion dispatcher: the kind's modes 26 to 29, GAME.BIN's motion step for the others; then
// the checks once more when the run-checks-now flag is exactly 1. 0609AE4E: that test (R14 = the actor).
SH2_BODY(stg_0609AE1A, st012::F_0609AE1A, st012::F_0609AE4E)
void stg_0609AE1A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st012::SAVES_0609ADAC;
    if (entry == st012::F_0609AE4E) goto again;
    push_saves(c, S);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, img(m, st012::F_0609A206), img(m, 0x0609AE3Au)); break;
    case 27: GCALL(c, img(m, st012::F_0609A314), img(m, 0x0609AE42u)); break;
    case 28: GCALL(c, img(m, st012::F_0609A3F8), img(m, 0x0609AE4Au)); break;
    case 29: GCALL(c, img(m, st012::F_0609A4E0), img(m, 0x0609AE52u)); break;
    default: GCALL(c, game::F_0606943C, img(m, 0x0609AE5Au)); break;
    }
again:
    if (rd8(c->r[14] + CHECKS_AGAIN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st012::F_0609ADAC), img(m, 0x0609AE6Au));
        wr8(c->r[14] + CHECKS_AGAIN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609A9DE: the dash and ground attack check: the dash of slot 2 (facing 0) or 3 (facing 1), the
// back-step of slot 4, else a ground attack by the held direction (kept in the local word) and the
// newly pressed bits. R0 = 1 when an action started. 0609AB4C and 0609AB5A: the held crouch bit's pair,
// T = 1 when the newly pressed bit 0x0001 is clear, R4 = the newly pressed bit 0x0004 (R14 = the actor,
// R11 = 1): action 170 on 0x0001 (from the first), else action 168 on 0x0004, else R0 = 0.
// 0609AAB8: the sideways direction's newly pressed 0x0004 attack (action 161) and its box, else R0 = 0,
// in the frame and its word. Nothing but the head enters the check, so the registers are the head's
// there (R14 the actor, R11 = 1) and the pressed word is read again from the actor.
// 0609AAFC: the other directions' attacks, from the test of the held crouch bit 0x20 on (action 170 on
// the newly pressed 0x0001, else 168 on 0x0004, else R0 = 0), in the frame and its word. It is reached
// by a branch from the direction tests; as at 0609AAB8 the registers are the head's (R14 the actor,
// R13 = 0, R11 = 1) and the held and pressed words are read again from the actor.
SH2_BODY(stg_0609A9DE, st012::F_0609A9DE, st012::F_0609AAB8, st012::F_0609AAFC, st012::F_0609AB4C,
         st012::F_0609AB5A)
void stg_0609A9DE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st012::SAVES_0609A9DE;
    uint32_t action, fn = 0;
    if (entry == st012::F_0609AB4C) goto crouch_pair;
    if (entry == st012::F_0609AB5A) goto crouch_four;
    if (entry == st012::F_0609AAFC) {
        fn = crouch_attack(c);
        goto chosen;
    }
    if (entry == st012::F_0609AAB8) {
        if ((rd16(c->r[14] + act::PRESSED) & 0x04u) == 0) {
            c->r[0] = 0;
            goto leave;
        }
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AF3E, img(m, 0x0609AAE6u));
        goto box;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    wr32(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    action = rd8(c->r[14] + act::ACTION);
    if (action != 23) {
        if (rd8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, st012::F_06099FDE), img(m, 0x0609AA12u));
            wr8(c->r[14] + done_of(2), c->r[13]);
            goto started;
        }
        if (rd8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, st012::F_06099FDE), img(m, 0x0609AA2Au));
            wr8(c->r[14] + done_of(3), c->r[13]);
            goto started;
        }
        if (action == 24) goto attacks;
    }
    if (rd8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st012::F_0609A010), img(m, 0x0609AA48u));
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto started;
    }
attacks : {
    const uint32_t d = rd32(c->r[15]);
    const uint32_t n = rd16(c->r[14] + act::PRESSED);
    if (d == 0) {
        fn = (n & 0x01u) ? game::F_0606AF70 : (n & 0x04u) ? game::F_0606AF0C : 0;
    } else if (d == 0x80 || d == 0x40) {
        fn = (n & 0x01u) ? game::F_0606AFA2 : (n & 0x04u) ? game::F_0606AF3E : 0;
    } else {
        fn = crouch_attack(c);
    }
}
chosen:
    if (fn == 0) {
        c->r[0] = 0;
        goto leave;
    }
    c->r[4] = c->r[14];
    if (fn != game::F_0606AF3E) {
        GCALL(c, fn, img(m, 0x0609AADAu));
        goto started;
    }
    GCALL(c, game::F_0606AF3E, img(m, 0x0609AAE6u));
box : {
    const uint32_t box = game::BOX_REQUEST;
    static constexpr uint16_t WORDS[9] = {8, 0xFFF8u, 0, 24, 8, 8, 32, 0, 0};
    stage_box_template(box, WORDS);
    c->r[4] = c->r[14];
    c->r[5] = box;
}
    GCALL(c, game::F_0606E0E0, img(m, 0x0609AB3Au));
started:
    c->r[0] = c->r[11];
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
crouch_pair:
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B058, img(m, 0x0609AADAu));
        goto started;
    }
crouch_four:
    if (c->r[4] == 0) {
        c->r[0] = 0;
        goto leave;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AFD4, img(m, 0x0609AADAu));
    goto started;
}

// 0609AB76: the air attack check: action 60 on the held bit 0x0002, else an airborne attack by the held
// stance bit and the newly pressed bits (the held word kept in the local word). R0 = 1 when one started.
// 0609ABBE: the newly pressed bit 0x0004's attack, T = 1 when it is clear (R4 = the actor).
SH2_BODY(stg_0609AB76, st012::F_0609AB76, st012::F_0609ABBE)
void stg_0609AB76(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st012::SAVES_0609AB76;
    uint32_t n, fn;
    if (entry == st012::F_0609ABBE) {
        fn = c->t ? 0 : (rd32(c->r[15]) & 0x0020u) != 0 ? game::F_0606B0DE : game::F_0606B0BC;
        goto call;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    n = rd16(c->r[4] + act::PRESSED);
    if ((rd32(c->r[15]) & 0x0002u) != 0)
        fn = game::F_0606AED8;
    else if ((rd32(c->r[15]) & 0x0020u) != 0)
        fn = (n & 0x01u) ? game::F_0606B100 : (n & 0x04u) ? game::F_0606B0DE : 0;
    else
        fn = (n & 0x01u) ? game::F_0606B100 : (n & 0x04u) ? game::F_0606B0BC : 0;
call:
    c->r[0] = 0;
    if (fn != 0) {
        GCALL(c, fn, img(m, 0x0609ABCEu));
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// The special command check from its entries: 0609ABFC pushes R14 (R14 = the actor), 0609AC00 the rest
// and four local longs; 0609AC66 goes on with R12 = 1, R13 = 0, R3 = 288, R4 = the changed word, R7 =
// slot 8's completed byte, R0 = slot 9's; 0609AD0C is the return tail of slot 15. The completed bytes of
// slots 8, 9, 12 and 13 are read once, before the tests (kept in the locals). 0609AC9C: the slot-9 test
// of the first group (the changed word's 0x0001), the four bytes in R7, R1, R5 and R6: they go where the
// tests read them, and the tests go on from slot 9, whose call returns past the point. 0609AC8C: the same
// 16 bytes earlier, at slot 8's test (T is R7 = 1, read again from the local), slot 8's call returning
// before slot 9's test. 0609ACD0, 0609AD06 and 0609AD74: the branches of the moves 3 (slot 13, action
// 218), 5 (slot 15, action 220) and 9 (slot 13, action 219) from their facing stores, each setter's call
// returning past its point (0609AD06's at 0609AD0C, the slot-15 clear); run from the facing store, which
// stores the same facing again when the point lies past it.
SH2_BODY(stg_0609ABFC, st012::F_0609ABFC, st012::F_0609AC00, st012::F_0609AC66, stg012::F_0609AC8C,
         stg012::F_0609AC9C, stg012::F_0609ACD0, stg012::F_0609AD06, stg012::F_0609AD74, st012::F_0609AD0C)
void stg_0609ABFC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st012::SAVES_0609ABFC;
    uint32_t slot;     // the slot whose completed byte is cleared, set after the call
    size_t first = 0;  // the first of the moves tried
    ptrdiff_t branch = -1;
    if (entry == stg012::F_0609AC8C || entry == stg012::F_0609AC9C) {
        wr32(c->r[15], c->r[7]);
        wr32(c->r[15] + 4, c->r[1]);
        wr32(c->r[15] + 8, c->r[5]);
        wr32(c->r[15] + 12, c->r[6]);
        first = entry == stg012::F_0609AC9C ? 1 : 0;
        goto moves;
    }
    if (entry == stg012::F_0609ACD0) branch = 3;
    if (entry == stg012::F_0609AD06) branch = 5;
    if (entry == stg012::F_0609AD74) branch = 9;
    if (branch >= 0) goto moves;
    if (entry == st012::F_0609AC00) goto rest;
    if (entry == st012::F_0609AC66) goto tests;
    if (entry == st012::F_0609AD0C) {
        slot = 15;
        goto clear;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
rest:
    push_saves(c, S, 1);
    c->r[15] -= 16;
    c->r[12] = 1;
    c->r[13] = 0;
    if (rd8(c->r[14] + done_of(1)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, img(m, 0x0609AC22u));
        wr8(c->r[14] + done_of(1), c->r[13]);
        goto started;
    }
    c->r[3] = 288;
    c->r[4] = rd16(c->r[14] + 422);
    c->r[7] = rd8(c->r[14] + done_of(8));
    c->r[0] = rd8(c->r[14] + done_of(9));
tests:
    wr32(c->r[15], c->r[7]);
    wr32(c->r[15] + 4, c->r[0]);
    wr32(c->r[15] + 8, rd8(c->r[14] + done_of(12)));
    wr32(c->r[15] + 12, rd8(c->r[14] + done_of(13)));
moves : {
    // The moves in the order they are tried: the changed bit, the slot and the facing (-1: kept).
    // Slots 8, 9, 12 and 13 are tested on the bytes read before the tests.
    struct move {
        uint32_t bit, slot;
        int facing;
    };
    static const move MOVES[] = {
        {0x0001u, 8, 0},  {0x0001u, 9, 1},  {0x0001u, 12, 0},  {0x0001u, 13, 1},
        {0x0004u, 14, 0}, {0x0004u, 15, 1}, {0x0004u, 8, 0},   {0x0004u, 9, 1},
        {0x0004u, 12, 0}, {0x0004u, 13, 1}, {0x1000u, 10, -1},
    };
    const uint32_t changed = c->r[4];
    const move *k = branch >= 0 ? &MOVES[branch] : nullptr;
    for (size_t i = first; k == nullptr && i < sizeof MOVES / sizeof MOVES[0]; ++i) {
        const move &t = MOVES[i];
        if ((changed & t.bit) == 0) continue;
        const uint32_t local = t.slot == 8 ? 0 : t.slot == 9 ? 4 : t.slot == 12 ? 8 : t.slot == 13 ? 12 : 16;
        const uint32_t done = local < 16 ? rd32(c->r[15] + local) : rd8(c->r[14] + done_of(t.slot));
        if (done == 1) {
            k = &t;
            break;
        }
    }
    if (k == nullptr) {
        c->r[0] = 0;
        goto leave;
    }
    if (k->facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)k->facing);
    c->r[4] = c->r[14];
    // Each move clears its own slot's byte once its setter is back.
    switch (k - MOVES) {
    case 0: GCALL(c, img(m, st012::F_0609A076), img(m, 0x0609AC94u)); break;
    case 1: GCALL(c, img(m, st012::F_0609A076), img(m, 0x0609ACA4u)); break;
    case 2: GCALL(c, img(m, st012::F_0609A140), img(m, 0x0609ACB8u)); break;
    case 3: GCALL(c, img(m, st012::F_0609A140), img(m, 0x0609ACD6u)); break;
    case 4: GCALL(c, img(m, st012::F_0609A1A4), img(m, 0x0609ACEEu)); break;
    case 5: GCALL(c, img(m, st012::F_0609A1A4), img(m, st012::F_0609AD0C)); break;
    case 6: GCALL(c, img(m, st012::F_0609A0BC), img(m, 0x0609AD1Eu)); break;
    case 7: GCALL(c, img(m, st012::F_0609A0BC), img(m, 0x0609AD32u)); break;
    case 8: GCALL(c, img(m, st012::F_0609A172), img(m, 0x0609AD46u)); break;
    case 9: GCALL(c, img(m, st012::F_0609A172), img(m, 0x0609AD7Au)); break;
    default: GCALL(c, img(m, st012::F_0609A1D0), img(m, 0x0609AD94u)); break;
    }
    slot = k->slot;
}
clear:
    wr8(c->r[14] + done_of(slot), c->r[13]);
started:
    c->r[0] = c->r[12];
leave:
    c->r[15] += 16;
    pop_saves(c, S);
    RTS(c);
}

namespace {

// The rush fields of the description record: the actor's position, no motion, twice its scale, its
// handed-on word, frame word 128, animation 65 and the opposite facing.
void rush_fields(sh2_ctx *c) {
    stage_rush_place(c->r[14], SPAWN);
    wr8(SPAWN + 52, 65);
    stage_rush_look(c->r[14], SPAWN);
}

// The rushes, motion modes 27 (frames 1-7, objects on frames 1 and 5) and 28 (frames 1-15, objects on
// 1, 5, 9 and 13): standing once the animation ends (and the checks run again in the same step), else
// the slide along the facing and an object left behind on the first tick of a spawn frame. 0609A488 is
// mode 28's spawn tail (R0 = 124, R4 = the record, R5 = 0).
void rush(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint32_t last_frame) {
    const sh2_saves &S = st012::SAVES_0609A314;
    if (entry == st012::F_0609A488) goto spawn;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        GCALL(c, game::F_0606AA00, img(m, entry + 0x10u));
        wr8(c->r[14] + CHECKS_AGAIN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
        goto done;
    }
    {
        const uint32_t frame = rd8(c->r[14] + act::FRAME);
        if (frame == 0 || frame > last_frame) goto done;
        const uint32_t v = rd32(c->r[14] + act::VX);
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + (rd8(c->r[14] + act::FACING) != 0 ? 0u - v : v));
        if ((frame & 3u) != 1 || rd16(c->r[14] + FRAME_TIMER) != 0) goto done;
    }
    c->r[0] = act::X;
    c->r[4] = SPAWN;
    c->r[5] = 0;
spawn:
    rush_fields(c);
    c->r[4] = SPAWN;
    pop_saves(c, S);
    GJUMP(c, game::F_06077FFC);
done:
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_BODY(stg_0609A314, st012::F_0609A314)
void stg_0609A314(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    rush(c, m, entry, 7);
}
SH2_BODY(stg_0609A3F8, st012::F_0609A3F8, st012::F_0609A488)
void stg_0609A3F8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    rush(c, m, entry, 15);
}

namespace {

// One object of the missile action: a 320-byte run of task records in the slots 176 to 527 with routine
// R7 (R8 = 060094F4, R9 = 176, R10 = 06009478, R11 = 320, R12 = 528), its five blocks reset; R13 = it, or
// the caller goes on when R13 = 0. ret: the holder's first return point, the others follow it. The calls stay
// in the routine: see stg_0609A4E0().
#define MISSILE_OBJECT(c, routine, ret)                                                                      \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[11];                                                                              \
        GCALL((c), k0::F_060094F4, (ret));                                                                   \
        (c)->r[6] = (c)->r[0];                                                                               \
        (c)->r[4] = (c)->r[9];                                                                               \
        (c)->r[5] = (c)->r[12];                                                                              \
        (c)->r[7] = (routine);                                                                               \
        GCALL((c), k0::F_06009478, (ret) + 0x0Au);                                                           \
        (c)->r[13] = (c)->r[0];                                                                              \
        if ((c)->r[13] != 0) {                                                                               \
            (c)->r[4] = (c)->r[13];                                                                          \
            GCALL((c), game::F_0606CCFC, (ret) + 0x14u);                                                     \
            (c)->r[4] = (c)->r[13] + 76u;                                                                    \
            GCALL((c), game::F_0606CD04, (ret) + 0x1Cu);                                                     \
            (c)->r[4] = (c)->r[13] + 100u;                                                                   \
            GCALL((c), game::F_0606CD3A, (ret) + 0x24u);                                                     \
            (c)->r[4] = (c)->r[13] + 120u;                                                                   \
            GCALL((c), game::F_0606CD5C, (ret) + 0x2Cu);                                                     \
            (c)->r[4] = (c)->r[13] + 196u;                                                                   \
            GCALL((c), game::F_0606CDB8, (ret) + 0x34u);                                                     \
        }                                                                                                    \
    } while (0)

void missile_fields(sh2_ctx *c, bool second) {
    stage_missile_fields(c->r[14], c->r[13], rd32(c->r[15]), second, &c->macl);
}

}  // namespace

// 0609A4E0: motion mode 29, the missile action: on the first tick of frame 2 a missile (with sound 32) and
// a companion object, on the first tick of frame 5 a second missile; when the animation ends the actor
// stands, or holds in action 9 when the action drove its points below zero. Inside the frame and its
// word (R8 = 060094F4, R9 = 176, R10 = 06009478, R11 = 320, R12 = 528, R14 = the actor): 0609A6A4 the
// second missile from its frame test (the test read again: nothing of that missile is made before it);
// 0609A70A its fields past its block resets, R13 = the missile, then the stat copy by the jump through R3.
SH2_BODY(stg_0609A4E0, st012::F_0609A4E0, stg012::F_0609A6A4, stg012::F_0609A70A)
void stg_0609A4E0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st012::SAVES_0609A4E0;
    if (entry == stg012::F_0609A6A4) goto second;
    if (entry == stg012::F_0609A70A) goto second_fields;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr32(c->r[15], 8u * rd8(c->r[14] + BONUS_STAT));
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, (int32_t)rds16(c->r[4] + POINTS) < 0 ? game::F_0606C4EC : game::F_0606AA00);
    }
    c->r[8] = k0::F_060094F4;
    c->r[9] = 176;
    c->r[10] = k0::F_06009478;
    c->r[11] = 320;
    c->r[12] = 528;
    if (rd16(c->r[14] + FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 2) {
        MISSILE_OBJECT(c, game::F_0607D306, img(m, 0x0609A52Cu));
        if (c->r[13] != 0) {
            missile_fields(c, false);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            GCALL(c, game::F_0606F434, img(m, 0x0609A5C8u));
            c->r[4] = 32;
            GCALL(c, k0::F_060082B4, img(m, 0x0609A5D0u));
        }
        MISSILE_OBJECT(c, game::F_0607CBDA, img(m, 0x0609A5D8u));
        if (c->r[13] != 0) {
            const uint32_t a = c->r[14], o = c->r[13];
            stage_missile_companion(a, o);
            c->r[4] = a;
            c->r[5] = o;
            GCALL(c, game::F_0606F434, img(m, 0x0609A650u));
        }
    }
second:
    if (rd16(c->r[14] + FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 5) {
        MISSILE_OBJECT(c, game::F_0607D306, img(m, 0x0609A6B0u));
        if (c->r[13] != 0) {
        second_fields:
            missile_fields(c, true);
            // The common epilogue ends in a jump through R3 (ST271.BIN's 0609B0E4 pops R11 to R14 there).
            c->r[3] = game::F_0606F434;
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            c->r[15] += 4;
            pop_saves(c, S);
            GJUMP(c, c->r[3]);
        }
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

#undef MISSILE_OBJECT
