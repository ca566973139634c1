// VS.BIN's actor services run from its own table: the set-up blocks on a dirty record with the
// registers they leave, the gauge formulas, the setters' shared tails, the heavy landings, the pad
// buffer, the slide step's halves, the camera point tail, the list-B appender's second entry and the
// status save's push chain.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "guest/common/records.h"
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, PARAMS = GT_SCRATCH + 0x800, CAMERA = 0x060E1D58u;

void kernel_arith(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

// Pushes the frame words (top first) an inner entry expects, runs it and checks that it popped them
// all and returned to the frame's PR.
void run_in_frame(guest_fixture &f, uint32_t entry, const std::vector<uint32_t> &top_first) {
    for (auto it = top_first.rbegin(); it != top_first.rend(); ++it) f.push_arg(*it);
    EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP)) << "the frame is released";
}

TEST(VsActorServices, SetUpBlocksOnADirtyRecord) {
    struct row {
        uint32_t entry, block, lo, hi;
        std::set<uint32_t> kept;                     // record offsets in [lo, hi) left as they were
        std::vector<std::pair<int, uint32_t>> regs;  // registers left
    };
    const row rows[] = {
        {0x0606DDF4, 0, 8, 16, {}, {{3, 0}}},
        {0x0606DDFC, 76, 76, 100, {86, 99}, {{0, 0}, {5, 0}}},
        {0x0606DE32, 100, 100, 117, {}, {{0, 0}, {5, 0}}},
        {0x0606DE54,
         120,
         120,
         190,
         {124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135},
         {{3, 0}, {5, 0}, {6, 0x100}}},
        {0x0606DEB0, 196, 196, 286, {254, 255}, {{5, 0}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        guest_fixture f{&vs_module};
        f.fill(A, A + 440, 0xA5);
        f.c.r[4] = A + r.block;
        f.run(r.entry);
        f.expect_ram_only({{A + r.lo, A + r.hi}});
        for (uint32_t off = r.lo; off < r.hi; ++off) {
            uint32_t want = r.kept.count(off) ? 0xA5 : 0;
            if (off == 170 || off == 172) want = 0x01;
            EXPECT_EQ(f.get8(A + off), want) << "+" << off;
        }
        std::set<int> changed;
        for (auto [n, v] : r.regs) {
            EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(v)) << "R" << n;
            changed.insert(n);
        }
        for (int n = 0; n < 8; ++n)
            if (n != 4 && !changed.count(n)) {
                EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(GT_CANARY + n)) << "R" << n;
            }
    }
}

TEST(VsActorServices, GaugeFormulasUseTheLowBytes) {
    struct row {
        uint32_t entry, r4, r5, r6, r0, left3, left4, left5;
    };
    const row rows[] = {
        {0x0606DDD0, 0x1FF, 0x102, 0, 2590, 255, 2550, 0x102},
        {0x0606DDD0, 3, 7, 0, 170, 3, 30, 7},
        {0x0606DDE8, 0x1FF, 0x102, 0x303, 260, GT_CANARY + 3, 0xFF, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry) + " " + std::to_string(r.r0));
        guest_fixture f{&vs_module};
        f.c.r[4] = r.r4;
        f.c.r[5] = r.r5;
        f.c.r[6] = r.r6;
        f.run(r.entry);
        EXPECT_EQ(f.c.r[0], r.r0);
        EXPECT_EQ(gt_hex(f.c.r[3]), gt_hex(r.left3));
        EXPECT_EQ(f.c.r[4], r.left4);
        EXPECT_EQ(f.c.r[5], r.left5);
        f.expect_ram_only({});
    }
}

// The shared tails inside a setter's frame (R14 and PR pushed, R14 = the actor, R0 = 263), and the
// facing's tail.
TEST(VsActorServices, SetterTailsStoreAndPopTheFrame) {
    struct row {
        uint32_t entry, r2, r3, r4;
        uint8_t mode, work;
        uint32_t carry;
    };
    const row rows[] = {
        {0x0606D044, 9, 9, 0x5A, 0xEE, 0x5A, 0x5A},  // +272 and +212 from R4
        {0x0606D66E, 9, 1, 0, 9, 1, 0xEEEEEEEE},     // the mode R2 and +272 = R3
        {0x0606D6DE, 9, 1, 0, 0xEE, 1, 0xEEEEEEEE},  // +272 = R3 alone
    };
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        guest_fixture f{&vs_module};
        f.fill(A, A + 320, 0xEE);
        f.c.r[14] = A;
        f.c.r[0] = 263;
        f.c.r[2] = r.r2;
        f.c.r[3] = r.r3;
        f.c.r[4] = r.r4;
        run_in_frame(f, r.entry, {SH2_SENTINEL_PR, GT_CANARY + 14});
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(GT_CANARY + 14)) << "R14 popped";
        EXPECT_EQ(f.get8(A + 263), r.mode);
        EXPECT_EQ(f.get8(A + 272), r.work);
        EXPECT_EQ(gt_hex(f.get32(A + 212)), gt_hex(r.carry));
    }
    guest_fixture f{&vs_module};
    f.c.r[4] = A;
    f.c.r[0] = 187;
    f.run(0x0606D782);
    EXPECT_EQ(f.get8(A + 187), 1u);
    EXPECT_EQ(f.c.r[3], 1u);
    f.expect_ram_only({{A + 187, A + 188}});
}

