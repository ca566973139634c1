// ST112.BIN's descriptor and the register contract of every entry of its function table, aliases and
// held bodies' entries included, and its bindings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "guest/st032/st032.h"
#include "guest/st043/st043.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "guest/vs/vs.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t RECORD = 0x060C3000u, ACTOR = 0x060C1004u, SLOT = 4;

// The slot step's world: slot 4's actor standing, command `cmd`, the overlay's table entry for it.
void slot_world(guest_fixture &f, uint8_t cmd, uint16_t value) {
    f.fill(ACTOR, ACTOR + 440, 0);
    f.put8(ACTOR + act::ACTION, 16);
    f.put32(k0::STORY_ACTORS + 4 * SLOT, ACTOR);
    f.put8(RECORD + 12 + SLOT, cmd);
    f.put16(st112::SLOT_COMMANDS + 2 * (cmd - 2), value);
}
void slot_head(guest_fixture &f) {
    slot_world(f, 2, 116);
    f.c.r[4] = SLOT, f.c.r[5] = RECORD, f.c.r[6] = 255;
}
// Inside the step: R8 and PR pushed by the harness, the 36 bytes of locals below them.
void slot_inside(guest_fixture &f, uint8_t cmd) {
    slot_world(f, cmd, 116);
    f.c.r[15] -= 36;
    f.put32(f.c.r[15] + 32, SLOT);
    f.put32(f.c.r[15] + 28, RECORD);
    f.put32(f.c.r[15] + 24, 255);
    f.put32(f.c.r[15] + 20, ACTOR);
    f.c.r[2] = ACTOR;
}
void slot_depth(guest_fixture &f) {
    slot_inside(f, 1);
}
void slot_walk(guest_fixture &f) {
    slot_inside(f, 7);
    f.c.r[1] = 0x01000000u, f.c.r[2] = 0x00400000u;
}
void slot_arrived(guest_fixture &f) {
    slot_inside(f, 11);
    f.c.r[2] = RECORD;
}
void slot_ride(guest_fixture &f) {
    slot_inside(f, 14);
    f.put32(f.c.r[15] + 16, ACTOR);
    f.c.r[2] = act::ACTION;
}
void slot_child(guest_fixture &f) {
    slot_inside(f, 15);
    f.c.r[2] = ACTOR + 0x400;
}
void slot_bursts(guest_fixture &f) {
    slot_inside(f, 17);
    f.c.r[3] = 64;
}
void slot_hold(guest_fixture &f) {
    slot_inside(f, 21);
}
void slot_phase(guest_fixture &f) {
    slot_inside(f, 24);
    f.c.r[0] = RECORD, f.c.r[3] = SLOT, f.c.r[1] = 128;
}
// Command 31's rise test: the actor's parameter block at +208, its height far below the limit.
void slot_rise(guest_fixture &f) {
    slot_inside(f, 31);
    f.put32(ACTOR + act::PARAMS, ACTOR + 0x400);
    f.put32(ACTOR + act::HEIGHT, 0x01000000u);
    f.c.r[3] = ACTOR;
}
// Command 37's braking test with the actor still high; command 40's side.
void slot_land(guest_fixture &f) {
    slot_inside(f, 37);
    f.c.r[0] = act::HEIGHT, f.c.r[3] = 0x01000000u;
}
void slot_beside(guest_fixture &f) {
    slot_inside(f, 40);
    f.c.r[2] = RECORD, f.c.r[3] = SLOT;
}
void slot_hand_over(guest_fixture &f) {
    slot_inside(f, 46);
    f.c.r[2] = RECORD, f.c.r[3] = 34;
}
// Command 47's action test with the actor in action 27, far below its limit.
void slot_rise_floor(guest_fixture &f) {
    slot_inside(f, 47);
    f.put32(ACTOR + act::PARAMS, ACTOR + 0x400);
    f.put32(ACTOR + act::HEIGHT, 0x01000000u);
    f.c.r[0] = 27;
}
void slot_store(guest_fixture &f) {
    slot_inside(f, 11);
    f.c.r[2] = RECORD + 12 + SLOT, f.c.r[0] = 1;
}
void slot_exit(guest_fixture &f) {
    slot_inside(f, 1);
}
#include "contract_setup_actor.inc"
#include "contract_setup_director.inc"

#define DIR_MID(a, s, ...)                                                                                   \
    {                                                                                                        \
        .addr = a, .shape = C_MID, .saves = st112::SAVES_060994BC, .pre = 4, .setup = s, .allow = {          \
            __VA_ARGS__                                                                                      \
        }                                                                                                    \
    }

