// The beam kind's motion modes 17 (defeat burst) and 26 (forward effect wave), and the entry of mode 27's
// spawn (its cases run at every holder's shift: stage/beam_kind_cases.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_rig.h"
#include "guest/st042/st042.h"

namespace {

// Runs single guest routines on a prepared fighter block and checks the spawn and effect records
// they fill. Each test builds a modes_run, which seeds the fighter, the large object and both
// records and puts stubs in place of called routines; the test then changes a few fields, runs an
// address and reads memory back. Stubs copy a shared record at the moment of the call, because
// later spawns overwrite it. Two tests enter a routine partway through, so they also build the
// stack frame and registers that the skipped part would have left.
constexpr uint32_t B = 0x060C6000u;  // the beam fighter
constexpr uint32_t P = 0x060C8000u;  // the defeat's large object
constexpr uint32_t SD = game::SPAWN_REQUEST, EQ = game::EFFECT_REQUEST;
// In 16.16 fixed point these are 384.0, 64.0 and 32.0. They differ from each other so that a
// swapped coordinate shows up in the comparison.
constexpr uint32_t X = 0x01800000, H = 0x00400000, Z = 0x00200000;

struct spawn_rec {
    uint32_t x, h, angle;
};

// The stubs capture this, so a modes_run must stay where it was built: the stubs of a copy would
// still write to the first object's spawns.
struct modes_run {
    guest_fixture f{&st042_module};
    std::vector<spawn_rec> spawns;
    // The answer of the F_06009478 stub, read at call time, so a test may still change it after
    // construction. 0 plays the case where no record is free.
    uint32_t object = P;
    modes_run(uint8_t frame, int16_t timer, uint8_t facing = 0) {
        f.fill(B, B + 440, 0);
        // The fill patterns tell writes from leftovers: where 0 is expected the routine must have
        // cleared the field, and where 0x66 or 0xAA is expected it must have left the field alone.
        f.fill(P, P + 320, 0x66);
        f.fill(SD, SD + 56, 0xAA);
        f.fill(EQ, EQ + 28, 0xAA);
        f.put8(B + act::FRAME, frame);
        f.put16(B + act::FRAME_TIMER, (uint16_t)timer);
        f.put8(B + act::FACING, facing);
        f.put32(B + act::X, X);
        f.put32(B + act::HEIGHT, H);
        // Heights grow downward, so the larger value puts the floor 16.0 below the fighter.
        f.put32(B + act::FLOOR, H + 0x100000);
        f.put32(B + act::DEPTH, Z);
        for (uint32_t off : {act::SCALE, act::SCALE_X, act::SCALE_Y}) f.put16(B + off, 0x100);
        f.put16(B + act::DEPTH_BIAS, 40);
        // The two colours differ on purpose: the wave's expected 0x1834 has the low byte 0x34 of
        // BASE_COLOUR, not the 0x12 of COLOUR.
        f.put16(B + act::COLOUR, 0x0012);
        f.put16(B + act::BASE_COLOUR, 0x0034);
        f.stub(st042::F_0609E278, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(SD));
            spawns.push_back({f.get32(SD + 4), f.get32(SD + 8), f.get16(SD + 44)});
        });
        // Remainder with the divisor in R0 and the dividend in R1. A zero divisor answers 0, since
        // % by zero is undefined in the host's C++.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Division by 128 rounded up: 0xB0 = 176 gives (176 + 127) / 128 = 2, while exactly 128
        // gives 1.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        for (uint32_t a : {game::F_0606AA00, game::F_0606ACC0, k0::F_060082B4, game::F_060780CA,
                           game::F_0606F9C2, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
    }
    void run(uint32_t addr) {
        f.c.r[4] = B;
        f.run(addr);
    }
    // Works for the empty stubs too, because a stubbed call is recorded in f.calls whether or not
    // the stub has a body.
    int count(uint32_t addr) const {
        int n = 0;
        for (const call_rec &r : f.calls) n += r.addr == addr;
        return n;
    }
};