// The impact setters by the weight of the kind: the landing effect and its sound above 10, the shake
// (weight / 64 or / 128 for 16 frames) above 150; the bounce halves the forward speed and turns a
// third of the height speed. 0606D2BC enters the heavy landing at its sound.
TEST(VsActorServices, HeavyLandingsByWeight) {
    struct row {
        uint32_t entry;
        int32_t weight;
        bool effect;
        int shake;  // -1: none
        uint8_t action, mode;
    };
    const row rows[] = {
        {0x0606D084, 10, false, -1, 112, 14}, {0x0606D084, 11, true, -1, 112, 14},
        {0x0606D084, 150, true, -1, 112, 14}, {0x0606D084, 151, true, 2, 112, 14},
        {0x0606D170, 151, true, 1, 101, 15},  {0x0606D27A, 151, true, 2, 114, 17},
        {0x0606D27A, 10, false, -1, 114, 17},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry) + " weight " + std::to_string(r.weight));
        guest_fixture f{&vs_module};
        kernel_arith(f);
        int effects = 0, shake = -1;
        std::vector<uint32_t> sounds;
        f.stub(vs::F_06079724, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(vs::SPAWN_REQUEST));
            // The request carries the actor's place, scale, facing and draw bias.
            EXPECT_EQ(f.get32(c.r[4] + 4), 0x00120000u);
            EXPECT_EQ(f.get32(c.r[4] + 8), 0x00340000u);
            EXPECT_EQ(f.get32(c.r[4] + 12), 0x00560000u);
            EXPECT_EQ(f.get16(c.r[4] + 42), 0x0180u);
            EXPECT_EQ(f.get8(c.r[4] + 55), 1u);
            EXPECT_EQ(f.get16(c.r[4] + 46), 0x0022u);
            ++effects;
        });
        f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        f.stub(vs::F_06070164, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(vs::SHAKE));
            EXPECT_EQ(c.r[6], 16u);
            EXPECT_EQ(gt_hex(c.pr), gt_hex(r.entry + 20)) << "after the effect and its sound";
            shake = (int)c.r[5];
        });
        f.put32(A + act::X, 0x00120000u);
        f.put32(A + act::HEIGHT, 0x00340000u);
        f.put32(A + act::DEPTH, 0x00560000u);
        f.put16(A + act::SCALE, 0x0180u);
        f.put8(A + act::FACING, 1);
        f.put16(A + act::DEPTH_BIAS, 0x0022u);
        f.put32(A + act::CARRY, 0x12345678u);
        f.put32(A + 208, PARAMS);
        f.put32(PARAMS + 32, (uint32_t)r.weight);
        f.put32(A + 136, 0xFFFFFFFDu);
        f.put32(A + 140, 7);
        f.put8(A + 283, 0x77);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(effects, r.effect ? 1 : 0);
        EXPECT_EQ(sounds, r.effect ? std::vector<uint32_t>{39} : std::vector<uint32_t>{});
        EXPECT_EQ(shake, r.shake);
        EXPECT_EQ(f.get8(A + 86), r.action);
        EXPECT_EQ(f.get8(A + 263), r.mode);
        EXPECT_EQ(f.get16(A + 84), 0xFFFFu) << "the action reset";
        EXPECT_EQ(f.get8(A + 283), 0x77u) << "+283 is left by the reset";
        if (r.entry == 0x0606D084) {
            EXPECT_EQ(f.get32(A + act::CARRY), 0u) << "the bounce drops the carried speed";
            EXPECT_EQ((int32_t)f.get32(A + 136), -1) << "-3 halved toward zero";
            EXPECT_EQ((int32_t)f.get32(A + 140), -2) << "-7 / 3 toward zero";
        } else {
            EXPECT_EQ(f.get32(A + 136), 0u) << "speeds cleared";
        }
    }
    guest_fixture f{&vs_module};
    kernel_arith(f);
    std::vector<uint32_t> sounds;
    f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    f.stub(vs::F_06079724);
    f.put32(A + 208, PARAMS);
    f.put32(PARAMS + 32, 5);
    f.put8(A + 186, 52);
    f.c.r[14] = A;
    run_in_frame(f, 0x0606D2BC, {SH2_SENTINEL_PR, GT_CANARY + 14});
    EXPECT_EQ(sounds, std::vector<uint32_t>{55}) << "the sound of kind 52, whatever the weight";
    EXPECT_EQ(f.get8(A + 86), 114u);
    EXPECT_EQ(f.get8(A + 263), 17u);
}

