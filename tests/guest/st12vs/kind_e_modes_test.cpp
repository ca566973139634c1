// Fighter kind E's motion modes 17 (the exit: lines, particles, the burst object) and 28 (the charged
// move: charging, the glow, the release with its beam task, camera point and countdown).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

constexpr uint32_t A = 0x060C6000u;  // the fighter
constexpr uint32_t P = 0x060C8000u;  // the burst object or the beam task
// These are two request records at fixed addresses. The routines fill them and pass them on, and
// successive requests reuse the same memory.
constexpr uint32_t SD = game::SPAWN_REQUEST, EQ = game::EFFECT_REQUEST;
// The place is 384.0, 64.0 and 32.0 in 16.16. The three differ, so a swapped coordinate shows up
// in the checks.
constexpr uint32_t X = 0x01800000, H = 0x00400000, Z = 0x00200000;

// The stubs capture this and read draws and object when called, so a test may set them after
// construction but must not move the rig.
struct modes_rig {
    guest_fixture f{&st12vs_module};
    std::vector<uint32_t> draws;  // the random numbers, in order (then 1)
    size_t drawn = 0;
    uint32_t object = P;
    modes_rig(uint8_t frame, int16_t timer, uint8_t facing = 0) {
        st12vs_runtime(f);
        f.fill(A, A + 440, 0);
        // The fills are markers: 0x66 in the object and 0xAA in the requests show which fields a
        // routine left unwritten. Later checks rely on both values.
        f.fill(P, P + 320, 0x66);
        f.fill(SD, SD + 56, 0xAA);
        f.fill(EQ, EQ + 28, 0xAA);
        f.put8(A + act::FRAME, frame);
        // The timer is signed, and the cast keeps its bits, so a test can start at -1.
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, H);
        f.put32(A + act::DEPTH, Z);
        // Scales are 8.8 fixed point, so 0x100 is 1.0 and leaves offsets as they are.
        for (uint32_t off : {act::SCALE, act::SCALE_X, act::SCALE_Y}) f.put16(A + off, 0x100);
        // Spawned things get this bias plus an amount of their own: 41 for the particle and the
        // burst object, 44 for the beam.
        f.put16(A + act::DEPTH_BIAS, 40);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = drawn < draws.size() ? draws[drawn++] : 1u; });
        // The remainder is unsigned, with the divisor in r0 and the value in r1. A divisor of 0
        // gives 0 here, since the C++ operation would be undefined on the host.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // This division by 128 rounds up: 128 gives 1 and 129 gives 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // Setting object to 0 plays the case of no free record.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        // These have no result the tests need. They are stubbed so that their calls are recorded,
        // and some tests replace one to look at the request while it is current.
        for (uint32_t a : {game::F_0606AA00, k0::F_060082B4, game::F_060780CA, game::F_06077FFC,
                           game::F_0606F9C2, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, game::F_0606D428})
            f.stub(a);
    }
    void run(uint32_t addr) {
        f.c.r[4] = A;
        f.run(addr);
    }
    size_t count(uint32_t addr) const { return st12vs_calls_to(f, addr).size(); }
};