// Frame and timer together choose the spawns: at timer 0, frames 1 to 4 give four, frames 6 and 8
// give two, and frames 0 and 9 give none. The order in want matters, as spawns are compared by
// index.
TEST(St042BeamModes, WaveSpawns) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        int16_t timer, size_y;
        std::vector<spawn_rec> want;  // offsets at unit scale: 16.16 units of k / 256
    };
    // For example 5120 x U = 0x140000, which is 20.0, so the first spawn of frame 1 sits 20.0
    // above the fighter.
    const uint32_t U = 0x100;  // k x 0x100 = k / 256 units in 16.16
    // Facing 1 mirrors the X offsets and leaves the heights and angles as they are; compare frame
    // 3 here with the facing 0 row of WaveInnerEntries, where the same distances are added to X.
    const row rows[] = {
        {"frame 1",
         1,
         0,
         0,
         0x100,
         {{X, H - 5120 * U, 0x180},
          {X + 10240 * U, H - 5120 * U, 0x180},
          {X + 5120 * U, H, 0},
          {X + 16384 * U, H, 0}}},
        {"frame 2",
         2,
         0,
         0,
         0x100,
         {{X, H - 5120 * U, 0x180},
          {X + 10240 * U, H - 5120 * U, 0x180},
          {X + 8192 * U, H, 0},
          {X + 20480 * U, H, 0}}},
        {"frame 3, facing 1",
         3,
         1,
         0,
         0x100,
         {{X - 4096 * U, H - 6144 * U, 0x140},
          {X - 14336 * U, H - 6144 * U, 0x140},
          {X - 18432 * U, H, 0},
          {X - 28672 * U, H, 0}}},
        {"frame 4",
         4,
         0,
         0,
         0x100,
         {{X + 4096 * U, H - 6144 * U, 0x140},
          {X + 14336 * U, H - 6144 * U, 0x140},
          {X + 24576 * U, H, 0},
          {X + 36864 * U, H, 0}}},
        {"frame 6",
         6,
         0,
         0,
         0x100,
         {{X + 5120 * U, H - 11264 * U, 0x100}, {X + 15360 * U, H - 11264 * U, 0x100}}},
        {"frame 8, size negative",
         8,
         0,
         0,
         -0x100,
         {{X + 5120 * U, H + 15360 * U, 0xC0}, {X + 15360 * U, H + 15360 * U, 0xC0}}},
        {"frame 0", 0, 0, 0, 0x100, {}},
        {"frame 9", 9, 0, 0, 0x100, {}},
        {"timer past 0", 2, 0, 1, 0x100, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        modes_run r(w.frame, w.timer, w.facing);
        // Overrides the constructor's size after the fact. -0x100 is stored as 0xFF00 and has to
        // be read as signed: the height offset of 15360 x U = 60.0 is then added to H, where the
        // rows with a positive size subtract theirs.
        r.f.put16(B + act::SCALE_Y, (uint16_t)w.size_y);
        r.run(0x0609CA50);
        // ASSERT leaves the whole test on a mismatch, which keeps the loop below from indexing
        // past the end of spawns; the remaining rows are then not run.
        ASSERT_EQ(r.spawns.size(), w.want.size());
        for (size_t i = 0; i < w.want.size(); i++) {
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(r.spawns[i].x), gt_hex(w.want[i].x));
            EXPECT_EQ(gt_hex(r.spawns[i].h), gt_hex(w.want[i].h));
            EXPECT_EQ(r.spawns[i].angle, w.want[i].angle);
        }
        // The common fields.
        EXPECT_EQ(gt_hex(r.f.get32(SD + 12)), gt_hex(Z));
        // These checks also run for the rows that expect no spawn, so the common part of the
        // record must be filled even on a tick where the frame or timer selects nothing.
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(r.f.get32(SD + off), 0u);
        EXPECT_EQ(r.f.get16(SD + 42), 0x100u);
        EXPECT_EQ(r.f.get16(SD + 46), 40u);
        EXPECT_EQ(r.f.get16(SD + 50), 0x1834u);
        EXPECT_EQ(r.f.get8(SD + 52), 0xFFu);
        EXPECT_EQ(r.f.get8(SD + 55), w.facing);
        // Bytes 0 to 3 and 54 must still hold the fill pattern: the wave does not write them, and
        // what they contain comes from whoever used the record before.
        EXPECT_EQ(r.f.get8(SD + 54), 0xAAu);
        EXPECT_EQ(r.f.get32(SD + 0), 0xAAAAAAAAu);
        EXPECT_EQ(gt_hex(r.f.get32(B + act::X)), gt_hex(X)) << "the wave leaves the actor in place";
    }
    // The animation's end: standing, nothing spawned.
    modes_run r(1, 0);
    // Frame 1 at timer 0 would otherwise give four spawns, so the empty list shows that the end
    // flag is handled before the spawn choice.
    r.f.put8(B + act::ANIM_END, 1);
    r.run(0x0609CA50);
    EXPECT_TRUE(r.spawns.empty());
    EXPECT_EQ(r.count(game::F_0606AA00), 1);
}

