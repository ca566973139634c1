// The register contract of every entry of ST092.BIN's function table, aliases included, and its
// bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per table
// entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st092/module.h"
#include "guest/st092/st092.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_control.inc"
#include "contract_setup_scenes.inc"

const std::vector<sh2_contract> st092_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_scenes.inc"
#include "contract_rows_control.inc"
};

TEST(St092Contract, EveryTableEntry) {
    contract_check(&st092_module, st092_rows.data(), st092_rows.size(), st092_func_count);
}

TEST(St092Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st092_bindings}).empty());
}

// The descriptor: the file's name, load address and size.
TEST(St092Contract, Descriptor) {
    EXPECT_STREQ(st092_module.name, "ST092.BIN");
    EXPECT_EQ(gt_hex(st092_module.addr), "06098000");
    EXPECT_EQ(st092_module.size, 45364u);
    EXPECT_EQ(st092_module.table, st092_funcs);
}

}  // namespace
