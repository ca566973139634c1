// VS.BIN's motion routines of type 8360 (the kernel's arithmetic, random and allocation stubbed with
// their meaning, the spawners and starters recorded): the bursts of modes 26, 27 and 16, the charge of
// mode 28 and its release, and the children of modes 29 to 33.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the motion routines on an emulated SH-2 with their callees stubbed, and checks what each
// leaves in memory and whom it calls. A test fills one table row into a fresh rig: actor fields at
// A, box size at PARAMS, a queue of random draws. It runs one entry point once, then compares the
// actor, the child record at CHILD, the spawn and line requests and the recorded calls. The
// requests at Q and L are reused by successive calls, so the stubs copy what they need when
// called. Positions and speeds are 16.16 fixed point, and a smaller height is further up.
constexpr uint32_t A = GT_SCRATCH, PARAMS = GT_SCRATCH + 0x400, CHILD = GT_SCRATCH + 0x800;
constexpr uint32_t X0 = 0x00640000, Y0 = 0x00500000, Z0 = 0x00123456;
constexpr uint32_t W = 0x300000, H = 0x400000;  // 48.0 wide, 64.0 high
constexpr uint32_t Q = vs::SPAWN_REQUEST, L = vs::LINE_REQUEST;
constexpr uint32_t SPAWN = vs::F_060790F4, SPAWN_B = vs::F_060791C2, LINE = vs::F_06070ABA;
constexpr uint32_t SOUND = k0::F_060082B4, NEW = k0::F_06009478, COPY = vs::F_0607052C;

// A spawner's view of the request when it was called.
struct spawned {
    // Declared in the order of the initialiser in the spawner stub, not by offset in the request:
    // colour comes from +50 and bias from +46. A field moved here has to move there too, or values
    // of the same type swap silently.
    uint32_t at, x, y, z, vx, vy, ay;
    uint16_t scale, colour, bias;
    uint8_t action, b54, facing;
};

// Holds one guest machine plus everything its stubs record. The stubs capture `this`, so a rig has
// to stay where it was built; the tests make one per row, which also keeps draws and calls of one
// row out of the next.
struct rig {
    guest_fixture f{&vs_module};
    std::vector<uint32_t> randoms;  // drawn in turn; past the end 0
    size_t drawn = 0;
    std::vector<spawned> spawns;
    std::vector<uint32_t> sounds, lines_colour;
    std::vector<uint32_t> calls;  // every recorded call's address, in order
    uint32_t room = CHILD;        // what the allocation returns

