// The transforming kind's motion modes 26 (the change of the actor and its partner), 32 (the gauge
// move's effect objects) and 33 (the charge, the ball and the ring of sixteen), with the kernel's
// arithmetic run as built and the allocations, the random numbers, the sine and the cosine scripted.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/module.h"
#include "guest/st212/st212.h"
#include "harness/guest_fixture.h"

namespace {

// PARTNER lies 0x400 above A, clear of the 440 bytes cleared for each actor. The ring test's
// sixteen blocks of 320 bytes reach from OBJ to 0x060C3400 and so cover SUB, which only the change
// test uses; a test needing both must move one.
constexpr uint32_t A = 0x060C1000u, PARTNER = 0x060C1400u, OBJ = 0x060C2000u, SUB = 0x060C3000u;
constexpr uint32_t Q = game::SPAWN_REQUEST, E = game::EFFECT_REQUEST;

// Builds one actor at a given frame and tick, with its partner, both request records and the
// kernel's helpers scripted. A test then overrides single fields, queues its random numbers and
// blocks, and enters a routine. Two stubs hold this rig's address to reach the queues, so a rig
// must not be copied or moved after construction.
struct mode_rig {
    guest_fixture f{&st212_module};
    // Both queues are taken from the front, one entry a call. Once empty, randoms yields 1, which
    // fails the one in 16 chance, and blocks yields 0, which stands for a failed allocation.
    std::deque<uint32_t> randoms, blocks;
    mode_rig(uint8_t frame, uint16_t timer) {
        f.fill(A, A + 440, 0);
        f.fill(PARTNER, PARTNER + 440, 0);
        // The requests start as 0xEE bytes and not zero, so a field nobody wrote reads back as
        // 0xEEEE or EEEEEEEE and can be told from a written zero.
        f.fill(Q, Q + 56, 0xEE);
        f.fill(E, E + 28, 0xEE);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put32(A + act::X, 0x01000000);
        // Height falls as the actor goes up: 0x00800000 is above the floor at 0x00900000, so a
        // rise is a subtraction.
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::FLOOR, 0x00900000);
        f.put32(A + act::DEPTH, 0x00200000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.put8(A + act::SLOT, 4);
        f.put8(A + act::BIT, 0x21);
        f.put8(A + act::SAVED_SIDE, 0x22);
        f.put32(A + act::PART2, PARTNER);
        // With no sub-task by default, only the test that stores SUB here reaches the sub-task's
        // calls.
        f.put32(k0::STORY_SUBTASKS + 16, 0);
        // The divisor comes in R0 and the dividend in R1. A zero divisor gives 0 here, while the
        // two remainder stubs have no such guard and need a divisor other than zero.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // This remainder is unsigned, unlike the one before it. For 0xFFFFFFFA and 6 it gives 4,
        // where the signed one would read -6 and give 0.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        // Negating as unsigned avoids signed overflow: 0x80000000 comes back as itself.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            c.r[0] = randoms.empty() ? 1u : randoms.front();
            if (!randoms.empty()) randoms.pop_front();
        });
        // Rounds a size in bytes up to units of 128: 212 bytes give (212 + 127) / 128 = 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = blocks.empty() ? 0u : blocks.front();
            if (!blocks.empty()) blocks.pop_front();
        });
        // Straight lines replace the curves so that expected positions are exact integers and a
        // swap of the two shows: angle 64 gives 64 from one and 936 from the other.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4]; });         // "sine": the angle
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 1000 - c.r[4]; });  // "cosine": 1000 - it
        // These get no scripted result; tests look only at whether, how often and with which
        // registers they were called.
        for (uint32_t a :
             {game::F_06063760, game::F_06063796, k0::F_060093FA,   game::F_06061C5E, k0::F_06005D28,
              game::F_0606C5F0, game::F_0606C612, game::F_0606F9C2, k0::F_060082B4,   game::F_0606CCFC,
              game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434,
              game::F_0606AA00, game::F_0606C4EC, game::F_06077FFC, game::F_060780CA, game::F_0606D428})
            f.stub(a);
        f.c.r[4] = A;
    }
    // The records keep their call order, so index 0 is the first call to that address, whatever
    // was called in between.
    std::vector<call_rec> calls_to(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &r : f.calls)
            if (r.addr == a) v.push_back(r);
        return v;
    }
    // Besides running the routine, this checks that R8 to R14 and the stack pointer R15 come back
    // unchanged, as the SH-2 calling convention asks of a callee. Tests that use f.run directly
    // skip the check of R8 to R14.
    void run(uint32_t entry) {
        f.run(entry);
        for (int r = 8; r <= 14; r++) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(f.entry.r[r])) << "R" << r;
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(f.entry.r[15]));
    }
};

