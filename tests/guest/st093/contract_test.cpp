// The register contract of every entry of ST093.BIN's function table and its bindings, and its
// descriptor.
#include <gtest/gtest.h>

#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "guest/st043/st043.h"
#include "guest/st051/st051.h"
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

// The test records sit 0x1000 bytes apart, at 0x060C1000 for the actor, 0x060C2000 for the
// opponent and 0x060C3000 for the task. The longest fill is 440 bytes (0x1B8), so clearing one
// record cannot reach the next.
constexpr uint32_t CT_ACTOR = 0x060C1000u;
// One row enters the movement check at its start and another in its middle, and both use this set.
// The middle row has pre 1, matching the single register already on the stack.
constexpr sh2_saves CT_SAVES_R14{14};  // the movement check's pushed R14

// The base for most setups below: a zeroed 440-byte actor, with its address in R4, the first
// argument register of the SH calling convention. It wipes the record and overwrites R4, so a
// setup built on it has to write its own fields and registers after the call.
void gauge_fighter(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.c.r[4] = CT_ACTOR;
}
// Inside the command and pad check (R14 the actor, R10 1, R13 0, R4 the action, T clear), its exit,
// the button check's tests and the special check's slot 11 move.
void pad_check_inside(guest_fixture &f) {
    gauge_fighter(f);
    // R4 changes here from the actor's address to the action number 16, so from this point R14
    // alone leads to the actor.
    f.c.r[14] = CT_ACTOR, f.c.r[10] = 1, f.c.r[13] = 0, f.c.r[4] = 16, f.c.t = 0;
    // The SH-2 stack grows downwards, so lowering R15 by 4 opens one 32-bit slot. An entry in the
    // middle skips the code that would have made it, and the slot has to be there, holding zero,
    // before the run.
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0);
}
// The entry at 0x060A23C0 lies 12 bytes past the routine's start at 0x060A23B4. R4 therefore keeps
// the actor from gauge_fighter, and just the three registers loaded in between are supplied by
// hand.
void button_tests(guest_fixture &f) {
    gauge_fighter(f);
    f.c.r[3] = 0, f.c.r[6] = 4, f.c.r[7] = 1;
}
void special_slot11(guest_fixture &f) {
    gauge_fighter(f);
    // R0 holds a field offset, not a pointer, because SH-2 indexed addressing adds R0 to a base
    // register such as R14. R3 holds a routine's address as plain data: the row using this setup
    // lists no allowed calls.
    f.c.r[14] = CT_ACTOR, f.c.r[0] = act::FACING, f.c.r[12] = 1, f.c.r[13] = 0, f.c.r[3] = st093::F_0609ECBA;
}

