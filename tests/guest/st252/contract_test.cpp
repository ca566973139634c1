// The register contract of every entry of ST252.BIN's function table, and its bindings.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "guest/st021/st021.h"
#include "guest/st252/module.h"
#include "guest/st252/st252.h"
#include "guest/vs/vs.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"
#include "st252_rig.h"

namespace {

// The row at 0x06099442 starts with nine words on the stack and the row at 0x0609944C with four,
// so five are already off when the second half begins. The registers listed here are those still
// to be restored, and their number has to agree with that row's .pre of 4.
constexpr sh2_saves SAVES_0609944C{14, 13, 12, 11};  // the four words the return's second half pops
// The scratch blocks must not overlap: the actor's 440 bytes end at 0x060C11B8, before the
// parameters at 0x060C2000, and the event record further down starts at 0x060C3C00.
constexpr uint32_t CT_ACTOR = 0x060C1000u, CT_PARAMS = 0x060C2000u;

// An actor of kind 84 (no set-up or per-frame case, the common motion step) in state `state`: one
// sub-step, its boxes and its drawing.
void ct_actor(guest_fixture &f, uint16_t state) {
    // The clear has to come first, since the writes after it land in the same 440 bytes; run later
    // it would wipe the state, the kind and the parameter pointer.
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    // The set-ups use three states: 0 for an actor whose set-up is still to run, 1 for a running
    // one and 3 for one being removed.
    f.put16(CT_ACTOR + act::STATE, state);
    f.put8(CT_ACTOR + act::KIND, 84);
    f.put8(CT_ACTOR + act::PAD, 0xFF);
    f.put32(CT_ACTOR + act::PARAMS, CT_PARAMS);
    f.put8(k0::STORY_PARTY + 0, 0x80);
    // The case table holds one halfword per kind, so kind 84's entry lies 168 bytes in. It is
    // written by hand because the table's contents are data of the module, which this fixture has
    // to supply.
    f.put16(st252::SETUP_CASES + 2 * 84, 878);
}
void actor_running(guest_fixture &f) {
    ct_actor(f, 1);
    // At the routine's own entry the actor arrives in R4; the entries inside the routine find it
    // in R14 instead, which is why actor_inside sets other registers.
    f.c.r[4] = CT_ACTOR;
}
// Inside the routine: its registers (R14 the actor, R13 0, R12 -1, R11 1, R10 sub-steps, R9 32, R8 the
// event mode byte).
void actor_inside(guest_fixture &f) {
    ct_actor(f, 1);
    f.c.r[14] = CT_ACTOR;
    f.c.r[13] = 0;
    f.c.r[12] = 0xFFFFFFFFu;
    f.c.r[11] = 1;
    f.c.r[10] = 0;
    f.c.r[9] = 32;
    // R8 gets the address of the mode byte and not its value, so a test that changes the byte
    // afterwards still takes effect.
    f.c.r[8] = k0::STORY_EVENT;
    // R2 and R3 both point at st252::EMPTY, the address that several of the rows below name in
    // their .allow lists.
    f.c.r[2] = st252::EMPTY;
    f.c.r[3] = st252::EMPTY;
}
void actor_setting_up(guest_fixture &f) {
    // actor_inside leaves the actor in state 1 with R11 at 1, so the state and R11 have to be
    // overwritten after this call and not before it.
    actor_inside(f);
    f.put16(CT_ACTOR + act::STATE, 0);
    f.c.r[0] = act::FRAME;
    f.c.r[4] = game::RES_DIR;
    f.c.r[11] = 0x100;
    // T is the SH-2's condition flag. An entry in the middle of a routine can lie between a
    // compare and its branch, so the flag needs a fixed value just as the registers do.
    f.c.t = 0;
}
void actor_scaled(guest_fixture &f) {
    actor_inside(f);
    // Only R11 differs from a plain running actor: 0x100 takes the place of the 1 that
    // actor_inside leaves there.
    f.c.r[11] = 0x100;
}
void actor_display(guest_fixture &f) {
    actor_inside(f);
    f.c.r[4] = 0;
    // R5 and R6 are addresses within this actor's record, so they follow CT_ACTOR if the scratch
    // block is ever moved.
    f.c.r[5] = CT_ACTOR + act::POS;
    f.c.r[6] = CT_ACTOR + act::ANIM;
}
void actor_screen(guest_fixture &f) {
    actor_inside(f);
    // Serves the C_TAIL row at 0x060993B8, which leaves by a jump to k0::F_0600F0A8 and not by the
    // routine's own return.
    f.c.r[0] = 100;
}
void actor_position(guest_fixture &f) {
    actor_inside(f);
    // R0 holds a field offset and no address: the SH-2's indexed addressing adds R0 to a base
    // register, here the actor in R14.
    f.c.r[0] = act::X;
    f.c.r[2] = 0;
    f.c.r[3] = 0;
}
void actor_removing(guest_fixture &f) {
    actor_inside(f);
    // State 3 goes with the row at 0x06099408, which may call k0::F_060093FA besides the drawing
    // call.
    f.put16(CT_ACTOR + act::STATE, 3);
}

// The frame hook's event record in the closing scene's rest (step 6, load done), past the phases.
constexpr uint32_t CT_REC = 0x060C3C00u;
void hook_record(guest_fixture &f) {
    f.fill(CT_REC, CT_REC + 256, 0);
    // Byte 10 is the phase, and 3 lies past the three phases 0 to 2 that can start a scene. Byte
    // 11 is the scene's step, and byte 8 the load state: 0 not started, 1 reading, 0xFF done.
    f.put8(CT_REC + 10, 3);
    f.put8(CT_REC + 11, 6);
    f.put8(CT_REC + 8, 0xFF);
    // The scene byte lives outside the record, so both have to be set for the hook to take the
    // closing scene's path.
    f.put8(k0::STORY_EVENT, 3);
    f.c.r[4] = CT_REC;
}
// Inside the hook: R14 the record, R12 0, R13 1, R9 23, and the registers each entry finds.
void hook_inside(guest_fixture &f) {
    hook_record(f);
    f.c.r[14] = CT_REC, f.c.r[12] = 0, f.c.r[13] = 1, f.c.r[9] = 23;
    // R5 and R11 belong to the second palette copy: colour 577 is taken at a distance of 3 in the
    // ring.
    f.c.r[2] = k0::STORY_FRAMES, f.c.r[3] = k0::F_0601B7A4, f.c.r[4] = 0, f.c.r[5] = 577;
    f.c.r[8] = st252::RING, f.c.r[10] = game::F_06063B00, f.c.r[11] = 3;
}
// With the frame's 16 bytes of locals below PR.
void hook_framed(guest_fixture &f) {
    hook_inside(f);
    // Four words of locals take 16 bytes under the eight words counted by .pre. Rows with a .pre
    // of 8 need this set-up or one built on it, while the row with 7 uses hook_inside, as its
    // frame has no locals yet.
    f.c.r[15] -= 16;
    for (int k = 0; k < 4; ++k) f.put32(f.c.r[15] + 4 * k, 0);
}
void hook_flicker(guest_fixture &f) {
    hook_framed(f);
    // The flicker entry expects R3 and R11 to be loaded already, so the palette values from
    // hook_inside are replaced here.
    f.c.r[3] = k0::STORY_FRAMES, f.c.r[11] = st252::FLICKER;
}
void hook_events(guest_fixture &f) {
    hook_framed(f);
    // From the phases onward R8, R10 and R11 no longer hold the palette's pointers but the event
    // flow's, so entries in that part need this second set of values.
    f.c.r[8] = game::F_06064C34, f.c.r[10] = game::CAMERA, f.c.r[11] = game::F_06064B84;
    // R6 points at the command bytes, which start at byte 12 of the record with one byte per slot;
    // R4 holds the command value 24.
    f.c.r[0] = 1, f.c.r[2] = 0, f.c.r[3] = 0xFFFFFFFFu, f.c.r[4] = 24, f.c.r[6] = CT_REC + 12, f.c.t = 0;
}
void hook_phase_2(guest_fixture &f) {
    hook_framed(f);
    // hook_record has put 3 in the phase byte, so the 2 must be written after hook_framed has run.
    f.put8(CT_REC + 10, 2);
    f.c.r[10] = game::F_060621BC, f.c.r[11] = game::F_0606261A;
}
void hook_mask(guest_fixture &f) {
    hook_events(f);
    // Load state 0 means the load has not started, so this entry can reach the call of
    // game::F_06062F68 that its row allows.
    f.put8(CT_REC + 8, 0);
}
void hook_polled(guest_fixture &f) {
    hook_events(f);
    // Load state 1 means files are being read. R0 keeps the 1 from hook_events, which stands for a
    // finished read, and the file count in byte 9 is still 0.
    f.put8(CT_REC + 8, 1);
}
void hook_spawned(guest_fixture &f) {
    hook_events(f);
    // This is the same block as CT_ACTOR, used here as the freshly spawned actor that the entry
    // finds in R4.
    f.fill(0x060C1000u, 0x060C1000u + 440, 0);
    f.c.r[4] = 0x060C1000u, f.c.r[2] = 2, f.c.r[0] = act::FACING;
}

// The slot script step of slot 0 in step 3 (the reset, action 1); inside step 18 at its store.
void script_step(guest_fixture &f) {
    st252_slot_script_table(f);
    f.fill(CT_REC, CT_REC + 256, 0);
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    // Slot 0's pointer is the first word of the actor table, so the script step finds its actor
    // through the slot number in R4.
    f.put32(k0::STORY_ACTORS, CT_ACTOR);
    // Byte 12 is slot 0's command byte, and the script reads its step from it.
    f.put8(CT_REC + 12, 3);
    f.c.r[4] = 0;
    f.c.r[5] = CT_REC;
}
void script_counted(guest_fixture &f) {
    script_step(f);
    // Replaces the 3 that script_step wrote, so the call order matters here too.
    f.put8(CT_REC + 12, 18);
    // R6 and R13 both hold the record and R9 the slot number, because this entry lies past the
    // code that would have loaded them from R4 and R5.
    f.c.r[1] = CT_REC + 80, f.c.r[2] = 5, f.c.r[6] = CT_REC, f.c.r[9] = 0;
    f.c.r[8] = game::F_0606C5F0, f.c.r[10] = 1, f.c.r[11] = 0, f.c.r[12] = 0, f.c.r[13] = CT_REC;
    f.c.r[14] = CT_ACTOR;
}
#include "contract_setup_kind_a.inc"

// The address groups expand to bare comma-separated lists, so they may stand next to single
// addresses inside the braces of an .allow list.
#define PALETTE k0::F_0601BBBC, k0::F_0601B7A4, game::F_06063B00
#define EVENTS  game::F_06064C34

#define LOOP game::F_0606D66E, game::F_0606CF74, game::F_0606943C, game::F_0606D6DE, game::F_0606D782
#define SHOW game::F_0606D2BC, k0::F_0600F0A8
#define KA_TASK                                                                                              \
    game::F_0606C5F0, game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28,                  \
        game::F_0606CBF8, k0::F_060093FA
#define KA_CHOICE k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE
// Builds one complete row from an address alone: an entry inside a routine with eight words
// pushed. The commas within the braces do no harm, since they come from the expansion and not from
// the macro's argument.
#define KA_CHOICE_MID(a)                                                                                     \
    {                                                                                                        \
        .addr = a, .shape = C_MID, .saves = st013::SAVES_0609BD74, .pre = 8, .setup = ka_choice_inner,       \
        .allow = {                                                                                           \
            KA_CHOICE                                                                                        \
        }                                                                                                    \
    }
#define KA_GROUND                                                                                            \
    game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606B058, game::F_0606AFD4, game::F_0606E0E0
#define KA_SHOT                                                                                              \
    k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,  \
        game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_0606AA00
// Contains each address of KA_SHOT besides its own, so a callee added to the shot group probably
// has to be added here as well.
#define KA_CHARGE                                                                                            \
    game::F_0606AA00, game::F_0606C4EC, game::F_060780CA, k0::F_06012336, k0::F_0601BBBC, k0::F_06009764,    \
        k0::F_06009772, k0::F_0601B6A0, game::F_0606F9C2, game::F_0606D428, k0::F_060094F4, k0::F_06009478,  \
        game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,            \
        game::F_0606F434, k0::F_060082B4
#define KA_AIR   game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC
#define KA_MODES game::F_0606943C

// Each row describes one address. Designated initialisers must follow the order in which the
// members are declared, and a member left out takes its default: rows for whole routines name no
// .shape and no .pre. The included row files continue this same list, so each must end its rows
// with a comma.
const std::vector<sh2_contract> st252_rows = {
    // The stage entry.
    {.addr = 0x06098000,
     .saves = st252::SAVES_06098000,
     .allow = {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06060DA8, game::F_06060DFE,
               game::F_06063B00, game::F_060620D0, k0::F_06008714, game::F_06061778}},
    // The actor routine.
    {.addr = 0x06098170,
     .saves = st252::SAVES_06098170,
     .setup = actor_running,
     .allow = {k0::F_0601B6A0, k0::F_0601B7A4, game::F_0606D044, LOOP, SHOW}},
    {.addr = 0x0609820C,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_setting_up,
     .allow = {game::F_0606F474}},
    {.addr = 0x06098524,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_setting_up,
     .allow = {st252::EMPTY, game::F_0606F474}},
    {.addr = 0x060985E4,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_setting_up,
     .allow = {game::F_0606F474}},
    {.addr = 0x0609864E,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_scaled,
     .allow = {game::F_0606D044, LOOP, SHOW}},
    {.addr = 0x060988FC,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_inside,
     .allow = {st252::EMPTY, LOOP, SHOW}},
    {.addr = 0x0609895A,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_inside,
     .allow = {st252::EMPTY, LOOP, SHOW}},
    {.addr = 0x06098E92,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_inside,
     .allow = {game::F_06083760, game::F_060837CA, LOOP, SHOW}},
    {.addr = 0x06098F14,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_inside,
     .allow = {LOOP, SHOW}},
    {.addr = 0x06098FE0,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_inside,
     .allow = {st252::EMPTY, LOOP, SHOW}},
    {.addr = 0x06099018,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_inside,
     .allow = {LOOP, SHOW}},
    {.addr = 0x06099074,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_inside,
     .allow = {st252::EMPTY, LOOP, SHOW}},
    {.addr = 0x060990AA,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_inside,
     .allow = {st252::EMPTY, LOOP, SHOW}},
    {.addr = 0x060990EC,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_inside,
     .allow = {st252::EMPTY, LOOP, SHOW}},
    {.addr = 0x06099126,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_inside,
     .allow = {LOOP, SHOW}},
    {.addr = 0x06099190,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_inside,
     .allow = {st252::EMPTY, LOOP, SHOW}},
    {.addr = 0x06099194,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_inside,
     .allow = {st252::EMPTY, LOOP, SHOW}},
    {.addr = 0x060991CA,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_inside,
     .allow = {LOOP, SHOW}},
    {.addr = 0x060992EC,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_inside,
     .allow = {LOOP, SHOW}},
    {.addr = 0x06099336,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_position,
     .allow = {LOOP, SHOW}},
    {.addr = 0x06099380,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_display,
     .allow = {SHOW}},
    {.addr = 0x060993B8,
     .shape = C_TAIL,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .tail_to = k0::F_0600F0A8,
     .setup = actor_screen,
     .allow = {k0::F_0600F0A8}},
    {.addr = 0x060993D8, .shape = C_MID, .saves = st252::SAVES_06098170, .pre = 9, .setup = actor_inside},
    {.addr = 0x06099408,
     .shape = C_MID,
     .saves = st252::SAVES_06098170,
     .pre = 9,
     .setup = actor_removing,
     .allow = {k0::F_0600F0A8, k0::F_060093FA}},
    {.addr = 0x06099442, .shape = C_MID, .saves = st252::SAVES_06098170, .pre = 9},
    {.addr = 0x0609944C, .shape = C_MID, .saves = SAVES_0609944C, .pre = 4},
    // The frame hook.
    {.addr = 0x0609946C, .saves = st252::SAVES_0609946C, .setup = hook_record, .allow = {PALETTE, EVENTS}},
    {.addr = 0x06099482,
     .shape = C_MID,
     .saves = st252::SAVES_0609946C,
     .pre = 7,
     .setup = hook_inside,
     .allow = {PALETTE, EVENTS}},
    {.addr = 0x0609948E,
     .shape = C_MID,
     .saves = st252::SAVES_0609946C,
     .pre = 8,
     .setup = hook_framed,
     .allow = {PALETTE, EVENTS}},
    {.addr = 0x060994C4,
     .shape = C_MID,
     .saves = st252::SAVES_0609946C,
     .pre = 8,
     .setup = hook_framed,
     .allow = {PALETTE, EVENTS}},
    {.addr = 0x060994FE,
     .shape = C_MID,
     .saves = st252::SAVES_0609946C,
     .pre = 8,
     .setup = hook_framed,
     .allow = {PALETTE, EVENTS}},
    {.addr = 0x0609956C,
     .shape = C_MID,
     .saves = st252::SAVES_0609946C,
     .pre = 8,
     .setup = hook_framed,
     .allow = {PALETTE, EVENTS}},
    {.addr = 0x06099594,
     .shape = C_MID,
     .saves = st252::SAVES_0609946C,
     .pre = 8,
     .setup = hook_flicker,
     .allow = {game::F_06063B00, EVENTS}},
    {.addr = 0x06099670,
     .shape = C_MID,
     .saves = st252::SAVES_0609946C,
     .pre = 8,
     .setup = hook_phase_2,
     .allow = {game::F_06062568, game::F_0606352A, EVENTS}},
    {.addr = 0x06099770,
     .shape = C_MID,
     .saves = st252::SAVES_0609946C,
     .pre = 8,
     .setup = hook_mask,
     .allow = {game::F_06062F68, EVENTS}},
    {.addr = 0x060997F2,
     .shape = C_MID,
     .saves = st252::SAVES_0609946C,
     .pre = 8,
     .setup = hook_polled,
     .allow = {k0::F_060092C2, k0::F_06009362, game::F_0606327A, k0::F_06008714, EVENTS}},
    {.addr = 0x06099866,
     .shape = C_MID,
     .saves = st252::SAVES_0609946C,
     .pre = 8,
     .setup = hook_events,
     .allow = {game::F_060624B0, EVENTS}},
    {.addr = 0x0609996C,
     .shape = C_MID,
     .saves = st252::SAVES_0609946C,
     .pre = 8,
     .setup = hook_events,
     .allow = {EVENTS}},
    {.addr = 0x06099A48,
     .shape = C_MID,
     .saves = st252::SAVES_0609946C,
     .pre = 8,
     .setup = hook_events,
     .allow = {EVENTS}},
    {.addr = 0x06099AF0,
     .shape = C_MID,
     .saves = st252::SAVES_0609946C,
     .pre = 8,
     .setup = hook_events,
     .allow = {EVENTS}},
    {.addr = 0x06099B48,
     .shape = C_MID,
     .saves = st252::SAVES_0609946C,
     .pre = 8,
     .setup = hook_events,
     .allow = {EVENTS}},
    {.addr = 0x06099BCA,
     .shape = C_MID,
     .saves = st252::SAVES_0609946C,
     .pre = 8,
     .setup = hook_spawned,
     .allow = {EVENTS}},
    {.addr = 0x06099EC8,
     .shape = C_MID,
     .saves = st252::SAVES_0609946C,
     .pre = 8,
     .setup = hook_events,
     .allow = {EVENTS}},
    // The slot script step.
    {.addr = 0x06099F9C, .saves = st252::SAVES_06099F9C, .setup = script_step, .allow = {game::F_0606C5F0}},
    {.addr = 0x0609A488,
     .shape = C_MID,
     .saves = st252::SAVES_06099F9C,
     .pre = 8,
     .setup = script_counted,
     .allow = {game::F_06062AE8}},
#include "contract_rows_kind_a.inc"
#include "contract_rows_kind_c.inc"
#include "contract_rows_kind_b.inc"
};

TEST(St252Contract, EveryTableEntry) {
    // The check receives the number of rows and the module's function count side by side, so an
    // entry added to the function table needs a row in this list too.
    contract_check(&st252_module, st252_rows.data(), st252_rows.size(), st252_func_count);
}

TEST(St252Contract, Bindings) {
    // binding_faults returns the faults it finds as a collection; an empty one means that the
    // binding table passed.
    EXPECT_TRUE(binding_faults({st252_bindings}).empty());
}

}  // namespace
