// The register contract of every entry of ST212.BIN's function table, its bindings and its descriptor.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/module.h"
#include "guest/st212/st212.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

const std::vector<sh2_contract> st212_rows = {
    {.addr = 0x06098000,
     .saves = st212::SAVES_06098000,
     .allow = {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06060DFE, game::F_06063B00,
               game::F_060620D0, k0::F_06008714, game::F_06061778}},
};

TEST(St212Contract, EveryEntry) {
    contract_check(&st212_module, st212_rows.data(), st212_rows.size(), st212_func_count);
}

TEST(St212Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st212_bindings}).empty());
}

// The descriptor: the file's name, load address and size.
TEST(St212Contract, Descriptor) {
    EXPECT_STREQ(st212_module.name, "ST212.BIN");
    EXPECT_EQ(gt_hex(st212_module.addr), "06098000");
    EXPECT_EQ(st212_module.size, 36032u);
    EXPECT_EQ(st212_module.table, st212_funcs);
}

}  // namespace
