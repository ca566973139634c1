// The move choice of ST012.BIN's fighter kind's control task (stage_held_st012_control.cpp), written once
// against ST012.BIN's addresses for the stages that hold the kind at a shift: by the distances to the
// nearest opponent, the gauge and random rolls, it writes the actor's pad words or marks a command slot
// completed, as a player would.
#include <iterator>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st012/st012.h"
#include "runtime/sh2_unit.h"

namespace {

// The move choice's registers: R14 = the actor A, R11 = its opponent O, R12 = dx, R9 = dy, R8 =
// 0x00800000, R13 = 1, R10 = the facing routine; [R15] = D (the pad direction toward O), [R15+4] = D2.
constexpr uint32_t NEAR = 0x00800000u;
constexpr uint32_t P1 = act::HELD, P2 = act::PRESSED, P3 = act::CHANGED;
constexpr uint32_t DONE_BYTES = act::COMMANDS + 2;  // + 4n: the completed byte of command slot n

// P1 codes that stand for the direction words.
constexpr uint16_t P1_D = 0xFFFF, P1_D2 = 0xFFFE, P1_KEEP = 0xFFFD;

// One row of a decision table: the first row whose tests hold acts and ends the choice.
struct row {
    int32_t dx_lt;        // dx below this
    int32_t dy_lt;        // dy below this (0: no test)
    int32_t g_gt;         // gauge above this (-1: no test)
    bool roll;            // and a 1-in-16 roll, drawn only when the tests above hold
    int8_t slot;          // command slot marked completed (-1: none)
    bool by_facing;       // the slot + 1 when A faces left
    uint16_t p1, p2, p3;  // pad words written (P1_KEEP / 0: not written)
    bool face;            // then the facing routine
    uint32_t ret_roll, ret_face;
};

// Both on their floors, odd draw.
const row ODD[] = {
    {0x00380000, 0, -1, false, -1, false, P1_D, 4, 0, true, 0, 0x0609B1A6u},
    {0x00400000, 0, -1, false, -1, false, 0, 1, 0, true, 0, 0x0609B1C2u},
    {0x00500000, 0, -1, false, -1, false, P1_D, 1, 0, true, 0, 0x0609B1DEu},
    {0x00600000, 0, -1, false, -1, false, P1_D, 4, 0, true, 0, 0x0609B1FAu},
    {0x00800000, 0, -1, false, -1, false, 0, 4, 0, true, 0, 0x0609B216u},
    {0x01800000, 0, -1, true, 14, true, P1_KEEP, 0, 4, false, 0x0609B21Au, 0},
    {0x02000000, 0, 0x40, true, 16, true, P1_KEEP, 0, 0x1000, false, 0x0609B252u, 0},
};
// Both on their floors, even draw.
const row EVEN[] = {
    {0x00380000, 0, -1, false, 20, true, P1_KEEP, 0, 4, false, 0, 0},
    {0x00400000, 0, -1, false, -1, false, 0x20, 1, 0, true, 0, 0x0609B2AEu},
    {0x00600000, 0, -1, false, -1, false, 0x20, 4, 0, true, 0, 0x0609B2E6u},
    {0x00800000, 0, -1, true, 10, false, P1_KEEP, 0, 1, true, 0x0609B302u, 0x0609B30Eu},
    {0x00800000, 0, -1, false, -1, false, P1_D2, 4, 0, true, 0, 0x0609B32Au},
    {0x01000000, 0, -1, true, 14, true, P1_KEEP, 0, 1, false, 0x0609B340u, 0},
    {0x01800000, 0, 0x40, true, 8, true, P1_KEEP, 0, 0x1000, false, 0x0609B36Eu, 0},
    {0x02000000, 0, 0x40, true, 10, false, P1_KEEP, 0, 0x1000, true, 0x0609B39Cu, 0x0609B3CCu},
};
// A on its floor, O above its floor.
const row RISING[] = {
    {0x00200000, 0, 0x40, true, 10, false, P1_KEEP, 0, 0x1000, true, 0x0609B420u, 0x0609B43Cu},
    {0x00400000, 0x00600000, -1, false, 8, true, P1_KEEP, 0, 1, false, 0, 0},
    {0x00800000, 0x00800000, -1, false, 10, false, P1_KEEP, 0, 4, true, 0, 0x0609B478u},
};

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above_floor(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
void mark_slot(uint32_t a, uint32_t n) {
    wr8(a + DONE_BYTES + 4 * n, 1);
}

// The even draw's roll for slot 10: its P3 = 1 and face are the shared end (0609B314), whose face returns
// past that point (a choice: ST141.BIN enters there); the row's own face point is not used.
const row *const SLOT10_SHARED_END = &EVEN[3];

// A one-in-sixteen roll: the draw (back at ret), its four low bits through the absolute value (the mask
// in the call's delay slot, back at ret + 6); R0 = 0 when the roll passes.
#define ROLL16(c, m, ret)                                                                                    \
    do {                                                                                                     \
        GRANDOM((c), img((m), (ret)));                                                                       \
        (c)->r[4] = 0xF;                                                                                     \
        (c)->r[4] &= (c)->r[0];                                                                              \
        GCALL((c), k0::F_0601BBBC, img((m), (ret) + 6u));                                                    \
    } while (0)

}  // namespace

// R4 = the control record. Inner entries, inside the frame with the registers above: 0609B03E (R0 = dz),
// 0609B138, 0609B480, 0609B48E, 0609B4F2, 0609B526 and 0609B5C0 (T = dx >= 0x00300000); 0609B0A8 the far
// line's second roll in the absolute value's delay slot (R4 the mask, R0 the draw, R13 the mark), 0609B064
// the first one's likewise, 0609B256 the odd draw's far special's likewise (R0 not zero: on to the rising
// rules). 0609AFF6: the prologue past the push of R14. 0609B018: the distances (the success roll passed).
// 0609B0DE: D and D2 stored, the floors test on. 0609B14C: the mid-range roll's branch, T = 1 when the
// draw's four low bits are zero. Rule entries: 0609B2B2 and 0609B2F8 run the even rows from their dx
// tests; 0609B070, 0609B1A8, 0609B226, 0609B286, 0609B328, 0609B35A, 0609B38C, 0609B3BE and 0609B448 are
// outcomes, the tests and rolls before them made (0609B226 and 0609B38C the facing-0 slot; 0609B328 past
// P1 = D2, 0609B35A past the slot of pair 14/15). At the starts of their steps: 0609B034 the depth
// distance, 0609B146 the ground section's jump chance (the draw's call), 0609B314 slot 10's shared end (its
// mark made), 0609B40C the anti-air section, 0609B564 the air-attack section. Their calls return past
// their addresses: the first roll at 0609B060, the mid-range draw at 0609B14A, the odd draw's rolls at
// 0609B21A and 0609B252, the even rows' at 0609B302 and their turns at 0609B2AE and 0609B3CC, slot 10's
// shared end's turn at 0609B31C, the rising slot-10 turn at 0609B478.
SH2_BODY(stg_0609AFF4, st012::F_0609AFF4, st012::F_0609AFF6, st012::F_0609B018, st012::F_0609B034,
         st012::F_0609B03E, st012::F_0609B064, st012::F_0609B070, st012::F_0609B0A8, st012::F_0609B0DE,
         st012::F_0609B138, st012::F_0609B146, st012::F_0609B14C, st012::F_0609B1A8, st012::F_0609B226,
         st012::F_0609B256, st012::F_0609B286, st012::F_0609B2B2, st012::F_0609B2F8, st012::F_0609B314,
         st012::F_0609B328, st012::F_0609B35A, st012::F_0609B38C, st012::F_0609B3BE, st012::F_0609B40C,
         st012::F_0609B448, st012::F_0609B480, st012::F_0609B48E, st012::F_0609B4F2, st012::F_0609B526,
         st012::F_0609B564, st012::F_0609B5C0)
void stg_0609AFF4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const row *rows = nullptr, *r = nullptr;
    size_t n = 0, i = 0;
    if (entry == st012::F_0609B034) goto depth_distance;
    if (entry == st012::F_0609B146) goto jump_chance;
    if (entry == st012::F_0609B314) goto slot10_end;
    if (entry == st012::F_0609B40C) goto anti_air;
    if (entry == st012::F_0609B564) goto air_attack;
    if (entry == st012::F_0609AFF6) {
        push_saves(c, st012::SAVES_0609AFF4, 1);
        goto frame;
    }
    if (entry == st012::F_0609B018) goto distances;
    if (entry == st012::F_0609B03E) goto tree;
    if (entry == st012::F_0609B064) {
        c->r[4] &= c->r[0];
        goto near_test;
    }
    if (entry == st012::F_0609B070) goto near_hit;
    if (entry == st012::F_0609B0A8) goto far_mask;
    if (entry == st012::F_0609B0DE) goto floors_test;
    if (entry == st012::F_0609B138) goto floors;
    if (entry == st012::F_0609B14C) goto mid_branch;
    if (entry == st012::F_0609B1A8) {
        rows = ODD, n = std::size(ODD), i = 2;
        goto hit;
    }
    if (entry == st012::F_0609B226) {
        mark_slot(c->r[14], 14);
        wr16(c->r[14] + P3, 4);
        goto epilogue;
    }
    if (entry == st012::F_0609B256) {
        c->r[4] &= c->r[0];
        rows = ODD, n = std::size(ODD), i = 6;
        goto roll_test;
    }
    if (entry == st012::F_0609B286) {
        rows = EVEN, n = std::size(EVEN), i = 0;
        goto hit;
    }
    if (entry == st012::F_0609B2B2) {
        rows = EVEN, n = std::size(EVEN), i = 2;
        goto tests;
    }
    if (entry == st012::F_0609B2F8) {
        rows = EVEN, n = std::size(EVEN), i = 3;
        goto tests;
    }
    if (entry == st012::F_0609B328) {
        rows = EVEN, n = std::size(EVEN), i = 4, r = &EVEN[4];
        goto hit_p2;
    }
    if (entry == st012::F_0609B35A) {
        wr16(c->r[14] + P3, 1);
        goto epilogue;
    }
    if (entry == st012::F_0609B38C) {
        mark_slot(c->r[14], 8);
        wr16(c->r[14] + P3, 0x1000);
        goto epilogue;
    }
    if (entry == st012::F_0609B3BE) {
        rows = EVEN, n = std::size(EVEN), i = 7;
        goto hit;
    }
    if (entry == st012::F_0609B448) {
        rows = RISING, n = std::size(RISING), i = 1;
        goto hit;
    }
    if (entry == st012::F_0609B480) goto higher;
    if (entry == st012::F_0609B48E) goto higher_close;
    if (entry == st012::F_0609B4F2) goto higher_far;
    if (entry == st012::F_0609B526) goto slot4_p1;
    if (entry == st012::F_0609B5C0) goto air;
    push_saves(c, st012::SAVES_0609AFF4);
frame:
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + 16);
    c->r[8] = NEAR;
    c->r[13] = 1;
    c->r[10] = game::F_0606EEFE;
    GCALL_ARGS(c, game::F_0606EF58, img(m, 0x0609B012u), c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto epilogue;
distances:
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[11] + act::X), img(m, 0x0609B020u));
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[11] + act::HEIGHT), img(m, 0x0609B02Eu));
    c->r[9] = c->r[0];