// Mode 26 at the animation's end: the change and nothing else, with and without a sub-task.
TEST(St212TransformerChange, ChangeAtTheEnd) {
    for (bool sub : {true, false}) {
        SCOPED_TRACE(sub);
        mode_rig r(3, 0);
        // Frame 3 at timer 0 would otherwise start the flash with its sound. The end flag must be
        // tested first, which the empty sound list below confirms.
        r.f.put8(A + act::ANIM_END, 1);
        // The two colours are read from fixed addresses. Different values here show that the first
        // goes to the actor and the second to the partner, each into both the current and the base
        // colour.
        r.f.put16(0x06094616u, 0x0456);
        r.f.put16(0x0609461Au, 0x0789);
        // Both states start at 1 because the cleared records would make the later test for 0 pass
        // without any write.
        r.f.put16(A + act::STATE, 1);
        r.f.put16(PARTNER + act::STATE, 1);
        if (sub) r.f.put32(k0::STORY_SUBTASKS + 16, SUB);
        r.run(0x0609A2D8);
        EXPECT_EQ(r.f.get8(A + act::KIND), 72u);
        EXPECT_EQ(r.f.get8(PARTNER + act::KIND), 73u);
        EXPECT_EQ(r.f.get16(A + act::COLOUR), 0x456u);
        EXPECT_EQ(r.f.get16(A + act::BASE_COLOUR), 0x456u);
        EXPECT_EQ(r.f.get16(PARTNER + act::COLOUR), 0x789u);
        EXPECT_EQ(r.f.get16(PARTNER + act::BASE_COLOUR), 0x789u);
        EXPECT_EQ(r.f.get16(A + act::GAUGE_MAX), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + act::POINTS_MAX), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + act::STATE), 0u);
        EXPECT_EQ(r.f.get16(PARTNER + act::STATE), 0u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00900000") << "on its floor";
        EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
        ASSERT_EQ(r.calls_to(game::F_06063796).size(), 1u);
        EXPECT_EQ(r.calls_to(game::F_06063796)[0].r[5], 120u);
        EXPECT_EQ(r.calls_to(game::F_06063760)[0].r[6], 0u) << "back to the base";
        EXPECT_EQ(r.calls_to(k0::F_060093FA).size(), sub ? 1u : 0u);
        ASSERT_EQ(r.calls_to(game::F_06061C5E).size(), sub ? 1u : 0u);
        if (sub) {
            EXPECT_EQ(gt_hex(r.calls_to(k0::F_060093FA)[0].r[4]), gt_hex(SUB));
            EXPECT_EQ(r.calls_to(game::F_06061C5E)[0].r[5], 44u);
        }
        // The same call is made for both records, the actor's first, each time with the address 16
        // bytes into the record.
        const auto rel = r.calls_to(k0::F_06005D28);
        ASSERT_EQ(rel.size(), 2u);
        EXPECT_EQ(gt_hex(rel[0].r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(rel[1].r[4]), gt_hex(PARTNER + 16));
        EXPECT_TRUE(r.calls_to(k0::F_060082B4).empty()) << "no sound, no chances on the change";
        EXPECT_TRUE(r.calls_to(k0::F_06012336).empty());
    }
}

