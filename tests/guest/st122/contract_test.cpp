// The register contract of every entry of ST122.BIN's function table (so far the fighter kind's entries
// that are other stages' code), its descriptor and its bindings.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st122/module.h"
#include "guest/st122/st122.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CT_ACTOR = 0x060C1000u;

void ct_actor(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.c.r[4] = CT_ACTOR;
}

const std::vector<sh2_contract> st122_rows = {
    {.addr = 0x060A5A64, .setup = ct_actor},
    {.addr = 0x060A5C64, .setup = ct_actor, .allow = {game::F_0606AA00}},
    {.addr = 0x060A5CA2, .setup = ct_actor, .allow = {game::F_0606AA36}},
    {.addr = 0x060A5D0C, .setup = ct_actor, .allow = {game::F_0606AA36}},
    {.addr = 0x060A5D6E, .setup = ct_actor, .allow = {game::F_0606AA00}},
    {.addr = 0x060A61A0},
};

TEST(St122Contract, EveryTableEntry) {
    contract_check(&st122_module, st122_rows.data(), st122_rows.size(), st122_func_count);
}

// The descriptor: the file's name, its load address and its 0x1270C bytes.
TEST(St122Contract, Descriptor) {
    EXPECT_STREQ(st122_module.name, "ST122.BIN");
    EXPECT_EQ(gt_hex(st122_module.addr), "06098000");
    EXPECT_EQ(st122_module.size, 75532u);
    EXPECT_EQ(st122_module.table, st122_funcs);
}

TEST(St122Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st122_bindings}).empty());
}

// The fighter's set-up and motion modes run natively: the set-up's block and scale, a mode's move.
TEST(St122Fighter, SharedSetUpAndMotionModes) {
    guest_fixture f(&st122_module);
    f.stub(game::F_0606AA00);
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.c.r[4] = CT_ACTOR;
    f.run(0x060A5A64);
    EXPECT_EQ(gt_hex(f.get32(CT_ACTOR + act::PARAMS)), "0609394C");
    EXPECT_EQ(f.get16(CT_ACTOR + act::SCALE), 0x100u);
    f.put8(CT_ACTOR + act::FRAME, 1);
    f.put32(CT_ACTOR + act::VX, 0x00020000);
    f.put8(CT_ACTOR + act::FACING, 1);
    f.c.r[4] = CT_ACTOR;
    f.run(0x060A5D6E);
    EXPECT_EQ(gt_hex(f.get32(CT_ACTOR + act::X)), "FFFE0000")
        << "mode 29 moves on frame 1 against the facing";
    EXPECT_TRUE(f.misses.empty());
}

}  // namespace
