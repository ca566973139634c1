// The register contract of every entry of ST211.BIN's function table, aliases included, its bindings
// and its descriptor.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

const std::vector<sh2_contract> st211_rows = {
    {.addr = 0x06098000,
     .saves = st211::SAVES_06098000,
     .allow = {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06060DFE, game::F_06063B00,
               game::F_060620D0, k0::F_06008714, game::F_06061778}},
};

TEST(St211Contract, EveryEntry) {
    contract_check(&st211_module, st211_rows.data(), st211_rows.size(), st211_func_count);
}

TEST(St211Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st211_bindings}).empty());
}

// The descriptor: the file's name, load address and size.
TEST(St211Contract, Descriptor) {
    EXPECT_STREQ(st211_module.name, "ST211.BIN");
    EXPECT_EQ(gt_hex(st211_module.addr), "06098000");
    EXPECT_EQ(st211_module.size, 32564u);
    EXPECT_EQ(st211_module.table, st211_funcs);
}

}  // namespace
