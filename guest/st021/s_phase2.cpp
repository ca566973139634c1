// Event phase 2: an actor of kind 14 comes in right of the screen in slot 7 and three of kind 20 in
// slots 16 to 18, messages 8 to 10; when slot 7 is empty again the camera comes back, party members 1
// and 2 get their last command and the phase ends (phase byte 0).
#include "guest/st021/s_phases.h"
#include "runtime/sh2_inner.h"

using namespace st021_ev;

namespace {

constexpr uint32_t HEAD_RETS[6] = {0x0609ADB0u, 0x0609ADC2u, 0x0609ADD4u,
                                   0x0609ADE2u, 0x0609ADF0u, 0x0609ADFEu};

// The queue head's low 16 bits, sign-extended.
int32_t head_message(const sh2_ctx *c) {
    return (int32_t)sx16(c->r[0]);
}

}  // namespace

namespace {

// Where phase 2 is entered at one of its rows.
enum : uint32_t {
    // 0609B03E: phase 2's step 4 (a target of the step dispatch).
    P2_STEP4 = 0x0609B03Eu,
    // 0609B0E4: the tail of phase 2's step 6 (timer 16, step 7), R0 = 96 (the record's frame word).
    P2_STEP6_END = 0x0609B0E4u,
};

}  // namespace

SH2_INNER(st021_phase2, 0x0609B03Eu, 0x0609B0E4u)
void st021_phase2(sh2_ctx *c, uint32_t at) {
    uint32_t ev = 0, a = 0;
    switch (at) {
    case P2_TEST: break;
    case P2_STEP4: goto step4;
    case P2_STEP6_END: goto step6_end;
    }
    if (rds8(PHASE) != 2) goto next;
    EV_PARTY_STEPS(c, HEAD_RETS);
    EV_SLOT_STEP(c, 7u, 255u, 0x0609AE0Au, 44u);
    EV_SLOT_STEP_DROP(c, 16u, 255u, 0x0609AE16u);
    EV_SLOT_STEP_DROP(c, 17u, 255u, 0x0609AE20u);
    EV_SLOT_STEP_DROP(c, 18u, 255u, 0x0609AE2Au);
    ev = record(c);
    switch ((int32_t)rds8(ev + STEP)) {
    case 0:
        GCALL(c, game::F_060624B0, 0x0609AE96u);
        if (c->r[0] != 0) break;
        wr32(LIMIT_R, rd32(EDGE_R) + 0x03800000u);
        spawn_request(1, 0);
        GCALL_ARGS(c, game::F_060620F6, 0x0609AECEu, 14u, 7u, rd32(EDGE_R) + 0x01000000u, 0x00600000u);
        set_frame(c, F_ACTOR, c->r[0]);
        // The new actor is used without a test, as the guest does.
        a = frame(c, F_ACTOR);
        wr8(a + act::FACING, 1);
        ev = record(c);
        for (uint32_t s : {0u, 1u, 2u}) set_param(ev, s, rd32(ev + GOAL));
        wr32(ev + SAVED_GOAL, rd32(ev + GOAL));
        for (uint32_t s : {2u, 1u, 0u}) set_cmd(ev, s, 8);
        wr32(ev + GOAL, (uint32_t)((int32_t)(rd32(a + act::X) + 0x00800000u + rd32(ev + GOAL)) / 2));
        set_step(ev, 2);
        break;
    case 2:
        if (!at_goal(ev)) break;
        GCALL_ARGS(c, game::F_06064B84, 0x0609AF62u, 8u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609AF68u, 9u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609AF6Eu, 10u);
        spawn_request(3, 0x1009);
        GCALL_ARGS(c, game::F_060620F6, 0x0609AF8Cu, 20u, 16u, 0u, 0x00600000u);
        GCALL_ARGS(c, game::F_060620F6, 0x0609AF98u, 20u, 17u, 0u, 0x00600000u);
        GCALL_ARGS(c, game::F_060620F6, 0x0609AFA4u, 20u, 18u, 0u, 0x00600000u);
        ev = record(c);
        for (uint32_t s : {18u, 17u, 16u}) set_cmd(ev, s, 4);
        wr32(ev + TIMER, 0);
        set_step(ev, 3);
        break;
    case 3:
        GCALL(c, game::F_06064C34, 0x0609B00Au);
        if (head_message(c) == 8) break;
        ev = record(c);
        set_param(ev, 16, 1);
        set_cmd(ev, 16, 14);
        set_cmd(ev, 7, 16);
        set_step(ev, 4);
        break;
    case 4:
    step4:
        GCALL(c, game::F_06064C34, 0x0609B044u);
        if (head_message(c) == 9) break;
        a = actor_in(16);
        set_frame(c, F_ACTOR, a);
        if (rd8(a + act::ACTION) != STANDING) break;
        ev = record(c);
        set_param(ev, 17, 8);
        set_param(ev, 18, 64);
        set_cmd(ev, 18, 14);
        set_cmd(ev, 17, 14);
        wr32(ev + TIMER, 128);
        set_step(ev, 5);
        break;
    case 5:
        if (!timer_done(ev)) break;
        GCALL_ARGS(c, game::F_06064BAA, 0x0609B0B4u, 0u);
        ev = record(c);
        set_param(ev, 7, 0);
        set_cmd(ev, 7, 17);
        set_step(ev, 6);
        break;
    case 6:
        if ((int32_t)frame(c, 44) >= 0) break;
        wr32(ev + GOAL, rd32(ev + SAVED_GOAL));
        c->r[0] = F_RECORD;
    step6_end:
        ev = rd32(c->r[15] + c->r[0]);
        wr32(ev + TIMER, 16);
        set_step(ev, 7);
        break;
    case 7:
        GCALL(c, game::F_060624B0, 0x0609B0FCu);
        if (c->r[0] != 0) break;
        ev = record(c);
        if (!at_goal(ev) || !timer_done(ev)) break;
        set_cmd(ev, 2, 20);
        set_cmd(ev, 1, 20);
        set_step(ev, 8);
        break;
    case 8:
        GCALL(c, game::F_06064C34, 0x0609B15Au);
        if ((c->r[0] & 0xFFFF) != 0) break;
        wr8(PHASE, 0);
        GCALL_ARGS(c, game::F_060625CC, 0x0609B170u, record(c));
        set_step(record(c), 9);
        break;
    default: break;
    }
next:
    st021_phase1(c, P1_TEST);
}
