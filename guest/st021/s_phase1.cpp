// Event phase 1, the opening: the party is placed, messages 1 to 7 at fixed points, actors of kind 14
// (slot 7) and 15 (slots 9 to 11), the camera to slot 9's actor and back to party member 1, the next
// commands; then the music fades out, the data of actor kinds 10, 30, 20 and 23 streams into low work
// RAM, is registered with its palettes and kind parameters, and the phase ends. Then the routine's
// common exit.
#include "guest/st021/s_phases.h"
#include "runtime/sh2_inner.h"

using namespace st021_ev;

namespace {

constexpr uint32_t HEAD_RETS[6] = {0x0609B18Eu, 0x0609B1A0u, 0x0609B1B2u,
                                   0x0609B1C0u, 0x0609B1CEu, 0x0609B1DCu};

// The step code offsets from PHASE1_BASE, by step, as the image's table holds them.
constexpr int16_t STEP_OFFSETS[14] = {62, 160, 228, 294, 430, 474, 696, 738, 830, 880, 918, 1086, 1470, 2050};

// The name pointers of the four streamed files (GAME.BIN's name tables: kind 10's first variant, then
// the files of kinds 30, 20 and 23).
constexpr uint32_t NAME1 = game::VARIANT_NAMES + 4 * 20, NAME2 = game::KIND_NAMES + 4 * 30;
constexpr uint32_t NAME3 = game::KIND_NAMES + 4 * 20, NAME4 = game::KIND_NAMES + 4 * 23;
// The kind entries' directory slots, halfwords +2, +6 and +10 of the 14-byte entries.
constexpr uint32_t kind_slot(uint32_t kind, uint32_t n) {
    return game::KINDS + 14 * kind + 2 + 4 * n;
}
// The fourth address (+12) of resource directory entry n: the palettes.
constexpr uint32_t dir_colours(uint32_t n) {
    return game::RES_DIR + 16 * n + 12;
}
constexpr uint32_t LOAD_AREA = 0x00258000u;  // low work RAM

// File n starts where file n - 1 ends: that file's size, then its load address + the size.
void next_load_at(uint32_t ev, uint32_t n, uint32_t size) {
    wr32(ev + LOAD_AT + 4 * n, size);
    wr32(ev + LOAD_AT + 4 * n, rd32(ev + LOAD_AT + 4 * (n - 1)) + rd32(ev + LOAD_AT + 4 * n));
}

uint32_t palette_at(const sh2_ctx *c) {
    return rds16(c->r[15] + F_PALETTE);
}
void set_palette_at(const sh2_ctx *c, uint32_t p) {
    wr16(c->r[15] + F_PALETTE, p);
}

}  // namespace

// Step 11's open and no-wait read of file n: R4 = the address of its name pointer, R8 = its handle's
// offset in the record; the read goes to the file's load address.
#define EV_OPEN_READ(c, ret_open, ret_read, n)                                                               \
    do {                                                                                                     \
        GCALL_ARGS((c), k0::F_0600920C, (ret_open), rd32((c)->r[4]));                                        \
        wr32(record(c) + (c)->r[8], (c)->r[0]);                                                              \
        GCALL_ARGS((c), k0::F_06009262, (ret_read), (c)->r[0], rd32(record(c) + LOAD_AT + 4 * (n)), 0u);     \
    } while (0)

