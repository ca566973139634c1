// The register contract of every entry of ST153.BIN's function table, its bindings and its descriptor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/module.h"
#include "guest/st153/st153.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CT_ACTOR = 0x060C1000u;

// R4 = a cleared actor.
void actor(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.c.r[4] = CT_ACTOR;
}
// Inside a routine of the actor: R14 = the actor as well.
void actor_inside(guest_fixture &f) {
    actor(f);
    f.c.r[14] = CT_ACTOR;
}
// The removal's end: R4 = the actor's display object.
void display_object(guest_fixture &f) {
    f.c.r[4] = CT_ACTOR + act::DRAW;
}
// The halfword store: R4 + R0 = the actor's scale, R2 = 1.0.
void scale_store(guest_fixture &f) {
    actor(f);
    f.c.r[0] = act::SCALE;
    f.c.r[2] = 0x0100;
}
// Action 217's last stores: R14 = the actor, R0 = the X acceleration's offset.
void last_stores(guest_fixture &f) {
    actor_inside(f);
    f.c.r[0] = act::AX;
}
// The jump through R2.
void jump_target(guest_fixture &f) {
    f.c.r[2] = game::F_0606ADC4;
}

const sh2_contract st153_rows[] = {
    {.addr = 0x060993F0,
     .shape = C_TAIL,
     .saves = st153::SAVES_060993F0,
     .pre = 8,
     .tail_to = k0::F_0600F0A8,
     .setup = display_object,
     .allow = {k0::F_0600F0A8}},
    {.addr = 0x0609946E, .shape = C_MID, .saves = st153::SAVES_0609946E, .pre = 9},
    {.addr = 0x0609A69C, .setup = actor},
    {.addr = 0x0609A6AA,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A6DC,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A716,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609A75E,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A792,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609A824,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609A860,
     .shape = C_TAIL,
     .saves = st153::SAVES_0609A6AA,
     .pre = 2,
     .tail_to = game::F_0606C66E,
     .setup = last_stores,
     .allow = {game::F_0606C66E}},
    {.addr = 0x0609A86E,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A8A2,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A8D6,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A904,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A968,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606D428, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A9A4, .setup = actor},
    {.addr = 0x0609AABC, .setup = actor},
    {.addr = 0x0609B26E, .saves = st153::SAVES_0609B26E, .setup = actor},
    {.addr = 0x0609B63A},
    {.addr = 0x0609B792},
    {.addr = 0x0609B854, .shape = C_MID, .saves = st153::SAVES_0609B854, .pre = 1},
    {.addr = 0x0609BD9C, .setup = actor},
    {.addr = 0x0609BDB4, .setup = scale_store},
    {.addr = 0x0609C0C6, .setup = actor},
    {.addr = 0x0609C0EC},
    {.addr = 0x0609C0F0, .setup = actor},
    {.addr = 0x0609C3A6, .setup = actor},
    {.addr = 0x0609CDD6, .shape = C_MID, .saves = st153::SAVES_0609CDD6, .pre = 2},
    {.addr = 0x0609D8A0, .shape = C_MID, .saves = st153::SAVES_0609D8A0, .pre = 2, .setup = actor_inside},
    {.addr = 0x0609D8AE,
     .shape = C_TAIL,
     .tail_to = game::F_06069540,
     .setup = actor,
     .allow = {game::F_06069540}},
    {.addr = 0x0609DF96, .shape = C_MID, .saves = st153::SAVES_0609DF96, .pre = 7},
    {.addr = 0x0609DFD6, .setup = scale_store},
    {.addr = 0x0609E1CC, .setup = actor},
    {.addr = 0x0609E20A, .setup = actor},
    {.addr = 0x0609E2D6, .setup = actor},
    {.addr = 0x0609E36E,
     .shape = C_TAIL,
     .saves = st153::SAVES_0609E36E,
     .pre = 1,
     .tail_to = game::F_0606ADC4,
     .setup = jump_target,
     .allow = {game::F_0606ADC4}},
    {.addr = 0x0609E708},
};

TEST(St153Contract, EveryTableEntry) {
    contract_check(&st153_module, st153_rows, std::size(st153_rows), st153_func_count);
}

// Every binding of the program's modules.
TEST(St153Contract, Bindings) {
    std::vector<const sh2_binding *> lists;
    for (const sh2_binding *const *l = bv_module_bindings; *l; ++l) lists.push_back(*l);
    const std::vector<std::string> faults = binding_faults(lists);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults[0]);
}

// The descriptor: the file's name, load address and size, the hash left to the wiring, the table, and
// one registration for activation by content hash.
TEST(St153Contract, Descriptor) {
    EXPECT_STREQ(st153_module.name, "ST153.BIN");
    EXPECT_EQ(gt_hex(st153_module.addr), "06098000");
    EXPECT_EQ(st153_module.size, 37444u);
    EXPECT_EQ(gt_hex(st153::IMAGE_END), gt_hex(st153_module.addr + st153_module.size));
    EXPECT_EQ(st153_module.hash, 0u);
    EXPECT_EQ(st153_module.table, st153_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st153_module;
    EXPECT_EQ(listed, 1);
}

}  // namespace
