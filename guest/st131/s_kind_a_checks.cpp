// Kind A's command recognisers, its input checks by the check flags (the standard ground check, the
// special-move, move and attack, and air checks) and its motion router.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st131/st131.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609AC66: R14 popped, then action 44 by a tail jump.
SH2_SAME(0x0609AC66, st041_0609B0E4)
// 0609B15A: R0 = 0 and the return (the kernel's leaf at the stage's address; nothing calls it).
SH2_SAME(0x0609B15A, m_0krnl_06016810)

namespace {

constexpr uint32_t RECHECK = 274, FORM = act::CROUCH;
constexpr uint32_t SLOT1 = 294, SLOT2 = 298, SLOT3 = 302, SLOT4 = 306, SLOT8 = 322, SLOT10 = 330,
                   SLOT14 = 346, SLOT15 = 350;

// The recognisers past the standard ones: slot, GAME.BIN command table.
struct recogniser {
    uint32_t slot, table;
};
constexpr recogniser RECOGNISERS[] = {{8, 0x06092C50u},  {10, 0x06092CECu}, {11, 0x06092CFEu},
                                      {12, 0x06092D52u}, {13, 0x06092D82u}, {14, 0x06092E96u},
                                      {15, 0x06092EAEu}};

uint32_t held(uint32_t a) {
    return rd16(a + act::HELD);
}

}  // namespace

// 0609ABE8: the standard recognisers, then the command tables of slots 8 and 10 to 15.
// 0609AC00: from slot 10's (R13 = the recogniser, R14 = the actor, R6 = 10).
SH2_INNER(st131_recognisers, 0x0609ABE8u, 0x0609AC00u)
void st131_recognisers(sh2_ctx *c, uint32_t e) {
    size_t i = 0;
    if (e == st131::F_0609AC00) {
        i = 1;
    } else {
        push_saves(c, st131::SAVES_0609ABE8);
        c->r[14] = c->r[4];
        c->r[13] = game::F_0606925C;
        GCALL_ARGS(c, game::F_0606CE6E, 0x0609ABF4u, c->r[14]);
    }
    for (; i < sizeof RECOGNISERS / sizeof RECOGNISERS[0]; ++i) {
        c->r[4] = c->r[14];
        c->r[5] = RECOGNISERS[i].table;
        c->r[6] = RECOGNISERS[i].slot;
        GCALL(c, c->r[13], 0x0609ABFCu + 8 * (uint32_t)i);
    }
    pop_saves(c, st131::SAVES_0609ABE8);
    RTS(c);
}

namespace {

enum class ground_from { head, turns, stance };

// The standard ground check (R14 saved, R4 the actor): the depth change, the guard forms, the jump, the
// turns, the stance changes, the walk and the stand, each by a tail jump to its setter; else nothing.
// R14 holds the action, R5 the held word, R6 the facing and R7 the held word's 0x20 for the tests.
// 0609AD0C is a point among the turn, stance and walk tests (the registers given), 0609AD60 one among
// the tests from the stance changes on (R0 = the action as well); which test each starts at is not
// known, and the tests before it only read the actor and jump to a setter, so each runs the tests
// from the first turn test or from the first stance change: those found no setter on the way there.
void ground_check(sh2_ctx *c, ground_from at) {
    if (at == ground_from::head) push_saves(c, st131::SAVES_0609AC36);
    const uint32_t a = c->r[4];
    const uint32_t h = held(a), act_no = rd8(a + act::ACTION), form = rd8(a + FORM);
    const int32_t facing = rds8(a + act::FACING);
    uint32_t to = 0;
    c->r[14] = act_no;
    c->r[5] = h;
    c->r[6] = (uint32_t)facing;
    c->r[7] = h & 0x20u;
    if (at == ground_from::head) {
        if (h & 0xA800u) {
            to = game::F_0606C25C;
        } else if (h & 0x02u) {
            if (h & 0x20u && !(h & 0x10u)) {
                st041_0609B0E4(c);
                return;
            }
            to = h & 0x10u ? game::F_0606AE20 : game::F_0606ADC4;
        } else if (act_no != 25 && (h & 0x10u)) {
            to = game::F_0606AB4E;
        }
    }
    if (to == 0 && at != ground_from::stance) {
        if (act_no != 17 && form == 0 && ((facing == 0 && (h & 0x40u)) || (facing == 1 && (h & 0x80u)))) {
            wr8(a + act::FACING, facing == 0 ? 1 : 0);
            to = game::F_0606AAAC;
        } else if (act_no != 19 && form == 1 &&
                   ((facing == 1 && (h & 0x80u)) || (facing == 0 && (h & 0x40u)))) {
            wr8(a + act::FACING, facing == 0 ? 1 : 0);
            to = game::F_0606AAF4;
        }
    }
    if (to == 0) {
        if (act_no != 20 && form == 0 && (h & 0x20u)) {
            to = game::F_0606AA5C;
        } else if (act_no != 21 && form == 1 && !(h & 0x20u)) {
            to = game::F_0606AA84;
        } else if ((act_no == 16 || act_no == 1) && form == 0 &&
                   ((facing == 1 && (h & 0xF0u) == 0x40u) || (facing == 0 && (h & 0xF0u) == 0x80u))) {
            to = game::F_0606AB1C;
        } else if (act_no == 22 && (h & 0xF0u) == 0) {
            to = game::F_0606AA00;
        }
    }
    pop_saves(c, st131::SAVES_0609AC36);
    c->r[4] = a;
    if (to) GJUMP(c, to);
    RTS(c);
}

}  // namespace