// The pad buffer by the delay +240: a press latched while it counts down, replayed when it reaches 1,
// the latches emptied at 0, nothing more when negative.
TEST(VsActorServices, PadBufferByDelay) {
    struct row {
        const char *name;
        int16_t delay;
        uint16_t pressed, latched;
        int16_t delay_after;
        uint16_t pressed_after, latched_after;
    };
    const row rows[] = {
        {"3 latches", 3, 0x0400, 0, 2, 0x0400, 0x0400},
        {"2 keeps the latch", 2, 0, 0x0400, 1, 0, 0x0400},
        {"1 replays", 1, 0x0010, 0x0400, 0, 0x0400, 0x0400},
        {"1 with nothing latched", 1, 0x0010, 0, 0, 0, 0},
        {"0 empties", 0, 0x0010, 0x0400, 0, 0x0010, 0},
        {"negative", -1, 0x0010, 0x0400, -1, 0x0010, 0x0400},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&vs_module};
        f.stub(k0::F_06007D22, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 1u);
            const uint32_t to = f.get32(c.r[15]);
            EXPECT_EQ(gt_hex(to), gt_hex(A + 416));
            f.put16(to + 4, r.pressed);
            f.put16(to + 6, r.pressed);
        });
        f.put8(A + 264, 1);
        f.put16(A + 240, (uint16_t)r.delay);
        f.put16(A + 428, r.latched);
        f.put16(A + 430, r.latched);
        f.c.r[4] = A;
        f.run(0x0606DF9E);
        EXPECT_EQ((int16_t)f.get16(A + 240), r.delay_after);
        EXPECT_EQ(f.get16(A + 420), r.pressed_after);
        EXPECT_EQ(f.get16(A + 422), r.pressed_after);
        EXPECT_EQ(f.get16(A + 428), r.latched_after);
    }
}

// The slide step over three frames, the second momentum alone through its own entry (PR pushed,
// R0 = 220, R5 = 0x10000), and the capture at the speed limit.
TEST(VsActorServices, MomentumStepsAndCapture) {
    {
        guest_fixture f{&vs_module};
        kernel_arith(f);
        f.put32(A + 212, 0x18000);
        std::vector<uint32_t> moves;
        for (int k = 0; k < 4; ++k) {
            const uint32_t x = f.get32(A + 124);
            f.c.r[4] = A;
            f.run(0x0606E06C);
            moves.push_back(f.get32(A + 124) - x);
        }
        EXPECT_EQ(moves, (std::vector<uint32_t>{0x18000, 0x15000, 0x12000, 0}));
        EXPECT_EQ(f.get32(A + 212), 0xF000u);
    }
    {
        guest_fixture f{&vs_module};
        kernel_arith(f);
        f.put32(A + 212, 0x50000);  // left alone by the second half
        f.put32(A + 220, 0x20000);
        f.c.r[4] = A;
        f.c.r[0] = 220;
        f.c.r[5] = 0x10000;
        run_in_frame(f, 0x0606E0E0, {SH2_SENTINEL_PR});
        EXPECT_EQ(f.get32(A + 124), 0x20000u);
        EXPECT_EQ(f.get32(A + 220), 0x16000u);
        EXPECT_EQ(f.get32(A + 212), 0x50000u);
    }
    for (auto [speed, taken] : {std::pair{0x100000u, true}, {0x100001u, false}, {0xFFF00000u, true}}) {
        SCOPED_TRACE(gt_hex(speed));
        guest_fixture f{&vs_module};
        kernel_arith(f);
        f.put32(A + 136, speed);
        f.put8(A + 187, 1);
        f.put32(A + 212, 0x8000);
        f.c.r[4] = A;
        f.run(0x0606D726);
        EXPECT_EQ(gt_hex(f.get32(A + 212)), gt_hex(taken ? 0u - speed : 0x8000u));
    }
}

// The camera keeping's tail: the count R3 stored, then the actor's own point after it.
TEST(VsActorServices, CameraTailAddsTheOwnPoint) {
    guest_fixture f{&vs_module};
    f.put8(CAMERA, 7);
    f.put32(A + 124, 0x123456);
    f.put32(A + 128, 0x654321);
    f.put32(A + 132, 0x600000);
    f.c.r[4] = A;
    f.c.r[5] = CAMERA;
    f.c.r[0] = 124;
    f.c.r[3] = 3;
    run_in_frame(f, 0x0606E338, {0, GT_CANARY + 14});  // the local word, then R14
    EXPECT_EQ(f.get8(CAMERA), 4u);
    EXPECT_EQ(f.get32(CAMERA + 4 + 12), 0x123456u);
    EXPECT_EQ(f.get32(CAMERA + 132 + 12), 0x654321u);
    EXPECT_EQ(f.get32(CAMERA + 260 + 12), 0x600000u);
    f.expect_ram_only({{CAMERA, CAMERA + 1},
                       {CAMERA + 16, CAMERA + 20},
                       {CAMERA + 144, CAMERA + 148},
                       {CAMERA + 272, CAMERA + 276}});
}

