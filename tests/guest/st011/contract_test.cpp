// The register contract of every entry of ST011.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/st011/module.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/st011.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup_close.inc"
#include "contract_setup_kind.inc"
#include "contract_setup_scripts.inc"
#include "contract_setup_start.inc"
#include "contract_setup_watch.inc"

const std::vector<sh2_contract> st011_rows = {
#include "contract_rows_close.inc"
#include "contract_rows_kind.inc"
#include "contract_rows_scripts.inc"
#include "contract_rows_start.inc"
#include "contract_rows_watch.inc"
};

TEST(St011Contract, EveryTableEntry) {
    contract_check(&st011_module, st011_rows.data(), st011_rows.size(), st011_func_count);
}

TEST(St011Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st011_bindings}).empty());
}

}  // namespace