// The first frames: the rise on frame 1, and two chances of one in 16, each two effects of kind 81 to
// 86 from the height scaled by 0x6000 above the actor down to it.
TEST(St212TransformerChange, RiseAndEffectChances) {
    // The random numbers are listed in the order drawn: one for a chance, then, only if it
    // succeeds, one for the kind shared by that chance's two effects. A kind of 0xEEEE means the
    // request was never written.
    struct row {
        const char *name;
        uint8_t frame;
        std::vector<uint32_t> randoms;
        size_t effects;
        uint16_t kind;
    };
    // A chance succeeds when the low four bits of its number are zero. In the first frame 0 row
    // 0x10 succeeds, 11 % 6 = 5 gives kind 86, and 3 fails the second chance. In the frame 2 row 5
    // fails, 0x20 succeeds and the unsigned remainder 4 gives kind 85; a signed one would give 81.
    const row rows[] = {
        {"frame 1: no chance", 1, {1, 1}, 0, 0xEEEE},
        {"frame 0: the first chance, kind 81 + 11 % 6", 0, {0x10, 11, 3}, 2, 86},
        {"frame 2: the second chance", 2, {5, 0x20, 0xFFFFFFFA}, 2, 81 + 0xFFFFFFFAu % 6},
        {"both", 0, {0, 6, 0, 7}, 4, 82},
        {"frame 3 (a later tick): none", 3, {0, 0}, 0, 0xEEEE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r(w.frame, 1);
        r.randoms.assign(w.randoms.begin(), w.randoms.end());
        r.run(0x0609A2D8);
        EXPECT_EQ(r.calls_to(game::F_0606F9C2).size(), w.effects);
        // One request record serves each spawn in turn, so after the run it holds the last kind:
        // with both chances taken, 6 % 6 gives 81 first, then 7 % 6 gives the 82 seen here.
        EXPECT_EQ(r.f.get16(E + 24), w.kind);
        // Frame 1 lifts the actor by 0x4000, a quarter of a unit in 16.16: 0x00800000 - 0x4000 =
        // 0x007FC000.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.frame == 1 ? "007FC000" : "00800000");
        if (w.effects) {
            EXPECT_EQ(gt_hex(r.f.get32(E + 0)), "01000000");
            EXPECT_EQ(gt_hex(r.f.get32(E + 4)), "00200000") << "0x800000 - 0x100 x 0x6000";
            EXPECT_EQ(gt_hex(r.f.get32(E + 16)), "00800000");
            EXPECT_EQ(gt_hex(r.f.get32(E + 8)), "00200000");
            EXPECT_EQ(gt_hex(r.f.get32(E + 12)), "01000000");
            EXPECT_EQ(gt_hex(r.f.get32(E + 20)), "00200000");
            EXPECT_EQ(r.f.get16(E + 26), 4u);
            EXPECT_EQ(gt_hex(r.calls_to(game::F_0606F9C2)[0].r[4]), gt_hex(E));
        }
        EXPECT_TRUE(r.calls_to(k0::F_060082B4).empty());
    }
}

// 0609A488: the second chance's effects from the request's height, then frame 3's test.
TEST(St212TransformerChange, SecondChanceEntry) {
    // Entering in the middle skips the routine's own saves, so the test lays out the stack its
    // exit will pop. R14's value goes in first and the return address last, as that is popped
    // first; run_raw then reports the address at which control left.
    mode_rig r(2, 0);
    const uint32_t words[7] = {0x0600E000u, 13, 12, 11, 10, 9, 0x06004440u};
    for (uint32_t w : words) r.f.push_arg(w);
    // These are the values the skipped part would have left: the actor in R14, the request in R13,
    // the height in R1 and the scale 0x80 in R0, which replaces the rig's 0x100. R9 to R11 hold
    // the addresses the code calls through.
    r.f.c.r[14] = A, r.f.c.r[13] = E, r.f.c.r[0] = 128, r.f.c.r[1] = 0x00800000,
    r.f.c.r[2] = r.f.c.r[3] = 0x80;
    r.f.c.r[9] = game::F_0606F9C2, r.f.c.r[10] = k0::F_06012336, r.f.c.r[11] = k0::F_0601BBBC;
    // The chance lies before this entry, so the only number drawn picks the kind: 81 + 8 % 6 = 83.
    // As a chance, 8 would have failed.
    r.randoms = {8};
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609A488)), "06004440");
    EXPECT_EQ(gt_hex(r.f.get32(E + 4)), "00500000") << "0x800000 - 0x80 x 0x6000";
    EXPECT_EQ(r.f.get16(E + 24), 83u);
    EXPECT_EQ(r.calls_to(game::F_0606F9C2).size(), 2u);
}

