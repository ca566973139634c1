// The register contract of every entry of ST042.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "frame_rig.h"
#include "guest/common/records.h"
#include "guest/st042/module.h"
#include "guest/st042/st042.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_beam.inc"
#include "contract_setup_burst.inc"
#include "contract_setup_control.inc"
#include "contract_setup_frame.inc"
#include "contract_setup_kind.inc"

const std::vector<sh2_contract> st042_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_beam.inc"
#include "contract_rows_burst.inc"
#include "contract_rows_control.inc"
#include "contract_rows_frame.inc"
#include "contract_rows_kind.inc"
#include "contract_rows_special.inc"
};

TEST(St042Contract, EveryTableEntry) {
    contract_check(&st042_module, st042_rows.data(), st042_rows.size(), st042_func_count);
}

TEST(St042Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st042_bindings}).empty());
}

}  // namespace
