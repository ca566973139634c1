// The stage's frame hook: the progress checks that open the two scripted events, the actor commands of
// the scripted slots every event frame, and the two events' scripts (a state per frame step). One guest
// routine with several entries: one body, entered at a label.
//
// Registers from the dispatch on: R8 = the actor table, R9 = the spawn routine, R10 = 1, R11 = the
// spawn request, R12 = 0xFF (the companion task creator in event 1's script), R13 = 0, R14 = the event
// record. Four words of locals below the saves: the command results of slots 13 or 7 (+0), 8 (+4),
// 0 (+8) and 7 in event 2 (+12).
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st061/s_party.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the event record.
constexpr uint32_t PROGRESS = 10, STATE = 11, CMD = 12, TIMER = 52, ANCHOR = 56, CENTRE_STEP = 60,
                   WIDTH_STEP = 64, CENTRE = 68, WIDTH_TARGET = 76, PARAM = 80;
// Read as [0], [+4] up to [+16] for party indices 1 to 5; index 0 does not go through it and steps
// slot 0 directly.
constexpr uint32_t SLOTS = game::FIXED_SLOTS;  // u32 x 5: the party members' slots
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;

// The command of slot s and its parameter.
void cmd(sh2_ctx *c, uint32_t s, uint32_t v) {
    wr8(c->r[14] + CMD + s, v);
}
// The meaning depends on the command: a delay for 7, 8, 12, 14 and 17, the X to face for 2, a
// started flag for 5 and 15. Commands 8 and 12 subtract before they test, so their delay must be
// at least 1; a 0 would wrap round.
void par(sh2_ctx *c, uint32_t s, uint32_t v) {
    wr32(c->r[14] + PARAM + 4 * s, v);
}
// The table entry is followed without a test for zero, so the slot must hold an actor when this is
// called.
uint32_t actor_x(uint32_t slot) {
    return rd32(rd32(k0::STORY_ACTORS + 4 * slot) + act::X);
}
// The script runs after the command calls and handles one state per call, so a new state, like a
// new command, is first acted on by the next frame's call.
void next_state(sh2_ctx *c, uint32_t s) {
    wr8(c->r[14] + STATE, s);
}

// Guest addresses at which other code may enter the routine part-way. They must agree with the
// SH2_INNER list and with the switch at the top of the hook.
enum entry_point : uint32_t {
    E_START = 0x060994A8u,
    E_PROGRESS = 0x060994C4u,
    E_DISPATCH = 0x0609956Cu,
    E_EV2 = 0x06099594u,
    E_EV2_S0 = 0x06099670u,
    E_EV2_S3 = 0x06099770u,
    E_EV2_S4 = 0x060997F2u,
    E_EV2_S5 = 0x06099866u,
    E_EV2_S8 = 0x0609996Cu,
    E_EV1 = 0x06099A48u,
    E_EV1_S0 = 0x06099B48u,
    E_EV1_S0B = 0x06099BCAu,
};

}  // namespace

// 060994A8: the frame hook, R4 = the event record.
// 060994C4: the check of a non-zero progress byte R0.
// 0609956C: the event dispatch on the event mode byte R0.
// 06099594: event 2 past its third command call: the remaining calls and the script.
// 06099670: event 2's state 0 with the idle test's result R0.
// 06099770: event 2's state 3 past the music level, R2 = the timer.
// 060997F2: event 2's state 4 past its parameters: the commands R0, message 9 through R3, the music,
// the spawns.
// 06099866: event 2's state 5 with the message queue empty.
// 0609996C: event 2's state 8.
// 06099A48: event 1's command calls from slot [R3] with index R6, then the script.
// 06099B48: event 1's state 0 from its second spawn (slot R5, depth R7).
// 06099BCA: event 1's state 0 past its parameters: the commands R0 at R4, message 1 through R3.
SH2_INNER(st061_hook, 0x060994A8u, 0x060994C4u, 0x0609956Cu, 0x06099594u, 0x06099670u, 0x06099770u,
          0x060997F2u, 0x06099866u, 0x0609996Cu, 0x06099A48u, 0x06099B48u, 0x06099BCAu)
