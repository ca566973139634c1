// The special fighter's computer-control task: its states, the end when the fighter goes, the story-event
// byte, the target counter and the order of steering, decisions and guard.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/st102/st102.h"
#include "st102_rig.h"

namespace {

constexpr uint32_t F = 0x060C1000u, B = 0x060C2000u, FOE = 0x060C3000u;

TEST(St102SpecialControl, States) {
    struct row {
        const char *name;
        uint16_t state, fighter_state, fighter_length;
        uint8_t story;
        int16_t counter;
        uint32_t target, nearest;
        std::vector<uint32_t> want;
        uint16_t state_after;
        bool cleared;  // the pad words
    };
    const uint32_t FREE = k0::F_060093FA, AE10 = st102::F_0609AE10;
    const row rows[] = {
        {"0, the fighter not running", 0, 0, 1, 0, 7, 0, 0, {}, 0, true},
        {"0, the fighter running: stand it up", 0, 1, 1, 0, 7, 0, 0, {game::F_0606C5F0}, 16, true},
        {"the fighter ending: freed at once", 16, 2, 1, 0, 7, 0, FOE, {FREE}, 49, false},
        {"the fighter's block gone", 0, 0, 0, 0, 7, 0, FOE, {FREE}, 49, false},
        {"gone under the story byte: freed still", 16, 3, 1, 1, 7, 0, FOE, {FREE}, 49, false},
        {"49 frees again", 49, 1, 1, 0, 7, 0, FOE, {FREE}, 49, true},
        {"story byte: nothing", 16, 1, 1, 1, 7, 0, FOE, {}, 16, false},
        {"16 counting, no target",
         16,
         1,
         1,
         0,
         7,
         0,
         FOE,
         {game::F_0606EA28, AE10, game::F_0606CBF8},
         16,
         true},
        {"16 counting, a target",
         16,
         1,
         1,
         0,
         7,
         FOE,
         FOE,
         {game::F_0606C70E, game::F_0606EA28, AE10, game::F_0606CBF8},
         16,
         true},
        {"16 counter out: a new target",
         16,
         1,
         1,
         0,
         0,
         0,
         FOE,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, AE10, game::F_0606CBF8},
         16,
         true},
        {"16 no opponent near: no decision, no guard", 16, 1, 1, 0, 7, 0, 0, {game::F_0606EA28}, 16, true},
        {"an unknown state", 20, 1, 1, 0, 7, 0, FOE, {}, 20, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st102_module};
        f.fill(F, F + 440, 0);
        f.fill(B, B + 36, 0);
        f.put16(B + 2, w.state);
        f.put32(B + 8, F);
        f.put16(B + 24, (uint16_t)w.counter);
        f.put32(B + 12, w.target);
        f.put16(F + 0, w.fighter_length);
        f.put16(F + 2, w.fighter_state);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(F + p, 0x1234);
        f.put32(F + act::VX, 0x55);
        f.put8(k0::STORY_EVENT, w.story);
        f.stub_ret(game::F_0606ECF2, FOE);
        f.stub_ret(k0::F_06012336, 0x1FFF);
        f.stub_ret(game::F_0606EA28, w.nearest);
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C70E, st102::F_0609AE10, game::F_0606CBF8, k0::F_060093FA})
            f.stub(a);
        for (int k = 12; k <= 14; ++k) f.c.r[k] = 0xA5A50000u + (uint32_t)k;
        f.c.r[4] = B;
        f.run(0x0609AD04);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.want);
        EXPECT_EQ(f.get16(B + 2), w.state_after);
        EXPECT_EQ(f.get16(F + act::HELD), w.cleared ? 0u : 0x1234u);
        EXPECT_EQ(f.get16(F + act::PRESSED), w.cleared ? 0u : 0x1234u);
        EXPECT_EQ(f.get16(F + act::CHANGED), w.cleared ? 0u : 0x1234u);
        for (const call_rec &c : f.calls) {
            const bool on_fighter =
                c.addr == game::F_0606C5F0 || c.addr == game::F_0606ECF2 || c.addr == game::F_0606EA28;
            if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_fighter ? F : B)) << gt_hex(c.addr);
            }
            if (c.addr == k0::F_060093FA || c.addr == game::F_0606CBF8) {
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
                EXPECT_EQ(gt_hex(c.r[14]), "A5A5000E");
            }
        }
        if (w.state_after == 16 && w.state == 0) {
            EXPECT_EQ(f.get8(F + act::ACTION), 16u);
            EXPECT_EQ(f.get8(F + act::MOTION), 2u);
            EXPECT_EQ(f.get32(F + act::VX), 0u);
            EXPECT_EQ(f.get16(B + 24), 0u);
        }
        if (w.counter == 0) {
            EXPECT_EQ(f.get16(B + 24), 0x4FFu) << "the mask 0x4FF";
            EXPECT_EQ(gt_hex(f.get32(B + 12)), gt_hex(FOE));
        } else if (w.state == 16 && !w.story && w.fighter_state < 2) {
            EXPECT_EQ(f.get16(B + 24), 6u);
        }
        if (w.nearest && got.size() > 1 && got.back() == game::F_0606CBF8) {
            EXPECT_EQ(gt_hex(f.get32(B + 16)), gt_hex(FOE));
        }
    }
}

}  // namespace
