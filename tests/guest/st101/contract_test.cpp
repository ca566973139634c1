// The register contract of every entry of ST101.BIN's function table, aliases included, and its
// bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per table
// entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "guest/st101/module.h"
#include "guest/st101/st101.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_kind_a.inc"
#include "contract_setup_kind_b.inc"
#include "contract_setup_kind_c.inc"
#include "contract_setup_flyer.inc"
#include "contract_setup_fighter_sets.inc"

const std::vector<sh2_contract> st101_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_kind_a.inc"
#include "contract_rows_kind_b.inc"
#include "contract_rows_kind_c.inc"
#include "contract_rows_flyer.inc"
#include "contract_rows_fighter_sets.inc"
};

TEST(St101Contract, EveryTableEntry) {
    contract_check(&st101_module, st101_rows.data(), st101_rows.size(), st101_func_count);
}

TEST(St101Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st101_bindings}).empty());
}

// The descriptor: the file's name, load address and 39,528 bytes, the hash left to the wiring, the
// table, and one registration for activation by content hash.
TEST(St101Contract, Descriptor) {
    EXPECT_STREQ(st101_module.name, "ST101.BIN");
    EXPECT_EQ(gt_hex(st101_module.addr), "06098000");
    EXPECT_EQ(st101_module.size, 39528u);
    EXPECT_EQ(gt_hex(st101::IMAGE_END), gt_hex(st101_module.addr + st101_module.size));
    EXPECT_EQ(st101_module.hash, 0u);
    EXPECT_EQ(st101_module.table, st101_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st101_module;
    EXPECT_EQ(listed, 1);
}

}  // namespace