// The list-B appender at its head and at its second entry (R14 and R13 pushed by the caller): the same
// entry, and a full list keeps rewriting slot 65.
TEST(VsActorServices, ListBAppenderEntriesAndAFullList) {
    constexpr uint32_t REQ = GT_SCRATCH + 0x600;
    for (auto [entry, count] : {std::pair{0x0606F430u, 3u}, {0x0606F434u, 3u}, {0x0606F430u, 65u}}) {
        SCOPED_TRACE(gt_hex(entry) + " count " + std::to_string(count));
        guest_fixture f{&vs_module};
        kernel_arith(f);
        f.put8(vs::BOX_COUNTS + 1, count);
        f.put32(A + 124, 0x640000);
        f.put16(A + 164, 0x100);
        f.put16(A + 166, 0x100);
        f.put16(A + 168, 0x100);
        f.put16(REQ + 6, 0xFFFF);  // x offset -1 pixel at facing 0
        f.put16(REQ + 12, 4);
        f.put8(REQ + 4, 9);
        f.c.r[4] = A;
        f.c.r[5] = REQ;
        if (entry == 0x0606F434u) {
            f.push_arg(GT_CANARY + 14);
            f.push_arg(GT_CANARY + 13);
            EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        } else {
            f.run(entry);
        }
        const uint32_t e = vs::BOXES_2 + 20 * (count > 65 ? 65 : count);
        EXPECT_EQ(gt_hex(f.get32(e)), gt_hex(A));
        EXPECT_EQ(f.get8(e + 4), 9u);
        EXPECT_EQ((int16_t)f.get16(e + 6), 99);
        EXPECT_EQ(f.get16(e + 12), 4u);
        EXPECT_EQ(f.get8(vs::BOX_COUNTS + 1), count >= 65 ? 65u : count + 1);
    }
}

// The status save from its head and from each step of its push chain: the same record written.
TEST(VsActorServices, StatusSavePushChain) {
    constexpr uint32_t REC = 0x0601DC48u + 36 * 2;
    for (uint32_t entry : {0x0607045Cu, 0x06070462u, 0x06070464u, 0x06070466u, 0x06070468u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f{&vs_module};
        kernel_arith(f);
        f.stub_ret(vs::F_060703DA, 4096);
        f.put8(A + 258, 2);
        f.put16(A + 254, 30);
        f.put8(A + 265, 12);
        f.put32(A + 232, 777);
        f.put16(A + 242, 40);
        f.put16(A + 244, 100);
        f.put16(A + 246, 5);
        f.put16(A + 248, 20);
        const int pushed = entry == 0x0607045Cu ? 0 : (int)(entry - 0x06070462u) / 2 + 1;
        if (pushed) {
            for (int k = 0; k < pushed; ++k) f.push_arg(GT_CANARY + 14 - k);
            f.c.r[14] = A;
            f.c.r[0] = 258;
            EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
            for (int n = 11; n <= 14; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(GT_CANARY + n)) << "R" << n;
        } else {
            f.c.r[4] = A;
            f.run(entry);
        }
        EXPECT_EQ(f.get16(A + 254), 40u);
        EXPECT_EQ(f.get16(REC + 12), 40u);
        EXPECT_EQ(f.get8(REC + 14), 12u);
        EXPECT_EQ(f.get32(REC), 777u);
        EXPECT_EQ(f.get16(REC + 4), 100u) << "the whole gap refilled";
        EXPECT_EQ(f.get16(REC + 8), 20u);
    }
}

// The appenders' centre X and half extent: the whole X truncated toward zero, the offset scaled and
// mirrored by the facing; the mirrored-owner entries of lists B and D subtract whatever the facing, and
// list E's second part goes on from the height product in MACL.
TEST(VsActorServices, AppenderCentresAndMirroredEntries) {
    constexpr uint32_t REQ = GT_SCRATCH + 0x600;
    struct row {
        const char *name;
        uint32_t entry, list;
        uint32_t x;
        uint8_t facing;
        uint16_t offset, scale, half;
        int16_t centre, half_after;
    };
    const row rows[] = {
        {"x 100.5, facing 0", 0x0606F5F0, 0, 0x648000, 0, 10, 0x180, 4, 115, 6},
        {"x 100.5, facing 1", 0x0606F5F0, 0, 0x648000, 1, 10, 0x180, 4, 85, 6},
        {"offset -3 facing 1", 0x0606F5F0, 0, 0, 1, 0xFFFD, 0x100, 4, 3, 4},
        {"x -1.5", 0x0606F5F0, 0, 0xFFFE8000, 0, 0, 0x100, 4, -1, 4},
        {"scale 0x080", 0x0606F5F0, 0, 0, 0, 0, 0x080, 5, 0, 2},
        {"list B mirrored entry", 0x0606F474, 1, 0x648000, 0, 10, 0x180, 4, 85, 6},
        {"list D mirrored entry", 0x0606F9C2, 3, 0x648000, 0, 10, 0x180, 4, 85, 6},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&vs_module};
        kernel_arith(f);
        f.put8(vs::BOX_COUNTS + r.list, 2);
        f.put32(A + 124, r.x);
        for (uint32_t off : {164u, 166u, 168u}) f.put16(A + off, r.scale);
        f.put8(A + 187, r.facing);
        f.put16(REQ + 6, r.offset);
        f.put16(REQ + 12, r.half);
        f.c.r[4] = A;
        f.c.r[5] = REQ;
        const uint32_t first = vs::BOXES_1 + 0x528 * r.list, e = first + 40;
        if (r.entry == 0x0606F5F0) {
            f.run(r.entry);
        } else {
            f.c.r[0] = 124;
            f.c.r[1] = r.x;
            f.c.r[2] = k0::F_0601B6A0;
            f.c.r[3] = 10;
            f.c.r[6] = vs::BOX_COUNTS + r.list;
            f.c.r[7] = first;
            f.c.r[13] = 0x10000;
            f.c.r[14] = 0x100;
            run_in_frame(f, r.entry,
                         {0x1234, SH2_SENTINEL_PR, GT_CANARY + 8, GT_CANARY + 13, GT_CANARY + 14});
            EXPECT_EQ(f.c.macl, 0x1234u);
        }
        EXPECT_EQ((int16_t)f.get16(e + 6), r.centre);
        EXPECT_EQ((int16_t)f.get16(e + 12), r.half_after);
        EXPECT_EQ(f.get8(vs::BOX_COUNTS + r.list), 3u);
    }
    guest_fixture f{&vs_module};
    kernel_arith(f);
    const uint32_t e = vs::BOXES_5 + 24 * 4;
    f.put8(vs::BOX_COUNTS + 4, 4);
    for (uint32_t off : {164u, 166u, 168u}) f.put16(A + off, 0x200);
    const uint16_t words[] = {3, 5, 7, 9, 11};  // request +14 .. +22
    for (uint32_t k = 0; k < 5; ++k) f.put16(REQ + 14 + 2 * k, words[k]);
    f.c.r[4] = A;
    f.c.r[5] = REQ;
    f.c.macl = 3 * 0x200;
    f.c.r[2] = k0::F_0601B6A0;
    f.c.r[3] = e;
    f.c.r[6] = vs::BOX_COUNTS + 4;
    f.c.r[7] = vs::BOXES_5;
    f.c.r[13] = 0x10000;
    f.c.r[14] = 0x100;
    run_in_frame(f, 0x0606F364, {0x1234, SH2_SENTINEL_PR, GT_CANARY + 8, GT_CANARY + 13, GT_CANARY + 14});
    for (uint32_t k = 0; k < 5; ++k) EXPECT_EQ(f.get16(e + 14 + 2 * k), 2u * words[k]) << "+" << 14 + 2 * k;
    EXPECT_EQ(f.get8(vs::BOX_COUNTS + 4), 5u);
    f.expect_ram_only({{e + 14, e + 24}, {vs::BOX_COUNTS + 4, vs::BOX_COUNTS + 5}});
}

