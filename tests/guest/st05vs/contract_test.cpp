// The register contract of every entry of ST05VS.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st05vs/module.h"
#include "guest/st05vs/st05vs.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_base.inc"
#include "contract_setup_s5a.inc"
#include "contract_setup_s5b.inc"
#include "contract_setup_s5c.inc"
#include "contract_setup_s5d.inc"
#include "contract_setup_s5e.inc"
#include "contract_setup_s5f.inc"
#include "contract_setup_s5g.inc"
#include "contract_setup_s5h.inc"

const std::vector<sh2_contract> st05vs_rows = {
#include "contract_rows_base.inc"
#include "contract_rows_s5a.inc"
#include "contract_rows_s5b.inc"
#include "contract_rows_s5c.inc"
#include "contract_rows_s5d.inc"
#include "contract_rows_s5e.inc"
#include "contract_rows_s5f.inc"
#include "contract_rows_s5g.inc"
#include "contract_rows_s5h.inc"
};

TEST(St05vsContract, EveryTableEntry) {
    contract_check(&st05vs_module, st05vs_rows.data(), st05vs_rows.size(), st05vs_func_count);
}

TEST(St05vsContract, Bindings) {
    EXPECT_TRUE(binding_faults({st05vs_bindings}).empty());
}

}  // namespace
