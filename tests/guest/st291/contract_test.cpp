// The register contract of every entry of ST291.BIN's function table, and its bindings.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/module.h"
#include "guest/st291/st291.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

// The actor takes 440 bytes, 0x1B8, which is why the set-ups below can place a second object at
// CT_ACTOR + 0x200 without touching it.
constexpr uint32_t CT_ACTOR = 0x060C1000u;
// Lists of the registers that an entry has to give back, with SH2_PR for the return address. Where
// a row below uses one of the lists written here together with .pre, the number equals the length
// of the list: the words that are already on the stack at that entry.
constexpr sh2_saves ct_saves_r14_pr{14, SH2_PR};
constexpr sh2_saves ct_saves_r14{14};
constexpr sh2_saves ct_saves_vs_0609390C{14, 13, SH2_PR};
constexpr sh2_saves ct_saves_r12_r14{14, 13, 12};  // the three words 060993B8 pops
constexpr uint32_t CT_PARAMS = 0x060C2000u;

// The actor routine's actor: kind 84 with no set-up case, in phase `phase`, its slot a computer's.
void act_actor(guest_fixture &f, uint16_t phase) {
    // Clearing comes first, since the fields below are written over it. The zeroed slot number
    // makes the party byte of slot 0 the one that counts.
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.put16(CT_ACTOR + act::STATE, phase);
    f.put8(CT_ACTOR + act::KIND, 84);
    f.put32(CT_ACTOR + act::PARAMS, CT_PARAMS);
    f.put8(k0::STORY_PARTY + 0, 0x80);
    // The table holds halfwords, so the entry of kind 84 lies 168 bytes in. The entry is written
    // here so that the result does not depend on what the module's data has in that place.
    f.put16(st291::SETUP_CASES + 2 * 84, 878);
    f.c.r[4] = CT_ACTOR;
}
// The same actor in phase 2, used to run the routine from its head.
void act_leaving(guest_fixture &f) {
    act_actor(f, 2);
}
// Inside the routine: R14 the actor, R13 0, R12 -1, R11 256; R3 the kind and R4 the directory for the
// set-up; R0 = 50, R3, R5, R6 for the placement.
void act_inside(guest_fixture &f) {
    // act_actor has left R4 on the actor. The directory must be put in R4 after that call, as is
    // done here, or it would be overwritten.
    act_actor(f, 1);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 256;
    f.c.r[3] = 84, f.c.r[4] = game::RES_DIR;
}
// Starts from act_inside and then replaces R0 and R4, so these lines have to follow the call. The
// pause byte is set as well, because R4 points at it.
void act_running(guest_fixture &f) {
    act_inside(f);
    f.c.r[0] = 170, f.c.r[4] = k0::STORY_PAUSE;
    f.put8(k0::STORY_PAUSE, 1);
}
// R5 and R6 are addresses inside the actor record, 120 and 76 bytes in, and not values; R4 goes
// back to the actor, which act_inside had replaced with the directory.
void act_placing(guest_fixture &f) {
    act_inside(f);
    f.c.r[0] = 50, f.c.r[3] = 0, f.c.r[4] = CT_ACTOR, f.c.r[5] = CT_ACTOR + 120, f.c.r[6] = CT_ACTOR + 76;
}
// Inside the sub-step loop: R8 the scene byte's address, R9 32, R10 0, R11 1, R2 and R3 the empty
// routine; the accumulator past any allowance, so the loop ends at its next test.
void act_looping(guest_fixture &f) {
    act_inside(f);
    // 0x7000 is 28672, large but still positive as a signed halfword, so the accumulator does not
    // turn negative when it is loaded with sign extension.
    f.put16(CT_ACTOR + act::SUBSTEP, 0x7000);
    f.c.r[8] = k0::STORY_EVENT, f.c.r[9] = 32, f.c.r[10] = 0, f.c.r[11] = 1;
    // Both registers get the same address, so whichever of them the entry calls through leads to
    // SCRIPT. The rows of entries that may do so list that address in .allow.
    f.c.r[2] = f.c.r[3] = st291::SCRIPT;
}
// At the sub-step counter: R0 = 275, R2 = 1023.
void act_counting(guest_fixture &f) {
    act_looping(f);
    f.c.r[0] = act::REACTION, f.c.r[2] = 1023;
}
// R3 holds the target of the jump and has to be the same address as .tail_to in the row that uses
// this set-up.
void act_tail_r3(guest_fixture &f) {
    act_actor(f, 1);
    f.c.r[3] = k0::F_0600F0A8;
}