TEST(St12vsKindEModes, ExitLinesAndParticles) {
    // The draws are consumed strictly in order, so each row's list is a script of the rolls. The
    // fields from lines on are the expected outcome.
    struct row {
        const char *name;
        uint8_t end, facing;
        // There are two line rolls and one particle roll, and a hit takes further numbers at once.
        // In "two lines" 0x10 hits and 11 gives code 81 + 5 = 86, then 0x20 hits and 17 gives 86
        // again, and 3 misses the particle.
        std::vector<uint32_t> draws;
        std::vector<uint32_t> lines;  // the line codes drawn
        bool particle;
        // The offset is mirrored by facing. 0x28 - 32 = 8 goes to X + 8.0 when facing 0, while
        // 0x3F - 32 = 31 goes to X - 31.0 when facing 1. The third number lifts the particle: 23
        // gives 23.0 higher, and 24 wraps to 0.
        uint32_t px, ph;
        uint8_t variant;
    };
    // Particle draws: the roll, a (its low six bits - 32), b (mod 24), the variant's bit.
    const row rows[] = {
        {"the end: state 2 only", 1, 0, {}, {}, false, 0, 0, 0},
        {"a quiet tick", 0, 0, {1, 1, 1}, {}, false, 0, 0, 0},
        {"two lines", 0, 0, {0x10, 11, 0x20, 17, 3}, {81 + 11 % 6, 81 + 17 % 6}, false, 0, 0, 0},
        {"a particle ahead, facing 0", 0, 0, {1, 1, 8, 0x28, 24, 1}, {}, true, X + 8 * 0x10000, H, 9},
        {"a particle, facing 1, higher, variant 4",
         0,
         1,
         {1, 1, 0, 0x3F, 23, 2},
         {},
         true,
         X - 31 * 0x10000,
         H - 23 * 0x10000,
         4},
        {"a particle behind", 0, 0, {1, 1, 0, 0, 0, 0}, {}, true, X - 32 * 0x10000, H, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Frame 0 at tick 3 keeps the burst object out, as it belongs to the first tick of frame
        // 1.
        modes_rig r(0, 3, w.facing);
        r.draws = w.draws;
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + tsk::STATE, 1);
        // SCALE alone becomes 1.5, while SCALE_X and SCALE_Y stay at 1.0. The particle's size must
        // follow SCALE, and its offsets must stay unscaled.
        r.f.put16(A + act::SCALE, 0x0180);
        std::vector<uint32_t> lines;
        // The code has to be read inside the stub, because the next line overwrites the same
        // request record.
        r.f.stub(game::F_0606F9C2, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(EQ));
            lines.push_back(r.f.get16(EQ + 24));
        });
        r.run(st12vs::F_0609FAFC);
        // This also holds for the end row, where the list is empty and no number may be taken.
        EXPECT_EQ(r.drawn, w.draws.size());
        EXPECT_EQ(r.f.get16(A + tsk::STATE), w.end ? 2u : 1u);
        // On the end flag the routine just moves the task to state 2. The request is not filled,
        // so the checks below do not apply.
        if (w.end) {
            EXPECT_TRUE(r.f.calls.empty());
            continue;
        }
        EXPECT_EQ(lines, w.lines);
        // The line's ends, 32.0 above and below the fighter, are checked even in rows that draw no
        // line. The routine has to fill them in before it rolls.
        EXPECT_EQ(gt_hex(r.f.get32(EQ + 4)), gt_hex(H - 0x200000));
        EXPECT_EQ(gt_hex(r.f.get32(EQ + 16)), gt_hex(H + 0x200000));
        EXPECT_EQ(r.f.get16(EQ + 26), 4u);
        for (const call_rec &c : st12vs_calls_to(r.f, k0::F_0601BBBC))
            EXPECT_LT(c.r[4], 64u) << "a reduced draw";
        // Each number passes through the absolute value once: three rolls, one code per line
        // drawn, and three more for a particle. Two lines make 5 and a particle makes 6, as many
        // as their lists hold.
        EXPECT_EQ(r.count(k0::F_0601BBBC), 3 + w.lines.size() + (w.particle ? 3 : 0));
        EXPECT_EQ(r.count(game::F_060780CA), w.particle ? 1u : 0u);
        EXPECT_EQ(r.count(k0::F_060082B4), w.particle ? 1u : 0u);
        if (!w.particle) continue;
        EXPECT_EQ(st12vs_calls_to(r.f, k0::F_060082B4)[0].r[4], 30u);
        EXPECT_EQ(gt_hex(r.f.get32(SD + 4)), gt_hex(w.px));
        EXPECT_EQ(gt_hex(r.f.get32(SD + 8)), gt_hex(w.ph));
        EXPECT_EQ(gt_hex(r.f.get32(SD + 12)), gt_hex(Z));
        EXPECT_EQ(r.f.get16(SD + 42), 0x180u);
        EXPECT_EQ(r.f.get8(SD + 52), w.variant);
        EXPECT_EQ(r.f.get8(SD + 54), 0u);
        EXPECT_EQ(r.f.get16(SD + 50), 0x1850u);
        EXPECT_EQ(r.f.get8(SD + 55), w.facing);
        EXPECT_EQ(r.f.get16(SD + 46), 41u);
        EXPECT_EQ(r.f.get32(SD + 16), 0xAAAAAAAAu) << "unwritten fields keep the last writer's";
    }
}