namespace {

// Where phase 1 is entered at one of its rows.
enum : uint32_t {
    // 0609B480: phase 1 step 5, the delay slot of the slot-7 spawn (R4 = 14) and on, R0 = the actor.
    P1_SPAWN7_SLOT = 0x0609B480u,
    // 0609B48E: phase 1 step 5 after the slot-7 spawn: R0 = the actor, R1 = its frame word, R2 = the
    // spawn request's level byte, R5 = 9, R6 = 0, R7 = 96.0.
    P1_SPAWN7_DONE = 0x0609B48Eu,
    // 0609B4C0: phase 1 step 5's last commands: R3 = the record, R8 = 4, R9 = slot 11's command offset.
    P1_STEP5_END = 0x0609B4C0u,
    // 0609B4F2: phase 1 step 6 after its queue test: the camera goal to slot 9's actor.
    P1_STEP6_GOAL = 0x0609B4F2u,
    // 0609B526: phase 1 step 7 after its camera test: R2 = 15 (the command), R3 = the record.
    P1_STEP7_CMD = 0x0609B526u,
    // 0609B5C0: phase 1 step 10.
    P1_STEP10 = 0x0609B5C0u,
    // 0609B604: phase 1 step 10's party commands: R0 and R2 = the command bytes of party members 5 and 4,
    // R1 = party member 1's slot.
    P1_STEP10_PARTY = 0x0609B604u,
    // 0609B63A: phase 1 step 10's end: the fade counter R0 (112) into the record R3, step 11.
    P1_STEP10_END = 0x0609B63Au,
    // 0609B6A8: phase 1 step 11 on the idle test's result R0, then the four reads.
    P1_LOAD_TEST = 0x0609B6A8u,
    // 0609B704, 0609B744, 0609B782: phase 1 step 11, the open and read of file 2, 3 and 4 (R4 = the address
    // of its name pointer, R8 = its handle's offset in the record).
    P1_OPEN2 = 0x0609B704u,
    P1_OPEN3 = 0x0609B744u,
    P1_OPEN4 = 0x0609B782u,
    // 0609B80E: phase 1 step 12 on the second poll, T = 1 when that read is still running.
    P1_POLL2 = 0x0609B80Eu,
    // 0609B854: phase 1 step 12, the close of file 2 (R4 = the record, R0 = its handle's offset, R3 = the
    // close routine).
    P1_CLOSE2 = 0x0609B854u,
    // 0609B858: phase 1 step 12, the close of file 3.
    P1_CLOSE3 = 0x0609B858u,
    // 0609B866: phase 1 step 12, the close of file 4 (R3 = the close routine), track 5.
    P1_CLOSE4 = 0x0609B866u,
    // 0609B884, 0609B898, 0609B8B6, 0609B8CA: phase 1 step 12, the registration of files 1 to 4 (R3 = the
    // registration routine; the directory slots in R5 to R7 as far as loaded).
    P1_REGISTER1 = 0x0609B884u,
    P1_REGISTER2 = 0x0609B898u,
    P1_REGISTER3 = 0x0609B8B6u,
    P1_REGISTER4 = 0x0609B8CAu,
    // 0609B8E8, 0609B8FE: kind 10's two palettes (R5 = the first colour, R6 = 15; the second with R2 = the
    // palette routine and R4 = its directory entry).
    P1_PALETTE10A = 0x0609B8E8u,
    P1_PALETTE10B = 0x0609B8FEu,
    // 0609B91A: kind 30's palette, R0 = P, R5 = 1024, R6 = 15.
    P1_PALETTE30 = 0x0609B91Au,
    // 0609B998: kind 30's parameters, then kinds 20 and 23.
    P1_KIND30 = 0x0609B998u,
    // 0609B9A4, 0609B9DC: the delay slots of the parameter calls of kinds 30 and 20, then what follows.
    P1_KIND30_SLOT = 0x0609B9A4u,
    P1_KIND20_SLOT = 0x0609B9DCu,
    // 0609BA12: kind 23's parameters, R0 = P, R3 = the parameter routine, R6 = P, R7 = 0.
    P1_KIND23 = 0x0609BA12u,
};

}  // namespace

SH2_INNER(st021_phase1, 0x0609B480u, 0x0609B48Eu, 0x0609B4C0u, 0x0609B4F2u, 0x0609B526u, 0x0609B5C0u,
          0x0609B604u, 0x0609B63Au, 0x0609B6A8u, 0x0609B704u, 0x0609B744u, 0x0609B782u, 0x0609B80Eu,
          0x0609B854u, 0x0609B858u, 0x0609B866u, 0x0609B884u, 0x0609B898u, 0x0609B8B6u, 0x0609B8CAu,
          0x0609B8E8u, 0x0609B8FEu, 0x0609B91Au, 0x0609B998u, 0x0609B9A4u, 0x0609B9DCu, 0x0609BA12u)