void actor(guest_fixture &f) {
    f.fill(ACTOR, ACTOR + 440, 0);
    f.c.r[4] = ACTOR;
}
// Mode 42's end branch: R14 the fighter, the animation running (T clear).
void rise_end(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR;
    f.c.t = 0;
}
// The gauge specials on their working frame: animation frame 2 at timer 0.
void gauge_frame2(guest_fixture &f) {
    actor(f);
    f.put8(ACTOR + act::FRAME, 2);
}
// Inside mode 44's frame: the two words of locals (sine, cosine), R13 the fighter, R14 a cleared child.
void gauge_inside(guest_fixture &f) {
    gauge_frame2(f);
    f.fill(0x060C1400u, 0x060C1400u + 320, 0);
    f.push_arg(0x40);
    f.push_arg(0x80);
    f.c.r[13] = ACTOR;
    f.c.r[14] = 0x060C1400u;
}
// Inside the ring charge's frame: its 20 bytes of locals (the counter at 5), R13 the fighter, R14 the
// spawn request, the loop's constants.
void ring_mid(guest_fixture &f) {
    actor(f);
    f.put8(ACTOR + 87, 2);
    f.put16(ACTOR + 84, 3);
    f.put16(ACTOR + 164, 0x100);
    for (uint32_t v : {0u, 0u, 0u, 5u, 0u}) f.push_arg(v);
    f.c.r[13] = ACTOR;
    f.c.r[14] = game::SPAWN_REQUEST;
    f.c.r[8] = 11, f.c.r[9] = 170, f.c.r[10] = 64, f.c.r[11] = 256, f.c.r[12] = 0;
    f.c.r[1] = ACTOR + 156;
    f.c.r[0] = 164;
}
// Inside the release's frame: frame 3 at timer 0, R14 a cleared child record.
constexpr uint32_t RELEASED = 0x060C1400u;
void release_mid(guest_fixture &f) {
    ring_mid(f);
    f.put8(ACTOR + 87, 3);
    f.put16(ACTOR + 84, 0);
    f.fill(RELEASED, RELEASED + 320, 0);
    f.c.r[14] = RELEASED;
    f.c.r[0] = RELEASED;
}
// The shared exits' frames: the saves they pop and the locals below them.
constexpr sh2_saves EXIT_14_12{14, 13, 12};
constexpr sh2_saves EXIT_14_PR{14, SH2_PR};
constexpr sh2_saves EXIT_14_8{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves EXIT_PR{SH2_PR};
void one_local(guest_fixture &f) {
    actor(f);
    f.push_arg(0);
}
// An effect object in a state its handler does not run.
void effect_other_state(guest_fixture &f) {
    actor(f);
    f.put16(ACTOR + obj::STATE, 7);
}
// Inside the handler's running frame (its animation ends at once) and inside the spawner's copies.
void effect_running(guest_fixture &f) {
    effect_other_state(f);
    f.put8(ACTOR + obj::ANIM_END, 1);
    f.c.r[0] = 170, f.c.r[12] = 0x100, f.c.r[13] = 0, f.c.r[14] = ACTOR;
}
void effect_copies(guest_fixture &f) {
    actor(f);
    f.c.r[0] = 164, f.c.r[3] = 0x100, f.c.r[13] = game::SPAWN_REQUEST, f.c.r[14] = ACTOR;
}
// The computer player's exits: R14 the actor, R13 = 1, R3 the changed word, two locals.
void input_exit(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR, f.c.r[13] = 1, f.c.r[3] = 0x1000;
    f.push_arg(0);
    f.push_arg(0);
}
// The input rules: the control record's actor and nearest opponent apart on X only; inside, the rules'
// registers (the distances, 0x800000, 1, the facing check) and the two words below the frame.
constexpr uint32_t RIVAL = 0x060C2004u;
void rules_record(guest_fixture &f) {
    actor(f);
    f.fill(RIVAL, RIVAL + 440, 0);
    f.fill(RECORD, RECORD + 36, 0);
    f.put32(RECORD + ctl::ACTOR, ACTOR);
    f.put32(RECORD + ctl::OPPONENT, RIVAL);
    f.put32(RIVAL + act::X, 0x00200000u);
    f.c.r[4] = RECORD;
}
void rules_inside(guest_fixture &f) {
    rules_record(f);
    f.push_arg(0xA0);
    f.push_arg(0x80);
    f.c.r[14] = ACTOR, f.c.r[12] = RIVAL, f.c.r[11] = 0x200000, f.c.r[9] = 0, f.c.r[8] = 0x800000;
    f.c.r[13] = 1, f.c.r[10] = game::F_0606EEFE, f.c.r[0] = act::X, f.c.r[1] = 0x500000;
    f.c.r[2] = 1, f.c.r[3] = 0xA0;
}
void x_move(guest_fixture &f) {
    actor(f);
    f.c.r[0] = act::X;
}
// A computer player's control record (R4) in state 1 driving ACTOR, whose record is live.
void cpu_task(guest_fixture &f) {
    actor(f);
    f.put16(ACTOR, 1);
    f.fill(ACTOR + 0x400, ACTOR + 0x400 + 36, 0);
    f.put32(ACTOR + 0x400 + 8, ACTOR);
    f.c.r[4] = ACTOR + 0x400;
}
// Inside the scene routine: R10, R9, R8 and PR pushed by the harness, the 156 bytes below them with
// +152 = the scene record; event mode 2, the director in `state`.
void scene(guest_fixture &f, uint8_t state) {
    f.fill(RECORD, RECORD + 240, 0);
    f.put8(RECORD + 11, state);
    f.put8(k0::STORY_EVENT, 2);
    f.c.r[15] -= 156;
    f.put32(f.c.r[15] + 152, RECORD);
    f.c.r[1] = f.c.r[15];
}
// The mode-17 scene: event mode 17, its entries' registers.
void scene_m17(guest_fixture &f) {
    scene(f, 6);
    f.put8(k0::STORY_EVENT, 17);
    f.c.r[3] = game::FIXED_SLOTS + 16, f.c.r[5] = RECORD, f.c.r[6] = 5;
}
// The mode-14 scene: event mode 14, its entries' registers.
void scene_m14(guest_fixture &f) {
    scene(f, 6);
    f.put8(k0::STORY_EVENT, 14);
}
void scene_m14_loaded(guest_fixture &f) {
    scene_m14(f);
    f.c.r[4] = RECORD, f.c.r[5] = 1, f.c.r[6] = 2, f.c.r[7] = 3;
}
void scene_m14_palette2(guest_fixture &f) {
    scene_m14(f);
    f.c.r[0] = 62, f.c.r[3] = 1040, f.c.r[4] = game::RES_DIR + 16 * 39;
}
void scene_m14_cmds(guest_fixture &f) {
    scene_m14(f);
    f.c.r[8] = 22, f.c.r[1] = f.c.r[2] = f.c.r[3] = RECORD;
}
void scene_m14_form(guest_fixture &f) {
    scene_m14(f);
    f.c.r[0] = 7, f.c.r[2] = RECORD + 24;
}
void scene_m14_exits(guest_fixture &f) {
    scene_m14(f);
    f.c.r[3] = 1, f.c.r[2] = RECORD, f.c.r[8] = 22;
}
void scene_m14_timer(guest_fixture &f) {
    scene_m14(f);
    f.c.r[2] = RECORD, f.c.r[3] = 4;
}
// The mode-15 scene: event mode 15 (state 6: no handler), its entries' registers.
void scene_m15(guest_fixture &f) {
    scene(f, 6);
    f.put8(k0::STORY_EVENT, 15);
}
void scene_m15_run(guest_fixture &f) {
    scene_m15(f);
    f.c.r[1] = f.c.r[15];
}
void scene_m15_p4(guest_fixture &f) {
    scene_m15(f);
    f.c.r[1] = f.c.r[15], f.c.r[3] = game::FIXED_SLOTS + 12;
}
void scene_m15_slot8(guest_fixture &f) {
    scene_m15(f);
    f.c.r[0] = 152, f.c.r[3] = st112::F_0609CA50, f.c.r[6] = 255;
}
void scene_m15_idle(guest_fixture &f) {
    scene_m15(f);
    f.c.r[3] = game::F_060624B0;
    f.stub_ret(game::F_060624B0, 1);
}
// Inside state 0's command stores: R0 = the record + 12, R1 = participant 1's slot, R2 = the record.
void scene_m15_form(guest_fixture &f) {
    scene_m15(f);
    f.c.r[2] = f.get32(f.c.r[15] + 152), f.c.r[0] = f.c.r[2] + 12, f.c.r[1] = 1, f.c.r[3] = f.c.r[2] + 13;
    f.c.r[8] = 7;
}
void scene_m15_cmd(guest_fixture &f) {
    scene_m15(f);
    f.c.r[0] = 152, f.c.r[3] = 54;
}
void scene_m15_count(guest_fixture &f) {
    scene_m15(f);
    f.c.r[2] = 5, f.c.r[3] = RECORD;
}
void scene_m15_mark(guest_fixture &f) {
    scene_m15(f);
    f.c.r[0] = 152, f.c.r[1] = k0::STORY_END, f.c.r[3] = 0xFFFFFFFFu;
}
// The mode-16 scene: event mode 16 (state 6: no handler), its entries' registers.
void scene_m16(guest_fixture &f) {
    scene(f, 6);
    f.put8(k0::STORY_EVENT, 16);
}
void scene_m16_p1(guest_fixture &f) {
    scene_m16(f);
    f.c.r[3] = game::FIXED_SLOTS;
}
void scene_m16_p5(guest_fixture &f) {
    scene_m16(f);
    f.c.r[0] = 152, f.c.r[2] = st112::F_0609CA50, f.c.r[3] = game::FIXED_SLOTS + 16, f.c.r[6] = 5;
}
void scene_m16_slot8(guest_fixture &f) {
    scene_m16(f);
    f.c.r[1] = f.c.r[15] + 100, f.c.r[6] = 255;
}
void scene_m16_cmd(guest_fixture &f) {
    scene_m16(f);
    f.c.r[2] = 28, f.c.r[3] = RECORD;
}
void scene_m16_timer(guest_fixture &f) {
    scene_m16(f);
    f.c.r[2] = RECORD, f.c.r[3] = 64;
}
void scene_m17_head(guest_fixture &f) {
    scene_m17(f);
    f.c.r[0] = 152, f.c.r[2] = st112::F_0609CA50, f.c.r[6] = 0;
}
void scene_m17_at(guest_fixture &f) {
    scene_m17(f);
}
void scene_m17_level(guest_fixture &f) {
    scene_m17(f);
    f.put32(RECORD + 52, 5);
    f.c.r[3] = k0::F_060086D4, f.c.r[2] = f.c.r[5] = 1;
}
void scene_m17_r0(guest_fixture &f) {
    scene_m17(f);
    f.c.r[0] = 152;
}
void scene_m17_tint(guest_fixture &f) {
    scene_m17(f);
    f.c.r[6] = k0::COLOUR_OFFSET_BASE;
}
void scene_m17_final(guest_fixture &f) {
    scene_m17(f);
    f.c.r[0] = f.c.r[3] = RECORD, f.c.r[1] = 14, f.c.r[2] = 19;
}
// Inside the fill at its last group (entry 2044), the counter past it.
void scene_m17_fill(guest_fixture &f) {
    scene_m17(f);
    f.put32(f.c.r[15] + 96, 2045);
    f.c.r[2] = 2044, f.c.r[8] = f.c.r[15] + 96, f.c.r[9] = k0::COLOURS;
}
void scene_m17_stores(guest_fixture &f) {
    scene_m17(f);
    f.put32(f.c.r[15] + 96, 2048);
    f.c.r[0] = k0::COLOURS, f.c.r[1] = 2 * 2046, f.c.r[3] = 2 * 2045, f.c.r[2] = 2 * 2044, f.c.r[8] = 0x5210;
}
void scene_run(guest_fixture &f) {
    scene(f, 13);
}
void scene_greeting(guest_fixture &f) {
    scene(f, 1);
    f.c.r[3] = game::F_06062588;
}
void scene_leave(guest_fixture &f) {
    scene(f, 3);
}
void scene_pause(guest_fixture &f) {
    scene(f, 8);
    f.put32(RECORD + 52, 5);
}
void scene_kind50(guest_fixture &f) {
    scene(f, 12);
    f.c.r[5] = 768, f.c.r[7] = 0;
}
void scene_companion(guest_fixture &f) {
    scene(f, 4);
    f.fill(ACTOR, ACTOR + 440, 0);
    f.put32(f.c.r[15] + 148, ACTOR);
    f.c.r[0] = 148, f.c.r[3] = game::F_06061B94;
}
void scene_spawn(guest_fixture &f) {
    scene(f, 7);
    f.c.r[1] = game::F_060620F6;
}

#define SCENE_MID(a, s, ...)                                                                                 \
    {                                                                                                        \
        .addr = a, .shape = C_MID, .saves = st112::SAVES_060994BC, .pre = 4, .setup = s, .allow = {          \
            __VA_ARGS__                                                                                      \
        }                                                                                                    \
    }

// Inside the recognisers at slot 8's call: R14 the actor, R13 GAME.BIN's slot step, R5 the table.
void recognisers_mid(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR, f.c.r[13] = game::F_0606925C, f.c.r[5] = 0x06092C50u, f.c.r[6] = 8;
}
// Inside the ground moves at the button choice: the word of held directions below the frame.
void ground_mid(guest_fixture &f) {
    actor(f);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0);
    f.c.r[14] = ACTOR, f.c.r[13] = 0, f.c.r[11] = 1;
}