    rig() {
        // Counts draws even after the list runs out, so `drawn` is the true number of calls and a
        // test may leave `randoms` empty when it only cares about how many were made.
        f.stub(0x06012336u, [this](sh2_ctx &c) {
            c.r[0] = drawn < randoms.size() ? randoms[drawn] : 0;
            ++drawn;
        });
        // These helpers take the divisor in r0 and the dividend in r1. The unsigned pair answers 0
        // for a zero divisor, so a row that leaves a size at zero does not stop the host.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] / c.r[0] : 0; });
        // The signed pair has no such guard: a zero divisor here is a division by zero in the test
        // process itself, not a failed expectation.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Sine and cosine are exact only for angle 256, a quarter turn: 0x7FFF and 0. Another
        // angle gets a small fixed pair, 0x0400 and -0x0400, so expectations that depend on an
        // angle have to steer the draw to 256.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 256 ? 0x7FFFu : 0x0400u; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 256 ? 0u : 0xFFFFFC00u; });
        // Rounds a byte count up to units of 128: 384 gives 3, 385 gives 4.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // Returns the address in `room` without clearing the record. Setting `room` to 0 before
        // the run plays a failed allocation.
        f.stub(NEW, [this](sh2_ctx &c) { c.r[0] = room; });
        f.stub(SOUND, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        // One body serves both spawners; `s` is captured by value so each snapshot remembers which
        // of the two was called.
        for (uint32_t s : {SPAWN, SPAWN_B})
            f.stub(s, [this, s](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], Q);
                spawns.push_back({s, f.get32(Q + 4), f.get32(Q + 8), f.get32(Q + 12), f.get32(Q + 16),
                                  f.get32(Q + 20), f.get32(Q + 32), (uint16_t)f.get16(Q + 42),
                                  (uint16_t)f.get16(Q + 50), (uint16_t)f.get16(Q + 46),
                                  (uint8_t)f.get8(Q + 52), (uint8_t)f.get8(Q + 54), (uint8_t)f.get8(Q + 55)});
            });
        // Keeps only the colour of each line. Nothing clears the request afterwards, so after the
        // run L still holds the coordinates of the last line drawn, which the charge test reads.
        f.stub(LINE, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], L);
            lines_colour.push_back(f.get16(L + 24));
        });
        // Stubs without a body: the call is recorded with its registers and has no other effect.
        // The copy routine is among them, so nothing of the actor reaches a child unless the
        // routine under test writes it.
        for (uint32_t s :
             {vs::F_0606BAF8, vs::F_0606BB2E, vs::F_0606D620, vs::F_060BAB50, vs::F_060BAB72, vs::F_0606DDF4,
              vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, COPY})
            f.stub(s);
        // The actor starts at zero but the child at 0xA5, so a child field that reads 0xA5A5A5A5
        // afterwards was never written. Several expectations rely on that to show that a mode
        // leaves a field alone.
        f.fill(A, A + 440, 0);
        f.fill(CHILD, CHILD + 384, 0xA5);
        f.put32(A + act::PARAMS, PARAMS);
        f.put32(PARAMS + 24, W);
        f.put32(PARAMS + 28, H);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, Y0);
        f.put32(A + act::DEPTH, Z0);
        // 0x100 is scale 1.0, so at this setting scaled sizes and distances equal the plain ones.
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        // Effects and children are checked against this: 19 is one below the actor's bias, 21 one
        // above.
        f.put16(A + act::DEPTH_BIAS, 20);
        f.put8(A + act::BIT, 5);
        f.put8(A + act::SAVED_SIDE, 9);
        f.put32(Q + 16, 0x11111111);  // what an earlier user left
    }
    void at(uint8_t frame, uint16_t timer, uint8_t facing = 0) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put8(A + act::FACING, facing);
    }
    // Passes the actor in r4, as the routines expect, and then appends the called addresses to
    // `calls`. Registers and return points stay in `f.calls`, which the tests use when the address
    // alone is not enough.
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        for (const call_rec &c : f.calls) calls.push_back(c.addr);
    }
    size_t count(uint32_t addr) const {
        size_t n = 0;
        for (uint32_t a : calls) n += a == addr;
        return n;
    }
};

// ---- Bursts.