// The first tick of frame 3: sound 38, the ramp toward white, the glow at the feet; no block: no glow.
TEST(St212TransformerChange, FlashAtFrame3) {
    for (bool block : {true, false}) {
        SCOPED_TRACE(block);
        mode_rig r(3, 0);
        r.f.fill(OBJ, OBJ + 212, 0);
        if (block) r.blocks = {OBJ};
        // An uneven scale makes the factor visible: 6 x 0x123 = 0x6D2.
        r.f.put16(A + act::SCALE, 0x0123);
        r.run(0x0609A2D8);
        ASSERT_EQ(r.calls_to(k0::F_060082B4).size(), 1u);
        EXPECT_EQ(r.calls_to(k0::F_060082B4)[0].r[4], 38u);
        EXPECT_EQ(r.calls_to(game::F_06063760)[0].r[4], 255u);
        EXPECT_EQ(r.calls_to(game::F_06063796)[0].r[5], 120u);
        EXPECT_EQ(r.calls_to(k0::F_060094F4)[0].r[4], 212u);
        EXPECT_EQ(gt_hex(r.calls_to(k0::F_06009478)[0].r[7]), gt_hex(game::F_06077D06));
        // The sound, the ramp and the request for memory are checked in both passes, since they do
        // not depend on getting a block; only the object's set-up does.
        EXPECT_EQ(r.calls_to(game::F_0606CCFC).size(), block ? 1u : 0u);
        if (!block) continue;
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::HEIGHT)), "00900000") << "at the floor";
        EXPECT_EQ(r.f.get16(OBJ + obj::COLOUR), 0x1850u);
        EXPECT_EQ(r.f.get16(OBJ + obj::SCALE), 6u * 0x123);
        // One less than the actor's depth bias of 10.
        EXPECT_EQ(r.f.get16(OBJ + obj::DEPTH_BIAS), 9u);
        EXPECT_EQ(r.f.get16(OBJ + obj::COUNTER), 272u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::X)), "01000000");
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::DEPTH)), "00200000");
    }
}

// Mode 32's end: standing, or with the gauge below zero the exhausted action; nothing made.
TEST(St212TransformerGauge, EndByTheGauge) {
    // Zero is the boundary: it still ends in the standing action, and only a gauge below zero
    // takes the exhausted one.
    for (int16_t g : {0, -1}) {
        mode_rig r(1, 0);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put16(A + act::GAUGE, (uint16_t)g);
        r.f.run(0x0609A936);
        // Frame 1 at timer 0 is also the tick that makes the objects, so a single call shows that
        // the end leaves before that work.
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(g < 0 ? game::F_0606C4EC : game::F_0606AA00));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(r.f.entry.r[15]));
    }
}

