// The register contract of every entry of ST161.BIN's function table, aliases included, and its
// bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per table
// entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/common/stage_fighter_decide.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "guest/st03vs/st03vs.h"
#include "guest/st051/st051.h"
#include "guest/st161/module.h"
#include "guest/st161/st161.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_dash_fighter.inc"
#include "contract_setup_shockwave_fighter.inc"
#include "contract_setup_warping_fighter.inc"

const std::vector<sh2_contract> st161_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_dash_fighter.inc"
#include "contract_rows_fighters.inc"
#include "contract_rows_shockwave_fighter.inc"
#include "contract_rows_warping_fighter.inc"
};

TEST(St161Contract, EveryTableEntry) {
    contract_check(&st161_module, st161_rows.data(), st161_rows.size(), st161_func_count);
}

// The descriptor: the file's name, its load address and its 28,396 bytes.
TEST(St161Contract, Descriptor) {
    EXPECT_STREQ(st161_module.name, "ST161.BIN");
    EXPECT_EQ(gt_hex(st161_module.addr), "06098000");
    EXPECT_EQ(st161_module.size, 28396u);
    EXPECT_EQ(st161_module.table, st161_funcs);
}

TEST(St161Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st161_bindings}).empty());
}

}  // namespace
