// The register contract of every entry of VS.BIN's function table, aliases and bound entries included,
// and the bindings of every module. Each area of the module keeps its rows in a file of its own
// (contract_rows_<area>.inc, one row per table entry of the area) and their set-ups beside them
// (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/eng.h"
#include "guest/common/eng_messages.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup_attendants.inc"
#include "contract_setup_boxes.inc"
#include "contract_setup_cast.inc"
#include "contract_setup_engine.inc"
#include "contract_setup_entry.inc"
#include "contract_setup_flow.inc"
#include "contract_setup_inner.inc"
#include "contract_setup_kind_decide.inc"
#include "contract_setup_kinds.inc"
#include "contract_setup_kinds17.inc"
#include "contract_setup_kinds17b.inc"
#include "contract_setup_kinds17c.inc"
#include "contract_setup_kinds_inner.inc"
#include "contract_setup_object.inc"
#include "contract_setup_p18.inc"
#include "contract_setup_p18b.inc"
#include "contract_setup_p18c.inc"
#include "contract_setup_p18d.inc"
#include "contract_setup_p18e.inc"
#include "contract_setup_p18f.inc"
#include "contract_setup_p18g.inc"
#include "contract_setup_p19.inc"
#include "contract_setup_p19bolt.inc"
#include "contract_setup_p19dive.inc"
#include "contract_setup_p19fab8.inc"
#include "contract_setup_p19fan.inc"
#include "contract_setup_p19inner.inc"
#include "contract_setup_p19line.inc"
#include "contract_setup_p19m.inc"
#include "contract_setup_p19s.inc"
#include "contract_setup_p19t.inc"
#include "contract_setup_p19throw.inc"
#include "contract_setup_p19v.inc"
#include "contract_setup_p19w.inc"
#include "contract_setup_p19x.inc"
#include "contract_setup_p19y.inc"
#include "contract_setup_p20a.inc"
#include "contract_setup_p20b.inc"
#include "contract_setup_p20c.inc"
#include "contract_setup_p20d.inc"
#include "contract_setup_p20e.inc"
#include "contract_setup_p21a.inc"
#include "contract_setup_p21b.inc"
#include "contract_setup_p21g.inc"
#include "contract_setup_sequence.inc"
#include "contract_setup_services.inc"
#include "contract_setup_setup.inc"
#include "contract_setup_status.inc"
#include "contract_setup_tasks.inc"

// Builds one table of contract rows from the rows files of all areas and hands it to the harness
// check, and in a second test gathers the binding lists of the modules for one joint check. The
// set-ups are included first, in the same unnamed namespace, since C++ lets a row name a set-up
// only after its declaration. The rows files are pasted between the braces of this initialiser, so
// they can hold nothing but sh2_contract initialisers, with a comma between the last row of one
// file and the first of the next. A new area needs both includes, one in each list.
const std::vector<sh2_contract> vs_rows = {
#include "contract_rows_attendants.inc"
#include "contract_rows_boxes.inc"
#include "contract_rows_cast.inc"
#include "contract_rows_engine.inc"
#include "contract_rows_entry.inc"
#include "contract_rows_flow.inc"
#include "contract_rows_inner.inc"
#include "contract_rows_kind_decide.inc"
#include "contract_rows_kinds.inc"
#include "contract_rows_kinds17.inc"
#include "contract_rows_kinds17b.inc"
#include "contract_rows_kinds17c.inc"
#include "contract_rows_kinds_inner.inc"
#include "contract_rows_object.inc"
#include "contract_rows_p18.inc"
#include "contract_rows_p18b.inc"
#include "contract_rows_p18c.inc"
#include "contract_rows_p18d.inc"
#include "contract_rows_p18e.inc"
#include "contract_rows_p18f.inc"
#include "contract_rows_p18g.inc"
#include "contract_rows_p19.inc"
#include "contract_rows_p19bolt.inc"
#include "contract_rows_p19dive.inc"
#include "contract_rows_p19fab8.inc"
#include "contract_rows_p19fan.inc"
#include "contract_rows_p19inner.inc"
#include "contract_rows_p19line.inc"
#include "contract_rows_p19m.inc"
#include "contract_rows_p19s.inc"
#include "contract_rows_p19t.inc"
#include "contract_rows_p19throw.inc"
#include "contract_rows_p19v.inc"
#include "contract_rows_p19w.inc"
#include "contract_rows_p19x.inc"
#include "contract_rows_p19y.inc"
#include "contract_rows_p20a.inc"
#include "contract_rows_p20b.inc"
#include "contract_rows_p20c.inc"
#include "contract_rows_p20d.inc"
#include "contract_rows_p20e.inc"
#include "contract_rows_p21a.inc"
#include "contract_rows_p21b.inc"
#include "contract_rows_p21g.inc"
#include "contract_rows_sequence.inc"
#include "contract_rows_services.inc"
#include "contract_rows_setup.inc"
#include "contract_rows_status.inc"
#include "contract_rows_tasks.inc"
};

// The two lengths come from different places: vs_rows.size() counts what the includes above
// supplied, while vs_func_count belongs to the module. A function added to the module's table
// therefore needs a row as well, in the rows file of its area.
TEST(VsContract, EveryTableEntry) {
    contract_check(&vs_module, vs_rows.data(), vs_rows.size(), vs_func_count);
}

// All lists go to binding_faults in a single call, not one call per module, so the check has the
// bindings of different modules side by side. An empty result is a pass.
TEST(VsContract, BindingsOfEveryModule) {
    std::vector<const sh2_binding *> lists;
    // bv_module_bindings has no length and ends with a null pointer. The loop stops at the first
    // null, so a null placed between two modules would leave the later ones unchecked. The
    // pointers alone are collected; the bindings stay where the modules define them.
    for (const sh2_binding *const *b = bv_module_bindings; *b; ++b) lists.push_back(*b);
    EXPECT_TRUE(binding_faults(lists).empty());
}

}  // namespace