// The wave's inner entries, the frame pushed (R14 = the fighter), with the values the routine hands
// on in registers.
TEST(St042BeamModes, WaveInnerEntries) {
    // r1, r2 and r3 hold what the skipped code would have computed. The handed-on offsets are a
    // sixteenth of the final ones with the sign reversed: W << 8 = -0x10000 leads to X + 0x100000
    // (4096 x U), and W * 2304 = -0x90000 leads to X + 0x900000 (36864 x U).
    struct row {
        const char *name;
        uint32_t addr;
        uint32_t r1, r2, r3;
        bool placed;  // the first spawn's place already in spawn_desc
        std::vector<spawn_rec> want;
    };
    const uint32_t U = 0x100, W = 0u - 0x100u;  // facing 0: W = -0x100
    const row rows[] = {
        {"frame 3 from its first place",
         0x0609CCB0,
         0,
         X,
         W << 8,
         false,
         {{X + 4096 * U, H - 6144 * U, 0x140},
          {X + 14336 * U, H - 6144 * U, 0x140},
          {X + 18432 * U, H, 0},
          {X + 28672 * U, H, 0}}},
        {"frame 4 with its first spawn placed",
         0x0609CDD6,
         0,
         0,
         0,
         true,
         {{0x12345678, 0x0ABCDEF0, 0x77},
          {X + 14336 * U, H - 6144 * U, 0x140},
          {X + 24576 * U, H, 0},
          {X + 36864 * U, H, 0}}},
        {"frame 4's last spawn", 0x0609CE74, X, W * 2304, 0, false, {{X + 36864 * U, H, 0}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The frame number has to agree with the entry address, since the fighter must look as it
        // would when the routine got there by itself.
        modes_run r(w.addr == 0x0609CCB0 ? 3 : 4, 0);
        // This entry comes after the first place was written, so the test puts recognisable values
        // in the record; seeing them in the first spawn proves that the entry passes them on
        // without recomputing them.
        if (w.placed) {
            r.f.put32(SD + 4, 0x12345678);
            r.f.put32(SD + 8, 0x0ABCDEF0);
            r.f.put16(SD + 44, 0x77);
        }
        // Taken before the pushes, so the later comparison shows that the entry drops the whole
        // frame of six words.
        const uint32_t sp = r.f.c.r[15];
        // Pushed from R14 down to R11, then the return address, then one more word; the routine's
        // exit pops them in reverse. A different order would return to a wrong address or restore
        // the wrong registers.
        for (uint32_t v : {0x14141414u, 0x13131313u, 0x12121212u, 0x11111111u}) r.f.push_arg(v);
        r.f.push_arg(SH2_SENTINEL_PR);
        r.f.push_arg(0x4D4D4D4Du);
        r.f.c.r[14] = B;
        r.f.c.r[1] = w.r1, r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3;
        // Ending at the sentinel proves that the return address came from the built frame.
        EXPECT_EQ(gt_hex(r.f.run_raw(w.addr)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "14141414");
        EXPECT_EQ(gt_hex(r.f.c.r[11]), "11111111");
        ASSERT_EQ(r.spawns.size(), w.want.size());
        for (size_t i = 0; i < w.want.size(); i++) {
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(r.spawns[i].x), gt_hex(w.want[i].x));
            EXPECT_EQ(gt_hex(r.spawns[i].h), gt_hex(w.want[i].h));
            EXPECT_EQ(r.spawns[i].angle, w.want[i].angle);
        }
    }
}

// Enters the leap's spawn with a frame of three words: saved R14, the return address and one more.
// Here just one spawn is expected, and R14 must come back from the stack.
TEST(St042BeamModes, LeapSpawnEntry) {
    modes_run r(2, 0);
    const uint32_t sp = r.f.c.r[15];
    r.f.push_arg(0x14141414u);
    r.f.push_arg(SH2_SENTINEL_PR);
    r.f.push_arg(0x4D4D4D4Du);
    r.f.c.r[14] = B;
    // -0x100 << 10 = -0x40000, and the expected X offset is eight times that with the sign
    // reversed: 0x200000, or 32.0.
    r.f.c.r[1] = (0u - 0x100u) << 10;
    r.f.c.r[3] = X;
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609D088)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "14141414");
    ASSERT_EQ(r.spawns.size(), 1u);
    EXPECT_EQ(gt_hex(r.spawns[0].x), gt_hex(X + 0x200000));
    EXPECT_EQ(gt_hex(r.spawns[0].h), gt_hex(H - 0x200000));
    EXPECT_EQ(r.count(game::F_0606ACC0), 0) << "still above the floor";
}