// Every check bit set, no reaction pending.
void checks(guest_fixture &f) {
    actor(f);
    f.put8(ACTOR + act::CHECKS, 0x0F);
}
// Inside a third-kind setter: R14 = the actor, its frame pushed by the harness, R0 a field offset.
void starter_mid(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR, f.c.r[0] = act::CROUCH;
}
// 060A0D16: R14 pushed, R14 = the actor, R3 = the payment.
void starter_pay(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR, f.c.r[3] = game::F_0606D428;
}
#include "contract_setup_shared_exits.inc"

// The third kind's motion modes: the actor at animation frame 2 on its floor, an allocation that
// succeeds (a child record in scratch memory).
constexpr uint32_t CHILD = 0x060C2004u;
void mode_world(guest_fixture &f) {
    actor(f);
    f.fill(CHILD, CHILD + 440, 0);
    f.put8(ACTOR + act::FRAME, 2);
    f.put32(ACTOR + act::FLOOR, 0x01000000u);
    f.put32(game::CAMERA + cam::EDGE_R, 0x01000000u);
    f.stub_ret(k0::F_06009478, CHILD);
}
// Mode 32 inside its frame at a child's fields: R13 the child, R14 the fighter, R3 the attribute copy.
void ray_child(guest_fixture &f) {
    mode_world(f);
    f.c.r[13] = CHILD, f.c.r[14] = ACTOR, f.c.r[12] = 0;
    f.c.r[0] = 261, f.c.r[3] = game::F_0606F434, f.c.r[4] = 196, f.c.r[2] = 0x80000, f.c.r[5] = CHILD;
}
// Mode 35 inside its frame: at the frame test's branch (T = frame 2), and at the child's fields.
void low_blow_test(guest_fixture &f) {
    mode_world(f);
    f.c.r[13] = ACTOR;
    f.c.t = 1;
}
void low_blow_child(guest_fixture &f) {
    mode_world(f);
    f.c.r[13] = ACTOR, f.c.r[14] = CHILD;
    f.c.r[0] = 108, f.c.r[3] = 8, f.c.r[4] = 0;
}
// Mode 35 in its child's set-ups: the third set-up's call (R3 the routine, R4 = R14 = the child).
void low_blow_setup(guest_fixture &f) {
    low_blow_child(f);
    f.c.r[3] = game::F_0606CD3A, f.c.r[4] = CHILD;
}
// Mode 32 at its carrier's allocation with the record count in R0.
void ray_count(guest_fixture &f) {
    ray_child(f);
    f.c.r[0] = 3;
}
// Mode 36 inside its launch: the tick test on R2, the allocation with the count in R0, and the
// object's fields (R14 the object; R0 = 124, R1 the x, R2 = R3 the side times the scale).
void emitter_launch(guest_fixture &f) {
    mode_world(f);
    f.c.r[13] = ACTOR;
    f.c.r[0] = 3, f.c.r[2] = 0, f.c.r[4] = 176, f.c.r[5] = 528, f.c.r[7] = game::F_0607BA42;
}
void emitter_child(guest_fixture &f) {
    mode_world(f);
    f.c.r[13] = ACTOR, f.c.r[14] = CHILD, f.c.t = 1;
    f.c.r[0] = 124, f.c.r[1] = 0x00700000u, f.c.r[2] = f.c.r[3] = 0xFFFFFF00u, f.c.r[4] = 0, f.c.r[5] = 6;
}
// Mode 37 inside its frame, R14 the fighter: at the frame test (R0 the frame), at the object's +261 (R13
// = R5 the object, R3 the byte) and at its placing (R4 the object, R5 = 2, R0 = 187, R2 and R3 the height).
void dragged_mid(guest_fixture &f) {
    mode_world(f);
    f.c.r[14] = ACTOR, f.c.r[13] = f.c.r[5] = f.c.r[4] = CHILD;
    f.c.r[0] = 2, f.c.r[2] = 0x00400000u, f.c.r[3] = 0x100;
}
void dragged_place(guest_fixture &f) {
    dragged_mid(f);
    f.c.r[0] = 187, f.c.r[5] = 2;
}
void dragged_height(guest_fixture &f) {
    dragged_mid(f);
    f.c.r[0] = 128, f.c.r[5] = 2;
}
void dragged_side(guest_fixture &f) {
    dragged_mid(f);
    f.c.r[0] = 261;
}
// Inside the charge (motion mode 29), its frame and local word pushed: the charging call past X0 (R13 =
// the spawn request, R0 = the scale's offset, R1 = 0x2C00) and the shot (R4 = R13 = the child, R0 = the
// depth's offset, R3 = 0x1000).
void charge_mid(guest_fixture &f) {
    actor(f);
    f.c.r[15] -= 4;
    f.c.r[14] = ACTOR, f.c.r[13] = game::SPAWN_REQUEST, f.c.r[11] = 0, f.c.r[0] = act::SCALE;
    f.c.r[1] = 0x2C00, f.c.r[8] = 0, f.c.r[9] = 256;
}
void shot_mid(guest_fixture &f) {
    mode_world(f);
    f.c.r[15] -= 4;
    f.c.r[14] = ACTOR, f.c.r[13] = f.c.r[4] = CHILD, f.c.r[0] = act::DEPTH, f.c.r[3] = 0x1000;
    f.c.r[8] = 0, f.c.r[9] = 256;
}
// The control task's record (+8 = the actor, +16 = an opponent) in state 16 with its countdown running;
// the input step from it, its frame and direction word pushed past its entry for the two inner ones.
constexpr uint32_t CONTROL = 0x060C5000u, OPPONENT = 0x060C6004u;
void control(guest_fixture &f) {
    actor(f);
    f.fill(CONTROL, CONTROL + 64, 0);
    f.fill(OPPONENT, OPPONENT + 440, 0);
    f.put32(CONTROL + ctl::ACTOR, ACTOR);
    f.put32(CONTROL + ctl::OPPONENT, OPPONENT);
    f.put16(CONTROL + ctl::STATE, 16);
    f.put16(CONTROL + ctl::RETARGET, 5);
    f.put16(ACTOR + act::RUN, 1);
    f.put16(ACTOR + act::STATE, 1);
    f.c.r[4] = CONTROL;
}
void control_inside(guest_fixture &f) {
    control(f);
    f.c.r[14] = CONTROL;
}
void input_inside(guest_fixture &f) {
    control(f);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0x80);
    f.c.r[14] = ACTOR, f.c.r[13] = OPPONENT, f.c.r[12] = 0x100000, f.c.r[8] = 0x100000;
    f.c.r[9] = 4, f.c.r[10] = game::F_0606EEFE, f.c.r[11] = 1;
    f.c.r[4] = 0, f.c.r[5] = 0x100000;
    f.c.t = 0;
}
// The change-of-form actor inside its second spark burst (its frame pushed): R13 = the effect request, R0
// = the depth's offset, R9 to R11 the effect, random and absolute-value routines; animation frame 0.
void change_burst(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR, f.c.r[13] = game::EFFECT_REQUEST, f.c.r[0] = act::DEPTH;
    f.c.r[9] = game::F_0606F9C2, f.c.r[10] = k0::F_06012336, f.c.r[11] = k0::F_0601BBBC;
}
// The change at frame 5 (past its sparks and its flash); the destructible actor at full points.
void change_late(guest_fixture &f) {
    actor(f);
    f.put8(ACTOR + act::FRAME, 5);
}
void destructible_full(guest_fixture &f) {
    actor(f);
    f.put16(ACTOR + act::POINTS, 10);
    f.put16(ACTOR + act::POINTS_MAX, 10);
}
// Inside mode 34: the actor in R14, its child in R13 (also the actor's +12), the child's services in R2
// and R3, T set.
// Mode 39 after its first three pushes (R13 the fighter, R0 = 88); free flight at its return to action
// 53 (R12 = 1, R13 = 0, R14 the fighter).
void mode39_pushed(guest_fixture &f) {
    mode_world(f);
    f.c.r[13] = ACTOR, f.c.r[0] = 88;
}
void flight_mid(guest_fixture &f) {
    mode_world(f);
    f.c.r[14] = ACTOR, f.c.r[12] = 1, f.c.r[13] = 0;
}
// Free flight at its down key (T = the key not held) and at the x drag (R3 the x speed), R4 to R6 as the
// steering leaves them.
void flight_down(guest_fixture &f) {
    flight_mid(f);
    f.c.t = 1, f.c.r[4] = 0xFFFFA000u, f.c.r[5] = 0x6000, f.c.r[6] = 0x20;
}
void flight_drag(guest_fixture &f) {
    flight_mid(f);
    f.c.r[3] = 0, f.c.r[4] = 0xFFFFA000u, f.c.r[5] = 0x6000, f.c.r[6] = 0xFFFF0000u;
}
// Mode 33 inside its frame at the child's fields (R4 = 64) and at the effect request's (R4 the request).
void launch_child(guest_fixture &f) {
    mode_world(f);
    f.c.r[13] = ACTOR, f.c.r[14] = CHILD, f.c.r[12] = 0, f.c.r[5] = CHILD, f.c.r[4] = 64;
    f.c.r[0] = 187, f.c.r[1] = 0, f.c.r[2] = 0, f.c.r[3] = 0;
}
void launch_request(guest_fixture &f) {
    launch_child(f);
    f.c.r[4] = game::SPAWN_REQUEST, f.c.r[0] = 128, f.c.r[3] = 0x1800;
}
// The third kind's attack chooser at the turn of its press toward the opponent: the three words of
// locals, R14 the fighter, R13 the opponent, R11 the turn.
void chooser_turn(guest_fixture &f) {
    actor(f);
    for (uint32_t v : {0xA0u, 0x80u, 0x100000u}) f.push_arg(v);
    f.c.r[14] = ACTOR, f.c.r[13] = ACTOR + 0x200, f.c.r[11] = game::F_0606EEFE;
}
// Mode 46 inside its frame at the piece's second set-up: the sine and cosine words, R11 = 256, R12 the
// strength, R13 the fighter, R14 the piece.
void falling_piece(guest_fixture &f) {
    mode_world(f);
    f.push_arg(0x00400000u);
    f.push_arg(0xFFC00000u);
    f.c.r[11] = 256, f.c.r[12] = 0x110, f.c.r[13] = ACTOR, f.c.r[14] = CHILD;
}
// Mode 28 inside its frame: at the first child's x (R2 the product << 10, R3 the fighter's x) and at the
// second child's set-ups.
void pair_place(guest_fixture &f) {
    mode_world(f);
    f.c.r[13] = ACTOR, f.c.r[14] = CHILD, f.c.r[11] = 32, f.c.r[12] = 0;
    f.c.r[0] = 124, f.c.r[2] = 0x40000, f.c.r[3] = 0;
}
void pair_second(guest_fixture &f) {
    mode_world(f);
    f.c.r[13] = ACTOR, f.c.r[14] = CHILD, f.c.r[11] = 32, f.c.r[12] = 0;
}
// Modes 38 and 40 inside their frames: the two angle words below the saves (cosine, then sine), R13 the
// fighter; at the new x, after the random number, at the count's call, at the child's fields and at the
// request's colour word.
void fired_frame(guest_fixture &f) {
    mode_world(f);
    f.push_arg(0x00400000u);
    f.push_arg(0xFFC00000u);
    f.c.r[13] = ACTOR;
}
void fired_x(guest_fixture &f) {
    fired_frame(f);
    f.c.r[0] = 124, f.c.r[5] = 0x100000;
}
void fired_angle(guest_fixture &f) {
    fired_frame(f);
    f.c.r[0] = 5, f.c.r[14] = 63;
}
void fired_count(guest_fixture &f) {
    fired_frame(f);
    f.c.r[3] = k0::F_060094F4, f.c.r[4] = 320;
}
void fired_child(guest_fixture &f) {
    fired_frame(f);
    f.c.r[14] = CHILD, f.c.r[0] = 148, f.c.r[3] = 7, f.c.r[4] = 64, f.c.r[12] = 0;
}
void fired_request(guest_fixture &f) {
    fired_child(f);
    f.c.r[4] = game::SPAWN_REQUEST, f.c.r[2] = 0x40, f.c.r[3] = 0x1800;
}
// Mode 34 inside its frame at the new child's fields and at the carry step: R13 and R4 the child.
void tether_child(guest_fixture &f) {
    mode_world(f);
    f.c.r[14] = ACTOR, f.c.r[13] = f.c.r[4] = f.c.r[5] = CHILD, f.c.r[0] = 124, f.c.r[1] = 0;
    f.c.r[2] = 0, f.c.r[3] = 0;
    f.put32(ACTOR + 12, 0);
}
void mode34_mid(guest_fixture &f) {
    mode_world(f);
    f.c.r[14] = ACTOR, f.c.r[13] = CHILD, f.c.r[0] = 132, f.c.r[1] = 0;
    f.c.r[2] = game::F_0606CD5C, f.c.r[3] = game::F_0606CD3A;
    f.c.r[4] = f.c.r[5] = CHILD, f.c.r[6] = 3, f.c.r[7] = 0, f.c.t = 1;
    f.put32(ACTOR + 12, CHILD);
}

