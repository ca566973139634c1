// Heavy landings and the bounce of knocked-back actors, run from GAME.BIN's table with the action
// leaves live.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs four landing routines of knocked-back actors and checks their impact effects, the new
// action and the speeds left behind. A landing object prepares the actor at A and its parameter
// block at P, and replaces the effect routines with stubs that log their calls in order. Each test
// builds a fresh one, runs a routine on it and reads the log or the actor's memory.
constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t P = GT_SCRATCH + 0x200;
constexpr uint32_t REQUEST = 0x060978D0, SHAKE = 0x060978B0, DUST = 0x0607862C, SOUND = 0x060082B4,
                   SHAKE_START = 0x0606F06C;

// The stubs capture this, so an object must stay where it was built and not be copied or moved.
struct landing {
    guest_fixture f{&game_module};
    std::vector<uint32_t> order;  // dust request, sound id, shake record
    uint32_t strength = 0;
    landing(int32_t weight, uint8_t kind) {
        f.stub(DUST, [this](sh2_ctx &c) { order.push_back(c.r[4]); });
        f.stub(SOUND, [this](sh2_ctx &c) { order.push_back(c.r[4]); });
        f.stub(SHAKE_START, [this](sh2_ctx &c) {
            order.push_back(c.r[4]);
            strength = c.r[5];
            EXPECT_EQ(c.r[6], 16u);
        });
        // Signed division of R1 by R0 with the quotient in R0, truncating toward zero; a zero
        // divisor gives 0 here instead of stopping the test.
        f.stub(0x0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        // The fill must come before the fields below, which it would overwrite. Its 0x22 bytes
        // later show which longwords a routine left alone.
        f.fill(A, A + 440, 0x22);
        f.put32(A + 208, P);
        f.put32(P + 32, (uint32_t)weight);
        f.put8(A + 186, kind);
        // An odd value, so the rounding shows: halved toward zero it is -0x18000, where an
        // arithmetic shift would give -0x18001.
        f.put32(A + 136, 0xFFFCFFFF);  // -0x30001
        f.put32(A + 140, 0x00050000);
        f.c.r[4] = A;
    }
};

// Dust and sound start above weight 10, the shake above 150. Strength fits weight / 64 truncated
// (151 gives 2, 320 gives 5), but weight / 128 for 0x0606C078 (1 and 2). Kinds 51, 52, 55 and 57
// sound 55, the other kinds here 39. 0x0606C15E has no impact even at 320.
TEST(HeavyLandings, ImpactByWeightAndKind) {
    struct {
        uint32_t entry;
        int32_t weight;
        uint8_t kind;
        int sound;  // -1: no dust, no sound
        int shake;  // -1: none
    } rows[] = {
        {0x0606BF8C, 10, 0, -1, -1},   {0x0606BF8C, 11, 0, 39, -1},  {0x0606BF8C, 150, 57, 55, -1},
        {0x0606BF8C, 151, 51, 55, 2},  {0x0606C182, 151, 52, 55, 2}, {0x0606C078, 151, 55, 55, 1},
        {0x0606C078, 320, 53, 39, 2},  {0x0606C182, 320, 54, 39, 5}, {0x0606BF8C, 320, 56, 39, 5},
        {0x0606C15E, 320, 51, -1, -1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry) + " weight " + std::to_string(r.weight) + " kind " +
                     std::to_string(r.kind));
        landing l(r.weight, r.kind);
        l.f.run(r.entry);
        std::vector<uint32_t> want;
        if (r.sound >= 0) want = {REQUEST, (uint32_t)r.sound};
        if (r.shake >= 0) want.push_back(SHAKE);
        EXPECT_EQ(l.order, want) << "dust, then the sound, then the shake";
        if (r.shake >= 0) {
            EXPECT_EQ(l.strength, (uint32_t)r.shake);
        }
    }
}

TEST(HeavyLandings, ActionsAndSpeeds) {
    struct {
        uint32_t entry;
        uint8_t action, mode;
        bool bounce;
    } rows[] = {{0x0606BF8C, 112, 14, true},
                {0x0606C078, 101, 15, false},
                {0x0606C15E, 107, 16, false},
                {0x0606C182, 114, 17, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        // Weight 0 is below both limits, so no effect is requested and the actor's own record is
        // the whole range that may change.
        landing l(0, 0);
        l.f.run(r.entry);
        EXPECT_EQ(l.f.get8(A + 86), r.action);
        EXPECT_EQ(l.f.get8(A + 263), r.mode);
        EXPECT_EQ(l.f.get8(A + 272), 0u);
        EXPECT_EQ(l.f.get16(A + 84), 0xFFFFu);
        if (r.bounce) {
            EXPECT_EQ(gt_hex(l.f.get32(A + 136)), gt_hex(0xFFFE8000u)) << "halved toward zero";
            // 0x50000 / 3 truncates to 0x1AAAA, and its negative is 0xFFFE5556.
            EXPECT_EQ(gt_hex(l.f.get32(A + 140)), gt_hex(0xFFFE5556u)) << "a third, turned up";
            EXPECT_EQ(l.f.get32(A + 212), 0u);
            for (uint32_t off : {144u, 148u, 152u}) EXPECT_EQ(l.f.get32(A + off), 0x22222222u) << "+" << off;
        } else {
            for (uint32_t off = 136; off < 160; off += 4) EXPECT_EQ(l.f.get32(A + off), 0u) << "+" << off;
            EXPECT_EQ(l.f.get32(A + 212), 0x22222222u);
        }
        l.f.expect_ram_only({{A, A + 440}});
    }
}

// Weight 11 is the lightest that raises dust without a shake. The 0x44 fill proves that the
// request is filled field by field: +0 and the halfword at +44, between two copied ones, keep it.
TEST(HeavyLandings, TheRequestFromTheActor) {
    landing l(11, 0);
    l.f.fill(REQUEST, REQUEST + 64, 0x44);
    l.f.put32(A + 124, 0x01000000);
    l.f.put32(A + 128, 0x00A00000);
    l.f.put32(A + 132, 0x00600000);
    l.f.put16(A + 164, 0x0180);
    l.f.put16(A + 174, 0x0007);
    l.f.put8(A + 187, 1);
    l.f.run(0x0606C078);
    EXPECT_EQ(l.f.get32(REQUEST + 4), 0x01000000u);
    EXPECT_EQ(l.f.get32(REQUEST + 8), 0x00A00000u);
    EXPECT_EQ(l.f.get32(REQUEST + 12), 0x00600000u);
    EXPECT_EQ(l.f.get16(REQUEST + 42), 0x0180u);
    EXPECT_EQ(l.f.get16(REQUEST + 46), 0x0007u);
    EXPECT_EQ(l.f.get8(REQUEST + 55), 1u);
    EXPECT_EQ(l.f.get32(REQUEST + 0), 0x44444444u);
    EXPECT_EQ(l.f.get16(REQUEST + 44), 0x4444u);
}

}  // namespace
