// The register contract of every entry of ST212.BIN's function table, its bindings and its descriptor.
#include <gtest/gtest.h>

#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "guest/st212/module.h"
#include "guest/st212/st212.h"
#include "guest/vs/vs.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

// Address of the actor record that the set-ups below build by hand. It spans 440 bytes, so it ends
// at 0x060C11B8, well below CT_OBJ at 0x060C2000. The set-ups clear it before writing fields, so a
// field they do not name reads as zero.
constexpr uint32_t CT_ACTOR = 0x060C1000u;
// Listed in push order, R14 first. A row using it has .pre = 5, not 9: at those entries only these
// five words are still on the stack, 20 bytes instead of the full frame's 36.
constexpr sh2_saves POP_R10_R14{14, 13, 12, 11, 10};  // the five words 060993B8 pops

// Inside the actor routine at its tails: R14 the actor (state 1, slot 2, on screen by the stubbed
// placement's zeros), R13 0, R12 -1, R11 1.
void act_inside(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.put16(CT_ACTOR + act::STATE, 1);
    // The removal entry at 060993F4 indexes three slot tables with this byte, four bytes per slot,
    // so slot 2 touches the words at +8.
    f.put8(CT_ACTOR + act::SLOT, 2);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 1;
}
// Inside the sub-step loop: R8 the event byte's address, R9 32, R10 1, R2 and R3 the empty routine,
// R0 = 275 (the tick end's offset); a kind past the tables and the accumulator past any limit, so the
// loop ends at its next test.
void act_loop(guest_fixture &f) {
    // This must come first: it clears the whole record, and would wipe the kind and accumulator
    // written below.
    act_inside(f);
    f.put8(CT_ACTOR + act::KIND, 84);
    // With the event byte clear the limit is speed / 2 + 30, which is 30 for the zeroed speed and
    // 157 at most for speed 255. 0x7000 is 28672 and still positive as a signed halfword, so no
    // further sub-step begins.
    f.put16(CT_ACTOR + act::SUBSTEP, 0x7000);
    f.put8(k0::STORY_EVENT, 0);
    // R10 counts the sub-steps begun, so 1 places the entry inside the first one. R9 holds the 32
    // that a sub-step adds to the accumulator.
    f.c.r[8] = k0::STORY_EVENT, f.c.r[9] = 32, f.c.r[10] = 1;
    // Some entries land on a call whose target is already in a register, so R2 and R3 must hold a
    // routine the row's allow list names. That is why EMPTY appears in many of the loop rows.
    f.c.r[2] = st212::EMPTY_STEP, f.c.r[3] = st212::EMPTY_STEP, f.c.r[0] = 275;
}
// The routine from its head over a running actor of kind 84, nobody's pad, past any sub-step; inside,
// its registers at the scales (R11 = 256, R4 the pause byte) and at the meter's second half.
void act_actor(guest_fixture &f) {
    // Writes memory only and leaves the registers alone, so it can follow act_loop without undoing
    // the register values. The fill also resets the slot to 0.
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.put16(CT_ACTOR + act::STATE, 1);
    f.put8(CT_ACTOR + act::KIND, 84);
    f.put16(CT_ACTOR + act::SUBSTEP, 0x7000);
    f.put8(CT_ACTOR + act::PAD, 255);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
}
// For the entry at the routine's head, which builds its own frame. The actor therefore arrives in
// R4 rather than R14, and the row needs no saved words pushed in advance.
void act_running(guest_fixture &f) {
    act_actor(f);
    f.c.r[4] = CT_ACTOR;
}
void act_scales(guest_fixture &f) {
    // Called for its registers; act_actor then rebuilds the record. The two values below come last
    // because act_loop leaves R11 at 1 and does not set R4.
    act_loop(f);
    act_actor(f);
    // R4 takes the address of the pause byte, not its value; the value was set to 0 by act_actor.
    f.c.r[11] = 256, f.c.r[4] = k0::STORY_PAUSE;
}
void act_meter(guest_fixture &f) {
    // The meter entry lies further along the same path, so it starts from the same state and adds
    // the registers the skipped code would have loaded. Its row accordingly drops the two kernel
    // calls that the 060985E4 row allows.
    act_scales(f);
    f.c.r[0] = 250, f.c.r[1] = 10, f.c.r[3] = 4;
}
// The shared second call hands on to the common end at 06099194: that row runs live.
void act_handed_on(guest_fixture &f) {
    act_loop(f);
    // Because the target runs for real, its own calls count against this row. The allow list for
    // 06099190 is therefore that of 06099194 with the empty routine added.
    contract_live(0x06099194);
}
// The display tail: R0 = 160, R4 the actor, R5 and R6 its position and animation blocks.
void act_display(guest_fixture &f) {
    act_inside(f);
    // R0 is a byte offset into the actor: the tail copies the halfword at +160 to the draw word.
    // R5 and R6 are passed on to the placement routine.
    f.c.r[0] = 160, f.c.r[4] = CT_ACTOR, f.c.r[5] = CT_ACTOR + 120, f.c.r[6] = CT_ACTOR + 76;
}
// The draw's jump: R3 the kernel's drawer, R4 the display record.
void act_draw_jump(guest_fixture &f) {
    act_inside(f);
    // The entry ends in a jump through R3, so R3 must equal the row's tail_to, and R4 must already
    // hold the drawer's argument, the display record inside the actor.
    f.c.r[3] = k0::F_0600F0A8, f.c.r[4] = CT_ACTOR + act::DRAW;
}