// Frame 1's first tick: the effect object behind the actor and the follower; frame 4's the second
// effect object ahead, a quarter turn; other ticks nothing.
TEST(St212TransformerGauge, ObjectsByFrameAndFacing) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer;
        // A null string marks the rows where the mode must make no call at all.
        const char *x;  // the effect object's X
        bool follower;
    };
    // The actor stands at 0x01000000. At frame 1 the object lies 0x80000 behind, at frame 4
    // 0x200000 ahead; facing 0 looks toward larger X, so ahead adds and behind subtracts, and
    // facing 1 swaps the signs.
    const row rows[] = {
        {"frame 1 facing 0", 1, 0, 0, "00F80000", true},    {"frame 1 facing 1", 1, 1, 0, "01080000", true},
        {"frame 4 facing 0", 4, 0, 0, "01200000", false},   {"frame 4 facing 1", 4, 1, 0, "00E00000", false},
        {"frame 1, a later tick", 1, 0, 1, nullptr, false}, {"frame 2", 2, 0, 0, nullptr, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r(w.frame, w.timer);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::STATS + 2, 3);
        r.f.fill(OBJ, OBJ + 640, 0);
        // The first block goes to the effect object and the second, 320 bytes on, to the follower.
        // Frame 4 takes only the first and leaves the other queued.
        r.blocks = {OBJ, OBJ + 320};
        r.run(0x0609A936);
        if (!w.x) {
            EXPECT_TRUE(r.f.calls.empty());
            continue;
        }
        EXPECT_EQ(gt_hex(r.calls_to(k0::F_06009478)[0].r[7]), gt_hex(game::F_0607D306));
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::X)), w.x);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::HEIGHT)),
                  w.frame == 1 ? "00160000" : "00340000");  // 0x800000 - 0x100 x 0x6A00 / 0x4C00
        EXPECT_EQ(r.f.get16(OBJ + obj::SCALE), 0x100u + 48) << "16 per stat point";
        // The effect object's depth bias is one more than the actor's 10, while the follower below
        // takes the 10 as it is.
        EXPECT_EQ(r.f.get16(OBJ + obj::DEPTH_BIAS), 11u);
        EXPECT_EQ(r.f.get16(OBJ + obj::COUNTER), w.frame == 1 ? 16u : 32u);
        EXPECT_EQ(r.f.get16(OBJ + obj::HEADING), w.frame == 1 ? 0u : 256u);
        EXPECT_EQ(r.f.get8(OBJ + obj::FACING), w.facing);
        EXPECT_EQ(r.f.get8(OBJ + obj::BIT), 0x21u);
        EXPECT_EQ(r.f.get8(OBJ + obj::SAVED_SIDE), 0x22u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::PARENT)), gt_hex(A));
        const auto blocks = r.calls_to(game::F_0606CCFC);
        ASSERT_EQ(blocks.size(), w.follower ? 2u : 1u) << "each object's blocks set up";
        EXPECT_EQ(gt_hex(blocks[0].r[4]), gt_hex(OBJ));
        EXPECT_EQ(gt_hex(r.calls_to(game::F_0606CDB8)[0].r[4]), gt_hex(OBJ + obj::STATE_BLOCK));
        const auto copies = r.calls_to(game::F_0606F434);
        ASSERT_EQ(copies.size(), w.follower ? 2u : 1u);
        EXPECT_EQ(gt_hex(copies[0].r[5]), gt_hex(OBJ));
        EXPECT_EQ(r.calls_to(k0::F_060082B4).size(), w.frame == 1 ? 1u : 0u);
        if (!w.follower) continue;
        const uint32_t b = OBJ + 320;
        EXPECT_EQ(gt_hex(r.calls_to(k0::F_06009478)[1].r[7]), gt_hex(game::F_0607CBDA));
        EXPECT_EQ(r.f.get16(b + obj::FRAME_TIMER), 54u);
        EXPECT_EQ(gt_hex(r.f.get32(b + obj::PARENT)), gt_hex(A));
        EXPECT_EQ(r.f.get8(b + obj::FACING), w.facing);
        EXPECT_EQ(r.f.get16(b + obj::SCALE), 0x100u) << "the actor's own scale";
        EXPECT_EQ(r.f.get16(b + obj::DEPTH_BIAS), 10u);
        // The actor keeps the follower's address here, and the follower keeps the actor's in its
        // parent word, so the link runs both ways.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::STATUS_OBJ)), gt_hex(b));
        EXPECT_EQ(gt_hex(copies[1].r[5]), gt_hex(b));
    }
}

// No follower allocated: the actor's +196 stays; no first object: the follower still comes.
TEST(St212TransformerGauge, AllocationsFailing) {
    mode_rig r(1, 0);
    r.f.put32(A + act::STATUS_OBJ, 0x12345678);
    // Two zeros make both allocations fail. The count of two requests below shows that the first
    // failure does not end the work, and the marker value in the actor must survive because no
    // follower exists to replace it.
    r.blocks = {0, 0};
    r.run(0x0609A936);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::STATUS_OBJ)), "12345678");
    EXPECT_EQ(r.calls_to(k0::F_06009478).size(), 2u);
    EXPECT_TRUE(r.calls_to(game::F_0606F434).empty());
    EXPECT_TRUE(r.calls_to(k0::F_060082B4).empty()) << "the sound goes with the first object";
}

// Mode 33's end: the ending without any spend, charge, sound or spawn.
TEST(St212TransformerRing, EndWithoutSpending) {
    for (int16_t g : {5, -5}) {
        mode_rig r(2, 0);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put16(A + act::GAUGE, (uint16_t)g);
        // This word holds the charge. Frame 2 would add to it on each tick, so finding it
        // unchanged shows that the end is tested before the charging.
        r.f.put32(A + act::MOTION_WORD, 0x00900000);
        r.f.run(0x0609AC34);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(g < 0 ? game::F_0606C4EC : game::F_0606AA00));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), "00900000");
    }
}

