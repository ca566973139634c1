// The twin table against the address maps: every routine GAME.BIN holds at a shift of VS.BIN's must be
// where GAME.BIN's map takes the canonical entry, and every binding of GAME.BIN's list must land and
// cover its bodies.
#include <gtest/gtest.h>

#include "guest/bv_modules.h"
#include "guest/game/module.h"
#include "harness/guest_contract.h"
#include "runtime/sh2_unit.h"

namespace {

struct twin {
    uint32_t game, vs, tvs;
    const char *what;
};
const twin twins[] = {
#define BV_TWIN(g, v, t, what) {g, v, t, what},
#include "guest/common/twins.inc"
#undef BV_TWIN
};

TEST(Twins, GameMapTakesEveryCanonicalEntryToGames) {
    ASSERT_GT(std::size(twins), 0u);
    for (const twin &t : twins) {
        SCOPED_TRACE(std::string(t.what) + " " + gt_hex(t.vs));
        if (!t.game) continue;
        EXPECT_EQ(gt_hex(img(&game_reloc, t.vs)), gt_hex(t.game));
    }
}

TEST(Twins, TvsCopiesOfTheEngineLie0x3D8AboveVs) {
    // TVS.BIN's map does not exist yet; until it does, its stated entries hold the engine's shift.
    for (const twin &t : twins) {
        SCOPED_TRACE(std::string(t.what) + " " + gt_hex(t.vs));
        if (t.tvs) {
            EXPECT_EQ(gt_hex(t.tvs - t.vs), gt_hex(0x3D8));
        }
    }
}

TEST(Twins, VariablesAndKernelAddresses) {
    struct {
        const char *name;
        uint32_t vs, game;
    } rows[] = {
        {"camera record", 0x060E1D58, 0x060976FC},
        {"effect spawn request", 0x060E1F2C, 0x060978D0},
        {"first module variable", 0x060DED4C, 0x060946F0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(gt_hex(bss(&game_reloc, r.vs)), gt_hex(r.game));
    }
    EXPECT_EQ(gt_hex(img(&game_reloc, 0x0601B6A0)), gt_hex(0x0601B6A0)) << "kernel addresses pass unchanged";
    EXPECT_EQ(gt_hex(bss(&game_reloc, 0x0601DD70)), gt_hex(0x0601DD70)) << "kernel variables pass unchanged";
}

TEST(Twins, EveryModulesBindingsLandAndCoverTheirBodies) {
    std::vector<const sh2_binding *> lists;
    for (const sh2_binding *const *l = bv_module_bindings; *l; ++l) lists.push_back(*l);
    for (const std::string &f : binding_faults(lists)) ADD_FAILURE() << f;
}

TEST(GameModule, Descriptor) {
    EXPECT_STREQ(game_module.name, "GAME.BIN");
    EXPECT_EQ(gt_hex(game_module.addr), gt_hex(0x06060000));
    EXPECT_EQ(game_module.size, 214768u);
    EXPECT_EQ(game_module.hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
    EXPECT_EQ(game_module.table, game_funcs);
    bool listed = false;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed |= *m == &game_module;
    EXPECT_TRUE(listed) << "registered for activation by content hash";
}

}  // namespace