depth_distance:
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + act::DEPTH), img(m, 0x0609B03Cu));
tree:
    if ((int32_t)c->r[0] > 0x00100000) {
        // Different depth lines: a long-range special, or nothing.
        if ((int32_t)c->r[12] < (int32_t)c->r[8] && (int32_t)rds16(c->r[14] + act::GAUGE) > 0x10) {
            ROLL16(c, m, 0x0609B060u);
        near_test:
            if (c->r[0] == 0) {
            near_hit:
                mark_slot(c->r[14], 14 + (rd8(c->r[14] + act::FACING) != 0));
                wr16(c->r[14] + P3, 0x1000);
                goto epilogue;
            }
        }
        if ((int32_t)c->r[12] < 0x01000000 && (int32_t)rds16(c->r[14] + act::GAUGE) > 0x80) {
            GRANDOM(c, img(m, 0x0609B09Au));
            // The mask in the absolute value's delay slot, the value tested after it.
            c->r[4] = 0xF;
            c->r[4] &= c->r[0];
            GCALL(c, k0::F_0601BBBC, img(m, 0x0609B0AAu));
            goto far_mark;
        }
        goto epilogue;
    }
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[11] + act::X) ? 0x40u : 0x80u);
    wr32(c->r[15] + 4, rd32(c->r[15]) + 0x20);
