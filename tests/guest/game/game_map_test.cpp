// GAME.BIN's address map and the bindings generated from it: canonical addresses that the game's own
// routines and the VS.BIN copies name go where GAME.BIN holds them, other addresses pass unchanged,
// and every binding of every module lands and covers its bodies. The generator's refusals of bad maps
// and lists are tested with the generator (tests/guest/sample/gen_funcs_test.cpp).
#include <gtest/gtest.h>

#include "guest/bv_modules.h"
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_contract.h"
#include "runtime/sh2_unit.h"

namespace {

TEST(GameMap, TakesCanonicalAddressesToGames) {
    // One row per range of the map, each a pair stated apart from the map: a VS.BIN routine and GAME.BIN's
    // copy, or a table GAME.BIN's own code reads.
    struct {
        const char *what;
        uint32_t vs, game;
    } rows[] = {
        {"match set-up: an actor's point counters and maxima", 0x0606153A, 0x06061CC6},
        {"engine: random value reduced by R4", 0x06063E28, 0x06063504},
        {"engine: the command recogniser", 0x06069058, 0x0606925C},
        {"engine: the shared motion step of every actor", 0x0606A534, 0x0606943C},
        {"spell-casting kind: a motion routine of its first group", 0x0608F6B0, 0x0608E5B8},
        {"spell-casting kind: reaction step", 0x06091A54, 0x0609095C},
        {"arithmetic: shift left by a variable count", 0x060D1F88, 0x06091B68},
        {"command table of slot 1", vs::COMMANDS_1, 0x06092DCA},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(gt_hex(img(&game_reloc, r.vs)), gt_hex(r.game));
    }
}

TEST(GameMap, VariablesAndKernelAddresses) {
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

TEST(GameMap, EveryModulesBindingsLandAndCoverTheirBodies) {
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
