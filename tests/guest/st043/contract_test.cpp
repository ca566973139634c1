// The register contract of every entry of ST043.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st043/module.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/common/records.h"
#include "guest/st043/st043.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_escort.inc"
#include "contract_setup_event.inc"
#include "contract_setup_moves.inc"
#include "contract_setup_sequence_kind.inc"
#include "contract_setup_beam_kind.inc"
#include "contract_setup_dash_kind.inc"
#include "contract_setup_beam_kind_control.inc"
#include "contract_setup_typea.inc"
#include "contract_setup_typeb.inc"
#include "contract_setup_typeb2.inc"

const std::vector<sh2_contract> st043_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_entry.inc"
#include "contract_rows_escort.inc"
#include "contract_rows_event.inc"
#include "contract_rows_moves.inc"
#include "contract_rows_sequence_kind.inc"
#include "contract_rows_beam_kind.inc"
#include "contract_rows_dash_kind.inc"
#include "contract_rows_beam_kind_control.inc"
#include "contract_rows_typea.inc"
#include "contract_rows_typeb.inc"
#include "contract_rows_typeb2.inc"
};

TEST(St043Contract, EveryTableEntry) {
    contract_check(&st043_module, st043_rows.data(), st043_rows.size(), st043_func_count);
}

TEST(St043Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st043_bindings}).empty());
}

}  // namespace
