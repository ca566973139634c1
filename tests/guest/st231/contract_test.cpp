// The register contract of every entry of ST231.BIN's function table, aliases included, and its
// bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per table
// entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "guest/st231/module.h"
#include "guest/st231/st231.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_char_a.inc"
#include "contract_setup_hook.inc"

const std::vector<sh2_contract> st231_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_char_a.inc"
#include "contract_rows_char_b.inc"
#include "contract_rows_char_d.inc"
#include "contract_rows_hook.inc"
};

TEST(St231Contract, EveryTableEntry) {
    contract_check(&st231_module, st231_rows.data(), st231_rows.size(), st231_func_count);
}

TEST(St231Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st231_bindings}).empty());
}

// The descriptor: the file's name, load address, size and table, registered once for activation.
TEST(St231Contract, Descriptor) {
    EXPECT_STREQ(st231_module.name, "ST231.BIN");
    EXPECT_EQ(gt_hex(st231_module.addr), "06098000");
    EXPECT_EQ(st231_module.size, 28768u);
    EXPECT_EQ(st231::IMAGE_END - st231::IMAGE, 0x7060u);
    EXPECT_EQ(st231_module.hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
    EXPECT_EQ(st231_module.table, st231_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st231_module;
    EXPECT_EQ(listed, 1);
}

}  // namespace