TEST(St12vsKindEModes, ExitBurstObject) {
    // The object needs frame 1, tick 0 and a free record together. Each of the other rows breaks
    // one of these conditions.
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
        modes_rig r(w.frame, w.timer, 1);
        r.object = w.object;
        // A scale just under 1.0 shows that the result is truncated: 255 * 16 = 4080, and 4080 /
        // 256 = 15.9, which must be stored as 15. A scale of 1.0 would give 16 and hide the
        // rounding.
        r.f.put16(A + act::SCALE, 0xFF);
        r.f.put8(A + act::BIT, 0x21);
        r.run(st12vs::F_0609FAFC);
        // The allocator is asked even when it has nothing to give, so this depends on frame and
        // tick alone. The sound below depends on getting a record.
        EXPECT_EQ(r.count(k0::F_06009478), w.frame == 1 && w.timer == 0 ? 1u : 0u);
        EXPECT_EQ(r.count(k0::F_060082B4), w.made ? 1u : 0u);
        // The fill byte must still stand, showing that nothing was written into the object.
        if (!w.made) {
            EXPECT_EQ(r.f.get8(P + act::KIND), 0x66u);
            continue;
        }
        EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(k0::F_060082B4));
        EXPECT_EQ(r.f.calls.back().r[4], 24u);
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        // r7 carries the new object's routine, and r4 to r6 carry the numbers that go with the
        // request.
        const call_rec &alloc = st12vs_calls_to(r.f, k0::F_06009478)[0];
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(alloc.r[4], 176u);
        EXPECT_EQ(alloc.r[5], 528u);
        EXPECT_EQ(alloc.r[6], 3u);
        EXPECT_EQ(r.f.get8(P + act::KIND), 1u);
        EXPECT_EQ(r.f.get8(P + act::ACTION), 12u);
        EXPECT_EQ(r.f.get8(P + act::MOTION), 44u);
        EXPECT_EQ(r.f.get16(P + act::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(X));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::HEIGHT)), gt_hex(H));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::DEPTH)), gt_hex(Z));
        // The loop takes in AHEIGHT as well. The record started as 0x66 bytes, so zeros here mean
        // that the routine cleared the speeds and accelerations itself.
        for (uint32_t off = act::VX; off <= act::AHEIGHT; off += 4) EXPECT_EQ(r.f.get32(P + off), 0u);
        EXPECT_EQ(r.f.get32(P + act::MOTION_WORD), 15u) << "0xFF x 16 / 256";
        EXPECT_EQ(r.f.get16(P + 182), 64u);
        EXPECT_EQ(r.f.get8(P + act::FACING), 1u);
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 41u);
        EXPECT_EQ(r.f.get16(P + act::SCALE), 0xFFu);
        EXPECT_EQ(r.f.get8(P + act::BIT), 0x21u);
        EXPECT_EQ(r.f.get8(P + act::SAVED_SIDE), 0xFEu);
        // The object keeps a link back to the fighter that made it.
        EXPECT_EQ(gt_hex(r.f.get32(P + 8)), gt_hex(A));
        const call_rec &stats = st12vs_calls_to(r.f, game::F_0606F434)[0];
        EXPECT_EQ(gt_hex(stats.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(stats.r[5]), gt_hex(P));
    }
}

