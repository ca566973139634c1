// The register contract of every entry of ST183.BIN's function table, aliases included, and its
// bindings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/bv_modules.h"
#include "guest/game/game.h"
#include "harness/guest_contract.h"
#include "st183_rig.h"

namespace {

constexpr uint32_t REC = 0x060C3000u, ACTOR = 0x060C1000u;
constexpr uint32_t CT_ACTOR = ACTOR;

// Frames the shared tails pop (a local below the saves stands as MACL, which nothing changes).
constexpr sh2_saves POPS_R8_R14{14, 13, 12, 11, 10, 9, 8};
constexpr sh2_saves POPS_R9_R14{14, 13, 12, 11, 10, 9};
constexpr sh2_saves POPS_PR_R11_R14_LOCAL{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves POPS_R12_R14{14, 13, 12};
constexpr sh2_saves POPS_PR{SH2_PR};
constexpr sh2_saves POPS_PR_R14{14, SH2_PR};
constexpr sh2_saves POPS_R14{14};
constexpr sh2_saves POPS_R11_R14{14, 13, 12, 11};

void actor(guest_fixture &f) {
    f.fill(ACTOR, ACTOR + 440, 0);
    f.c.r[4] = ACTOR;
}
// A control record naming the actor (the success roll, stubbed, fails).
void control(guest_fixture &f) {
    f.fill(REC, REC + 32, 0);
    f.fill(ACTOR, ACTOR + 440, 0);
    f.put32(REC + ctl::ACTOR, ACTOR);
    f.put32(REC + ctl::OPPONENT, ACTOR);
    f.c.r[4] = REC;
}
// Inside the close-range choice's last height group: its two locals, R14 = R13 = the actor, the
// distances 0 and T clear (no rule).
void close_choice_both_up(guest_fixture &f) {
    f.fill(ACTOR, ACTOR + 440, 0);
    f.c.r[15] -= 8;
    f.c.r[14] = ACTOR, f.c.r[13] = ACTOR, f.c.r[12] = 0, f.c.r[10] = 0, f.c.t = 0;
}
// The slot step: slot 3's actor standing by command 4.
void slot_stand(guest_fixture &f) {
    f.fill(REC, REC + 256, 0);
    f.fill(ACTOR, ACTOR + 440, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.put32(k0::STORY_ACTORS + 12, ACTOR);
    f.put8(REC + 12 + 3, 4);
    st183_slot_table(f);
    f.c.r[4] = 3;
    f.c.r[5] = REC;
}
// Inside the slot step (the frame and its local pushed): the command environment of slot 3.
void slot_inside(guest_fixture &f) {
    slot_stand(f);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0x01000000u);
    f.c.r[4] = 1;
    f.c.r[5] = 0;
    f.c.r[6] = REC + 12 + 3;
    f.c.r[7] = k0::STORY_ACTORS;
    f.c.r[8] = game::F_0606C5F0;
    f.c.r[9] = 12;
    f.c.r[10] = 1;
    f.c.r[11] = 3;
    f.c.r[12] = 0;
    f.c.r[13] = REC;
    f.c.r[14] = ACTOR;
}
void slot_action1(guest_fixture &f) {
    slot_inside(f);
    f.c.r[0] = 0x101;
}
void slot_jump(guest_fixture &f) {
    slot_inside(f);
    f.c.r[3] = 0x00800000u;
    f.c.r[5] = 0x01000000u;
    f.c.r[6] = 0x00600000u;
}
void slot_excess(guest_fixture &f) {
    slot_inside(f);
    f.put32(REC + 80 + 12, 300);
    f.c.r[1] = 0xFFFFFFF0u;
    f.c.r[4] = REC + 80 + 12;
}

// The director: the first call, through the set-up, to a finished script.
void director_first(guest_fixture &f) {
    f.fill(REC, REC + 256, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.put8(REC + 11, 18);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = REC;
}
// Inside the director (the frame and its four result words pushed), R14 = the record, R13 = 0.
void director_inside(guest_fixture &f) {
    director_first(f);
    f.put8(REC + 10, 2);
    f.put8(k0::STORY_EVENT, 1);
    f.c.r[15] -= 16;
    f.c.r[14] = REC;
    f.c.r[13] = 0;
    f.c.r[3] = game::FIXED_SLOTS + 16;
    f.c.r[12] = 255;
}
void director_follow(guest_fixture &f) {
    director_inside(f);
    f.put8(REC + 11, 1);
    f.c.r[0] = f.c.r[2] = 0;
    f.c.r[1] = 0x04800000u;
}
void director_state11(guest_fixture &f) {
    director_inside(f);
    f.put8(REC + 11, 11);
    f.c.r[12] = game::F_06064C34;
}
void director_spawned(guest_fixture &f) {
    director_inside(f);
    f.put8(REC + 11, 13);
    f.fill(ACTOR, ACTOR + 440, 0);
    f.put32(k0::STORY_ACTORS + 28, ACTOR);
    f.c.r[9] = game::F_060620F6;
    f.c.r[11] = game::F_06064B84;
    f.c.r[12] = 0x01000000u;
}

// The setters' callees.
#define SETTER_CALLS game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606D428
// Inside a setter: its frame in place, R14 = the actor, R0 an offset of the actor.
void setter_inside(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR;
    f.c.r[0] = act::VX;
}
// The set-up's delay slot: R4 = the actor, R0 = the scale's offset.
void setup_slot(guest_fixture &f) {
    actor(f);
    f.c.r[0] = act::SCALE;
}

// Inside a movement check: nothing held, R14 = the action (16), T = 1.
void movement_inside(guest_fixture &f) {
    actor(f);
    f.c.r[5] = f.c.r[6] = f.c.r[7] = 0;
    f.c.r[14] = 16;
    f.c.t = 1;
}

// Kind B's checks: a pending recogniser served; inside their frame (its longword below the saves).
void attack_slot2(guest_fixture &f) {
    actor(f);
    f.put8(ACTOR + act::COMMANDS + 4 * 2 + 2, 1);
}
void sequence_slot1(guest_fixture &f) {
    actor(f);
    f.put8(ACTOR + act::COMMANDS + 4 * 1 + 2, 1);
}
// Inside the first sequence check: its frame and three longwords, R14 = the actor, R13 = 0, R12 = 1.
void sequence_inside(guest_fixture &f) {
    actor(f);
    f.c.r[15] -= 12;
    f.c.r[14] = ACTOR, f.c.r[13] = 0, f.c.r[12] = 1;
}
void checks_inside(guest_fixture &f) {
    actor(f);
    f.c.r[15] -= 4;
    f.c.r[14] = ACTOR;
    f.c.r[13] = 0;
}

// Kind B's landing (R0 = the height's offset, R1 = the floor, R5 = 0) and the first throw's tick.
void landing_regs(guest_fixture &f) {
    actor(f);
    f.c.r[0] = act::HEIGHT;
    f.c.r[1] = 0;
    f.c.r[5] = 0;
}
void throw_frame4(guest_fixture &f) {
    actor(f);
    f.put8(ACTOR + act::FRAME, 4);
}

// Kind B's charge on a frame that only waits: its exit runs the shared tail 0609AC66.
void charge_frame3(guest_fixture &f) {
    actor(f);
    f.put8(ACTOR + act::FRAME, 3);
    contract_live(0x0609AC66);
}

// Inside a per-frame step of kind A or C: R14 and PR pushed, R14 = the actor, R4 = its action (0).
void steps_inside(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR;
    f.c.r[4] = 0;
}

// Kind A's trail past the afterimage's first fields: R4 = the description record, R1 = the facing.
void trail_inside(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR;
    f.c.r[4] = game::SPAWN_REQUEST;
    f.c.r[1] = 0;
}

// Kind D's projectile fields: R14 = the actor, R13 = the record, R0 = 186, R2 = 3, R12 = 0.
void projectile_fields(guest_fixture &f) {
    actor(f);
    f.fill(ACTOR + 0x400, ACTOR + 0x540, 0);
    f.c.r[14] = ACTOR;
    f.c.r[13] = ACTOR + 0x400;
    f.c.r[0] = 186;
    f.c.r[2] = 3;
    f.c.r[12] = 0;
}

// Kind A's form change at its second roll: R0 a random number (no pair), the roll's registers.
void form_roll(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR;
    f.c.r[12] = 0;
    f.c.r[9] = game::F_0606F9C2;
    f.c.r[10] = k0::F_06012336;
    f.c.r[11] = k0::F_0601BBBC;
    f.c.r[13] = game::EFFECT_REQUEST;
    f.c.r[0] = 1;
}

// Inside kind A's charge (its 16 bytes below the saves): R14 = the actor, R12 = 0, R10 = the colour,
// R11 = the description record, R13 = 256; the glow's entry with R0 = 3.
void charge_inside(guest_fixture &f) {
    actor(f);
    f.c.r[15] -= 16;
    f.fill(f.c.r[15], f.c.r[15] + 16, 0);
    f.c.r[14] = ACTOR;
    f.c.r[12] = 0;
    f.c.r[10] = 0x1840;
    f.c.r[11] = game::SPAWN_REQUEST;
    f.c.r[13] = 256;
}
void charge_glow(guest_fixture &f) {
    charge_inside(f);
    f.c.r[0] = 3;
}
// In the ring's last pass (the counter at 15) on the object RING_OBJ, no further records free.
constexpr uint32_t RING_OBJ = 0x060C4000u;
void ring_inside(guest_fixture &f) {
    charge_inside(f);
    f.fill(RING_OBJ, RING_OBJ + 320, 0);
    f.put16(f.c.r[15] + 4, 15);
    f.c.r[8] = 72;
    f.c.r[9] = 528;
    f.c.r[11] = RING_OBJ;
    f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = 0; });
}
void ring_radius(guest_fixture &f) {
    ring_inside(f);
    f.c.r[1] = 2;
    f.c.r[3] = k0::F_0601B6A0;
}
void ring_depth(guest_fixture &f) {
    ring_inside(f);
    f.c.r[0] = 0;
    f.c.r[2] = ACTOR + act::DEPTH;
}
void ring_clear(guest_fixture &f) {
    ring_inside(f);
    f.c.r[3] = game::F_0606CD3A;
    f.c.r[4] = RING_OBJ;
}
void ring_place(guest_fixture &f) {
    ring_inside(f);
    f.c.r[0] = act::FACING;
    f.c.r[2] = 0;
    f.c.r[3] = 0x1C00;
    f.c.r[4] = 0;
}
void ring_stats(guest_fixture &f) {
    ring_inside(f);
    f.c.r[3] = game::F_0606F434;
    f.c.r[5] = RING_OBJ;
}
void ring_last(guest_fixture &f) {
    ring_inside(f);
    f.c.r[0] = act::AX;
}

// The burst kind (frame 5: nothing to do) with its linked part and no sub-task; inside its frame R14 =
// the actor, R12 = 0, and in the lightning R9 .. R11 the line, random and absolute-value routines, R13
// = the request.
constexpr uint32_t BURST_PART = 0x060C4400u;
void burst_actor(guest_fixture &f) {
    actor(f);
    f.fill(BURST_PART, BURST_PART + 440, 0);
    f.put32(ACTOR + act::PART2, BURST_PART);
    f.put8(ACTOR + act::FRAME, 5);
    f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
}
void burst_inside(guest_fixture &f) {
    burst_actor(f);
    f.c.r[14] = ACTOR;
    f.c.r[12] = 0;
    f.c.r[9] = game::F_0606F9C2;
    f.c.r[10] = k0::F_06012336;
    f.c.r[11] = k0::F_0601BBBC;
    f.c.r[13] = game::EFFECT_REQUEST;
    f.c.r[0] = 1;
}
void burst_end(guest_fixture &f) {
    burst_inside(f);
    f.c.r[2] = 0x63;
}
void burst_end_store(guest_fixture &f) {
    burst_end(f);
    f.c.r[3] = k0::ZFX2_OFFSET_ENABLE;
    f.c.r[6] = 0;
}
void burst_ramp(guest_fixture &f) {
    burst_inside(f);
    f.c.r[3] = game::F_06063796;
    f.c.r[5] = 120;
}
void burst_retype(guest_fixture &f) {
    burst_inside(f);
    f.c.r[3] = game::TYPE70_CHARS;
    f.c.r[1] = 0xFFFFFFFFu;
}
void burst_state(guest_fixture &f) {
    burst_inside(f);
    f.c.r[0] = 0;
    f.c.r[2] = k0::F_06005D28;
}
void burst_part(guest_fixture &f) {
    burst_inside(f);
    f.c.r[13] = BURST_PART;
    f.c.r[0] = act::KIND;
    f.c.r[3] = 71;
    f.c.r[2] = game::TYPE71_CHARS;
}
void burst_action(guest_fixture &f) {
    burst_inside(f);
    f.c.r[4] = 1;
}
void burst_lines(guest_fixture &f) {
    burst_inside(f);
    f.c.r[2] = 0;
    f.c.r[0] = 4;
}
void burst_second_lines(guest_fixture &f) {
    burst_inside(f);
    f.c.r[0] = act::SCALE_Y;
    f.c.r[2] = 0;
}
void burst_colour(guest_fixture &f) {
    burst_inside(f);
    f.c.r[0] = 81;
    f.c.r[4] = game::EFFECT_REQUEST;
}

// The anchored kind (full points: nothing rolled): inside its destruction (R14 = the actor, R12 = 0,
// the local below MACL when `local`), at the first tick of its second frame.
void anchored_inside(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR;
    f.c.r[12] = 0;
}
void anchored_pushed(guest_fixture &f) {
    anchored_inside(f);
    f.c.r[0] = act::ANIM_END;
}
void anchored_local(guest_fixture &f) {
    anchored_inside(f);
    f.c.r[15] -= 4;
    f.put8(ACTOR + act::FRAME, 1);
    f.put16(ACTOR + act::FRAME_TIMER, 1);
}
void anchored_debris_slot(guest_fixture &f) {
    anchored_local(f);
    f.c.r[4] = 31;
    f.c.r[0] = 0;
}
void anchored_debris_height(guest_fixture &f) {
    anchored_local(f);
    f.c.r[4] = game::SPAWN_REQUEST;
    f.c.r[0] = act::HEIGHT;
    f.c.r[2] = 1;
    f.c.r[5] = 48;
}
void anchored_debris_colour(guest_fixture &f) {
    anchored_local(f);
    f.c.r[4] = game::SPAWN_REQUEST;
    f.c.r[3] = 0x1840;
    f.c.r[13] = game::F_060787A4;
}
void anchored_timer(guest_fixture &f) {
    anchored_local(f);
    f.c.r[0] = act::FRAME_TIMER;
}
void anchored_shot(guest_fixture &f) {
    anchored_local(f);
    f.fill(RING_OBJ, RING_OBJ + 320, 0);
    f.c.r[13] = f.c.r[4] = RING_OBJ;
    f.c.r[5] = RING_OBJ;
    f.c.r[2] = game::F_0606CD04;
    f.c.r[3] = 0x1840;
}
void anchored_shot_colour(guest_fixture &f) {
    anchored_shot(f);
    f.c.r[0] = act::COLOUR;
}
void anchored_shot_speeds(guest_fixture &f) {
    anchored_shot(f);
    f.c.r[0] = act::VX;
}
void anchored_shot_facing(guest_fixture &f) {
    anchored_shot(f);
    f.c.r[0] = act::FACING;
}
// The epilogue's three words above the five saves.
void anchored_epilogue(guest_fixture &f) {
    actor(f);
    f.c.r[15] -= 12;
}
// Inside the motion step past a spark's action (its local below the saves).
void anchored_spark(guest_fixture &f) {
    anchored_inside(f);
    f.c.r[15] -= 4;
    f.c.r[13] = game::SPAWN_REQUEST;
    f.c.r[11] = k0::F_0601BBBC;
    f.c.r[12] = k0::F_06012336;
}
void anchored_reaction(guest_fixture &f) {
    actor(f);
    f.c.r[5] = 9999;
    f.c.r[0] = act::STUN_MAX;
}

// Inside kind B's close-range choice (the direction word below the saves): both actors on their floors
// 16.0 apart, R9 .. R11 set.
void choice_inside(guest_fixture &f) {
    actor(f);
    f.fill(BURST_PART, BURST_PART + 440, 0);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0x40);
    f.c.r[14] = ACTOR;
    f.c.r[13] = BURST_PART;
    f.c.r[12] = 0x100000;
    f.c.r[8] = 0x100000;
    f.c.r[9] = 4;
    f.c.r[10] = game::F_0606EEFE;
    f.c.r[11] = 1;
    f.c.r[0] = 1;
}
void choice_dir(guest_fixture &f) {
    choice_inside(f);
    f.c.r[1] = 0x40;
}
void choice_ground(guest_fixture &f) {
    choice_inside(f);
    f.c.r[0] = act::ACTION;
    f.c.r[2] = 221;
}
void choice_press(guest_fixture &f) {
    choice_inside(f);
    f.c.r[0] = act::PRESSED;
}
void choice_far(guest_fixture &f) {
    choice_inside(f);
    f.c.r[3] = 0x2000000;
}
void choice_mid(guest_fixture &f) {
    choice_inside(f);
    f.c.r[1] = k0::F_06012336;
}
void choice_drop(guest_fixture &f) {
    choice_inside(f);
    f.c.r[2] = 0x500000;
}
void choice_air(guest_fixture &f) {
    choice_inside(f);
    f.c.t = 1;
}

