// ST091.BIN's kind B's action setters, written once against ST091.BIN's addresses for the stages that
// hold them (ST091.BIN in place, ST092.BIN's fighter B 0x241C lower and its fighter C 0x38 higher). Each
// restarts the actor's action (the carrying ones first keep the X speed in +212) and gives the action byte,
// the motion mode, a stance flag of 0 and the first speeds; some end by taking the facing from the held pad.
// The two gauge moves first spend 256 points.
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_unit.h"

void st041_06099770(sh2_ctx *c);

namespace {

// Rows of the plain setters (the entry is the holder's, filled in at the call): carry, carry cleared
// first, action, mode, stance, speeds, stores, facing at the end.
constexpr stage_setter E262{0, false, false, 23, 19, 0, 0x00040000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter E294{
    0, false, false, 24, 21, 0, 0xFFFC0000u, 0xFFFC8000u, 0, 0x00004000u, S_VX | S_VH | S_AH, false};
constexpr stage_setter E316{0, true, false, 169, 20, 0, 0x00060000u, 0, 0, 0, S_VX, true};
constexpr stage_setter E3C4{0,    false, false, 186, 26, 0, 0x000A0000u, 0, 0, 0, S_VX | S_FLOOR | S_CARRY,
                            false};
constexpr stage_setter E3FE{0,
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
constexpr stage_setter E444{0,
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
constexpr stage_setter E4D2{0, true, false, 226, 29, 0, 0x000E0000u, 0, 0, 0, S_VX, false};
constexpr stage_setter E548{0, true, false, 227, 30, 0, 0x000A0000u, 0, 0, 0, S_VX, false};
constexpr stage_setter E57C{
    0, false, false, 222, 31, 0, 0x00060000u, 0xFFFD0000u, 0, 0x00003000u, S_VX | S_VH | S_AH, false};
constexpr stage_setter E5B6{
    0, false, false, 223, 31, 0, 0x000C0000u, 0xFFFD0000u, 0, 0x00003000u, S_VX | S_VH | S_AH, false};

// Setter k at the holder's address `at`.
void set(sh2_ctx *c, stage_setter k, uint32_t at, bool inner = false) {
    k.entry = at;
    stage_set(c, k, inner);
}

// The gauge moves: 256 points spent, or nothing changes; then the action, the mode and the charge.
void gauge_move(sh2_ctx *c, uint32_t at, uint8_t action, uint8_t mode, uint32_t charge) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    c->r[5] = 0x100;
    GCALL(c, game::F_0606D428, at + 0x0Cu);
    if ((c->r[0] & 0xFFu) != 0) goto exit;
    GACTOR_RESET_STILL(c, at + 0x16u, (at + 0x16u) + 8u);
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, mode);
    wr32(c->r[14] + act::MOTION_WORD, charge);
    wr8(c->r[14] + act::CROUCH, 0);
exit:
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

// 0609E2CE: action 161 in mode 21, a low leap along the facing (byte +278 cleared); the facing from the
// pad at the end.
void low_leap(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, img(m, 0x0609E2D8u));
    GACTOR_RESET_STILL(c, img(m, 0x0609E2E0u), (img(m, 0x0609E2E0u)) + 8u);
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

// 0609E34E: reaction 184 (mode 2) on the ground: the end is 0609E36E's code, run on into (R0 = the
// ground's offset, R4 = 0 for the stance flag and the carried speed).
void grounded(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GACTOR_RESET_STILL(c, img(m, 0x0609E358u), (img(m, 0x0609E358u)) + 8u);
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    c->r[0] = act::FLOOR;
    c->r[4] = 0;
    st041_06099770(c);
}

// 0609E336: inside action 169's setter (its frame pushed, R14 = the actor, the action written): the
// motion mode R3 at R14 + R0 (the mode's offset), the stance flag and the X speed 6.0; PR and R14
// popped, then the facing from the pad by a tail jump.
void step_tail(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + c->r[0], c->r[3]);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00060000u);
    c->r[4] = a;
    pop_saves(c, STAGE_SETTER_SAVES);
    GJUMP(c, game::F_0606C66E);
}

// 0609E376: reaction 184's tail past the floor copy (R14 = the actor, its frame pushed): the byte at
// R14 + R0 (the stance flag's offset) and the long 60 bytes lower (the carried speed) = R4; PR and R14
// popped.
void grounded_tail(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[4]);
    wr32(c->r[14] + c->r[0] - 60, c->r[4]);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

// 0609E48A: action 218 in mode 28, a leap that slows along X (halfword +180 and the carried speed
// cleared).
void slowing_leap(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GACTOR_RESET_STILL(c, img(m, 0x0609E494u), (img(m, 0x0609E494u)) + 8u);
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

// 0609E410: action 216 at its speeds' clearing call, to R3 (the frame pushed, R14 = the actor), then
// its fields.
void hop_attack_clear(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, st091::F_0609E3FE) + 0x1Au);
    set(c, E3FE, img(m, st091::F_0609E3FE), true);
}

// 0609E474: action 217's last fields: the vertical speed R2 at R14 + R0 + 4 (R0 = the X speed's offset),
// the accelerations; R14 and PR popped.
void high_hop_tail(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr32(a + c->r[0] + 4, c->r[2]);
    wr32(a + act::AX, 0xFFFFC000u);
    wr32(a + act::AHEIGHT, 0x00003800u);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

}  // namespace

// 0609E262 (canonical) .. 0609E62C: the setters, R4 = the actor (R14 and PR saved); 0609E336,
// 0609E376, 0609E410 and 0609E474 enter four of them inside their frames (R14 = the actor).
SH2_BODY(stg_0609E262, st091::F_0609E262, st091::F_0609E294, st091::F_0609E2CE, st091::F_0609E316,
         st091::F_0609E336, st091::F_0609E34E, st091::F_0609E376, st091::F_0609E3C4, st091::F_0609E3FE,
         st091::F_0609E410, st091::F_0609E444, st091::F_0609E474, st091::F_0609E48A, st091::F_0609E4D2,
         st091::F_0609E548, st091::F_0609E57C, st091::F_0609E5B6, st091::F_0609E5F0, st091::F_0609E62C)
void stg_0609E262(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t at = img(m, entry);
    if (entry == st091::F_0609E294) return set(c, E294, at);
    if (entry == st091::F_0609E2CE) return low_leap(c, m);
    if (entry == st091::F_0609E316) return set(c, E316, at);
    if (entry == st091::F_0609E336) return step_tail(c);
    if (entry == st091::F_0609E34E) return grounded(c, m);
    if (entry == st091::F_0609E376) return grounded_tail(c);
    if (entry == st091::F_0609E3C4) return set(c, E3C4, at);
    if (entry == st091::F_0609E3FE) return set(c, E3FE, at);
    if (entry == st091::F_0609E410) return hop_attack_clear(c, m);
    if (entry == st091::F_0609E444) return set(c, E444, at);
    if (entry == st091::F_0609E474) return high_hop_tail(c);
    if (entry == st091::F_0609E48A) return slowing_leap(c, m);
    if (entry == st091::F_0609E4D2) return set(c, E4D2, at);
    if (entry == st091::F_0609E548) return set(c, E548, at);
    if (entry == st091::F_0609E57C) return set(c, E57C, at);
    if (entry == st091::F_0609E5B6) return set(c, E5B6, at);
    if (entry == st091::F_0609E5F0) return gauge_move(c, at, 224, 32, 0x00800000u);
    if (entry == st091::F_0609E62C) return gauge_move(c, at, 225, 33, 0x00400000u);
    set(c, E262, at);
}