// Frame 2: the sound on the first tick, the spark on even ticks, a point and the charge every tick, the
// ball; the frame moves on by a button from the third tick or by a negative gauge.
TEST(St212TransformerRing, ChargingFrame) {
    // The gauge column is the value the routine sees even after its spend, because the spending
    // call is a stub that changes nothing.
    struct row {
        const char *name;
        uint16_t timer, pressed;
        int16_t gauge;
        bool sound, spark, moves_on;
    };
    // The first row holds 0x1005, which contains the button bit 0x0004, and still stays on frame
    // 2: a button counts only from timer 2. There 0x0004 moves the frame on and 0x0002 does not,
    // while a negative gauge moves it on at timer 1 with nothing pressed.
    const row rows[] = {
        {"first tick", 0, 0x1005, 10, true, true, false},
        {"odd tick", 1, 0x1005, 10, false, false, false},
        {"third tick, a button", 2, 0x0004, 10, false, true, true},
        {"third tick, another button", 2, 0x0002, 10, false, true, false},
        {"negative gauge", 1, 0, -1, false, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r(2, w.timer);
        r.f.put8(A + act::STATS + 2, 1);  // step (1 + 1) x 0x2000
        r.f.put32(A + act::MOTION_WORD, 0x00900000);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.f.put16(A + act::DEPTH_BIAS, 0x40);
        // One number for each axis, reduced modulo 0xC00000: 0x00C00005 becomes 5, and the other
        // two are below the limit and stay.
        r.randoms = {0x00C00005, 0x00BFFFFF, 0x00600000};
        uint32_t spark[8] = {};  // the description as the spark's spawn sees it
        // The spark and the ball are described in the same request, the ball second, so the
        // spark's fields are gone by the end of the run. This stub replaces the rig's and copies
        // them at the moment of the call; the last of the eight is a halfword.
        r.f.stub(game::F_06077FFC, [&](sh2_ctx &) {
            const uint32_t at[8] = {0, 4, 8, 12, 28, 32, 36, 46};
            for (int i = 0; i < 8; i++) spark[i] = i == 7 ? r.f.get16(Q + at[i]) : r.f.get32(Q + at[i]);
        });
        r.run(0x0609AC34);
        EXPECT_EQ(r.calls_to(k0::F_060082B4).size(), w.sound ? 1u : 0u);
        ASSERT_EQ(r.calls_to(game::F_0606D428).size(), 1u);
        EXPECT_EQ(r.calls_to(game::F_0606D428)[0].r[5], 1u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), "00904000");
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.moves_on ? 3u : 2u);
        // As a signed halfword 0xFFFF is -1, so one increment brings the timer to 0, the new
        // frame's first tick.
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), w.moves_on ? 0xFFFFu : w.timer);
        EXPECT_EQ(r.calls_to(game::F_06077FFC).size(), w.spark ? 1u : 0u);
        EXPECT_EQ(r.calls_to(k0::F_0601BBBC).size(), w.spark ? 3u : 0u) << "one absolute value a spread";
        if (w.spark) {
            // The charge point 0x80000 forward (facing 0: larger X), 0x580000 up; spreads 5, 0xBFFFFF
            // and 0x600000 less 6.0.
            EXPECT_EQ(gt_hex(spark[4]), "01080000");
            EXPECT_EQ(gt_hex(spark[5]), "00280000");
            EXPECT_EQ(gt_hex(spark[6]), "00200000");
            // Each coordinate is the charge point plus its reduced random number less 0x600000,
            // which centres the spread: 0x01080000 + 5 - 0x600000 = 0x00A80005 for X.
            EXPECT_EQ(gt_hex(spark[1]), "00A80005");
            EXPECT_EQ(gt_hex(spark[2]), "0087FFFF");
            EXPECT_EQ(gt_hex(spark[3]), "00200000");
            EXPECT_EQ(gt_hex(spark[0]), gt_hex(A));
            EXPECT_EQ(spark[7], 0x40u);
            EXPECT_EQ(gt_hex(r.f.get32(Q + 0)), gt_hex(A)) << "the ball keeps the spark's owner";
        } else {
            EXPECT_EQ(gt_hex(r.f.get32(Q + 0)), "EEEEEEEE") << "the ball leaves the owner word";
        }
        ASSERT_EQ(r.calls_to(game::F_060780CA).size(), 1u);
        // The charge has already grown to 0x00904000 when the ball is described; its whole part is
        // 0x90 and the fraction drops.
        EXPECT_EQ(r.f.get16(Q + 42), 0x90u) << "the charge / 1.0 / 256";
        EXPECT_EQ(r.f.get16(Q + 46), 0x3Fu);
        EXPECT_EQ(r.f.get8(Q + 52), 11u);
        // The ball is placed after the frame has moved on, so in that same tick it already uses
        // frame 3's offsets: 0x200000 forward in place of 0x80000, and 0x240000 up in place of
        // 0x580000.
        EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), w.moves_on ? "01200000" : "01080000")
            << "frame 3: four times as far";
        EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), w.moves_on ? "005C0000" : "00280000");
    }
}

