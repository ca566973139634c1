// The charger kind's action setters: each resets the actor's action fields through GAME.BIN, mostly
// clears its motion, then writes the action, one of the kind's motion modes 26 to 33, the stance byte
// 0 and the action's own field. The four special actions first spend gauge points and start nothing
// when the gauge does not hold enough. The depth-plane change picks the next depth line (0, 96.0 and
// 192.0) one step deeper, wrapping, or one step back with any of the held bits 0x8020.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

// 0609D5C0: R14 popped, return (the exit of 0609D59C).
SH2_SAME(0x0609D5C0, vs_06092A9C)

namespace {

const sh2_saves &S = st072::SAVES_0609D402;
constexpr uint32_t LINE_0 = 0, LINE_1 = 0x00600000u, LINE_2 = 0x00C00000u;  // the depth lines
constexpr uint32_t BACK = 0x8020u;  // held: the plane change goes one line back

enum field : uint8_t { NONE, VX, VARIANT, LINE };

struct setter {
    uint32_t entry;
    uint16_t cost;  // gauge points spent first; 0 = none
    bool clear;     // the motion longwords cleared too
    uint8_t action, motion;
    field extra;
    uint32_t value;
};

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// 0609D4C8: the line of the plane change (R3 = the held word, R4 = the depth, R5 = 192.0, R6 = 96.0,
// R7 = 0, R14 = the actor; the frame pushed); a depth off the lines writes nothing.
void line(sh2_ctx *c) {
    if ((c->r[3] & BACK) != 0) {
        wr32(c->r[14] + act::MOTION_WORD, c->r[5]);
    } else if (c->r[4] == 0) {
        wr32(c->r[14] + act::MOTION_WORD, c->r[6]);
    } else if (c->r[4] == c->r[6]) {
        wr32(c->r[14] + act::MOTION_WORD, c->r[5]);
    } else if (c->r[4] == c->r[5]) {
        wr32(c->r[14] + act::MOTION_WORD, c->r[7]);
    }
    done(c);
}

// The plane change's target line by the depth and the held word.
void plane_line(sh2_ctx *c) {
    c->r[3] = rd16(c->r[14] + act::HELD);
    c->r[4] = rd32(c->r[14] + act::DEPTH);
    c->r[5] = LINE_2;
    c->r[6] = LINE_1;
    c->r[7] = LINE_0;
    const bool back = (c->r[3] & BACK) != 0;
    if (c->r[4] == LINE_0) return line(c);
    if (c->r[4] == LINE_1) wr32(c->r[14] + act::MOTION_WORD, back ? LINE_0 : LINE_2);
    if (c->r[4] == LINE_2) wr32(c->r[14] + act::MOTION_WORD, back ? LINE_1 : LINE_0);
    done(c);
}

// R14 = the actor (pushed with PR). The calls return inside the setter: the spending to entry + 0x0C,
// the resets to entry + 0x14 and + 0x1A (+ 0x0A and + 0x10 without the spending).
void set(sh2_ctx *c, const setter &s) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    uint32_t ret = s.entry + 0x0Au;
    if (s.cost != 0) {  // R4 is still the actor
        c->r[5] = s.cost;
        GCALL(c, game::F_0606D428, s.entry + 0x0Cu);
        if ((c->r[0] & 0xFFu) != 0) return done(c);
        ret = s.entry + 0x14u;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, ret);
    if (s.clear) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, ret + 6);
    }
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, s.action);
    wr8(a + act::MOTION, s.motion);
    wr8(a + act::CROUCH, 0);
    switch (s.extra) {
    case VX: wr32(a + act::VX, s.value); break;
    case VARIANT: wr32(a + act::AX, s.value); break;
    case LINE: return plane_line(c);
    case NONE: break;
    }
    done(c);
}

}  // namespace

// 0609D402: action 23, motion mode 26, 96.0 forward (the step of mode 26).
SH2_ENTRY void st072_0609D402(sh2_ctx *c) {
    set(c, {0x0609D402u, 0, true, 23, 26, VX, 0x00600000u});
}
// 0609D430: action 24, motion mode 26, 96.0 back.
SH2_ENTRY void st072_0609D430(sh2_ctx *c) {
    set(c, {0x0609D430u, 0, true, 24, 26, VX, 0xFFA00000u});
}
// 0609D45E: action 50, motion mode 27, the depth line to move to in +156.
SH2_ENTRY void st072_0609D45E(sh2_ctx *c) {
    set(c, {0x0609D45Eu, 0, true, 50, 27, LINE, 0});
}
SH2_ENTRY void st072_0609D4C8(sh2_ctx *c) {
    line(c);
}
// 0609D530: action 216, motion mode 28, the charge (its counter +156 and selector +152 cleared).
SH2_ENTRY void st072_0609D530(sh2_ctx *c) {
    set(c, {0x0609D530u, 0, true, 216, 28, NONE, 0});
}
// 0609D558, 0609D57A: action 160 in motion mode 29 or 30, the release; the motion is kept.
SH2_ENTRY void st072_0609D558(sh2_ctx *c) {
    set(c, {0x0609D558u, 0, false, 160, 29, NONE, 0});
}
SH2_ENTRY void st072_0609D57A(sh2_ctx *c) {
    set(c, {0x0609D57Au, 0, false, 160, 30, NONE, 0});
}
// 0609D59C: action 168, motion mode 31.
SH2_ENTRY void st072_0609D59C(sh2_ctx *c) {
    set(c, {0x0609D59Cu, 0, true, 168, 31, NONE, 0});
}
// 0609D5C4: 16 gauge points, action 218, motion mode 32.
SH2_ENTRY void st072_0609D5C4(sh2_ctx *c) {
    set(c, {0x0609D5C4u, 16, true, 218, 32, NONE, 0});
}
// 0609D5FA, 0609D634, 0609D688: 32 gauge points, action 217, motion mode 33, variant 0, 1 or 2 in +148.
SH2_ENTRY void st072_0609D5FA(sh2_ctx *c) {
    set(c, {0x0609D5FAu, 32, true, 217, 33, VARIANT, 0});
}
SH2_ENTRY void st072_0609D634(sh2_ctx *c) {
    set(c, {0x0609D634u, 32, true, 217, 33, VARIANT, 1});
}
SH2_ENTRY void st072_0609D688(sh2_ctx *c) {
    set(c, {0x0609D688u, 32, true, 217, 33, VARIANT, 2});
}