// The nearest player search's inner entry: the candidate of slot 0 completed against the starting best,
// then slot 1 (the searcher) skipped and slot 2 compared; a tie keeps the lower slot.
TEST(VsActorServices, NearestPlayerFromItsInnerEntry) {
    constexpr uint32_t C0 = GT_SCRATCH + 0x200, P2 = GT_SCRATCH + 0x400;
    struct row {
        const char *name;
        uint32_t p2_x, p2_y;
        int8_t slot2;
        int16_t p2_points;
        uint32_t best;
        uint8_t p2_team = 0;
    };
    const row rows[] = {
        {"a tie keeps slot 0", 0x30000, 0x10000, 0, 0, C0},
        {"slot 2 nearer", 0x20000, 0x10000, 0, 0, P2},
        {"slot 2 nearer in x, further in height", 0x20000, 0x30000, 0, 0, C0},
        {"slot 2 computer-controlled", 0x20000, 0x10000, -1, 0, C0},
        {"slot 2 down in action 120", 0x20000, 0x10000, 0, -1, C0},
        {"slot 2 of no team", 0x20000, 0x10000, 0, 0, C0, 255},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&vs_module};
        kernel_arith(f);
        f.put32(0x0601DE48, C0);
        f.put32(0x0601DE4C, A);
        f.put32(0x0601DE50, P2);
        f.put8(k0::STORY_PARTY + 2, (uint8_t)r.slot2);
        f.put32(P2 + 124, r.p2_x);
        f.put32(P2 + 128, r.p2_y);
        f.put16(P2 + 242, (uint16_t)r.p2_points);
        f.put8(P2 + 86, 120);
        f.put8(P2 + 262, r.p2_team);
        f.put32(P2 + 132, 0x20000);
        f.c.r[0] = 0x20000;
        f.c.r[8] = 0x30000;
        f.c.r[12] = A;
        f.c.r[13] = k0::F_0601BBBC;
        f.c.r[14] = C0;
        std::vector<uint32_t> frame = {0, 0x10000, 0x2AAA0000, 0x2AAA0000, 0x2AAA0000, 0, SH2_SENTINEL_PR};
        for (int n = 8; n <= 14; ++n) frame.push_back(GT_CANARY + n);
        run_in_frame(f, 0x0606FDA0, frame);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.best));
        for (int n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(GT_CANARY + n)) << "R" << n;
    }
}