TEST(VsKind8360Modes, BurstTicks) {
    // `bursts` is 0 or 1 and scales the expected counts: one burst is six effects, each using
    // three draws, hence 18 draws and 18 absolute values.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        uint16_t timer;
        size_t bursts;
        uint32_t x, z;  // afterwards
    };
    // V is 96.0, the jump mode 26 adds to x; TARGET is an absolute depth that mode 27 stores as it
    // is.
    const uint32_t V = 0x600000, TARGET = 0x00777777;
    const row rows[] = {
        {"26 frame 0 tick 0: a burst", vs::F_060BACBC, 0, 0, 1, X0, Z0},
        {"26 frame 1 tick 0: the jump only", vs::F_060BACBC, 1, 0, 0, X0 + V, Z0},
        {"26 frame 1 tick 8: the second burst", vs::F_060BACBC, 1, 8, 1, X0, Z0},
        {"26 frame 1 tick 16: nothing", vs::F_060BACBC, 1, 16, 0, X0, Z0},
        {"27 frame 1 tick 16: the depth jump, then the burst", vs::F_060BAE52, 1, 16, 1, X0, TARGET},
        {"27 frame 1 tick 8: nothing", vs::F_060BAE52, 1, 8, 0, X0, Z0},
        {"27 frame 1 tick 0: no x jump", vs::F_060BAE52, 1, 0, 0, X0, Z0},
        {"16 frame 0 tick 0: the wide burst", vs::F_060BB014, 0, 0, 1, X0, Z0},
        {"16 frame 1 tick 8: the raised burst", vs::F_060BB014, 1, 8, 1, X0, Z0},
        {"16 frame 1 tick 0: nothing", vs::F_060BB014, 1, 0, 0, X0, Z0},
    };
    for (const row &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;
        r.at(k.frame, k.timer);
        // Both jump inputs are set in every row, so a row that expects X0 or Z0 proves the jump
        // was skipped rather than that it added nothing.
        r.f.put32(A + act::VX, V);
        r.f.put32(A + act::MOTION_WORD, TARGET);
        // A leftover value in the request's facing byte: the 0 expected below can then only come
        // from the routine writing it.
        r.f.put8(Q + 55, 0x77);
        r.run(k.entry);
        EXPECT_EQ(r.drawn, 18 * k.bursts) << "three draws per effect";
        EXPECT_EQ(r.count(k0::F_0601BBBC), 18 * k.bursts) << "each draw through the absolute value";
        EXPECT_EQ(r.spawns.size(), 6 * k.bursts);
        EXPECT_EQ(r.sounds, k.bursts ? std::vector<uint32_t>{51} : std::vector<uint32_t>{});
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(k.x));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), gt_hex(k.z));
        for (const spawned &s : r.spawns) {
            EXPECT_EQ(s.at, SPAWN);
            EXPECT_EQ(s.z, k.z) << "the second burst of mode 27 at the new depth";
            EXPECT_EQ(s.vx, 0u);
            // -1.0 per tick, which is upward.
            EXPECT_EQ(s.vy, 0xFFFF0000u);
            EXPECT_EQ(s.scale, 0x180u);
            EXPECT_EQ(s.action, 67u);
            EXPECT_EQ(s.colour, 0x1880u);
            EXPECT_EQ(s.bias, 20u);
            EXPECT_EQ(s.facing, 0u);
        }
        // The sound ends the routine when the burst is the last thing it does.
        const bool more_follows = k.entry == vs::F_060BB014 && k.frame == 0;
        // Ticks without a burst may call nothing at all, and `back()` on an empty list is
        // undefined.
        if (k.bursts) {
            // A routine that ends by jumping to its last callee leaves its own caller's return
            // address in PR, here the sentinel. Mode 16 on frame 0 calls the sound and carries on,
            // so PR then points back into the routine.
            EXPECT_EQ(r.f.calls.back().pr == SH2_SENTINEL_PR, !more_follows);
        }
    }
}

// Feeds the same three draws to all six effects and checks where the effect lands at the ends of
// each range. For the wrapping row, W + 3 leaves 3, 3 / 3 * 4 is 4, so x is X0 - 24.0 plus 4 raw
// units; H + 5 leaves 5, so the effect sits 5 raw units up.
TEST(VsKind8360Modes, BurstPlacement) {
    // Draws per effect: the x draw, the height draw, the unused one.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        uint16_t timer;
        uint32_t rx, ry;
        uint32_t x, y;
    };
    // The wide burst takes its height modulo H / 4, so a draw of H leaves 0 and the effect stays
    // at Y0; the same draw would also wrap to 0 in the narrow one.
    const row rows[] = {
        // narrow: |((r mod W) / 3) * 4| - W / 2; 0 gives x - 24.0, W - 1 just under x + 40.0
        {"narrow, lowest", vs::F_060BACBC, 0, 0, 0, 0, X0 - 0x180000, Y0},
        {"narrow, highest", vs::F_060BACBC, 0, 0, W - 1, H - 1, X0 - 0x180000 + ((W - 1) / 3) * 4,
         Y0 - (H - 1)},
        {"narrow, draws past W and H wrap", vs::F_060BACBC, 0, 0, W + 3, H + 5, X0 - 0x180000 + 4, Y0 - 5},
        // wide: |(r mod W) * 2| - W, height |r mod (H / 4)|
        {"wide, lowest", vs::F_060BB014, 0, 0, 0, 0, X0 - W, Y0},
        {"wide, highest", vs::F_060BB014, 0, 0, W - 1, H, X0 - W + (W - 1) * 2, Y0},
        // raised: the narrow one 32.0 higher
        {"raised", vs::F_060BB014, 1, 8, 3, 5, X0 - 0x180000 + 4, Y0 - 5 - 0x200000},
    };
    for (const row &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;
        r.at(k.frame, k.timer);
        // The third value of each triple must not show up in x or y; it only keeps the queue in
        // step with three draws per effect.
        for (int i = 0; i < 6; ++i) r.randoms.insert(r.randoms.end(), {k.rx, k.ry, 0x12345});
        r.run(k.entry);
        ASSERT_EQ(r.spawns.size(), 6u);
        // The sixth effect is the telling one: a routine that took two or four draws per effect
        // would be out of step with the triples by now.
        EXPECT_EQ(gt_hex(r.spawns[5].x), gt_hex(k.x));
        EXPECT_EQ(gt_hex(r.spawns[5].y), gt_hex(k.y));
    }
}

