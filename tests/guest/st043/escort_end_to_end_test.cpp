// The escorts end to end: GAME.BIN's table, a synthetic ST043.BIN written at 0x06098000 and activated
// by its hash; the four escorts of a kind-57 character as their creator leaves them are run by the task
// loop's calls of their handler: their set-up, the hover over the parent, one escort's attack with its
// companion, and the destruction burst when the parent enters action 114, through the removal.
#include <gtest/gtest.h>

#include <math.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/st043/st043.h"
#include "runtime/sh2.h"
#include "st043_rig.h"

namespace {

constexpr uint32_t PARENT = 0x060C8000u, OPPONENT = 0x060C8200u, PARAMS = 0x060C8400u;
constexpr uint32_t COMPANION = 0x060CA000u;

uint32_t escort_at(uint32_t n) {
    return 0x060C9000u + 0x180 * n;
}

TEST(St043EscortEndToEnd, EscortsHoverAttackAndBurst) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st043 = st043_module;
    const std::vector<uint8_t> image(st043.size, 0);
    st043.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st043, nullptr};
    sh2_overlay_register(list);
    f.put_bytes(st043::IMAGE, image);
    sh2_overlay_loaded("ST043.BIN", st043::IMAGE, st043.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st043));

    // The kernel's services as the kernel computes them; GAME.BIN's frame loaders, placement, boxes,
    // stats, opponent search and spawners stand in (the spawns are counted).
    st043_runtime(f);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_060115A6, [](sh2_ctx &c) {
        const double a = (int32_t)c.r[4] / 65536.0, b = (int32_t)c.r[5] / 65536.0;
        c.r[0] = (uint32_t)(int32_t)(sqrt(a * a + b * b) * 65536.0);
    });
    uint32_t running = 0;  // the escort whose handler runs
    int frame_no = 0;
    // The attack draw: the kind-253 escort's draw of frame 3 comes out 0 (mode 2), every other draw 1.
    f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = running == escort_at(1) && frame_no == 3 ? 0 : 1; });
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, COMPANION);
    for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA, k0::F_060082B4, game::F_0606F474,
                       game::F_0606D66E, game::F_0606D6DE, game::F_0606D782})
        f.stub(a);
    f.stub(game::F_0606D2BC, [&](sh2_ctx &c) {
        f.put16(c.r[4] + 12, 160);
        f.put16(c.r[4] + 14, 112);
    });
    f.stub_ret(game::F_0606EA28, OPPONENT);
    std::vector<uint32_t> shots, sparks, fragments;
    f.stub(game::F_060780CA, [&](sh2_ctx &c) {
        shots.push_back(running);
        c.r[0] = 0;
    });
    f.stub(game::F_06077FFC, [&](sh2_ctx &c) {
        sparks.push_back(running);
        c.r[0] = 0;
    });
    f.stub(game::F_060783EC, [&](sh2_ctx &c) {
        fragments.push_back(running);
        c.r[0] = 0;
    });

    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.put8(k0::GAME_TYPE, 0);
    f.fill(PARENT, PARENT + 440, 0);
    f.fill(OPPONENT, OPPONENT + 440, 0);
    f.fill(PARAMS, PARAMS + 64, 0);
    f.fill(COMPANION, COMPANION + 384, 0);
    f.put32(PARAMS + 28, 0x00400000);
    for (uint32_t a : {PARENT, OPPONENT}) {
        f.put32(a + act::PARAMS, PARAMS);
        f.put32(a + act::X, 0x01000000);
        f.put32(a + act::HEIGHT, 0x00800000);
        f.put32(a + act::DEPTH, 0x00100000);
    }
    f.put8(PARENT + act::KIND, 57);
    f.put16(PARENT + act::POINTS, 500);
    f.put16(PARENT + act::GAUGE, 100);
    // The four escorts as their creator leaves them: kinds 252 to 255 around the parent.
    for (uint32_t n = 0; n < 4; ++n) {
        const uint32_t e = escort_at(n);
        f.fill(e, e + 384, 0);
        f.put16(e + obj::RUN, 3);
        f.put32(e + obj::HANDLER, st043::F_0609F820);
        f.put32(e + obj::PARENT, PARENT);
        f.put32(e + obj::PARAMS, PARAMS);
        f.put8(e + act::ACTION, 252 + n);
        f.put16(e + obj::COLOUR, 0x1840 + 0x10 * n);
        f.put16(e + obj::SCALE, 0x100);
        f.put8(e + obj::SAVED_SIDE, 1);
        f.put32(e + act::X, 0x01000000 + 0x200000 * n);
        f.put32(e + act::HEIGHT, 0x00400000);
        f.put32(e + act::DEPTH, 0x00100000);
    }
    std::vector<call_rec> log;
    auto frame = [&] {
        ++frame_no;
        for (uint32_t n = 0; n < 4; ++n) {
            const uint32_t e = escort_at(n);
            if (f.get16(e + obj::RUN) == 0) continue;
            running = e;
            f.calls.clear();
            f.c.r[4] = e;
            f.run(f.get32(e + obj::HANDLER));
            log.insert(log.end(), f.calls.begin(), f.calls.end());
        }
    };
    auto count = [&](uint32_t addr) {
        size_t n = 0;
        for (const call_rec &r : log) n += r.addr == addr;
        return n;
    };

    // Frame 1: set-up and the first running frame; each escort draws once and sparks (frame counter 0).
    frame();
    for (uint32_t n = 0; n < 4; ++n) {
        const uint32_t e = escort_at(n);
        EXPECT_EQ(f.get16(e + obj::STATE), 1u);
        EXPECT_EQ(f.get16(e + obj::BASE_COLOUR), 0x1840u + 0x10 * n);
        EXPECT_EQ(f.get16(e + act::POINTS), 9999u);
        EXPECT_EQ(f.get8(e + obj::STEP), 0u);
        EXPECT_EQ(f.get16(e + act::TICKS), 1u);
    }
    EXPECT_EQ(count(k0::F_0600F0A8), 4u);
    EXPECT_EQ(sparks.size(), 4u);
    EXPECT_EQ(count(k0::F_06012336), 12u) << "two draws for the spark, one for the attack choice";

    // Frames 2 and 3: the kind-253 escort's draw starts its attack; the opponent under the parent is
    // within reach on X and depth at once, so frame 4 locks on.
    frame();
    frame();
    const uint32_t e2 = escort_at(1);
    EXPECT_EQ(f.get8(e2 + obj::STEP), 2u);
    EXPECT_EQ(f.get8(e2 + act::PHASE), 0u);
    for (uint32_t n : {0u, 2u, 3u}) EXPECT_EQ(f.get8(escort_at(n) + obj::STEP), 0u);
    frame();
    EXPECT_EQ(f.get8(e2 + act::PHASE), 1u);
    // 40 firing frames (attack timer 0 to 39): 20 shots, the companion on timer 32, carried after.
    shots.clear();
    for (int n = 0; n < 40; ++n) frame();
    EXPECT_EQ(shots, std::vector<uint32_t>(20, e2));
    EXPECT_EQ(f.get16(e2 + act::MODE_TIMER), 40u);
    EXPECT_EQ(f.get16(PARENT + act::GAUGE), 60u) << "one point per firing frame";
    EXPECT_EQ(gt_hex(f.get32(e2 + obj::LINK)), gt_hex(COMPANION));
    EXPECT_EQ(f.get32(COMPANION + obj::PARENT), e2);
    EXPECT_EQ(f.get32(COMPANION + act::X), f.get32(e2 + act::X));
    EXPECT_EQ(f.get32(COMPANION + act::HEIGHT), f.get32(e2 + act::HEIGHT));

    // The parent enters action 114: sound, four fragments from each escort, then removal and free.
    log.clear();
    fragments.clear();
    f.put8(PARENT + act::ACTION, 114);
    frame();
    EXPECT_EQ(fragments.size(), 16u);
    EXPECT_EQ(count(k0::F_0600F0A8), 0u);
    for (uint32_t n = 0; n < 4; ++n) EXPECT_EQ(f.get16(escort_at(n) + obj::STATE), 2u);
    frame();
    for (uint32_t n = 0; n < 4; ++n) EXPECT_EQ(f.get16(escort_at(n) + obj::STATE), 3u);
    frame();
    EXPECT_EQ(count(k0::F_060093FA), 4u);
    EXPECT_EQ(count(k0::F_0600F0A8), 4u) << "the last hand-over of each drawing record";
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
