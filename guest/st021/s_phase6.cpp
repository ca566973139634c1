// Event phase 6, the arrival of actor slot 8: the group in slots 9 to 13 is halted (each with a
// following effect task), an actor of kind 10 comes in right of the screen, the camera pans to it, the
// party is sent toward it with message 30, it gets command 18, and once it has gone the scene closes
// in phase 7 at step 5.
#include "guest/st021/s_phases.h"
#include "runtime/sh2_inner.h"

using namespace st021_ev;

namespace {

constexpr uint32_t HEAD_RETS[6] = {0x06099E6Eu, 0x06099E82u, 0x06099E96u,
                                   0x06099EA6u, 0x06099EB6u, 0x06099EC6u};

// The effect task that follows a halted actor (handler game_0607D306), in the order of the guest's stores.
void effect_fields(uint32_t t, uint32_t a) {
    wr16(t + act::COLOUR, 5216);
    wr32(t + act::X, rd32(a + act::X));
    wr32(t + act::HEIGHT, 0);
    wr32(t + act::DEPTH, rd32(a + act::DEPTH) - 1);
    wr8(t + act::FACING, rd8(a + act::FACING));
    wr16(t + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr16(t + act::SCALE, rd16(a + act::SCALE));
    wr16(t + 176, 0);
    wr8(t + act::BIT, rd8(a + act::BIT));
    wr8(t + act::SAVED_SIDE, 0);
    wr32(t + obj::PARENT, a);
    wr16(t + act::MODE_TIMER, 48);
}

}  // namespace

namespace {

// Where phase 6 is entered at one of its rows.
enum : uint32_t {
    // 06099EC8: phase 6's head at its seventh command step (actor slot 8).
    P6_SLOT8 = 0x06099EC8u,
};

}  // namespace

SH2_INNER(st021_phase6, 0x06099EC8u)
void st021_phase6(sh2_ctx *c, uint32_t at) {
    uint32_t ev = 0, a = 0, x = 0;
    if (at == P6_SLOT8) goto slot8;
    if (rds8(PHASE) != 6) goto next;
    EV_PARTY_STEPS(c, HEAD_RETS);
slot8:
    EV_SLOT_STEP(c, 8u, 255u, 0x06099ED4u, 40u);
    ev = record(c);
    switch ((int32_t)rds8(ev + STEP)) {
    case 0:
        GCALL(c, game::F_060624B0, 0x06099F36u);
        if (c->r[0] != 0) break;
        wr32(LIMIT_L, 0);
        wr32(LIMIT_R, 0x70000000u);
        if (actor_in(12) == 0 && actor_in(13) == 0 && rd8(k0::DIFFICULTY) != 0) wr8(k0::STORY_MARK_E9, 1);
        wr32(record(c) + TIMER, 16);
        for (set_frame(c, F_WORK, 9); (int32_t)frame(c, F_WORK) <= 13;
             set_frame(c, F_WORK, frame(c, F_WORK) + 1)) {
            a = actor_in(frame(c, F_WORK));
            if (a == 0) continue;
            set_frame(c, F_ACTOR, a);
            wr16(a + act::POINTS, 0xFFFF);
            wr8(a + act::REACTION, 22);
            wr8(a + act::BOX_MASK, 0xFF);
            GCALL_ARGS(c, game::F_0606AA00, 0x06099FD4u, a);
            GCALL_ARGS(c, k0::F_060094F4, 0x06099FDCu, 320u);
            c->r[6] = c->r[0];
            GCALL_ARGS(c, k0::F_06009478, 0x06099FE8u, 176u, 528u, c->r[6], game::F_0607D306);
            set_frame(c, F_TASK, c->r[0]);
            if (c->r[0] == 0) continue;
            effect_fields(c->r[0], frame(c, F_ACTOR));
            wr32(record(c) + TIMER, 96);
        }
        set_step(record(c), 1);
        break;
    case 1:
        if (!timer_done(ev)) break;
        spawn_request(1, 0);
        x = rd32(EDGE_R) + 0x00C00000u;
        GCALL_ARGS(c, game::F_060620F6, 0x0609A110u, 10u, 8u, x, 0u);
        set_frame(c, F_ACTOR, c->r[0]);
        a = c->r[0];
        // Without a new actor the goal is set from the X it was to have.
        if (a != 0) {
            wr8(a + act::ACTION, 1);
            wr8(a + act::FACING, 1);
            x = rd32(a + act::X);
        }
        wr32(record(c) + GOAL, x - 0x00300000u);
        set_step(record(c), 2);
        break;
    case 2:
        if (!at_goal(ev)) break;
        a = actor_in(8);
        set_frame(c, F_ACTOR, a);
        x = rd32(a + act::X);
        for (uint32_t s : {2u, 1u, 0u}) set_param(ev, s, x);
        for (uint32_t s : {2u, 1u, 0u}) set_cmd(ev, s, 2);
        wr32(ev + HALF_GOAL, 0);
        GCALL_ARGS(c, game::F_06064B84, 0x0609A1A4u, 30u);
        set_step(record(c), 3);
        break;
    case 3:
        GCALL(c, game::F_06064C34, 0x0609A1B2u);
        if ((c->r[0] & 0xFFFF) != 0) break;
        ev = record(c);
        set_cmd(ev, 8, 18);
        set_step(ev, 4);
        break;
    case 4:
        if ((int32_t)frame(c, 40) >= 0) break;
        wr8(PHASE, 7);
        set_step(ev, 5);
        break;
    default: break;
    }
next:
    st021_phase5(c, P5_TEST);
}
