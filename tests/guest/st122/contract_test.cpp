// The register contract of every entry of ST122.BIN's function table (the fighter's frame steps,
// starters, handlers and close-range control, and its entries that are other stages' code), its
// descriptor and its bindings.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "guest/st043/st043.h"
#include "guest/st071/st071.h"
#include "guest/st122/module.h"
#include "guest/st122/st122.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

// The records sit 0x1000 apart, so the 440-byte actors and the 36-byte task can't overlap. They
// also lie clear of the module: its image starts at 0x06098000 and is 0x1270C bytes long, so it
// ends at 0x060AA70C, below the first record.
constexpr uint32_t CT_ACTOR = 0x060C1000u, CT_OPPONENT = 0x060C2000u, CT_TASK = 0x060C3000u;

// Base of most setups below. Clearing the record makes a row start from the same state whatever
// ran before it, and R4 carries the first argument in the SH-2 calling convention, so rows that
// enter at a function's head need nothing more.
void ct_actor(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.c.r[4] = CT_ACTOR;
}
// For entries past a function's head, where the fighter has already been copied from R4 to R14. R4
// stays set as well, which matters to code that still reads the argument register.
void ct_actor14(guest_fixture &f) {
    ct_actor(f);
    f.c.r[14] = CT_ACTOR;
}
// Inside the check-flag step: R0 = 86 (the action tests), or the handler's result 1.
void ct_checks_86(guest_fixture &f) {
    ct_actor14(f);
    // R0 holds a field offset here, not a value. SH-2 word loads with a displacement reach only 30
    // bytes, so a field at 86 is addressed as R0 plus a base register, and an entry after the load
    // of R0 needs it supplied.
    f.c.r[0] = act::ACTION;
}
void ct_checks_result(guest_fixture &f) {
    ct_actor14(f);
    f.c.r[0] = 1;
}
// Action 171's tail: R0 = 272, R2 = 1, R3 = 3.0.
void ct_low_tail(guest_fixture &f) {
    ct_actor14(f);
    // These three registers are loaded before the entry address, so the row that starts at the
    // tail has to receive them. 3.0 is 0x00030000 because the upper 16 bits hold the whole part
    // and the lower 16 the fraction.
    f.c.r[0] = act::CROUCH, f.c.r[2] = 1, f.c.r[3] = 0x00030000u;
}
// Inside the move-input check: R5 = the held word 0, R7 = 0, R14 = 0x20, or the later registers.
void ct_moves_attacks(guest_fixture &f) {
    ct_actor(f);
    // R14 is a plain value here, not the fighter's address, which is why this builds on ct_actor
    // and not on ct_actor14. The fighter is still reached through R4.
    f.c.r[5] = 0, f.c.r[7] = 0, f.c.r[14] = 0x20;
}
void ct_moves_low(guest_fixture &f) {
    ct_actor(f);
    // R14 is zeroed rather than left at 0x20, so rows using this setup can't share
    // ct_moves_attacks even though they belong to the same function and have the same saves.
    f.c.r[3] = 0, f.c.r[5] = 0, f.c.r[6] = 0, f.c.r[7] = 0, f.c.r[14] = 0;
}
// The button handler: its head's R0 = 418, then R13 = 0, R11 = 1 and each entry's registers.
void ct_buttons_chain(guest_fixture &f) {
    ct_actor14(f);
    f.c.r[0] = act::HELD;
}
// One setup serves several entry points of the handler, so it gives values to the union of the
// registers they read. R4 is cleared after ct_actor14 pointed it at the fighter; from here the
// fighter is found through R14.
void ct_buttons_inside(guest_fixture &f) {
    ct_actor14(f);
    f.c.r[13] = 0, f.c.r[11] = 1;
    f.c.r[0] = 0, f.c.r[4] = 0, f.c.r[5] = 0, f.c.r[6] = 0, f.c.r[7] = 0, f.c.r[12] = 0;
}
// Must run ct_buttons_inside first, because that clears R4 and R5, which are then set to the
// request value. R3 holds the address of the service to call, the same one the row lists in its
// allow set.
void ct_buttons_box(guest_fixture &f) {
    ct_buttons_inside(f);
    f.c.r[4] = f.c.r[5] = game::BOX_REQUEST;
    f.c.r[3] = game::F_0606E0E0;
}
// The velocity-keeping handler's choice: its local word, R6 = 4, nothing pressed, T = 1.
void ct_keep_choice(guest_fixture &f) {
    ct_actor(f);
    // The stack grows downward, so the local word is reserved by lowering R15 by 4 and then
    // written at the new R15. Storing before the subtraction would overwrite the word already on
    // top of the stack.
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0);
    // T is the SH-2 condition bit that conditional branches test. An entry placed after the
    // compare has no compare of its own, so the setup supplies the outcome.
    f.c.r[5] = 0, f.c.r[6] = 4, f.c.r[7] = 0, f.c.t = 1;
}
// Reserves the zeroed local without touching a register other than R15 or clearing the fighter's
// record. A row that needs the fighter as well should use a setup that calls ct_actor.
void ct_local(guest_fixture &f) {
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0);
}
// The close-range control: the task with the fighter and its opponent, or inside with the locals.
void ct_control(guest_fixture &f) {
    // Order matters: ct_actor leaves R4 on the fighter and the last line moves it to the task. The
    // two pointers are stored after the task is cleared, since the fill would otherwise wipe them.
    ct_actor(f);
    f.fill(CT_TASK, CT_TASK + 36, 0);
    f.fill(CT_OPPONENT, CT_OPPONENT + 440, 0);
    f.put32(CT_TASK + ctl::ACTOR, CT_ACTOR);
    f.put32(CT_TASK + ctl::OPPONENT, CT_OPPONENT);
    f.c.r[4] = CT_TASK;
}
void ct_control_inside(guest_fixture &f) {
    ct_control(f);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = CT_OPPONENT, f.c.r[12] = 0, f.c.r[10] = 0;
    // R11 holds a service address because SH-2 code calls through a register. The function's head
    // loads it once, so an entry past the head would jump to a stale address without this.
    f.c.r[8] = 1, f.c.r[9] = 4, f.c.r[11] = game::F_0606EEFE;
    // Two local words: 0xA0 (160) at R15 and 0x80 (128) at R15 + 4. They go below whatever is
    // already on the stack, so the 8 bytes are reserved before the writes.
    f.c.r[15] -= 8;
    f.put32(f.c.r[15], 0xA0), f.put32(f.c.r[15] + 4, 0x80);
}

