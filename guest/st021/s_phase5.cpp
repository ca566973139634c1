// Event phase 5, the arrival of actor slot 7: an actor of kind 14 comes in right of the screen, the
// party is sent toward it and the camera pans to it, message 21, command 22 for it, and once it has
// gone and 64 more frames have passed the camera goal comes back and the scene closes in phase 7 at
// step 5.
#include "guest/st021/s_phases.h"
#include "runtime/sh2_inner.h"

using namespace st021_ev;

namespace {

constexpr uint32_t HEAD_RETS[6] = {0x0609A220u, 0x0609A234u, 0x0609A248u,
                                   0x0609A258u, 0x0609A268u, 0x0609A278u};

}  // namespace

namespace {

// Where phase 5 is entered at one of its rows.
enum : uint32_t {
    // 0609A488: phase 5's step 3 after its dispatch, R2 = slot 7's command-step result of this frame.
    P5_COUNTDOWN = 0x0609A488u,
};

}  // namespace

SH2_INNER(st021_phase5, 0x0609A488u)
void st021_phase5(sh2_ctx *c, uint32_t at) {
    uint32_t ev = 0, a = 0, x = 0;
    if (at == P5_COUNTDOWN) goto countdown;
    if (rds8(PHASE) != 5) goto next;
    EV_PARTY_STEPS(c, HEAD_RETS);
    EV_SLOT_STEP(c, 7u, 255u, 0x0609A286u, 44u);
    ev = record(c);
    switch ((int32_t)rds8(ev + STEP)) {
    case 0:
        GCALL(c, game::F_060624B0, 0x0609A2DAu);
        if (c->r[0] != 0) break;
        spawn_request(1, 0);
        x = rd32(EDGE_R) + 0x01000000u;
        GCALL_ARGS(c, game::F_060620F6, 0x0609A304u, 14u, 7u, x, 0u);
        set_frame(c, F_ACTOR, c->r[0]);
        a = c->r[0];
        // Without a new actor the party and the camera go to the X it was to have.
        if (a != 0) {
            wr8(a + act::FACING, 1);
            x = rd32(a + act::X);
        }
        ev = record(c);
        for (int i = 5; i >= 0; --i) set_param(ev, party_slot((uint32_t)i), x);
        for (int i = 5; i >= 0; --i) set_cmd(ev, party_slot((uint32_t)i), 2);
        wr32(ev + SAVED_GOAL, rd32(ev + GOAL));
        wr32(LIMIT_R, rd32(EDGE_R) + 0x02800000u);
        wr32(ev + GOAL, x - 0x00400000u);
        set_step(ev, 1);
        break;
    case 1:
        if (!at_goal(ev)) break;
        GCALL_ARGS(c, game::F_06064B84, 0x0609A402u, 21u);
        set_step(record(c), 2);
        break;
    case 2:
        GCALL(c, game::F_06064C34, 0x0609A45Au);
        if ((c->r[0] & 0xFFFF) != 0) break;
        ev = record(c);
        set_param(ev, 7, 0);
        set_cmd(ev, 7, 22);
        wr32(ev + TIMER, 64);
        set_step(ev, 3);
        break;
    case 3:
        c->r[2] = frame(c, 44);
    countdown:
        // Counts only in frames in which slot 7 is empty (its command step gave a negative result).
        if ((int32_t)c->r[2] >= 0) break;
        ev = record(c);
        if (!timer_done(ev)) break;
        wr32(ev + GOAL, rd32(ev + SAVED_GOAL));
        set_step(ev, 4);
        break;
    case 4:
        if (!at_goal(ev)) break;
        wr8(PHASE, 7);
        set_step(ev, 5);
        break;
    default: break;
    }
next:
    st021_phase4(c, P4_TEST);
}