// Frame 4: the charge step (stat byte 1: 0x100000 / 24), the sound at tick 0, the particle on even
// ticks, the point spent, the release by a button from tick 2 or by the points below 0.
TEST(St12vsKindEModes, Charging) {
    // The inputs are the tick, the points left and the buttons. The three flags are the expected
    // effects, and the particle and the release are decided independently, as tick 2 shows.
    struct row {
        const char *name;
        // Tick -1 checks the parity of a negative number. A signed remainder by 2 gives -1, not 1,
        // so code that compared it with 1 would take the tick for even. The points are signed too:
        // 0 goes on and -1 releases.
        int16_t timer, points;
        uint16_t pressed;
        bool sound, particle, released;
    };
    const row rows[] = {
        {"tick 0: sound and particle", 0, 10, 0x0001, true, true, false},
        {"tick 1: odd, no particle, no release yet", 1, 10, 0x0004, false, false, false},
        {"tick -1 is odd", -1, 10, 0, false, false, false},
        {"tick 2 with 0x1000: released", 2, 10, 0x1000, false, true, true},
        {"tick 3 with another bit: on", 3, 10, 0x0002, false, false, false},
        {"points at 0: on", 3, 0, 0, false, false, false},
        {"points at -1: released", 3, -1, 0, false, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        modes_rig r(4, w.timer, 1);
        // The first number gives the distance, the next two the scatter in height and depth.
        // 0x00C00005 reduces to 5, and 5 less 96.0 is the offset expected below.
        r.draws = {100, 0x00C00000 + 5, 7};
        r.f.put8(A + act::STATS + 2, 1);
        r.f.put16(A + act::GAUGE, (uint16_t)w.points);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put32(A + act::MOTION_WORD, 0x00800000);
        // The particle's request has to be copied during its call, because the glow reuses the
        // same record later in the tick.
        std::vector<uint32_t> seen;  // the particle's place, its animation bytes and its owner
        r.f.stub(game::F_06077FFC, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(SD));
            for (uint32_t off : {4u, 8u, 12u, 20u, 28u}) seen.push_back(r.f.get32(SD + off));
            seen.push_back(r.f.get8(SD + 52));
            seen.push_back(r.f.get8(SD + 54));
            seen.push_back(r.f.get32(SD + 0));
        });
        r.run(st12vs::F_060A04B0);
        EXPECT_EQ(r.count(k0::F_060082B4), w.sound ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_06077FFC), w.particle ? 1u : 0u);
        EXPECT_EQ(r.count(k0::F_0601BBBC), 0u) << "no absolute values here";
        // The step is a whole-number division: 0x100000 / 24 = 43690, or 0xAAAA, so the charge
        // becomes 0x0080AAAA.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(0x00800000 + 0x100000 / 24));
        ASSERT_EQ(r.count(game::F_0606D428), 1u);
        // One point is asked for per tick. The stub takes nothing away, so the release test sees
        // the points as the row gave them.
        EXPECT_EQ(st12vs_calls_to(r.f, game::F_0606D428)[0].r[5], 1u);
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.released ? 5u : 4u);
        // A release changes two fields together: the frame goes to 5 and the timer to -1.
        // Otherwise both stay as they were.
        EXPECT_EQ((int16_t)r.f.get16(A + act::FRAME_TIMER), w.released ? -1 : w.timer);
        EXPECT_EQ(r.count(game::F_060780CA), w.released ? 0u : 1u) << "the glow unless released";
        if (!w.released) {
            // 0x0080AAAA / 0x100 is 0x80AA, and / 256 again is 0x80. The step's fraction is lost
            // in the division.
            EXPECT_EQ(r.f.get16(SD + 42), 0x80u) << "the glow's size: the charge / the scale / 256";
        }
        if (w.particle) {  // r = 100 % 96 + 32 = 36 ahead toward smaller X
            EXPECT_EQ(gt_hex(seen[0]), gt_hex(X - 36 * 0x10000));
            EXPECT_EQ(gt_hex(seen[1]), gt_hex(H - 0x300000 + 5 - 0x600000));
            // Depth scatters the same way as height, from 96.0 below the fighter's own depth
            // upward, so 7 lands just above the lower end.
            EXPECT_EQ(gt_hex(seen[2]), gt_hex(Z + 7 - 0x600000));
            EXPECT_EQ(seen[3], 0u);
            EXPECT_EQ(gt_hex(seen[4]), gt_hex(X - 0x200000)) << "aimed at the hand";
            EXPECT_EQ(seen[5], 17u);
            EXPECT_EQ(seen[6], 19u);
            EXPECT_EQ(gt_hex(seen[7]), gt_hex(A));
        }
    }
    modes_rig e(2, 0);  // the end flag: the standing action, nothing else
    e.f.put8(A + act::ANIM_END, 1);
    e.run(st12vs::F_060A04B0);
    ASSERT_EQ(e.count(game::F_0606AA00), 1u);
    EXPECT_EQ(gt_hex(st12vs_calls_to(e.f, game::F_0606AA00)[0].r[4]), gt_hex(A));
    EXPECT_EQ(e.count(game::F_060780CA), 0u);
}

