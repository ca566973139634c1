// Kind B's set-up and action setters: each restarts the actor's action (the carrying ones first keep
// the X speed in +212) and gives the action byte, the motion mode, a stance flag of 0 and the first
// speeds; some end by taking the facing from the held pad. The two gauge moves first spend 256 points.
// Motion mode 26's step (action 186) lies here too.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_unit.h"

void st091_0609E254(sh2_ctx *c);
void st041_06099770(sh2_ctx *c);
SH2_SAME(0x0609E254, st091_0609E254)  // the set-up: the parameter block, a scale of 1.0
SH2_SAME(0x0609E36E, st041_06099770)  // the ground height as the height, R4 into +272 and +212, popped

namespace {

// Rows of the plain setters: start, carry, carry cleared first, action, mode, stance, speeds, stores,
// facing at the end.
constexpr stage_setter E262{0x0609E262u, false, false,          23,   19, 0, 0x00040000u, 0,
                            0,           0,     S_VX | S_CARRY, false};
constexpr stage_setter E294{
    0x0609E294u,        false, false, 24, 21, 0, 0xFFFC0000u, 0xFFFC8000u, 0, 0x00004000u,
    S_VX | S_VH | S_AH, false};
constexpr stage_setter E316{0x0609E316u, true, false, 169, 20, 0, 0x00060000u, 0, 0, 0, S_VX, true};
constexpr stage_setter E3C4{
    0x0609E3C4u, false, false, 186, 26, 0, 0x000A0000u, 0, 0, 0, S_VX | S_FLOOR | S_CARRY, false};
constexpr stage_setter E3FE{0x0609E3FEu,
                            true,
                            false,
                            216,
                            27,
                            0,
                            0x00040000u,
                            0xFFFB0000u,
                            0xFFFFC000u,
                            0x00004000u,
                            S_VX | S_VH | S_AX | S_AH,
                            false};
constexpr stage_setter E444{0x0609E444u,
                            true,
                            false,
                            217,
                            27,
                            0,
                            0x00080000u,
                            0xFFF80000u,
                            0xFFFFC000u,
                            0x00003800u,
                            S_VX | S_VH | S_AX | S_AH,
                            false};
constexpr stage_setter E4D2{0x0609E4D2u, true, false, 226, 29, 0, 0x000E0000u, 0, 0, 0, S_VX, false};
constexpr stage_setter E548{0x0609E548u, true, false, 227, 30, 0, 0x000A0000u, 0, 0, 0, S_VX, false};
constexpr stage_setter E57C{
    0x0609E57Cu,        false, false, 222, 31, 0, 0x00060000u, 0xFFFD0000u, 0, 0x00003000u,
    S_VX | S_VH | S_AH, false};
constexpr stage_setter E5B6{
    0x0609E5B6u,        false, false, 223, 31, 0, 0x000C0000u, 0xFFFD0000u, 0, 0x00003000u,
    S_VX | S_VH | S_AH, false};

// The reset of the action fields and of the speeds (R14 = the actor), returning 0x0A and 0x12 past
// `at` (0x12 and 0x1A after a carry).
#define RESET(c, at)                                                                                         \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), game::F_0606C5F0, (at));                                                                  \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), game::F_0606C612, (at) + 8u);                                                             \
    } while (0)

// The gauge moves: 256 points spent, or nothing changes; then the action, the mode and the charge.
void gauge_move(sh2_ctx *c, uint32_t at, uint8_t action, uint8_t mode, uint32_t charge) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    c->r[5] = 0x100;
    GCALL(c, game::F_0606D428, at + 0x0Cu);
    if ((c->r[0] & 0xFFu) != 0) goto exit;
    RESET(c, at + 0x16u);
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, mode);
    wr32(c->r[14] + act::MOTION_WORD, charge);
    wr8(c->r[14] + act::CROUCH, 0);
exit:
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st091_0609E262(sh2_ctx *c) {
    stage_set(c, E262, false);
}
SH2_ENTRY void st091_0609E294(sh2_ctx *c) {
    stage_set(c, E294, false);
}
// 0609E2CE: action 161 in mode 21, a low leap along the facing (byte +278 cleared); the facing from the
// pad at the end.
SH2_ENTRY void st091_0609E2CE(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x0609E2D8u);
    RESET(c, 0x0609E2E0u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 161);
    wr8(a + act::MOTION, 21);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00030000u);
    wr32(a + act::VHEIGHT, 0xFFFE0000u);
    wr32(a + act::AHEIGHT, 0x00001400u);
    wr8(a + act::AIR_JUMPS, 0);
    c->r[4] = a;
    pop_saves(c, STAGE_SETTER_SAVES);
    GJUMP(c, game::F_0606C66E);
}
SH2_ENTRY void st091_0609E316(sh2_ctx *c) {
    stage_set(c, E316, false);
}
// 0609E34E: reaction 184 (mode 2) on the ground: the end is 0609E36E's code, run on into (R0 = the
// ground's offset, R4 = 0 for the stance flag and the carried speed).
SH2_ENTRY void st091_0609E34E(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    RESET(c, 0x0609E358u);
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    c->r[0] = act::FLOOR;
    c->r[4] = 0;
    st041_06099770(c);
}
SH2_ENTRY void st091_0609E3C4(sh2_ctx *c) {
    stage_set(c, E3C4, false);
}
SH2_ENTRY void st091_0609E3FE(sh2_ctx *c) {
    stage_set(c, E3FE, false);
}
SH2_ENTRY void st091_0609E444(sh2_ctx *c) {
    stage_set(c, E444, false);
}
// 0609E48A: action 218 in mode 28, a leap that slows along X (halfword +180 and the carried speed
// cleared).
SH2_ENTRY void st091_0609E48A(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    RESET(c, 0x0609E494u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 218);
    wr8(a + act::MOTION, 28);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00040000u);
    wr32(a + act::VHEIGHT, 0xFFFC0000u);
    wr32(a + act::AX, 0xFFFFF000u);
    wr32(a + act::AHEIGHT, 0x00004000u);
    wr16(a + 180, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}
SH2_ENTRY void st091_0609E4D2(sh2_ctx *c) {
    stage_set(c, E4D2, false);
}
SH2_ENTRY void st091_0609E548(sh2_ctx *c) {
    stage_set(c, E548, false);
}
SH2_ENTRY void st091_0609E57C(sh2_ctx *c) {
    stage_set(c, E57C, false);
}
SH2_ENTRY void st091_0609E5B6(sh2_ctx *c) {
    stage_set(c, E5B6, false);
}
// 0609E5F0 and 0609E62C: the two gauge moves, charges 128.0 and 64.0.
SH2_ENTRY void st091_0609E5F0(sh2_ctx *c) {
    gauge_move(c, 0x0609E5F0u, 224, 32, 0x00800000u);
}
SH2_ENTRY void st091_0609E62C(sh2_ctx *c) {
    gauge_move(c, 0x0609E62Cu, 225, 33, 0x00400000u);
}

// 0609E6A4: motion mode 26 (action 186): standing once the animation ends; a step forward on frames 0
// and 1, the same step back on frame 3.
void st091_0609E6A4(sh2_ctx *c);
SH2_SAME(0x0609E6A4, st091_0609E6A4)
