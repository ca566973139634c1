// The register contract of every entry of ST212.BIN's function table, its bindings and its descriptor.
#include <gtest/gtest.h>

#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/module.h"
#include "guest/st212/st212.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CT_ACTOR = 0x060C1000u;
constexpr sh2_saves POP_R10_R14{14, 13, 12, 11, 10};  // the five words 060993B8 pops

// Inside the actor routine at its tails: R14 the actor (state 1, slot 2, on screen by the stubbed
// placement's zeros), R13 0, R12 -1, R11 1.
void act_inside(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.put16(CT_ACTOR + act::STATE, 1);
    f.put8(CT_ACTOR + act::SLOT, 2);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 1;
}
// Inside the sub-step loop: R8 the event byte's address, R9 32, R10 1, R2 and R3 the empty routine,
// R0 = 275 (the tick end's offset); a kind past the tables and the accumulator past any limit, so the
// loop ends at its next test.
void act_loop(guest_fixture &f) {
    act_inside(f);
    f.put8(CT_ACTOR + act::KIND, 84);
    f.put16(CT_ACTOR + act::SUBSTEP, 0x7000);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[8] = k0::STORY_EVENT, f.c.r[9] = 32, f.c.r[10] = 1;
    f.c.r[2] = st212::EMPTY_STEP, f.c.r[3] = st212::EMPTY_STEP, f.c.r[0] = 275;
}
// The routine from its head over a running actor of kind 84, nobody's pad, past any sub-step; inside,
// its registers at the scales (R11 = 256, R4 the pause byte) and at the meter's second half.
void act_actor(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.put16(CT_ACTOR + act::STATE, 1);
    f.put8(CT_ACTOR + act::KIND, 84);
    f.put16(CT_ACTOR + act::SUBSTEP, 0x7000);
    f.put8(CT_ACTOR + act::PAD, 255);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
}
void act_running(guest_fixture &f) {
    act_actor(f);
    f.c.r[4] = CT_ACTOR;
}
void act_scales(guest_fixture &f) {
    act_loop(f);
    act_actor(f);
    f.c.r[11] = 256, f.c.r[4] = k0::STORY_PAUSE;
}
void act_meter(guest_fixture &f) {
    act_scales(f);
    f.c.r[0] = 250, f.c.r[1] = 10, f.c.r[3] = 4;
}
// The shared second call hands on to the common end at 06099194: that row runs live.
void act_handed_on(guest_fixture &f) {
    act_loop(f);
    contract_live(0x06099194);
}
// The display tail: R0 = 160, R4 the actor, R5 and R6 its position and animation blocks.
void act_display(guest_fixture &f) {
    act_inside(f);
    f.c.r[0] = 160, f.c.r[4] = CT_ACTOR, f.c.r[5] = CT_ACTOR + 120, f.c.r[6] = CT_ACTOR + 76;
}
// The draw's jump: R3 the kernel's drawer, R4 the display record.
void act_draw_jump(guest_fixture &f) {
    act_inside(f);
    f.c.r[3] = k0::F_0600F0A8, f.c.r[4] = CT_ACTOR + act::DRAW;
}

constexpr uint32_t EMPTY = st212::EMPTY_STEP;
#define LOOP_END game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8

const std::vector<sh2_contract> st212_rows = {
    {.addr = 0x06098000,
     .saves = st212::SAVES_06098000,
     .allow = {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06060DFE, game::F_06063B00,
               game::F_060620D0, k0::F_06008714, game::F_06061778}},
    {.addr = 0x0609815C,
     .saves = st212::SAVES_0609815C,
     .setup = act_running,
     .allow = {k0::F_0601B6A0, k0::F_0601B7A4, game::F_0606D044, LOOP_END}},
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
     .allow = {st212::F_0609EE24, st212::F_0609EE8A, game::F_0606D6DE, LOOP_END}},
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
};

TEST(St212Contract, EveryEntry) {
    contract_check(&st212_module, st212_rows.data(), st212_rows.size(), st212_func_count);
}

TEST(St212Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st212_bindings}).empty());
}

// The descriptor: the file's name, load address, size and registration.
TEST(St212Contract, Descriptor) {
    EXPECT_STREQ(st212_module.name, "ST212.BIN");
    EXPECT_EQ(gt_hex(st212_module.addr), "06098000");
    EXPECT_EQ(st212_module.size, 36032u);
    EXPECT_EQ(st212_module.table, st212_funcs);
    EXPECT_EQ(st212_module.hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st212_module;
    EXPECT_EQ(listed, 1) << "registered once for activation by content hash";
}

}  // namespace