// Inside the control task's frame: R8 = 48, R9 = the nearest-opponent service, R10 = the actor table (or
// the followed actor), R11 = 1, R12 = 0, R13 = the task, R14 = the fighter.
void ct_task_inside(guest_fixture &f) {
    ct_control(f);
    // Clears 128 bytes of the actor table, which lies outside the records that ct_control resets,
    // so that entries from an earlier run can't affect the result.
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.c.r[8] = 48, f.c.r[9] = game::F_0606EA28, f.c.r[10] = k0::STORY_ACTORS, f.c.r[11] = 1, f.c.r[12] = 0;
    // R4 still holds the task from ct_control, and R13 now holds it too; R14 gives direct access
    // to the fighter that the task points to.
    f.c.r[13] = CT_TASK, f.c.r[14] = CT_ACTOR, f.c.r[0] = 0;
}
void ct_task_far(guest_fixture &f) {
    ct_task_inside(f);
    // Replaces the table address that ct_task_inside put in R10, so it has to come after that
    // call. This is the followed-actor case, with the opponent's record as the actor.
    f.c.r[10] = CT_OPPONENT;
}
void ct_task_moving(guest_fixture &f) {
    ct_task_inside(f);
    // R0 is the offset of the motion field and R3 is 3.0 in 16.16 fixed point. The remaining
    // registers keep the values from ct_task_inside.
    f.c.r[0] = act::MOTION, f.c.r[2] = 65, f.c.r[3] = 0x00030000u;
}