// The control task's record at CT_PARAMS for the zeroed actor, in its start state; inside the task:
// R14 = the record, R13 = the actor, R12 = 0, R4 = 48, R0 = the state.
void ctl_task_record(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.fill(CT_PARAMS, CT_PARAMS + 36, 0);
    f.put32(CT_PARAMS + ctl::ACTOR, CT_ACTOR);
    f.put16(CT_ACTOR + act::RUN, 4);
    f.put16(CT_ACTOR + act::STATE, 1);
    f.c.r[4] = CT_PARAMS;
}
// For entries past the head, which would have moved the arguments to R14 and R13 already. R0 is 0,
// the start state, and agrees with the zeroed record.
void ctl_task_inside(guest_fixture &f) {
    ctl_task_record(f);
    f.c.r[14] = CT_PARAMS, f.c.r[13] = CT_ACTOR, f.c.r[12] = 0, f.c.r[4] = 48, f.c.r[0] = 0;
}

// The stage character, zeroed; R4 = the actor.
void char_actor(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.c.r[4] = CT_ACTOR;
}
// The stand in R3 for a tail that jumps through it.
void char_stand_r3(guest_fixture &f) {
    char_actor(f);
    f.c.r[3] = game::F_0606AA00;
}
// The state after a head has moved its argument to R14. R4 still holds the actor as well. The
// saved registers are not laid out here: the row gives their number in .pre.
void char_inside(guest_fixture &f) {
    char_actor(f);
    f.c.r[14] = CT_ACTOR;
}
// Inside the dispatcher: the three halfword locals below the frame.
void char_motion_inside(guest_fixture &f) {
    // R15 is lowered for the locals alone. Three halfwords need 6 bytes, and 8 keep the stack on a
    // longword boundary, which the SH-2 needs for its 32-bit pushes and pops.
    char_inside(f);
    f.c.r[15] -= 8;
    f.put16(CT_ACTOR + act::POINTS, 0xFFFF);
}
// Inside the slam: R13 = a zeroed object.
void char_slam_inside(guest_fixture &f) {
    // Here R14 is the actor and R13 the object. The set-ups of the fan shot and of the other slam
    // below have these two the other way round, so they can't be exchanged.
    char_inside(f);
    f.fill(CT_ACTOR + 0x200, CT_ACTOR + 0x380, 0);
    f.c.r[13] = CT_ACTOR + 0x200;
}

// The control task and its decisions: a block whose character is waited for, an opponent 16.0 away
// in depth (no decision goes on).
constexpr uint32_t CT_BLOCK = 0x060C3000u, CT_FOE = 0x060C2400u;
// The block refers to both characters by address, and all three records are cleared before the
// links are written. char_actor leaves R4 on the actor, so the last line is needed to pass the
// block instead.
void ctl_block(guest_fixture &f) {
    char_actor(f);
    f.fill(CT_BLOCK, CT_BLOCK + 128, 0);
    f.fill(CT_FOE, CT_FOE + 440, 0);
    f.put32(CT_BLOCK + ctl::ACTOR, CT_ACTOR);
    f.put32(CT_BLOCK + ctl::OPPONENT, CT_FOE);
    f.put16(CT_ACTOR + act::RUN, 4);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = CT_BLOCK;
}
// These entries start after the head, so the registers and the T bit that the code before them
// would have left are given by hand: the block in R14, the actor in R13, the offset of the action
// in R0 and T set.
void ctl_inside(guest_fixture &f) {
    ctl_block(f);
    f.c.r[14] = CT_BLOCK, f.c.r[13] = CT_ACTOR, f.c.r[12] = 0, f.c.r[0] = act::ACTION, f.c.t = 1;
}
// Two local words sit at the bottom of the stack, 0x40 and 0x00200000, which is 32.0. They are
// stored after R15 has been lowered; in the other order they would land in the words above the
// locals.
void fight_inside(guest_fixture &f) {
    ctl_block(f);
    f.c.r[15] -= 8;
    f.put32(f.c.r[15], 0x40);
    f.put32(f.c.r[15] + 4, 0x00200000);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = CT_FOE, f.c.r[12] = 0x2000000, f.c.r[11] = 0, f.c.r[0] = 1;
}

