// The conjurer's standing and travelling blasts: the flash and its six sparks (two draws each), the
// blast object at the blast distance in front, a full table, the end.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u, DESC = game::SPAWN_REQUEST;

// One actor, one object slot and the shared spawn request. The stubs copy what they are given at
// the moment of each call, because the request is a single block reused for the flash and every
// spark.
struct rig {
    guest_fixture f{&st121_module};
    uint32_t object = O, handler = 0, draws = 0;
    std::vector<std::vector<uint32_t>> spawned;  // +16, +20, +32, +52, +46 of each
    rig(uint8_t frame, uint16_t tick, uint8_t facing = 1) {
        f.fill(A, A + 440, 0);
        // The object and the request hold nonzero fills, so a field the blast does not set is seen
        // as 11 or 22 and not as a plausible 0.
        f.fill(O, O + 320, 0x11);
        f.fill(DESC, DESC + 56, 0x22);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0xFFF00000);
        f.put32(A + act::DEPTH, 0x00600000);
        // The two scales differ on purpose: spawn positions use this one and the blast distance
        // uses the other, so taking the wrong one changes the result.
        f.put16(A + act::SCALE, 0x0120);
        f.put16(A + act::SCALE_X, 0x0110);
        f.put16(A + act::DEPTH_BIAS, 0x1F4);
        f.put8(A + act::FACING, facing);
        f.put8(A + 259, 0x59);
        f.put8(A + 261, 0x61);
        f.put32(A + 148, 64);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, tick);
        // Each draw is 0x3333 above the last, so every spark gets its own pair and a swapped or
        // skipped draw shows in its speeds.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = 0x12345601u + 0x3333u * draws++; });
        // Remainder of R1 by R0, unsigned, with the result in R0.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) {
            spawned.push_back({f.get32(c.r[4] + 16), f.get32(c.r[4] + 20), f.get32(c.r[4] + 32),
                               f.get8(c.r[4] + 52), f.get16(c.r[4] + 46)});
            // A junk return value, so code that relied on R0 after a spawn would go wrong visibly.
            c.r[0] = 0x5A5A5A5Au;
        });
        // Only a size of 320 gives 3, the value the allocation stub then demands in R6. The pair
        // thus checks the object size without looking at it directly.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 320 ? 3 : 99; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u);
            handler = c.r[7];
            c.r[0] = object;
        });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_0606AA00})
            f.stub(a);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

// Frame 1, tick 0: seven spawns, the flash first, one depth step on the other side of the actor
// (0x1F3) from the sparks (0x1F5).
TEST(St121ConjurerBlasts, FlashAndSparks) {
    struct row {
        uint32_t entry;
        uint16_t look;
    } rows[] = {{st121::F_0609E962, 0x1850}, {st121::F_0609EC38, 0x1840}};
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        rig r(1, 0);
        r.run(w.entry);
        ASSERT_EQ(r.spawned.size(), 7u);
        EXPECT_EQ(r.draws, 12u);
        EXPECT_EQ(r.spawned[0], (std::vector<uint32_t>{0, 0, 0, 17, 0x1F3})) << "the flash";
        for (uint32_t k = 0; k < 6; ++k) {
            SCOPED_TRACE(k);
            // Spark k uses draws 2k and 2k + 1. For k = 0 the first is 0x12345601, whose remainder
            // by 384 is 1, giving (1 - 192) * 0x120 = -55008. The second, 0x12348934, has low byte
            // 0x34, giving -(52 * 0x120) = -14976. The second speed is therefore never positive.
            const uint32_t r1 = 0x12345601u + 0x3333u * (2 * k), r2 = r1 + 0x3333u;
            EXPECT_EQ(r.spawned[1 + k],
                      (std::vector<uint32_t>{(r1 % 384 - 192) * 0x120u, 0u - (r2 & 0xFF) * 0x120u, 0x1200, 22,
                                             0x1F5}));
        }
        // 0x120 * 0x3E00 = 0x45C000, or 69.75, so X is 256.0 - 69.75 = 186.25. The request still
        // holds it after the last spark, since all seven share one origin.
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(0x01000000u - 0x120u * 0x3E00u));
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), gt_hex(0xFFF00000u - 0x120u * 0x4600u));
        EXPECT_EQ(r.f.get16(DESC + 50), w.look);
        EXPECT_EQ(r.f.get8(DESC + 54), 1u);
        EXPECT_EQ(r.f.get16(DESC + 42), 0x120u);
        const auto s = st121_calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].r[4], 40u);
        // A return address other than the sentinel means the sound was called and the routine went
        // on; the blast object's sound below is a jump instead.
        EXPECT_NE(gt_hex(s[0].pr), gt_hex(SH2_SENTINEL_PR)) << "called, then the return";
        EXPECT_EQ(r.handler, 0u) << "no object yet";
    }
}