// The second control task: its actor present and set up, in state 0; or inside its frame (R8 = the
// motion-clear service, R9 = 48, R10 = the nearest-opponent service, R11 = 1, R12 = 0) with R0 given.
constexpr uint32_t CT_MARKER = 0x060C5000u;
void ct_second(guest_fixture &f) {
    ct_control(f);
    // Both words go into the fighter's record, not the task's, and must follow ct_control, which
    // clears that record. The task stays zero apart from its two pointers, which is what leaves it
    // in state 0.
    f.put16(CT_ACTOR + tsk::RUN, 4);
    f.put16(CT_ACTOR + tsk::STATE, 1);
}
// The register roles differ from ct_task_inside: 48 is in R9 instead of R8, and the
// nearest-opponent service is in R10 instead of R9. The two setups are therefore not
// interchangeable. R4 is overwritten with 1, so the task is reached through R13.
void ct_second_inside(guest_fixture &f, uint32_t r0) {
    ct_second(f);
    f.fill(CT_MARKER, CT_MARKER + 212, 0);
    f.c.r[8] = game::F_0606C612, f.c.r[9] = 48, f.c.r[10] = game::F_0606EA28, f.c.r[11] = 1, f.c.r[12] = 0;
    f.c.r[13] = CT_TASK, f.c.r[14] = CT_ACTOR, f.c.r[0] = r0, f.c.r[4] = 1, f.c.r[5] = 0;
}
// A row's setup takes the fixture alone, so the version with an R0 argument can't be named there
// directly. This wrapper and the ones below fix that argument.
void ct_second_inside_0(guest_fixture &f) {
    ct_second_inside(f, 0);
}
void ct_second_pads(guest_fixture &f) {
    // R0 is the offset of the held-buttons word (418), ready for an indexed load from the fighter.
    ct_second_inside(f, act::HELD);
}
void ct_second_state_20(guest_fixture &f) {
    ct_second_inside(f, 20);
}
void ct_second_ambush(guest_fixture &f) {
    ct_second_inside(f, act::X);
    // Read as signed 16.16, 0xFF000000 is -256.0, while R0 is the offset of the X position.
    f.c.r[3] = 0xFF000000u;
}
void ct_second_trigger(guest_fixture &f) {
    ct_second_inside(f, 0x00A00000u);
    // R0 and R2 both hold 0x00A00000, which is 160.0 in 16.16, so a comparison between them meets
    // the equal case. R10 holds the opponent's record here instead of the service address.
    f.c.r[2] = 0x00A00000u, f.c.r[10] = CT_OPPONENT;
}
void ct_second_marker(guest_fixture &f) {
    ct_second_inside(f, 0);
    // The marker takes over both R4 and R13, so the task is no longer in a register. Its 212 bytes
    // were cleared by ct_second_inside.
    f.c.r[4] = f.c.r[13] = CT_MARKER;
}
void ct_second_steer(guest_fixture &f) {
    ct_second_inside(f, 0);
    // Selects the branch taken when T is set; the compare that would produce it comes before the
    // entry address.
    f.c.t = 1;
}
void ct_second_action(guest_fixture &f) {
    ct_second_inside(f, 0);
    f.c.r[3] = 65;
}
void ct_second_end(guest_fixture &f) {
    ct_second_inside(f, 48);
}
void ct_second_away(guest_fixture &f) {
    ct_second_inside(f, 0);
    // R13 stops being the task and becomes the opponent's record, so code entered with this setup
    // must not expect task fields through it.
    f.c.r[13] = CT_OPPONENT;
}
void ct_free_tail(guest_fixture &f) {
    f.fill(CT_TASK, CT_TASK + 36, 0);
    // The jump target is passed in R3, since the SH-2 jumps through a register, and it matches the
    // row's tail_to. R4 is the task handed on as the argument.
    f.c.r[3] = k0::F_060093FA, f.c.r[4] = CT_TASK;
}
void ct_attacks_on_floor(guest_fixture &f) {
    ct_control_inside(f);
    // 0x00600000 is 96.0 in 16.16. It replaces the task address in R4, which the entry no longer
    // needs because R14 and R13 already hold the two actors.
    f.c.r[4] = 0x00600000, f.c.t = 1;
}
void ct_attacks_press(guest_fixture &f) {
    ct_control_inside(f);
    f.c.r[0] = act::HELD;
}
#include "contract_setup_actor.inc"
#include "contract_setup_kind_a.inc"
#include "contract_setup_kind_b.inc"
#include "contract_setup_kind_d.inc"
#include "contract_setup_scene_steps.inc"