// Inside a charge fighter setter: R14 = the actor, its R14 and PR pushed.
void setter_inside(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR;
}

constexpr uint32_t PAY = game::F_0606D428, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612;

// Kind B: every check bit set, no check acting; inside the runner R0 = 273 and T = 1; the motion step
// in mode 35 (GAME.BIN's), inside it R0 = the mode; the action step at action 192's call (R3 = its setter).
void kind_b_checks(guest_fixture &f) {
    actor(f);
    f.put8(ACTOR + act::CHECKS, 0x1F);
}
void kind_b_checks_mid(guest_fixture &f) {
    kind_b_checks(f);
    f.c.r[14] = ACTOR, f.c.r[0] = act::CHECKS, f.c.t = 1;
}
void kind_b_motion(guest_fixture &f) {
    actor(f);
    f.put8(ACTOR + act::MOTION, 35);
    f.put8(ACTOR + act::RERUN, 1);
}
void kind_b_motion_mid(guest_fixture &f) {
    kind_b_motion(f);
    f.c.r[14] = ACTOR, f.c.r[0] = 35;
}
// The movement check's second half (standing, nothing held: it returns); the ground and air attack
// checks with button 0x0001; the special checks with slot 8 completed and button 0x0001 changed.
void kind_b_move_mid(guest_fixture &f) {
    actor(f);
    f.put8(ACTOR + act::ACTION, 16);
    f.c.r[4] = ACTOR, f.c.r[14] = f.c.r[0] = 16, f.c.r[5] = 0, f.c.r[6] = 0, f.c.r[7] = 0;
}
void kind_b_ground(guest_fixture &f) {
    actor(f);
    f.put16(ACTOR + act::PRESSED, 1);
}
void kind_b_special(guest_fixture &f) {
    actor(f);
    f.put8(ACTOR + 322, 1);
    f.put16(ACTOR + act::CHANGED, 1);
}
void kind_b_special_mid(guest_fixture &f) {
    kind_b_special(f);
    f.c.r[15] -= 12;
    f.c.r[14] = ACTOR, f.c.r[13] = 0, f.c.r[12] = 1, f.c.r[3] = ACTOR + 288, f.c.r[5] = 1;
    f.c.r[4] = 0, f.c.r[6] = 0, f.c.r[7] = 1;
}
void kind_b_air_mid(guest_fixture &f) {
    kind_b_special(f);
    f.c.r[14] = ACTOR, f.c.r[3] = 1, f.c.r[5] = 1;
}
void kind_b_shake(guest_fixture &f) {
    actor(f);
    f.c.r[3] = game::F_0606F06C, f.c.r[4] = game::SHAKE, f.c.r[6] = 64;
}
void kind_b_debris_mid(guest_fixture &f) {
    actor(f);
    f.c.r[15] -= 4;
    f.c.r[13] = ACTOR, f.c.r[5] = ACTOR + 0x200, f.c.r[3] = game::F_0606F434;
}
// The stage character's control task: running, its counter on, no nearest opponent (the frame ends).
constexpr uint32_t CHAR_CONTROL = 0x060C7000u, SUBTASK_MARK = 0x060C8000u;
void char_control(guest_fixture &f) {
    actor(f);
    f.put16(ACTOR + tsk::RUN, 4);
    f.put16(ACTOR + tsk::STATE, 1);
    f.fill(CHAR_CONTROL, CHAR_CONTROL + 36, 0);
    f.put16(CHAR_CONTROL + ctl::STATE, 16);
    f.put32(CHAR_CONTROL + ctl::ACTOR, ACTOR);
    f.put16(CHAR_CONTROL + ctl::RETARGET, 3);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = CHAR_CONTROL;
}
// The control sub-task in its fight (no target, no opponent: the search only); inside it, its registers
// (R13 = the record, R14 = the actor, 48, 0, 1 and GAME.BIN's two services), the mark in R13 where it
// is set up.
void subtask_inside(guest_fixture &f) {
    char_control(f);
    f.c.r[13] = CHAR_CONTROL, f.c.r[14] = ACTOR, f.c.r[9] = 48, f.c.r[12] = 0, f.c.r[11] = 1;
    f.c.r[8] = game::F_0606C612, f.c.r[10] = game::F_0606EA28;
    f.c.r[0] = 0x1234, f.c.r[2] = 0x4FF, f.c.r[1] = 0, f.c.r[4] = 0;
}
void subtask_entrance(guest_fixture &f) {
    subtask_inside(f);
    f.put16(CHAR_CONTROL + ctl::STATE, 18);
}
void subtask_mark(guest_fixture &f) {
    subtask_inside(f);
    f.fill(SUBTASK_MARK, SUBTASK_MARK + 212, 0);
    f.c.r[13] = SUBTASK_MARK, f.c.r[0] = 164;
}
// The attack chooser inside: the routine's registers and its two words below the frame.
void chooser_inside(guest_fixture &f) {
    rules_record(f);
    f.push_arg(0xA0);
    f.push_arg(0x80);
    f.c.r[14] = ACTOR, f.c.r[13] = RIVAL, f.c.r[12] = 0x200000, f.c.r[10] = 0, f.c.r[8] = 1, f.c.r[9] = 4;
    f.c.r[11] = game::F_0606EEFE;
}
void char_control_body(guest_fixture &f) {
    char_control(f);
    f.c.r[14] = CHAR_CONTROL;
}
void char_control_inside(guest_fixture &f) {
    char_control(f);
    f.c.r[14] = CHAR_CONTROL, f.c.r[13] = ACTOR, f.c.r[12] = 0, f.c.r[0] = 16, f.c.r[4] = 16, f.c.t = 1;
    f.c.r[3] = game::F_0606C70E;
}
void kind_c_walk_mid(guest_fixture &f) {
    actor(f);
    f.c.r[5] = 0x0080, f.c.r[6] = 16;
}
void kind_c_air_mid(guest_fixture &f) {
    actor(f);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0x20);
    f.c.r[6] = 4;
}
void kind_c_ground_mid(guest_fixture &f) {
    kind_b_ground(f);
    f.c.r[14] = ACTOR, f.c.r[13] = 0, f.c.r[11] = 1, f.c.r[7] = 0, f.c.r[6] = 0, f.c.r[12] = 0, f.c.r[5] = 1;
    f.c.r[4] = 0;
}
void kind_c_setter_mid(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR, f.c.r[3] = 27, f.c.r[0] = act::ACTION;
}
void kind_b_press(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR, f.c.r[3] = game::F_0606B144;
}

