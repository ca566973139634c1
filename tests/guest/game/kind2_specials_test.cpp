// Kind B's paid specials, motion modes 32 to 36 (the charged beam, the projectile fans, the summoned
// beams and the spinning shots), run from GAME.BIN's table with the allocator, the block resets, the
// spawners, the arcs, the spend and the kernel stubbed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// The three runs lie 512 bytes apart, so the 320-byte records cannot overlap. All of them fall
// inside the A to A + 0xA00 range that actor() zeroes, so a test that wants a fill pattern in a
// run must write it after calling actor().
constexpr uint32_t A = GT_SCRATCH, RUN = GT_SCRATCH + 0x400, RUN2 = GT_SCRATCH + 0x600,
                   BEAM_RUN = GT_SCRATCH + 0x800;
// REQ is 56 bytes long and ends where ARC starts (0x060978D0 + 0x38 = 0x06097908). CAM holds a
// count byte at +0, then three lists of 32 words at +4, +132 and +260, and the screen edges at
// +408 and +412.
constexpr uint32_t REQ = 0x060978D0, ARC = 0x06097908, CAM = 0x060976FC;
constexpr uint32_t MODE32 = 0x06081CBA, MODE33 = 0x060822C0, MODE34 = 0x060825C4, MODE35 = 0x060828C4,
                   MODE36 = 0x06082BC2;
constexpr uint32_t SPARK = 0x06077FFC, GLOW = 0x060780CA, ARCS = 0x0606F9C2, SPEND = 0x0606D428,
                   SOUND = 0x060082B4, STAND = 0x0606AA00, EXHAUSTED = 0x0606C4EC, ALLOC = 0x06009478,
                   STATS = 0x0606F434, SINE = 0x06009764, COSINE = 0x06009772;
// Handler addresses. The tests tell what kind of record was requested by comparing these with r7
// of each ALLOC call.
constexpr uint32_t LARGE = 0x0607B5EA, BEAM = 0x0607E040, ROTATING = 0x0607D306, AURA = 0x0607CBDA;

// Straight lines instead of real trigonometry: within one turn of 1024 no two angles share a
// value, so a wrong angle changes the expected numbers. Angle 256 gives 256 * 8 - 4000 = -1952.
int16_t sine_of(uint32_t a) {
    return (int16_t)((a & 1023) * 8 - 4000);
}
int16_t cosine_of(uint32_t a) {
    return (int16_t)(3000 - (a & 1023) * 4);
}

// The actor, and an allocator whose n-th call gives RUN, RUN2 or BEAM_RUN when `gives` says so, else
// no run.
void actor(guest_fixture &f, std::vector<bool> gives = {true, true, true}) {
    // Zeroing leaves the frame (+87), the end flag (+88), the timer (+84), the facing (+187) and
    // the stat (+268) at 0, so a test sets only the ones its case needs.
    f.fill(A, A + 0xA00, 0);
    f.put32(A + 124, 0x01000000);
    f.put32(A + 128, 0x00400000);
    f.put32(A + 132, 0x00030000);
    f.put16(A + 164, 0x0100);
    f.put16(A + 166, 0x0100);
    // Twice the scale at +164 and +166, so a height worked out with the wrong one shows: 0x3800
    // gives 0x700000 with this scale and 0x380000 with the others.
    f.put16(A + 168, 0x0200);
    // The records and requests are expected to carry values near this one (39, 40, 41 or 44),
    // which shows that they are derived from the actor.
    f.put16(A + 174, 40);
    f.put16(A + 246, 50);
    f.put8(A + 259, 7);
    f.put8(A + 261, 2);
    // Non-zero here keeps the held beam from registering a camera focus, so the default has to be
    // 0.
    f.put8(0x0601DD73, 0);
    f.stub(SINE, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)sine_of(c.r[4]); });
    f.stub(COSINE, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)cosine_of(c.r[4]); });
    for (uint32_t a : {SPARK, GLOW, ARCS, SPEND, SOUND, STAND, EXHAUSTED, STATS, 0x0606CCFCu, 0x0606CD04u,
                       0x0606CD3Au, 0x0606CD5Cu, 0x0606CDB8u})
        f.stub(a);
    // Signed division with the dividend in r1, the divisor in r0 and the result in r0. The zero
    // check keeps a zero divisor from trapping on the host.
    f.stub(0x0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(0x0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    // The unsigned remainder, unlike the signed one above: r1 and r0 are used without a cast.
    f.stub(0x0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub_ret(0x060094F4, 3);
    // The counter is shared because the stub runs long after actor() has returned and a local
    // variable would be gone.
    auto next = std::make_shared<size_t>(0);
    f.stub(ALLOC, [next, gives](sh2_ctx &c) {
        static const uint32_t runs[] = {RUN, RUN2, BEAM_RUN};
        const size_t i = (*next)++;
        // The index counts calls, not successes, so {false, true} answers the second call with
        // RUN2. Calls past the end of `gives` get 0. `runs` has three entries, so an element of
        // `gives` after the third must be false.
        c.r[0] = i < gives.size() && gives[i] ? runs[i] : 0;
    });
    // The mode handlers take the actor in r4.
    f.c.r[4] = A;
}

int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (auto &k : f.calls) n += k.addr == a;
    return n;
}
// The callees get what they work on: the setters and the stat copy the actor, the spawners the request,
// the record count 320 bytes.
void expect_arguments(const guest_fixture &f) {
    // This checks only calls that were made and passes when there were none, so the tests check
    // the number of calls separately.
    for (auto &k : f.calls) {
        if (k.addr == STAND || k.addr == EXHAUSTED || k.addr == STATS) {
            EXPECT_EQ(k.r[4], A) << gt_hex(k.addr);
        }
        if (k.addr == SPARK || k.addr == GLOW) {
            EXPECT_EQ(k.r[4], REQ) << gt_hex(k.addr);
        }
        if (k.addr == 0x060094F4) {
            EXPECT_EQ(k.r[4], 320u);
        }
    }
}

// The values come in call order, and an address that was not called gives an empty vector.
// Comparing with a one-element vector therefore also proves that there was exactly one call.
std::vector<uint32_t> args(const guest_fixture &f, uint32_t a, int reg) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls)
        if (k.addr == a) v.push_back(k.r[reg]);
    return v;
}