// Lists for entries that start partway through the register restore of a tail jump. They omit
// SH2_PR, and .pre must match the number of registers still on the stack: seven for R14 to R8, as
// in the 0x060A64AA row, against 8 for rows in the body of the same function.
constexpr sh2_saves CT_SAVES_14_8{14, 13, 12, 11, 10, 9, 8};
constexpr sh2_saves CT_SAVES_14_10{14, 13, 12, 11, 10};
constexpr sh2_saves CT_SAVES_14_12{14, 13, 12};
constexpr sh2_saves CT_SAVES_14_13{14, 13};
// Includes SH2_PR because a call overwrites the return address register, so a function that calls
// others has to keep it on the stack.
constexpr sh2_saves CS_FRAME{8, SH2_PR};  // the command step's pushes; the slot word is a local here

const sh2_saves SETTER = STAGE_SETTER_SAVES;
// Defined above the row vector because objects in one source file are initialised in order, and
// the rows copy these values while the vector is being built.
const uint32_t SETTER_CALLS[] = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E};
// Expands to one braced row, so it can sit among the handwritten ones, separated by commas.
// Setters share one allow list of four services even where one calls fewer. The 0x060A5BE2 row is
// written out instead because it differs in shape, .pre and setup.
#define CT_SETTER(a)                                                                                         \
    {                                                                                                        \
        .addr = a, .saves = SETTER, .setup = ct_actor, .allow = {                                            \
            SETTER_CALLS[0],                                                                                 \
            SETTER_CALLS[1],                                                                                 \
            SETTER_CALLS[2],                                                                                 \
            SETTER_CALLS[3]                                                                                  \
        }                                                                                                    \
    }

