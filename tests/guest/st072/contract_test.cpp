// The register contract of every entry of ST072.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st072/module.h"
#include "guest/game/game.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "harness/guest_fixture.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_b20a.inc"
#include "contract_setup_charger_a.inc"
#include "contract_setup_charger_b.inc"
#include "contract_setup_cont.inc"
#include "contract_setup_control.inc"
#include "contract_setup_dasher.inc"
#include "contract_setup_flyer.inc"
#include "contract_setup_script.inc"
#include "contract_setup_shooter.inc"

const std::vector<sh2_contract> st072_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_b20a.inc"
#include "contract_rows_charger_a.inc"
#include "contract_rows_charger_b.inc"
#include "contract_rows_cont.inc"
#include "contract_rows_control.inc"
#include "contract_rows_dasher.inc"
#include "contract_rows_entry.inc"
#include "contract_rows_flyer.inc"
#include "contract_rows_script.inc"
#include "contract_rows_shooter.inc"
};

TEST(St072Contract, EveryTableEntry) {
    contract_check(&st072_module, st072_rows.data(), st072_rows.size(), st072_func_count);
}

TEST(St072Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st072_bindings}).empty());
}

}  // namespace
