// The second fighter kind's input: the command recogniser (GAME.BIN's standard sequences, then the
// kind's own seven), the movement check (lane change, dashes, jump, turns, crouch, rise, walk, stand,
// each by a tail jump into its starter) and the command check (the completed step sequences and the
// buttons by the held direction, each starter called and the check returning 1).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace {

// The kind's own sequences: slot, then GAME.BIN's command table for it.
constexpr uint32_t SEQUENCES[7][2] = {{8, 0x06092C50u},  {9, 0x06092CFEu},  {10, 0x06092CBCu},
                                      {11, 0x06092CD4u}, {12, 0x06092FC2u}, {13, 0x06092FE0u},
                                      {14, 0x06092CECu}};

constexpr uint32_t SLOT_DONE = 2;  // the completed byte of a sequence slot

// The movement check's exit: R14 popped, on to `to` with R4 the actor.
#define MOVE_TO(c, to)                                                                                       \
    do {                                                                                                     \
        pop_saves((c), st043::SAVES_060A368C);                                                               \
        GJUMP((c), (to));                                                                                    \
    } while (0)

// The movement check with R14 pushed, R4 the actor, R5 the held pad word and R3 the lane bits.
void movement(sh2_ctx *c) {
    const uint32_t a = c->r[4], p = c->r[5] & 0xFFFFu;
    if ((p & c->r[3]) != 0) MOVE_TO(c, st043::F_0609FF40);
    if ((p & 0x0002u) != 0) {
        if ((p & 0x0010u) != 0) MOVE_TO(c, game::F_0606AE20);
        if ((p & 0x0020u) != 0) MOVE_TO(c, game::F_0606AE7C);
        MOVE_TO(c, game::F_0606ADC4);
    }
    const uint32_t act = rd8(a + act::ACTION), f = rd8(a + act::FACING), m = rd8(a + act::CROUCH);
    if (act != 25 && (p & 0x0010u) != 0) MOVE_TO(c, game::F_0606AB4E);
    if (act != 17 && m == 0) {
        if (f == 0 && (p & 0x0040u) != 0) {
            wr8(a + act::FACING, 1);
            MOVE_TO(c, game::F_0606AAAC);
        }
        if (f == 1 && (p & 0x0080u) != 0) {
            wr8(a + act::FACING, 0);
            MOVE_TO(c, game::F_0606AAAC);
        }
    }
    if (act != 19 && m == 1) {
        if (f == 0 && (p & 0x0040u) != 0) {
            wr8(a + act::FACING, 1);
            MOVE_TO(c, game::F_0606AAF4);
        }
        if (f == 1 && (p & 0x0080u) != 0) {
            wr8(a + act::FACING, 0);
            MOVE_TO(c, game::F_0606AAF4);
        }
    }
    if (act != 20 && m == 0 && (p & 0x0020u) != 0) MOVE_TO(c, game::F_0606AA5C);
    if (act != 21 && m == 1 && (p & 0x0020u) == 0) MOVE_TO(c, game::F_0606AA84);
    const uint32_t dir = p & 0x00F0u;
    if ((act == 16 || act == 1) && m == 0 && ((f == 0 && dir == 0x0080u) || (f == 1 && dir == 0x0040u)))
        MOVE_TO(c, game::F_0606AB1C);
    if (act == 22 && dir == 0) MOVE_TO(c, game::F_0606AA00);
    pop_saves(c, st043::SAVES_060A368C);
    RTS(c);
}

// The command check's end: the local and the frame popped, R0 = the result, return.
#define CHECK_END(c, result)                                                                                 \
    do {                                                                                                     \
        (c)->r[15] += 4;                                                                                     \
        pop_saves((c), st043::SAVES_060A383A);                                                               \
        (c)->r[0] = (result);                                                                                \
        RTS(c);                                                                                              \
        return;                                                                                              \
    } while (0)

// The command check's call of starter `to` (R4 the actor), then its result 1.
#define CHECK_START(c, to, ret)                                                                              \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (to), (ret));                                                                             \
        CHECK_END((c), 1u);                                                                                  \
    } while (0)

