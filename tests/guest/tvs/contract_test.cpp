// The register contract of every entry of TVS.BIN's function table, aliases and bound rows included,
// and its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row
// per table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/eng.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "harness/guest_contract.h"
#include "runtime/sh2_unit.h"

namespace {

#include "contract_setup_engine.inc"
#include "contract_setup_flow.inc"
#include "contract_setup_match.inc"
#include "contract_setup_object.inc"
#include "contract_setup_p28.inc"
#include "contract_setup_p29a.inc"
#include "contract_setup_p29b.inc"
#include "contract_setup_p29c.inc"
#include "contract_setup_p29z.inc"
#include "contract_setup_p31e.inc"
#include "contract_setup_p34a.inc"
#include "contract_setup_p34b.inc"
#include "contract_setup_p34c.inc"
#include "contract_setup_p34d.inc"
#include "contract_setup_p34e.inc"
#include "contract_setup_p34f.inc"
#include "contract_setup_p35a.inc"
#include "contract_setup_p35b.inc"
#include "contract_setup_p35c.inc"
#include "contract_setup_p35d.inc"
#include "contract_setup_p35e.inc"
#include "contract_setup_p35f.inc"
#include "contract_setup_p35g.inc"
#include "contract_setup_p36a.inc"
#include "contract_setup_p36b.inc"
#include "contract_setup_p36c.inc"
#include "contract_setup_p36d.inc"
#include "contract_setup_p36e.inc"
#include "contract_setup_p36f.inc"
#include "contract_setup_p36g.inc"
#include "contract_setup_p36h.inc"
#include "contract_setup_p36i.inc"
#include "contract_setup_p37a.inc"
#include "contract_setup_p37b.inc"
#include "contract_setup_p37c.inc"
#include "contract_setup_p37d.inc"
#include "contract_setup_p37e.inc"
#include "contract_setup_p37f.inc"
#include "contract_setup_props.inc"
#include "contract_setup_shared.inc"
#include "contract_setup_t1.inc"
#include "contract_setup_t2.inc"
#include "contract_setup_t3.inc"
#include "contract_setup_t30a.inc"
#include "contract_setup_t30b.inc"
#include "contract_setup_t30c.inc"
#include "contract_setup_t30d.inc"
#include "contract_setup_t30e.inc"
#include "contract_setup_t30f.inc"
#include "contract_setup_t30g.inc"
#include "contract_setup_t30h.inc"

const std::vector<sh2_contract> tvs_rows = {
#include "contract_rows_engine.inc"
#include "contract_rows_flow.inc"
#include "contract_rows_match.inc"
#include "contract_rows_object.inc"
#include "contract_rows_p28.inc"
#include "contract_rows_p29a.inc"
#include "contract_rows_p29b.inc"
#include "contract_rows_p29c.inc"
#include "contract_rows_p29z.inc"
#include "contract_rows_p31e.inc"
#include "contract_rows_p34a.inc"
#include "contract_rows_p34b.inc"
#include "contract_rows_p34c.inc"
#include "contract_rows_p34d.inc"
#include "contract_rows_p34e.inc"
#include "contract_rows_p34f.inc"
#include "contract_rows_p35a.inc"
#include "contract_rows_p35b.inc"
#include "contract_rows_p35c.inc"
#include "contract_rows_p35d.inc"
#include "contract_rows_p35e.inc"
#include "contract_rows_p35f.inc"
#include "contract_rows_p35g.inc"
#include "contract_rows_p36a.inc"
#include "contract_rows_p36b.inc"
#include "contract_rows_p36c.inc"
#include "contract_rows_p36d.inc"
#include "contract_rows_p36e.inc"
#include "contract_rows_p36f.inc"
#include "contract_rows_p36g.inc"
#include "contract_rows_p36h.inc"
#include "contract_rows_p36i.inc"
#include "contract_rows_p37a.inc"
#include "contract_rows_p37b.inc"
#include "contract_rows_p37c.inc"
#include "contract_rows_p37d.inc"
#include "contract_rows_p37e.inc"
#include "contract_rows_p37f.inc"
#include "contract_rows_props.inc"
#include "contract_rows_services.inc"
#include "contract_rows_shared.inc"
#include "contract_rows_t1.inc"
#include "contract_rows_t2.inc"
#include "contract_rows_t3.inc"
#include "contract_rows_t30a.inc"
#include "contract_rows_t30b.inc"
#include "contract_rows_t30c.inc"
#include "contract_rows_t30d.inc"
#include "contract_rows_t30e.inc"
#include "contract_rows_t30f.inc"
#include "contract_rows_t30g.inc"
#include "contract_rows_t30h.inc"
};

TEST(TvsContract, EveryTableEntry) {
    contract_check(&tvs_module, tvs_rows.data(), tvs_rows.size(), tvs_func_count);
}

TEST(TvsContract, Bindings) {
    EXPECT_TRUE(binding_faults({tvs_bindings}).empty());
}

// A body TVS.BIN holds binds, in every module that holds it, every entry some module binds, or lists
// it as absent.
TEST(TvsContract, BindingsOfEveryModule) {
    std::vector<const sh2_binding *> lists;
    for (const sh2_binding *const *b = bv_module_bindings; *b; ++b) lists.push_back(*b);
    for (const std::string &fault : binding_faults(lists)) ADD_FAILURE() << fault;
}

}  // namespace
