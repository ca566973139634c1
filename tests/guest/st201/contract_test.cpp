// The register contract of every entry of ST201.BIN's function table, aliases included, its bindings
// and its descriptor.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st201/module.h"
#include "guest/st201/st201.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CT_ACTOR = 0x060C1000u;

// Inside the actor routine: R14 the actor, R13 0, R12 -1, R11 256.
void act_inside(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.put16(CT_ACTOR + act::STATE, 2);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 256;
}
// The removal of slot 3; the last draw with R0 = the pattern, R3 = the kernel's drawer, R4 = the actor.
void act_leaving(guest_fixture &f) {
    act_inside(f);
    f.put16(CT_ACTOR + act::STATE, 3);
    f.put8(CT_ACTOR + act::SLOT, 3);
}
void act_draw(guest_fixture &f) {
    act_leaving(f);
    f.c.r[0] = 0, f.c.r[3] = k0::F_0600F0A8, f.c.r[4] = CT_ACTOR;
}

constexpr sh2_saves FRAME = st201::SAVES_06098104;

const std::vector<sh2_contract> st201_rows = {
    {.addr = 0x06098000,
     .saves = st201::SAVES_06098000,
     .allow = {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06060DFE, game::F_06063B00,
               game::F_060620D0, k0::F_06008714, game::F_06061778}},
    {.addr = 0x06098582,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {game::F_0606F0E8}},
    {.addr = 0x0609936C, .shape = C_MID, .saves = FRAME, .pre = 9, .setup = act_inside},
    {.addr = 0x0609939C,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_leaving,
     .allow = {k0::F_0600F0A8, k0::F_060093FA}},
    {.addr = 0x060993B8,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_draw,
     .allow = {k0::F_0600F0A8, k0::F_060093FA}},
    {.addr = 0x060993D6, .shape = C_MID, .saves = FRAME, .pre = 9, .setup = act_inside},
};

TEST(St201Contract, EveryEntry) {
    contract_check(&st201_module, st201_rows.data(), st201_rows.size(), st201_func_count);
}

TEST(St201Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st201_bindings}).empty());
}

// The descriptor: the file's name, load address and size.
TEST(St201Contract, Descriptor) {
    EXPECT_STREQ(st201_module.name, "ST201.BIN");
    EXPECT_EQ(gt_hex(st201_module.addr), "06098000");
    EXPECT_EQ(st201_module.size, 18948u);
    EXPECT_EQ(st201_module.table, st201_funcs);
}

}  // namespace