// Frame 4's first tick: sound 24 and the ring of sixteen at charge 144.0 and unit scales: q = 288, size
// 144, the centre 0x1C0000 ahead; a failed allocation skips its child and the ring goes on.
TEST(St212TransformerRing, RingOfSixteen) {
    mode_rig r(4, 0);
    r.f.put32(A + act::MOTION_WORD, 0x00900000);
    r.f.put8(A + act::FACING, 0);
    r.f.put8(A + act::BIT, 5);
    r.f.put8(A + act::SAVED_SIDE, 6);
    r.f.fill(OBJ, OBJ + 320 * 16, 0);
    // Only the sixth request fails. Its block address is still cleared and checked, so a write
    // through the wrong pointer would show.
    for (uint32_t i = 0; i < 16; i++) r.blocks.push_back(i == 5 ? 0 : OBJ + 320 * i);
    r.run(0x0609AC34);
    ASSERT_EQ(r.calls_to(k0::F_060082B4).size(), 1u);
    EXPECT_EQ(r.calls_to(k0::F_060082B4)[0].r[4], 24u);
    const auto allocs = r.calls_to(k0::F_06009478);
    ASSERT_EQ(allocs.size(), 16u);
    EXPECT_EQ(allocs[0].r[5], 528u);
    EXPECT_EQ(gt_hex(allocs[0].r[7]), gt_hex(game::F_0607B5EA));
    EXPECT_EQ(r.calls_to(game::F_0606F434).size(), 15u);
    for (uint32_t i = 0; i < 16; i++) {
        SCOPED_TRACE(i);
        // Sixteen steps of 64 make 1024, a full turn. The child's place in memory follows the
        // index, so the skipped child leaves a gap and does not move the later ones.
        const uint32_t ch = OBJ + 320 * i, angle = 64 * i;
        if (i == 5) {
            EXPECT_EQ(r.f.get8(ch + obj::ANIMATION), 0u);
            continue;
        }
        EXPECT_EQ(r.f.get8(ch + obj::ANIMATION), 72u);
        EXPECT_EQ(r.f.get8(ch + obj::STEP), 6u);
        EXPECT_EQ(r.f.get16(ch + obj::COLOUR), 0x1840u);
        EXPECT_EQ(r.f.get16(ch + obj::SCALE), 144u);
        // For child 1 the angle is 64, so X is 0x011C0000 + 288 x 64 = 0x011C4800 and the depth is
        // 0x00200000 - 288 x 936 = 0x001BE300.
        EXPECT_EQ(gt_hex(r.f.get32(ch + obj::X)), gt_hex(0x011C0000u + 288 * angle)) << "sine x";
        EXPECT_EQ(gt_hex(r.f.get32(ch + obj::DEPTH)), gt_hex(0x00200000u - 288 * (1000 - angle)))
            << "cosine along the depth";
        EXPECT_EQ(gt_hex(r.f.get32(ch + obj::HEIGHT)), "00800000");
        EXPECT_EQ(r.f.get8(ch + obj::BIT), 5u);
        EXPECT_EQ(r.f.get8(ch + obj::SAVED_SIDE), 6u);
    }
}

// Timer 1 is enough to show that the sound and the ring belong to the first tick alone; otherwise
// the ring would be made again on each tick of the frame.
TEST(St212TransformerRing, LaterTicksOfFrame4DoNothing) {
    mode_rig r(4, 1);
    r.run(0x0609AC34);
    EXPECT_TRUE(r.f.calls.empty());
}

}  // namespace