// Each row runs one tick of frame 0. A release shows as frame 1 with the timer at 0xFFFF;
// otherwise the handler leaves both as they were.
TEST(Kind2Beam, Charging) {
    struct {
        const char *name;
        int16_t timer, points;
        uint16_t pressed;
        int sounds, sparks;
        bool released;
    } rows[] = {
        {"tick 0: sound and spark", 0, 50, 0, 1, 1, false},
        {"odd tick: no spark", 1, 50, 0, 0, 0, false},
        {"a press on tick 1 does not release", 1, 50, 0x0004, 0, 0, false},
        {"on tick 2 it does", 2, 50, 0x1000, 0, 1, true},
        {"another button does not", 2, 50, 0x0002, 0, 1, false},
        {"negative points release at once", 0, -1, 0, 1, 1, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put8(A + 268, 2);  // the step (2 + 1) << 13 = 0x6000
        f.put32(A + 156, 0x800000);
        // The second draw is larger than the range on purpose: 0x1500000 % 0xC00000 = 0x900000, so
        // a missing remainder would move the spark's height.
        f.random_script({0x100000, 0xC00000 + 0x900000, 0x300});
        f.put16(A + 84, (uint16_t)r.timer);
        f.put16(A + 246, (uint16_t)r.points);
        f.put16(A + 420, r.pressed);
        // A value that is not expected, so the 0 read back in the spark stub proves that the
        // handler wrote the byte.
        f.put8(REQ + 55, 0x99);
        std::vector<uint32_t> seen;
        // The request is read at the moment of the call because the glow spawner is given the same
        // block, and its values could be there by the end of the run.
        f.stub(SPARK, [&](sh2_ctx &) {
            seen = {f.get32(REQ + 4),  f.get32(REQ + 8),  f.get32(REQ + 12),
                    f.get32(REQ + 32), f.get32(REQ + 36), f.get8(REQ + 54),
                    f.get8(REQ + 55),  f.get16(REQ + 46), f.get32(REQ + 0)};
        });
        f.run(MODE32);
        expect_arguments(f);
        EXPECT_EQ(count(f, SOUND), r.sounds);
        EXPECT_EQ(count(f, SPARK), r.sparks);
        // Three draws for a spark and none without one; an extra draw would shift the random
        // sequence for everything after it.
        EXPECT_EQ(f.draws(), 3 * r.sparks);
        // One point is spent in every row, including the odd ticks and the releasing ones.
        EXPECT_EQ(args(f, SPEND, 5), std::vector<uint32_t>{1});
        EXPECT_EQ(args(f, SPEND, 4), std::vector<uint32_t>{A});
        EXPECT_EQ(gt_hex(f.get32(A + 156)), gt_hex(0x806000)) << "the step added";
        EXPECT_EQ(f.get8(A + 87), r.released ? 1u : 0u);
        EXPECT_EQ(f.get16(A + 84), r.released ? 0xFFFFu : (uint16_t)r.timer);
        EXPECT_EQ(count(f, GLOW), 1) << "the glow also in the releasing tick";
        if (r.sparks) {
            // Offsets |r % 0xC00000| - 0x600000 on X, height and depth, drawn in that order, around the
            // hand 0x3800 x scale up.
            const uint32_t hand = 0x00400000u - 0x380000u;
            std::vector<uint32_t> want{0x01000000u + 0x100000 - 0x600000,
                                       hand + 0x900000 - 0x600000,
                                       0x00030000u + 0x300 - 0x600000,
                                       hand,
                                       0x00030000u,
                                       19,
                                       0,
                                       40,
                                       A};
            EXPECT_EQ(seen, want);
        }
    }
}

// Frame 2 at tick 3, before the beam exists: one call has to set up the glow request and three
// arcs.
TEST(Kind2Beam, GlowAndArcs) {
    guest_fixture f(&game_module);
    actor(f);
    f.put8(A + 87, 2);
    f.put16(A + 84, 3);
    f.put8(A + 187, 1);
    f.put32(A + 156, 0x800000);  // >> 18 = 32
    f.put8(REQ + 54, 0x99);
    std::vector<uint32_t> colours;
    // The colour is collected at each call, since the three arcs are told apart by it and only the
    // last one's fields can be read after the run.
    f.stub(ARCS, [&](sh2_ctx &c) { colours.push_back(f.get16(c.r[4] + 24)); });
    f.run(MODE32);
    EXPECT_EQ(f.get16(REQ + 42), 0x80u) << "(charge / scale) / 256";
    // The subtraction goes below zero and wraps: 0x00400000 - 0x700000 = 0xFFD00000, which is the
    // two's complement form the guest stores. The other heights in these tests work the same way.
    EXPECT_EQ(gt_hex(f.get32(REQ + 8)), gt_hex(0x00400000u - 0x700000u)) << "0x3800 x the Y scale up";
    EXPECT_EQ(f.get16(REQ + 46), 39u);
    EXPECT_EQ(f.get8(REQ + 54), 0u);
    EXPECT_EQ(f.get8(REQ + 52), 11u);
    EXPECT_EQ(colours, (std::vector<uint32_t>{0x1852, 0x1854, 0x1856}));
    // The muzzle is 0x2800 x the scale 0x100 = 0x280000 to the side of the actor and 0x4400 x the
    // Y scale 0x200 = 0x880000 up.
    EXPECT_EQ(gt_hex(f.get32(ARC + 0)), gt_hex(0x01000000u - 0x280000u))
        << "facing 1: the muzzle to the left";
    EXPECT_EQ(gt_hex(f.get32(ARC + 4)), gt_hex(0x00400000u - 0x880000u));
    EXPECT_EQ(gt_hex(f.get32(ARC + 16)), gt_hex(0x00400000u - 0x880000u)) << "a level arc";
    EXPECT_EQ(f.get32(ARC + 8), 0x00030000u);
    EXPECT_EQ(f.get32(ARC + 20), 0x00030000u);
    // The arc's length follows the charge: 32 * 0x100 * 256 = 0x200000, so it ends at 0x00F80000.
    EXPECT_EQ(gt_hex(f.get32(ARC + 12)), gt_hex(0x01000000u - 0x280000u + 32u * 0x100u * 256u));
    EXPECT_EQ(f.get16(ARC + 26), 6u);
    EXPECT_EQ(f.get8(A + 87), 2u) << "ticks before 16: only the arcs";
    EXPECT_EQ(count(f, ALLOC), 0);
}

// Tick 16 of frame 2 asks for the beam and sets the count-down to charge >> 18, at most 254. The
// first row gives 0x800000 >> 18 = 32, and the limit keeps 0x4000000 from giving 256.
TEST(Kind2Beam, FiringTick) {
    struct {
        const char *name;
        uint32_t charge;
        bool room;
        uint16_t countdown;
    } rows[] = {
        {"the starting charge: 32", 0x800000, true, 32},
        {"0x3F80000 is clamped to 254", 0x3F80000, true, 254},
        {"0x3F7FFFF gives 253", 0x3F7FFFF, true, 253},
        {"0x4000000 (256) is clamped to 254", 0x4000000, true, 254},
        {"no room: no beam, the count-down runs", 0x800000, false, 32},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f, {r.room});
        f.put8(A + 87, 2);
        f.put16(A + 84, 16);
        f.put32(A + 156, r.charge);
        // An old link that has to be replaced in both cases: by the new run, or by 0 when the
        // allocator has none.
        f.put32(A + 12, 0x12345678);
        f.run(MODE32);
        // The same tick already takes one off, so a start of 32 reads 31.
        EXPECT_EQ(f.get16(A + 180), r.countdown - 1u) << "counted from the tick of the creation";
        // The drain is an eighth of the charge, not of the clamped count-down. CountDownAndEnd
        // shows it subtracted at counts 7 down to 0, eight times in all, which uses up 0x800000 in
        // steps of 0x100000.
        EXPECT_EQ(gt_hex(f.get32(A + 152)), gt_hex(r.charge / 8));
        EXPECT_EQ(f.get32(A + 12), r.room ? RUN : 0u);
        EXPECT_EQ(args(f, ALLOC, 7), std::vector<uint32_t>{BEAM});
        if (!r.room) {
            EXPECT_EQ(f.get8(CAM + 0), 0u);
            // Without a run there is no beam record to look at.
            continue;
        }
        EXPECT_EQ(f.get16(RUN + 160), 0x1850u);
        // The actor's 40 plus 4.
        EXPECT_EQ(f.get16(RUN + 174), 44u);
        // The beam's scale comes from the charge: 0x800000 / 0x100 / 256 = 0x80.
        EXPECT_EQ(f.get16(RUN + 164), (uint16_t)(r.charge / 0x100 / 256));
        EXPECT_EQ(f.get16(RUN + 180), 0x100u);
        EXPECT_EQ(f.get16(RUN + 176), 0x100u);
        EXPECT_EQ(f.get32(RUN + 8), A);
        EXPECT_EQ(f.get8(RUN + 259), 7u);
        EXPECT_EQ(f.get8(RUN + 261), 2u);
        EXPECT_EQ(gt_hex(f.get32(RUN + 124)), gt_hex(0x01000000u + 0x280000u)) << "moved with the muzzle";
        EXPECT_EQ(f.get32(RUN + 132), 0x00030000u);
        // The tip starts at 0 and moves by 16.0 (0x100000) in the tick of the creation.
        EXPECT_EQ(f.get32(A + 148), 0x100000u);
    }
}