// For entries past the point where the argument has been copied from R4 to R14. R4 still holds the
// actor too, so code that reads either register finds the same record.
void actor_in_r14(guest_fixture &f) {
    gauge_fighter(f);
    f.c.r[14] = CT_ACTOR;
}
void floor_test(guest_fixture &f) {
    gauge_fighter(f);
    // R4 becomes the value 7, so the actor is reachable through R14 alone, with the field offset
    // in R0 as the index.
    f.c.r[14] = CT_ACTOR, f.c.r[0] = act::FLOOR, f.c.r[2] = 1, f.c.r[4] = 7;
}
constexpr uint32_t CT_TASK = 0x060C3000u, CT_OPP = 0x060C2000u;
// Builds a linked pair, a task whose pointer at +8 leads to the actor, and passes the task rather
// than the actor in R4. The other control and choice setups start from it, so a change to these
// fields reaches their rows too.
void control_fighting(guest_fixture &f) {
    f.fill(CT_TASK, CT_TASK + 64, 0);
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    // The halfword at +2 is the task's state. The control tests expect 48 there after a removal,
    // so 16 stands for a task still at work.
    f.put16(CT_TASK + 2, 16);
    f.put32(CT_TASK + 8, CT_ACTOR);
    f.put16(CT_ACTOR + 0, 4);
    // The control tests read 1 in this halfword for an actor still present and 2 for one being
    // removed, so the zero left by the fill would be neither.
    f.put16(CT_ACTOR + 2, 1);
    // This byte belongs to neither record, so the two fills do not settle it and it needs its own
    // write.
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = CT_TASK;
}
void control_inside(guest_fixture &f) {
    control_fighting(f);
    // R11 repeats the state 16 that control_fighting stored at the task's +2, so the register and
    // memory agree as they would in mid-routine. Change the two together.
    f.c.r[14] = CT_TASK, f.c.r[13] = CT_ACTOR, f.c.r[12] = 0, f.c.r[11] = 16, f.c.t = 0;
}
void blaster_control_draw(guest_fixture &f) {
    control_fighting(f);
    // R2 already holds the address of a routine that the row allows, as the entry at 0x0609E36E
    // comes after the load. With another value there, a call through R2 would leave the allowed
    // list.
    f.c.r[2] = game::F_0606ECF2, f.c.r[13] = CT_ACTOR, f.c.r[14] = CT_TASK;
}
void blaster_control_ending(guest_fixture &f) {
    control_fighting(f);
    // The row for this entry is a tail: it expects the routine to end by jumping to k0::F_060093FA
    // instead of returning. R13 is not set, unlike in the draw setup above.
    f.c.r[0] = 49, f.c.r[14] = CT_TASK;
}
// Adds the opponent that an attack choice measures against, linked from the task at +16. Both
// records are zeroed, so their positions at +124 are equal and the horizontal distance starts at
// 0.
void control_choice(guest_fixture &f) {
    control_fighting(f);
    f.fill(CT_OPP, CT_OPP + 440, 0);
    f.put32(CT_TASK + 16, CT_OPP);
}
// The keep-away choice's exit entry: R3 the routine it jumps to.
void choice_exit(guest_fixture &f) {
    control_choice(f);
    // The same address is the row's tail_to. The entry jumps through R3, so the two have to name
    // one routine.
    f.c.r[3] = game::F_0606EEFE;
}
// Inside the movement check at its turn, walk and stand selection: nothing held, action 0.
void move_select_inside(guest_fixture &f) {
    gauge_fighter(f);
    // R4 keeps the actor from gauge_fighter, and the zeros in R5 and R6 are what the skipped first
    // part of the check would have left.
    f.c.r[5] = 0, f.c.r[6] = 0;
}
// Inside the attack choice: its registers and three locals (D, D | 0x20, dy).
void choice_inside(guest_fixture &f) {
    control_choice(f);
    // Twelve bytes make room for three 32-bit locals. R15 has to move first, because the writes
    // that follow address them upwards from the new stack top.
    f.c.r[15] -= 12;
    // The second local follows from the first: 0x80 | 0x20 = 0xA0. R1 below repeats the 0x80, so a
    // different D means changing all three values.
    f.put32(f.c.r[15], 0x80), f.put32(f.c.r[15] + 4, 0xA0), f.put32(f.c.r[15] + 8, 0);
    // Distances here are 16.16 fixed point, so R12 is 16.0 (0x100000 / 0x10000) and R8 is 128.0.
    // R11 keeps the routine that the later entries of the choice call, which is why each of their
    // rows allows game::F_0606EEFE.
    f.c.r[14] = CT_ACTOR, f.c.r[13] = CT_OPP, f.c.r[12] = 0x100000, f.c.r[8] = 0x800000, f.c.r[9] = 1,
    f.c.r[10] = 4, f.c.r[11] = game::F_0606EEFE, f.c.r[0] = 1, f.c.r[1] = 0x80, f.c.t = 0;
}
void choice_from_dx(guest_fixture &f) {
    choice_inside(f);
    // Replaces the 1 that choice_inside put in R0, so it has to come second. In 16.16 the value is
    // 512.0, four times the 128.0 in R8.
    f.c.r[0] = 0x2000000;
}
// An effect object is a shorter record, 212 bytes, placed in the actor's buffer since no row needs
// both at once. The pause byte lies outside the record and is cleared separately.
void effect_object(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 212, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.c.r[4] = CT_ACTOR;
}
void effect_facing(guest_fixture &f) {
    effect_object(f);
    // The row with this setup lists no allowed calls, while the row that runs the whole routine
    // allows six. Keeping the object out of view is what lets this entry finish without them.
    f.put16(CT_ACTOR + 28, 1000);  // off screen: not drawn
    // R4 stops being the object's address and becomes 0x30, so this line has to follow
    // effect_object, which loads R4.
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[12] = 256, f.c.r[4] = 0x30;
}
void effect_request(guest_fixture &f) {
    // The same address serves burst_height in R4 and stationary_piece in R13. It lies 0x730 bytes
    // below the overlay's load address 0x06098000, so it is not part of the overlay's own image.
    f.c.r[4] = 0x060978D0u;
}
// The transformation past its lightning and flash frames, before the end.
void transform_late(guest_fixture &f) {
    gauge_fighter(f);
    // Frame 5 is chosen for a run without calls: the row for 0x060A329C has no allowed list,
    // whereas the entries for the lines and the hand-over need one.
    f.put8(CT_ACTOR + act::FRAME, 5);
}
// The transformation's hand-over inside its frame: R14 the actor (no sub-task listed, no part), R12 = 0,
// R0 = its slot byte's offset, R2 the release.
void transform_hand_over(guest_fixture &f) {
    gauge_fighter(f);
    // The sub-task list is shared story memory outside the actor, so clearing the actor does not
    // empty it. An entry left in it could send the hand-over down another path.
    f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
    f.put32(CT_ACTOR + act::PART2, 0);
    f.c.r[14] = CT_ACTOR;
    f.c.r[12] = 0;
    f.c.r[0] = act::SLOT;
    // The release routine is already in R2 because both entries using this setup start after its
    // address was loaded. Each of their rows allows it, along with the two reset routines.
    f.c.r[2] = k0::F_06005D28;
}
// The transformation's first lines inside its frame: R14 the actor (frame 1), R12 = 0, R9 .. R11 the
// line, random and absolute-value routines, R13 the request, R0 = 168.
void transform_lines(guest_fixture &f) {
    gauge_fighter(f);
    // The frame byte picks the part of the transformation that runs. It is 1 here, against the 5
    // that transform_late uses to get past this part.
    f.put8(CT_ACTOR + act::FRAME, 1);
    f.c.r[14] = CT_ACTOR, f.c.r[12] = 0, f.c.r[0] = act::SCALE_Y;
    // R8 to R14 survive calls in the SH calling convention, so the routine can load these
    // addresses once and call through them repeatedly. An entry in the middle finds them already
    // loaded, and all three appear in the row's allowed list.
    f.c.r[9] = game::F_0606F9C2, f.c.r[10] = k0::F_06012336, f.c.r[11] = k0::F_0601BBBC;
    f.c.r[13] = game::EFFECT_REQUEST;
}
// The destruction's burst from its height and from its speeds (the step's frame and word pushed).
void burst_height(guest_fixture &f) {
    gauge_fighter(f);
    // The pushed word is part of the state this entry starts from, so it has to be on the stack
    // before the run. burst_speeds inherits it through this function and must not push a second
    // one.
    f.push_arg(0);
    f.c.r[14] = CT_ACTOR, f.c.r[12] = 0, f.c.r[4] = 0x060978D0u, f.c.r[3] = 0, f.c.r[5] = 0, f.c.r[0] = 128;
}
void burst_speeds(guest_fixture &f) {
    burst_height(f);
    // Overrides just what has changed between the two entries, 22 bytes apart (0x060A36AC -
    // 0x060A3696). R3 becomes 0xC000, which is 0.75 in 16.16, and R13 now holds the one routine
    // that both rows allow.
    f.c.r[3] = 0xC000, f.c.r[0] = act::SCALE, f.c.r[13] = game::F_060787A4;
}
void stationary_full(guest_fixture &f) {
    gauge_fighter(f);
    // Equal halfwords mean nothing is missing from one against the other. With this pair the row
    // for 0x060A3894 expects a single outside routine, the closing tail jump to game::F_0606943C.
    f.put16(CT_ACTOR + 242, 100), f.put16(CT_ACTOR + 244, 100);
}
void stationary_chances(guest_fixture &f) {
    stationary_full(f);
    // R13 is 0x06097908, 56 bytes above the 0x060978D0 that stationary_piece uses, so the two
    // setups are not interchangeable. R3 is 1.0 in 16.16. This entry runs through the random and
    // drawing steps, hence the longest allowed list of the three stationary rows.
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0x06097908u, f.c.r[10] = 256, f.c.r[2] = 0, f.c.r[3] = 0x10000;
}
void stationary_piece(guest_fixture &f) {
    stationary_full(f);
    // R13 plus the index in R0 gives 0x060978D0 + 55 = 0x06097907, the byte just below the base
    // used by stationary_chances. The entry comes later in the routine, so its row allows two
    // calls where the earlier one allows eight.
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0x060978D0u, f.c.r[0] = 55;
}
void tail_r3(guest_fixture &f) {
    gauge_fighter(f);
    // The entry is the jump itself, with its target already in R3. The row names the same routine
    // in tail_to, and a different value here would send the jump elsewhere.
    f.c.r[3] = game::F_0606C66E;
}

