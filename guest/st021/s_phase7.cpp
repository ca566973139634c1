// Event phase 7, the closing scene: the end of its character-data load (the poll of every no-wait read,
// the closes, the registration, CD-DA track 6) and its step machine: the party is sent off and
// completed, messages 22 to 29 by the next stage, the last commands and the end byte.
#include "guest/st021/s_phases.h"
#include "runtime/sh2_inner.h"

using namespace st021_ev;

namespace {

// Command c for party members 1 to 5 (member 0, slot 0, is set by the caller where it takes part).
void party_command(uint32_t ev, uint32_t cmd) {
    for (uint32_t i = 1; i <= 5; ++i) set_cmd(ev, party_slot(i), cmd);
}

}  // namespace

namespace {

// Where phase 7 is entered at one of its rows.
enum : uint32_t {
    // 06099B48: phase 7's load poll, its loop test (frame +12 the file index, frame +8 the pending flag).
    P7_POLL = 0x06099B48u,
    // 06099BCA: phase 7's step dispatch at the branch on the step-7 test (R0 = the step, T = R0 == 7).
    P7_STEP7 = 0x06099BCAu,
};

}  // namespace

SH2_INNER(st021_phase7, 0x06099B48u, 0x06099BCAu)
void st021_phase7(sh2_ctx *c, uint32_t at) {
    uint32_t ev = 0;
    switch (at) {
    case P7_POLL: break;
    case P7_STEPS: goto steps;
    case P7_STEP7: goto step7_test;
    }
    // The loop test: every file is polled once per frame; an unfinished read sets the pending word.
    while ((int32_t)frame(c, F_WORK) < (int32_t)rds8(record(c) + FILES)) {
        ev = record(c);
        GCALL_ARGS(c, k0::F_060092C2, 0x06099B36u, rd32(ev + HANDLES + 4 * frame(c, F_WORK)), 0u);
        if (c->r[0] == 0) set_frame(c, F_PENDING, 1);
        set_frame(c, F_WORK, frame(c, F_WORK) + 1);
        c->r[3] = record(c);
    }
    if (frame(c, F_PENDING) != 0) goto steps;
    set_frame(c, F_WORK, 0);
    while ((int32_t)frame(c, F_WORK) < (int32_t)rds8(record(c) + FILES)) {
        GCALL_ARGS(c, k0::F_06009362, 0x06099B72u, rd32(record(c) + HANDLES + 4 * frame(c, F_WORK)));
        set_frame(c, F_WORK, frame(c, F_WORK) + 1);
    }
    ev = record(c);
    GCALL_ARGS(c, game::F_0606327A, 0x06099B92u, ev, rd32(ev + MASK));
    GCALL_ARGS(c, k0::F_06008714, 0x06099B9Au, 6u, 15u);
    wr8(record(c) + LOAD, 0xFF);

steps:
    ev = record(c);
    c->r[0] = rds8(ev + STEP);
    switch ((int32_t)c->r[0]) {
    case 0:
        GCALL(c, game::F_060624B0, 0x06099BF6u);
        if (c->r[0] != 0) break;
        ev = record(c);
        set_cmd(ev, 0, 7);
        party_command(ev, 7);
        set_step(ev, 1);
        break;
    case 1:
        if ((int32_t)rds8(ev + LOAD) >= 0) break;
        GCALL_ARGS(c, game::F_06062BC4, 0x06099C6Cu, rd32(EDGE_L) - 0x02000000u, 0x00600000u);
        ev = record(c);
        wr32(ev + HALF_GOAL, 0);
        set_step(ev, 2);
        break;
    case 2:
        if (at_goal(ev) && frame(c, 64) == 1) set_step(ev, 3);
        break;
    case 3:
        GCALL(c, game::F_060624B0, 0x06099CB4u);
        if (c->r[0] != 0) break;
        GCALL_ARGS(c, game::F_06064B84, 0x06099CC2u, 22u);
        GCALL_ARGS(c, game::F_06064B84, 0x06099CC8u, 23u);
        GCALL_ARGS(c, game::F_06064B84, 0x06099CCEu, 24u);
        GCALL_ARGS(c, game::F_06064B84, 0x06099CD4u, 25u);
        GCALL_ARGS(c, game::F_06064B84, 0x06099CDAu, 26u);
        set_step(record(c), 4);
        break;
    case 4:
        GCALL(c, game::F_06064C34, 0x06099CECu);
        if ((c->r[0] & 0xFFFF) != 0) break;
        GCALL_ARGS(c, game::F_06064BD6, 0x06099CFEu, 3u, 24u);
        set_step(record(c), 5);
        break;
    case 5:
        GCALL(c, game::F_06064C3E, 0x06099D10u);
        if ((c->r[0] & 0xFFFF) != 0) break;
        c->r[4] = 0;
        switch ((int32_t)rds8(k0::STORY_NEXT)) {
        case 4: c->r[4] = 27; break;
        case 7:
            set_cmd(record(c), 2, 31);
            set_cmd(record(c), 1, 31);
            c->r[4] = 28;
            break;
        case 10: c->r[4] = 29; break;
        default: break;
        }
        if (c->r[4] != 0) GCALL(c, game::F_06064B84, 0x06099D50u);
        set_step(record(c), 7);
        break;
    default:
        c->t = c->r[0] == 7;
    step7_test:
        if (c->t) {
            GCALL(c, game::F_06064C34, 0x06099D9Eu);
            if ((c->r[0] & 0xFFFF) != 0) break;
            ev = record(c);
            set_cmd(ev, 0, 23);
            party_command(ev, 9);
            wr32(ev + TIMER, 160);
            set_step(ev, 8);
        } else if (c->r[0] == 8) {
            ev = record(c);
            if (!timer_done(ev)) break;
            if (rd8(k0::DIFFICULTY) != 0) wr8(k0::STORY_MARK_E6, 1);
            wr8(k0::STORY_END, 0xFF);
            set_step(ev, 9);
        }
        break;
    }
    st021_phase6(c, P6_TEST);
}