// When mode 16's animation ends on frame 3, the sign of the stun word picks the exit: -1 goes to
// one routine, 0, the nearest value on the other side, to the normal end. Either way it is the
// only call, and a jump.
TEST(VsKind8360Modes, Mode16End) {
    for (int16_t stun : {-1, 0}) {
        SCOPED_TRACE(stun);
        rig r;
        r.at(3, 0);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put16(A + act::STUN, (uint16_t)stun);
        r.run(vs::F_060BB014);
        EXPECT_EQ(r.calls, std::vector<uint32_t>{stun < 0 ? vs::F_0606D620 : vs::F_0606BAF8});
        EXPECT_EQ(r.f.calls[0].pr, SH2_SENTINEL_PR);
    }
}

// ---- The charge.

TEST(VsKind8360Modes, Charge) {
    // `count` is the charge before the tick and `count_after` the one left behind: a charging tick
    // on frame 0 adds 2. `power_after` is `count` + 64 whenever the power is written, so 200 gives
    // 264; it uses the count before the step, as 30 giving 94 and 32 shows.
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t held;
        uint32_t selector, count;
        uint32_t to;   // the release's jump, 0 for none
        bool effects;  // the glow, the spark and the cross
        uint32_t count_after, power_after;
    };
    const row rows[] = {
        {"held on frame 0: one more step", 0, 0, 0x04, 0, 200, 0, true, 202, 0},
        {"held on frame 1: nothing", 1, 0, 0x04, 0, 10, 0, false, 10, 0},
        {"released at once: mode 29 with 64", 0, 0, 0, 0, 0, vs::F_060BAB50, false, 0, 64},
        {"released after 100 frames, a direction: mode 30 with 264", 0, 0, 0, 1, 200, vs::F_060BAB72, false,
         200, 264},
        {"the end while held releases", 0, 1, 0x04, 0, 8, vs::F_060BAB50, false, 8, 72},
        {"selector 2: the power refreshed, charging on", 0, 0, 0, 2, 30, 0, true, 32, 94},
        {"selector 2 off frame 0: only the power", 1, 0, 0, 2, 30, 0, false, 30, 94},
    };
    for (const row &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;
        // Tick 3 is an arbitrary tick of the frame: the rows differ by frame, not by timer.
        r.at(k.frame, 3);
        r.f.put8(A + act::ANIM_END, k.end);
        r.f.put16(A + act::HELD, k.held);
        // In this mode AHEIGHT holds the selector, MOTION_WORD the charge count and AX the
        // resulting power. Modes 29 and 30 later read the power from the same AX field, so the
        // three tests share this layout.
        r.f.put32(A + act::AHEIGHT, k.selector);
        r.f.put32(A + act::MOTION_WORD, k.count);
        r.randoms = {0xFFFFFD00u};  // & 0x3FF: 256, a quarter turn
        // Neither the glow nor the spark may inherit this byte; both are expected to carry 0.
        r.f.put8(Q + 54, 0x77);
        r.run(vs::F_060BB2A2);
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), k.count_after);
        EXPECT_EQ(r.f.get32(A + act::AX), k.power_after);
        // A release does nothing but jump to the next mode's starter: no sound, no spawn, and the
        // starter returns straight to the routine's caller.
        if (k.to) {
            EXPECT_EQ(r.calls, std::vector<uint32_t>{k.to});
            EXPECT_EQ(r.f.calls[0].pr, SH2_SENTINEL_PR);
        }
        if (!k.effects) {
            EXPECT_TRUE(r.spawns.empty());
            continue;
        }
        // glow 38.0 ahead and 40.0 up, size count * scale / 256; the spark L * (sine / 512) * 256 further.
        ASSERT_EQ(r.spawns.size(), 2u);
        // The size equals the count only because the rig's scale is 0x100: 200 * 0x100 / 256 is
        // 200.
        const uint32_t gx = X0 + 0x260000, gy = Y0 - 0x280000, size = k.count;
        EXPECT_EQ(r.spawns[0].at, SPAWN_B);
        EXPECT_EQ(gt_hex(r.spawns[0].x), gt_hex(gx));
        EXPECT_EQ(gt_hex(r.spawns[0].y), gt_hex(gy));
        EXPECT_EQ(r.spawns[0].scale, size);
        EXPECT_EQ(r.spawns[0].action, 11u);
        EXPECT_EQ(r.spawns[0].colour, 0x18A0u);
        EXPECT_EQ(r.spawns[1].colour, 0x18A0u);
        EXPECT_EQ(r.count(k0::F_0601B6A0), 4u) << "the size twice, the sine and the cosine quotients";
        EXPECT_EQ(r.spawns[0].bias, 19u);
        EXPECT_EQ(r.spawns[0].vx, 0x11111111u) << "the glow keeps the speeds left in the request";
        EXPECT_EQ(r.spawns[1].action, 9u);
        // The sine is divided before it is multiplied, so 0x7FFF / 512 truncates to 63. For size
        // 200 the spark lies 200 * 63 * 256 further on, about 49.2; the zero cosine keeps its
        // height at the glow's.
        EXPECT_EQ(gt_hex(r.spawns[1].x), gt_hex(gx + size * (0x7FFF / 512) * 256));
        EXPECT_EQ(gt_hex(r.spawns[1].y), gt_hex(gy));
        EXPECT_EQ(r.spawns[1].bias, 20u);
        for (const spawned &e : r.spawns) {
            EXPECT_EQ(e.z, Z0);
            EXPECT_EQ(e.b54, 0u);
        }
        // The single draw is the spark's angle; the glow and the cross use none.
        EXPECT_EQ(r.drawn, 1u);
        EXPECT_EQ(r.lines_colour, (std::vector<uint32_t>{0x18A2, 0x18A4, 0x18A2, 0x18A4}));
        // The vertical arm of the cross, drawn last: h = size << 12 (200: 12.5).
        EXPECT_EQ(gt_hex(r.f.get32(L + 4)), gt_hex(gy - (size << 12)));
        EXPECT_EQ(gt_hex(r.f.get32(L + 16)), gt_hex(gy + (size << 12)));
        EXPECT_EQ(r.f.get32(L + 0), gx);
        EXPECT_EQ(r.f.get16(L + 26), 4u);
    }
}