// clang-format off
const std::vector<sh2_contract> st122_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_director.inc"
#include "contract_rows_scene_steps.inc"
#include "contract_rows_kind_a.inc"
#include "contract_rows_kind_b.inc"
#include "contract_rows_same_code.inc"
    {.addr = 0x060A5466, .shape = C_MID, .saves = st122::SAVES_060A520E, .pre = 8, .setup = ct_task_far, .allow = {game::F_0606C5F0, game::F_0606C612, game::F_0606EA28, k0::F_060094F4, k0::F_06009478}},
    {.addr = 0x060A55C0, .shape = C_MID, .saves = st122::SAVES_060A520E, .pre = 8, .setup = ct_task_inside, .allow = {k0::F_06012336, game::F_0606EA28}},
    {.addr = 0x060A5622, .shape = C_MID, .saves = st122::SAVES_060A520E, .pre = 8, .setup = ct_task_moving, .allow = {game::F_0606EA28}},
    {.addr = 0x060A572C, .saves = st122::SAVES_060A572C, .setup = ct_control, .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x060A57C6, .shape = C_MID, .saves = st122::SAVES_060A572C, .pre = 8, .setup = ct_control_inside, .allow = {k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x060A583E, .shape = C_MID, .saves = st122::SAVES_060A572C, .pre = 8, .setup = ct_control_inside, .allow = {game::F_0606EEFE}},
    {.addr = 0x060A5A64, .setup = ct_actor},
    CT_SETTER(0x060A5A72), CT_SETTER(0x060A5AA8), CT_SETTER(0x060A5AE2), CT_SETTER(0x060A5B14),
    CT_SETTER(0x060A5B48), CT_SETTER(0x060A5BB8),
    {.addr = 0x060A5BE2, .shape = C_TAIL, .saves = SETTER, .pre = 2, .tail_to = game::F_0606C66E, .setup = ct_low_tail, .allow = {game::F_0606C66E}},
    CT_SETTER(0x060A5BF0), CT_SETTER(0x060A5C2E),
    {.addr = 0x060A5C64, .setup = ct_actor, .allow = {game::F_0606AA00}},
    {.addr = 0x060A5CA2, .setup = ct_actor, .allow = {game::F_0606AA36}},
    {.addr = 0x060A5D0C, .setup = ct_actor, .allow = {game::F_0606AA36}},
    {.addr = 0x060A5D6E, .setup = ct_actor, .allow = {game::F_0606AA00}},
    {.addr = 0x060A5DAC, .saves = st122::SAVES_060A5DAC, .setup = ct_actor, .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x060A5DCE, .saves = st122::SAVES_060A5DCE, .setup = ct_actor},
    {.addr = 0x060A5DE8, .shape = C_MID, .saves = st122::SAVES_060A5DCE, .pre = 1, .setup = ct_moves_attacks},
    {.addr = 0x060A5ED8, .shape = C_MID, .saves = st122::SAVES_060A5DCE, .pre = 1, .setup = ct_moves_low},
    {.addr = 0x060A5F3A, .shape = C_MID, .saves = st122::SAVES_060A5DCE, .pre = 1, .setup = ct_moves_low},
    {.addr = 0x060A5F64, .saves = st122::SAVES_060A5F64, .setup = ct_actor},
    {.addr = 0x060A5F6C, .shape = C_CHAIN, .saves = st122::SAVES_060A5F64, .pre = 2, .setup = ct_buttons_chain},
    {.addr = 0x060A5F9E, .shape = C_MID, .saves = st122::SAVES_060A5F64, .pre = 5, .setup = ct_buttons_inside},
    {.addr = 0x060A5FBA, .shape = C_MID, .saves = st122::SAVES_060A5F64, .pre = 5, .setup = ct_buttons_inside},
    {.addr = 0x060A5FD2, .shape = C_MID, .saves = st122::SAVES_060A5F64, .pre = 5, .setup = ct_buttons_inside},
    {.addr = 0x060A603C, .shape = C_MID, .saves = st122::SAVES_060A5F64, .pre = 5, .setup = ct_buttons_inside},
    {.addr = 0x060A606E, .shape = C_MID, .saves = st122::SAVES_060A5F64, .pre = 5, .setup = ct_buttons_box, .allow = {game::F_0606E0E0}},
    {.addr = 0x060A60A0, .shape = C_MID, .saves = st122::SAVES_060A5F64, .pre = 5, .setup = ct_buttons_inside},
    {.addr = 0x060A60E8, .saves = st122::SAVES_060A60E8, .setup = ct_actor},
    {.addr = 0x060A6104, .shape = C_MID, .saves = st122::SAVES_060A60E8, .pre = 1, .setup = ct_keep_choice},
    {.addr = 0x060A6136, .shape = C_MID, .saves = st122::SAVES_060A60E8, .pre = 1, .setup = ct_local},
    {.addr = 0x060A615A, .saves = st122::SAVES_060A615A, .setup = ct_actor},
    {.addr = 0x060A6178, .shape = C_MID, .saves = st122::SAVES_060A615A, .pre = 3},
    {.addr = 0x060A61A0},
    {.addr = 0x060A61A4, .saves = st122::SAVES_060A61A4, .setup = ct_actor},
    {.addr = 0x060A61B4, .shape = C_MID, .saves = st122::SAVES_060A61A4, .pre = 2, .setup = ct_checks_86},
    {.addr = 0x060A61C0, .shape = C_MID, .saves = st122::SAVES_060A61A4, .pre = 2, .setup = ct_actor14},
    {.addr = 0x060A621E, .shape = C_MID, .saves = st122::SAVES_060A61A4, .pre = 2, .setup = ct_checks_result},
    {.addr = 0x060A6254, .saves = st122::SAVES_060A6254, .setup = ct_actor, .allow = {game::F_0606943C}},
    {.addr = 0x060A6258, .shape = C_CHAIN, .saves = st122::SAVES_060A6254, .pre = 1, .setup = ct_actor14, .allow = {game::F_0606943C}},
    {.addr = 0x060A628A, .shape = C_MID, .saves = st122::SAVES_060A6254, .pre = 2, .setup = ct_actor14},
    {.addr = 0x060A62BC, .shape = C_TAIL, .saves = st122::SAVES_060A62BC, .tail_to = game::F_06069540, .setup = ct_actor, .allow = {game::F_06069540}},
    {.addr = 0x060A62E0, .shape = C_TAIL, .saves = st122::SAVES_060A62BC, .pre = 2, .tail_to = game::F_06069540, .setup = ct_actor14, .allow = {game::F_06069540}},
    {.addr = 0x060A62F0, .shape = C_TAIL, .saves = st122::SAVES_060A62BC, .pre = 2, .tail_to = game::F_06069540, .setup = ct_actor14, .allow = {game::F_06069540}},
    {.addr = 0x060A630E, .saves = st122::SAVES_060A630E, .setup = ct_second, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A6312, .shape = C_CHAIN, .saves = st122::SAVES_060A630E, .pre = 2, .setup = ct_second, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A6320, .shape = C_CHAIN, .saves = st122::SAVES_060A630E, .pre = 7, .setup = ct_second_inside_0, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A6344, .shape = C_MID, .saves = st122::SAVES_060A630E, .pre = 8, .setup = ct_second_inside_0, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A6352, .shape = C_MID, .saves = st122::SAVES_060A630E, .pre = 8, .setup = ct_second_pads, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A6376, .shape = C_MID, .saves = st122::SAVES_060A630E, .pre = 8, .setup = ct_second_state_20},
    {.addr = 0x060A6384, .shape = C_MID, .saves = st122::SAVES_060A630E, .pre = 8, .setup = ct_second_state_20},
    {.addr = 0x060A6414, .shape = C_MID, .saves = st122::SAVES_060A630E, .pre = 8, .setup = ct_second_inside_0},
    {.addr = 0x060A6446, .shape = C_MID, .saves = st122::SAVES_060A630E, .pre = 8, .setup = ct_second_inside_0},
    {.addr = 0x060A6478, .shape = C_MID, .saves = st122::SAVES_060A630E, .pre = 8, .setup = ct_second_inside_0, .allow = {k0::F_06012336, game::F_0606EA28, game::F_0606CBF8}},
    {.addr = 0x060A64AA, .shape = C_TAIL, .saves = CT_SAVES_14_8, .pre = 7, .tail_to = game::F_0606CBF8, .setup = ct_second_inside_0, .allow = {game::F_0606CBF8}},
    {.addr = 0x060A64DC, .shape = C_MID, .saves = st122::SAVES_060A630E, .pre = 8, .setup = ct_second_ambush, .allow = {game::F_0606EA28, k0::F_0601BBBC, game::F_0606C5F0, game::F_0606C612, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}},
    {.addr = 0x060A650E, .shape = C_MID, .saves = st122::SAVES_060A630E, .pre = 8, .setup = ct_second_trigger, .allow = {game::F_0606EA28, k0::F_0601BBBC, game::F_0606C5F0, game::F_0606C612, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}},
    {.addr = 0x060A6550, .shape = C_MID, .saves = st122::SAVES_060A630E, .pre = 8, .setup = ct_second_trigger, .allow = {game::F_0606EA28, k0::F_0601BBBC, game::F_0606C5F0, game::F_0606C612, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}},
    {.addr = 0x060A658C, .shape = C_MID, .saves = st122::SAVES_060A630E, .pre = 8, .setup = ct_second_marker, .allow = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}},
    {.addr = 0x060A65B8, .shape = C_MID, .saves = st122::SAVES_060A630E, .pre = 8, .setup = ct_second_marker},
    {.addr = 0x060A6662, .shape = C_MID, .saves = st122::SAVES_060A630E, .pre = 8, .setup = ct_second_steer, .allow = {game::F_0606EA28, game::F_0606CBF8}},
    {.addr = 0x060A66C0, .shape = C_MID, .saves = st122::SAVES_060A630E, .pre = 8, .setup = ct_second_inside_0, .allow = {game::F_0606C612, game::F_0606EA28, k0::F_0601BBBC}},
    {.addr = 0x060A66C8, .shape = C_MID, .saves = st122::SAVES_060A630E, .pre = 8, .setup = ct_second_action, .allow = {game::F_0606EA28, k0::F_0601BBBC}},
    {.addr = 0x060A66F8, .shape = C_MID, .saves = st122::SAVES_060A630E, .pre = 8, .setup = ct_second_end},
    {.addr = 0x060A675C, .shape = C_MID, .saves = st122::SAVES_060A630E, .pre = 8, .setup = ct_second_away},
    {.addr = 0x060A6796, .shape = C_TAIL, .saves = CT_SAVES_14_10, .pre = 5, .tail_to = k0::F_060093FA, .setup = ct_free_tail, .allow = {k0::F_060093FA}},
    {.addr = 0x060A67B4, .saves = st122::SAVES_060A67B4, .setup = ct_control, .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x060A6988, .shape = C_MID, .saves = st122::SAVES_060A67B4, .pre = 8, .setup = ct_attacks_on_floor, .allow = {game::F_0606EEFE}},
    {.addr = 0x060A6A6A, .shape = C_MID, .saves = st122::SAVES_060A67B4, .pre = 8, .setup = ct_attacks_press, .allow = {game::F_0606EEFE}},
};
// clang-format on