// Frame 5: the lines, the countdown and decay from the charge at tick 0 with the beam task, the beam
// followed, the camera's lead and point, the countdown moving the animation on.
TEST(St12vsKindEModes, Release) {
    // The fields from entry to x set up the tick, and those from countdown_after on are expected.
    struct row {
        const char *name;
        uint32_t entry;
        // At tick 0 the countdown is worked out from the charge, so the row's value is replaced:
        // 0x00800000 / 0x40000 = 32, which is 31 after the tick. At later ticks the row's own
        // value counts down.
        int16_t timer, countdown;
        uint32_t charge, object;
        uint8_t event;
        uint32_t x;
        int16_t countdown_after;
        // The decay is an eighth of the charge, so 0x00800000 gives 0x00100000. It is set at tick
        // 0 and must stay at the marker 0x55 afterwards.
        uint32_t decay_after;
        bool beam, point, next;
    };
    const uint32_t TOP = st12vs::F_060A04B0, REL = 0x060A075Cu;
    // clang-format off
    const row rows[] = {
        {"8.0 charged: countdown 32, decay 1.0", TOP, 0, 0, 0x00800000, P, 0, X, 31, 0x00100000, true, true, false},
        {"a big charge: countdown 254", TOP, 0, 0, 0x03F80000, P, 0, X, 253, 0x007F0000, true, true, false},
        {"no free records: no beam", TOP, 0, 0, 0x00800000, 0, 0, X, 31, 0x00100000, false, true, false},
        {"later tick, an event: no point", TOP, 3, 20, 0x00800000, 0, 1, X, 19, 0x55, false, false, false},
        {"at the screen's left edge: no point", TOP, 3, 20, 0x00800000, 0, 0, 0x00200000, 19, 0x55, false, false, false},
        {"the last eight: the charge shrinks", TOP, 3, 7, 0x00800000, 0, 0, X, 6, 0x55, false, true, false},
        {"the countdown run out", TOP, 3, 0, 0x00800000, 0, 0, X, -1, 0x55, false, true, true},
        {"entered at frame 5", REL, 3, 20, 0x00800000, 0, 0, X, 19, 0x55, false, true, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        modes_rig r(5, w.timer);
        r.object = w.object;
        r.f.put32(A + act::MOTION_WORD, w.charge);
        // 0x55 marks the decay as unset by this tick. It is also the amount taken from the charge
        // in the rows of the last eight ticks.
        r.f.put32(A + act::AHEIGHT, 0x55);
        r.f.put16(A + act::MODE_TIMER, (uint16_t)w.countdown);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put32(A + act::X, w.x);
        // The row with X equal to this edge takes no point, so the fighter has to be strictly
        // inside it.
        r.f.put32(game::CAMERA + cam::EDGE_L, 0x00200000);
        r.f.put32(game::CAMERA + cam::EDGE_R, 0x03000000);
        // The first byte is the number of points already listed. With 2 present, a new one goes
        // into slot 2 and the byte becomes 3.
        r.f.put8(game::CAMERA, 2);
        // The new beam has to look alive, since the routine follows it in the same tick and
        // forgets a beam that is in state 2.
        r.f.put16(P + tsk::STATE, 1);
        std::vector<uint32_t> lines;  // each line's code and first height
        r.f.stub(game::F_0606F9C2, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(EQ));
            lines.push_back(r.f.get16(EQ + 24));
            lines.push_back(r.f.get32(EQ + 4));
        });
        const uint32_t sp = r.f.c.r[15];
        if (w.entry == TOP) {
            r.run(TOP);
        } else {
            for (uint32_t k : {0x1114u, 0x1113u, 0x1112u, 0x1111u, 0x1110u, 0x1109u, 0x1108u})
                r.f.push_arg(k);
            // The frame here has two words more than the saved registers and PR: the caller's
            // MACL, then the charge step as a local on top. The exit has to drop the local and
            // restore MACL before the return address.
            r.f.push_arg(SH2_SENTINEL_PR);
            r.f.push_arg(0x1234);  // MACL
            r.f.push_arg(0x5555);  // the charge step
            // These are the values the routine holds in registers by frame 5: the fighter, the
            // spawn request, 0, the colour 0x1840 and 256.
            r.f.c.r[14] = A, r.f.c.r[13] = SD, r.f.c.r[12] = 0, r.f.c.r[11] = 0x1840, r.f.c.r[9] = 256;
            EXPECT_EQ(gt_hex(r.f.run_raw(REL)), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
            EXPECT_EQ(gt_hex(r.f.c.r[14]), "00001114");
            EXPECT_EQ(gt_hex(r.f.c.macl), "00001234");
        }
        const uint32_t hh = H - 0x300000;
        // Three lines are drawn from one request, with codes two apart and the height kept at 48.0
        // above the fighter's.
        EXPECT_EQ(lines, (std::vector<uint32_t>{0x1842, hh, 0x1844, hh, 0x1846, hh}));
        EXPECT_EQ(r.f.get16(EQ + 26), 6u);
        EXPECT_EQ(gt_hex(r.f.get32(EQ + 0)), gt_hex(w.x + 0x200000));
        // The far end lies charge >> 18 whole units toward smaller X: 0x00800000 gives 32, so it
        // falls back on the fighter's X. In the last eight ticks this still uses the charge before
        // it shrinks, as 0x00800000 - 0x55 would give 31.
        EXPECT_EQ(gt_hex(r.f.get32(EQ + 12)), gt_hex(w.x + 0x200000 - (w.charge >> 18) * 0x10000));
        EXPECT_EQ((int16_t)r.f.get16(A + act::MODE_TIMER), w.countdown_after);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.decay_after));
        // The fighter's link to its beam is set when a record was free and stays 0 otherwise.
        EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(w.beam ? P : 0));
        // The lead is stored even in the rows that take no point.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), "00100000");
        // The tick has to be nonzero here, because at tick 0 the row's countdown of 0 is replaced
        // by one from the charge before the test for the last eight.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)),
                  gt_hex(w.timer != 0 && w.countdown < 8 ? w.charge - 0x55 : w.charge));
        EXPECT_EQ(r.f.get8(game::CAMERA), w.point ? 3u : 2u);
        if (w.point) {
            // The X list starts at offset 4 with four bytes an entry, so slot 2 is at + 8. The
            // point is the fighter's X plus the lead of 16.0.
            EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 4 + 8)), gt_hex(w.x + 0x100000));
        }
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.next ? 6u : 5u);
        if (w.beam) {
            EXPECT_EQ(r.f.get16(P + act::COLOUR), 0x1840u);
            EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 44u);
            // The charge is divided by the fighter's scale of 0x100 and then by 0x100: 0x00800000
            // gives 0x80 and 0x03F80000 gives 0x3F8.
            EXPECT_EQ(r.f.get16(P + act::SCALE), w.charge / 0x100 / 0x100);
            EXPECT_EQ(r.f.get16(P + act::MODE_TIMER), 256u);
            EXPECT_EQ(r.f.get16(P + 176), 255u);
            EXPECT_EQ(gt_hex(r.f.get32(P + 8)), gt_hex(A));
            // The beam is placed in the tick that makes it, so it does not spend a tick at a
            // leftover position.
            EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(w.x + 0x200000)) << "placed at the hand";
            EXPECT_EQ(gt_hex(r.f.get32(P + act::HEIGHT)), gt_hex(H - 0x300000));
            const call_rec &alloc = st12vs_calls_to(r.f, k0::F_06009478)[0];
            EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_0607E040));
            EXPECT_EQ(r.f.get8(P + act::FACING), 0u);
            // Each routine resets one block inside the new record and must get that block's own
            // address. The order among them is not checked.
            const std::pair<uint32_t, uint32_t> clears[] = {{game::F_0606CCFC, P},
                                                            {game::F_0606CD04, P + 76},
                                                            {game::F_0606CD3A, P + 100},
                                                            {game::F_0606CD5C, P + 120},
                                                            {game::F_0606CDB8, P + 196}};
            for (const auto &[fn, arg] : clears) {
                ASSERT_EQ(r.count(fn), 1u) << gt_hex(fn);
                EXPECT_EQ(gt_hex(st12vs_calls_to(r.f, fn)[0].r[4]), gt_hex(arg));
            }
            ASSERT_EQ(r.count(game::F_0606F434), 1u);
            EXPECT_EQ(gt_hex(st12vs_calls_to(r.f, game::F_0606F434)[0].r[5]), gt_hex(P));
        }
    }
}