// 0609AC36: the standard ground check from its head.
SH2_ENTRY void st131_0609AC36(sh2_ctx *c) {
    ground_check(c, ground_from::head);
}
// 0609AD0C: inside the check at its turn, stance and walk tests (see ground_check).
SH2_ENTRY void st131_0609AD0C(sh2_ctx *c) {
    ground_check(c, ground_from::turns);
}
// 0609AD60: inside the check at its tests from the stance changes on (see ground_check).
SH2_ENTRY void st131_0609AD60(sh2_ctx *c) {
    ground_check(c, ground_from::stance);
}

// 0609ADE6: the move and attack check: the dashes from slots 2 to 4 (by the action), then the attacks by
// the held direction and the pressed buttons; R0 = 1 when a setter ran.
SH2_ENTRY void st131_0609ADE6(sh2_ctx *c) {
    push_saves(c, st131::SAVES_0609ADE6);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    const uint32_t d = held(a) & 0xF0u, p = rd16(a + act::PRESSED), act_no = rd8(a + act::ACTION);
    wr16(c->r[15], d);
    uint32_t to = 0, slot = 0, ret = 0;
    int facing = -1;
    if (act_no != 23 && rd8(a + SLOT2) == 1) {
        slot = SLOT2, facing = 0, to = st131::F_0609A072, ret = 0x0609AE1Cu;
    } else if (act_no != 23 && rd8(a + SLOT3) == 1) {
        slot = SLOT3, facing = 1, to = st131::F_0609A072, ret = 0x0609AE32u;
    } else if (act_no != 24 && rd8(a + SLOT4) == 1) {
        slot = SLOT4, to = st131::F_0609A0A4, ret = 0x0609AE48u;
    } else if (d == 0) {
        if (p & 0x01u)
            to = game::F_0606AF70, ret = 0x0609AE5Cu;
        else if (p & 0x04u)
            to = game::F_0606AF0C, ret = 0x0609AE66u;
    } else if (d == 0x80u || d == 0x40u) {
        if (p & 0x01u)
            to = game::F_0606AFA2, ret = 0x0609AE7Au;
        else if (p & 0x04u)
            to = st131::F_0609A0DE, ret = 0x0609AE84u;
    } else if (d == 0x20u) {
        if (p & 0x01u)
            to = game::F_0606B058, ret = 0x0609AE98u;
        else if (p & 0x04u)
            to = game::F_0606AFD4, ret = 0x0609AEA2u;
    }
    if (to == 0 && (held(a) & 0x20u)) {
        if (p & 0x01u)
            to = game::F_0606B058, ret = 0x0609AEB6u;
        else if (p & 0x04u)
            to = game::F_0606AFD4, ret = 0x0609AEC0u;
    }
    c->r[0] = 0;
    if (to != 0) {
        if (facing >= 0) wr8(a + act::FACING, (uint32_t)facing);
        c->r[4] = a;
        GCALL(c, to, ret);
        if (slot) wr8(a + slot, 0);
        if (to == st131::F_0609A0DE) {
            const uint32_t b = game::BOX_REQUEST;
            wr8(b + 4, 184), wr8(b + 5, 26);
            const uint16_t words[] = {8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0};
            for (uint32_t k = 0; k < 9; ++k) wr16(b + 6 + 2 * k, words[k]);
            GCALL_ARGS(c, game::F_0606E0E0, 0x0609AF18u, a, b);
        }
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st131::SAVES_0609ADE6);
    RTS(c);
}