// A completed sequence slot: the facing (when `face` >= 0), starter `to`, then the slot's completed
// byte cleared; result 1.
#define CHECK_SLOT(c, slot, face, to, ret)                                                                   \
    do {                                                                                                     \
        if ((face) >= 0) wr8((c)->r[14] + act::FACING, (uint8_t)(face));                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (to), (ret));                                                                             \
        wr8((c)->r[14] + act::COMMANDS + 4u * (slot) + SLOT_DONE, 0);                                        \
        CHECK_END((c), 1u);                                                                                  \
    } while (0)

}  // namespace

// 060A363E: the command recogniser: GAME.BIN's standard sequences, then the kind's slots 8 to 14.
SH2_ENTRY void st043_060A363E(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A363E);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060A364Au);
    c->r[13] = 0;
    while (c->r[13] < 7) {
        c->r[4] = c->r[14];
        c->r[5] = SEQUENCES[c->r[13]][1];
        c->r[6] = SEQUENCES[c->r[13]][0];
        GCALL(c, game::F_0606925C, 0x060A3656u + 8u * c->r[13]);
        c->r[13] += 1;
    }
    pop_saves(c, st043::SAVES_060A363E);
    RTS(c);
}
// 060A368C: the movement check.
SH2_ENTRY void st043_060A368C(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A368C);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[3] = 0xA800u;
    movement(c);
}
// 060A3696: the movement check with R14 pushed, the held pad word in R5 and the lane bits in R3.
SH2_ENTRY void st043_060A3696(sh2_ctx *c) {
    movement(c);
}
// 060A383A: the command check; R0 = 1 when it called a starter.
SH2_ENTRY void st043_060A383A(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A383A);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    uint32_t a = c->r[14];
    wr16(c->r[15], rd16(a + act::HELD) & 0x00F0u);
    uint32_t action = rd8(a + act::ACTION);
    const uint32_t slots = a + act::COMMANDS + SLOT_DONE;
    if (action != 23) {
        if (rds8(slots + 8) == 1) CHECK_SLOT(c, 2, 0, st043::F_0609FE02, 0x060A3860u);
        if (rds8(slots + 12) == 1) CHECK_SLOT(c, 3, 1, st043::F_0609FE02, 0x060A3878u);
        if (action == 24) goto buttons;
    }
    if (rds8(slots + 16) == 1) CHECK_SLOT(c, 4, -1, st043::F_0609FE34, 0x060A3890u);
buttons : {
    const uint32_t d = rd16(c->r[15]), n = rd16(a + act::PRESSED);
    if (d == 0) {
        if ((n & 0x0001u) != 0) CHECK_START(c, st043::F_060A006C, 0x060A38AAu);
        if ((n & 0x0004u) != 0) CHECK_START(c, st043::F_0609FFE6, 0x060A38B6u);
    } else if (d == 0x0080u || d == 0x0040u) {
        if ((n & 0x0001u) != 0) CHECK_START(c, st043::F_060A009C, 0x060A38C6u);
        if ((n & 0x0004u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st043::F_060A0016, 0x060A38D2u);
            const uint32_t b = game::BOX_REQUEST;
            wr8(b + 4, 184);
            wr8(b + 5, 26);
            wr16(b + 6, 8);
            wr16(b + 8, 0xFFC4u);
            wr16(b + 10, 0);
            wr16(b + 12, 32);
            wr16(b + 14, 4);
            wr16(b + 16, 8);
            wr16(b + 18, 32);
            wr16(b + 20, 0);
            wr16(b + 22, 8);
            c->r[4] = c->r[14];
            c->r[5] = b;
            GCALL(c, game::F_0606E0E0, 0x060A3912u);
            CHECK_END(c, 1u);
        }
    } else if (d == 0x0020u) {
        if ((n & 0x0001u) != 0) CHECK_START(c, st043::F_060A006C, 0x060A3922u);
        if ((n & 0x0004u) != 0) CHECK_START(c, st043::F_060A00CC, 0x060A392Eu);
    }
    const uint32_t h = rd16(a + act::HELD);
    if ((h & 0x0020u) != 0) {
        if ((n & 0x0001u) != 0) CHECK_START(c, st043::F_060A009C, 0x060A393Eu);
        if ((n & 0x0004u) != 0) CHECK_START(c, st043::F_060A00FC, 0x060A394Au);
    }
    if ((int32_t)rds16(a + act::GAUGE) < (int32_t)rds16(a + act::GAUGE_MAX) && (h & 0x0004u) != 0)
        CHECK_START(c, st043::F_0609FEC6, 0x060A395Au);
}
    CHECK_END(c, 0u);
}