// ---- The releases and the children.

TEST(VsKind8360Modes, Releases) {
    // `power` is the distance in whole units at which the child appears: 264 puts it 264.0 ahead,
    // and facing 1 subtracts instead of adding. Rows with timer 0 make no child and leave
    // `child_x` unused.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t facing;
        uint16_t timer;
        uint32_t power;
        uint32_t child_x;
    };
    const row rows[] = {
        {"29 at once: 64.0 ahead", vs::F_060BB536, 0, 16, 64, X0 + 0x400000},
        {"29 after 100 frames: 264.0 ahead", vs::F_060BB536, 0, 16, 264, X0 + 0x1080000},
        {"29 facing 1", vs::F_060BB536, 1, 16, 64, X0 - 0x400000},
        {"30 facing 1", vs::F_060BB80C, 1, 16, 64, X0 - 0x400000},
        {"30 flash tick", vs::F_060BB80C, 0, 0, 64, 0},
        {"29 flash tick", vs::F_060BB536, 1, 0, 64, 0},
    };
    for (const row &k : rows) {
        SCOPED_TRACE(k.name);
        const bool m30 = k.entry == vs::F_060BB80C;
        rig r;
        r.at(1, k.timer, k.facing);
        r.f.put32(A + act::AX, k.power);
        // Two draws per piece of debris, one for each speed. The first piece gets 0 and the others
        // 383, the two ends of the x range.
        for (int i = 0; i < 6; ++i) r.randoms.insert(r.randoms.end(), {i ? 383u : 0u, 0x1FFu});
        r.run(k.entry);
        if (k.timer == 0) {
            // One flash followed by six pieces of debris, in that order; the indexes below depend
            // on it.
            ASSERT_EQ(r.spawns.size(), 7u);
            EXPECT_EQ(r.spawns[0].action, 17u);
            EXPECT_EQ(r.spawns[0].colour, m30 ? 0x1840u : 0x1850u);
            // The flash is 62.0 ahead by facing and 70.0 up.
            EXPECT_EQ(gt_hex(r.spawns[0].x), gt_hex(k.facing ? X0 - 0x3E0000 : X0 + 0x3E0000));
            EXPECT_EQ(r.spawns[0].y, Y0 - 0x460000);
            EXPECT_EQ(r.spawns[0].bias, 19u);
            EXPECT_EQ(r.spawns[0].facing, k.facing);
            EXPECT_EQ(r.spawns[0].z, Z0);
            // OR-ing the three checks them in one go. The rig left 0x11111111 in the x speed, so
            // unlike the charge's glow this flash has to clear it.
            EXPECT_EQ(r.spawns[0].vx | r.spawns[0].vy | r.spawns[0].ay, 0u);
            // Debris: x speed (r mod 384 - 192) * s, unsigned remainder: -0.75 to about +0.746.
            EXPECT_EQ(gt_hex(r.spawns[1].vx), gt_hex(0u - 192u * 256u));
            EXPECT_EQ(gt_hex(r.spawns[2].vx), gt_hex(191u * 256u));
            EXPECT_EQ(gt_hex(r.spawns[2].vy), gt_hex(0u - 255u * 256u));
            EXPECT_EQ(r.spawns[2].ay, 16u * 256u);
            EXPECT_EQ(r.spawns[2].action, 22u);
            EXPECT_EQ(r.spawns[2].b54, 1u);
            EXPECT_EQ(r.spawns[2].bias, 21u);
            EXPECT_EQ(r.sounds, std::vector<uint32_t>{40});
            // The flash tick and the child's tick are separate: nothing is allocated here.
            EXPECT_EQ(r.count(NEW), 0u);
            continue;
        }
        EXPECT_EQ(r.sounds, std::vector<uint32_t>{32});
        EXPECT_EQ(gt_hex(r.f.get32(CHILD + act::X)), gt_hex(k.child_x));
        // The child starts at height 0, not at the actor's Y0, although its depth is the actor's.
        EXPECT_EQ(r.f.get32(CHILD + act::HEIGHT), 0u);
        EXPECT_EQ(r.f.get32(CHILD + act::DEPTH), Z0);
        EXPECT_EQ(r.f.get16(CHILD + act::COLOUR), m30 ? 0x1840u : 0x1850u);
        // Mode 30 gives its child a speed of 4.0 and clears AX; mode 29 writes neither field, so
        // the fill pattern is still there.
        EXPECT_EQ(r.f.get32(CHILD + act::VX), m30 ? 0x40000u : 0xA5A5A5A5u);
        EXPECT_EQ(r.f.get32(CHILD + act::AX), m30 ? 0u : 0xA5A5A5A5u);
        EXPECT_EQ(r.f.get16(CHILD + act::MODE_TIMER), m30 ? 32u : 64u);
        EXPECT_EQ(r.f.get16(CHILD + 176), 0u);
        EXPECT_EQ(r.f.get16(CHILD + act::DEPTH_BIAS), 21u);
        // The word at +8 links the child to the actor that made it.
        EXPECT_EQ(r.f.get32(CHILD + 8), A);
        EXPECT_EQ(r.f.get8(CHILD + act::BIT), 5u);
        EXPECT_EQ(r.f.calls.back().addr, SOUND);
        // Looked up by address because its position in the call list is not part of the check. The
        // pointer refers into `f.calls` and holds only until that list changes.
        const call_rec *copy = nullptr;
        for (const call_rec &c : r.f.calls)
            if (c.addr == COPY) copy = &c;
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->r[4], A);
        EXPECT_EQ(copy->r[5], CHILD);
        // The second recorded call carries in r7 the routine address that differs between the two
        // modes' children.
        EXPECT_EQ(r.f.calls[1].r[7], m30 ? vs::F_0607ECE6 : vs::F_0607E3FE);
    }
}