// Inside the column attack's second half: R14 = the actor, R13 = the description record, R12 = the
// effect request, R11 = 256; R3 and R0 the first point's height and offset, or R0 = 156, or R13 = R5 =
// an object with R0 = 176.
void column_inside(guest_fixture &f) {
    // Neither R13 nor R12 is an object in this half: both point to fixed request records in the
    // game's memory, which is why no second block is cleared.
    char_inside(f);
    f.c.r[13] = game::SPAWN_REQUEST, f.c.r[12] = game::EFFECT_REQUEST, f.c.r[11] = 256, f.c.r[3] = 0,
    f.c.r[0] = 0;
}
// The same state, but R0 holds the offset of the motion word instead of a point's offset.
void column_growing(guest_fixture &f) {
    column_inside(f);
    f.c.r[0] = act::MOTION_WORD;
}
// Built on char_slam_inside and not on column_inside, because R13 must be a cleared object here.
// R5 copies R13, so that assignment has to come after the call.
void column_object(guest_fixture &f) {
    char_slam_inside(f);
    f.c.r[11] = 256, f.c.r[5] = f.c.r[13], f.c.r[0] = 176;
}
// Inside the fan shot: R13 = the actor, R14 = a zeroed projectile; R4, R5, R1 and R0 of its height, or
// R0, R1 and R11 of its speeds.
void fan_inside(guest_fixture &f) {
    // Actor and projectile are swapped against char_slam_inside: R13 is the actor and R14 the
    // projectile. R0 starts as the offset of the height, and R4 and R5 both hold 256.
    char_actor(f);
    f.fill(CT_ACTOR + 0x200, CT_ACTOR + 0x380, 0);
    f.c.r[13] = CT_ACTOR, f.c.r[14] = CT_ACTOR + 0x200, f.c.r[12] = 0, f.c.r[11] = 0;
    f.c.r[4] = 256, f.c.r[5] = 0x100, f.c.r[1] = 0, f.c.r[0] = act::HEIGHT;
}
// R1 is the address of the speed field inside the projectile, 0x200 past the actor plus the offset
// of VX. R11 keeps the 0 from fan_inside.
void fan_speeds(guest_fixture &f) {
    fan_inside(f);
    f.c.r[0] = 0, f.c.r[1] = CT_ACTOR + 0x200 + act::VX;
}

// Inside the slam: R13 = the actor, R14 = a zeroed object; its fields' R0, R2, R3 and R4.
void slam_inside(guest_fixture &f) {
    char_actor(f);
    f.fill(CT_ACTOR + 0x200, CT_ACTOR + 0x380, 0);
    f.c.r[13] = CT_ACTOR, f.c.r[14] = CT_ACTOR + 0x200;
}
// For the jump that ends the routine: R0 is a field offset, while R2, R3 and R4 are values. R4
// loses the actor here, so the code from that entry on can reach it through R13.
void slam_fields(guest_fixture &f) {
    slam_inside(f);
    f.c.r[0] = act::KIND, f.c.r[2] = 1, f.c.r[3] = 27, f.c.r[4] = 0;
}
// The strike's push: R5 = the X, R1 = the facing.
void char_strike(guest_fixture &f) {
    char_actor(f);
    f.c.r[5] = 0, f.c.r[1] = 0;
}

// The animation ended on the floor: the landing.
void char_ending(guest_fixture &f) {
    char_actor(f);
    f.put8(CT_ACTOR + act::ANIM_END, 1);
}

