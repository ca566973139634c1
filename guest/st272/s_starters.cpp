// The stage's action starters: each restarts the actor's action (the carrying ones first keep the X speed
// in +212) and gives the action byte, the motion mode, the flag byte and the first speeds; the carrying
// ones end by taking the facing from the held pad. One keeps the speeds, one first spends 64 points.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_unit.h"

namespace {

// With no store bits set, set_counted writes none of the speeds, accelerations or the carried
// speed, so the zeros in such a row mean "left alone", not "cleared". A row that wants a zero
// written has to name the bit.
constexpr uint32_t NONE = 0;

// The starters that state no more than a plain setter's row.
const stage_setter SET_0609A0BC{0x0609A0BCu, false, false,          23,   26, 0, 0, 0,
                                0x00006000u, 0,     S_AX | S_CARRY, false};
const stage_setter SET_0609A0EE{0x0609A0EEu, false, false,          220,  27, 0, 0x00080000u, 0,
                                0,           0,     S_VX | S_CARRY, false};
// As a signed word 0xFFFFA000 is -0x6000, so this row mirrors SET_0609A0BC: same motion mode,
// opposite X acceleration.
const stage_setter SET_0609A120{0x0609A120u, false, false,          24,   26, 0, 0, 0,
                                0xFFFFA000u, 0,     S_AX | S_CARRY, false};
// The S_FLOOR bit has no branch in set_counted, so a row that carries it has to go through
// stage_set.
const stage_setter SET_0609A152{0x0609A152u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
const stage_setter SET_0609A1F0{0x0609A1F0u, true, false, 161, 29, 0, 0, 0, 0, 0, NONE, true};
const stage_setter SET_0609A222{0x0609A222u, true, false, 162, 30, 0, 0, 0, 0, 0, NONE, true};
// This row and the next two put 1 in the CROUCH byte; the other rows put 0 there.
const stage_setter SET_0609A254{0x0609A254u, true, false, 168, 31, 1, 0, 0, 0, 0, NONE, true};
const stage_setter SET_0609A286{0x0609A286u, true, false, 169, 32, 1, 0, 0, 0, 0, NONE, true};
const stage_setter SET_0609A2B8{0x0609A2B8u, true, false, 170, 33, 1, 0, 0, 0, 0, NONE, true};
const stage_setter SET_0609A368{0x0609A368u, false, false, 217, 36, 0, 0, 0, 0, 0, S_CARRY, false};
// Height decreases upward, so the negative VHEIGHT starts a rise and the positive AHEIGHT opposes
// it: -0x30000 reaches zero after 16 additions of 0x3000.
const stage_setter SET_0609A3D2{
    0x0609A3D2u,        false, false, 219, 38, 0, 0x000C0000u, 0xFFFD0000u, 0, 0x00003000u,
    S_VX | S_VH | S_AH, false};
const stage_setter SET_0609A40C{0x0609A40Cu, false, false,          221,  39, 0, 0x00060000u, 0,
                                0,           0,     S_VX | S_CARRY, false};
// Same action and mode as SET_0609A40C with twice the X speed, 0xC0000 against 0x60000.
const stage_setter SET_0609A43E{0x0609A43Eu, false, false,          221,  39, 0, 0x000C0000u, 0,
                                0,           0,     S_VX | S_CARRY, false};
// This row and the next two differ only in the AX value, 0, 1 and 2. S_AX stays in the mask here
// although the value is 0.
const stage_setter SET_0609A4A4{0x0609A4A4u, false, false, 222, 40, 0, 0, 0, 0, 0, S_AX | S_CARRY, false};
const stage_setter SET_0609A4D4{0x0609A4D4u, false, false, 222, 40, 0, 0, 0, 1, 0, S_AX | S_CARRY, false};
const stage_setter SET_0609A506{0x0609A506u, false, false, 222, 40, 0, 0, 0, 2, 0, S_AX | S_CARRY, false};

// The starters that also clear the motion counter +180 right after the flag byte: a setter's row with
// that store. Only as the last statement of an entry.
const stage_setter SET_0609A186{0x0609A186u, true, false, 160, 28, 0, 0, 0, 0, 0, NONE, true};
// The acceleration opposes the speed: 0xFFFFC000 is -0x4000, and 32 additions of it bring 0x80000
// down to zero.
const stage_setter SET_0609A32C{
    0x0609A32Cu, false, false, 216, 35, 0, 0x00080000u, 0, 0xFFFFC000u, 0, S_VX | S_AX | S_CARRY, false};
// VHEIGHT is -0x80000, a rise that 32 additions of 0x4000 cancel, while VX stays constant because
// S_AX is absent.
const stage_setter SET_0609A394{
    0x0609A394u,        false, false, 218, 37, 0, 0x00020000u, 0xFFF80000u, 0, 0x00004000u,
    S_VX | S_VH | S_AH, false};
// Runs a row in a fixed order: keep the X speed if asked, restart the action, clear the motion,
// then store the row's values. The stores come last because the clearing call would wipe speeds
// written before it.
void set_counted(sh2_ctx *c, const stage_setter &k) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    // The X speed has to be kept before the motion is cleared below. Rows with carry_first also
    // leave out S_CARRY, which would zero the kept value again.
    if (k.carry_first) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C62E, k.entry + 0x0Au);
    }
    c->r[4] = c->r[14];
    // The last argument is the guest return address, and the extra carry call moves it on by 8
    // bytes. For 0609A186, which carries, the three calls return to 0609A190, 0609A198 and
    // 0609A1A0; for 0609A32C, which does not, the two return to 0609A336 and 0609A33E.
    GCALL(c, game::F_0606C5F0, k.entry + (k.carry_first ? 0x12u : 0x0Au));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, k.entry + (k.carry_first ? 0x1Au : 0x12u));
    // Reloaded after the last call so that R4 still holds the actor at the facing jump, when R14
    // has already been given back to the caller.
    c->r[4] = c->r[14];
    {
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, k.action);
        wr8(a + act::MOTION, k.motion);
        wr8(a + act::CROUCH, k.stance);
        // A 16-bit store made whatever the mask says; it is what sets these rows apart from the
        // plain ones.
        wr16(a + act::MODE_TIMER, 0);
        if (k.stores & S_VX) wr32(a + act::VX, k.vx);
        if (k.stores & S_VH) wr32(a + act::VHEIGHT, k.vheight);
        if (k.stores & S_AX) wr32(a + act::AX, k.ax);
        if (k.stores & S_AH) wr32(a + act::AHEIGHT, k.aheight);
        if (k.stores & S_CARRY) wr32(a + act::CARRY, 0);
    }
    // The frame is popped before the jump, so the facing routine returns straight to the starter's
    // caller.
    pop_saves(c, STAGE_SETTER_SAVES);
    if (k.face) GJUMP(c, game::F_0606C66E);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st272_0609A0BC(sh2_ctx *c) {
    stage_set(c, SET_0609A0BC, false);
}
SH2_ENTRY void st272_0609A0EE(sh2_ctx *c) {
    stage_set(c, SET_0609A0EE, false);
}
SH2_ENTRY void st272_0609A120(sh2_ctx *c) {
    stage_set(c, SET_0609A120, false);
}
SH2_ENTRY void st272_0609A152(sh2_ctx *c) {
    stage_set(c, SET_0609A152, false);
}
SH2_ENTRY void st272_0609A186(sh2_ctx *c) {
    set_counted(c, SET_0609A186);
}
SH2_ENTRY void st272_0609A1F0(sh2_ctx *c) {
    stage_set(c, SET_0609A1F0, false);
}
SH2_ENTRY void st272_0609A222(sh2_ctx *c) {
    stage_set(c, SET_0609A222, false);
}
SH2_ENTRY void st272_0609A254(sh2_ctx *c) {
    stage_set(c, SET_0609A254, false);
}
SH2_ENTRY void st272_0609A286(sh2_ctx *c) {
    stage_set(c, SET_0609A286, false);
}
SH2_ENTRY void st272_0609A2B8(sh2_ctx *c) {
    stage_set(c, SET_0609A2B8, false);
}

