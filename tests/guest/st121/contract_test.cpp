// The register contract of every entry of ST121.BIN's function table, aliases included, and its
// bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per table
// entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/module.h"
#include "guest/st121/st121.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_event.inc"
#include "contract_setup_control.inc"
#include "contract_setup_dasher.inc"

const std::vector<sh2_contract> st121_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_event.inc"
#include "contract_rows_control.inc"
#include "contract_rows_sprite_effect.inc"
};

TEST(St121Contract, EveryTableEntry) {
    contract_check(&st121_module, st121_rows.data(), st121_rows.size(), st121_func_count);
}

// The descriptor: the file's name, its load address and its 0x8934 bytes.
TEST(St121Contract, Descriptor) {
    EXPECT_STREQ(st121_module.name, "ST121.BIN");
    EXPECT_EQ(gt_hex(st121_module.addr), "06098000");
    EXPECT_EQ(st121_module.size, 0x8934u);
    EXPECT_EQ(st121_module.table, st121_funcs);
}

TEST(St121Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st121_bindings}).empty());
}

}  // namespace
