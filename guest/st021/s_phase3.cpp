// Event phase 3, the passing group: the camera goal moves past the widened right scroll limit, where
// the actors of slots 7 and 8 and a group of three (slots 12 to 14) are created; messages 16 to 20, the
// slot-8 actor leaves, the group is sent to the left scroll limit while the camera comes back, and when
// the slot-7 actor has gone too the phase ends (phase byte 0).
#include "guest/st021/s_phases.h"
#include "runtime/sh2_inner.h"

using namespace st021_ev;

namespace {

constexpr uint32_t HEAD_RETS[6] = {0x0609A9D4u, 0x0609A9E8u, 0x0609A9FCu,
                                   0x0609AA0Cu, 0x0609AA1Cu, 0x0609AA2Cu};

}  // namespace

namespace {

// Where phase 3 is entered at one of its rows.
enum : uint32_t {
    // 0609AC00: phase 3's last spawn (slot 14): R2 = the spawner, R3 = -96.0, R5 = 14, R6 = the camera
    // goal, R7 = 192.0.
    P3_LAST_SPAWN = 0x0609AC00u,
    // 0609AC66: phase 3's step 1 on its camera test, T = the camera at its goal.
    P3_MESSAGES = 0x0609AC66u,
    // 0609AD0C: phase 3's step 4 once the queue is empty, R1 = R2 = R3 = the record, R8 = slot 14's
    // command byte offset.
    P3_SEND_GROUP = 0x0609AD0Cu,
    // 0609AD60: phase 3's step store, R0 = the next step, R3 = the record.
    P3_STORE_STEP = 0x0609AD60u,
};

}  // namespace