// 0609AF5C: the air check: the guard (action 60), then the attacks by the held 0x20 and the pressed
// buttons; R0 = 1 when a setter ran.
// 0609AFD8: the attacks without 0x20 held (R6 = the pressed 0x04, R7 = the pressed 0x01).
SH2_INNER(st131_air_check, 0x0609AF5Cu, 0x0609AFD8u)
void st131_air_check(sh2_ctx *c, uint32_t e) {
    uint32_t to = 0, ret = 0, p = 0;
    if (e == 0x0609AFD8u) goto plain;
    push_saves(c, st131::SAVES_0609AF5C);
    c->r[14] = c->r[4];
    p = rd16(c->r[14] + act::PRESSED);
    if (held(c->r[14]) & 0x02u) {
        to = game::F_0606AED8, ret = 0x0609AF72u;
    } else if (held(c->r[14]) & 0x20u) {
        if (p & 0x01u)
            to = game::F_0606B100, ret = 0x0609AF98u;
        else if (p & 0x04u)
            to = game::F_0606B0DE, ret = 0x0609AFA8u;
    } else {
        c->r[6] = p & 0x04u;
        c->r[7] = p & 0x01u;
    plain:
        if (c->r[7])
            to = game::F_0606B100, ret = 0x0609AFE2u;
        else if (c->r[6])
            to = game::F_0606B0BC, ret = 0x0609AFF0u;
    }
    c->r[0] = 0;
    if (to != 0) {
        c->r[4] = c->r[14];
        GCALL(c, to, ret);
        c->r[0] = 1;
    }
    pop_saves(c, st131::SAVES_0609AF5C);
    RTS(c);
}