constexpr uint32_t CT_TASK = 0x060C3000u;    // the system task's record
constexpr uint32_t CT_EFFECT = 0x060C3400u;  // the display effect
constexpr uint32_t CT_OBJ = 0x060C2000u;     // an object being set up, and the parameter block
// The small frame of the starters, two words. The entry at 0609A860 lies inside such a frame,
// which is why its row has .pre = 2.
constexpr sh2_saves STARTER_SAVES{14, SH2_PR};
// A macro rather than a constant, so that it expands to separate addresses inside a row's braces
// and a row can append its own extra callee, as 06099FD6 does.
#define STARTER_CALLS game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606D428
// Callees shared by the rows that set up objects. The list includes F_0606F434, which is also the
// tail target of the row at 0609AC00.
#define OBJECT_CALLS                                                                                         \
    k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,  \
        game::F_0606CDB8, game::F_0606F434

// The set-up with the frame pushed: R4 the directory, a kind past the table, a parameter block; the
// state advance runs live.
void act_setup(guest_fixture &f) {
    act_inside(f);
    // The case table covers kinds 0 to 84, so kind 90 takes the common end with no case routine.
    // This set-up does not write slot 2's control byte, whose top bit chooses between the two
    // attribute routines, so the rows allow both.
    f.put8(CT_ACTOR + act::KIND, 90);
    // 64 bytes are just enough: the set-up reads the long word at +60 of the parameter block,
    // which ends at +63, and keeps its low half.
    f.fill(CT_OBJ, CT_OBJ + 64, 0);
    f.put32(CT_ACTOR + act::PARAMS, CT_OBJ);
    // The directory has 16 bytes per kind, so kind 90 reads its animation and box pointers at
    // +1444 and +1448.
    f.c.r[4] = game::RES_DIR;
    // The state advance pops the nine saved words. Stubbing it would leave the frame on the stack,
    // and the saved registers could not be checked.
    contract_live(0x060993C4);
}
// The frame routine over an opened scene whose script has ended: the lightning, eleven scene steps.
void frame_task(guest_fixture &f) {
    f.fill(CT_TASK, CT_TASK + 200, 0);
    f.put8(CT_TASK + 10, 1);
    f.put8(CT_TASK + 11, 15);
    f.put8(k0::STORY_END, 0);
    f.put8(k0::STORY_EVENT, 1);
    // The effect is reached through this pointer in memory, so it needs a real record behind it.
    // CT_EFFECT starts 0x400 bytes after the task, clear of the 200 bytes cleared there.
    f.put32(game::DISPLAY_EFFECT_PTR, CT_EFFECT);
    f.fill(CT_EFFECT, CT_EFFECT + 16, 0);
    f.c.r[4] = CT_TASK;
}
// Inside it: the 20 bytes of locals below the frame, the routine's registers.
void frame_inside(guest_fixture &f) {
    frame_task(f);
    // The rows' .pre = 8 covers only the saved words. These five zero words lie below them, making
    // 52 bytes in all; a wrong count would make the exit pop locals as saved registers.
    for (int i = 0; i < 5; i++) f.push_arg(0);
    f.c.r[11] = 1, f.c.r[12] = 0, f.c.r[13] = k0::COLOURS, f.c.r[14] = CT_TASK;
    f.c.r[9] = game::F_06064B84, f.c.r[10] = game::SPAWN;
}
// The scene step of slot 3 in state 0; inside it, its registers.
void scene_slot(guest_fixture &f) {
    frame_task(f);
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    // The actor table has one long word per slot, so slot 3 is at byte 12. The cleared record
    // behind it supplies state 0.
    f.put32(k0::STORY_ACTORS + 12, CT_ACTOR);
    f.c.r[4] = 3, f.c.r[5] = CT_TASK, f.c.r[6] = 255;
}
void scene_inside(guest_fixture &f) {
    scene_slot(f);
    // R12 and R10 are the same slot in two forms, the index 3 and its byte offset 12, and must
    // change together. R14 is the actor that the head would have looked up from the table.
    f.c.r[8] = f.c.r[13] = CT_TASK, f.c.r[12] = 3, f.c.r[10] = 12, f.c.r[14] = CT_ACTOR;
    f.c.r[9] = 0, f.c.r[11] = 1, f.c.r[0] = 0;
}
// The transforming kind's actor: frame `frame`, its first tick, nothing ending.
void kind_actor(guest_fixture &f, uint8_t frame, uint16_t timer) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    // The second record is cleared too, since PART2 below points at it and the code may follow
    // that pointer.
    f.fill(CT_OBJ, CT_OBJ + 320, 0);
    f.put8(CT_ACTOR + act::FRAME, frame);
    f.put16(CT_ACTOR + act::FRAME_TIMER, timer);
    f.put16(CT_ACTOR + act::SCALE, 0x100);
    f.put32(CT_ACTOR + act::PART2, CT_OBJ);
    f.c.r[4] = CT_ACTOR;
}
// Timer 5 is not a frame's first tick, unlike the set-ups below that pass 0.
void kind_idle(guest_fixture &f) {
    kind_actor(f, 0, 5);
}
void kind_frame3(guest_fixture &f) {
    kind_actor(f, 3, 0);
}
void kind_frame1(guest_fixture &f) {
    kind_actor(f, 1, 0);
}
// Mode 26's second chance: R13 the effect request, R1 the height, R2 = R3 the height scale, R9 to R12
// the routine's.
void change_second(guest_fixture &f) {
    // Clears the records and also leaves the actor in R4; the lines below then fill the registers
    // that the routine's earlier part would have loaded.
    kind_actor(f, 2, 0);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = game::EFFECT_REQUEST, f.c.r[0] = 128, f.c.r[1] = 0,
    f.c.r[2] = f.c.r[3] = 256;
    // R9, R10 and R11 hold callee addresses that the routine keeps in registers. Entering midway
    // skips the loads, so they are planted here, and the row's allow list has to name the same
    // three.
    f.c.r[9] = game::F_0606F9C2, f.c.r[10] = k0::F_06012336, f.c.r[11] = k0::F_0601BBBC, f.c.r[12] = 0;
}
// The row enters with the two-word frame in place, so the actor must be in R14 as well as in R4,
// where kind_actor puts it. The row allows no calls.
void dash_step(guest_fixture &f) {
    kind_actor(f, 2, 0);
    f.c.r[14] = CT_ACTOR, f.c.r[0] = 180, f.c.r[3] = 5;
}
void gauge_last(guest_fixture &f) {
    kind_actor(f, 4, 0);
    // One word of locals below the nine saved ones, 40 bytes in all. It has to be there for the
    // exit to find the saved registers before it jumps to the tail target.
    f.push_arg(0);
    f.c.r[0] = 261, f.c.r[13] = CT_OBJ, f.c.r[14] = CT_ACTOR, f.c.r[4] = CT_ACTOR, f.c.r[5] = CT_OBJ;
}
// Mode 33 inside its frame (16 bytes of locals): R10 the draw word, R11 the description, R12 = 0.
void ring_inside(guest_fixture &f, uint8_t frame) {
    kind_actor(f, frame, 0);
    // Four words of locals below the nine saved ones, 52 bytes in all. The row at 0609AC34 uses
    // kind_idle instead, because from its head the routine makes this space itself.
    for (int i = 0; i < 4; i++) f.push_arg(0);
    f.c.r[14] = CT_ACTOR, f.c.r[12] = 0, f.c.r[10] = 0x1840, f.c.r[11] = game::SPAWN_REQUEST;
}
void ring_step(guest_fixture &f) {
    ring_inside(f, 0);
    f.c.r[3] = 0x8000;
}
// Adds no registers to ring_inside. Its row allows three callees, and the spread entry's list
// holds the same three plus four more.
void ring_no_spark(guest_fixture &f) {
    ring_inside(f, 2);
}
void ring_spread(guest_fixture &f) {
    ring_inside(f, 2);
    // As signed values R8 is 192 and R9 is -96, each times 65536. R13 holds a callee's address, so
    // the row must allow that routine.
    f.c.r[8] = 0x00C00000u, f.c.r[9] = 0xFFA00000u, f.c.r[13] = k0::F_06012336, f.c.r[0] = 7, f.c.r[1] = 0;
}
// In the ring: the child being set up, R8 = 72, R9 = 528, R13 = 256.
void ring_child(guest_fixture &f) {
    ring_inside(f, 4);
    // Replaces the spawn description that ring_inside left in R11: from here on R11 is the child
    // object, so this line must stay after that call.
    f.c.r[11] = CT_OBJ, f.c.r[8] = 72, f.c.r[9] = 528, f.c.r[13] = 256;
    f.c.r[3] = 0x1C00, f.c.r[4] = 288, f.c.r[0] = 259, f.c.r[5] = CT_OBJ;
}
void ring_second(guest_fixture &f) {
    ring_child(f);
    // The only difference from the first child entries is R4, now the object instead of 288.
    f.c.r[4] = CT_OBJ;
}

