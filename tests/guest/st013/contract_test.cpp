// The register contract of every entry of ST013.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/st013/module.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup_char.inc"
#include "contract_setup_kind2.inc"
#include "contract_setup_main.inc"

const std::vector<sh2_contract> st013_rows = {
#include "contract_rows_char.inc"
#include "contract_rows_kind2.inc"
#include "contract_rows_main.inc"
};

TEST(St013Contract, EveryTableEntry) {
    contract_check(&st013_module, st013_rows.data(), st013_rows.size(), st013_func_count);
}

TEST(St013Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st013_bindings}).empty());
}

}  // namespace
