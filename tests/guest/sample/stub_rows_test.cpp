// A stub on one of the module's own entries holds in every row of a table, whatever happened to the
// slot tables between the rows: a fixture per row, one fixture for all rows with the module activated
// again, reloaded by its hash, its tables installed again, or the slot written behind the override list
// (the contract check's live callees, a test that empties a slot).
#include <gtest/gtest.h>

#include <string>

#include "harness/guest_contract.h"
#include "runtime/sh2.h"
#include "tests/guest/sample/module/tsam.h"

extern const sh2_module tsam_module;

namespace {

// 06060100 calls the module's own 06060000 (R0 = R4 + R5) and returns R0 + R4; the stub answers R0 = v.
constexpr uint32_t CALLER = 0x06060100u, OWN = tsam::F_06060000;

uint32_t run_caller(guest_fixture &f, uint32_t r4) {
    f.c.r[4] = r4;
    f.c.r[5] = 1000;
    f.run(CALLER);
    return f.c.r[0];
}

// What happens to the slots between two rows of one fixture.
enum between { NOTHING, ACTIVATED, RELOADED, INSTALLED, SLOT_WRITTEN, SLOT_EMPTIED };

struct row_case {
    const char *name;
    between what;
};

void between_rows(guest_fixture &f, between what, sh2_module &copy) {
    switch (what) {
    case NOTHING: break;
    case ACTIVATED: sh2_test_install(&tsam_module); break;
    case RELOADED:
        f.put32(copy.addr, f.get32(copy.addr) + 1);  // another file's bytes, then the module's again
        sh2_overlay_loaded("OTHER.BIN", copy.addr, copy.size);
        f.put32(copy.addr, f.get32(copy.addr) - 1);
        sh2_overlay_loaded("TSAM.BIN", copy.addr, copy.size);
        ASSERT_TRUE(sh2_overlay_is_active(&copy));
        break;
    case INSTALLED: {
        const sh2_func_entry *tables[] = {tsam_module.table, nullptr};
        sh2_install_tables(tables);
        break;
    }
    case SLOT_WRITTEN:
        for (const sh2_func_entry *e = tsam_module.table; e->addr || e->fn; ++e)
            if (e->addr == OWN) *sh2_slot(OWN) = e->fn;
        break;
    case SLOT_EMPTIED: *sh2_slot(OWN) = nullptr; break;
    }
}

TEST(StubRows, OwnEntryStubHoldsInEveryRow) {
    const row_case cases[] = {
        {"nothing between the rows", NOTHING},
        {"the module activated again", ACTIVATED},
        {"the module reloaded by its hash", RELOADED},
        {"the tables installed again", INSTALLED},
        {"the slot given its table function behind the overrides", SLOT_WRITTEN},
        {"the slot emptied behind the overrides", SLOT_EMPTIED},
    };
    for (const row_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f;
        // The module as a loaded overlay: its image zeros, activated by the hash of those zeros.
        sh2_module copy = tsam_module;
        std::vector<uint8_t> zeros(copy.size, 0);
        copy.hash = sh2_fnv1a64(zeros.data(), zeros.size());
        const sh2_module *list[] = {&copy, nullptr};
        sh2_overlay_register(list);
        sh2_overlay_loaded("TSAM.BIN", copy.addr, copy.size);
        ASSERT_TRUE(sh2_overlay_is_active(&copy));
        ASSERT_EQ(run_caller(f, 5), 1010u) << "the module's own code before any stub";
        for (uint32_t row = 0; row < 3; ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            if (row) between_rows(f, k.what, copy);
            const uint32_t v = 100 * (row + 1);
            f.stub(OWN, [v](sh2_ctx &c) { c.r[0] = v; });
            EXPECT_EQ(run_caller(f, 5), v + 5) << "the stub answered";
            EXPECT_EQ(f.calls.size(), 1u);
            if (!f.calls.empty()) {
                EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(OWN));
            }
        }
    }
}

// A fixture per row, each stubbing the same own entry with its own answer.
TEST(StubRows, OwnEntryStubInAFixturePerRow) {
    for (uint32_t v : {7u, 8u, 9u}) {
        SCOPED_TRACE(v);
        guest_fixture f(&tsam_module);
        f.stub(OWN, [v](sh2_ctx &c) { c.r[0] = v; });
        EXPECT_EQ(run_caller(f, 5), v + 5);
    }
}

}  // namespace