// The energy ball's second saves (R0 = 88, R3 = the growth) and its charge's end (the local, T set).
void ball_head(guest_fixture &f) {
    char_inside(f);
    f.c.r[0] = act::ANIM_END, f.c.r[3] = 0x20000;
}
// One local word is reserved, but its content is not set here. T is given directly because the
// entry comes after the instruction that would have set it.
void ball_inside(guest_fixture &f) {
    char_inside(f);
    f.c.r[15] -= 4;
    f.c.t = 1;
    f.put8(CT_ACTOR + act::FRAME, 5);
}
// Inside the stream: R13 = the actor, the two locals, R3 = 1023, R14 = an angle, R0 = a cosine.
void stream_inside(guest_fixture &f) {
    char_actor(f);
    f.c.r[15] -= 8;
    f.c.r[13] = CT_ACTOR, f.c.r[3] = 1023, f.c.r[14] = 384, f.c.r[0] = 0;
}

// The beam special in a phase that does nothing; inside its beam set-up: the object R13 = R5, R0 = 259,
// the local below, the actor off screen.
void beam_idle(guest_fixture &f) {
    char_actor(f);
    f.put8(CT_ACTOR + act::PHASE, 3);
}
void beam_rest(guest_fixture &f) {
    char_slam_inside(f);
    f.c.r[15] -= 4;
    f.c.r[5] = f.c.r[13], f.c.r[0] = act::BIT, f.c.r[3] = 0, f.c.r[12] = 0;
    // Clears from the left edge up to and including the word of the right edge, hence the + 4.
    // With both edges at 0 no X lies strictly between them, and the cleared actor's X of 0 is not
    // inside either.
    f.fill(game::CAMERA + cam::EDGE_L, game::CAMERA + cam::EDGE_R + 4, 0);
    f.put8(CT_ACTOR + act::PHASE, 1);
}

// Inside the air shot's set-up: R13 = the actor (in the air), R14 = R5 = a zeroed projectile, R0 = 182,
// R4 = 64, the two locals below.
void air_shot_inside(guest_fixture &f) {
    char_actor(f);
    // 0xFF000000 is -256.0 with 16 fraction bits; heights above the floor are negative, so this
    // puts the actor in the air.
    f.put32(CT_ACTOR + act::HEIGHT, 0xFF000000u);
    f.fill(CT_ACTOR + 0x200, CT_ACTOR + 0x380, 0);
    f.c.r[15] -= 8;
    // The projectile goes into both R14 and R5, and R4 is reused for the value 64, so the actor is
    // to be found in R13 alone.
    f.c.r[13] = CT_ACTOR, f.c.r[14] = f.c.r[5] = CT_ACTOR + 0x200, f.c.r[0] = 182, f.c.r[4] = 64,
    f.c.r[12] = 0;
}

// Inside the burst routine at its flying effect: the local below the frame, R13 = the description, R11 =
// 0, R8 to R10 the sound, random and absolute-value routines.
void burst_inside(guest_fixture &f) {
    char_inside(f);
    f.c.r[15] -= 4;
    f.c.r[13] = game::SPAWN_REQUEST, f.c.r[12] = 1, f.c.r[11] = 0;
    f.c.r[8] = k0::F_060082B4, f.c.r[9] = k0::F_06012336, f.c.r[10] = k0::F_0601BBBC;
}

// Inside the column's placing: R3 = d, R0 = the draw, R8 = 0; frame 3, tick 0.
void column_placing(guest_fixture &f) {
    char_inside(f);
    f.put8(CT_ACTOR + act::FRAME, 3);
    f.c.r[3] = 1, f.c.r[0] = 0x123456, f.c.r[8] = 0;
}
// R2 is the register of the jump here, where the other two tail set-ups of this kind use R3.
void exit_tail_r2(guest_fixture &f) {
    char_actor(f);
    f.c.r[2] = game::F_0606F434;
}

#include "contract_setup_director.inc"
#include "contract_setup_hooks.inc"

