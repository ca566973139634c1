// The register contract of every entry of ST252.BIN's function table, and its bindings.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/module.h"
#include "guest/st252/st252.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

constexpr sh2_saves SAVES_0609944C{14, 13, 12, 11};  // the four words the return's second half pops
constexpr uint32_t CT_ACTOR = 0x060C1000u, CT_PARAMS = 0x060C2000u;

// An actor of kind 84 (no set-up or per-frame case, the common motion step) in state `state`: one
// sub-step, its boxes and its drawing.
void ct_actor(guest_fixture &f, uint16_t state) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.put16(CT_ACTOR + act::STATE, state);
    f.put8(CT_ACTOR + act::KIND, 84);
    f.put8(CT_ACTOR + act::PAD, 0xFF);
    f.put32(CT_ACTOR + act::PARAMS, CT_PARAMS);
    f.put8(k0::STORY_PARTY + 0, 0x80);
    f.put16(st252::SETUP_CASES + 2 * 84, 878);
}
void actor_running(guest_fixture &f) {
    ct_actor(f, 1);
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
    f.c.r[8] = k0::STORY_EVENT;
    f.c.r[2] = st252::EMPTY;
    f.c.r[3] = st252::EMPTY;
}
void actor_setting_up(guest_fixture &f) {
    actor_inside(f);
    f.put16(CT_ACTOR + act::STATE, 0);
    f.c.r[0] = act::FRAME;
    f.c.r[4] = game::RES_DIR;
    f.c.r[11] = 0x100;
    f.c.t = 0;
}
void actor_scaled(guest_fixture &f) {
    actor_inside(f);
    f.c.r[11] = 0x100;
}
void actor_display(guest_fixture &f) {
    actor_inside(f);
    f.c.r[4] = 0;
    f.c.r[5] = CT_ACTOR + act::POS;
    f.c.r[6] = CT_ACTOR + act::ANIM;
}
void actor_screen(guest_fixture &f) {
    actor_inside(f);
    f.c.r[0] = 100;
}
void actor_position(guest_fixture &f) {
    actor_inside(f);
    f.c.r[0] = act::X;
    f.c.r[2] = 0;
    f.c.r[3] = 0;
}
void actor_removing(guest_fixture &f) {
    actor_inside(f);
    f.put16(CT_ACTOR + act::STATE, 3);
}

#define LOOP game::F_0606D66E, game::F_0606CF74, game::F_0606943C, game::F_0606D6DE, game::F_0606D782
#define SHOW game::F_0606D2BC, k0::F_0600F0A8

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
     .allow = {st252::F_0609B818, st252::F_0609B872, LOOP, SHOW}},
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
};

TEST(St252Contract, EveryTableEntry) {
    contract_check(&st252_module, st252_rows.data(), st252_rows.size(), st252_func_count);
}

TEST(St252Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st252_bindings}).empty());
}

}  // namespace
