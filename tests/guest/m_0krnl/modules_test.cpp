// The module lists of the program: the resident kernel installed at once.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "guest/bv_modules.h"
#include "guest/m_0krnl/module.h"
#include "harness/guest_contract.h"
#include "runtime/sh2.h"

namespace {

// Cross-checks the program's module lists: the resident tables against the kernel's function table
// and the slots they fill, the binding lists against the overlay list, and the overlay entries for
// tables and unique names. The lists are walked up to a null pointer, the function table up to an
// entry with neither address nor function. The slot test changes runtime state, so it resets that
// state on both sides.
TEST(ModuleLists, ResidentTablesFillTheKernelSlots) {
    sh2_test_reset();
    ASSERT_EQ(bv_resident_tables[0], m_0krnl_funcs);
    EXPECT_EQ(bv_resident_tables[1], nullptr);
    sh2_install_tables(bv_resident_tables);
    int n = 0;
    for (const sh2_func_entry *e = m_0krnl_funcs; e->addr || e->fn; ++e, ++n)
        EXPECT_EQ(sh2_slot_fn(e->addr), e->fn) << std::hex << e->addr;
    EXPECT_EQ(n, m_0krnl_func_count);
    EXPECT_EQ(sh2_slot_fn(0x0600AB18), nullptr) << "kernel code without a native function stays interpreted";
    sh2_test_reset();
}

TEST(ModuleLists, KernelDescriptor) {
    EXPECT_STREQ(m_0krnl_module.name, "0KRNL.BIN");
    EXPECT_EQ(m_0krnl_module.addr, 0x06004000u);
    // The image ends just before 0x0601D6A4, so from 0x06004000 its size must be 0x196A4.
    EXPECT_EQ(m_0krnl_module.addr + m_0krnl_module.size, 0x0601D6A4u);
    EXPECT_EQ(m_0krnl_module.table, m_0krnl_funcs);
}

TEST(ModuleLists, EveryModulesBindingsLandAndCoverTheirBodies) {
    std::vector<const sh2_binding *> lists;
    for (const sh2_binding *const *l = bv_module_bindings; *l; ++l) lists.push_back(*l);
    size_t overlays = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) ++overlays;
    EXPECT_EQ(lists.size(), overlays + 1) << "the kernel's list, then one per overlay module";
    for (const std::string &f : binding_faults(lists)) ADD_FAILURE() << f;
}

TEST(ModuleLists, OverlayListIsNullEnded) {
    // The translated overlays, ended by null, for sh2_overlay_register; hashes come from the wiring.
    std::set<std::string> names;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) {
        SCOPED_TRACE((*m)->name);
        EXPECT_NE((*m)->table, nullptr);
        // insert gives false in second for a name already in the set, which is how a repeated
        // entry shows.
        EXPECT_TRUE(names.insert((*m)->name).second) << "listed twice";
    }
    for (const char *want :
         {"GAME.BIN", "OVER.BIN", "OPTION.BIN", "DEMO.BIN", "VSTART.BIN", "KESP_CHK.BIN", "EXP.BIN"})
        EXPECT_EQ(names.count(want), 1u) << want;
}

}  // namespace