// Kind A's close-range choice after its 128.0-256.0 draw: R14 = the actor (points 0, on its floor),
// R12 = the opponent, R11 = 192.0 apart, R8 = 0, R13 = 1, R9 = 128.0, R10 = the turn, R0 = an odd draw.
void kind_a_choice_drawn(guest_fixture &f) {
    actor(f);
    f.fill(BURST_PART, BURST_PART + 440, 0);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0x40);
    f.c.r[14] = ACTOR;
    f.c.r[12] = BURST_PART;
    f.c.r[11] = 0xC00000;
    f.c.r[8] = 0;
    f.c.r[13] = 1;
    f.c.r[9] = 0x800000;
    f.c.r[10] = game::F_0606EEFE;
    f.c.r[0] = 1;
}

// Inside the choice with command slots (the direction word below the saves): both actors on their
// floors 16.0 apart, R9 .. R11 set, R0 = the floor's offset.
void slot_choice_inside(guest_fixture &f) {
    actor(f);
    f.fill(BURST_PART, BURST_PART + 440, 0);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0x40);
    f.c.r[14] = ACTOR;
    f.c.r[13] = BURST_PART;
    f.c.r[12] = 0x100000;
    f.c.r[8] = 0x100000;
    f.c.r[4] = 0;
    f.c.r[9] = 4;
    f.c.r[10] = game::F_0606EEFE;
    f.c.r[11] = 1;
    f.c.r[0] = act::FLOOR;
}