#define SLOT_MID(a, s, ...)                                                                                  \
    {                                                                                                        \
        .addr = a, .shape = C_MID, .saves = st112::SAVES_0609CA50, .pre = 2, .setup = s, .allow = {          \
            __VA_ARGS__                                                                                      \
        }                                                                                                    \
    }
#define SETTER(a)                                                                                            \
    {                                                                                                        \
        .addr = a, .saves = st021::SAVES_0609C95E, .setup = actor, .allow = {                                \
            game::F_0606C5F0,                                                                                \
            game::F_0606C612                                                                                 \
        }                                                                                                    \
    }
#define CARRY(a)                                                                                             \
    {                                                                                                        \
        .addr = a, .saves = st021::SAVES_0609C95E, .setup = actor, .allow = {                                \
            game::F_0606C62E,                                                                                \
            game::F_0606C5F0,                                                                                \
            game::F_0606C612,                                                                                \
            game::F_0606C66E                                                                                 \
        }                                                                                                    \
    }

const std::vector<sh2_contract> st112_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_director.inc"
    SCENE_MID(0x0609B526, scene_m14_loaded, game::F_06060CFE, game::F_06063B00, game::F_060620D0,
              game::F_060620F6),
    SCENE_MID(0x0609B552, scene_m14_palette2, game::F_06063B00, game::F_060620D0, game::F_060620F6),
    SCENE_MID(0x0609B5C0, scene_m14_cmds),
    SCENE_MID(0x0609B604, scene_m14_form),
    SCENE_MID(0x0609B6A8, scene_m14_exits),
    SCENE_MID(0x0609B704, scene_m14_timer),
    SCENE_MID(0x0609B744, scene_m15_run),
    SCENE_MID(0x0609B782, scene_m15_p4),
    SCENE_MID(0x0609B7B2, scene_m15_slot8),
    SCENE_MID(0x0609B80E, scene_m15_idle, game::F_060624B0),
    SCENE_MID(0x0609B854, scene_m15_form),
    SCENE_MID(0x0609B858, scene_m15_form),
    SCENE_MID(0x0609B866, scene_m15_form),
    SCENE_MID(0x0609B884, scene_m15, game::F_06064B84),
    SCENE_MID(0x0609B898, scene_m15),
    SCENE_MID(0x0609B8B6, scene_m15_cmd),
    SCENE_MID(0x0609B8FE, scene_m15_count),
    SCENE_MID(0x0609B91A, scene_m15_mark),
    SCENE_MID(0x0609B92A, scene_m16),
    SCENE_MID(0x0609B94C, scene_m16_p1),
    SCENE_MID(0x0609B998, scene_m16_p5),
    SCENE_MID(0x0609B9A4, scene_m16_slot8),
    SCENE_MID(0x0609B9DC, scene_m16_cmd),
    SCENE_MID(0x0609BA12, scene_m16_timer),
    SCENE_MID(0x0609BA80, scene_m17_head),
    SCENE_MID(0x0609BADC, scene_m17),
    SCENE_MID(0x0609BB1C, scene_run),
    SCENE_MID(0x0609BB5A, scene_m17_at),
    SCENE_MID(0x0609BBBA, scene_m17_level, k0::F_060086D4),
    SCENE_MID(0x0609BBE6, scene_m17_r0),
    SCENE_MID(0x0609BC2C, scene_m17_tint, game::F_060635E0, game::F_06062452),
    SCENE_MID(0x0609BC5C, scene_m17_at, game::F_06063796),
    SCENE_MID(0x0609BC8E, scene_m17_final),
    SCENE_MID(0x0609BCF2, scene_m17_fill),
    SCENE_MID(0x0609BD24, scene_m17_stores),
    SCENE_MID(0x0609BD7C, scene_run),
    SCENE_MID(0x0609BDB4, scene_run),
    SCENE_MID(0x0609BDEA, scene_run),
    SCENE_MID(0x0609BFF4, scene_greeting, game::F_06062588, game::F_06064B84),
    SCENE_MID(0x0609C058, scene_leave),
    SCENE_MID(0x0609C24C, scene_spawn, game::F_060620F6),
    SCENE_MID(0x0609C3CC, scene_pause),
    SCENE_MID(0x0609C430, scene_pause),
    SCENE_MID(0x0609C624, scene_kind50, game::F_060620D0, k0::F_06009908),
    SCENE_MID(0x0609C9FE, scene_companion, game::F_06061B94),
    {.addr = 0x0609CA50, .saves = st112::SAVES_0609CA50, .setup = slot_head, .allow = {game::F_06062810}},
    SLOT_MID(0x0609CCB0, slot_depth, game::F_06061B94),
    SLOT_MID(0x0609CDD6, slot_exit),
    SLOT_MID(0x0609CE74, slot_walk, game::F_06062970),
    SLOT_MID(0x0609D088, slot_arrived),
    SLOT_MID(0x0609D1E8, slot_ride, game::F_0606C5F0),
    SLOT_MID(0x0609D24C, slot_exit),
    SLOT_MID(0x0609D2FA, slot_child, game::F_06062876),
    SLOT_MID(0x0609D4C8, slot_bursts, game::F_06062AE8),
    SLOT_MID(0x0609D6D2, slot_hold, game::F_06062AE8),
    SLOT_MID(0x0609D718, slot_exit),
    SLOT_MID(0x0609D8A0, slot_phase),
    SLOT_MID(0x0609DAD0, slot_exit),
    SLOT_MID(0x0609DD10, slot_rise),
    SLOT_MID(0x0609DEA8, slot_land),
    SLOT_MID(0x0609DF96, slot_beside),
    SLOT_MID(0x0609DFD6, slot_exit),
    SLOT_MID(0x0609E0E8, slot_exit),
    SLOT_MID(0x0609E36E, slot_hand_over),
    SLOT_MID(0x0609E3AE, slot_rise_floor),
    SLOT_MID(0x0609E7CC, slot_store),
    SLOT_MID(0x0609E7CE, slot_exit),
    SETTER(0x0609E80A),
    {.addr = 0x0609E818, .shape = C_MID, .saves = st021::SAVES_0609C95E, .pre = 2, .setup = setter_inside},
    SETTER(0x0609E83C),
    CARRY(0x0609E876),
    SETTER(0x0609E8BE),
    CARRY(0x0609E8F2),
    CARRY(0x0609E984),
    SETTER(0x0609E9CE),
    SETTER(0x0609EA02),
    SETTER(0x0609EA36),
    SETTER(0x0609EA64),
    {.addr = 0x0609EAC8,
     .saves = st021::SAVES_0609C95E,
     .setup = actor,
     .allow = {game::F_0606D428, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609EB04, .setup = actor, .allow = {game::F_0606AA00, game::F_0607862C}},
    {.addr = 0x0609EC1C, .setup = actor, .allow = {game::F_0606AA36}},
    {.addr = 0x0609EC80, .saves = st112::SAVES_0609EC80, .setup = actor},
    {.addr = 0x0609EF08, .saves = st112::SAVES_0609EF08, .setup = actor},
    {.addr = 0x0609EFBA,
     .shape = C_MID,
     .saves = st112::SAVES_0609EF08,
     .pre = 9,
     .setup = charge_mid,
     .allow = {k0::F_0601B6A0, game::F_060780CA, k0::F_06012336, k0::F_0601BBBC, k0::F_06009764,
               k0::F_06009772, game::F_0606F9C2, game::F_0606D428}},
    {.addr = 0x0609F224,
     .shape = C_MID,
     .saves = st112::SAVES_0609EF08,
     .pre = 9,
     .setup = shot_mid,
     .allow = {game::F_0606CD5C, game::F_0606CDB8, k0::F_0601B6A0, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x0609F282,
     .shape = C_MID,
     .saves = st112::SAVES_0609EF08,
     .pre = 9,
     .setup = shot_mid,
     .allow = {k0::F_0601B6A0, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x0609F380,
     .saves = st112::SAVES_0609F380,
     .setup = actor,
     .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x0609F392,
     .shape = C_MID,
     .saves = st112::SAVES_0609F380,
     .pre = 3,
     .setup = recognisers_mid,
     .allow = {game::F_0606925C}},
    {.addr = 0x0609F3CE, .saves = st112::SAVES_0609F3CE, .setup = actor},
    {.addr = 0x0609F57E, .saves = st112::SAVES_0609F57E, .setup = actor},
    {.addr = 0x0609F5FC, .shape = C_MID, .saves = st112::SAVES_0609F57E, .pre = 5, .setup = ground_mid},
    {.addr = 0x0609F6F4, .saves = st112::SAVES_0609F6F4, .setup = actor},
    {.addr = 0x0609F79E, .saves = st112::SAVES_0609F79E, .setup = actor},
    {.addr = 0x0609F900, .saves = st112::SAVES_0609F900, .setup = checks},
    {.addr = 0x0609F95A, .saves = st112::SAVES_0609F900, .setup = actor, .allow = {game::F_0606943C}},
    {.addr = 0x0609F9C4,
     .shape = C_TAIL,
     .saves = st112::SAVES_0609F900,
     .tail_to = game::F_06069540,
     .setup = actor,
     .allow = {game::F_0606B144, game::F_06069540}},
    {.addr = 0x0609FA18,
     .saves = st112::SAVES_0609FA18,
     .setup = control,
     .allow = {game::F_0606EA28, game::F_0606CBF8, game::F_0606EF58}},
    {.addr = 0x0609FAF8,
     .shape = C_TAIL,
     .saves = st112::SAVES_0609FA18,
     .pre = 4,
     .tail_to = game::F_0606CBF8,
     .setup = control_inside,
     .allow = {game::F_0606CBF8}},
    {.addr = 0x0609FB24, .saves = st112::SAVES_0609FB24, .setup = control, .allow = {game::F_0606EF58}},
    {.addr = 0x0609FB2A,
     .shape = C_CHAIN,
     .saves = st112::SAVES_0609FB24,
     .pre = 3,
     .setup = control,
     .allow = {game::F_0606EF58}},
    {.addr = 0x0609FE90,
     .shape = C_MID,
     .saves = st112::SAVES_0609FB24,
     .pre = 8,
     .setup = input_inside,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609FED0,
     .shape = C_MID,
     .saves = st112::SAVES_0609FB24,
     .pre = 8,
     .setup = input_inside,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609FEFC, .setup = actor},
    {.addr = 0x0609FF18,
     .saves = st112::SAVES_0609FF18,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609FF44, .saves = st112::SAVES_0609FF44, .setup = change_late},
    {.addr = 0x060A0104,
     .shape = C_MID,
     .saves = st112::SAVES_0609FF44,
     .pre = 7,
     .setup = change_burst,
     .allow = {k0::F_06012336, k0::F_0601B86C, k0::F_0601BBBC, game::F_0606F9C2}},
    {.addr = 0x060A0234,
     .shape = C_TAIL,
     .tail_to = game::F_0606943C,
     .setup = actor,
     .allow = {game::F_0606943C}},
    {.addr = 0x060A025E,
     .saves = st112::SAVES_0609FF18,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A053C,
     .shape = C_TAIL,
     .saves = st032::SAVES_060A4C4C,
     .tail_to = game::F_0606943C,
     .setup = destructible_full,
     .allow = {game::F_0606943C}},
    {.addr = 0x060A0760, .setup = actor},
#include "contract_rows_third_kind.inc"
#include "contract_rows_shared_exits.inc"
#include "contract_rows_kind_b.inc"
    {.addr = 0x060A0DCC, .saves = vs::SAVES_0606BAF8, .setup = mode_world},
    {.addr = 0x060A0DFE,
     .saves = vs::SAVES_0606E520,
     .setup = mode_world,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8}},
    {.addr = 0x060A0F34,
     .saves = vs::SAVES_0607045C,
     .setup = mode_world,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8}},
    {.addr = 0x060A0FF0,
     .shape = C_MID,
     .saves = vs::SAVES_0607045C,
     .pre = 6,
     .setup = pair_place,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8}},
    {.addr = 0x060A1056,
     .shape = C_MID,
     .saves = vs::SAVES_0607045C,
     .pre = 6,
     .setup = pair_second,
     .allow = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8}},
    {.addr = 0x060A1140, .saves = vs::SAVES_0606BAF8, .setup = mode_world},
    {.addr = 0x060A1216,
     .saves = vs::SAVES_0606E520,
     .setup = mode_world,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x060A1324,
     .saves = vs::SAVES_0606E5E0,
     .setup = mode_world,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x060A157A, .saves = vs::SAVES_0606E5E0, .setup = mode_world},
    {.addr = 0x060A175C,
     .saves = vs::SAVES_0606E520,
     .setup = mode_world,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    {.addr = 0x060A1616,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = launch_child,
     .allow = {game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x060A1646,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = launch_child,
     .allow = {game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x060A16CC,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = launch_child,
     .allow = {game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x060A16FC,
     .shape = C_TAIL,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .tail_to = game::F_06077FFC,
     .setup = launch_request,
     .allow = {game::F_06077FFC}},
    {.addr = 0x060A172C,
     .shape = C_TAIL,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .tail_to = game::F_06077FFC,
     .setup = launch_request,
     .allow = {game::F_06077FFC}},
    {.addr = 0x060A17EC,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = tether_child,
     .allow = {game::F_0606CDB8, game::F_0606F434}},
    {.addr = 0x060A17FC,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = tether_child,
     .allow = {game::F_0606F434}},
    {.addr = 0x060A180A,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = tether_child,
     .allow = {game::F_0606F434}},
    {.addr = 0x060A1830,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = tether_child,
     .allow = {game::F_0606F434}},
    {.addr = 0x060A183C, .shape = C_MID, .saves = vs::SAVES_0606E520, .pre = 4, .setup = mode34_mid},
    {.addr = 0x060A186E, .shape = C_MID, .saves = vs::SAVES_0606E520, .pre = 4, .setup = tether_child},
    {.addr = 0x060A1874, .shape = C_MID, .saves = vs::SAVES_0606E520, .pre = 4, .setup = tether_child},
    {.addr = 0x060A18A0,
     .shape = C_TAIL,
     .saves = vs::SAVES_0606E13C,
     .pre = 1,
     .tail_to = 0x060A18A2,
     .setup = mode_world},
    {.addr = 0x060A18A2,
     .saves = vs::SAVES_0606E520,
     .setup = mode_world,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x060A1424,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = ray_child,
     .allow = {game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x060A1432,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = ray_child,
     .allow = {game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x060A1464,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = ray_count,
     .allow = {k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
               game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x060A1496,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = ray_child,
     .allow = {game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x060A14CA,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = ray_child,
     .allow = {game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x060A1908,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = low_blow_test,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x060A193E,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = low_blow_setup,
     .allow = {game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x060A1948,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = low_blow_child,
     .allow = {game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x060A1974,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = low_blow_child,
     .allow = {game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x060A19AA,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = low_blow_child,
     .allow = {game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x060A19FA,
     .saves = vs::SAVES_0606E520,
     .setup = mode_world,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8}},
    {.addr = 0x060A1A62,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = emitter_launch,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8}},
    {.addr = 0x060A1A74,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = emitter_launch,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8}},
    {.addr = 0x060A1AA4,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = emitter_child,
     .allow = {}},
    {.addr = 0x060A1AD4,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = emitter_child,
     .allow = {}},
    {.addr = 0x060A1B04,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = emitter_child,
     .allow = {}},
    {.addr = 0x060A1B34,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = emitter_child,
     .allow = {}},
    {.addr = 0x060A1B4C,
     .saves = vs::SAVES_0606E520,
     .setup = mode_world,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    {.addr = 0x060A1BC4,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = dragged_mid,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, game::F_0606ACC0}},
    {.addr = 0x060A1C08,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = dragged_mid,
     .allow = {game::F_0606CDB8, game::F_0606F434, game::F_0606ACC0}},
    {.addr = 0x060A1C4C,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = dragged_side,
     .allow = {game::F_0606F434, game::F_0606ACC0}},
    {.addr = 0x060A1C78,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = dragged_place,
     .allow = {game::F_0606ACC0}},
    {.addr = 0x060A1CA0,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = dragged_height,
     .allow = {game::F_0606ACC0}},
    {.addr = 0x060A1D2A,
     .saves = vs::SAVES_0606E5E0,
     .setup = mode_world,
     .allow = {k0::F_06012336, k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478,
               game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
               game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x060A1D4C,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = fired_x,
     .allow = {k0::F_06012336, k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478,
               game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
               game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x060A1D82,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = fired_frame,
     .allow = {k0::F_06012336, k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478,
               game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
               game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x060A1DA4,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = fired_angle,
     .allow = {k0::F_06012336, k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478,
               game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
               game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x060A1DBE,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = fired_count,
     .allow = {k0::F_06012336, k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478,
               game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
               game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x060A1E08,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = fired_child,
     .allow = {k0::F_06012336, k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478,
               game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
               game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x060A1E3A,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = fired_child,
     .allow = {k0::F_06012336, k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478,
               game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
               game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x060A1E7A,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = fired_child,
     .allow = {k0::F_06012336, k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478,
               game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
               game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x060A1F7E,
     .saves = vs::SAVES_0606E520,
     .setup = mode_world,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x060A1F88,
     .shape = C_CHAIN,
     .saves = vs::SAVES_0606E520,
     .pre = 3,
     .setup = mode39_pushed,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x060A208C,
     .saves = vs::SAVES_0606E5E0,
     .setup = mode_world,
     .allow = {k0::F_06012336, k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478,
               game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
               game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x060A217C,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = fired_child,
     .allow = {k0::F_06012336, k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478,
               game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
               game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x060A21DE,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = fired_child,
     .allow = {k0::F_06012336, k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478,
               game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
               game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x060A2252,
     .shape = C_TAIL,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .tail_to = game::F_06077FFC,
     .setup = fired_request,
     .allow = {game::F_06077FFC}},
    {.addr = 0x060A22DC, .saves = vs::SAVES_0606FE9C, .setup = mode_world, .allow = {k0::F_0601BBBC}},
    {.addr = 0x060A2360,
     .shape = C_MID,
     .saves = vs::SAVES_0606FE9C,
     .pre = 4,
     .setup = flight_down,
     .allow = {k0::F_0601BBBC, game::F_0606C5F0}},
    {.addr = 0x060A23C0,
     .shape = C_MID,
     .saves = vs::SAVES_0606FE9C,
     .pre = 4,
     .setup = flight_drag,
     .allow = {k0::F_0601BBBC, game::F_0606C5F0}},
    {.addr = 0x060A2506,
     .shape = C_MID,
     .saves = vs::SAVES_0606FE9C,
     .pre = 4,
     .setup = flight_mid,
     .allow = {k0::F_0601BBBC, game::F_0606C5F0}},
};

TEST(St112Module, Descriptor) {
    EXPECT_STREQ(st112_module.name, "ST112.BIN");
    EXPECT_EQ(gt_hex(st112_module.addr), gt_hex(st112::IMAGE));
    EXPECT_EQ(st112_module.size, 79840u);
    EXPECT_EQ(gt_hex(st112::IMAGE_END), gt_hex(st112_module.addr + st112_module.size));
    EXPECT_EQ(st112_module.hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
    EXPECT_EQ(st112_module.table, st112_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st112_module;
    EXPECT_EQ(listed, 1);
}

TEST(St112Contract, EveryTableEntry) {
    contract_check(&st112_module, st112_rows.data(), st112_rows.size(), st112_func_count);
}

TEST(St112Contract, Bindings) {
    std::vector<const sh2_binding *> all;
    for (const sh2_binding *const *b = bv_module_bindings; *b; ++b) all.push_back(*b);
    EXPECT_EQ(binding_faults(all), std::vector<std::string>{});
}

}  // namespace