// 0609B006: the special-move check: slot 1's action 46, then the commands of slots 8, 10, 14 and 15 by
// the changed buttons, then the charged shot on 0x1000; R0 = 1 when one acted.
// 0609B03E: from slot 8's test (R3 its completed byte, R4 = the changed 0x0001, R5 = 4, R6 = the changed
// word). 0609B0E4: from slot 14's (R7 its byte). 0609B138: from slot 15's (T = its byte is 1).
SH2_INNER(st131_special_check, 0x0609B006u, 0x0609B03Eu, 0x0609B0E4u, 0x0609B138u)
void st131_special_check(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, w = 0, to = 0, slot = 0, ret = 0;
    int facing = -1;
    bool slot8 = false, slot14 = false, slot15 = false;
    if (e != 0x0609B006u) {
        a = c->r[14];
        w = rd16(a + act::CHANGED);
        if (e == 0x0609B03Eu) slot8 = c->r[3] == 1;
        if (e == 0x0609B0E4u) slot14 = c->r[7] == 1;
        if (e == 0x0609B138u) slot15 = c->t != 0;
    }
    switch (e) {
    case 0x0609B03Eu: goto at_slot8;
    case 0x0609B0E4u: goto at_slot14;
    case 0x0609B138u: goto at_slot15;
    default: break;
    }
    push_saves(c, st131::SAVES_0609B006);
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 0;
    a = c->r[14];
    w = rd16(a + act::CHANGED);
    if (rd8(a + SLOT1) == 1) {
        slot = SLOT1, to = game::F_0606C55E, ret = 0x0609B030u;
        goto act;
    }
    slot8 = rd8(a + SLOT8) == 1;
at_slot8:
    if (slot8 && (w & 0x0001u)) {
        slot = SLOT8, to = st131::F_0609A15A, ret = 0x0609B050u;
        goto act;
    }
    if (slot8 && (w & 0x0004u)) {
        slot = SLOT8, to = st131::F_0609A1EC, ret = 0x0609B060u;
        goto act;
    }
    if (rd8(a + SLOT10) == 1 && (w & 0x0005u)) {
        slot = SLOT10, to = w & 0x0001u ? st131::F_0609A236 : st131::F_0609A26A, ret = 0x0609B090u;
        goto act;
    }
    slot14 = rd8(a + SLOT14) == 1;
at_slot14:
    if (slot14 && (w & 0x0005u)) {
        slot = SLOT14, facing = 0, to = w & 0x0001u ? st131::F_0609A29E : st131::F_0609A2CC,
        ret = 0x0609B100u;
        goto act;
    }
    slot15 = rd8(a + SLOT15) == 1;
at_slot15:
    if (slot15 && (w & 0x0005u)) {
        slot = SLOT15, facing = 1, to = w & 0x0001u ? st131::F_0609A29E : st131::F_0609A2CC,
        ret = 0x0609B14Eu;
        goto act;
    }
    if (w & 0x1000u) {
        if (rd8(a + SLOT14) == 1) {
            slot = SLOT14, facing = 0, to = st131::F_0609A330, ret = 0x0609B0D0u;
            goto act;
        }
        if (rd8(a + SLOT15) == 1) {
            slot = SLOT15, facing = 1, to = st131::F_0609A330, ret = 0x0609B0DCu;
            goto act;
        }
    }
    c->r[0] = 0;
    pop_saves(c, st131::SAVES_0609B006);
    RTS(c);
    return;
act:
    if (facing >= 0) wr8(a + act::FACING, (uint32_t)facing);
    c->r[4] = a;
    GCALL(c, to, ret);
    wr8(a + slot, 0);
    c->r[0] = 1;
    pop_saves(c, st131::SAVES_0609B006);
    RTS(c);
}

// 0609B168: the input checks while no reaction is pending: the ground check, then the special-move and
// the move and attack checks (either ends the checks when it acted), then the air check, by the check
// flags.
SH2_ENTRY void st131_0609B168(sh2_ctx *c) {
    push_saves(c, st131::SAVES_0609B168);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::REACTION) == 0) {
        if (rd8(a + act::CHECKS) & 0x01u) GCALL_ARGS(c, st131::F_0609AC36, 0x0609B17Eu, a);
        if (rd8(a + act::CHECKS) & 0x04u) {
            GCALL_ARGS(c, st131::F_0609B006, 0x0609B18Eu, a);
            if (c->r[0] & 0xFFu) goto done;
        }
        if (rd8(a + act::CHECKS) & 0x02u) {
            GCALL_ARGS(c, st131::F_0609ADE6, 0x0609B1A0u, a);
            if (c->r[0] & 0xFFu) goto done;
        }
        if (rd8(a + act::CHECKS) & 0x08u) GCALL_ARGS(c, st131::F_0609AF5C, 0x0609B1B2u, a);
    }
done:
    pop_saves(c, st131::SAVES_0609B168);
    RTS(c);
}

// 0609B1C2: the motion router: modes 26 to 29 to the kind's moves, the others to GAME.BIN's common
// step; then the checks again when asked for.
SH2_ENTRY void st131_0609B1C2(sh2_ctx *c) {
    push_saves(c, st131::SAVES_0609B168);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    uint32_t to = game::F_0606943C;
    switch (rd8(a + act::MOTION)) {
    case 26: to = st131::F_0609A36C; break;
    case 27: to = st131::F_0609A484; break;
    case 28: to = st131::F_0609A4E8; break;
    case 29: to = st131::F_0609A770; break;
    default: break;
    }
    GCALL_ARGS(c, to, 0x0609B1F8u, a);
    if (rd8(a + RECHECK) == 1) {
        GCALL_ARGS(c, st131::F_0609B168, 0x0609B208u, a);
        wr8(a + RECHECK, 0);
    }
    pop_saves(c, st131::SAVES_0609B168);
    RTS(c);
}