#include "contract_setup_first_kind.inc"
#include "contract_setups_second_kind.inc"

// Short name for the rows. It stands before the table because the rows need it in their allow
// lists.
constexpr uint32_t EMPTY = st212::EMPTY_STEP;
// The calls at the end of a frame: the boxes, the placement, then the draw. The draw happens only
// for an actor on screen, which the cleared record and the stubbed placement ensure.
#define LOOP_END game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8

#include "contract_setup_third_kind.inc"

// One row per entry, in address order. Without a shape the entry is an ordinary call from a
// routine's head; C_MID starts inside a routine with .pre saved words already on the stack; C_TAIL
// leaves by a jump to .tail_to. The .setup prepares the state for one short path, and .allow lists
// the callees that path may reach, so changing a set-up can require changing the list. The
// included rows belong to the same table.
const std::vector<sh2_contract> st212_rows = {
    {.addr = 0x06098000,
     .saves = st212::SAVES_06098000,
     .allow = {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06060DFE, game::F_06063B00,
               game::F_060620D0, k0::F_06008714, game::F_06061778}},
    {.addr = 0x0609815C,
     .saves = st212::SAVES_0609815C,
     .setup = act_running,
     .allow = {k0::F_0601B6A0, k0::F_0601B7A4, game::F_0606D044, LOOP_END}},
    {.addr = 0x0609820C,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_setup,
     .allow = {game::F_0606F0E8, game::F_0606F474}},
    {.addr = 0x06098524,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_setup,
     .allow = {EMPTY, game::F_0606F0E8, game::F_0606F474}},
    {.addr = 0x060985E4,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_scales,
     .allow = {k0::F_0601B6A0, k0::F_0601B7A4, game::F_0606D044, LOOP_END}},
    {.addr = 0x0609864E,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_meter,
     .allow = {game::F_0606D044, LOOP_END}},
    {.addr = 0x060988FC,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_loop,
     .allow = {EMPTY, LOOP_END}},
    {.addr = 0x0609895A,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_loop,
     .allow = {EMPTY, LOOP_END}},
    {.addr = 0x06098E5E,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_loop,
     .allow = {EMPTY, game::F_0606D6DE, LOOP_END}},
    {.addr = 0x06098E92,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_loop,
     .allow = {EMPTY, game::F_0606D6DE, LOOP_END}},
    {.addr = 0x06098F14,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_loop,
     .allow = {EMPTY, game::F_0606D6DE, LOOP_END}},
    {.addr = 0x06098FE0,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_loop,
     .allow = {EMPTY, game::F_0606D6DE, LOOP_END}},
    {.addr = 0x06099018,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_loop,
     .allow = {game::F_0606943C, game::F_0606D6DE, LOOP_END}},
    {.addr = 0x06099074,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_loop,
     .allow = {game::F_0606D6DE, LOOP_END}},
    {.addr = 0x060990AA,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_loop,
     .allow = {EMPTY, game::F_0606D6DE, LOOP_END}},
    {.addr = 0x060990EC,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_loop,
     .allow = {EMPTY, game::F_0606D6DE, LOOP_END}},
    {.addr = 0x06099126,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_loop,
     .allow = {game::F_0609075A, game::F_06090812, game::F_0606D6DE, LOOP_END}},
    {.addr = 0x06099190,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_handed_on,
     .allow = {EMPTY, game::F_0606D6DE, LOOP_END}},
    {.addr = 0x06099194,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_loop,
     .allow = {game::F_0606D6DE, LOOP_END}},
    {.addr = 0x060992EC,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_loop,
     .allow = {LOOP_END}},
    {.addr = 0x06099336,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_loop,
     .allow = {LOOP_END}},
    {.addr = 0x06099380,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_display,
     .allow = {game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x060993B8,
     .shape = C_TAIL,
     .saves = POP_R10_R14,
     .pre = 5,
     .tail_to = k0::F_0600F0A8,
     .setup = act_draw_jump,
     .allow = {k0::F_0600F0A8}},
    {.addr = 0x060993C4, .shape = C_MID, .saves = st212::SAVES_0609815C, .pre = 9, .setup = act_inside},
    {.addr = 0x060993F4,
     .shape = C_MID,
     .saves = st212::SAVES_0609815C,
     .pre = 9,
     .setup = act_inside,
     .allow = {k0::F_0600F0A8, k0::F_060093FA}},
    {.addr = 0x0609942E, .shape = C_MID, .saves = st212::SAVES_0609815C, .pre = 9},
    {.addr = 0x06099458, .saves = st212::SAVES_06099458, .setup = frame_task, .allow = {k0::F_0601B7A4}},
    {.addr = 0x06099482,
     .shape = C_MID,
     .saves = st212::SAVES_06099458,
     .pre = 8,
     .setup = frame_inside,
     .allow = {k0::F_0601B7A4}},
    {.addr = 0x0609948E,
     .shape = C_MID,
     .saves = st212::SAVES_06099458,
     .pre = 8,
     .setup = frame_inside,
     .allow = {k0::F_0601B7A4}},
    {.addr = 0x060994C4,
     .shape = C_MID,
     .saves = st212::SAVES_06099458,
     .pre = 8,
     .setup = frame_inside,
     .allow = {k0::F_0601B7A4}},
    {.addr = 0x060994FE,
     .shape = C_MID,
     .saves = st212::SAVES_06099458,
     .pre = 8,
     .setup = frame_inside,
     .allow = {k0::F_0601B7A4}},
    {.addr = 0x0609956C,
     .shape = C_MID,
     .saves = st212::SAVES_06099458,
     .pre = 8,
     .setup = frame_inside,
     .allow = {k0::F_0601B7A4}},
    {.addr = 0x06099670, .shape = C_MID, .saves = st212::SAVES_06099458, .pre = 8, .setup = frame_inside},
    {.addr = 0x06099770,
     .shape = C_MID,
     .saves = st212::SAVES_06099458,
     .pre = 8,
     .setup = frame_inside,
     .allow = {game::F_060620F6}},
    {.addr = 0x060997F2,
     .shape = C_MID,
     .saves = st212::SAVES_06099458,
     .pre = 8,
     .setup = frame_inside,
     .allow = {game::F_060620F6}},
    {.addr = 0x0609996C, .shape = C_MID, .saves = st212::SAVES_06099458, .pre = 8, .setup = frame_inside},
    {.addr = 0x06099A48,
     .shape = C_MID,
     .saves = st212::SAVES_06099458,
     .pre = 8,
     .setup = frame_inside,
     .allow = {game::F_06063760, game::F_06063796}},
    {.addr = 0x06099B0C, .saves = st212::SAVES_06099B0C, .setup = scene_slot},
    {.addr = 0x06099B48, .shape = C_MID, .saves = st212::SAVES_06099B0C, .pre = 8, .setup = scene_inside},
    {.addr = 0x06099EC8, .shape = C_MID, .saves = st212::SAVES_06099B0C, .pre = 8, .setup = scene_inside},
    {.addr = 0x06099EFC},
    {.addr = 0x06099F0A, .saves = STARTER_SAVES, .setup = kind_idle, .allow = {STARTER_CALLS}},
    {.addr = 0x06099F36, .saves = STARTER_SAVES, .setup = kind_idle, .allow = {STARTER_CALLS}},
    {.addr = 0x06099F68, .saves = STARTER_SAVES, .setup = kind_idle, .allow = {STARTER_CALLS}},
    {.addr = 0x06099FA2, .saves = STARTER_SAVES, .setup = kind_idle, .allow = {STARTER_CALLS}},
    {.addr = 0x06099FD6,
     .saves = STARTER_SAVES,
     .setup = kind_idle,
     .allow = {STARTER_CALLS, game::F_0606C66E}},
    {.addr = 0x0609A058, .saves = STARTER_SAVES, .setup = kind_idle, .allow = {STARTER_CALLS}},
    {.addr = 0x0609A0A2, .saves = STARTER_SAVES, .setup = kind_idle, .allow = {STARTER_CALLS}},
    {.addr = 0x0609A0EC, .saves = STARTER_SAVES, .setup = kind_idle, .allow = {STARTER_CALLS}},
    {.addr = 0x0609A124, .saves = STARTER_SAVES, .setup = kind_idle, .allow = {STARTER_CALLS}},
    {.addr = 0x0609A15C, .saves = STARTER_SAVES, .setup = kind_idle, .allow = {STARTER_CALLS}},
    {.addr = 0x0609A1B8, .saves = STARTER_SAVES, .setup = kind_idle, .allow = {STARTER_CALLS}},
    {.addr = 0x0609A1EE, .saves = STARTER_SAVES, .setup = kind_idle, .allow = {STARTER_CALLS}},
    {.addr = 0x0609A230, .saves = STARTER_SAVES, .setup = kind_idle, .allow = {STARTER_CALLS}},
    {.addr = 0x0609A26A, .saves = STARTER_SAVES, .setup = kind_idle, .allow = {STARTER_CALLS}},
    {.addr = 0x0609A2D8,
     .saves = st212::SAVES_0609A2D8,
     .setup = kind_frame3,
     .allow = {k0::F_060082B4, game::F_06063760, game::F_06063796, OBJECT_CALLS}},
    {.addr = 0x0609A488,
     .shape = C_MID,
     .saves = st212::SAVES_0609A2D8,
     .pre = 7,
     .setup = change_second,
     .allow = {k0::F_06012336, k0::F_0601B86C, k0::F_0601BBBC, game::F_0606F9C2}},
    {.addr = 0x0609A7B4,
     .saves = STARTER_SAVES,
     .setup = kind_idle,
     .allow = {k0::F_0601B7A4, game::F_060782CC}},
    {.addr = 0x0609A860, .shape = C_MID, .saves = STARTER_SAVES, .pre = 2, .setup = dash_step},
    {.addr = 0x0609A936,
     .saves = st212::SAVES_0609A936,
     .setup = kind_frame1,
     .allow = {k0::F_060082B4, OBJECT_CALLS}},
    {.addr = 0x0609AC00,
     .shape = C_TAIL,
     .saves = st212::SAVES_0609A936,
     .pre = 9,
     .tail_to = game::F_0606F434,
     .setup = gauge_last,
     .allow = {game::F_0606F434}},
    {.addr = 0x0609AC34, .saves = st212::SAVES_0609AC34, .setup = kind_idle},
    {.addr = 0x0609AC66, .shape = C_MID, .saves = st212::SAVES_0609AC34, .pre = 9, .setup = ring_step},
    {.addr = 0x0609AD0C,
     .shape = C_MID,
     .saves = st212::SAVES_0609AC34,
     .pre = 9,
     .setup = ring_no_spark,
     .allow = {game::F_0606D428, k0::F_0601B6A0, game::F_060780CA}},
    {.addr = 0x0609AD60,
     .shape = C_MID,
     .saves = st212::SAVES_0609AC34,
     .pre = 9,
     .setup = ring_spread,
     .allow = {k0::F_06012336, k0::F_0601B86C, k0::F_0601BBBC, game::F_06077FFC, game::F_0606D428,
               k0::F_0601B6A0, game::F_060780CA}},
    {.addr = 0x0609B03E,
     .shape = C_MID,
     .saves = st212::SAVES_0609AC34,
     .pre = 9,
     .setup = ring_child,
     .allow = {k0::F_0601B6A0, k0::F_06009764, k0::F_06009772, OBJECT_CALLS}},
    {.addr = 0x0609B0E4,
     .shape = C_MID,
     .saves = st212::SAVES_0609AC34,
     .pre = 9,
     .setup = ring_child,
     .allow = {k0::F_0601B6A0, k0::F_06009764, k0::F_06009772, OBJECT_CALLS}},
    {.addr = 0x0609B138,
     .shape = C_MID,
     .saves = st212::SAVES_0609AC34,
     .pre = 9,
     .setup = ring_second,
     .allow = {k0::F_0601B6A0, k0::F_06009764, k0::F_06009772, OBJECT_CALLS}},
    {.addr = 0x0609B5C0, .shape = C_MID, .saves = POP_R10_R14, .pre = 5},
#include "contract_rows_first_kind.inc"
    {.addr = 0x0609C5C4},
#include "contract_rows_second_kind.inc"
    {.addr = 0x0609EF12, .shape = C_TAIL, .tail_to = game::F_06069540, .allow = {game::F_06069540}},
#include "contract_rows_third_kind.inc"
};

TEST(St212Contract, EveryEntry) {
    // The function table's own count is passed beside the row count, so the two can be compared. A
    // new entry in the module therefore needs a row here.
    contract_check(&st212_module, st212_rows.data(), st212_rows.size(), st212_func_count);
}

TEST(St212Contract, Bindings) {
    // Expects an empty list of faults, so a single bad binding fails the test.
    EXPECT_TRUE(binding_faults({st212_bindings}).empty());
}

// The descriptor: the file's name, load address, size and registration.
TEST(St212Contract, Descriptor) {
    EXPECT_STREQ(st212_module.name, "ST212.BIN");
    EXPECT_EQ(gt_hex(st212_module.addr), "06098000");
    // 36032 is 0x8CC0, so the image runs from 0x06098000 up to, but not including, 0x060A0CC0.
    EXPECT_EQ(st212_module.size, 36032u);
    // Compares pointers: the descriptor must refer to this very table, not to an equal copy.
    EXPECT_EQ(st212_module.table, st212_funcs);
    EXPECT_EQ(st212_module.hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
    int listed = 0;
    // The list ends with a null pointer. The walk does not stop at the first match, so a module
    // left out gives 0 and one entered twice gives 2, and both fail the check below.
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st212_module;
    EXPECT_EQ(listed, 1) << "registered once for activation by content hash";
}

}  // namespace
