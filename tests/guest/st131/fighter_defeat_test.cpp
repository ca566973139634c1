// The stage fighter's motion mode 17: the end, the puffs and sparks of frame 0 (the draws used as
// drawn), and the object of frame 1 with its entry at the frame 1 test.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st131/st131.h"
#include "runtime_stubs.h"

namespace {

// Runs the routine at F_0609D09C, or points inside it, over stubs, then checks the request
// records, the released object and the calls made. defeat_rig lays out the fighter at A over zeros
// and marks the record P and the spawn request with filler bytes, so a field the routine did not
// write still shows the filler. Random numbers come from a scripted list and the allocator's
// answer from a member, which a test sets between building and running the rig. Entries inside the
// routine also need its registers and stack frame built by hand.
constexpr uint32_t A = 0x060C6000u, P = 0x060C8000u;
constexpr uint32_t SD = game::SPAWN_REQUEST, EQ = game::EFFECT_REQUEST;
// Positions are 16.16 fixed point: X is 384.0, H is 64.0 and Z is 32.0, so an offset of 47 units
// is 47 * 0x10000.
constexpr uint32_t X = 0x01800000, H = 0x00400000, Z = 0x00200000;

// The stubs capture this, so a rig must stay where it was built: a copy would still read the first
// one's draws and object.
struct defeat_rig {
    guest_fixture f{&st131_module};
    std::vector<uint32_t> draws;  // the random numbers, in order (then 1)
    // Counts the numbers taken from draws; a draw past the end of the list is not counted.
    size_t drawn = 0;
    uint32_t object = P;
    defeat_rig(uint8_t frame, int16_t timer, uint8_t facing = 0) {
        st131_runtime(f);
        f.fill(A, A + 440, 0);
        f.fill(P, P + 320, 0x66);
        f.fill(SD, SD + 56, 0xAA);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, H);
        f.put32(A + act::DEPTH, Z);
        for (uint32_t off : {act::SCALE_X, act::SCALE_Y}) f.put16(A + off, 0x100);
        // 1.5 in 8.8, unlike the 1.0 of SCALE_X and SCALE_Y, so a record that took its scale from
        // the wrong field shows it.
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::DEPTH_BIAS, 40);
        f.put8(A + act::BIT, 0x21);
        f.put16(A + tsk::STATE, 1);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = drawn < draws.size() ? draws[drawn++] : 1u; });
        // Remainder with the divisor in R0 and the dividend in R1: 11 over 6 gives 5. A zero
        // divisor gives 0, where the host's % would be undefined.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Divides by 128, rounding up: 128 gives 1 and 129 gives 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        for (uint32_t a :
             {k0::F_060082B4, game::F_060780CA, game::F_0606F9C2, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
    }
    size_t count(uint32_t addr) const { return st131_calls_to(f, addr).size(); }
};

