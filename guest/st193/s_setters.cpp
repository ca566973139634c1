// The caster fighter's and the flying fighter's own action setters, R4 = the actor: the carried speed kept
// first where the row says, the action fields and the motion longwords reset through GAME.BIN, then the
// action, the motion mode, the crouch flag 0 and the row's further fields in its order, and the return or the
// facing from the pad as a tail call; the rush through its shared tail; the two point-spending moves, which
// start only when their points could be spent; the flying fighter's clear +212 first where the row says,
// leave R0 = the offset of the last field written, and its run ends in the shared tail 0609E818. Each saves
// R14 and PR; the return points of their calls are
// chosen inside each setter.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609E818: +136 = 0x80000 (R3) and +212 = 0 (R4) at R0 = 136 and R0 + 76, then PR and R14 popped: the
// run's tail, entered only from the run with those registers.
SH2_SAME(0x0609E818, vs_0609B90E)

namespace {

// A further field of a setter: its offset, its width (1, 2 or 4 bytes) and its value.
struct field {
    uint16_t at;
    uint8_t width;
    uint32_t value;
};

void store(uint32_t a, const field &f) {
    if (f.width == 1)
        wr8(a + f.at, f.value);
    else if (f.width == 2)
        wr16(a + f.at, f.value);
    else
        wr32(a + f.at, f.value);
}

constexpr field CARRY0{act::CARRY, 4, 0};
constexpr field TIMER0{act::MODE_TIMER, 2, 0};

struct setter {
    uint32_t entry;
    bool carry, faces;
    uint8_t action, motion;
    std::initializer_list<field> fields;
};

void start(sh2_ctx *c, const setter &k) {
    push_saves(c, st193::SAVES_0609B320);
    c->r[14] = c->r[4];
    if (k.carry) GCALL_ARGS(c, game::F_0606C62E, k.entry + 0x0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, k.entry + 0x12u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, k.entry + 0x1Au, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    wr8(a + act::CROUCH, 0);
    for (const field &f : k.fields) store(a, f);
    pop_saves(c, st193::SAVES_0609B320);
    if (k.faces) {
        c->r[4] = a;
        GJUMP(c, game::F_0606C66E);
    }
    RTS(c);
}

// The point-spending moves: `points` spent through GAME.BIN (R0's low byte 0 when spent), then the
// action, the motion mode, the motion word where given, the crouch flag 0 and +212 = 0.
void spend(sh2_ctx *c, uint32_t at, uint32_t points, uint8_t action, uint8_t motion, bool word, uint32_t v) {
    push_saves(c, st193::SAVES_0609B320);
    c->r[14] = c->r[4];
    c->r[5] = points;
    GCALL(c, game::F_0606D428, at + 0x0Cu);
    if ((c->r[0] & 0xFFu) == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, at + 0x18u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, at + 0x20u, c->r[14]);
        wr8(c->r[14] + act::ACTION, action);
        wr8(c->r[14] + act::MOTION, motion);
        if (word) wr32(c->r[14] + act::MOTION_WORD, v);
        wr8(c->r[14] + act::CROUCH, 0);
        wr32(c->r[14] + act::CARRY, 0);
    }
    pop_saves(c, st193::SAVES_0609B320);
    RTS(c);
}

}  // namespace