void st061_hook(sh2_ctx *c, uint32_t e) {
    // Declared ahead of the switch because C++ does not let a goto jump forward past an
    // initialised local.
    uint32_t v = 0;
    // The entries other than E_START skip the saves and the set-up, so they rely on the frame
    // being on the stack already and on the registers their label reads being loaded.
    switch (e) {
    case E_START: break;
    case E_PROGRESS: goto progress;
    case E_DISPATCH: goto dispatch;
    case E_EV2: goto ev2;
    case E_EV2_S0: goto ev2_s0_tested;
    case E_EV2_S3: goto ev2_s3_level;
    case E_EV2_S4: goto ev2_s4_cmds;
    case E_EV2_S5: goto ev2_s5_empty;
    case E_EV2_S8: goto ev2_s8;
    case E_EV1: goto ev1;
    case E_EV1_S0: goto ev1_s0_second;
    case E_EV1_S0B: goto ev1_s0_cmds;
    }
    push_saves(c, st061::SAVES_060994A8);
    // Room for the four result words; the exit adds the same 16 back before the saves are popped.
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[8] = k0::STORY_ACTORS;
    c->r[0] = rds8(c->r[14] + PROGRESS);
    c->r[10] = 1;
    if (c->r[0] != 0) goto progress_test;

    // Progress 0: event 1 once the camera has come to X 1024 with slots 8 to 31 empty.
    if ((int32_t)rd32(game::CAMERA + cam::X) < 0x04000000) goto fixed;
    // A non-zero R0 means that one of slots 8 to 31 is still taken, and the opening is tried again
    // next frame.
    GCALL_ARGS(c, game::F_0606352A, 0x060994E0u, 8u, 31u);
    if (c->r[0] != 0) goto fixed;
    GCALL_ARGS(c, game::F_06062452, 0x060994EAu, 0x00040003u);
    wr8(k0::STORY_EVENT, c->r[10]);
    GCALL_ARGS(c, game::F_060621BC, 0x060994F4u, c->r[14]);
    GCALL_ARGS(c, game::F_0606261A, 0x060994FCu, c->r[14]);
    // With progress at 1 this opening cannot repeat, and later frames go to the event 2 check
    // instead.
    wr8(c->r[14] + PROGRESS, c->r[10]);
    goto fixed;

    // Progress 1: event 2 once the slot-8 actor is down to an eighth of its maximum.
progress:
    // Set again because the entry at 060994C4 comes in past the first load.
    c->r[10] = 1;
progress_test:
    // Progress 4, left by the opening of event 2, matches neither check, so neither event opens
    // again from there.
    if (c->r[0] != c->r[10]) goto fixed;
    GCALL(c, game::F_06062568, 0x06099508u);
    if (c->r[0] != 0) goto fixed;
    c->r[4] = rd32(c->r[8] + 4 * 8);
    c->r[3] = rds16(c->r[4] + act::POINTS_MAX);
    // Adding 7 to a negative value makes the shift round toward zero like a division: -9 gives -1,
    // where a bare shift would give -2.
    if ((int32_t)c->r[3] < 0) c->r[3] += 7;
    c->r[3] = shar(c->r[3], 3);
    if ((int32_t)rds16(c->r[4] + act::POINTS) > (int32_t)c->r[3]) goto fixed;
    // The points are set to exactly the eighth, which can raise them: with a maximum of 100 the
    // threshold is 12, and an actor hit down to 3 starts the event with 12.
    wr16(c->r[4] + act::POINTS, c->r[3]);
    wr8(k0::STORY_EVENT, 2);
    GCALL_ARGS(c, game::F_060621BC, 0x0609953Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606261A, 0x06099544u, c->r[14]);
    wr8(c->r[14] + PROGRESS, 4);

// Reached on each path from the top, whether or not an event has just opened. The mode is read
// back from memory here, so an event opened above is dispatched in the same call.
fixed:
    c->r[9] = game::F_060620F6;
    c->r[11] = game::SPAWN;
    c->r[12] = 0xFF;
    c->r[0] = rds8(k0::STORY_EVENT);
dispatch:
    c->r[13] = 0;
    if (c->r[0] == 2) {
        GSLOT_STEP(c, st061::F_06099D82, 0u, (c)->r[14], 0u, 0x0609957Cu);
        // Slot 0's result, which state 10 waits on to end the event.
        wr32(c->r[15] + 8, c->r[0]);
        GSLOT_STEP(c, st061::F_06099D82, rd32(SLOTS), (c)->r[14], 1u, 0x06099588u);
        GSLOT_STEP(c, st061::F_06099D82, rd32(SLOTS + 4), (c)->r[14], 2u, 0x06099594u);
        goto ev2;
    }
    if (c->r[0] != 1) goto exit;
    GSLOT_STEP(c, st061::F_06099D82, 0u, (c)->r[14], 0u, 0x06099A36u);
    GSLOT_STEP(c, st061::F_06099D82, rd32(SLOTS), (c)->r[14], 1u, 0x06099A42u);
    // The label ev1 takes the slot's address in R3 and the party index in R6, so each path to it
    // has to load both.
    c->r[3] = SLOTS + 4;
    c->r[6] = 2;
    goto ev1;

    // Event 2: the remaining command calls, then the script's state.
ev2:
    GSLOT_STEP(c, st061::F_06099D82, rd32(SLOTS + 8), (c)->r[14], 3u, 0x060995A0u);
    GSLOT_STEP(c, st061::F_06099D82, rd32(SLOTS + 12), (c)->r[14], 4u, 0x060995ACu);
    GSLOT_STEP(c, st061::F_06099D82, rd32(SLOTS + 16), (c)->r[14], 5u, 0x060995B8u);
    // The commands step before the script, so the state below sees this frame's results. R12 is
    // still 0xFF here, which tells the command routine that these slots are not party members.
    for (uint32_t s = 7; s <= 16; ++s) {
        GSLOT_STEP(c, st061::F_06099D82, s, (c)->r[14], c->r[12], 0x060995C0u + 8 * (s - 7));
        if (s == 7) wr32(c->r[15] + 12, c->r[0]);
        if (s == 8) wr32(c->r[15] + 4, c->r[0]);
        if (s == 13) wr32(c->r[15] + 0, c->r[0]);
    }
    c->r[0] = rds8(c->r[14] + STATE);
    // The comparison is unsigned, so a negative state byte is also refused. State 11, set at the
    // end of the script, stops here while the commands above keep stepping.
    if (c->r[0] >= 11) goto ev2_after;
    // The table holds code offsets, matched to the labels below; an offset outside the list jumps
    // to that guest address instead.
    v = rds16(st061::EV2_STATES + 2 * c->r[0]);
    switch (v) {
    case 0x004A: goto ev2_s0;
    case 0x009E: goto ev2_s1;
    case 0x00C8: goto ev2_s2;
    case 0x012A: goto ev2_s3;
    case 0x01A8: goto ev2_s4;
    case 0x0238: goto ev2_s5;
    case 0x0320: goto ev2_s6;
    case 0x02D4: goto ev2_s7;
    case 0x034C: goto ev2_s8;
    case 0x039C: goto ev2_s9;
    case 0x03E4: goto ev2_s10;
    default: GJUMP(c, st061::EV2_BASE + sx16(v));
    }

ev2_s0:
    GCALL(c, game::F_060624B0, 0x06099670u);
ev2_s0_tested:
    if (c->r[0] != 0) goto ev2_after;
    if (rd8(rd32(c->r[8] + 4 * 8) + act::ACTION) != 16) goto ev2_after;
    // With parameter 0, command 5 waits for action 16 before it starts walking. Slot 8 has just
    // passed that same test.
    for (uint32_t s : {12u, 11u, 10u, 9u}) par(c, s, c->r[13]);
    for (uint32_t s : {8u, 12u, 11u, 10u, 9u}) cmd(c, s, 5);
    // Opens the limits to 0 and 32767 (16.16 fixed point), the largest whole value that stays
    // positive.
    wr32(LIMIT_L, c->r[13]);
    wr32(LIMIT_R, 0x7FFF0000u);
    // The formation of command 5 is laid out round this X: slot 9, for example, goes 96 units to
    // its left.
    wr32(c->r[14] + ANCHOR, actor_x(7));
    wr32(c->r[14] + WIDTH_TARGET, c->r[13]);
    next_state(c, 1);
    goto ev2_after;

ev2_s1:
    // Command 5 ends in command 2 and that one in 1, so a result of 1 means slot 8 has both
    // arrived and turned.
    if (rd32(c->r[15] + 4) != 1) goto ev2_after;
    cmd(c, 8, 6);
    for (uint32_t s : {2u, 1u, 0u}) par(c, s, c->r[13]);
    for (uint32_t s : {2u, 1u, 0u}) cmd(c, s, 5);
    next_state(c, 2);
    goto ev2_after;

ev2_s2:
    GCALL(c, game::F_060624B0, 0x060996EEu);
    if (c->r[0] != 0) goto ev2_after;
    // Command 3 raises an actor only from action 1, the one that command 15 left slot 7 in during
    // event 1.
    cmd(c, 7, 3);
    GCALL_ARGS(c, game::F_06064B84, 0x060996FCu, 7u);
    if (st061_party_sum() < 0) GCALL_ARGS(c, game::F_06064BAA, 0x06099716u, 8u);
    wr8(c->r[11] + 1, c->r[13]);
    wr8(c->r[11] + 6, c->r[10]);
    wr16(c->r[11] + 8, c->r[13]);
    GSPAWN_VIA(c, (c)->r[9], 29u, 13u, rd32(c->r[14] + ANCHOR) + 0x02000000u, 0x00C00000u, 0x0609973Au);
    // 112 frames for state 3, whose level is the timer divided by 16: 7 at 112, 6 from 111 to 96,
    // and 0 from 15 down to 1.
    wr32(c->r[14] + TIMER, 0x70);
    next_state(c, 3);
    goto ev2_after;

ev2_s3:
    // The timer does not move while messages are queued, so the fade begins after the last one.
    GCALL(c, game::F_06064C34, 0x06099750u);
    if (c->r[0] != 0) goto ev2_after;
    c->r[4] = shar(rd32(c->r[14] + TIMER), 4);
    c->r[5] = c->r[4];
    GCALL(c, k0::F_060086D4, 0x0609976Cu);
    c->r[2] = rd32(c->r[14] + TIMER);
ev2_s3_level:
    c->r[2] -= 1;
    wr32(c->r[14] + TIMER, c->r[2]);
    if (c->r[2] != 0) goto ev2_after;
    GCALL(c, k0::F_060089BA, 0x0609977Eu);
    cmd(c, 13, 11);
    // Command 11 reads the anchor when it steps next frame, after this move. Slot 13, spawned 512
    // units right of the old anchor, therefore walks to 64 + 192 = 256 units right of it.
    wr32(c->r[14] + ANCHOR, rd32(c->r[14] + ANCHOR) + 0x00400000u);
    next_state(c, 4);
    goto ev2_after;

ev2_s4:
    if (rd32(c->r[15] + 0) != 1) goto ev2_after;
    c->r[1] = actor_x(13);
    // Slot 8 gets the parameter but is left out of the commands below, so it stays down from
    // command 6 instead of turning.
    for (uint32_t s : {12u, 11u, 10u, 9u, 8u, 7u, 2u, 1u, 0u}) par(c, s, c->r[1]);
    c->r[0] = 2;
    c->r[3] = game::F_06064B84;
ev2_s4_cmds:
    for (uint32_t s : {12u, 11u, 10u, 9u, 7u, 2u, 1u, 0u}) cmd(c, s, c->r[0]);
    GCALL_ARGS(c, c->r[3], 0x06099806u, 9u);
    GCALL_ARGS(c, k0::F_06008714, 0x0609980Eu, 7u, 0x0Fu);
    wr8(c->r[11] + 1, c->r[13]);
    wr8(c->r[11] + 6, c->r[10]);
    wr16(c->r[11] + 8, c->r[13]);
    GSPAWN_VIA(c, (c)->r[9], 15u, 14u, rd32(c->r[14] + ANCHOR) + 0x02000000u, 0u, 0x06099828u);
    GSPAWN_VIA(c, (c)->r[9], 15u, 15u, rd32(c->r[14] + ANCHOR) + 0x02000000u, 0x00600000u, 0x06099836u);
    GSPAWN_VIA(c, (c)->r[9], 15u, 16u, rd32(c->r[14] + ANCHOR) + 0x02000000u, 0x00C00000u, 0x06099844u);
    wr32(c->r[14] + ANCHOR, rd32(c->r[14] + ANCHOR) + 0x00400000u);
    wr32(c->r[14] + TIMER, c->r[13]);
    next_state(c, 5);
    goto ev2_after;

ev2_s5:
    GCALL(c, game::F_06064C34, 0x0609985Eu);
    if (c->r[0] != 0) goto ev2_after;
ev2_s5_empty:
    // The sign of the party's sum picks the ending: zero or more goes through states 7, 6 and 10,
    // a negative one through 8, 9 and 10.
    if (st061_party_sum() >= 0) {
        par(c, 14, 0x20);
        par(c, 15, 0x10);
        // A delay of 1 hops on the very next step, so the slots enter in the order 16, 15, 14,
        // sixteen frames or so apart.
        par(c, 16, 1);
        for (uint32_t s : {16u, 15u, 14u}) cmd(c, s, 12);
        wr32(c->r[14] + TIMER, 0x20);
        wr32(c->r[14] + WIDTH_TARGET, 0x01000000u);
        next_state(c, 7);
    } else {
        GCALL_ARGS(c, game::F_06064B84, 0x060998A4u, 11u);
        GCALL_ARGS(c, game::F_06062452, 0x060998AEu, 0x00040004u);
        wr32(c->r[14] + WIDTH_TARGET, 0x01000000u);
        next_state(c, 8);
    }
    goto ev2_after;

ev2_s7:
    c->r[2] = rd32(c->r[14] + TIMER) - 1;
    wr32(c->r[14] + TIMER, c->r[2]);
    if (c->r[2] != 0) goto ev2_after;
    for (uint32_t s : {13u, 12u, 11u, 10u, 9u, 7u}) par(c, s, 0x20);
    par(c, 8, 0x40);
    // Command 14 places the actors round slot 16, which hopped in first; slot 8 has twice the
    // delay of the others.
    for (uint32_t s : {13u, 12u, 11u, 10u, 9u, 8u, 7u}) cmd(c, s, 14);
    wr32(c->r[14] + ANCHOR, rd32(c->r[14] + ANCHOR) + 0x00800000u);
    GCALL_ARGS(c, game::F_06064B84, 0x06099936u, 10u);
    next_state(c, 6);
    goto ev2_after;

ev2_s6:
    // Slot 7 stands for the whole group here: the other gathering slots are not waited for.
    if (rd32(c->r[15] + 12) != 1) goto ev2_after;
    GCALL(c, game::F_06064C34, 0x0609994Cu);
    if (c->r[0] != 0) goto ev2_after;
    for (uint32_t s : {2u, 1u, 0u}) par(c, s, 1);
    // Slot 0, with party index 0, also holds back in command 7 until the actor it follows is at
    // least 96 units ahead.
    for (uint32_t s : {2u, 1u, 0u}) cmd(c, s, 7);
    next_state(c, 10);
    goto ev2_after;

ev2_s8:
    GCALL(c, game::F_06064C34, 0x06099972u);
    if (c->r[0] != 0) goto ev2_after;
    // Staggered starts: slot 7 at once, then 9, 13, 11, 10, 12 and last 8 after 80 frames. The
    // delay has run down to 0 by the first hop, so the repeats through command 18 follow without
    // one.
    par(c, 7, 0);
    par(c, 8, 0x50);
    par(c, 9, 0x20);
    par(c, 10, 0x38);
    par(c, 11, 0x30);
    par(c, 12, 0x40);
    par(c, 13, 0x28);
    for (uint32_t s : {13u, 12u, 11u, 10u, 9u, 8u, 7u}) cmd(c, s, 17);
    wr32(c->r[14] + TIMER, 0x20);
    next_state(c, 9);
    goto ev2_after;

ev2_s9:
    c->r[2] = rd32(c->r[14] + TIMER) - 1;
    wr32(c->r[14] + TIMER, c->r[2]);
    if (c->r[2] != 0) goto ev2_after;
    par(c, 14, 0x20);
    par(c, 15, 0x10);
    par(c, 16, 1);
    for (uint32_t s : {16u, 15u, 14u}) cmd(c, s, 12);
    // 96 frames of delay for the party, against 32 at most for the slots hopping in.
    for (uint32_t s : {2u, 1u, 0u}) par(c, s, 0x60);
    for (uint32_t s : {2u, 1u, 0u}) cmd(c, s, 7);
    next_state(c, 10);
    goto ev2_after;

ev2_s10:
    // Slot 0 has made its jump past slot 16; the other party members are not checked.
    if (rd32(c->r[15] + 8) != 1) goto ev2_after;
    if (rd8(k0::DIFFICULTY) != 0) {
        wr8(k0::STORY_MARK_EE, 1);
        wr8(k0::STORY_MARK_EF, 1);
    }
    wr8(k0::STORY_END, 0xFF);
    next_state(c, 11);

ev2_after:
    // The mode is read again after the script: while it is still 2 the hook ends here, and only a
    // 1 goes on to event 1's calls.
    if (rds8(k0::STORY_EVENT) != 1) goto exit;
    GSLOT_STEP(c, st061::F_06099D82, 0u, (c)->r[14], 0u, 0x06099A2Au);
    GSLOT_STEP(c, st061::F_06099D82, rd32(SLOTS), (c)->r[14], 1u, 0x06099A36u);
    c->r[3] = SLOTS + 4;
    c->r[6] = 2;

    // Event 1: the remaining command calls, then the script's state.
ev1:
    GSLOT_STEP(c, st061::F_06099D82, rd32(c->r[3]), (c)->r[14], c->r[6], 0x06099A50u);
    GSLOT_STEP(c, st061::F_06099D82, rd32(SLOTS + 8), (c)->r[14], 3u, 0x06099A5Cu);
    GSLOT_STEP(c, st061::F_06099D82, rd32(SLOTS + 12), (c)->r[14], 4u, 0x06099A68u);
    GSLOT_STEP(c, st061::F_06099D82, rd32(SLOTS + 16), (c)->r[14], 5u, 0x06099A74u);
    for (uint32_t s = 7; s <= 12; ++s) {
        GSLOT_STEP(c, st061::F_06099D82, s, (c)->r[14], 0xFFu, 0x06099A7Cu + 8 * (s - 7));
        // In this event +0 holds slot 7's result, where event 2 keeps slot 13's.
        if (s == 7) wr32(c->r[15] + 0, c->r[0]);
        if (s == 8) wr32(c->r[15] + 4, c->r[0]);
    }
    // Replaces the 0xFF, which is why the loop above passes that index as a literal. States 0 and
    // 7 call through it.
    c->r[12] = game::F_06061B94;
    switch (rds8(c->r[14] + STATE)) {
    case 0: goto ev1_s0;
    case 1: goto ev1_s1;
    case 2: goto ev1_s2;
    case 3: goto ev1_s3;
    case 4: goto ev1_s4;
    case 5: goto ev1_s5;
    case 6: goto ev1_s6;
    case 7: goto ev1_s7;
    default: goto exit;
    }

ev1_s0:
    GCALL(c, game::F_060624B0, 0x06099B02u);
    if (c->r[0] != 0) goto exit;
    wr8(c->r[11] + 1, c->r[13]);
    // These request fields are written once for the four kind 29 spawns, slots 9 to 12, and
    // changed before slots 8 and 7.
    wr8(c->r[11] + 6, 0x12);
    wr16(c->r[11] + 8, 0x0031);
    GSPAWN_VIA(c, (c)->r[9], 29u, 9u, rd32(c->r[14] + ANCHOR) + 0x02000000u, 0u, 0x06099B3Eu);
    GCALL_ARGS(c, c->r[12], 0x06099B44u, c->r[0]);
    // Passed in registers because the entry at 06099B48 arrives with its own slot and depth.
    c->r[5] = 10;
    c->r[7] = 0x00C00000u;
ev1_s0_second:
    GSPAWN_VIA(c, (c)->r[9], 29u, c->r[5], rd32(c->r[14] + ANCHOR) + 0x02000000u, c->r[7], 0x06099B54u);
    GCALL_ARGS(c, c->r[12], 0x06099B5Au, c->r[0]);
    GSPAWN_VIA(c, (c)->r[9], 29u, 11u, rd32(c->r[14] + ANCHOR) - 0x02000000u, 0x00600000u, 0x06099B6Au);
    GCALL_ARGS(c, c->r[12], 0x06099B70u, c->r[0]);
    GSPAWN_VIA(c, (c)->r[9], 29u, 12u, rd32(c->r[14] + ANCHOR) + 0x02000000u, 0x00C00000u, 0x06099B80u);
    GCALL_ARGS(c, c->r[12], 0x06099B86u, c->r[0]);
    wr8(c->r[11] + 6, 0x14);
    wr16(c->r[11] + 8, 0x002E);
    GSPAWN_VIA(c, (c)->r[9], 28u, 8u, rd32(c->r[14] + ANCHOR) + 0x02000000u, 0u, 0x06099B9Au);
    wr8(c->r[11] + 6, 0x1E);
    wr16(c->r[11] + 8, c->r[13]);
    GSPAWN_VIA(c, (c)->r[9], 27u, 7u, rd32(c->r[14] + ANCHOR) + 0x02000000u, 0x00600000u, 0x06099BAEu);
    // Jump delays for command 8. Slots 9 and 10 take a second hop through command 9, from 160
    // units right of the anchor to 160 left of it.
    par(c, 9, 0x30);
    par(c, 10, 0x40);
    par(c, 8, 0x50);
    par(c, 12, 0x50);
    par(c, 11, 0x50);
    c->r[0] = 4;
    c->r[3] = game::F_06064B84;
    c->r[4] = c->r[14] + CMD;
ev1_s0_cmds:
    for (uint32_t s : {2u, 1u, 0u}) wr8(c->r[4] + s, c->r[0]);
    for (uint32_t s : {8u, 12u, 11u, 10u, 9u}) cmd(c, s, 8);
    GCALL_ARGS(c, c->r[3], 0x06099BE0u, 1u);
    wr32(c->r[14] + WIDTH_TARGET, 0x01000000u);
    next_state(c, 1);
    goto exit;

ev1_s1:
    GCALL(c, game::F_06064C34, 0x06099BF4u);
    if (c->r[0] != 0) goto exit;
    GCALL(c, game::F_06064C34, 0x06099BFAu);
    if (c->r[0] != 0) goto exit;
    // Slot 8 stepped earlier in this call, so its command byte equals the result saved at +4.
    if (rds8(c->r[14] + CMD + 8) != 1) goto exit;
    par(c, 7, 0x10);
    cmd(c, 7, 8);
    next_state(c, 2);
    goto exit;

ev1_s2:
    if (rd32(c->r[15] + 0) != 1) goto exit;
    GCALL_ARGS(c, game::F_06064B84, 0x06099C1Eu, 2u);
    next_state(c, 3);
    goto exit;

ev1_s3:
    GCALL(c, game::F_06064C34, 0x06099C2Eu);
    if (c->r[0] != 0) goto exit;
    // Command 10 walks slot 8 left to slot 0, which strikes it; state 4 then waits for slot 0 to
    // return to action 16.
    cmd(c, 8, 10);
    wr32(c->r[14] + WIDTH_TARGET, c->r[13]);
    wr32(c->r[14] + WIDTH_STEP, 0x00010000u);
    next_state(c, 4);
    goto exit;

ev1_s4:
    if (rd32(c->r[15] + 4) != 1) goto exit;
    if (rd8(rd32(c->r[8]) + act::ACTION) != 16) goto exit;
    // Command 16 finishes in a single step even when the message queue is not empty, in which case
    // the actor says nothing.
    cmd(c, 2, 16);
    cmd(c, 1, 16);
    next_state(c, 5);
    goto exit;

ev1_s5:
    GCALL(c, game::F_06064C34, 0x06099C6Au);
    if (c->r[0] != 0) goto exit;
    par(c, 8, rd32(LIMIT_R));
    cmd(c, 8, 2);
    GCALL_ARGS(c, game::F_06064B84, 0x06099C80u, 6u);
    wr32(c->r[14] + ANCHOR, rd32(c->r[14] + ANCHOR) + 0x00800000u);
    wr32(c->r[14] + CENTRE_STEP, 0x00020000u);
    next_state(c, 6);
    goto exit;

ev1_s6:
    GCALL(c, game::F_06064C34, 0x06099CA2u);
    if (c->r[0] != 0) goto exit;
    // The anchor was moved 128 units right in state 5; the script holds until the centre equals it
    // exactly.
    if (rd32(c->r[14] + ANCHOR) != rd32(c->r[14] + CENTRE)) goto exit;
    // Parameter 0 lets command 15 start its jump. It reads the anchor next frame, so slot 7 aims
    // at the position moved back below.
    par(c, 7, c->r[13]);
    cmd(c, 7, 15);
    par(c, 8, rd32(LIMIT_L));
    cmd(c, 8, 2);
    wr32(c->r[14] + ANCHOR, rd32(c->r[14] + ANCHOR) - 0x00800000u);
    next_state(c, 7);
    goto exit;

ev1_s7:
    if (rd32(c->r[15] + 0) != 1) goto exit;
    if (rd32(c->r[14] + ANCHOR) != rd32(c->r[14] + CENTRE)) goto exit;
    GCALL_ARGS(c, game::F_060625CC, 0x06099CE6u, c->r[14]);
    c->r[4] = rd32(c->r[8] + 4 * 8);
    wr8(c->r[4] + 260, 1);
    wr8(c->r[4] + 279, 0);
    // R4 still holds the slot 8 actor; bit 1 of the word at +128 is cleared in the record this
    // returns.
    GCALL(c, c->r[12], 0x06099CF6u);
    wr16(c->r[0] + 128, rd16(c->r[0] + 128) & ~2u);
    // Limits 640 units either side of the anchor, 1280 in all.
    wr32(LIMIT_L, rd32(c->r[14] + ANCHOR) - 0x02800000u);
    wr32(LIMIT_R, rd32(c->r[14] + ANCHOR) + 0x02800000u);
    // Ends the event while progress stays 1, so the next frames run the points check for event 2.
    wr8(k0::STORY_EVENT, 0);
    next_state(c, 8);

exit:
    // Entries part-way in leave through here too, so they need the same 16 bytes and saves on the
    // stack.
    c->r[15] += 16;
    pop_saves(c, st061::SAVES_060994A8);
    RTS(c);
}
