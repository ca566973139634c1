// The register contract of every entry of ST032.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_char_a.inc"
#include "contract_setup_char_b.inc"
#include "contract_setup_command.inc"
#include "contract_setup_entry.inc"
#include "contract_setup_kinds_second_half.inc"
#include "contract_setup_kind_a0742.inc"
#include "contract_setup_kind_c.inc"
#include "contract_setup_kind_d.inc"
#include "contract_setup_kinds_e_f.inc"
#include "contract_setup_flyer.inc"
#include "contract_setup_scene.inc"
#include "contract_setup_subtasks.inc"

const std::vector<sh2_contract> st032_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_char_a.inc"
#include "contract_rows_char_b.inc"
#include "contract_rows_command.inc"
#include "contract_rows_entry.inc"
#include "contract_rows_kinds_second_half.inc"
#include "contract_rows_kind_a0742.inc"
#include "contract_rows_kind_c.inc"
#include "contract_rows_kind_d.inc"
#include "contract_rows_kinds_e_f.inc"
#include "contract_rows_flyer.inc"
#include "contract_rows_scene.inc"
#include "contract_rows_subtasks.inc"
};

TEST(St032Contract, EveryTableEntry) {
    contract_check(&st032_module, st032_rows.data(), st032_rows.size(), st032_func_count);
}

TEST(St032Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st032_bindings}).empty());
}

}  // namespace