// clang-format off
SH2_ENTRY void st193_0609C12A(sh2_ctx *c) {  // 64 in mode 26, the transformation
    start(c, {0x0609C12Au, false, false, 64, 26, {CARRY0}});
}
SH2_ENTRY void st193_0609C156(sh2_ctx *c) {  // 23 in mode 19, the dash
    start(c, {0x0609C156u, false, false, 23, 19, {{act::VX, 4, 0x50000u}, CARRY0}});
}
SH2_ENTRY void st193_0609C188(sh2_ctx *c) {  // 24 in mode 21, the hop back
    start(c, {0x0609C188u, false, false, 24, 21, {{act::VX, 4, 0xFFFB0000u}, {act::VHEIGHT, 4, 0xFFFD0000u}, {act::AHEIGHT, 4, 0x4000u}}});
}
SH2_ENTRY void st193_0609C1C2(sh2_ctx *c) {  // 184 in mode 2, on the floor
    push_saves(c, st193::SAVES_0609B320);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609C1CCu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609C1D4u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st193::SAVES_0609B320);
    RTS(c);
}
SH2_ENTRY void st193_0609C1F6(sh2_ctx *c) {  // 161 in mode 21, the forward attack
    start(c, {0x0609C1F6u, true, true, 161, 21, {{act::VX, 4, 0x28000u}, {act::VHEIGHT, 4, 0xFFFE0000u}, {act::AHEIGHT, 4, 0x1400u}, {act::AIR_JUMPS, 1, 0}}});
}
SH2_ENTRY void st193_0609C278(sh2_ctx *c) {  // 216 in mode 27, the leaping attack
    start(c, {0x0609C278u, true, false, 216, 27, {TIMER0, {act::VX, 4, 0x50000u}, {act::AX, 4, 0xFFFFC000u}, {act::VHEIGHT, 4, 0xFFFA0000u}, {act::AHEIGHT, 4, 0x4000u}}});
}
SH2_ENTRY void st193_0609C2C2(sh2_ctx *c) {  // 217 in mode 27, the long leaping attack
    start(c, {0x0609C2C2u, true, false, 217, 27, {TIMER0, {act::VX, 4, 0x80000u}, {act::AX, 4, 0xFFFFC000u}, {act::VHEIGHT, 4, 0xFFF60000u}, {act::AHEIGHT, 4, 0x3800u}}});
}
SH2_ENTRY void st193_0609C30C(sh2_ctx *c) {  // 218 in mode 28, the hover to frame 10
    start(c, {0x0609C30Cu, false, false, 218, 28, {{act::VX, 4, 0x80000u}, {act::MOTION_WORD, 4, 10}, CARRY0}});
}
SH2_ENTRY void st193_0609C344(sh2_ctx *c) {  // 219 in mode 28, the hover to frame 18
    start(c, {0x0609C344u, false, false, 219, 28, {{act::VX, 4, 0x80000u}, {act::MOTION_WORD, 4, 18}, CARRY0}});
}
SH2_ENTRY void st193_0609C37C(sh2_ctx *c) {  // 220 in mode 2
    start(c, {0x0609C37Cu, false, false, 220, 2, {CARRY0}});
}
SH2_ENTRY void st193_0609C3D8(sh2_ctx *c) {  // 221 in mode 30, the dash with a trail
    start(c, {0x0609C3D8u, false, false, 221, 30, {{act::VX, 4, 0x80000u}, CARRY0, TIMER0}});
}
// clang-format on

// 0609C40E: 225, the rush: +212 = 0 first, the resets, the action, then (0609C430) the motion mode R2,
// the crouch flag R3 and the rush's speeds.
SH2_INNER(st193_caster_rush, 0x0609C40Eu, 0x0609C430u)
void st193_caster_rush(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609C430u) goto tail;
    push_saves(c, st193::SAVES_0609B320);
    c->r[14] = c->r[4];
    wr32(c->r[14] + act::CARRY, 0);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609C41Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609C424u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 225);
    c->r[2] = 31;
    c->r[3] = 0;
tail:
    wr8(c->r[14] + act::MOTION, c->r[2]);
    wr8(c->r[14] + act::CROUCH, c->r[3]);
    wr32(c->r[14] + act::VX, 0x10000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFA0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x4000u);
    pop_saves(c, st193::SAVES_0609B320);
    RTS(c);
}

// 0609C450: 222 in mode 32, the object cast, for 32 points; 0609C48A: 223 in mode 33, the ring burst,
// for 64 points, its motion word 0x900000.
SH2_ENTRY void st193_0609C450(sh2_ctx *c) {
    spend(c, 0x0609C450u, 32, 222, 32, false, 0);
}
SH2_ENTRY void st193_0609C48A(sh2_ctx *c) {
    spend(c, 0x0609C48Au, 64, 223, 33, true, 0x900000u);
}

// ---- The flying fighter.