TEST(VsKind8360Modes, Children) {
    // `children` is 0 or 1. `room` 0 makes the allocation fail, and then the sound and the flash
    // have to be skipped along with the child.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing;
        uint16_t timer;
        uint32_t var;   // +148
        uint32_t room;  // what the allocation returns
        size_t children, sounds;
        uint16_t scale = 0x100;
    };
    // Mode 32's timer is compared as signed: 0xFFFC is -4 and still spawns, while 32 is past the
    // limit. The ticks that spawn or try to, -4, 0, 8 and 28, are all multiples of four, and -1 is
    // not.
    const row rows[] = {
        {"31 fast", vs::F_060BBB2C, 2, 0, 0, 1, CHILD, 1, 0},
        {"31 slow at scale 0x180", vs::F_060BBB2C, 2, 1, 0, 0, CHILD, 1, 0, 0x180},
        {"31 tick 1: nothing", vs::F_060BBB2C, 2, 0, 1, 0, CHILD, 0, 0},
        {"32 tick 0", vs::F_060BBCB2, 4, 0, 0, 0, CHILD, 1, 1},
        {"32 tick -4 spawns", vs::F_060BBCB2, 4, 0, 0xFFFC, 0, CHILD, 1, 1},
        {"32 tick -1 does not", vs::F_060BBCB2, 4, 0, 0xFFFF, 0, CHILD, 0, 0},
        {"32 tick 28", vs::F_060BBCB2, 4, 1, 28, 0, CHILD, 1, 1},
        {"32 tick 32: past the volley", vs::F_060BBCB2, 4, 0, 32, 0, CHILD, 0, 0},
        {"32 no room: no sound, no flash", vs::F_060BBCB2, 4, 0, 8, 0, 0, 0, 0},
        {"33 variant 2 facing 0: 320.0", vs::F_060BBEFC, 2, 0, 0, 2, CHILD, 1, 1},
        {"33 variant 1 facing 1: 160.0", vs::F_060BBEFC, 2, 1, 0, 1, CHILD, 1, 1},
        {"33 variant 3: x as the record held it", vs::F_060BBEFC, 2, 0, 0, 3, CHILD, 1, 1},
        {"33 no room: no sound", vs::F_060BBEFC, 2, 0, 0, 0, 0, 0, 0},
    };
    for (const row &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;
        r.room = k.room;
        r.at(k.frame, k.timer, k.facing);
        r.f.put32(A + act::AX, k.var);
        r.f.put16(A + act::SCALE, k.scale);
        r.randoms = {95};  // mod 48: 47
        r.run(k.entry);
        EXPECT_EQ(r.sounds.size(), k.sounds);
        const bool made = k.children != 0;
        // A failed allocation still has to have been asked for once; with room available and no
        // child expected, the routine must not ask at all.
        EXPECT_EQ(r.count(NEW), k.room == 0 || made ? 1u : 0u);
        if (!made) {
            EXPECT_TRUE(r.spawns.empty());
            continue;
        }
        const uint32_t ahead32 = k.facing ? X0 - 0x200000 : X0 + 0x200000;
        if (k.entry == vs::F_060BBB2C) {
            EXPECT_EQ(r.f.get8(CHILD + act::ACTION), 66u);
            EXPECT_EQ(r.f.get8(CHILD + act::MOTION), 6u);
            // The distance follows the actor's scale: 0x180 * 0x2000 is 0x300000, or 48.0.
            const uint32_t ahead = k.scale * 0x2000u;  // 32.0 at the scale
            EXPECT_EQ(gt_hex(r.f.get32(CHILD + act::X)), gt_hex(k.facing ? X0 - ahead : X0 + ahead));
            EXPECT_EQ(r.f.get32(CHILD + act::VX), k.var ? 0x60000u : 0x20000u);
            EXPECT_EQ(r.f.get8(CHILD + act::FRAME_LEN), k.var ? 3u : 6u);
            EXPECT_EQ(r.f.get16(CHILD + 182), k.var ? 8u : 32u);
            // Three quarters of the actor's scale: 0x180 becomes 0x120 and 0x100 becomes 0xC0.
            EXPECT_EQ(r.f.get16(CHILD + act::SCALE), k.scale == 0x180 ? 0x120u : 0xC0u);
            EXPECT_EQ(r.f.get32(CHILD + act::AX), 0u);
            EXPECT_EQ(r.f.get32(CHILD + 8), 0xA5A5A5A5u) << "no parent";
            EXPECT_EQ(r.f.get16(CHILD + act::DEPTH_BIAS), 20u);
            EXPECT_EQ(r.count(COPY), 0u);
        } else if (k.entry == vs::F_060BBCB2) {
            EXPECT_EQ(r.f.get8(CHILD + act::KIND), 1u);
            EXPECT_EQ(r.f.get8(CHILD + act::ACTION), 7u);
            EXPECT_EQ(r.f.get8(CHILD + act::MOTION), 4u);
            EXPECT_EQ(gt_hex(r.f.get32(CHILD + act::X)), gt_hex(ahead32));
            EXPECT_EQ(gt_hex(r.f.get32(CHILD + act::HEIGHT)), gt_hex(Y0 - 0x370000)) << "47 + 8 = 55.0 up";
            EXPECT_EQ(r.f.get32(CHILD + act::VX), 0x40000u);
            EXPECT_EQ(r.f.get16(CHILD + 182), 48u);
            EXPECT_EQ(r.f.get16(CHILD + act::SCALE), 0x100u);
            EXPECT_EQ(r.f.get32(CHILD + 8), A);
            EXPECT_EQ(r.sounds, std::vector<uint32_t>{29});
            ASSERT_EQ(r.spawns.size(), 1u);
            // The flash appears exactly on the new child, so it depends on the child's position
            // having been worked out first.
            EXPECT_EQ(r.spawns[0].x, r.f.get32(CHILD + act::X));
            EXPECT_EQ(r.spawns[0].y, r.f.get32(CHILD + act::HEIGHT));
            EXPECT_EQ(r.spawns[0].colour, 0x1840u);
            EXPECT_EQ(r.spawns[0].bias, 21u);
            EXPECT_EQ(r.spawns[0].action, 16u);
            EXPECT_EQ(r.spawns[0].facing, k.facing);
            EXPECT_EQ(r.f.calls.back().addr, SPAWN);
            EXPECT_EQ(r.f.calls.back().pr, SH2_SENTINEL_PR);
        } else {
            // Indexed by variant, with each row's facing already worked in: variant 1 is tested
            // facing 1 and so subtracts 160.0, variant 2 facing 0 and so adds 320.0. A row with
            // the other facing needs its own value. Entry 0 is never read, as the variant 0 row
            // makes no child; variant 3 leaves x unwritten.
            const uint32_t want[4] = {0, X0 - 0xA00000, X0 + 0x1400000, 0xA5A5A5A5u};
            EXPECT_EQ(gt_hex(r.f.get32(CHILD + act::X)), gt_hex(want[k.var]));
            EXPECT_EQ(r.f.get8(CHILD + act::MOTION), 20u);
            EXPECT_EQ(r.f.get8(CHILD + act::FRAME_LEN), 2u);
            EXPECT_EQ(r.f.get32(CHILD + act::VX), 0u);
            EXPECT_EQ(r.sounds, std::vector<uint32_t>{31});
        }
    }
}

