// The stage overlays registered before their routines are translated: each descriptor names its file,
// loads at the stage overlay address, has the file's size where it is fixed in the program (else 0,
// taken from the disc by the wiring) and is listed for activation; each table and list of bindings is
// empty and passes the contract check. A stage that gains rows takes its module out of this table into
// a test folder of its own (tests/guest/<module>) with its contract rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "guest/bv_modules.h"
#include "harness/guest_contract.h"

namespace {

struct registered {
    const sh2_module *m;
    const char *file;
    uint32_t image_end;  // the header's IMAGE_END
    uint32_t size;       // 0: the size comes from the disc
    const sh2_func_entry *funcs;
    const int *count;
    const sh2_binding *bindings;
};

const registered kStages[] = {};

TEST(StageDescriptors, NameLoadAddressSizeAndTable) {
    for (const registered &s : kStages) {
        SCOPED_TRACE(s.file);
        EXPECT_STREQ(s.m->name, s.file);
        EXPECT_EQ(gt_hex(s.m->addr), gt_hex(0x06098000));
        EXPECT_EQ(s.m->size, s.size);
        if (s.size) {
            EXPECT_EQ(gt_hex(s.image_end), gt_hex(s.m->addr + s.size)) << "the header's image is the file";
        } else {
            EXPECT_GT(s.image_end, s.m->addr) << "IMAGE_END bounds the addresses the routines name";
        }
        EXPECT_EQ(s.m->hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
        EXPECT_EQ(s.m->table, s.funcs);
        int listed = 0;
        for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == s.m;
        EXPECT_EQ(listed, 1) << "registered once for activation by content hash";
    }
}

TEST(StageDescriptors, TheStageEighteenOverlaysStandBetweenSeventeenAndNineteen) {
    std::vector<std::string> names;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) names.push_back((*m)->name);
    const size_t i = std::find(names.begin(), names.end(), "ST171.BIN") - names.begin();
    ASSERT_LE(i + 5, names.size());
    EXPECT_EQ(std::vector<std::string>(names.begin() + i, names.begin() + i + 5),
              (std::vector<std::string>{"ST171.BIN", "ST181.BIN", "ST182.BIN", "ST183.BIN", "ST193.BIN"}));
}

TEST(StageDescriptors, EmptyTablesPassTheContract) {
    for (const registered &s : kStages) {
        SCOPED_TRACE(s.file);
        EXPECT_EQ(*s.count, 0);
        contract_check(s.m, nullptr, 0, *s.count);
        EXPECT_TRUE(binding_faults({s.bindings}).empty());
        EXPECT_EQ(s.bindings[0].body, nullptr) << "no shared body bound yet";
    }
}

TEST(StageDescriptors, EveryBindingsListIsRegistered) {
    for (const registered &s : kStages) {
        SCOPED_TRACE(s.file);
        int listed = 0;
        for (const sh2_binding *const *b = bv_module_bindings; *b; ++b) listed += *b == s.bindings;
        EXPECT_EQ(listed, 1);
    }
}

}  // namespace
