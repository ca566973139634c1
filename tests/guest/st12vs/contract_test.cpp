// The register contract of every entry of ST12VS.BIN's function table, aliases included, and its
// bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per table
// entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/module.h"
#include "guest/st12vs/st12vs.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_effect.inc"
#include "contract_setup_frame.inc"
#include "contract_setup_kind_a.inc"
#include "contract_setup_kind_b.inc"

const std::vector<sh2_contract> st12vs_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_effect.inc"
#include "contract_rows_frame.inc"
#include "contract_rows_kind_a.inc"
#include "contract_rows_kind_b.inc"
};

TEST(St12vsContract, EveryTableEntry) {
    contract_check(&st12vs_module, st12vs_rows.data(), st12vs_rows.size(), st12vs_func_count);
}

// The descriptor: the file's name, its load address and its 0xA0F8 bytes.
TEST(St12vsContract, Descriptor) {
    EXPECT_STREQ(st12vs_module.name, "ST12VS.BIN");
    EXPECT_EQ(gt_hex(st12vs_module.addr), "06098000");
    EXPECT_EQ(st12vs_module.size, 0xA0F8u);
    EXPECT_EQ(st12vs_module.table, st12vs_funcs);
}

TEST(St12vsContract, Bindings) {
    EXPECT_TRUE(binding_faults({st12vs_bindings}).empty());
}

}  // namespace