// The beam task followed: forgotten once it ends (still placed that frame), its countdown set to 8
// with the fighter's; a full camera list takes no point.
TEST(St12vsKindEModes, BeamFollowedAndFullCamera) {
    // State 1 is a beam still running and state 2 one that has ended. Both are placed this tick,
    // and the link is dropped in the second case.
    for (uint16_t state : {1, 2}) {
        SCOPED_TRACE(state);
        modes_rig r(5, 3);
        r.f.put32(A + 12, P);
        r.f.put16(P + tsk::STATE, state);
        r.f.put16(A + act::MODE_TIMER, 8);
        r.f.put32(game::CAMERA + cam::EDGE_L, 0x00200000);
        r.f.put32(game::CAMERA + cam::EDGE_R, 0x03000000);
        // The list holds 32 points, so its end is at 4 + 4 * 32 = 132. A 33rd entry would
        // overwrite the marker there.
        r.f.put8(game::CAMERA, 32);
        r.f.put32(game::CAMERA + 132, 0x77);
        r.run(st12vs::F_060A04B0);
        EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(state == 2 ? 0 : P));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(X + 0x200000));
        // The record was filled with 0x66, so 8 here means the beam's countdown was written this
        // tick.
        EXPECT_EQ(r.f.get16(P + act::MODE_TIMER), 8u);
        EXPECT_EQ(r.f.get8(game::CAMERA), 32u);
        EXPECT_EQ(r.f.get32(game::CAMERA + 4 + 4 * 32), 0x77u) << "nothing past the X list";
    }
}

}  // namespace

