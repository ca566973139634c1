// The register contract of every entry of ST162.BIN's function table, aliases included, its bindings
// and its descriptor. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row
// per table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "guest/st162/module.h"
#include "guest/st162/st162.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_event.inc"
#include "contract_setup_kind_a.inc"
#include "contract_setup_kind_b.inc"
#include "contract_setup_shared_exits.inc"

const std::vector<sh2_contract> st162_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_event.inc"
#include "contract_rows_kind_a.inc"
#include "contract_rows_shared_exits.inc"
};

TEST(St162Contract, EveryTableEntry) {
    contract_check(&st162_module, st162_rows.data(), st162_rows.size(), st162_func_count);
}

TEST(St162Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st162_bindings}).empty());
}

// The descriptor: the file's name, load address and size.
TEST(St162Contract, Descriptor) {
    EXPECT_STREQ(st162_module.name, "ST162.BIN");
    EXPECT_EQ(gt_hex(st162_module.addr), "06098000");
    EXPECT_EQ(st162_module.size, 38912u);
    EXPECT_EQ(st162_module.table, st162_funcs);
}

}  // namespace
