// Event phase 4, the group: the music fades out, a group of six actors is set up around the camera
// goal with fixed scroll limits and CD-DA track 4, the actors of slots 12 and 13 are brought forward in
// turn, the group gets its next commands while the camera goes back, and when every fixed party actor
// is idle and the slot-7 actor stands the phase hands the actors back (phase byte 0).
#include "guest/st021/s_phases.h"
#include "runtime/sh2_inner.h"

using namespace st021_ev;

namespace {

constexpr uint32_t HEAD_RETS[6] = {0x0609A4EEu, 0x0609A502u, 0x0609A516u,
                                   0x0609A526u, 0x0609A536u, 0x0609A546u};

// The two actors of slots 12 and 13: no link, on no side.
void loose_actor(uint32_t a) {
    wr32(a + 12, 0);
    wr8(a + act::SIDE, 0xFF);
    wr8(a + act::SAVED_SIDE, 0xFF);
}

}  // namespace

namespace {

// Where phase 4 is entered at one of its rows.
enum : uint32_t {
    // 0609A860: the end of phase 4's step 2, R0 = 92 (the frame word of the slot-13 actor), R1 = -128.0,
    // R3 = the record.
    P4_STEP2_END = 0x0609A860u,
};

}  // namespace

SH2_INNER(st021_phase4, 0x0609A860u)
void st021_phase4(sh2_ctx *c, uint32_t at) {
    uint32_t ev = 0, a = 0, level = 0;
    if (at == P4_STEP2_END) goto step2_end;
    if (rds8(PHASE) != 4) goto next;
    EV_PARTY_STEPS(c, HEAD_RETS);
    EV_SLOT_STEP(c, 7u, 255u, 0x0609A554u, 36u);
    EV_SLOT_STEP(c, 9u, 255u, 0x0609A562u, 32u);
    EV_SLOT_STEP(c, 10u, 255u, 0x0609A570u, 28u);
    EV_SLOT_STEP(c, 11u, 255u, 0x0609A57Eu, 24u);
    EV_SLOT_STEP(c, 12u, 255u, 0x0609A58Cu, 20u);
    EV_SLOT_STEP(c, 13u, 255u, 0x0609A59Au, 16u);
    ev = record(c);
    switch ((int32_t)rds8(ev + STEP)) {
    case 0:
        if ((int32_t)rd32(ev + TIMER) > 0) {
            level = shar(rd32(ev + TIMER), 4);
            set_frame(c, F_WORK, level);
            GCALL_ARGS(c, k0::F_060086D4, 0x0609A612u, level, level);
            if (!timer_done(record(c))) break;
            GCALL(c, k0::F_060089BA, 0x0609A62Au);
        }
        GCALL(c, game::F_060624B0, 0x0609A630u);
        if (c->r[0] != 0) break;
        wr8(REQ_FLAGS, 0);
        wr8(REQ_LEVEL, 15);
        wr16(REQ_SUBTASK, 12);
        GCALL_ARGS(c, game::F_060620F6, 0x0609A65Eu, 30u, 7u, rd32(record(c) + GOAL) + 0x02000000u,
                   0x00600000u);
        set_frame(c, F_ACTOR, c->r[0]);
        if (c->r[0] != 0) wr8(c->r[0] + act::FACING, 1);
        wr8(REQ_LEVEL, 5);
        wr16(REQ_SUBTASK, 0);
        GCALL_ARGS(c, game::F_060620F6, 0x0609A68Cu, 15u, 9u, rd32(record(c) + GOAL) + 0x01500000u,
                   0x00600000u);
        GCALL_ARGS(c, game::F_060620F6, 0x0609A6A0u, 15u, 10u, rd32(record(c) + GOAL) + 0x01800000u, 0u);
        GCALL_ARGS(c, game::F_060620F6, 0x0609A6B4u, 15u, 11u, rd32(record(c) + GOAL) + 0x01800000u,
                   0x00C00000u);
        wr8(REQ_LEVEL, 10);
        GCALL_ARGS(c, game::F_060620F6, 0x0609A6D4u, 23u, 12u, rd32(record(c) + GOAL) - 0x01500000u,
                   0x00600000u);
        set_frame(c, F_ACTOR, c->r[0]);
        if (c->r[0] != 0) loose_actor(c->r[0]);
        GCALL_ARGS(c, game::F_060620F6, 0x0609A704u, 23u, 13u, rd32(record(c) + GOAL) + 0x01500000u,
                   0x00600000u);
        set_frame(c, F_ACTOR, c->r[0]);
        if (c->r[0] != 0) {
            loose_actor(c->r[0]);
            wr8(c->r[0] + act::FACING, 1);
        }
        ev = record(c);
        for (uint32_t s : {11u, 10u, 9u, 7u}) set_cmd(ev, s, 5);
        if ((int32_t)rd32(ev + GOAL) < 0x01800000) wr32(ev + GOAL, 0x01800000u);
        wr32(ev + SAVED_GOAL, rd32(ev + GOAL));
        wr32(ev + HALF_GOAL, 0);
        wr32(LIMIT_L, rd32(ev + GOAL) - 0x01800000u);
        wr32(LIMIT_R, rd32(ev + GOAL) + 0x01800000u);
        GCALL_ARGS(c, k0::F_06008714, 0x0609A7D2u, 4u, 15u);
        set_step(record(c), 1);
        break;
    case 1:
        set_param(ev, 12, 0);
        set_cmd(ev, 12, 24);
        a = actor_in(12);
        set_frame(c, F_ACTOR, a);
        // An empty slot 12 leaves the camera goal as it is.
        if (a != 0) wr32(ev + GOAL, rd32(a + act::X) + 0x00800000u);
        set_step(ev, 2);
        break;
    case 2:
        if (frame(c, 20) != 1) break;
        set_param(ev, 13, 0);
        set_cmd(ev, 13, 24);
        set_frame(c, F_ACTOR, actor_in(13));
        for (uint32_t s : {11u, 10u, 9u, 7u}) set_cmd(ev, s, 27);
        c->r[0] = F_ACTOR;
        c->r[1] = 0xFF800000u;
        c->r[3] = ev;
    step2_end:
        // The goal 128.0 left of the slot-13 actor (left alone when the slot is empty).
        a = rd32(c->r[15] + c->r[0]);
        if (a != 0) wr32(c->r[3] + GOAL, rd32(a + act::X) + c->r[1]);
        set_step(c->r[3], 3);
        break;
    case 3:
        if (frame(c, 16) != 1) break;
        set_cmd(ev, 9, 28);
        for (uint32_t s : {11u, 10u, 7u}) set_cmd(ev, s, 1);
        for (uint32_t s : {2u, 1u, 0u}) set_cmd(ev, s, 30);
        wr32(ev + GOAL, rd32(ev + SAVED_GOAL));
        wr32(ev + TIMER, 48);
        set_step(ev, 4);
        break;
    case 4:
        if (!at_goal(ev) || !timer_done(ev)) break;
        set_cmd(ev, 7, 29);
        wr32(ev + TIMER, 8);
        set_step(ev, 5);
        break;
    case 5:
        GCALL(c, game::F_060624B0, 0x0609A948u);
        if (c->r[0] != 0) break;
        a = actor_in(7);
        set_frame(c, F_ACTOR, a);
        if (a == 0 || rd8(a + act::ACTION) != STANDING || !timer_done(record(c))) break;
        wr8(PHASE, 0);
        GCALL_ARGS(c, game::F_060625CC, 0x0609A97Eu, record(c));
        GCALL_ARGS(c, game::F_06061B94, 0x0609A988u, frame(c, F_ACTOR));
        set_frame(c, F_DISPLAY, c->r[0]);
        if (c->r[0] != 0) wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFD);
        a = frame(c, F_ACTOR);
        wr8(a + act::CAMERA_MARK, 1);
        wr8(a + act::LIMITS, 0);
        ev = record(c);
        wr32(ev + TIMER, 112);
        set_step(ev, 6);
        break;
    default: break;
    }
next:
    st021_phase3(c, P3_TEST);
}