// With the end flag set the routine moves STATE from 1 to 2 and does nothing else; the empty call
// list rules out sparks, debris and the large object on that tick.
TEST(St042BeamModes, DefeatEnd) {
    modes_run r(0, 0);
    r.f.put8(B + act::ANIM_END, 1);
    r.f.put16(B + act::STATE, 1);
    r.run(0x0609C734);
    EXPECT_EQ(r.f.get16(B + act::STATE), 2u);
    EXPECT_TRUE(r.f.calls.empty());
}

TEST(St042BeamModes, DefeatSparksAndDebris) {
    struct row {
        const char *name;
        uint8_t facing;
        // In draw order: two spark rolls, the debris roll and, when debris appears, one more for
        // its variant. The spark rolls that succeed here end in a zero hex digit, and the kind is
        // 81 plus the roll modulo 6, so 0x10 = 16 gives 85.
        std::vector<uint32_t> randoms;
        std::vector<uint32_t> sparks;  // the effect kinds emitted
        bool debris;
        // Roll 0x58 gives o = 0x18 - 32 = -8 and q = 88 % 24 = 16, hence X - 8.0 and H - 16.0.
        // Facing 1 reverses o, which is why o = 24 in the fourth row also ends at X - 24.0.
        uint32_t debris_x, debris_h;
        uint8_t variant;
    };
    // Debris roll 0x48: o = 8 - 32 = -24, q = 72 % 24 = 0; roll 0x7F8: o = 0x38 - 32 = 24, q = 2040 % 24 = 0.
    const row rows[] = {
        {"quiet tick", 0, {1, 1, 1}, {}, false, 0, 0, 0},
        {"two sparks", 0, {0x10, 0x20, 3}, {81 + 16 % 6, 81 + 32 % 6}, false, 0, 0, 0},
        {"debris, facing 0", 0, {1, 1, 0x48, 1}, {}, true, X - 24 * 0x10000, H, 9},
        {"debris, facing 1, variant 4", 1, {1, 0x30, 0x7F8, 2}, {81 + 48 % 6}, true, X - 24 * 0x10000, H, 4},
        {"debris lower down", 0, {1, 1, 0x58, 0}, {}, true, X - 8 * 0x10000, H - 16 * 0x10000, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Frame 0 at timer 3 keeps the large object out of this test.
        modes_run r(0, 3, w.facing);
        r.f.put16(B + act::SCALE_Y, 0x100);
        // Differs from SCALE_Y, so the 0x180 expected at SD + 42 can be told from the vertical
        // size.
        r.f.put16(B + act::SCALE, 0x0180);
        // random_script takes a braced list and not a vector, hence one call for each possible
        // length.
        if (w.randoms.size() == 3) r.f.random_script({w.randoms[0], w.randoms[1], w.randoms[2]});
        if (w.randoms.size() == 4)
            r.f.random_script({w.randoms[0], w.randoms[1], w.randoms[2], w.randoms[3]});
        std::vector<uint32_t> kinds;
        // Replaces the constructor's empty stub, because the kind must be read while the call is
        // in progress: a second spark reuses the same record.
        r.f.stub(game::F_0606F9C2, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(EQ));
            kinds.push_back(r.f.get16(EQ + 24));
        });
        r.run(0x0609C734);
        // A fixed count catches an extra or missing draw, which would shift the later random
        // numbers even if this tick looked right.
        EXPECT_EQ(r.f.draws(), (int)w.randoms.size());
        EXPECT_EQ(kinds, w.sparks);
        // Checked on the quiet tick as well: the effect record gets its span of 32.0 above to 32.0
        // below the fighter whether or not a spark follows.
        EXPECT_EQ(gt_hex(r.f.get32(EQ + 4)), gt_hex(H - 0x200000));
        EXPECT_EQ(gt_hex(r.f.get32(EQ + 16)), gt_hex(H + 0x200000));
        EXPECT_EQ(r.f.get16(EQ + 26), 4u);
        EXPECT_EQ(r.count(game::F_060780CA), w.debris ? 1 : 0);
        EXPECT_EQ(r.count(k0::F_060082B4), w.debris ? 1 : 0);
        if (w.debris) {
            EXPECT_EQ(gt_hex(r.f.get32(SD + 4)), gt_hex(w.debris_x));
            EXPECT_EQ(gt_hex(r.f.get32(SD + 8)), gt_hex(w.debris_h));
            EXPECT_EQ(gt_hex(r.f.get32(SD + 12)), gt_hex(Z));
            EXPECT_EQ(r.f.get16(SD + 42), 0x180u);
            EXPECT_EQ(r.f.get8(SD + 52), w.variant);
            EXPECT_EQ(r.f.get8(SD + 54), 0u);
            EXPECT_EQ(r.f.get16(SD + 50), 0x1850u);
            EXPECT_EQ(r.f.get8(SD + 55), w.facing);
            // One more than the fighter's own depth bias of 40; the large object gets the same
            // step.
            EXPECT_EQ(r.f.get16(SD + 46), 41u);
            EXPECT_EQ(r.f.get32(SD + 16), 0xAAAAAAAAu) << "unwritten fields keep the last writer's";
            for (const call_rec &c : r.f.calls)
                if (c.addr == k0::F_060082B4) {
                    EXPECT_EQ(c.r[4], 30u);
                }
        }
    }
}