// A simple control task over a live actor in the event mode: it returns at once.
void control_quiet(guest_fixture &f) {
    control(f);
    f.put16(ACTOR + act::RUN, 4);
    f.put16(ACTOR + act::STATE, 1);
    f.put8(k0::STORY_EVENT, 1);
}
void control_quiet_r14(guest_fixture &f) {
    control_quiet(f);
    f.c.r[14] = REC;
}
// The stand-up's call (R3 = it, R12 = 0, R13 = the actor, R14 = the task).
void control_stand(guest_fixture &f) {
    control_quiet_r14(f);
    f.c.r[3] = game::F_0606C5F0;
    f.c.r[12] = 0;
    f.c.r[13] = ACTOR;
}

#include "contract_setup_actor.inc"

const std::vector<sh2_contract> st183_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows.inc"
};

TEST(St183Contract, EveryTableEntry) {
    contract_check(&st183_module, st183_rows.data(), st183_rows.size(), st183_func_count);
}

// Every binding of the program's modules.
TEST(St183Contract, Bindings) {
    std::vector<const sh2_binding *> lists;
    for (const sh2_binding *const *l = bv_module_bindings; *l; ++l) lists.push_back(*l);
    const std::vector<std::string> faults = binding_faults(lists);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults[0]);
}

// The descriptor: the file's name, load address and size, the hash left to the wiring, the table in
// ascending order, and one registration for activation by content hash.
TEST(St183Contract, Descriptor) {
    EXPECT_STREQ(st183_module.name, "ST183.BIN");
    EXPECT_EQ(gt_hex(st183_module.addr), "06098000");
    EXPECT_EQ(st183_module.size, 40376u);
    EXPECT_EQ(gt_hex(st183::IMAGE_END), gt_hex(st183_module.addr + st183_module.size));
    EXPECT_EQ(st183_module.hash, 0u);
    EXPECT_EQ(st183_module.table, st183_funcs);
    for (int i = 1; i < st183_func_count; ++i) EXPECT_LT(st183_funcs[i - 1].addr, st183_funcs[i].addr);
    EXPECT_EQ(st183_funcs[st183_func_count].addr, 0u) << "ended by an all-zero row";
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st183_module;
    EXPECT_EQ(listed, 1);
}

}  // namespace
