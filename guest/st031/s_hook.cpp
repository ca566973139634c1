// The stage's frame hook, called by GAME.BIN's system task with R4 = its record: three colours cycled
// through the overlay's eight-colour table, then, once, the scroll trigger when the camera has passed
// X 6144.0 (the end request, the next stage 6, or 5 when the players stand on the 192.0 plane).
// Frame: R14, R13, R12, R11, PR, then the record; R11 = the colour table, R12 = the frame counter's
// address, R13 = 15, R14 = the colour loader.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE = 10;                 // u8 of the system task's record: 2 once the trigger fired
constexpr uint32_t PLANE = 0x00C00000u;       // the depth of the plane the players end on
constexpr uint32_t SCROLL_END = 0x18000000u;  // the camera X past which the trigger fires

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st031::SAVES_060994A4);
    RTS(c);
}

// The depth test of the actor in table slot k: on the plane, or (for slots 1 and 2) no actor.
bool on_plane(uint32_t k) {
    const uint32_t a = rd32(k0::STORY_ACTORS + 4 * k);
    return (k != 0 && a == 0) || rd32(a + act::DEPTH) == PLANE;
}

// From the trigger test on: R1 = the camera X's address, R3 = the X past which it fires.
void trigger(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[1]) <= (int32_t)c->r[3]) {
        leave(c);
        return;
    }
    if (rd8(k0::DIFFICULTY) != 0) {
        wr8(k0::SCROLL_MARK_B, 1);
        wr8(k0::SCROLL_MARK_A, 1);
    }
    wr8(k0::STORY_END, 0xFF);
    wr8(k0::STORY_NEXT, 6);
    wr8(rd32(c->r[15]) + DONE, 2);
    if (on_plane(0) && on_plane(1) && on_plane(2)) wr8(k0::STORY_NEXT, 5);
    leave(c);
}

// The colour steps from the first copy on (R4 = its index, R5 = its colour entry, R6 = 0), then the
// trigger.
void colours(sh2_ctx *c) {
    c->r[4] = c->r[11] + (c->r[4] << 1);
    GCALL(c, c->r[14], 0x060994CCu);
    c->r[4] = c->r[11] + ((((rd32(c->r[12]) + 4) & c->r[13]) >> 1) << 1);
    c->r[5] = 729;
    c->r[6] = 0;
    GCALL(c, c->r[14], 0x060994E2u);
    c->r[4] = c->r[11] + ((((rd32(c->r[12]) + 7) & c->r[13]) >> 1) << 1);
    c->r[5] = 730;
    c->r[6] = 0;
    GCALL(c, c->r[14], 0x060994F8u);
    if (rd8(rd32(c->r[15]) + DONE) != 0) {
        leave(c);
        return;
    }
    c->r[1] = game::CAMERA_X;
    c->r[3] = SCROLL_END;
    trigger(c);
}

}  // namespace

SH2_ENTRY void st031_060994A4(sh2_ctx *c) {
    push_saves(c, st031::SAVES_060994A4);
    push(c, c->r[4]);
    c->r[11] = st031::CYCLE;
    c->r[12] = k0::STORY_FRAMES;
    c->r[13] = 15;
    c->r[14] = game::F_06063B00;
    c->r[4] = (rd32(c->r[12]) & c->r[13]) >> 1;
    c->r[5] = 724;
    c->r[6] = 0;
    colours(c);
}
SH2_ENTRY void st031_060994C4(sh2_ctx *c) {
    colours(c);
}
SH2_ENTRY void st031_060994FE(sh2_ctx *c) {
    trigger(c);
}
