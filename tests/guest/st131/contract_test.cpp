// The register contract of every entry of ST131.BIN's function table, aliases included, and its
// bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per table
// entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st131/module.h"
#include "guest/st131/st131.h"
#include "guest/vs/vs.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_event.inc"
#include "contract_setup_kind_c.inc"
#include "contract_setup_kind_c_control.inc"

const std::vector<sh2_contract> st131_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_event.inc"
#include "contract_rows_kind_a.inc"
#include "contract_rows_kind_b.inc"
#include "contract_rows_kind_c.inc"
#include "contract_rows_kind_c_control.inc"
};

TEST(St131Contract, EveryTableEntry) {
    contract_check(&st131_module, st131_rows.data(), st131_rows.size(), st131_func_count);
}

// The descriptor: the file's name, its load address and its 35,160 bytes.
TEST(St131Contract, Descriptor) {
    EXPECT_STREQ(st131_module.name, "ST131.BIN");
    EXPECT_EQ(gt_hex(st131_module.addr), "06098000");
    EXPECT_EQ(st131_module.size, 35160u);
    EXPECT_EQ(st131_module.table, st131_funcs);
}

TEST(St131Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st131_bindings}).empty());
}

}  // namespace