// The large object is requested just on the first tick of frame 1. If the request returns 0, the
// follow-up calls must not happen either.
TEST(St042BeamModes, DefeatLargeObject) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint32_t object;
        bool made;
    };
    const row rows[] = {
        {"first tick of frame 1", 1, 0, P, true},
        {"frame 1 later", 1, 1, P, false},
        {"no free records", 1, 0, 0, false},
        {"frame 2", 2, 0, P, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        modes_run r(w.frame, w.timer, 1);
        r.object = w.object;
        r.f.put16(B + act::SCALE, 0xFF);
        r.f.put8(B + act::BIT, 0x21);
        r.run(0x0609C734);
        // The request is expected in the row without free records too; made tells only whether it
        // succeeded.
        EXPECT_EQ(r.count(k0::F_06009478), w.frame == 1 && w.timer == 0 ? 1 : 0);
        EXPECT_EQ(r.count(k0::F_060082B4), w.made ? 1 : 0);
        EXPECT_EQ(r.count(game::F_0606F434), w.made ? 1 : 0);
        if (!w.made) {
            EXPECT_EQ(r.f.get8(P + act::KIND), 0x66u);
            continue;
        }
        // Being last in the list shows that this call comes after the object has been requested
        // and set up.
        EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(k0::F_060082B4));
        EXPECT_EQ(r.f.calls.back().r[4], 24u);
        for (const call_rec &c : r.f.calls)
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_0607B5EA));
                EXPECT_EQ(c.r[4], 0xB0u);
                EXPECT_EQ(c.r[5], 0x210u);
            }
        EXPECT_EQ(r.f.get8(P + act::KIND), 1u);
        EXPECT_EQ(r.f.get8(P + act::ACTION), 12u);
        EXPECT_EQ(r.f.get8(P + act::MOTION), 44u);
        EXPECT_EQ(r.f.get16(P + act::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(X));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::HEIGHT)), gt_hex(H));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::DEPTH)), gt_hex(Z));
        // The block was filled with 0x66, so zeros here mean that the routine clears the speeds
        // and accelerations itself and does not rely on a fresh record being empty.
        for (uint32_t off = act::VX; off <= act::AHEIGHT; off += 4) EXPECT_EQ(r.f.get32(P + off), 0u);
        // 255 x 16 = 4080, and 4080 / 256 is 15.9, cut to 15; a scale of 0x100 would give 16.
        EXPECT_EQ(r.f.get32(P + act::MOTION_WORD), 15u) << "0xFF x 16 / 256";
        EXPECT_EQ(r.f.get16(P + 182), 64u);
        EXPECT_EQ(r.f.get8(P + act::FACING), 1u);
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 41u);
        EXPECT_EQ(r.f.get16(P + act::SCALE), 0xFFu);
        EXPECT_EQ(r.f.get8(P + act::BIT), 0x21u);
        EXPECT_EQ(r.f.get8(P + act::SAVED_SIDE), 0xFEu);
        // The object keeps the address of the fighter that made it.
        EXPECT_EQ(gt_hex(r.f.get32(P + 8)), gt_hex(B));
    }
}

}  // namespace