TEST(St122Contract, EveryTableEntry) {
    // Passes the number of rows, including those from the .inc files, next to the length of the
    // module's function table. A new table entry therefore calls for a new row here.
    contract_check(&st122_module, st122_rows.data(), st122_rows.size(), st122_func_count);
}

// The descriptor: the file's name, its load address and its 0x1270C bytes.
TEST(St122Contract, Descriptor) {
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(st122_module.name, "ST122.BIN");
    EXPECT_EQ(gt_hex(st122_module.addr), "06098000");
    EXPECT_EQ(st122_module.size, 75532u);
    // Tests that the descriptor points at this very table, not at one with equal contents.
    EXPECT_EQ(st122_module.table, st122_funcs);
}

TEST(St122Contract, Bindings) {
    // The result is a list of faults, so empty means none were found in this module's bindings.
    EXPECT_TRUE(binding_faults({st122_bindings}).empty());
}

// The fighter's set-up and motion modes run natively: the set-up's block and scale, a mode's move.
TEST(St122Fighter, SharedSetUpAndMotionModes) {
    guest_fixture f(&st122_module);
    // The stub has to be in place before the first run. 0x060A5D6E is the entry here whose row
    // allows this service; the row for the set-up at 0x060A5A64 allows no calls.
    f.stub(game::F_0606AA00);
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.c.r[4] = CT_ACTOR;
    f.run(0x060A5A64);
    // The parameter block's address is below the module's load address of 0x06098000, so the
    // fighter points at data outside ST122.BIN's own image.
    EXPECT_EQ(gt_hex(f.get32(CT_ACTOR + act::PARAMS)), "0609394C");
    EXPECT_EQ(f.get16(CT_ACTOR + act::SCALE), 0x100u);
    f.put8(CT_ACTOR + act::FRAME, 1);
    f.put32(CT_ACTOR + act::VX, 0x00020000);
    f.put8(CT_ACTOR + act::FACING, 1);
    // R4 is set again because the called function may change it under the SH-2 convention. The
    // record is not cleared between the runs, so the second one works on what the set-up left
    // there.
    f.c.r[4] = CT_ACTOR;
    f.run(0x060A5D6E);
    // X starts at 0 and VX is 0x00020000, or 2.0. With facing 1 the step is subtracted: 0 -
    // 0x00020000 wraps to 0xFFFE0000, which is -2.0 in signed 16.16.
    EXPECT_EQ(gt_hex(f.get32(CT_ACTOR + act::X)), "FFFE0000")
        << "mode 29 moves on frame 1 against the facing";
    // Checked last so that it covers both runs.
    EXPECT_TRUE(f.misses.empty());
}

}  // namespace