floors_test:
    if (!on_floor(c->r[14]) || !on_floor(c->r[11])) goto rising;

floors:
    if ((int32_t)c->r[12] > (int32_t)c->r[8] && (int32_t)c->r[12] < 0x00A00000) {
    jump_chance:
        GRANDOM(c, img(m, 0x0609B14Au));
        c->t = (c->r[0] & 0xFu) == 0;
    mid_branch:
        if (c->t) {
            wr16(c->r[14] + P1,
                 (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[11] + act::X) ? 0x50u : 0x90u);
            goto epilogue;
        }
    }
    GRANDOM(c, img(m, 0x0609B18Au));
    if (c->r[0] & 1u)
        rows = ODD, n = std::size(ODD);
    else
        rows = EVEN, n = std::size(EVEN);
    goto table;
rising:
    if (!on_floor(c->r[14]) || !above_floor(c->r[11])) goto step4b;
anti_air:
    rows = RISING, n = std::size(RISING);
table:
    i = 0;
tests:
    for (; i < n; ++i) {
        const row &t = rows[i];
        if ((int32_t)c->r[12] >= t.dx_lt) continue;
        if (t.dy_lt != 0 && (int32_t)c->r[9] >= t.dy_lt) continue;
        if (t.g_gt >= 0 && (int32_t)rds16(c->r[14] + act::GAUGE) <= t.g_gt) continue;
        if (t.roll) {
            ROLL16(c, m, t.ret_roll);
            if (c->r[0] != 0) continue;
        }
        goto hit;
    }
    if (rows != RISING) goto rising;
    goto step4b;