// Frame 1, tick 16: one object is allocated and filled, with no sparks. The two blasts share most
// fields and differ in handler, look, life and whether a speed is set.
TEST(St121ConjurerBlasts, BlastObject) {
    struct row {
        const char *name;
        uint32_t entry, handler;
        uint8_t facing;
        uint32_t distance;
        uint16_t look, life;
        bool travels;
    } rows[] = {
        {"standing, facing back, the shortest charge", st121::F_0609E962, game::F_0607D306, 1, 64, 0x1850, 64,
         false},
        {"standing, facing forward", st121::F_0609E962, game::F_0607D306, 0, 70, 0x1850, 64, false},
        {"travelling", st121::F_0609EC38, game::F_0607DBEE, 1, 64, 0x1840, 32, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(1, 16, w.facing);
        r.f.put32(A + 148, w.distance);
        r.run(w.entry);
        EXPECT_EQ(r.handler, w.handler);
        EXPECT_TRUE(r.spawned.empty());
        // The charge times the horizontal scale, moved to 16.16: 64 * 0x110 = 0x4400, shifted to
        // 0x440000, or 68.0. Facing 1 subtracts it, so X is 256.0 - 68.0 = 188.0.
        const uint32_t d = (w.distance * 0x110u) << 8;
        EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), gt_hex(w.facing ? 0x01000000u - d : 0x01000000u + d));
        // The actor is at -16.0, so this 0 is a fixed height and not a copy of the actor's.
        EXPECT_EQ(r.f.get32(O + act::HEIGHT), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(O + act::DEPTH)), "00600000");
        // The standing blast never writes its speed, so the fill remains; the travelling one
        // stores 4.0.
        EXPECT_EQ(gt_hex(r.f.get32(O + act::VX)), w.travels ? "00040000" : "11111111");
        EXPECT_EQ(gt_hex(r.f.get32(O + 156)), w.travels ? "00000000" : "11111111");
        EXPECT_EQ(r.f.get16(O + act::COLOUR), w.look);
        EXPECT_EQ(r.f.get16(O + act::MODE_TIMER), w.life);
        EXPECT_EQ(r.f.get16(O + 176), 0u);
        EXPECT_EQ(r.f.get16(O + act::SCALE), 0x120u);
        EXPECT_EQ(r.f.get16(O + act::DEPTH_BIAS), 0x1F5u);
        EXPECT_EQ(r.f.get8(O + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(O + 261), 0x61u);
        EXPECT_EQ(gt_hex(r.f.get32(O + 8)), gt_hex(A));
        const auto t = st121_calls_to(r.f, game::F_0606F434);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(gt_hex(t[0].r[5]), gt_hex(O));
        const auto s = st121_calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].r[4], 32u);
        EXPECT_EQ(gt_hex(s[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
    }
}

// 0609EBF0: the standing blast's object inside its fields (R13 = the object, R14 = the actor, R0 = 180,
// R3 = 0, the frame pushed): every field from the first, its stat bytes, the sound 32 by a jump.
TEST(St121ConjurerBlasts, BlastObjectFieldsEntry) {
    rig r(1, 16, 1);
    // Pushes R14, R13, R12 and then the return address, which ends up on top; the low digits name
    // the registers.
    for (uint32_t v : {14u, 13u, 12u, 0x10u}) r.f.push_arg(0x06001200u + v);
    r.f.c.r[13] = O, r.f.c.r[14] = A, r.f.c.r[0] = 180, r.f.c.r[3] = 0;
    r.f.run_raw(0x0609EBF0u);
    EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), gt_hex(0x01000000u - ((64u * 0x110u) << 8)));
    EXPECT_EQ(r.f.get32(O + act::HEIGHT), 0u);
    EXPECT_EQ(r.f.get16(O + act::COLOUR), 0x1850u);
    EXPECT_EQ(r.f.get16(O + act::MODE_TIMER), 64u);
    EXPECT_EQ(r.f.get16(O + 176), 0u);
    EXPECT_EQ(r.f.get8(O + 261), 0x61u);
    EXPECT_EQ(gt_hex(r.f.get32(O + 8)), gt_hex(A));
    EXPECT_EQ(r.handler, 0u) << "no allocation";
    const auto t = st121_calls_to(r.f, game::F_0606F434);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(gt_hex(t[0].r[5]), gt_hex(O));
    // The stat copy is a real call from inside this code, so its return address lies after the
    // entry, while the sound's is the caller's own.
    EXPECT_GT(t[0].pr, 0x0609EBF0u) << "the stat copy returns past the entry";
    const auto s = st121_calls_to(r.f, k0::F_060082B4);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].r[4], 32u);
    EXPECT_EQ(gt_hex(s[0].pr), "06001210") << "a tail call to the caller";
    EXPECT_EQ(gt_hex(r.f.c.r[13]), "0600120D");
}

// Frames that must make no blast. The whole call list is compared, so a full table has to stop
// right after the failed allocation, without a stat copy or a sound.
TEST(St121ConjurerBlasts, FullTableOtherTicksAndEnd) {
    struct row {
        const char *name;
        uint8_t frame, ended;
        uint16_t tick;
        uint32_t object;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"table full: no sound", 1, 0, 16, 0, {k0::F_060094F4, k0::F_06009478}},
        {"frame 1 tick 3", 1, 0, 3, O, {}},
        {"frame 2 tick 16", 2, 0, 16, O, {}},
        {"ended", 1, 1, 0, O, {game::F_0606AA00}},
    };
    for (uint32_t entry : {st121::F_0609E962, st121::F_0609EC38})
        for (const row &w : rows) {
            SCOPED_TRACE(w.name);
            rig r(w.frame, w.tick);
            r.object = w.object;
            // The ended row is also at frame 1, tick 0, where the flash would appear. Its single
            // call shows that the end is tested first.
            r.f.put8(A + act::ANIM_END, w.ended);
            r.run(entry);
            std::vector<uint32_t> got;
            for (auto &k : r.f.calls) got.push_back(k.addr);
            EXPECT_EQ(got, w.calls);
            // The object keeps its fill in every row, including the one where the allocation
            // returned 0.
            EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), "11111111");
        }
}

}  // namespace
