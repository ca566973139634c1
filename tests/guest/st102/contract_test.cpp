// The register contract of every entry of ST102.BIN's function table, aliases included, and its
// bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per table
// entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st102/module.h"
#include "guest/st102/st102.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_scenes.inc"

const std::vector<sh2_contract> st102_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_same.inc"
#include "contract_rows_scenes.inc"
#include "contract_rows_setters.inc"
#include "contract_rows_special.inc"
};

TEST(St102Contract, EveryTableEntry) {
    contract_check(&st102_module, st102_rows.data(), st102_rows.size(), st102_func_count);
}

TEST(St102Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st102_bindings}).empty());
}

// The descriptor: the file's name, load address and 16,692 bytes, the hash left to the wiring, the
// table, and one registration for activation by content hash.
TEST(St102Contract, Descriptor) {
    EXPECT_STREQ(st102_module.name, "ST102.BIN");
    EXPECT_EQ(gt_hex(st102_module.addr), "06098000");
    EXPECT_EQ(st102_module.size, 16692u);
    EXPECT_EQ(gt_hex(st102::IMAGE_END), gt_hex(st102_module.addr + st102_module.size));
    EXPECT_EQ(st102_module.hash, 0u);
    EXPECT_EQ(st102_module.table, st102_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st102_module;
    EXPECT_EQ(listed, 1);
}

}  // namespace