roll_test:
    // A row's roll tested on R0, the row's action or the next row.
    if (c->r[0] != 0) {
        ++i;
        goto tests;
    }
hit:
    r = &rows[i];
    if (r->slot >= 0)
        mark_slot(c->r[14], (uint32_t)r->slot + (r->by_facing && rd8(c->r[14] + act::FACING) != 0));
    if (r == SLOT10_SHARED_END) goto slot10_end;
    if (r->p1 != P1_KEEP) {
        wr16(c->r[14] + P1, r->p1 == P1_D ? rd32(c->r[15]) : r->p1 == P1_D2 ? rd32(c->r[15] + 4) : r->p1);
    hit_p2:
        wr16(c->r[14] + P2, r->p2);
    }
    if (r->p3 != 0) wr16(c->r[14] + P3, r->p3);
    if (r->face) GCALL_ARGS(c, c->r[10], img(m, r->ret_face), c->r[14], c->r[11]);
    goto epilogue;

step4b:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[11] + act::HEIGHT)) goto higher;
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) goto epilogue;
air_attack:
    // A above its floor (0609B564): O above its floor and lower than A; the roll returns past that point
    // (a choice: ST141.BIN enters there).
    if ((int32_t)rd32(c->r[11] + act::HEIGHT) >= (int32_t)rd32(c->r[11] + act::FLOOR) ||
        rd32(c->r[14] + act::HEIGHT) == rd32(c->r[11] + act::HEIGHT))
        goto epilogue;
    c->t = (int32_t)c->r[12] >= 0x00300000;
    if (c->t == 0 && (int32_t)c->r[9] < 0x00500000) {
        ROLL16(c, m, 0x0609B598u);
        if (c->r[0] == 0) {
            mark_slot(c->r[14], 12);
            wr16(c->r[14] + P1, 0);
            goto epilogue;
        }
    }
