// The stage entry: its loads, the eight kinds' resources back to back, their palettes and colour bases
// (some through a halfword), the music and the hooks stored before GAME.BIN's system tasks; then the
// stage end to end: a synthetic ST032.BIN activated by its hash, the entry, and frames of the scene hook.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t D = 0x06070000u;  // the directory's fourth addresses: D + n for the word at +n

void stub_entry_callees(guest_fixture &f, uint32_t hooks[3]) {
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714})
        f.stub(a);
    // Each kind's file is 0x1000 x (kind + 1) bytes long; the variant load 0x800 bytes.
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * (c.r[5] + 1); });
    f.stub(game::F_06060DA8, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x800; });
    f.stub(game::F_06061778, [&f, hooks](sh2_ctx &) {
        hooks[0] = f.get32(game::STAGE_FRAME_HOOK);
        hooks[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        hooks[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
    });
    for (uint32_t n = 0; n < 1400; n += 4) f.put32(game::RES_DIR + n, D + n);
    for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
        f.put32(a, 0);
}

TEST(St032Entry, LoadsPalettesMusicThenTheHooks) {
    guest_fixture f(&st032_module);
    uint32_t hooks[3] = {};
    stub_entry_callees(f, hooks);
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 544;
    f.run(0x06098000);
    struct want {
        uint32_t addr, r4, r5, r6, r7;
    };
    const uint32_t L = 0x00258000, X = 0xFFFFFFFF;  // X: not checked
    uint32_t at = L + 0x1000 * 33;
    std::vector<want> calls = {
        {game::F_060609EE, 0x060A6735, 0x060A8D58, 0x060A8B58, X},
        {game::F_06060A58, 0x060A6720, 0x060A6729, 0x25E4E000, X},
        {game::F_06060EA2, 0x060F0000, 336, 350, 48},
        {game::F_06060DFE, L, 32, X, X},
        {game::F_06060DA8, at, 1, 10, X},
    };
    at += 0x800;
    for (uint32_t k : {13u, 15u, 49u, 34u, 33u, 36u}) {
        calls.push_back({game::F_06060DFE, at, k, X, X});
        at += 0x1000 * (k + 1);
    }
    const uint32_t P = 544;
    const std::vector<want> colours = {
        {game::F_06063B00, D + 1244, P + 1024, 15, X},
        {game::F_06063B00, D + 1260, P + 1040, 15, X},
        {game::F_060620D0, 32, 544, 560, 0},
        {game::F_06063B00, D + 460, 576 + 1024, 15, X},
        {game::F_06063B00, D + 476, 576 + 1040, 15, X},
        {game::F_060620D0, 10, 576, 592, 0},
        {game::F_06063B00, D + 492, 608 + 1024, 15, X},
        {game::F_06063B00, D + 508, 608 + 1040, 15, X},
        {game::F_060620D0, 13, 608, 624, 0},
        {game::F_06063B00, D + 284 + 32, 640 + 1024, 15, X},
        {game::F_06063B00, D + 284 + 96, 640 + 1040, 15, X},
        {game::F_06063B00, D + 300, 640 + 1056, 15, X},
        {game::F_060620D0, 15, 640, 672, 0},
        {game::F_060620D0, 16, 656, 672, 0},
        {game::F_06063B00, D + 1340 + 32, 688 + 1024, 15, X},
        {game::F_060620D0, 34, 688, 0, 0},
        {game::F_06063B00, D + 380, 704 + 1024, 15, X},
        {game::F_06063B00, D + 396, 704 + 1040, 15, X},
        {game::F_060620D0, 33, 704, 720, 720},
        {game::F_06063B00, D + 236, 736 + 1024, 15, X},
        {game::F_060620D0, 36, 736, 0, 0},
        {k0::F_06008714, 7, 15, X, X},
        {game::F_06061778, 0x060A6690, 0x060A9308, 0x060A8A94, X},
    };
    calls.insert(calls.end(), colours.begin(), colours.end());
    ASSERT_EQ(f.calls.size(), calls.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        const call_rec &got = f.calls[i];
        const want &w = calls[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(got.addr), gt_hex(w.addr));
        for (int r = 4; r <= 7; ++r) {
            const uint32_t v = r == 4 ? w.r4 : r == 5 ? w.r5 : r == 6 ? w.r6 : w.r7;
            if (v != X) {
                EXPECT_EQ(gt_hex(got.r[r]), gt_hex(v)) << "R" << r;
            }
        }
    }
    EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR))
        << "a jump: the set-up returns to the caller";
    EXPECT_EQ(f.get16(game::CAMERA + 418), 300u);
    EXPECT_EQ(gt_hex(hooks[0]), "06099554");
    EXPECT_EQ(gt_hex(hooks[1]), "060A923C");
    EXPECT_EQ(gt_hex(hooks[2]), "06098258");
}

TEST(St032Entry, EndToEndEntryThenTheOpeningScene) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st032 = st032_module;
    // A synthetic image: zeros but for the command table's entry of command 4 (a wait that stands the
    // actor up, body 0x0609B032) and the phase tables' first entries.
    std::vector<uint8_t> image(st032.size, 0);
    auto put16i = [&](uint32_t a, uint32_t v) {
        image[a - st032::IMAGE] = (uint8_t)(v >> 8);
        image[a - st032::IMAGE + 1] = (uint8_t)v;
    };
    put16i(st032::COMMAND_CASES + 2 * (4 - 2), 0x0609B032 - st032::COMMAND_BASE);
    put16i(st032::P4_CASES, 0x060997DA - st032::P4_BASE);
    put16i(st032::P2_CASES, 0x0609A0C6 - st032::P2_BASE);
    st032.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st032, nullptr};
    sh2_overlay_register(list);
    ASSERT_FALSE(sh2_overlay_is_active(&st032));
    f.put_bytes(st032::IMAGE, image);
    sh2_overlay_loaded("ST032.BIN", st032::IMAGE, st032.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st032));

    uint32_t hooks[3] = {};
    stub_entry_callees(f, hooks);
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 544;
    f.run(0x06098000);
    ASSERT_EQ(gt_hex(hooks[0]), "06099554");

    // The scene hook, as GAME.BIN's system task calls it: the first frame starts phase 1 and gives the
    // party command 4; the next frame's command steps carry it out for the actor in slot 0.
    constexpr uint32_t REC = 0x060C4000u, A0 = 0x060C5000u;
    for (uint32_t a :
         {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_0606C5F0, game::F_060627F0})
        f.stub(a);
    f.fill(REC, REC + 240, 0);
    f.fill(A0, A0 + 440, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 160, 0);
    for (uint32_t i = 0; i < 5; ++i) f.put32(game::FIXED_SLOTS + 4 * i, 0);
    f.put32(k0::STORY_ACTORS, A0);
    f.put8(A0 + act::ACTION, 22);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = REC;
    f.run(hooks[0]);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(f.get8(REC + 11), 1u);
    EXPECT_EQ(f.get8(REC + 12), 4u);
    EXPECT_EQ(f.get32(REC + 52), 272u);
    f.c.r[4] = REC;
    f.run(hooks[0]);
    EXPECT_EQ(f.get8(REC + 12), 1u) << "slot 0's command done";
    EXPECT_EQ(f.get8(A0 + act::ACTION), 16u) << "cast code 0 stands";
    EXPECT_EQ(f.get32(REC + 52), 271u);
    EXPECT_TRUE(f.misses.empty());
}

}  // namespace