namespace {

// Motion mode 26's spawns: each frame's set, its return points, places and angles (ky, angle -1: the
// field as the previous spawn left it).
struct wave_spawn {
    // The return address tells which call in the routine made the spawn, so a right place from the
    // wrong call still fails.
    uint32_t ret;
    // kx and ky are multiplied by the 8.8 scales to give 16.16 offsets: 0x1400 at scale 0x100 is
    // 20.0. A ky of 0 is a real value, the fighter's own height, unlike -1.
    int32_t kx, ky, angle;
};
// The index is the frame. Frames 5 and 6 share one set and so do 7 and 8. The second spawn of the
// last two sets returns to the sentinel because the routine ends by jumping to it.
const std::vector<wave_spawn> WAVE_SETS[9] = {
    {},
    {{0x0609FEC0, 0, 0x1400, 0x180},
     {0x0609FF04, 0x2800, 0x1400, 0x180},
     {0x0609FF36, 0x1400, 0, 0},
     {0x0609FF5E, 0x4000, -1, -1}},
    {{0x0609FF98, 0, 0x1400, 0x180},
     {0x0609FFF2, 0x2800, 0x1400, 0x180},
     {0x060A0022, 0x2000, 0, 0},
     {0x060A004C, 0x5000, -1, -1}},
    {{0x060A00A0, 0x1000, 0x1800, 0x140},
     {0x060A00E0, 0x3800, 0x1800, 0x140},
     {0x060A0116, 0x4800, 0, 0},
     {0x060A013A, 0x7000, -1, -1}},
    {{0x060A01A6, 0x1000, 0x1800, 0x140},
     {0x060A01E6, 0x3800, 0x1800, 0x140},
     {0x060A021C, 0x6000, 0, 0},
     {0x060A0248, 0x9000, -1, -1}},
    {{0x060A02A6, 0x1400, 0x2C00, 0x100}, {0x060A02E2, 0x3C00, 0x2C00, 0x100}},
    {{0x060A02A6, 0x1400, 0x2C00, 0x100}, {0x060A02E2, 0x3C00, 0x2C00, 0x100}},
    {{0x060A0354, 0x1400, 0x3C00, 0xC0}, {SH2_SENTINEL_PR, 0x3C00, 0x3C00, 0xC0}},
    {{0x060A0354, 0x1400, 0x3C00, 0xC0}, {SH2_SENTINEL_PR, 0x3C00, 0x3C00, 0xC0}},
};

struct seen_spawn {
    uint32_t pr, x, h, angle;
};

// The spawns from `skip` on of `frame`'s set, X scale 0x80 and Y scale 0x100 (the previous spawn's
// place: `h0`, `angle0`).
void expect_wave(const std::vector<seen_spawn> &got, uint8_t frame, uint8_t facing, size_t skip,
                 uint32_t h0 = 0xAAAAAAAAu, uint32_t angle0 = 0xAAAAu) {
    // Frames past 8 use the empty set, so frame 9 must spawn nothing.
    const std::vector<wave_spawn> &want = frame <= 8 ? WAVE_SETS[frame] : WAVE_SETS[0];
    // The skip is left out for an empty set, where the unsigned subtraction would wrap. The check
    // is fatal because the loop indexes the expected set by the number of spawns seen.
    ASSERT_EQ(got.size(), want.size() - (want.empty() ? 0 : skip));
    // Facing 1 puts the spawns toward smaller X. With kx 0x2800 the offset is 0x80 * 0x2800 =
    // 0x140000, so X 384.0 becomes 364.0, or 404.0 when facing 0.
    const int32_t s = facing ? 1 : -1;
    // Height and angle carry from one spawn to the next, as in the shared request. In frame 1 the
    // third spawn sets H and 0, and the fourth must repeat both.
    uint32_t h = h0, angle = angle0;
    for (size_t i = 0; i < got.size(); ++i) {
        const wave_spawn &w = want[i + skip];
        SCOPED_TRACE(i + skip);
        if (w.ky >= 0) h = H - (uint32_t)w.ky * 0x100u;
        if (w.angle >= 0) angle = (uint32_t)w.angle;
        EXPECT_EQ(gt_hex(got[i].pr), gt_hex(w.ret));
        EXPECT_EQ(gt_hex(got[i].x), gt_hex(X - (uint32_t)(s * 0x80 * w.kx)));
        EXPECT_EQ(gt_hex(got[i].h), gt_hex(h));
        EXPECT_EQ(got[i].angle, angle);
    }
}

// This adds a recorder to the base rig. It copies the request at each spawn call, before the next
// spawn changes the shared record.
struct wave_rig : modes_rig {
    std::vector<seen_spawn> got;
    wave_rig(uint8_t frame, int16_t timer, uint8_t facing) : modes_rig(frame, timer, facing) {
        // The X scale is half the Y scale, so a routine that mixed them up would give wrong
        // places.
        f.put16(A + act::SCALE_X, 0x80);
        f.put16(A + act::BASE_COLOUR, 0x0034);
        f.stub(st12vs::F_060A1640, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(SD));
            got.push_back({c.pr, f.get32(SD + 4), f.get32(SD + 8), f.get16(SD + 44)});
        });
    }
};

}  // namespace