// 0609A2EA: action 178 in mode 34, flag 0, the speeds and accelerations kept.
SH2_ENTRY void st272_0609A2EA(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    // Only the restart is called. Leaving out F_0606C612, which clears the motion, is what lets
    // the speeds survive.
    GCALL(c, game::F_0606C5F0, 0x0609A2F4u);
    wr8(c->r[14] + act::ACTION, 178);
    wr8(c->r[14] + act::MOTION, 34);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

SH2_ENTRY void st272_0609A32C(sh2_ctx *c) {
    set_counted(c, SET_0609A32C);
}
SH2_ENTRY void st272_0609A368(sh2_ctx *c) {
    stage_set(c, SET_0609A368, false);
}
SH2_ENTRY void st272_0609A394(sh2_ctx *c) {
    set_counted(c, SET_0609A394);
}
SH2_ENTRY void st272_0609A3D2(sh2_ctx *c) {
    stage_set(c, SET_0609A3D2, false);
}
SH2_ENTRY void st272_0609A40C(sh2_ctx *c) {
    stage_set(c, SET_0609A40C, false);
}
SH2_ENTRY void st272_0609A43E(sh2_ctx *c) {
    stage_set(c, SET_0609A43E, false);
}
SH2_ENTRY void st272_0609A4A4(sh2_ctx *c) {
    stage_set(c, SET_0609A4A4, false);
}
SH2_ENTRY void st272_0609A4D4(sh2_ctx *c) {
    stage_set(c, SET_0609A4D4, false);
}
SH2_ENTRY void st272_0609A506(sh2_ctx *c) {
    stage_set(c, SET_0609A506, false);
}

// 0609A538: 64 points spent, or nothing changes; then action 223 in mode 41, flag 0, +212 cleared.
SH2_ENTRY void st272_0609A538(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609A544u, c->r[14], 64u);
    // Only the low byte of R0 counts, and zero means the points were spent. Any other value skips
    // the whole block, so the actor's current action goes on without a restart.
    if ((c->r[0] & 0xFFu) == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A550u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609A558u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 223);
        wr8(c->r[14] + act::MOTION, 41);
        wr8(c->r[14] + act::CROUCH, 0);
        wr32(c->r[14] + act::CARRY, 0);
    }
    // Both outcomes meet here, since the frame was pushed before the points were tried.
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}