// The frame timer by the frame's length: 255 holds, 0 is left at once, 3 lasts three steps, a last
// frame of length 1 wraps to frame 0 with the end flag one step after it began.
TEST(VsActorServices, FrameTimerByLength) {
    struct row {
        const char *name;
        uint8_t length, last;
        int16_t timer;
        int steps;
        int16_t timer_after;
        uint8_t frame_after, end_after;
    };
    const row rows[] = {
        {"hold", 255, 0, 0, 3, 3, 4, 0},
        {"length 0", 0, 0, 0, 1, 0, 5, 0},
        {"length 3, three steps", 3, 0, -1, 3, 2, 4, 0},
        {"length 3, fourth step", 3, 0, -1, 4, 0, 5, 0},
        {"last frame of length 1", 1, 0x80, 0, 1, 0, 0, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&vs_module};
        f.put16(A + 84, (uint16_t)r.timer);
        f.put8(A + 87, 4);
        f.put8(A + 89, r.last);
        f.put8(A + 92, r.length);
        for (int k = 0; k < r.steps; ++k) {
            f.c.r[4] = A + 76;
            f.run(0x0606E766);
        }
        EXPECT_EQ((int16_t)f.get16(A + 84), r.timer_after);
        EXPECT_EQ(f.get8(A + 87), r.frame_after);
        EXPECT_EQ(f.get8(A + 88), r.end_after);
    }
}

// The frame decode: the record of action 130 (an unsigned index), its sound requested only when it
// changes (sound 0 too), the fields copied.
TEST(VsActorServices, FrameDecodeAndItsSound) {
    constexpr uint32_t TABLE = GT_SCRATCH + 0x1000, REC = TABLE + 0x300;
    guest_fixture f{&vs_module};
    std::vector<uint32_t> sounds;
    f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    f.put32(A + 76, TABLE);
    f.put16(TABLE + 2 * 130, 0x300 - 12);
    f.put8(A + 86, 130);
    f.put8(A + 87, 1);
    f.put_bytes(REC, {0x93, 0x44, 7, 3, 0x9C, 0xFE, 2, 0xFD, 0xFF, 0xF0, 0x00, 0x10});
    for (int k = 0; k < 2; ++k) {
        f.c.r[4] = A + 76;
        f.run(0x0606E7D6);
    }
    EXPECT_EQ(sounds, std::vector<uint32_t>{0x9C}) << "the same sound twice is requested once";
    EXPECT_EQ(f.get8(A + 94), 0x9Cu);
    const std::vector<uint8_t> want = {0x80, 0x10, 7, 3, 0, 0x03, 0xFE, 2, 0xFD, 0x44};  // +89 .. +98
    EXPECT_EQ(f.get_bytes(A + 89, 4), std::vector<uint8_t>(want.begin(), want.begin() + 4));
    EXPECT_EQ(f.get8(A + 93), 3u);
    EXPECT_EQ(f.get8(A + 95), 0xFEu);
    EXPECT_EQ(f.get8(A + 96), 2u);
    EXPECT_EQ(f.get8(A + 97), 0xFDu);
    EXPECT_EQ(f.get8(A + 98), 0x44u);
    EXPECT_EQ(f.get16(A + 80), 0xFFF0u);
    EXPECT_EQ(f.get16(A + 82), 0x10u);
    f.put8(REC + 4, 0);
    f.c.r[4] = A + 76;
    f.run(0x0606E7D6);
    EXPECT_EQ(sounds, (std::vector<uint32_t>{0x9C, 0})) << "back to sound 0 requests 0";
    EXPECT_EQ(f.get8(A + 94), 0u);
}