TEST(St12vsKindEModes, WaveSets) {
    // Every frame is run with both facings and at ticks 0 and 1. A set belongs to tick 0 alone, so
    // tick 1 must record no spawn.
    for (uint8_t facing : {0, 1})
        for (uint8_t frame = 0; frame <= 9; ++frame)
            for (int16_t timer : {0, 1}) {
                SCOPED_TRACE(testing::Message()
                             << "facing " << +facing << " frame " << +frame << " timer " << timer);
                wave_rig r(frame, timer, facing);
                r.run(st12vs::F_0609FE18);
                if (timer != 0) {
                    EXPECT_TRUE(r.got.empty());
                } else {
                    expect_wave(r.got, frame, facing, 0);
                }
                // The common fields are filled in before the frame and tick are looked at, so they
                // are checked even in the runs that spawn nothing.
                EXPECT_EQ(gt_hex(r.f.get32(SD + 12)), gt_hex(Z));
                EXPECT_EQ(r.f.get32(SD + 16), 0u);
                EXPECT_EQ(r.f.get32(SD + 36), 0u);
                EXPECT_EQ(r.f.get8(SD + 52), 0xFFu);
                // The low byte comes from the fighter's base colour 0x34, under a fixed 0x1800.
                EXPECT_EQ(r.f.get16(SD + 50), 0x1834u);
                EXPECT_EQ(r.f.get8(SD + 55), facing);
                // The bias is passed on unchanged, while the exit's particle adds 1 to it.
                EXPECT_EQ(r.f.get16(SD + 46), 40u);
                EXPECT_EQ(gt_hex(r.f.get32(SD + 0)), "AAAAAAAA") << "never written";
                EXPECT_EQ(r.f.get8(SD + 54), 0xAAu) << "never written";
            }
    wave_rig e(1, 0, 0);  // the end flag: standing, no set even at timer 0
    e.f.put8(A + act::ANIM_END, 1);
    e.run(st12vs::F_0609FE18);
    EXPECT_TRUE(e.got.empty());
    EXPECT_EQ(e.count(game::F_0606AA00), 1u);
}

// The strike's inner entries: frame 1's set, its second spawn's place, that spawn's delay slot (no
// call), frame 3's third spawn; each with the frame pushed and the registers the routine has there.
TEST(St12vsKindEModes, WaveInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        // skip is how many spawns of the frame's set lie before the entry and so are not expected.
        size_t skip;
    };
    const row rows[] = {
        {"frame 1's set", 0x0609FE90u, 1, 0},
        {"its second spawn's place", 0x0609FED0u, 1, 1},
        {"the delay slot: the angle, then spawn 3 on", 0x0609FF02u, 1, 2},
        {"frame 3's third spawn", 0x060A0104u, 3, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        wave_rig r(w.frame, 0, 1);
        const uint32_t sp = r.f.c.r[15];
        // This routine saves just r14 down to r11. The return address and MACL go on top of them,
        // so the stack check fails if the exit pops any other frame.
        for (uint32_t k : {0x1114u, 0x1113u, 0x1112u, 0x1111u}) r.f.push_arg(k);
        r.f.push_arg(SH2_SENTINEL_PR);
        r.f.push_arg(0x1234);  // MACL
        // r11 holds the angle shared by the first two spawns of the set: 0x180 for frame 1 and
        // 0x140 for frame 3.
        r.f.c.r[14] = A, r.f.c.r[13] = SD, r.f.c.r[12] = 0, r.f.c.r[11] = w.frame == 1 ? 0x180 : 0x140;
        // On the SH-2 a delay slot runs along with the branch before it. Entered directly, it does
        // its store and falls through, so spawn 2 is not made. r0 must then be 44, the angle's
        // offset in the request.
        r.f.c.r[0] = w.entry == 0x0609FF02u ? 44 : act::X;
        // The entry in frame 3 comes after the multiplication, so r3 already holds scale times
        // 0x4800. The others still have the plain scale 0x80 there.
        r.f.c.r[1] = X, r.f.c.r[2] = 1, r.f.c.r[3] = w.entry == 0x060A0104u ? 0x80u * 0x4800u : 0x80u;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        // r11 was pushed last of the four registers, so its coming back shows that the exit popped
        // MACL and PR first, and in the right places.
        EXPECT_EQ(gt_hex(r.f.c.r[11]), "00001111");
        expect_wave(r.got, w.frame, 1, w.skip, w.skip == 2 ? H - 0x140000 : 0xAAAAAAAAu);
    }
}