TEST(St131FighterDefeat, EndPuffsAndSparks) {
    // Each draws list is the script of one tick. The two puff rolls come first, and a roll that
    // makes a puff is followed at once by the draw for its kind; the spark's roll is next. Thus
    // 0x10, 11, 0x20, 16, 3 is puff 81 + 5 = 86, puff 81 + 4 = 85, and a 3 that makes no spark.
    struct row {
        const char *name;
        uint8_t end, facing;
        std::vector<uint32_t> draws;
        std::vector<uint32_t> puffs;  // the puff kinds
        bool spark;
        uint32_t sx, sh;
        uint8_t variant;
    };
    // Spark draws: the roll, k (mod 96, less 48), j (mod 80), the variant's parity.
    const row rows[] = {
        {"the end: state 2 only", 1, 0, {}, {}, false, 0, 0, 0},
        {"a quiet tick", 0, 0, {1, 1, 1}, {}, false, 0, 0, 0},
        {"two puffs", 0, 0, {0x10, 11, 0x20, 16, 3}, {81 + 11 % 6, 81 + 16 % 6}, false, 0, 0, 0},
        {"a spark ahead, facing 0",
         0,
         0,
         {1, 1, 8, 95, 79, 1},
         {},
         true,
         X + 47 * 0x10000,
         H - 79 * 0x10000,
         9},
        {"a spark behind, facing 1", 0, 1, {1, 1, 0, 0, 0, 2}, {}, true, X + 48 * 0x10000, H, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        defeat_rig r(0, 3, w.facing);
        r.draws = w.draws;
        r.f.put8(A + act::ANIM_END, w.end);
        std::vector<uint32_t> puffs;
        // Both puffs are requested through the one record at EQ, so the kind at +24 has to be read
        // as each call is made; after the run only the last would be left.
        r.f.stub(game::F_0606F9C2, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(EQ));
            puffs.push_back(r.f.get16(EQ + 24));
        });
        r.f.c.r[4] = A;
        r.f.run(st131::F_0609D09C);
        // The routine must use up the script: three numbers on a quiet tick, five with two puffs,
        // six with a spark, none at the end.
        EXPECT_EQ(r.drawn, w.draws.size());
        EXPECT_EQ(r.f.get16(A + tsk::STATE), w.end ? 2u : 1u);
        // At the animation's end the state goes from 1 to 2 without a single call, so there are no
        // requests to check.
        if (w.end) {
            EXPECT_TRUE(r.f.calls.empty());
            continue;
        }
        EXPECT_EQ(puffs, w.puffs);
        // Expected on the quiet tick too: these fields of the puff record are filled whether or
        // not a puff is requested. 64.0 - 80.0 is -16.0, stored as 0xFFF00000.
        EXPECT_EQ(gt_hex(r.f.get32(EQ + 4)), gt_hex(H - 0x500000));
        EXPECT_EQ(gt_hex(r.f.get32(EQ + 16)), gt_hex(H));
        EXPECT_EQ(r.f.get16(EQ + 26), 8u);
        EXPECT_EQ(r.count(k0::F_0601BBBC), 0u);
        EXPECT_EQ(r.count(game::F_060780CA), w.spark ? 1u : 0u);
        EXPECT_EQ(r.count(k0::F_060082B4), w.spark ? 1u : 0u);
        if (!w.spark) continue;
        EXPECT_EQ(st131_calls_to(r.f, k0::F_060082B4)[0].r[4], 30u);
        // Facing mirrors the sideways offset: at facing 0 the draw 95 gives 95 - 48 = 47, added to
        // X; at facing 1 the draw 0 gives -48, subtracted, hence X + 48. The next draw is taken
        // off the height as it is, 79 giving H - 79.0.
        EXPECT_EQ(gt_hex(r.f.get32(SD + 4)), gt_hex(w.sx));
        EXPECT_EQ(gt_hex(r.f.get32(SD + 8)), gt_hex(w.sh));
        EXPECT_EQ(gt_hex(r.f.get32(SD + 12)), gt_hex(Z));
        EXPECT_EQ(r.f.get16(SD + 42), 0x180u);
        // The last draw's parity picks the variant: 1 is odd and gives 9, 2 is even and gives 4.
        EXPECT_EQ(r.f.get8(SD + 52), w.variant);
        EXPECT_EQ(r.f.get8(SD + 54), 0u);
        EXPECT_EQ(r.f.get16(SD + 50), 0x1850u);
        EXPECT_EQ(r.f.get8(SD + 55), w.facing);
        // One more than the fighter's depth bias of 40.
        EXPECT_EQ(r.f.get16(SD + 46), 41u);
        EXPECT_EQ(r.f.get32(SD + 16), 0xAAAAAAAAu) << "unwritten fields keep the last writer's";
    }
}

TEST(St131FighterDefeat, ReleasedObject) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        int16_t timer;
        // What the allocator returns. With 0 there is no record to fill, and the sound must not be
        // played either.
        uint32_t object;
        bool made;
    };
    const row rows[] = {
        {"first tick of frame 1", st131::F_0609D09C, 1, 0, P, true},
        {"frame 1 later", st131::F_0609D09C, 1, 1, P, false},
        {"no free records", st131::F_0609D09C, 1, 0, 0, false},
        {"frame 2", st131::F_0609D09C, 2, 0, P, false},
        {"at the frame 1 test", 0x0609D24Cu, 1, 0, P, true},
        {"at the frame 1 test, R0 = 2", 0x0609D24Cu, 2, 0, P, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        defeat_rig r(w.frame, w.timer, 1);
        r.object = w.object;
        // Taken before the hand-built frame is pushed, so the same value after the run shows that
        // the routine popped exactly that frame.
        const uint32_t sp = r.f.c.r[15];
        if (w.entry == st131::F_0609D09C) {
            r.f.c.r[4] = A;
            r.f.run(w.entry);
        } else {
            // The frame the skipped prologue would have left: five saved registers, then PR, then
            // MACL on top. The first word pushed is popped last, into R14, hence the 00001114
            // below. The order must match the routine's pops, or it would return to a wrong
            // address.
            for (uint32_t k : {0x1114u, 0x1113u, 0x1112u, 0x1111u, 0x1110u}) r.f.push_arg(k);
            r.f.push_arg(SH2_SENTINEL_PR);
            r.f.push_arg(0x1234);  // MACL
            // At this entry the frame number has already been loaded, so R0 must carry it.
            r.f.c.r[14] = A, r.f.c.r[0] = w.frame;
            EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
            EXPECT_EQ(gt_hex(r.f.c.r[14]), "00001114");
        }
        EXPECT_EQ(r.count(k0::F_060082B4), w.made ? 1u : 0u);
        if (!w.made) {
            EXPECT_EQ(r.f.get8(P + act::KIND), 0x66u);
            continue;
        }
        // The sound is the last call and carries the caller's return address: the frame is popped
        // first, and the sound routine returns straight to the caller.
        EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(k0::F_060082B4));
        EXPECT_EQ(r.f.calls.back().r[4], 24u);
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        const call_rec &alloc = st131_calls_to(r.f, k0::F_06009478)[0];
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(alloc.r[4], 0xB0u);
        EXPECT_EQ(alloc.r[5], 0x210u);
        EXPECT_EQ(r.count(game::F_0606CDB8), 1u);
        EXPECT_EQ(r.f.get8(P + act::KIND), 1u);
        EXPECT_EQ(r.f.get8(P + act::ACTION), 12u);
        EXPECT_EQ(r.f.get8(P + act::MOTION), 44u);
        EXPECT_EQ(r.f.get16(P + act::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(X));
        // P was filled with 0x66, so a zero means that the routine cleared the word itself.
        for (uint32_t off = act::VX; off <= act::AHEIGHT; off += 4) EXPECT_EQ(r.f.get32(P + off), 0u);
        EXPECT_EQ(r.f.get32(P + act::MOTION_WORD), 0x30u) << "0x180 x 32 / 256";
        EXPECT_EQ(r.f.get16(P + act::SCALE), 0x300u) << "twice the fighter's";
        EXPECT_EQ(r.f.get16(P + 182), 64u);
        EXPECT_EQ(r.f.get8(P + act::FACING), 1u);
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 41u);
        EXPECT_EQ(r.f.get8(P + act::BIT), 0x21u);
        EXPECT_EQ(r.f.get8(P + act::SAVED_SIDE), 0xFEu);
        EXPECT_EQ(gt_hex(r.f.get32(P + 8)), gt_hex(A));
        EXPECT_EQ(gt_hex(st131_calls_to(r.f, game::F_0606F434)[0].r[5]), gt_hex(P));
    }
}

