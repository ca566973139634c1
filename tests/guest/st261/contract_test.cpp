// The register contract of every entry of ST261.BIN's function table, aliases included, its bindings
// and its descriptor. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row
// per table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "guest/st231/st231.h"
#include "guest/st261/module.h"
#include "guest/st261/st261.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_hook.inc"
#include "contract_setup_shared.inc"
#include "contract_setup_family1.inc"
#include "contract_setup_family2.inc"
#include "contract_setup_family4.inc"
#include "contract_setup_char_c.inc"

const std::vector<sh2_contract> st261_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_hook.inc"
#include "contract_rows_shared.inc"
#include "contract_rows_family1.inc"
#include "contract_rows_family2.inc"
#include "contract_rows_family3.inc"
#include "contract_rows_family4.inc"
#include "contract_rows_char_c.inc"
};

TEST(St261Contract, EveryTableEntry) {
    contract_check(&st261_module, st261_rows.data(), st261_rows.size(), st261_func_count);
}

TEST(St261Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st261_bindings}).empty());
}

// The descriptor: the file's name, load address, size and table, registered once for activation.
TEST(St261Contract, Descriptor) {
    EXPECT_STREQ(st261_module.name, "ST261.BIN");
    EXPECT_EQ(gt_hex(st261_module.addr), "06098000");
    EXPECT_EQ(st261_module.size, 28724u);
    EXPECT_EQ(st261::IMAGE_END - st261::IMAGE, 0x7034u);
    EXPECT_EQ(st261_module.table, st261_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st261_module;
    EXPECT_EQ(listed, 1);
}

}  // namespace