air:
    // Close in the air: a step toward or away.
    if (c->t == 0 && (int32_t)c->r[9] < 0x00500000) {
        wr16(c->r[14] + P1, 0);
        wr16(c->r[14] + P2, 1);
        GCALL_ARGS(c, c->r[10], img(m, 0x0609B5DEu), c->r[14], c->r[11]);
        goto epilogue;
    }
    if ((int32_t)c->r[12] < 0x00600000 && (int32_t)c->r[9] < 0x00600000) {
        wr16(c->r[14] + P1, 0);
        wr16(c->r[14] + P2, 4);
        GCALL_ARGS(c, c->r[10], img(m, 0x0609B602u), c->r[14], c->r[11]);
    }
    goto epilogue;

    // A higher than O.
higher:
    if ((int32_t)c->r[12] >= 0x00300000 || (int32_t)c->r[9] >= 0x00500000) goto higher_far;
higher_close:
    ROLL16(c, m, 0x0609B494u);
    if (c->r[0] == 0) {
        mark_slot(c->r[14], 12);
        wr16(c->r[14] + P1, 0);
        goto epilogue;
    }
    wr16(c->r[14] + P1, 0x20);
    wr16(c->r[14] + P2, 1);
    GCALL_ARGS(c, c->r[10], img(m, 0x0609B4ECu), c->r[14], c->r[11]);
    goto epilogue;
higher_far:
    if ((int32_t)c->r[12] < 0x00600000 && (int32_t)c->r[9] < 0x00600000) {
        wr16(c->r[14] + P1, 0x20);
        wr16(c->r[14] + P2, 4);
        GCALL_ARGS(c, c->r[10], img(m, 0x0609B50Cu), c->r[14], c->r[11]);
        goto epilogue;
    }
    if ((int32_t)c->r[12] < (int32_t)c->r[8] && (int32_t)c->r[9] < (int32_t)c->r[8]) {
        ROLL16(c, m, 0x0609B51Eu);
        if (c->r[0] == 0) goto slot4_p1;
        goto epilogue;
    }
    if ((int32_t)c->r[12] > (int32_t)c->r[8] && (int32_t)c->r[9] > (int32_t)c->r[8]) {
        ROLL16(c, m, 0x0609B540u);
        if (c->r[0] == 0) {
            mark_slot(c->r[14], 4);
            c->r[0] = P3;
            c->r[3] = 4;
            wr16(c->r[14] + c->r[0], c->r[3]);
        }
    }
    goto epilogue;
slot4_p1:
    mark_slot(c->r[14], 4);
    wr16(c->r[14] + P3, 1);
    goto epilogue;
slot10_end:
    wr16(c->r[14] + P3, 1);
    GCALL_ARGS(c, c->r[10], img(m, 0x0609B31Cu), c->r[14], c->r[11]);
epilogue:
    c->r[15] += 8;
    pop_saves(c, st012::SAVES_0609AFF4);
    RTS(c);
far_mask:
    // Entered at the delay slot: the mask alone, no call; R0 is tested as it came.
    c->r[4] &= c->r[0];
far_mark:
    if (c->r[0] == 0) {
        wr8(c->r[14] + DONE_BYTES + 4 * (18 + (rd8(c->r[14] + act::FACING) != 0)), c->r[13]);
        wr16(c->r[14] + P3, 0x1000);
    }
    goto epilogue;
}

#undef ROLL16