// Checks that a finished animation takes precedence. Modes 31 and 33 make a child on frame 2, tick
// 0 in the test above; with the end flag set on that same tick they must allocate nothing and only
// leave for their end routine.
TEST(VsKind8360Modes, Ends) {
    struct row {
        uint32_t entry, to;
    };
    const row rows[] = {{vs::F_060BB536, vs::F_0606BAF8}, {vs::F_060BB80C, vs::F_0606BAF8},
                        {vs::F_060BBB2C, vs::F_0606BB2E}, {vs::F_060BBCB2, vs::F_0606BAF8},
                        {vs::F_060BBEFC, vs::F_0606BAF8}, {vs::F_060BACBC, vs::F_0606BAF8},
                        {vs::F_060BAE52, vs::F_0606BAF8}};
    for (const row &k : rows) {
        SCOPED_TRACE(gt_hex(k.entry));
        rig r;
        r.at(2, 0);
        r.f.put8(A + act::ANIM_END, 1);
        r.run(k.entry);
        // Comparing the whole list, not just its last entry, rules out a spawn, sound or
        // allocation before the exit.
        EXPECT_EQ(r.calls, std::vector<uint32_t>{k.to});
        // The end routine works on the same actor, so r4 has to survive up to the jump.
        EXPECT_EQ(r.f.calls[0].r[4], A);
        EXPECT_EQ(r.f.calls[0].pr, SH2_SENTINEL_PR);
    }
}

}  // namespace
