// ST111.BIN's descriptor and the register contract of every entry of its function table, and its
// bindings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CT_RECORD = 0x060C3000u, CT_ACTOR = 0x060C1000u;

// The command step on slot 1 with command 3 (the actor not in action 3): two calls.
void command_step(guest_fixture &f) {
    f.fill(CT_RECORD, CT_RECORD + 240, 0);
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.put32(k0::STORY_ACTORS + 4, CT_ACTOR);
    f.put8(CT_RECORD + 13, 3);
    f.c.r[4] = 1, f.c.r[5] = CT_RECORD, f.c.r[6] = 1;
}

const std::vector<sh2_contract> st111_rows = {
    {.addr = 0x06099D08,
     .saves = st111::SAVES_06099D08,
     .setup = command_step,
     .allow = {game::F_0606C5F0, game::F_060627F0}},
};

TEST(St111Module, Descriptor) {
    EXPECT_STREQ(st111_module.name, "ST111.BIN");
    EXPECT_EQ(gt_hex(st111_module.addr), gt_hex(st111::IMAGE));
    EXPECT_EQ(st111_module.size, 28528u);
    EXPECT_EQ(gt_hex(st111::IMAGE_END), gt_hex(st111_module.addr + st111_module.size));
    EXPECT_EQ(st111_module.hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
    EXPECT_EQ(st111_module.table, st111_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st111_module;
    EXPECT_EQ(listed, 1);
}

TEST(St111Contract, EveryTableEntry) {
    contract_check(&st111_module, st111_rows.data(), st111_rows.size(), st111_func_count);
}

TEST(St111Contract, Bindings) {
    std::vector<const sh2_binding *> all;
    for (const sh2_binding *const *b = bv_module_bindings; *b; ++b) all.push_back(*b);
    EXPECT_EQ(binding_faults(all), std::vector<std::string>{});
}

}  // namespace