void st021_phase1(sh2_ctx *c, uint32_t at) {
    uint32_t ev = 0, a = 0, level = 0;
    int k = 0;
    switch (at) {
    case P1_TEST: break;
    case P1_SPAWN7_SLOT: goto spawn7_slot;
    case P1_SPAWN7_DONE: goto spawn7_done;
    case P1_STEP5_END: goto step5_end;
    case P1_STEP6_GOAL: goto step6_goal;
    case P1_STEP7_CMD: goto step7_cmd;
    case P1_STEP10: goto step10;
    case P1_STEP10_PARTY: goto step10_party;
    case P1_STEP10_END: goto step10_end;
    case P1_LOAD_TEST: goto load_test;
    case P1_OPEN2: goto open2;
    case P1_OPEN3: goto open3;
    case P1_OPEN4: goto open4;
    case P1_POLL2: goto poll2;
    case P1_CLOSE2: goto close2;
    case P1_CLOSE3: goto close3;
    case P1_CLOSE4: goto close4;
    case P1_REGISTER1: goto register1;
    case P1_REGISTER2: goto register2;
    case P1_REGISTER3: goto register3;
    case P1_REGISTER4: goto register4;
    case P1_PALETTE10A: goto palette10a;
    case P1_PALETTE10B: goto palette10b;
    case P1_PALETTE30: goto palette30;
    case P1_KIND30: goto kind30;
    case P1_KIND30_SLOT: goto kind30_slot;
    case P1_KIND20_SLOT: goto kind20_slot;
    case P1_KIND23: goto kind23;
    }
    if (rds8(PHASE) != 1) goto out;
    EV_PARTY_STEPS(c, HEAD_RETS);
    EV_SLOT_STEP(c, 7u, 255u, 0x0609B1E8u, 44u);
    EV_SLOT_STEP(c, 9u, 255u, 0x0609B1F4u, 32u);
    EV_SLOT_STEP(c, 10u, 255u, 0x0609B200u, 28u);
    EV_SLOT_STEP(c, 11u, 255u, 0x0609B20Cu, 24u);

    // The step dispatch: a table of code offsets in the image, 14 steps; anything else does nothing.
    c->r[0] = rds8(record(c) + STEP);
    if (c->r[0] >= 14) goto out;
    c->r[0] = rds16(st021::PHASE1_STEPS + 2 * c->r[0]);
    for (k = 0; k < 14 && STEP_OFFSETS[k] != (int16_t)c->r[0]; ++k) {}
    if (k == 14) GJUMP(c, st021::PHASE1_BASE + c->r[0]);
    ev = record(c);
    switch (k) {
    case 0:
        GCALL_ARGS(c, game::F_06062BC4, 0x0609B270u, 0u, 0u);
        ev = record(c);
        for (int i = 5; i >= 0; --i) set_cmd(ev, party_slot((uint32_t)i), 4);
        wr32(ev + TIMER, 64);
        set_step(ev, 1);
        break;
    case 1:
        // Counts only while the display effect's first colour ramp is not running.
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0 || !timer_done(ev)) break;
        set_cmd(ev, party_slot(1), 9);
        wr32(ev + TIMER, 48);
        set_step(ev, 2);
        break;
    case 2:
        if (!timer_done(ev)) break;
        set_cmd(ev, 0, 10);
        set_param(ev, 0, 8);
        set_cmd(ev, party_slot(1), 11);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B348u, 1u);
        set_step(record(c), 3);
        break;
    case 3:
        if (rd8(ev + CMD) != 1) break;
        a = actor_in(0);
        set_frame(c, F_ACTOR, a);
        if (rd8(a + act::ACTION) != STANDING) break;
        a = actor_in(party_slot(1));
        set_frame(c, F_ACTOR2, a);
        set_param(ev, party_slot(1), rd32(a + act::X));
        set_cmd(ev, 0, 12);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B3AAu, 2u);
        set_step(record(c), 4);
        break;
    case 4:
        GCALL(c, game::F_06064C34, 0x0609B3DEu);
        if ((c->r[0] & 0xFFFF) != 0) break;
        ev = record(c);
        set_cmd(ev, 0, 1);
        wr32(ev + TIMER, 96);
        set_step(ev, 5);
        break;
    case 5:
        // 96 frames in which the player stands, party member 1 told to stay each of them.
        a = actor_in(0);
        set_frame(c, F_ACTOR, a);
        if (rd8(a + act::ACTION) != STANDING) break;
        set_cmd(ev, party_slot(1), 1);
        if (!timer_done(ev)) break;
        GCALL_ARGS(c, game::F_06064B84, 0x0609B444u, 3u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B44Au, 4u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B450u, 5u);
        a = frame(c, F_ACTOR);
        wr8(a + act::SAVED_SIDE, rd8(game::KINDS + 1));
        wr8(a + act::SIDE, rd8(game::KINDS + 1));
        spawn_request(1, 0);
        c->r[5] = 7;
        c->r[6] = 0;
        c->r[7] = 0x00600000u;
        c->r[4] = 14;
        GCALL(c, game::F_060620F6, 0x0609B482u);
        goto spawn7_regs;
    spawn7_slot:
        c->r[4] = 14;
    spawn7_regs:
        c->r[1] = c->r[15] + F_ACTOR;
        c->r[2] = REQ_LEVEL;
        c->r[5] = 9;
        c->r[6] = 0;
        c->r[7] = 0x00600000u;
    spawn7_done:
        wr32(c->r[1], c->r[0]);
        wr8(c->r[2], 5);
        wr16(REQ_SUBTASK, 8);
        c->r[4] = 15;
        GCALL(c, game::F_060620F6, 0x0609B4A0u);
        GCALL_ARGS(c, game::F_060620F6, 0x0609B4ACu, 15u, 10u, 0u, 0x00600000u);
        GCALL_ARGS(c, game::F_060620F6, 0x0609B4B8u, 15u, 11u, 0u, 0x00600000u);
        c->r[3] = record(c);
        c->r[8] = 4;
        c->r[9] = CMD + 11;
    step5_end:
        wr8(c->r[3] + c->r[9], c->r[8]);
        for (uint32_t s : {10u, 9u, 7u}) set_cmd(c->r[3], s, c->r[8]);
        set_step(c->r[3], 6);
        break;
    case 6:
        GCALL(c, game::F_06064C34, 0x0609B4E8u);
        if ((c->r[0] & 0xFFFF) != 0) break;
    step6_goal:
        a = actor_in(9);
        set_frame(c, F_ACTOR, a);
        ev = record(c);
        wr32(ev + GOAL, rd32(a + act::X));
        set_step(ev, 7);
        break;
    case 7:
        if (!at_goal(ev)) break;
        c->r[2] = 15;
        c->r[3] = ev;
    step7_cmd:
        set_cmd(c->r[3], 7, c->r[2]);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B530u, 6u);
        set_step(record(c), 8);
        break;
    case 8:
        GCALL(c, game::F_06064C34, 0x0609B56Eu);
        if ((c->r[0] & 0xFFFF) != 0) break;
        a = actor_in(party_slot(1));
        set_frame(c, F_ACTOR, a);
        ev = record(c);
        wr32(ev + GOAL, rd32(a + act::X));
        set_step(ev, 9);
        break;
    case 9:
        if (!at_goal(ev)) break;
        GCALL_ARGS(c, game::F_06064B84, 0x0609B5B4u, 7u);
        set_step(record(c), 10);
        break;
    case 10:
    step10:
        GCALL(c, game::F_06064C34, 0x0609B5C6u);
        if ((c->r[0] & 0xFFFF) != 0) break;
        ev = record(c);
        set_param(ev, 7, 1);
        set_cmd(ev, 7, 32);
        c->r[0] = ev + CMD + party_slot(5);
        c->r[1] = party_slot(1);
        c->r[2] = ev + CMD + party_slot(4);
        c->r[3] = c->r[15];
    step10_party:
        // The party's command 13, the last three through the addresses the registers hold.
        ev = record(c);
        set_cmd(ev, party_slot(3), 13);
        set_cmd(ev, party_slot(2), 13);
        set_cmd(ev, c->r[1], 13);
        wr8(c->r[0], 13);
        wr8(c->r[2], 13);
        c->r[0] = 112;
        c->r[3] = ev;
    step10_end:
        wr8(c->r[3] + FILES, c->r[0]);
        set_step(c->r[3], 11);
        break;
    case 11:
        // The music fade, one level step a frame, then the pause.
        ev = record(c);
        if ((int32_t)rds8(ev + FILES) > 0) {
            level = shar(rds8(ev + FILES), 4);
            set_frame(c, F_WORK, level);
            GCALL_ARGS(c, k0::F_060086D4, 0x0609B68Au, level, level);
            ev = record(c);
            wr8(ev + FILES, rds8(ev + FILES) - 1);
            if (rd8(ev + FILES) != 0) break;
            GCALL(c, k0::F_060089BA, 0x0609B6A4u);
        }
        GCALL(c, game::F_060624B0, 0x0609B6AAu);
    load_test:
        if (c->r[0] != 0) break;
        // The four files, back to back from the load area: each one's size gives the next one's address.
        wr32(record(c) + LOAD_AT, LOAD_AREA);
        c->r[3] = record(c);
        c->r[4] = NAME1;
        c->r[8] = HANDLES;
        EV_OPEN_READ(c, 0x0609B6CCu, 0x0609B6E8u, 0);
        next_load_at(record(c), 1, c->r[0]);
        c->r[3] = ev;
        c->r[4] = NAME2;
        c->r[8] = HANDLES + 4;
    open2:
        EV_OPEN_READ(c, 0x0609B70Cu, 0x0609B728u, 1);
        next_load_at(record(c), 2, c->r[0]);
        c->r[3] = ev;
        c->r[4] = NAME3;
        c->r[8] = HANDLES + 8;
    open3:
        EV_OPEN_READ(c, 0x0609B74Cu, 0x0609B768u, 2);
        next_load_at(record(c), 3, c->r[0]);
        c->r[0] = F_RECORD;
        c->r[4] = NAME4;
        c->r[8] = HANDLES + 12;
    open4:
        EV_OPEN_READ(c, 0x0609B78Cu, 0x0609B7A4u, 3);
        set_step(record(c), 12);
        break;
    case 12:
        // Every read complete (the first unfinished one ends the frame), then the closes.
        GCALL_ARGS(c, k0::F_060092C2, 0x0609B7F6u, rd32(record(c) + HANDLES), 0u);
        if (c->r[0] == 0) break;
        GCALL_ARGS(c, k0::F_060092C2, 0x0609B80Cu, rd32(record(c) + HANDLES + 4), 0u);
        c->t = c->r[0] == 0;
    poll2:
        if (c->t) break;
        GCALL_ARGS(c, k0::F_060092C2, 0x0609B822u, rd32(record(c) + HANDLES + 8), 0u);
        if (c->r[0] == 0) break;
        GCALL_ARGS(c, k0::F_060092C2, 0x0609B838u, rd32(record(c) + HANDLES + 12), 0u);
        if (c->r[0] == 0) break;
        GCALL_ARGS(c, k0::F_06009362, 0x0609B84Cu, rd32(record(c) + HANDLES));
        c->r[0] = HANDLES + 4;
        c->r[3] = k0::F_06009362;
        c->r[4] = record(c);
    close2:
        c->r[4] = rd32(c->r[4] + c->r[0]);
        GCALL(c, c->r[3], st021::F_0609B858);
    close3:
        GCALL_ARGS(c, k0::F_06009362, 0x0609B864u, rd32(record(c) + HANDLES + 8));
        c->r[3] = k0::F_06009362;
    close4:
        c->r[4] = rd32(record(c) + HANDLES + 12);
        GCALL(c, c->r[3], 0x0609B870u);
        GCALL_ARGS(c, k0::F_06008714, 0x0609B878u, 5u, 15u);
        // Each file's sections into the directory slots of its kind.
        c->r[0] = F_RECORD;
        c->r[3] = game::F_06060CFE;
        c->r[6] = rds16(kind_slot(10, 1));
        c->r[7] = rds16(kind_slot(10, 2));
    register1:
        c->r[4] = rd32(rd32(c->r[15] + c->r[0]) + LOAD_AT);
        c->r[5] = rds16(kind_slot(10, 0));
        GCALL(c, c->r[3], 0x0609B890u);
        c->r[0] = F_RECORD;
        c->r[3] = game::F_06060CFE;
        c->r[7] = rds16(kind_slot(30, 2));
    register2:
        c->r[4] = rd32(rd32(c->r[15] + c->r[0]) + LOAD_AT + 4);
        c->r[5] = rds16(kind_slot(30, 0));
        c->r[6] = rds16(kind_slot(30, 1));
        GCALL(c, c->r[3], 0x0609B8A8u);
        c->r[0] = F_RECORD;
        c->r[3] = game::F_06060CFE;
        c->r[5] = kind_slot(20, 0);
        c->r[6] = rds16(kind_slot(20, 1));
        c->r[7] = rds16(kind_slot(20, 2));
    register3:
        c->r[5] = rds16(c->r[5]);
        c->r[4] = rd32(rd32(c->r[15] + c->r[0]) + LOAD_AT + 8);
        GCALL(c, c->r[3], 0x0609B8C0u);
        c->r[0] = F_RECORD;
        c->r[3] = game::F_06060CFE;
        c->r[6] = kind_slot(23, 1);
        c->r[7] = rds16(kind_slot(23, 2));
    register4:
        c->r[6] = rds16(c->r[6]);
        c->r[4] = rd32(rd32(c->r[15] + c->r[0]) + LOAD_AT + 12);
        c->r[5] = rds16(kind_slot(23, 0));
        GCALL(c, c->r[3], 0x0609B8D8u);
        // The kinds' 16-colour palettes from colour 1024 + P on, and their parameters from P.
        set_palette_at(c, 0x220);
        set_palette_at(c, palette_at(c) + 112);
        c->r[5] = 1024 + palette_at(c);
        c->r[6] = 15;
    palette10a:
        c->r[4] = rd32(dir_colours(28));
        GCALL(c, game::F_06063B00, 0x0609B8F0u);
        c->r[2] = game::F_06063B00;
        c->r[4] = game::RES_DIR + 16 * 29;
        c->r[5] = 1040 + palette_at(c);
        c->r[6] = 15;
    palette10b:
        c->r[4] = rd32(c->r[4] + 12);
        GCALL(c, c->r[2], 0x0609B902u);
        GCALL_ARGS(c, game::F_060620D0, 0x0609B914u, 10u, palette_at(c), palette_at(c) + 16, 0u);
        c->r[0] = palette_at(c);
        c->r[5] = 1024;
        c->r[6] = 15;
    palette30:
        set_palette_at(c, c->r[0] + 32);
        c->r[5] += palette_at(c);
        c->r[4] = rd32(dir_colours(26));
        GCALL(c, game::F_06063B00, 0x0609B928u);
    kind30:
        GCALL_ARGS(c, game::F_060620D0, 0x0609B9A6u, 30u, palette_at(c), 0u, 0u);
        goto kind20;
    kind30_slot:
        c->r[4] = 30;
    kind20:
        set_palette_at(c, palette_at(c) + 16);
        GCALL_ARGS(c, game::F_06063B00, 0x0609B9BAu, rd32(dir_colours(19)), 1024 + palette_at(c), 15u);
        GCALL_ARGS(c, game::F_06063B00, 0x0609B9CCu, rd32(dir_colours(20)), 1040 + palette_at(c), 15u);
        GCALL_ARGS(c, game::F_060620D0, 0x0609B9DEu, 20u, palette_at(c), palette_at(c) + 16, 0u);
        goto kind23_palettes;
    kind20_slot:
        c->r[4] = 20;
    kind23_palettes:
        set_palette_at(c, palette_at(c) + 32);
        GCALL_ARGS(c, game::F_06063B00, 0x0609B9F4u, rd32(dir_colours(32)) + 96, 1024 + palette_at(c), 15u);
        GCALL_ARGS(c, game::F_06063B00, 0x0609BA08u, rd32(dir_colours(33)) + 96, 1040 + palette_at(c), 15u);
        c->r[0] = palette_at(c);
        c->r[3] = game::F_060620D0;
        c->r[6] = palette_at(c);
        c->r[7] = 0;
    kind23:
        c->r[5] = c->r[0];
        c->r[6] += 16;
        c->r[4] = 23;
        GCALL(c, c->r[3], 0x0609BA1Au);
        set_palette_at(c, palette_at(c) + 32);
        set_step(record(c), 13);
        break;
    case 13:
        wr8(PHASE, 0);
        GCALL_ARGS(c, game::F_060625CC, 0x0609BA3Cu, record(c));
        wr32(LIMIT_L, 0x01800000u);
        wr32(LIMIT_R, 0x06000000u);
        set_step(record(c), 14);
        break;
    }
out:
    st021_event_exit(c);
}

void st021_event_exit(sh2_ctx *c) {
    c->r[15] += 100;
    pop_saves(c, st021::SAVES_0609949C);
    RTS(c);
}

#undef EV_OPEN_READ