// One row per entry. Entries without .shape start at the head of a routine; C_MID, C_TAIL and
// C_CHAIN rows give their own shape, and .pre says how many saved words are on the stack
// beforehand. Tail rows name the target in .tail_to and repeat it in .allow. The designators have
// to keep the order in which sh2_contract declares its fields. Two included files are pasted
// between the braces, so they may hold just rows ending in commas, and the set-ups they use must
// be included above.
const std::vector<sh2_contract> st291_rows = {
#include "contract_rows_director.inc"
#include "contract_rows_hooks.inc"
    {.addr = 0x0609D0A4, .saves = st291::SAVES_0609D0A4, .setup = char_actor},
    {.addr = 0x0609CE0C, .saves = st291::SAVES_0609CE0C, .setup = char_actor},
    {.addr = 0x0609CE74,
     .shape = C_MID,
     .saves = st291::SAVES_0609CE0C,
     .pre = 9,
     .setup = column_placing,
     .allow = {k0::F_06012336, k0::F_0601B86C, k0::F_0601BBBC, game::F_0606FDA0}},
    {.addr = 0x0609D088,
     .shape = C_TAIL,
     .saves = ct_saves_r12_r14,
     .pre = 3,
     .tail_to = game::F_0606F434,
     .setup = exit_tail_r2,
     .allow = {game::F_0606F434}},
    {.addr = 0x0609CC18, .saves = st291::SAVES_0609CC18, .setup = char_actor, .allow = {game::F_0606AA00}},
    {.addr = 0x0609CCB0, .shape = C_MID, .saves = st291::SAVES_0609CC18, .pre = 9, .setup = char_inside},
    {.addr = 0x0609C5D2, .saves = st291::SAVES_0609C5D2, .setup = char_actor},
    {.addr = 0x0609C9FE,
     .shape = C_MID,
     .saves = st291::SAVES_0609C5D2,
     .pre = 9,
     .setup = burst_inside,
     .allow = {game::F_060780CA}},
    {.addr = 0x06098000,
     .saves = st291::SAVES_06098000,
     .allow = {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06060DFE, game::F_06063B00,
               game::F_060620D0, k0::F_06008714, game::F_06061778}},
    {.addr = 0x0609A0C2,
     .saves = ct_saves_r14_pr,
     .setup = char_actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A0EE,
     .saves = ct_saves_r14_pr,
     .setup = char_actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A120,
     .saves = ct_saves_r14_pr,
     .setup = char_actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A152,
     .saves = ct_saves_r14_pr,
     .setup = char_actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A184,
     .saves = ct_saves_r14_pr,
     .setup = char_actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A298,
     .saves = ct_saves_r14_pr,
     .setup = char_actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A2D0,
     .saves = ct_saves_r14_pr,
     .setup = char_actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A308,
     .saves = ct_saves_r14_pr,
     .setup = char_actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A3AE,
     .saves = ct_saves_r14_pr,
     .setup = char_actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A3E0,
     .saves = ct_saves_r14_pr,
     .setup = char_actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A41C,
     .saves = ct_saves_r14_pr,
     .setup = char_actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A1B8,
     .saves = ct_saves_r14_pr,
     .setup = char_actor,
     .allow = {game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609A210,
     .saves = ct_saves_r14_pr,
     .setup = char_actor,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A254,
     .saves = ct_saves_r14_pr,
     .setup = char_actor,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609B17C, .saves = st291::SAVES_0609B17C, .setup = char_actor},
    {.addr = 0x0609B9C4,
     .saves = st291::SAVES_0609B9C4,
     .setup = ctl_task_record,
     .allow = {game::F_0606C5F0}},
    {.addr = 0x0609B9DC,
     .shape = C_MID,
     .saves = st291::SAVES_0609B9C4,
     .pre = 4,
     .setup = ctl_task_inside,
     .allow = {game::F_0606C5F0}},
    {.addr = 0x0609BA12,
     .shape = C_MID,
     .saves = st291::SAVES_0609B9C4,
     .pre = 4,
     .setup = ctl_task_inside,
     .allow = {game::F_0606C5F0}},
    {.addr = 0x0609BA80,
     .shape = C_MID,
     .saves = st291::SAVES_0609B9C4,
     .pre = 4,
     .setup = ctl_task_inside,
     .allow = {game::F_0606C70E, game::F_0606EA28}},
    {.addr = 0x06098158, .saves = st291::SAVES_06098158, .setup = act_leaving},
    {.addr = 0x0609820C,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_inside,
     .allow = {game::F_0606F474}},
    {.addr = 0x06098524,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_inside,
     .allow = {game::F_0606F474}},
    {.addr = 0x060985E4,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_running,
     .allow = {k0::F_0601B6A0, game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x0609864E,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_looping,
     .allow = {game::F_0606D044, game::F_0606CEA6, game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x060988FC,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_looping,
     .allow = {game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x0609895A,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_looping,
     .allow = {st291::SCRIPT, game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x06098E5E,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_looping,
     .allow = {st291::SCRIPT, game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x06098E92,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_looping,
     .allow = {st291::SCRIPT, game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x06098F14,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_looping,
     .allow = {st291::SCRIPT, game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x06099018,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_looping,
     .allow = {st291::SCRIPT, game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x06099074,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_looping,
     .allow = {st291::SCRIPT, game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x060990AA,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_looping,
     .allow = {st291::SCRIPT, game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x060990EC,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_looping,
     .allow = {st291::SCRIPT, game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x06099194,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_looping,
     .allow = {st291::SCRIPT, game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x06098FE0,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_looping,
     .allow = {game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x06099190,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_looping,
     .allow = {game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x06099126,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_looping,
     .allow = {st291::SCRIPT, game::F_06090812, game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC,
               k0::F_0600F0A8}},
    {.addr = 0x060992EC,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_looping,
     .allow = {game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x06099336,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_counting,
     .allow = {game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x06099380,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_placing,
     .allow = {game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x060993B8,
     .shape = C_TAIL,
     .saves = ct_saves_r12_r14,
     .pre = 3,
     .tail_to = k0::F_0600F0A8,
     .setup = act_tail_r3,
     .allow = {k0::F_0600F0A8}},
    {.addr = 0x060993C0, .shape = C_MID, .saves = st291::SAVES_06098158, .pre = 9, .setup = act_inside},
    {.addr = 0x060993F0,
     .shape = C_MID,
     .saves = st291::SAVES_06098158,
     .pre = 9,
     .setup = act_inside,
     .allow = {k0::F_0600F0A8, k0::F_060093FA}},
    {.addr = 0x0609942A, .shape = C_MID, .saves = st291::SAVES_06098158, .pre = 9},
    {.addr = 0x0609CBB4, .setup = char_actor},
    {.addr = 0x0609D1E8,
     .shape = C_MID,
     .saves = st291::SAVES_0609D0A4,
     .pre = 6,
     .setup = column_inside,
     .allow = {k0::F_0601B6A0, game::F_0606F9C2}},
    {.addr = 0x0609D24C, .shape = C_MID, .saves = st291::SAVES_0609D0A4, .pre = 6, .setup = column_growing},
    {.addr = 0x0609D2FA,
     .shape = C_MID,
     .saves = st291::SAVES_0609D0A4,
     .pre = 6,
     .setup = column_object,
     .allow = {game::F_0606F434}},
    {.addr = 0x0609D3B0, .saves = st291::SAVES_0609D3B0, .setup = char_actor},
    {.addr = 0x0609D4C8,
     .shape = C_MID,
     .saves = st291::SAVES_0609D3B0,
     .pre = 6,
     .setup = fan_inside,
     .allow = {k0::F_0601B6A0, k0::F_0601BBBC, game::F_0606F434, k0::F_060082B4, game::F_06077FFC,
               k0::F_0601B7A4}},
    {.addr = 0x0609D5C0,
     .shape = C_MID,
     .saves = st291::SAVES_0609D3B0,
     .pre = 6,
     .setup = fan_speeds,
     .allow = {game::F_0606F434, k0::F_060082B4, game::F_06077FFC, k0::F_0601B7A4}},
    {.addr = 0x0609DA5C, .saves = st291::SAVES_0609DA5C, .setup = char_actor},
    {.addr = 0x0609DAD0,
     .shape = C_MID,
     .saves = st291::SAVES_0609DA5C,
     .pre = 4,
     .setup = slam_inside,
     .allow = {game::F_0606CD5C, game::F_0606CDB8, game::F_0606F06C}},
    {.addr = 0x0609DAF0,
     .shape = C_TAIL,
     .saves = st291::SAVES_0609DA5C,
     .pre = 4,
     .tail_to = game::F_0606F06C,
     .setup = slam_fields,
     .allow = {game::F_0606F06C}},
    {.addr = 0x0609DB6E,
     .shape = C_TAIL,
     .saves = st291::SAVES_0609DA5C,
     .tail_to = game::F_0606ACC0,
     .setup = char_actor,
     .allow = {game::F_0606ACC0}},
    {.addr = 0x0609E580,
     .shape = C_TAIL,
     .saves = ct_saves_r14_pr,
     .tail_to = game::F_0606ACC0,
     .setup = char_actor,
     .allow = {game::F_0606ACC0}},
    {.addr = 0x0609DD3C,
     .shape = C_TAIL,
     .saves = st291::SAVES_0609DD3C,
     .tail_to = game::F_0606ACC0,
     .setup = char_actor,
     .allow = {game::F_0606ACC0}},
    {.addr = 0x0609DEA8,
     .shape = C_MID,
     .saves = st291::SAVES_0609DD3C,
     .pre = 5,
     .setup = air_shot_inside,
     .allow = {game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x0609DF8C,
     .saves = st291::SAVES_0609DF8C,
     .setup = char_actor,
     .allow = {k0::F_060082B4, game::F_0606F9C2, game::F_0606D428, game::F_060780CA}},
    {.addr = 0x0609DF96,
     .shape = C_CHAIN,
     .saves = st291::SAVES_0609DF8C,
     .pre = 2,
     .setup = ball_head,
     .allow = {k0::F_060082B4, game::F_0606F9C2, game::F_0606D428, game::F_060780CA}},
    {.addr = 0x0609E0E8,
     .shape = C_MID,
     .saves = st291::SAVES_0609DF8C,
     .pre = 5,
     .setup = ball_inside,
     .allow = {game::F_060780CA}},
    {.addr = 0x0609E340, .saves = st291::SAVES_0609E340, .setup = char_actor},
    {.addr = 0x0609E36E,
     .shape = C_MID,
     .saves = st291::SAVES_0609E340,
     .pre = 4,
     .setup = stream_inside,
     .allow = {k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478}},
    {.addr = 0x0609E3AE,
     .shape = C_MID,
     .saves = st291::SAVES_0609E340,
     .pre = 4,
     .setup = stream_inside,
     .allow = {k0::F_060094F4, k0::F_06009478}},
    {.addr = 0x0609E806, .setup = char_actor},
    {.addr = 0x0609EC7C, .saves = st291::SAVES_0609EC7C, .setup = beam_idle},
    {.addr = 0x0609EF50,
     .shape = C_MID,
     .saves = st291::SAVES_0609EC7C,
     .pre = 9,
     .setup = beam_rest,
     .allow = {game::F_0606F434}},
    {.addr = 0x0609E846, .saves = st291::SAVES_0609E846, .setup = char_actor},
    {.addr = 0x0609EAF8,
     .shape = C_TAIL,
     .saves = ct_saves_r14_pr,
     .tail_to = game::F_0606ACC0,
     .setup = char_ending,
     .allow = {game::F_0606ACC0}},
    {.addr = 0x0609E818, .setup = char_strike},
    {.addr = 0x0609D6E8, .saves = st291::SAVES_0609D3B0, .setup = char_actor},
    {.addr = 0x0609D718,
     .shape = C_TAIL,
     .saves = sh2_saves{14},
     .pre = 1,
     .tail_to = game::F_0606AA00,
     .setup = char_stand_r3,
     .allow = {game::F_0606AA00}},
    {.addr = 0x0609F198, .saves = st291::SAVES_0609F198, .setup = char_actor},
    {.addr = 0x0609F224,
     .shape = C_MID,
     .saves = st291::SAVES_0609F198,
     .pre = 5,
     .setup = char_inside,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8, game::F_0606F06C}},
    {.addr = 0x0609F282,
     .shape = C_MID,
     .saves = st291::SAVES_0609F198,
     .pre = 5,
     .setup = char_slam_inside,
     .allow = {game::F_0606F06C}},
    {.addr = 0x0609F33C,
     .saves = st291::SAVES_0609F33C,
     .setup = char_actor,
     .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x0609F392, .shape = C_MID, .saves = ct_saves_vs_0609390C, .pre = 3},
    {.addr = 0x0609F39A, .setup = char_actor},
    {.addr = 0x0609F550, .saves = st291::SAVES_0609F550, .setup = char_actor},
    {.addr = 0x0609F6EC, .saves = ct_saves_r14_pr, .setup = char_actor},
    {.addr = 0x0609F798, .saves = st291::SAVES_0609F798, .setup = char_actor},
    {.addr = 0x0609F974, .saves = st291::SAVES_0609F974, .setup = char_actor},
    {.addr = 0x0609FA74, .saves = ct_saves_r14_pr, .setup = char_actor},
    {.addr = 0x0609FAB8, .shape = C_MID, .saves = ct_saves_r14_pr, .pre = 2, .setup = char_inside},
    {.addr = 0x0609FADE,
     .saves = st291::SAVES_0609FADE,
     .setup = char_actor,
     .allow = {k0::F_0601B7A4, k0::F_06012336, k0::F_0601BBBC, k0::F_06009764, k0::F_06009772, k0::F_0601B6A0,
               game::F_06077FFC, game::F_0606943C}},
    {.addr = 0x0609FAF8,
     .shape = C_MID,
     .saves = st291::SAVES_0609FADE,
     .pre = 7,
     .setup = char_motion_inside,
     .allow = {k0::F_0601B7A4, k0::F_06012336, k0::F_0601BBBC, k0::F_06009764, k0::F_06009772, k0::F_0601B6A0,
               game::F_06077FFC, game::F_0606943C}},
    {.addr = 0x0609FDEA, .saves = st291::SAVES_0609FDEA, .setup = ctl_block},
    {.addr = 0x0609FED0, .shape = C_MID, .saves = st291::SAVES_0609FDEA, .pre = 5, .setup = ctl_inside},
    {.addr = 0x0609FF02, .shape = C_MID, .saves = st291::SAVES_0609FDEA, .pre = 5, .setup = ctl_inside},
    {.addr = 0x0609FF40,
     .saves = st291::SAVES_0609FF40,
     .setup = ctl_block,
     .allow = {k0::F_0601BBBC, game::F_0606EF58}},
    {.addr = 0x060A0104,
     .shape = C_MID,
     .saves = st291::SAVES_0609FF40,
     .pre = 8,
     .setup = fight_inside,
     .allow = {k0::F_0601BBBC, k0::F_06012336}},
    {.addr = 0x060A0426,
     .saves = st291::SAVES_060A0426,
     .setup = ctl_block,
     .allow = {k0::F_0601B6A0, k0::F_0601BBBC, game::F_0606EF58}},
    {.addr = 0x0609FD8C,
     .shape = C_TAIL,
     .saves = ct_saves_r14_pr,
     .tail_to = game::F_06069540,
     .setup = char_actor,
     .allow = {game::F_06069540}},
};

// Hands over both the number of rows and the number of functions in the module's table. The rows
// come from this list and from the two included row files together, so an entry added to the table
// needs its row in one of those three places.
TEST(St291Contract, EveryTableEntry) {
    contract_check(&st291_module, st291_rows.data(), st291_rows.size(), st291_func_count);
}

// The result is a collection of faults, and an empty one means that the bindings agree. The
// argument is a braced list with the module's bindings as its single element.
TEST(St291Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st291_bindings}).empty());
}

}  // namespace