namespace {

// A flying fighter setter: +212 cleared first where `carry_first`, the resets, the action, the motion
// mode and the crouch flag, then the further fields; R0 = the offset of the last one written.
void fly_start(sh2_ctx *c, uint32_t at, bool carry_first, uint8_t action, uint8_t motion, uint8_t crouch,
               std::initializer_list<field> fields) {
    push_saves(c, st193::SAVES_0609B320);
    c->r[14] = c->r[4];
    const uint32_t d = carry_first ? 4 : 0;
    if (carry_first) wr32(c->r[14] + act::CARRY, 0);
    GCALL_ARGS(c, game::F_0606C5F0, at + 0x0Au + d, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, at + 0x12u + d, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, action);
    wr8(a + act::MOTION, motion);
    wr8(a + act::CROUCH, crouch);
    c->r[0] = act::CROUCH;
    for (const field &f : fields) {
        store(a, f);
        c->r[0] = f.at;
    }
    pop_saves(c, st193::SAVES_0609B320);
    RTS(c);
}

}  // namespace

// 0609E7F2: 23 in mode 19, the run: the resets, then the tail 0609E818 with R0 = 136, R3 = 8.0, R4 = 0.
SH2_ENTRY void st193_0609E7F2(sh2_ctx *c) {
    push_saves(c, st193::SAVES_0609B320);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609E7FCu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609E804u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[0] = act::VX;
    c->r[3] = 0x80000u;
    c->r[4] = 0;
    vs_0609B90E(c);
}
// clang-format off
SH2_ENTRY void st193_0609E824(sh2_ctx *c) {  // 220 in mode 26, the rise
    fly_start(c, 0x0609E824u, false, 220, 26, 0, {{act::VHEIGHT, 4, 0xFFF80000u}, CARRY0});
}
SH2_ENTRY void st193_0609E856(sh2_ctx *c) {  // 221 in mode 27, the drop
    fly_start(c, 0x0609E856u, false, 221, 27, 0, {{act::VHEIGHT, 4, 0x80000u}, CARRY0});
}
SH2_ENTRY void st193_0609E888(sh2_ctx *c) {  // 52 in mode 28, the flight
    fly_start(c, 0x0609E888u, false, 52, 28, 0, {CARRY0});
}
SH2_ENTRY void st193_0609E8B4(sh2_ctx *c) {  // 24 in mode 21, the hop back
    fly_start(c, 0x0609E8B4u, false, 24, 21, 0, {{act::VX, 4, 0xFFFC0000u}, {act::VHEIGHT, 4, 0xFFFD0000u}, {act::AHEIGHT, 4, 0x3000u}});
}
SH2_ENTRY void st193_0609E8EE(sh2_ctx *c) {  // 49 in mode 1, the crouch walk
    fly_start(c, 0x0609E8EEu, false, 49, 1, 1, {{act::VX, 4, 0x18000u}});
}
SH2_ENTRY void st193_0609E97C(sh2_ctx *c) {  // 217 in mode 30, the spray
    fly_start(c, 0x0609E97Cu, false, 217, 30, 0, {TIMER0, CARRY0});
}
SH2_ENTRY void st193_0609E9AC(sh2_ctx *c) {  // 222 in mode 31, the ground shot at 2.5
    fly_start(c, 0x0609E9ACu, true, 222, 31, 0, {{act::VX, 4, 0x28000u}});
}
SH2_ENTRY void st193_0609E9E2(sh2_ctx *c) {  // 223 in mode 31, the ground shot at 4.5
    fly_start(c, 0x0609E9E2u, true, 223, 31, 0, {{act::VX, 4, 0x48000u}});
}
SH2_ENTRY void st193_0609EA18(sh2_ctx *c) {  // 224 in mode 32, the steep dive
    fly_start(c, 0x0609EA18u, true, 224, 32, 0, {{act::AX, 4, 0x2000u}, {act::AHEIGHT, 4, 0xFFFFC000u}, {act::VX, 4, 0x20000u}, {act::VHEIGHT, 4, 0x60000u}});
}
SH2_ENTRY void st193_0609EA60(sh2_ctx *c) {  // 224 in mode 32, the flat dive
    fly_start(c, 0x0609EA60u, true, 224, 32, 0, {{act::AX, 4, 0x2000u}, {act::AHEIGHT, 4, 0xFFFFE000u}, {act::VX, 4, 0x40000u}, {act::VHEIGHT, 4, 0x40000u}});
}
// clang-format on