// The screen placement: the shake only at y >= 0, the depth clamped at -255, the scales below -1024
// replaced, a priority base of 256 or more either way kept, the one-frame offsets used once.
TEST(VsActorServices, ScreenPlacementEdges) {
    struct row {
        const char *name;
        int32_t y, z;
        int16_t base, xscale;
        int8_t dx;
        int16_t sx, sy, scale, priority;
        int32_t depth;
    };
    // Projections: x / 65536 (whole units), scales by the scale word itself, the depth term 7.
    const row rows[] = {
        {"on the floor, shaken", 0, 0, 0, 0x100, 0, 160 + 10, 112 + 22, 0x100, 7, 0},
        {"airborne, not shaken", -1, 0, 0, 0x100, 0, 160 + 10, 112 + 19, 0x100, 7, 0},
        {"depth -300", 0, -300 * 65536, 0, 0x100, 0, 170, 134, 0x100, 7, -255},
        {"base 300", 0, 0, 300, 0x100, 0, 170, 134, 0x100, 300, 0},
        {"base -256", 0, 0, -256, 0x100, 0, 170, 134, 0x100, -256, 0},
        {"scale -2000", 0, 0, 0, -2000, 0, 160 + 10, 134, 0x7FFF, 7, 0},
        {"scale -1024", 0, 0, 0, -1024, 0, 160 + 10, 134, -1024, 7, 0},
        {"offset byte", 0, 0, 0, 0x100, 2, 172, 134, 0x100, 7, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&vs_module};
        kernel_arith(f);
        std::vector<int32_t> depths;
        f.stub(vs::F_060D2054, [&](sh2_ctx &c) {
            if (c.r[4] == 0x2000000u) {
                c.r[0] = 7;
                return;
            }
            depths.push_back((int32_t)c.r[5]);
            c.r[0] = (uint32_t)((int32_t)c.r[4] >> 16);
        });
        f.stub(vs::F_060D2008, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        f.put32(0x060E1F0C, 0xFFFE0000u);  // shake -2.0
        f.put32(CAMERA + 392, 0xFFEC0000u);
        f.put32(A + 124, 10 << 16);
        f.put32(A + 128, (uint32_t)r.y);
        f.put32(A + 132, (uint32_t)r.z);
        f.put16(A + 166, (uint16_t)r.xscale);
        f.put16(A + 168, 0x100);
        f.put16(A + 174, (uint16_t)r.base);
        f.put8(A + 188, (uint8_t)r.dx);
        f.put16(A + 80, 0);
        f.c.r[4] = A + 16;
        f.c.r[5] = A + 120;
        f.c.r[6] = A + 76;
        f.run(0x0606E3B4);
        EXPECT_EQ((int16_t)f.get16(A + 28), r.sx);
        EXPECT_EQ((int16_t)f.get16(A + 30), r.sy);
        EXPECT_EQ((int16_t)f.get16(A + 32), r.scale);
        EXPECT_EQ((int16_t)f.get16(A + 44), r.priority);
        EXPECT_EQ(f.get8(A + 188), 0u);
        ASSERT_FALSE(depths.empty());
        EXPECT_EQ(depths[0], r.depth);
    }
}

// The gauge spends: half the cost (toward zero) against the gauge; the first gauge floored at 0, the
// second not, its points awarded; a fighter of kind 85 earns nothing; a rise from level 255 wraps.
TEST(VsActorServices, GaugeSpendsAndLevels) {
    struct row {
        const char *name;
        uint32_t entry;
        int16_t gauge, cost;
        uint32_t r0;
        int16_t after;
    };
    const row rows[] = {
        {"first: cost 0, gauge 0", 0x0606E4C4, 0, 0, 1, 0},
        {"first: cost 0, gauge 1", 0x0606E4C4, 1, 0, 0, 1},
        {"first: 15 from 10", 0x0606E4C4, 10, 15, 0, 0},
        {"first: -3 halves to -1", 0x0606E4C4, 0, -3, 0, 3},
        {"second: cost 0, gauge 0", 0x0606E520, 0, 0, 1, 0},
        {"second: 15 from 10", 0x0606E520, 10, 15, 0, -5},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&vs_module};
        kernel_arith(f);
        f.random_script({7});
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        std::vector<uint32_t> awards;
        f.stub(vs::F_0606E5E0, [&](sh2_ctx &c) { awards.push_back(c.r[5]); });
        const uint32_t at = r.entry == 0x0606E4C4 ? 242 : 246;
        f.put16(A + at, (uint16_t)r.gauge);
        f.put8(A + 268, 1);
        f.put8(A + 271, 4);
        f.c.r[4] = A;
        f.c.r[5] = (uint32_t)(int32_t)r.cost;
        f.run(r.entry);
        EXPECT_EQ(f.c.r[0], r.r0);
        EXPECT_EQ((int16_t)f.get16(A + at), r.after);
        if (r.entry == 0x0606E520 && r.r0 == 0) {
            // base 15 x (256 + 16) / 256 = 15, spread |7 % 4| = 3: 15 x (256 + 24) / 256 = 16
            EXPECT_EQ(awards, std::vector<uint32_t>{16});
        } else {
            EXPECT_TRUE(awards.empty());
        }
    }
    // Kind 85 frozen; a rise from level 255 wraps to 0 and goes on for the rest of its 64 steps; several
    // levels in one call.
    for (auto [kind, level, exp, points, level_after] :
         {std::tuple{85u, 3u, 100u, 1000u, 3u}, {0u, 255u, 1040400u, 0u, 63u}, {0u, 2u, 100u, 200u, 5u}}) {
        SCOPED_TRACE("kind " + std::to_string(kind) + " level " + std::to_string(level));
        guest_fixture f{&vs_module};
        kernel_arith(f);
        std::vector<uint32_t> sounds;
        f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, 0);
        f.put32(A + 208, PARAMS);
        f.put32(PARAMS, kind);
        f.put8(A + 265, level);
        f.put32(A + 232, exp);
        f.put8(A + 267, 2);
        f.c.r[4] = A;
        f.c.r[5] = points;
        f.run(0x0606E5E0);
        EXPECT_EQ(f.get8(A + 265), level_after);
        EXPECT_EQ(f.get32(A + 232), kind == 85 ? exp : exp + points);
        EXPECT_EQ(sounds, kind == 85 ? std::vector<uint32_t>{} : std::vector<uint32_t>{48})
            << "one sound per rise";
        if (kind != 85) {
            EXPECT_EQ(f.get16(A + 244), 10u * level_after + 40);
        }
    }
}