#include "contract_setup_actor.inc"
#include "contract_setup_gauge_held.inc"
#include "contract_setup_scenes.inc"

// Like tail_r3, this supplies a target that the skipped load would have put in R3. The entry at
// 0x0609E818 is 6 bytes past its routine's start, and its row is a middle entry rather than a
// tail, so the call is expected to come back.
void gauge_reset_r3(guest_fixture &f) {
    gauge_fighter(f);
    f.c.r[3] = game::F_0606C5F0;
}

// Expands to two addresses with a comma between them, so inside braces it adds two elements:
// {game::F_0606D428, CT_RESETS} is a list of three. It is defined ahead of the included row files
// and removed after the table.
#define CT_RESETS game::F_0606C5F0, game::F_0606C612
// One row per entry address. A row without a shape is an ordinary call from the routine's start;
// C_MID enters part-way, with pre giving the registers already pushed, and C_TAIL ends in a jump
// to tail_to. Two rows can share one saves constant when they enter the same routine at different
// points, and a field left out keeps its default. The order of the rows does not follow the
// addresses.
const std::vector<sh2_contract> st093_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_gauge_held.inc"
#include "contract_rows_scenes.inc"
    {.addr = 0x0609E2BC,
     .saves = st093::SAVES_0609E2BC,
     .setup = control_fighting,
     .allow = {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, game::F_0606CBF8}},
    {.addr = 0x0609E36E,
     .shape = C_MID,
     .saves = st093::SAVES_0609E2BC,
     .pre = 4,
     .setup = blaster_control_draw,
     .allow = {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, game::F_0606CBF8}},
    {.addr = 0x0609E3AE,
     .shape = C_TAIL,
     .saves = st093::SAVES_0609E2BC,
     .pre = 4,
     .tail_to = k0::F_060093FA,
     .setup = blaster_control_ending,
     .allow = {k0::F_060093FA}},
    {.addr = 0x0609E3C8,
     .saves = st093::SAVES_0609E3C8,
     .setup = control_choice,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609E7AE, .saves = st093::SAVES_0609E7AE, .setup = gauge_fighter, .allow = {CT_RESETS}},
    {.addr = 0x0609E7E0, .saves = st093::SAVES_0609E7AE, .setup = gauge_fighter, .allow = {CT_RESETS}},
    {.addr = 0x0609E812, .saves = st093::SAVES_0609E7AE, .setup = gauge_fighter, .allow = {CT_RESETS}},
    {.addr = 0x0609E818,
     .shape = C_MID,
     .saves = st093::SAVES_0609E7AE,
     .pre = 2,
     .setup = gauge_reset_r3,
     .allow = {CT_RESETS}},
    {.addr = 0x0609E846, .saves = st093::SAVES_0609E7AE, .setup = gauge_fighter, .allow = {CT_RESETS}},
    {.addr = 0x0609E872, .saves = st093::SAVES_0609E7AE, .setup = gauge_fighter, .allow = {CT_RESETS}},
    {.addr = 0x0609E89E, .saves = st093::SAVES_0609E7AE, .setup = gauge_fighter, .allow = {CT_RESETS}},
    {.addr = 0x0609E8EC, .saves = st093::SAVES_0609E7AE, .setup = gauge_fighter, .allow = {CT_RESETS}},
    {.addr = 0x0609E992,
     .saves = st093::SAVES_0609E7AE,
     .setup = gauge_fighter,
     .allow = {game::F_0606D428, CT_RESETS}},
    {.addr = 0x0609E9C2,
     .saves = st093::SAVES_0609E7AE,
     .setup = gauge_fighter,
     .allow = {game::F_0606D428, CT_RESETS}},
    {.addr = 0x0609EA18,
     .saves = st093::SAVES_0609E7AE,
     .setup = gauge_fighter,
     .allow = {game::F_0606D428, CT_RESETS}},
    {.addr = 0x0609EA48,
     .saves = st093::SAVES_0609E7AE,
     .setup = gauge_fighter,
     .allow = {game::F_0606D428, CT_RESETS}},
    {.addr = 0x0609EA78,
     .saves = st093::SAVES_0609E7AE,
     .setup = gauge_fighter,
     .allow = {game::F_0606D428, CT_RESETS}},
    {.addr = 0x0609EAA8,
     .saves = st093::SAVES_0609E7AE,
     .setup = gauge_fighter,
     .allow = {game::F_0606D428, CT_RESETS}},
    {.addr = 0x0609EAD8,
     .saves = st093::SAVES_0609E7AE,
     .setup = gauge_fighter,
     .allow = {game::F_0606D428, CT_RESETS}},
    {.addr = 0x0609EB12,
     .saves = st093::SAVES_0609E7AE,
     .setup = gauge_fighter,
     .allow = {game::F_0606D428, CT_RESETS}},
    {.addr = 0x0609EB68,
     .saves = st093::SAVES_0609E7AE,
     .setup = gauge_fighter,
     .allow = {game::F_0606D428, CT_RESETS}},
    {.addr = 0x0609EBAC,
     .saves = st093::SAVES_0609E7AE,
     .setup = gauge_fighter,
     .allow = {game::F_0606D428, CT_RESETS}},
    {.addr = 0x0609EBF0, .saves = st093::SAVES_0609E7AE, .setup = gauge_fighter, .allow = {CT_RESETS}},
    {.addr = 0x0609EC1C, .saves = st093::SAVES_0609E7AE, .setup = gauge_fighter, .allow = {CT_RESETS}},
    {.addr = 0x0609EC44, .saves = st093::SAVES_0609E7AE, .setup = gauge_fighter, .allow = {CT_RESETS}},
    {.addr = 0x0609EC84,
     .saves = st093::SAVES_0609E7AE,
     .setup = gauge_fighter,
     .allow = {game::F_0606D428, CT_RESETS}},
    {.addr = 0x0609ECBA,
     .saves = st093::SAVES_0609E7AE,
     .setup = gauge_fighter,
     .allow = {game::F_0606D428, CT_RESETS}},
    {.addr = 0x0609ECF0,
     .saves = st093::SAVES_0609E7AE,
     .setup = gauge_fighter,
     .allow = {game::F_0606D428, CT_RESETS}},
    {.addr = 0x0609ED26,
     .saves = st093::SAVES_0609E7AE,
     .setup = gauge_fighter,
     .allow = {game::F_0606D428, CT_RESETS}},
    {.addr = 0x060A21E6, .saves = st093::SAVES_060A21E6, .setup = gauge_fighter},
    {.addr = 0x060A2252, .shape = C_MID, .saves = st093::SAVES_060A21E6, .pre = 6, .setup = pad_check_inside},
    {.addr = 0x060A2360, .shape = C_MID, .saves = st093::SAVES_060A21E6, .pre = 6, .setup = pad_check_inside},
    {.addr = 0x060A23B4, .saves = st093::SAVES_060A23B4, .setup = gauge_fighter},
    {.addr = 0x060A23C0, .shape = C_MID, .saves = st093::SAVES_060A23B4, .pre = 1, .setup = button_tests},
    {.addr = 0x060A2426, .saves = st093::SAVES_060A2426, .setup = gauge_fighter},
    {.addr = 0x060A2506, .shape = C_MID, .saves = st093::SAVES_060A2426, .pre = 4, .setup = special_slot11},
    {.addr = 0x060A2564, .saves = st093::SAVES_060A2564, .setup = gauge_fighter},
    {.addr = 0x060A25B6, .shape = C_MID, .saves = st093::SAVES_060A2564, .pre = 2},
    {.addr = 0x060A25C6, .saves = st093::SAVES_060A2564, .setup = gauge_fighter, .allow = {game::F_0606943C}},
    {.addr = 0x060A265E, .shape = C_MID, .saves = st093::SAVES_060A2564, .pre = 2, .setup = actor_in_r14},
    {.addr = 0x060A276A,
     .shape = C_TAIL,
     .saves = st093::SAVES_060A2564,
     .tail_to = game::F_06069540,
     .setup = gauge_fighter,
     .allow = {game::F_06069540}},
    {.addr = 0x060A2798,
     .shape = C_TAIL,
     .saves = st093::SAVES_060A2564,
     .pre = 2,
     .tail_to = game::F_06069540,
     .setup = actor_in_r14,
     .allow = {game::F_06069540}},
    {.addr = 0x060A27B0,
     .shape = C_TAIL,
     .saves = st093::SAVES_060A2564,
     .pre = 2,
     .tail_to = game::F_06069540,
     .setup = floor_test,
     .allow = {game::F_06069540}},
    {.addr = 0x060A27E2,
     .saves = st093::SAVES_060A27E2,
     .setup = control_fighting,
     .allow = {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, game::F_0606CBF8}},
    {.addr = 0x060A28DE, .shape = C_MID, .saves = st093::SAVES_060A27E2, .pre = 5, .setup = control_inside},
    {.addr = 0x060A295E,
     .saves = st093::SAVES_060A295E,
     .setup = control_choice,
     .allow = {game::F_0606EF58}},
    {.addr = 0x060A298E,
     .shape = C_MID,
     .saves = st093::SAVES_060A295E,
     .pre = 8,
     .setup = choice_from_dx,
     .allow = {k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x060A2A36,
     .shape = C_MID,
     .saves = st093::SAVES_060A295E,
     .pre = 8,
     .setup = choice_inside,
     .allow = {k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x060A2B88,
     .shape = C_MID,
     .saves = st093::SAVES_060A295E,
     .pre = 8,
     .setup = choice_inside,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x060A2CF0,
     .shape = C_MID,
     .saves = st093::SAVES_060A295E,
     .pre = 8,
     .setup = choice_inside,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x060A2D66,
     .shape = C_MID,
     .saves = st093::SAVES_060A295E,
     .pre = 8,
     .setup = choice_inside,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x060A2D84,
     .saves = st093::SAVES_060A2D84,
     .setup = control_choice,
     .allow = {k0::F_0601BBBC, game::F_0606EF58, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x060A2F40,
     .shape = C_TAIL,
     .saves = st093::SAVES_060A2F40,
     .pre = 6,
     .tail_to = game::F_0606EEFE,
     .setup = choice_exit,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x060A2F5E,
     .saves = st093::SAVES_060A2F5E,
     .setup = effect_object,
     .allow = {k0::F_06005C04, k0::F_0601B6A0, game::F_0606D66E, game::F_0606D6DE, game::F_0606D2BC,
               k0::F_0600F0A8}},
    {.addr = 0x060A30C8, .shape = C_MID, .saves = st093::SAVES_060A2F5E, .pre = 5, .setup = effect_facing},
    {.addr = 0x060A3164,
     .saves = st093::SAVES_060A3164,
     .setup = effect_request,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C}},
    {.addr = 0x060A3B30,
     .shape = C_MID,
     .saves = st093::SAVES_060A3B26,
     .pre = 2,
     .setup = actor_in_r14,
     .allow = {game::F_0606C612}},
    {.addr = 0x060A3CDC,
     .shape = C_TAIL,
     .saves = st093::SAVES_060A3B26,
     .pre = 2,
     .tail_to = game::F_0606C66E,
     .setup = tail_r3,
     .allow = {game::F_0606C66E}},
    {.addr = 0x060A3D18, .setup = gauge_fighter},
    {.addr = 0x060A3D56, .setup = gauge_fighter},
    {.addr = 0x060A3DC0, .setup = gauge_fighter},
    {.addr = 0x060A3E22, .setup = gauge_fighter},
    {.addr = 0x060A419C, .saves = st093::SAVES_060A419C, .setup = gauge_fighter},
    {.addr = 0x060A4258, .saves = st093::SAVES_060A3B26, .setup = gauge_fighter},
    {.addr = 0x060A43C2,
     .saves = st093::SAVES_060A43C2,
     .setup = control_fighting,
     .allow = {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, game::F_0606CBF8}},
    {.addr = 0x060A4868,
     .saves = st093::SAVES_060A4868,
     .setup = control_choice,
     .allow = {game::F_0606EF58}},
    {.addr = 0x060A3270, .saves = st093::SAVES_060A3270, .setup = gauge_fighter, .allow = {CT_RESETS}},
    {.addr = 0x060A329C, .saves = st032::SAVES_060A4654, .setup = transform_late},
    {.addr = 0x060A32D4,
     .shape = C_MID,
     .saves = st032::SAVES_060A4654,
     .pre = 7,
     .setup = transform_hand_over,
     .allow = {k0::F_06005D28, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A3318,
     .shape = C_MID,
     .saves = st032::SAVES_060A4654,
     .pre = 7,
     .setup = transform_hand_over,
     .allow = {k0::F_06005D28, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A33CE,
     .shape = C_MID,
     .saves = st032::SAVES_060A4654,
     .pre = 7,
     .setup = transform_lines,
     .allow = {k0::F_06012336, k0::F_0601BBBC, k0::F_0601B86C, game::F_0606F9C2}},
    {.addr = 0x060A358C,
     .shape = C_TAIL,
     .tail_to = game::F_0606943C,
     .setup = gauge_fighter,
     .allow = {game::F_0606943C}},
    {.addr = 0x060A3B26, .saves = st051::SAVES_06099CDA, .setup = gauge_fighter, .allow = {CT_RESETS}},
    {.addr = 0x060A3B5C, .saves = st051::SAVES_06099CDA, .setup = gauge_fighter, .allow = {CT_RESETS}},
    {.addr = 0x060A3B96, .saves = st051::SAVES_06099CDA, .setup = gauge_fighter, .allow = {CT_RESETS}},
    {.addr = 0x060A3BC8, .saves = st051::SAVES_06099CDA, .setup = gauge_fighter, .allow = {CT_RESETS}},
    {.addr = 0x060A3BFC,
     .saves = st051::SAVES_06099CDA,
     .setup = gauge_fighter,
     .allow = {game::F_0606C62E, CT_RESETS, game::F_0606C66E}},
    {.addr = 0x060A3C6C,
     .saves = st051::SAVES_06099CDA,
     .setup = gauge_fighter,
     .allow = {game::F_0606C62E, CT_RESETS, game::F_0606C66E}},
    {.addr = 0x060A3CA4,
     .saves = st051::SAVES_06099CDA,
     .setup = gauge_fighter,
     .allow = {game::F_0606C62E, CT_RESETS, game::F_0606C66E}},
    {.addr = 0x060A3CE2, .saves = st051::SAVES_06099CDA, .setup = gauge_fighter, .allow = {CT_RESETS}},
    {.addr = 0x060A3E60,
     .saves = st051::SAVES_06099CDA,
     .setup = gauge_fighter,
     .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x060A3E82, .saves = CT_SAVES_R14, .setup = gauge_fighter},
    {.addr = 0x060A3F08, .shape = C_MID, .saves = CT_SAVES_R14, .pre = 1, .setup = move_select_inside},
    {.addr = 0x060A4018, .saves = st051::SAVES_0609A1CC, .setup = gauge_fighter},
    {.addr = 0x060A420E, .saves = st051::SAVES_0609A3C2, .setup = gauge_fighter},
    {.addr = 0x060A4308, .saves = st051::SAVES_06099CDA, .setup = gauge_fighter, .allow = {game::F_0606943C}},
    {.addr = 0x060A4370,
     .shape = C_TAIL,
     .saves = st051::SAVES_06099CDA,
     .tail_to = game::F_06069540,
     .setup = gauge_fighter,
     .allow = {game::F_0606B144, game::F_06069540}},
    {.addr = 0x060A35B6, .saves = st093::SAVES_060A35B6, .setup = gauge_fighter, .allow = {CT_RESETS}},
    {.addr = 0x060A3696,
     .shape = C_MID,
     .saves = st093::SAVES_060A3696,
     .pre = 5,
     .setup = burst_height,
     .allow = {game::F_060787A4}},
    {.addr = 0x060A36AC,
     .shape = C_MID,
     .saves = st093::SAVES_060A3696,
     .pre = 5,
     .setup = burst_speeds,
     .allow = {game::F_060787A4}},
    {.addr = 0x060A3894,
     .shape = C_TAIL,
     .saves = st093::SAVES_060A3894,
     .tail_to = game::F_0606943C,
     .setup = stationary_full,
     .allow = {game::F_0606943C}},
    {.addr = 0x060A3904,
     .shape = C_MID,
     .saves = st093::SAVES_060A3894,
     .pre = 8,
     .setup = stationary_chances,
     .allow = {k0::F_06012336, k0::F_0601B86C, k0::F_0601BBBC, game::F_0606F9C2, k0::F_0601B6A0,
               k0::F_060082B4, game::F_060780CA, game::F_0606943C}},
    {.addr = 0x060A3A6E,
     .shape = C_MID,
     .saves = st093::SAVES_060A3894,
     .pre = 8,
     .setup = stationary_piece,
     .allow = {game::F_060780CA, game::F_0606943C}},
    {.addr = 0x060A3AB8, .setup = gauge_fighter},
};
#undef CT_RESETS

// Runs the rows against the module's function table. The number of rows and st093_func_count are
// passed separately, so an entry added to the table needs a row of its own here.
TEST(St093Contract, EveryTableEntry) {
    contract_check(&st093_module, st093_rows.data(), st093_rows.size(), st093_func_count);
}

TEST(St093Contract, Bindings) {
    // The check returns a collection of the faults it finds, and an empty one is the passing
    // result.
    EXPECT_TRUE(binding_faults({st093_bindings}).empty());
}

// The descriptor: the file's name and load address, the size and hash left to the wiring (no size is
// known for this file yet), the table, and one registration for activation by content hash.
TEST(St093Contract, Descriptor) {
    // EXPECT checks do not stop the test, so one run reports every field that differs. This one
    // compares the characters of the name, not the pointers.
    EXPECT_STREQ(st093_module.name, "ST093.BIN");
    // Comparing hex text makes a failure print the address in the form used throughout the tables.
    // The expected text has eight digits and no 0x.
    EXPECT_EQ(gt_hex(st093_module.addr), "06098000");
    EXPECT_EQ(st093_module.size, 0u);
    // With the size at 0, address plus size cannot give the end of the image, so IMAGE_END has to
    // supply the upper bound and must lie above the load address.
    EXPECT_GT(st093::IMAGE_END, st093_module.addr) << "IMAGE_END bounds the addresses the routines name";
    EXPECT_EQ(st093_module.hash, 0u);
    // Compares pointers: the descriptor has to refer to this very table, and a copy with equal
    // contents would fail.
    EXPECT_EQ(st093_module.table, st093_funcs);
    int listed = 0;
    // The list is an array of pointers closed by a null one, which ends the loop. Each comparison
    // adds 0 or 1, so a missing registration gives 0 and a double one gives 2, and both fail the
    // check below.
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st093_module;
    EXPECT_EQ(listed, 1);
}

}  // namespace