TEST(Kind2Beam, HoldingTheBeam) {
    // Screen edges 0x800000 and 0x1800000; the actor at X with the tip +148 (before this tick's 16.0).
    struct {
        const char *name;
        int32_t x, tip;
        uint8_t facing, suppress, count;
        uint16_t beam_state, countdown;
        uint32_t focus;  // 0: none registered
        bool link_kept;
    } rows[] = {
        {"the tip ahead", 0x01000000, 0x100000, 0, 0, 0, 1, 20, 0x01200000, true},
        {"clamped inside the right edge", 0x01000000, 0x1000000, 0, 0, 3, 1, 20, 0x01700000, true},
        {"clamped inside the left edge, facing 1", 0x01000000, 0x1000000, 1, 0, 0, 1, 20, 0x00900000, true},
        {"an actor on the left edge registers none", 0x00800000, 0, 0, 0, 0, 1, 20, 0, true},
        {"an actor on the right edge registers none", 0x01800000, 0, 0, 0, 0, 1, 20, 0, true},
        {"held: none", 0x01000000, 0, 0, 1, 0, 1, 20, 0, true},
        {"a full list takes no more", 0x01000000, 0, 0, 0, 32, 1, 20, 0, true},
        {"an ending beam is dropped after this tick", 0x01000000, 0x100000, 0, 0, 0, 2, 20, 0x01200000,
         false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put8(A + 87, 2);
        // Past tick 16, so no new beam is requested and the one linked at +12 is used.
        f.put16(A + 84, 20);
        f.put32(A + 124, (uint32_t)r.x);
        f.put32(A + 148, (uint32_t)r.tip);
        f.put8(A + 187, r.facing);
        f.put16(A + 180, r.countdown);
        f.put32(A + 156, 0x800000);
        f.put32(A + 12, RUN);
        // State 1 keeps the link and state 2 drops it, but the beam is still moved with the actor
        // in that last tick.
        f.put16(RUN + 2, r.beam_state);
        f.put8(0x0601DD73, r.suppress);
        // The focus stays 0x100000 inside either edge. With the tip at 0x1000000 it would land on
        // 0x02100000 and is pulled back to 0x01700000; with facing 1 the limit is 0x00900000.
        f.put32(CAM + 408, 0x00800000);
        f.put32(CAM + 412, 0x01800000);
        f.put8(CAM + 0, r.count);
        if (r.count == 32) f.put32(CAM + 4 + 4 * 32, 0xAAAAAAAA);  // the first word after the X list
        f.run(MODE32);
        EXPECT_EQ(f.get32(A + 12), r.link_kept ? RUN : 0u);
        EXPECT_EQ(gt_hex(f.get32(RUN + 128)), gt_hex(0x00400000u - 0x880000u))
            << "the beam follows either way";
        if (r.count == 32) {
            EXPECT_EQ(f.get32(CAM + 4 + 4 * 32), 0xAAAAAAAAu);
        }
        if (r.focus) {
            EXPECT_EQ(f.get8(CAM + 0), r.count + 1u);
            // A new entry goes in at the old count: with 3 entries the X lands at CAM + 4 + 12.
            EXPECT_EQ(gt_hex(f.get32(CAM + 4 + 4 * r.count)), gt_hex(r.focus));
            // The focus takes the actor's own height, not the muzzle's, which is 0x880000 higher
            // up.
            EXPECT_EQ(f.get32(CAM + 132 + 4 * r.count), 0x00400000u);
            EXPECT_EQ(f.get32(CAM + 260 + 4 * r.count), 0x00030000u);
        } else {
            EXPECT_EQ(f.get8(CAM + 0), r.count);
        }
    }
}

// The first four rows follow the count-down in frame 2, and the last two the end flag in frame 3.
// The order matters at 8: the beam's lifetime is cut to 8 in that tick, while the drain starts
// only in the next one.
TEST(Kind2Beam, CountDownAndEnd) {
    struct {
        const char *name;
        uint8_t frame, end;
        int16_t timer, countdown, points;
        uint32_t charge_after;
        int16_t countdown_after;
        uint8_t frame_after;
        uint16_t beam_lifetime;
        uint32_t tail;
    } rows[] = {
        {"counting", 2, 0, 20, 20, 50, 0x800000, 19, 2, 0x100, 0},
        {"at 8: the beam told to fade, the drain", 2, 0, 20, 8, 50, 0x800000, 7, 2, 8, 0},
        {"below 8: drained", 2, 0, 20, 7, 50, 0x800000 - 0x100000, 6, 2, 0x100, 0},
        {"below 0: the frame ends", 2, 0, 20, 0, 50, 0x800000 - 0x100000, -1, 3, 0x100, 0},
        {"the end stands", 3, 1, 0, 0, 0, 0x800000, 0, 3, 0x100, STAND},
        {"the end with negative points: exhausted", 3, 1, 0, 0, -1, 0x800000, 0, 3, 0x100, EXHAUSTED},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put8(A + 87, r.frame);
        f.put8(A + 88, r.end);
        f.put16(A + 84, (uint16_t)r.timer);
        f.put16(A + 180, (uint16_t)r.countdown);
        f.put16(A + 246, (uint16_t)r.points);
        f.put32(A + 156, 0x800000);
        // What the firing tick would have stored for this charge: 0x800000 / 8.
        f.put32(A + 152, 0x100000);
        f.put32(A + 12, RUN);
        // Anything other than 8 will do, so that the single row that shortens the lifetime stands
        // out.
        f.put16(RUN + 180, 0x100);
        f.run(MODE32);
        expect_arguments(f);
        EXPECT_EQ(gt_hex(f.get32(A + 156)), gt_hex(r.charge_after));
        // The cast is needed because the count-down runs to -1, which reads back as 0xFFFF.
        EXPECT_EQ((int16_t)f.get16(A + 180), r.countdown_after);
        EXPECT_EQ(f.get8(A + 87), r.frame_after);
        EXPECT_EQ(f.get16(RUN + 180), r.beam_lifetime);
        EXPECT_EQ(count(f, STAND), r.tail == STAND ? 1 : 0);
        EXPECT_EQ(count(f, EXHAUSTED), r.tail == EXHAUSTED ? 1 : 0);
        // The end leaves the handler before the glow is drawn.
        if (r.tail) {
            EXPECT_EQ(count(f, GLOW), 0);
        }
    }
}

// The rows fit stat / 4 + 1 shots, at most 7, centred on angle 256 with 48 between shots in mode
// 33 and 64 in mode 34. Seven shots in mode 33 start at 256 - 3 * 48 = 112. Facing 1 turns each
// angle into 1024 minus itself.
TEST(Kind2Fans, CountAnglesAndShots) {
    struct {
        const char *name;
        uint32_t mode;
        uint8_t stat, facing;
        std::vector<uint32_t> angles;
    } rows[] = {
        {"mode 33, stat 3: one shot ahead", MODE33, 3, 0, {256}},
        {"mode 33, stat 4: two", MODE33, 4, 0, {232, 280}},
        {"mode 33, stat 27: seven", MODE33, 27, 0, {112, 160, 208, 256, 304, 352, 400}},
        {"mode 33, stat 255: seven", MODE33, 255, 0, {112, 160, 208, 256, 304, 352, 400}},
        {"mode 33 mirrored", MODE33, 4, 1, {1024 - 232, 1024 - 280}},
        {"mode 34, stat 4", MODE34, 4, 0, {224, 288}},
        {"mode 34, stat 28", MODE34, 28, 0, {64, 128, 192, 256, 320, 384, 448}},
        {"mode 34 mirrored", MODE34, 4, 1, {1024 - 224, 1024 - 288}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        // No shot gets a run, yet the angles are still looked up for each one, so the sine calls
        // alone show the whole fan.
        actor(f, std::vector<bool>(7, false));
        f.put8(A + 87, 2);
        f.put8(A + 268, r.stat);
        f.put8(A + 187, r.facing);
        f.run(r.mode);
        // Comparing the whole list checks the number of shots and their order as well as the
        // angles.
        EXPECT_EQ(args(f, SINE, 4), r.angles);
        EXPECT_EQ(args(f, COSINE, 4), r.angles);
        EXPECT_EQ(count(f, SOUND), 0) << "no run, no shot, no sound";
        EXPECT_EQ(count(f, SPARK), 0);
    }
}

TEST(Kind2Fans, ShotFields) {
    struct {
        const char *name;
        uint32_t mode;
        uint8_t facing;
        uint8_t type, anim, selector;
        uint16_t draw, lifetime, flash;
        uint32_t accel;
        bool abs_speed;
    } rows[] = {
        {"mode 33", MODE33, 1, 0, 70, 19, 0x50, 0x400, 0x1850, 0, true},
        {"mode 34", MODE34, 1, 1, 7, 5, 0x40, 0x80, 0x1840, 4 * 512 + 0x4000, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f, {false, true});  // of two shots the first finds no run
        f.put8(A + 87, 2);
        f.put8(A + 268, 4);
        f.put8(A + 187, r.facing);
        // The end flag is set together with the firing frame, to show that the fan is still fired
        // before the actor stands.
        f.put8(A + 88, 1);
        f.put8(REQ + 52, 0x99);
        // The pattern makes untouched fields visible: the 0 expected at +144 has to be written by
        // the handler or by a callee.
        f.fill(RUN2, RUN2 + 320, 0x77);
        f.fill(REQ, REQ + 56, 0x77);
        f.run(r.mode);
        expect_arguments(f);
        EXPECT_EQ(args(f, STATS, 5), std::vector<uint32_t>{RUN2});
        EXPECT_EQ(f.get32(RUN2 + 144), 0u);
        EXPECT_EQ(f.get16(REQ + 42), 0x100u);
        EXPECT_EQ(f.get8(REQ + 55), 1u);
        // The second angle of the mirrored pair, since the first shot was refused: 744 in mode 33
        // and 736 in mode 34.
        const uint32_t a = r.mode == MODE33 ? 1024 - 280 : 1024 - 288;
        const int32_t s = sine_of(a), c = cosine_of(a);
        EXPECT_EQ(count(f, SOUND), 1);
        EXPECT_EQ(count(f, SPARK), 1);
        EXPECT_EQ(f.get8(RUN2 + 186), r.type);
        EXPECT_EQ(f.get8(RUN2 + 86), r.anim);
        EXPECT_EQ(f.get8(RUN2 + 263), r.selector);
        EXPECT_EQ(f.get16(RUN2 + 160), r.draw);
        // The shot starts 0x2000 x the scale to the left of the actor, then moves out along its
        // angle. In mode 33 the sine is 744 * 8 - 4000 = 1952, so X is 0x00E00000 + 1952 * 64 =
        // 0x00E1E800.
        EXPECT_EQ(gt_hex(f.get32(RUN2 + 124)),
                  gt_hex(0x01000000u - 0x200000u + (uint32_t)(s * 0x100 / 256 * 64)));
        EXPECT_EQ(gt_hex(f.get32(RUN2 + 128)),
                  gt_hex(0x00400000u - 0x880000u - (uint32_t)(c * 0x200 / 256 * 64)));
        // Mode 33 expects the size of the sine without its sign, mode 34 the signed value.
        EXPECT_EQ(gt_hex(f.get32(RUN2 + 136)),
                  gt_hex((uint32_t)(r.abs_speed ? (s < 0 ? -s : s) * 16 : s * 16)));
        EXPECT_EQ(gt_hex(f.get32(RUN2 + 140)), gt_hex((uint32_t)(-c * 16)));
        // The three words are equal: 0 in mode 33, and 4 * 512 + 0x4000 = 0x4800 in mode 34 with
        // stat 4.
        for (uint32_t off : {148u, 152u, 156u}) EXPECT_EQ(f.get32(RUN2 + off), r.accel) << off;
        EXPECT_EQ(f.get16(RUN2 + 174), 41u);
        EXPECT_EQ(f.get16(RUN2 + 182), r.lifetime);
        EXPECT_EQ(f.get32(RUN2 + 8), A);
        EXPECT_EQ(f.get16(REQ + 50), r.flash);
        // The flash appears where the shot starts, so its request repeats the shot's X and height.
        EXPECT_EQ(f.get32(REQ + 4), f.get32(RUN2 + 124));
        EXPECT_EQ(f.get32(REQ + 8), f.get32(RUN2 + 128));
        EXPECT_EQ(f.get32(REQ + 12), 0x00030000u);
        EXPECT_EQ(f.get8(REQ + 52), 16u);
        EXPECT_EQ(count(f, STAND), 1) << "the fan, then the end";
    }
}

// Frame 3 asks for a beam and then an aura, and each can fail without stopping the other. The
// sound depends on the beam, the link at +196 on the aura. Frame 5 asks for one beam and touches
// neither.
TEST(Kind2Summons, Mode35Beams) {
    struct {
        const char *name;
        uint8_t frame, stat, end;
        std::vector<bool> gives;
        std::vector<uint32_t> handlers;
        int sounds;
        uint32_t link;
    } rows[] = {
        {"frame 3: beam and aura", 3, 0, 0, {true, true}, {ROTATING, AURA}, 1, RUN2},
        {"the beam fails, the aura comes", 3, 0, 0, {false, true}, {ROTATING, AURA}, 0, RUN2},
        {"both fail: the link unchanged", 3, 0, 0, {false, false}, {ROTATING, AURA}, 0, 0x12345678},
        {"frame 5: the level beam", 5, 255, 0, {true}, {ROTATING}, 0, 0x12345678},
        {"the end comes first", 5, 0, 1, {true}, {}, 0, 0x12345678},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f, r.gives);
        f.put8(A + 87, r.frame);
        f.put8(A + 268, r.stat);
        f.put8(A + 88, r.end);
        // A recognisable old link, so that leaving it alone can be told apart from clearing it.
        f.put32(A + 196, 0x12345678);
        // The frame 5 rows face the other way, so the mirrored offset and the copied facing byte
        // are covered too.
        f.put8(A + 187, r.frame == 5 ? 1 : 0);
        f.fill(RUN, RUN + 320, 0x77);
        f.fill(RUN2, RUN2 + 320, 0x77);
        f.run(MODE35);
        expect_arguments(f);
        for (uint32_t v : args(f, SOUND, 4)) EXPECT_EQ(v, 32u);
        EXPECT_EQ(args(f, ALLOC, 7), r.handlers);
        EXPECT_EQ(count(f, SOUND), r.sounds);
        EXPECT_EQ(f.get32(A + 196), r.link);
        if (r.frame == 3 && r.gives[0]) {
            EXPECT_EQ(f.get16(RUN + 164), 0x100u) << "stat 0: the actor's scale";
            EXPECT_EQ(gt_hex(f.get32(RUN + 124)), gt_hex(0x01000000u + 0x80000u));
            EXPECT_EQ(gt_hex(f.get32(RUN + 128)), gt_hex(0x00400000u - 0xE00000u));
            EXPECT_EQ(f.get16(RUN + 180), 0x10u);
            EXPECT_EQ(f.get16(RUN + 176), 0u);
            EXPECT_EQ(f.get16(RUN + 174), 41u);
        }
        // The frame test has to come first: the frame 5 rows have a one-element `gives`, and
        // reading its second element would be out of range.
        if (r.frame == 3 && r.gives[1]) {
            EXPECT_EQ(f.get16(RUN2 + 84), 0x38u);
            EXPECT_EQ(f.get32(RUN2 + 8), A);
            EXPECT_EQ(f.get16(RUN2 + 174), 40u);
            EXPECT_EQ(f.get16(RUN2 + 164), 0x100u);
            std::vector<uint32_t> copies = args(f, STATS, 5);
            // The beam may have had its own copy before, so only the last one is compared.
            EXPECT_EQ(copies.back(), RUN2) << "the aura gets the actor's stats";
        }
        if (r.frame == 5 && !r.end) {
            // The stat adds 16 for each point: 255 * 16 = 0xFF0, for a scale of 0x10F0.
            EXPECT_EQ(f.get16(RUN + 164), 0x100u + 0xFF0u) << "stat 255 adds 0xFF0";
            EXPECT_EQ(gt_hex(f.get32(RUN + 124)), gt_hex(0x01000000u - 0x280000u)) << "facing 1";
            EXPECT_EQ(f.get8(RUN + 187), 1u);
            EXPECT_EQ(gt_hex(f.get32(RUN + 128)), gt_hex(0x00400000u - 0x880000u));
            EXPECT_EQ(f.get16(RUN + 180), 0x20u);
            EXPECT_EQ(f.get16(RUN + 176), 0x100u);
            EXPECT_EQ(f.get16(RUN + 174), 41u);
            EXPECT_EQ(args(f, STATS, 5), std::vector<uint32_t>{RUN});
        }
        if (r.end) {
            EXPECT_EQ(count(f, STAND), 1);
        }
    }
}

// Even ticks of frame 3 fire one shot, at the timer times 32 within a turn of 1024: tick 2 gives
// 64, and tick 32 is back at 0. The sound comes at ticks 0 and 64 but not at 2 or 32.
TEST(Kind2Summons, Mode36SpinningShots) {
    struct {
        const char *name;
        uint8_t frame, stat, side;
        int16_t timer;
        int sounds;
        bool shot;
        uint32_t angle;
        // Defaults for the fields that few rows change, so that the short rows can leave them out.
        uint8_t facing = 0, end = 0;
        int16_t points = 50;
        bool room = true;
    } rows[] = {
        {"tick 0: sound and a shot at angle 0", 3, 0, 7, 0, 1, true, 0},
        {"tick 2: angle 64", 3, 16, 7, 2, 0, true, 64},
        {"tick 32: angle 0 again", 3, 0, 7, 32, 0, true, 0},
        {"tick 64: the sound again", 3, 0, 7, 64, 1, true, 0},
        {"odd tick: nothing", 3, 0, 7, 1, 0, false, 0},
        {"tick -1 is odd", 3, 0, 7, -1, 0, false, 0},
        {"the side byte wraps", 3, 0, 3, 2, 0, true, 64},
        {"another frame", 2, 0, 7, 0, 0, false, 0},
        {"facing 1", 3, 0, 7, 0, 1, true, 0, 1},
        {"no room: no shot", 3, 0, 7, 0, 1, true, 0, 0, 0, 50, false},
        {"the end stands", 3, 0, 7, 0, 0, false, 0, 0, 1, 50},
        {"the end with negative points: exhausted", 3, 0, 7, 0, 0, false, 0, 0, 1, -1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f, {r.room});
        f.put8(A + 87, r.frame);
        f.put8(A + 268, r.stat);
        f.put8(A + 259, r.side);
        f.put16(A + 84, (uint16_t)r.timer);
        f.put8(A + 187, r.facing);
        f.put8(A + 88, r.end);
        f.put16(A + 246, (uint16_t)r.points);
        f.fill(RUN, RUN + 320, 0x77);
        f.run(MODE36);
        expect_arguments(f);
        EXPECT_EQ(count(f, STAND), r.end && r.points >= 0 ? 1 : 0);
        EXPECT_EQ(count(f, EXHAUSTED), r.end && r.points < 0 ? 1 : 0);
        EXPECT_EQ(count(f, SOUND), r.sounds);
        EXPECT_EQ(count(f, ALLOC), r.shot ? 1 : 0);
        if (!r.room) {
            EXPECT_EQ(count(f, STATS), 0);
            // The run still holds the fill pattern, so nothing was written through the failed
            // allocation.
            EXPECT_EQ(f.get8(RUN + 263), 0x77u);
        }
        if (!r.shot || !r.room) continue;
        // k is both the shot's scale and the factor on its speed: stat 16 gives 16 * 16 + 0x100 =
        // 0x200.
        const int32_t k = r.stat * 16 + 0x100, s = sine_of(r.angle), c = cosine_of(r.angle);
        EXPECT_EQ(args(f, SINE, 4), std::vector<uint32_t>{r.angle});
        EXPECT_EQ(args(f, ALLOC, 7), std::vector<uint32_t>{LARGE});
        EXPECT_EQ(f.get8(RUN + 263), 22u);
        EXPECT_EQ(gt_hex(f.get32(RUN + 136)), gt_hex((uint32_t)(k * (s * 8 / 256))));
        EXPECT_EQ(f.get32(RUN + 140), 0x80000u);
        // The division comes before the multiplication and drops the fraction: at angle 0, 3000 *
        // 8 / 256 = 93, so 0x100 * 93 = 23808, where multiplying first would give 24000.
        EXPECT_EQ(gt_hex(f.get32(RUN + 144)), gt_hex((uint32_t)(k * (c * 8 / 256))));
        EXPECT_EQ(f.get32(RUN + 148), 0u);
        // This is -0x4000, opposite in sign to the speed at +140.
        EXPECT_EQ(f.get32(RUN + 152), 0xFFFFC000u);
        EXPECT_EQ(f.get32(RUN + 156), 0u);
        EXPECT_EQ(f.get8(RUN + 187), r.facing);
        EXPECT_EQ(gt_hex(f.get32(RUN + 124)),
                  gt_hex(r.facing ? 0x01000000u - 0x80000u : 0x01000000u + 0x80000u));
        EXPECT_EQ(f.get16(RUN + 164), (uint32_t)k);
        EXPECT_EQ(f.get16(RUN + 182), 0x40u);
        // The side byte is the actor's less 4, kept to 8 bits: 7 gives 3, and 3 gives 255.
        EXPECT_EQ(f.get8(RUN + 259), (uint8_t)(r.side - 4));
        EXPECT_EQ(gt_hex(f.get32(RUN + 128)), gt_hex(0x00400000u - 0x1200000u));
        EXPECT_EQ(f.get32(RUN + 8), 0x77777777u) << "no owner written (the reset clears it)";
        EXPECT_EQ(args(f, STATS, 5), std::vector<uint32_t>{RUN});
    }
}

}  // namespace