SH2_INNER(st021_phase3, 0x0609AC00u, 0x0609AC66u, 0x0609AD0Cu, 0x0609AD60u)
void st021_phase3(sh2_ctx *c, uint32_t at) {
    uint32_t ev = 0, g = 0;
    switch (at) {
    case P3_TEST: break;
    case P3_LAST_SPAWN: goto last_spawn;
    case P3_MESSAGES: goto messages;
    case P3_SEND_GROUP: goto send_group;
    case P3_STORE_STEP: goto store_step;
    }
    if (rds8(PHASE) != 3) goto next;
    EV_PARTY_STEPS(c, HEAD_RETS);
    EV_SLOT_STEP(c, 7u, 255u, 0x0609AA3Au, 44u);
    EV_SLOT_STEP(c, 8u, 255u, 0x0609AA48u, 40u);
    EV_SLOT_STEP_DROP(c, 12u, 255u, 0x0609AA56u);
    EV_SLOT_STEP_DROP(c, 13u, 255u, 0x0609AA62u);
    EV_SLOT_STEP_DROP(c, 14u, 255u, 0x0609AA6Eu);
    ev = record(c);
    switch ((int32_t)rds8(ev + STEP)) {
    case 0:
        GCALL(c, game::F_060624B0, 0x0609AAECu);
        if (c->r[0] != 0) break;
        ev = record(c);
        g = rd32(ev + GOAL);
        for (uint32_t s : {2u, 1u, 0u}) set_param(ev, s, g);
        wr32(ev + SAVED_GOAL, g);
        for (uint32_t s : {2u, 1u, 0u}) set_cmd(ev, s, 8);
        wr32(ev + GOAL, rd32(LIMIT_R) + 0x02000000u);
        wr32(ev + HALF_GOAL, 0);
        wr32(LIMIT_R, rd32(LIMIT_R) + 0x03000000u);
        spawn_request(1, 0);
        GCALL_ARGS(c, game::F_060620F6, 0x0609AB76u, 14u, 7u, rd32(record(c) + GOAL) - 0x00200000u,
                   0x00600000u);
        set_frame(c, F_ACTOR2, c->r[0]);
        GCALL_ARGS(c, game::F_060620F6, 0x0609AB90u, 10u, 8u, rd32(record(c) + GOAL) + 0x00800000u,
                   0x00600000u);
        set_frame(c, F_ACTOR, c->r[0]);
        if (c->r[0] != 0) {
            wr8(c->r[0] + act::ACTION, 1);
            wr8(c->r[0] + act::FACING, 1);
        }
        wr8(REQ_LEVEL, 5);
        wr16(REQ_SUBTASK, 8);
        GCALL_ARGS(c, game::F_060620F6, 0x0609ABC6u, 15u, 12u, rd32(record(c) + GOAL) - 0x00800000u,
                   0x00600000u);
        set_frame(c, F_ACTOR, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, game::F_06061B94, 0x0609ABD2u, c->r[0]);
        GCALL_ARGS(c, game::F_060620F6, 0x0609ABE6u, 15u, 13u, rd32(record(c) + GOAL) - 0x00600000u, 0u);
        set_frame(c, F_ACTOR, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, game::F_06061B94, 0x0609ABF2u, c->r[0]);
        c->r[2] = game::F_060620F6;
        c->r[3] = 0xFFA00000u;
        c->r[5] = 14;
        c->r[6] = rd32(record(c) + GOAL);
        c->r[7] = 0x00C00000u;
    last_spawn:
        c->r[6] += c->r[3];
        c->r[4] = 15;
        GCALL(c, c->r[2], 0x0609AC06u);
        set_frame(c, F_ACTOR, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, game::F_06061B94, 0x0609AC12u, c->r[0]);
        set_step(record(c), 1);
        break;
    case 1:
        c->t = at_goal(ev);
    messages:
        if (!c->t) break;
        GCALL_ARGS(c, game::F_06064B84, 0x0609AC72u, 16u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609AC78u, 17u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609AC7Eu, 18u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609AC84u, 19u);
        set_step(record(c), 2);
        break;
    case 2:
        GCALL(c, game::F_06064C34, 0x0609AC92u);
        if ((c->r[0] & 0xFFFF) != 0) break;
        c->r[3] = record(c);
        set_cmd(c->r[3], 8, 18);
        c->r[0] = 3;
        goto store_step;
    case 3:
        if ((int32_t)frame(c, 40) >= 0) break;
        GCALL_ARGS(c, game::F_06064B84, 0x0609ACBAu, 20u);
        c->r[3] = record(c);
        set_param(c->r[3], 7, rd32(LIMIT_L));
        set_cmd(c->r[3], 7, 21);
        c->r[0] = 4;
        goto store_step;
    case 4:
        GCALL(c, game::F_06064C34, 0x0609ACDEu);
        if ((c->r[0] & 0xFFFF) != 0) break;
        c->r[1] = c->r[2] = c->r[3] = record(c);
        c->r[8] = CMD + 14;
    send_group:
        for (uint32_t s : {14u, 13u, 12u}) set_param(c->r[3], s, rd32(LIMIT_L));
        wr8(c->r[3] + c->r[8], 2);
        set_cmd(c->r[3], 13, 2);
        set_cmd(c->r[3], 12, 2);
        wr32(c->r[3] + GOAL, rd32(c->r[3] + SAVED_GOAL));
        set_step(c->r[3], 5);
        break;
    case 5:
        if (!at_goal(ev)) break;
        set_param(ev, 7, 1);
        set_cmd(ev, 7, 32);
        c->r[0] = 6;
        c->r[3] = ev;
        goto store_step;
    case 6:
        if ((int32_t)frame(c, 44) >= 0) break;
        wr8(PHASE, 0);
        GCALL_ARGS(c, game::F_060625CC, 0x0609AD92u, record(c));
        c->r[3] = record(c);
        c->r[0] = 7;
    store_step:
        // The one store of the next step that steps 2, 3, 5 and 6 share.
        wr8(c->r[3] + STEP, c->r[0]);
        break;
    default: break;
    }
next:
    st021_phase2(c, P2_TEST);
}
