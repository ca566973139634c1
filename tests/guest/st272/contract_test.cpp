// The register contract of every entry of ST272.BIN's function table, aliases included, and its
// bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per table
// entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/module.h"
#include "guest/st272/st272.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_scene.inc"

const std::vector<sh2_contract> st272_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_scene.inc"
#include "contract_rows_shared.inc"
#include "contract_rows_starters.inc"
#include "contract_rows_kind_a.inc"
#include "contract_rows_column.inc"
};

TEST(St272Contract, EveryTableEntry) {
    contract_check(&st272_module, st272_rows.data(), st272_rows.size(), st272_func_count);
}

TEST(St272Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st272_bindings}).empty());
}

// The descriptor: the file's name, load address and size.
TEST(St272Contract, Descriptor) {
    EXPECT_STREQ(st272_module.name, "ST272.BIN");
    EXPECT_EQ(gt_hex(st272_module.addr), "06098000");
    EXPECT_EQ(st272_module.size, 50228u);
    EXPECT_EQ(st272_module.table, st272_funcs);
}

}  // namespace
