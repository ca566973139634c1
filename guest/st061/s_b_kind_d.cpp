// Character kind D's movement choice from the held pad word, its command recognisers and its special
// move choice from the completed commands and the changed pad word.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
constexpr uint32_t slot_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot;
}
constexpr uint32_t DIR_0 = 0x0080u, DIR_1 = 0x0040u, DIRS = 0x00F0u;

}  // namespace

// 0609F93C: the movement choice by a tail call of GAME.BIN's setters (the code other stages hold).
SH2_SAME(0x0609F93C, st061_0609F93C)

// 0609F8FE: the command recognisers: GAME.BIN's standard ones, then the kind's slots 8, 9, 10, 12, 13.
SH2_ENTRY void st061_0609F8FE(sh2_ctx *c) {
    static const uint32_t TABLES[5][2] = {
        {0x06092C50u, 8}, {0x06092CECu, 9}, {0x06092CFEu, 10}, {0x06092E96u, 12}, {0x06092EAEu, 13}};
    push_saves(c, st061::SAVES_0609D4AA);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609F908u, c->r[14]);
    c->r[13] = game::F_0606925C;
    for (uint32_t i = 0; i < 5; ++i)
        GCALL_ARGS(c, c->r[13], 0x0609F914u + 10u * i, c->r[14], TABLES[i][0], TABLES[i][1]);
    pop_saves(c, st061::SAVES_0609D4AA);
    RTS(c);
}

namespace {

const sh2_saves &Q = st061::SAVES_0609D91E;

void special_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 16;
    pop_saves(c, Q);
    RTS(c);
}

// The grab of command 10 with a held direction: the flag cleared, the facing, the box.
void grab(sh2_ctx *c, uint32_t facing) {
    static const uint16_t WORDS[9] = {0x18, 0xFFC8u, 0, 0x18, 8, 0x10, 0x20, 0, 0};
    const uint32_t a = c->r[14];
    wr8(a + done_of(10), c->r[13]);
    wr8(a + act::FACING, facing);
    wr8(game::BOX_REQUEST + 4, 0xBA);
    wr8(game::BOX_REQUEST + 5, 0x1A);
    for (uint32_t i = 0; i < 9; ++i) wr16(game::BOX_REQUEST + 6 + 2 * i, WORDS[i]);
    GCALL_ARGS(c, game::F_0606E0E0, 0x0609FDAEu, a, game::BOX_REQUEST, 1u, 24u);
    special_leave(c, 1);
}

// A move for a completed command: the facing first (2 = kept), the call, the flag back to 0, R0 = 1,
// by the tail of its column.
void take(sh2_ctx *c, uint32_t facing, uint32_t setter, uint32_t slot, uint32_t ret) {
    if (facing != 2) wr8(c->r[14] + act::FACING, facing);
    if (setter == st061::F_0609E598) {
        c->r[2] = setter;
        GJUMP(c, st061::F_0609FED0);
    }
    GCALL_ARGS(c, setter, ret, c->r[14]);
    if (slot == 13) GJUMP(c, st061::F_0609FF02);
    c->r[0] = done_of(slot);
    GJUMP(c, st061::F_0609FE90);
}

}  // namespace

// 0609FD1E: the special move choice: command 1, command 10 (a grab with a held direction), then the
// groups of the changed pad word's bits 0x0001, 0x0004 and 0x1000. R0 = 1 when a move was taken.
SH2_ENTRY void st061_0609FD1E(sh2_ctx *c) {
    push_saves(c, Q);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    const uint32_t a = c->r[14];
    const auto set = [a](uint32_t slot) { return rd8(a + done_of(slot)) == 1; };
    if (set(1)) {
        take(c, 2, game::F_0606C55E, 1, 0x0609FD3Au);
        return;
    }
    c->r[12] = 1;
    if (set(10)) {
        const uint32_t dir = rd8(a + act::HELD + 1) & DIRS;
        if (dir == DIR_0) {
            grab(c, 0);
            return;
        }
        if (dir == DIR_1) {
            grab(c, 1);
            return;
        }
        take(c, 2, st061::F_0609E69C, 10, 0x0609FDE2u);
        return;
    }
    wr32(c->r[15] + 0, a + slot_of(13));
    wr32(c->r[15] + 4, a + slot_of(9));
    wr32(c->r[15] + 8, a + slot_of(8));
    wr32(c->r[15] + 12, a + slot_of(12));
    struct column {
        uint32_t slot, facing;
    };
    static const column COLUMNS[4] = {{8, 2}, {12, 0}, {13, 1}, {9, 2}};
    static const uint32_t GROUPS[3][5] = {
        {0x0001u, st061::F_0609E552, st061::F_0609E626, st061::F_0609E626, st061::F_0609E6D0},
        {0x0004u, st061::F_0609E598, st061::F_0609E5DE, st061::F_0609E5DE, st061::F_0609E70A},
        {0x1000u, st061::F_0609E744, st061::F_0609E780, st061::F_0609E780, 0}};
    const uint32_t p = rd16(a + act::CHANGED);
    for (uint32_t g = 0; g < 3; ++g) {
        if ((p & GROUPS[g][0]) == 0) continue;
        for (uint32_t i = 0; i < 4; ++i) {
            if (GROUPS[g][1 + i] == 0 || !set(COLUMNS[i].slot)) continue;
            take(c, COLUMNS[i].facing, GROUPS[g][1 + i], COLUMNS[i].slot, 0x0609FE04u + 0x20u * g + 8u * i);
            return;
        }
    }
    special_leave(c, 0);
}

// 0609FE90: byte R14 + R0 = R13, R0 = 1, the choice's epilogue (the code other stages hold).
SH2_SAME(0x0609FE90, st061_0609FE90)
// 0609FED0: the routine R2 for the actor, then command 8's flag back to 0, R0 = 1, the epilogue.
SH2_ENTRY void st061_0609FED0(sh2_ctx *c) {
    GCALL_ARGS(c, c->r[2], 0x0609FED6u, c->r[14]);
    wr8(c->r[14] + done_of(8), c->r[13]);
    special_leave(c, 1);
}
// 0609FF02: command 13's flag back to 0, R0 = R12, the epilogue.
SH2_ENTRY void st061_0609FF02(sh2_ctx *c) {
    c->r[4] = c->r[14];
    wr8(c->r[14] + done_of(13), c->r[13]);
    special_leave(c, c->r[12]);
}