// Computer input: at dz exactly 8.0 the depth approach is skipped and the X approach runs; the
// sequence flag only beyond 384.0 (variant 1) or 192.0 (variant 2). The draws never switch lines here.
TEST(VsActorServices, ComputerInputApproach) {
    constexpr uint32_t REC = GT_SCRATCH + 0x600, OWN = GT_SCRATCH, TARGET = GT_SCRATCH + 0x200;
    struct row {
        const char *name;
        uint32_t entry;
        int32_t dx;  // own x - target x
        uint16_t held;
        uint8_t flag_left, flag_right;
    };
    const row rows[] = {
        {"variant 1, 384.0 to the right", 0x0606D806, 0x1800000, 0x0040, 0, 0},
        {"variant 1, beyond 384.0", 0x0606D806, 0x1800001, 0x0040, 1, 0},
        {"variant 1, beyond 384.0 the other way", 0x0606D806, -0x1800001, 0x0080, 0, 1},
        {"variant 2, 192.0", 0x0606D9AC, 0xC00000, 0x0040, 0, 0},
        {"variant 2, beyond 192.0", 0x0606D9AC, 0xC00001, 0x0040, 1, 0},
        {"variant 1, close but dz 8.0", 0x0606D806, 0x2FFFFF, 0x0040, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&vs_module};
        kernel_arith(f);
        int draws = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            ++draws;
            c.r[0] = 0x101;
        });
        f.put32(REC + 8, OWN);
        f.put32(REC + 12, TARGET);
        f.put32(OWN + 124, 0x1000000 + (uint32_t)r.dx);
        f.put32(TARGET + 124, 0x1000000);
        f.put32(OWN + 132, 0x80000);  // dz exactly 8.0
        f.put16(OWN + 418, 0x5555);
        f.c.r[4] = REC;
        f.run(r.entry);
        EXPECT_EQ(draws, 2) << "the two draws of the random line change only";
        EXPECT_EQ(gt_hex(f.get16(OWN + 418)), gt_hex(r.held));
        EXPECT_EQ(f.get8(OWN + 302), r.flag_left);
        EXPECT_EQ(f.get8(OWN + 298), r.flag_right);
    }
}

// The chance test: a draw modulo 1024, 512 or 256 by the difficulty against 4 x attribute +268 +
// level; the targets: an empty table draws nothing, a tie keeps the lower slot.
TEST(VsActorServices, ChanceAndTargets) {
    for (auto [difficulty, draw, want] : {std::tuple{2u, 256u, 1u},
                                          {2u, 257u, 0u},
                                          {1u, 512u + 6u, 1u},
                                          {1u, 512u + 7u, 0u},
                                          {0u, 1030u, 1u}}) {
        SCOPED_TRACE("difficulty " + std::to_string(difficulty) + " draw " + std::to_string(draw));
        guest_fixture f{&vs_module};
        f.stub_ret(k0::F_06012336, draw);
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.put8(0x0601D7C4, difficulty);
        f.put8(A + 268, difficulty == 2 ? 0 : 1);
        f.put8(A + 265, difficulty == 2 ? 0 : 2);
        f.c.r[4] = A;
        f.run(0x06070050);
        EXPECT_EQ(f.c.r[0] & 0xFF, want);
    }
    {
        guest_fixture f{&vs_module};
        int draws = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &) { ++draws; });
        f.c.r[4] = A;
        f.run(0x0606FDEA);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_EQ(draws, 0) << "an empty table draws nothing";
    }
    guest_fixture f{&vs_module};
    kernel_arith(f);
    constexpr uint32_t B = GT_SCRATCH + 0x200, C = GT_SCRATCH + 0x400;
    f.put32(0x0601DE48 + 4 * 3, C);
    f.put32(0x0601DE48 + 4 * 5, B);
    f.put32(0x0601DE48 + 4 * 7, A);
    f.put8(B + 262, 1);
    f.put8(C + 262, 1);
    f.put32(B + 124, 0x50000);
    f.put32(C + 124, 0xFFFB0000u);
    f.c.r[4] = A;
    f.run(0x0606FB20);
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(C)) << "equal distances: the lower slot";
}

// The defeat mode steps X by the facing and the height by its speed, and asks for the removal once
// the animation has ended; the walker kinds' set-ups install their parameter record and the scale 1.0
// with R0 = 164.
TEST(VsActorServices, DefeatModeAndWalkerSetUps) {
    for (uint32_t facing : {0u, 1u}) {
        SCOPED_TRACE(facing);
        guest_fixture f{&vs_module};
        f.put8(A + act::FACING, facing);
        f.put32(A + 124, 0x00100000u);
        f.put32(A + 128, 0x00200000u);
        f.put32(A + 136, 0x00018000u);
        f.put32(A + 140, 0x00008000u);
        f.put8(A + 88, facing);
        f.put16(A + 2, 1);
        f.c.r[4] = A;
        f.run(0x0606B868);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(facing ? 0x000E8000u : 0x00118000u));
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(0x00208000u));
        EXPECT_EQ(f.get16(A + 2), facing ? 2u : 1u);
    }
    const std::pair<uint32_t, uint32_t> setups[] = {{0x060CFC9C, 0x060D86A0},
                                                    {0x060D03BC, 0x060D86E0},
                                                    {0x060D0B90, 0x060D8720},
                                                    {0x060D12B0, 0x060D8DA0}};
    for (auto [entry, params] : setups) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f{&vs_module};
        f.c.r[4] = A;
        f.run(entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(params));
        EXPECT_EQ(f.get16(A + 164), 0x100u);
        EXPECT_EQ(f.c.r[0], 164u);
        EXPECT_TRUE(f.calls.empty());
    }
}

}  // namespace