// Entered inside the routine's frame (R14 the fighter, R13 the record being filled): at the spark
// description's scale (the rest of the spark, then the frame 1 test), and at the released object's
// +156 (the rest of its fields, the stats and sound 24). What lies before the entry stays unwritten.
TEST(St131FighterDefeat, InsideTheSparkAndTheObject) {
    for (const bool spark : {true, false}) {
        SCOPED_TRACE(spark ? "at the spark's scale" : "at the object's +156");
        defeat_rig r(0, 0, 1);
        // One number is enough, since the entry lies past the spark's roll and both position
        // draws; 2 is even, so the variant is 4.
        r.draws = {2};
        const uint32_t sp = r.f.c.r[15];
        for (uint32_t k : {0x1114u, 0x1113u, 0x1112u, 0x1111u, 0x1110u}) r.f.push_arg(k);
        r.f.push_arg(SH2_SENTINEL_PR);
        r.f.push_arg(0x1234);  // MACL
        r.f.c.r[14] = A, r.f.c.r[13] = spark ? SD : P;
        EXPECT_EQ(gt_hex(r.f.run_raw(spark ? 0x0609D1E8u : 0x0609D2FAu)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "00001114");
        // Two reasons for one result: after the spark the frame 1 test meets the rig's frame 0,
        // and the object's entry lies past the allocation.
        EXPECT_EQ(r.count(k0::F_06009478), 0u);
        if (spark) {
            EXPECT_EQ(r.drawn, 1u) << "the variant's draw alone";
            EXPECT_EQ(r.f.get16(SD + 42), 0x180u);
            EXPECT_EQ(r.f.get8(SD + 52), 4u);
            EXPECT_EQ(r.f.get16(SD + 50), 0x1850u);
            EXPECT_EQ(r.f.get8(SD + 55), 1u);
            EXPECT_EQ(r.f.get16(SD + 46), 41u);
            EXPECT_EQ(r.f.get32(SD + 4), 0xAAAAAAAAu) << "the position is before the entry";
            EXPECT_EQ(r.count(game::F_060780CA), 1u);
            EXPECT_EQ(r.count(k0::F_060082B4), 0u) << "the spark's sound is before the entry";
            continue;
        }
        EXPECT_EQ(r.f.get8(P + act::KIND), 0x66u) << "written before the entry";
        EXPECT_EQ(r.f.get32(P + act::MOTION_WORD), 0x30u);
        EXPECT_EQ(r.f.get16(P + act::SCALE), 0x300u);
        EXPECT_EQ(r.f.get16(P + 182), 64u);
        EXPECT_EQ(r.f.get8(P + act::FACING), 1u);
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 41u);
        EXPECT_EQ(r.f.get8(P + act::SAVED_SIDE), 0xFEu);
        EXPECT_EQ(gt_hex(r.f.get32(P + 8)), gt_hex(A));
        EXPECT_EQ(gt_hex(st131_calls_to(r.f, game::F_0606F434)[0].r[5]), gt_hex(P));
        // Stops the test here on a mismatch, because calls.back() is only worth reading once the
        // sound is known to have been called.
        ASSERT_EQ(r.count(k0::F_060082B4), 1u);
        EXPECT_EQ(r.f.calls.back().r[4], 24u);
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
    }
}

}  // namespace
