// The caster fighter's motion modes: the transformation (lightning, rise, flash, the retyping at the
// end), the dash with its copies, the object cast's three objects and each mode's end.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"

namespace {

// Runs guest routines by address against staged memory and compares what they leave behind. A
// fresh rig per table row lays out the actor at A, its linked part at P and three object records,
// and replaces the routines called out to with stubs. The test then overrides the fields the row
// varies, runs the entry, and reads back both guest memory and the recorded calls with their
// registers. All overrides have to be in place before the run, since nothing is staged after it.
constexpr uint32_t A = 0x060C1000u, P = 0x060C3000u;
constexpr uint32_t O1 = 0x060C4000u, O2 = 0x060C5000u, O3 = 0x060C6000u;
constexpr uint32_t SUB = 0x060C7000u;

// Builds the state the three tests share. The fills differ on purpose: the actor starts at zero,
// the part at 0x11 and the objects at 0x55, so a field that was never written shows its fill
// (0x1111 as a halfword of the part) and a stored zero can be told from an untouched byte.
struct rig {
    guest_fixture f{&st193_module};
    std::vector<uint32_t> objects;  // the allocator's results in turn
    // Index of the next allocator result; it advances past a listed 0 as well, so {0, O2} makes
    // the first allocation fail and the second succeed.
    size_t next = 0;
    rig() {
        f.fill(A, A + 440, 0);
        f.fill(P, P + 440, 0x11);
        for (uint32_t o : {O1, O2, O3}) f.fill(o, o + 320, 0x55);
        for (uint32_t s :
             {game::F_0606F9C2, game::F_06063760, game::F_06063796, game::F_06061C5E, game::F_0606C5F0,
              game::F_0606C612, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
              game::F_0606CDB8, game::F_0606F434, game::F_060782CC, game::F_0606AA00, game::F_0606AD8C,
              game::F_0606C4EC, k0::F_060093FA, k0::F_06005D28, k0::F_060082B4})
            f.stub(s);
        // The division helpers take the divisor in R0 and the dividend in R1. This one is the
        // signed remainder and the next the unsigned one; the dash's negative counters depend on
        // the difference.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        // Absolute value, negated in unsigned arithmetic so that 0x80000000 gives itself instead
        // of overflowing.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The record count for a size; the object cast must hand this 3 on to the allocator in R6.
        f.stub_ret(k0::F_060094F4, 3);
        // Captures this, so the rig has to stay where it was constructed. The list is read at call
        // time, which lets a test set objects after construction; once the list runs out the
        // result is 0, meaning no free records.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = next < objects.size() ? objects[next++] : 0; });
        f.put32(A + act::X, 0x1000000);
        f.put32(A + act::HEIGHT, 0x400000);
        // Heights grow downward: the floor's 0x500000 is larger than the actor's 0x400000, so the
        // actor starts in the air.
        f.put32(A + act::FLOOR, 0x500000);
        f.put32(A + act::DEPTH, 0x30000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x21);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
        f.c.r[4] = A;
    }
    // Collects one register from each recorded call to addr, in call order. An empty result means
    // the routine was never called, so one comparison checks the count, the order and the values.
    std::vector<uint32_t> args(uint32_t addr, int reg) const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls)
            if (k.addr == addr) v.push_back(k.r[reg]);
        return v;
    }
};

// Each roll draws a random number and strikes when its low four bits are 0; a strike draws once
// more for the kind and requests two bolts. In the first row 0x10 strikes and 0x0B gives 81 + 11 %
// 6 = 86, then 0x20 strikes and 0x09 gives 84: four bolts from four draws.
TEST(St193CasterMotions, Transformation) {
    struct row {
        const char *name;
        uint8_t end, frame;
        uint16_t tick;
        std::vector<uint32_t> random;  // 0 after an AND 15 strikes
        uint32_t ground;               // the ground effect's object, 0: none
        bool sub, part;
        size_t bolts;
        uint32_t kind, height;  // kind: the first striking roll's effect kind
    };
    // clang-format off
    const row rows[] = {
        {"frame 1: the rise and both rolls strike", 0, 1, 0, {0x10, 0x0B, 0x20, 0x09}, 0, false, false, 4, 86, 0x3FC000},
        {"frame 0: one roll strikes", 0, 0, 0, {0x11, 0x10, 0x0D}, 0, false, false, 2, 82, 0x400000},
        {"frame 2: neither strikes", 0, 2, 0, {0x11, 0x12}, 0, false, false, 0, 0, 0x400000},
        {"frame 3, tick 0: the flash", 0, 3, 0, {}, O1, false, false, 0, 0, 0x400000},
        {"frame 3, tick 0, no free records", 0, 3, 0, {}, 0, false, false, 0, 0, 0x400000},
        {"frame 3, tick 1: nothing", 0, 3, 1, {}, 0, false, false, 0, 0, 0x400000},
        {"the end: retyped, a new sub-task, on the floor", 1, 1, 0, {}, 0, true, true, 0, 0, 0x500000},
        {"the end without a sub-task or a part", 1, 1, 0, {}, 0, false, false, 0, 0, 0x500000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig k;
        k.f.fill(game::EFFECT_REQUEST, game::EFFECT_REQUEST + 28, 0x77);
        std::vector<uint32_t> kinds;
        // Replaces the rig's plain stub to note the kind at the moment of each call, because the
        // one request block is reused and holds just the last bolt afterwards.
        k.f.stub(game::F_0606F9C2, [&](sh2_ctx &) { kinds.push_back(k.f.get16(game::EFFECT_REQUEST + 24)); });
        size_t drawn = 0;
        // A draw past the end of the list returns 0, which as a roll would strike and so show up
        // as extra bolts.
        k.f.stub(k0::F_06012336,
                 [&](sh2_ctx &c) { c.r[0] = drawn < w.random.size() ? w.random[drawn++] : 0; });
        if (w.ground) k.objects = {w.ground};
        k.f.put8(A + act::ANIM_END, w.end);
        k.f.put8(A + act::FRAME, w.frame);
        k.f.put16(A + act::FRAME_TIMER, w.tick);
        k.f.put8(A + act::SLOT, 5);
        // Slot 5's pointer in a table of 4-byte entries: 5 * 4 = 20.
        k.f.put32(k0::STORY_SUBTASKS + 20, w.sub ? SUB : 0);
        k.f.put32(A + act::PART2, w.part ? P : 0);
        // Motion, crouch and state start at values the end must replace, so the checks below can't
        // pass on leftovers.
        k.f.put8(A + act::MOTION, 26);
        k.f.put8(A + act::CROUCH, 9);
        k.f.put16(A + act::STATE, 1);
        k.f.put16(game::KIND72_CHARS, 0x1234);
        k.f.put16(game::KIND73_CHARS, 0x5678);
        k.f.run(0x0609C4F8u);
        EXPECT_EQ(drawn, w.random.size());
        EXPECT_EQ(kinds.size(), w.bolts);
        for (size_t i = 0; i + 1 < kinds.size(); i += 2)
            EXPECT_EQ(kinds[i], kinds[i + 1]) << "one kind per roll";
        if (w.bolts) {
            EXPECT_EQ(kinds[0], w.kind) << "81 + the next draw % 6";
            const uint32_t q = game::EFFECT_REQUEST;
            EXPECT_EQ(gt_hex(k.f.get32(q + 0)), "01000000");
            // The bolt's upper end lies 0x600000 above the actor and wraps below zero: 0x3FC000 -
            // 0x600000 is 0xFFDFC000. In frame 1 the height is already the raised one, 0x4000 less
            // than at the start, so the rise comes before the request.
            EXPECT_EQ(gt_hex(k.f.get32(q + 4)), gt_hex(w.height - 0x600000u));
            EXPECT_EQ(gt_hex(k.f.get32(q + 16)), gt_hex(w.height));
            EXPECT_EQ(k.f.get16(q + 26), 4u);
        }
        EXPECT_EQ(gt_hex(k.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        // The flash needs tick 0 of frame 3 and a motion that has not ended. It happens without a
        // free record too; just the ground effect is then missing.
        const bool flash = w.frame == 3 && w.tick == 0 && !w.end;
        EXPECT_EQ(k.args(k0::F_060082B4, 4), flash ? std::vector<uint32_t>{38} : std::vector<uint32_t>{});
        if (flash || w.end) {
            EXPECT_EQ(k.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
            // The flash and the end share these calls and differ in the first argument, 255
            // against 0.
            EXPECT_EQ(k.args(game::F_06063760, 4), std::vector<uint32_t>{flash ? 255u : 0u});
            EXPECT_EQ(k.args(game::F_06063796, 5), std::vector<uint32_t>{120});
        }
        if (w.ground) {
            EXPECT_EQ(k.args(k0::F_06009478, 7), std::vector<uint32_t>{game::F_06077D06});
            // Taken from FLOOR, not from the actor's own height of 0x400000.
            EXPECT_EQ(gt_hex(k.f.get32(O1 + 128)), "00500000") << "at the floor";
            EXPECT_EQ(gt_hex(k.f.get32(O1 + 132)), "00030000");
            EXPECT_EQ(k.f.get16(O1 + 160), 0x1850u);
            EXPECT_EQ(k.f.get16(O1 + 164), 0x600u);
            EXPECT_EQ(k.f.get16(O1 + 174), 0x20u);
            EXPECT_EQ(k.f.get16(O1 + 180), 0x110u);
            EXPECT_EQ(k.f.get8(O1 + 187), 0u);
        }
        if (!w.end) {
            EXPECT_EQ(k.f.get8(A + act::KIND), 0u);
            continue;
        }
        // The old sub-task is freed and a new one requested only when the slot held one.
        EXPECT_EQ(k.args(k0::F_060093FA, 4), w.sub ? std::vector<uint32_t>{SUB} : std::vector<uint32_t>{});
        EXPECT_EQ(k.args(game::F_06061C5E, 5), w.sub ? std::vector<uint32_t>{44} : std::vector<uint32_t>{});
        EXPECT_EQ(k.args(k0::F_06005D28, 4),
                  w.part ? (std::vector<uint32_t>{A + 16, P + 16}) : (std::vector<uint32_t>{A + 16}));
        EXPECT_EQ(k.f.get8(A + act::KIND), 72u);
        EXPECT_EQ(k.f.get16(A + act::COLOUR), 0x1234u);
        EXPECT_EQ(k.f.get16(A + act::BASE_COLOUR), 0x1234u);
        EXPECT_EQ(k.f.get16(A + act::GAUGE_MAX), 0xFFFFu);
        EXPECT_EQ(k.f.get16(A + act::POINTS_MAX), 0xFFFFu);
        EXPECT_EQ(k.f.get16(A + act::STATE), 0u);
        EXPECT_EQ(k.f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(k.f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
        // Without a linked part, P must keep its 0x11 fill.
        EXPECT_EQ(k.f.get8(P + act::KIND), w.part ? 73u : 0x11u);
        EXPECT_EQ(k.f.get16(P + act::COLOUR), w.part ? 0x5678u : 0x1111u);
        EXPECT_EQ(k.f.get16(P + act::STATE), w.part ? 0u : 0x1111u);
    }
}

// A dash step either ends in a tail jump, leaving position and counter alone, or moves the actor
// and counts up, with a copy requested on some counters. The end rows sit on both sides of the
// floor test: 0x500000 stands, and 0x4FFFFF, one unit higher up, falls.
TEST(St193CasterMotions, DashWithTrail) {
    struct row {
        const char *name;
        uint8_t end, facing;
        uint16_t counter;
        uint32_t height;
        bool copy;
        uint32_t tail;  // 0: returns
    };
    // clang-format off
    const row rows[] = {
        {"counter 0: a copy, the move", 0, 0, 0, 0x400000, true, 0},
        {"counter 1: no copy", 0, 0, 1, 0x400000, false, 0},
        {"counter -3: a copy", 0, 0, 0xFFFD, 0x400000, true, 0},
        {"counter -1: no copy", 0, 0, 0xFFFF, 0x400000, false, 0},
        {"facing 1: X back", 0, 1, 6, 0x400000, true, 0},
        {"the end on the floor: standing", 1, 0, 0, 0x500000, false, game::F_0606AA00},
        {"the end in the air: falling", 1, 0, 0, 0x4FFFFF, false, game::F_0606AD8C},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig k;
        k.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0x77);
        k.f.put8(A + act::ANIM_END, w.end);
        k.f.put8(A + act::FACING, w.facing);
        // The negative rows pin down a signed test for multiples of 3. As signed values, -3 makes
        // a copy and -1 does not; read as unsigned, 65533 % 3 is 1 and 65535 % 3 is 0, which would
        // swap the two results.
        k.f.put16(A + act::MODE_TIMER, w.counter);
        k.f.put32(A + act::HEIGHT, w.height);
        k.f.put32(A + act::VX, 0x80000);
        k.f.put32(A + act::VHEIGHT, 0x1000);
        k.f.put8(A + act::ACTION, 221);
        k.f.put8(A + act::FRAME, 5);
        k.f.put16(A + act::COLOUR, 0x0042);
        k.f.run(0x0609C9D4u);
        EXPECT_EQ(k.args(game::F_060782CC, 4),
                  w.copy ? std::vector<uint32_t>{game::SPAWN_REQUEST} : std::vector<uint32_t>{});
        if (w.tail) {
            EXPECT_EQ(k.args(w.tail, 4), std::vector<uint32_t>{A});
            // PR still holds the caller's return address at the last call, so the routine was
            // jumped to and not called.
            EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), "01000000");
            EXPECT_EQ(k.f.get16(A + act::MODE_TIMER), w.counter);
            continue;
        }
        // The counter wraps at 16 bits: 0xFFFF goes to 0.
        EXPECT_EQ(k.f.get16(A + act::MODE_TIMER), (w.counter + 1u) & 0xFFFFu);
        // Facing picks the sign of the horizontal speed, 0x1000000 plus or minus 0x80000; the
        // vertical speed is added whatever the facing.
        EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), w.facing ? "00F80000" : "01080000");
        EXPECT_EQ(gt_hex(k.f.get32(A + act::HEIGHT)), gt_hex(w.height + 0x1000));
        if (!w.copy) continue;
        const uint32_t q = game::SPAWN_REQUEST;
        EXPECT_EQ(gt_hex(k.f.get32(q + 0)), gt_hex(A));
        // The old X proves that the request is filled before the move.
        EXPECT_EQ(gt_hex(k.f.get32(q + 4)), "01000000") << "the copy where the actor was";
        // The block was filled with 0x77, so these zeros were really stored.
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(k.f.get32(q + off), 0u) << off;
        EXPECT_EQ(k.f.get16(q + 42), 0x100u);
        EXPECT_EQ(k.f.get16(q + 46), 0x20u);
        EXPECT_EQ(k.f.get16(q + 48), 8u);
        // The actor's colour 0x0042 combined with 0x1800.
        EXPECT_EQ(k.f.get16(q + 50), 0x1842u);
        EXPECT_EQ(k.f.get8(q + 52), 221u);
        EXPECT_EQ(k.f.get8(q + 53), 5u);
        EXPECT_EQ(k.f.get8(q + 54), 59u);
        EXPECT_EQ(k.f.get8(q + 55), w.facing);
    }
}

// Frame 1 allocates two objects and frame 4 a third, each on tick 0 only; an ended motion
// allocates nothing and leaves by the sign of the points, where 0xFFFF counts as -1.
TEST(St193CasterMotions, ObjectCast) {
    struct row {
        const char *name;
        uint8_t end, frame, stat;
        uint16_t tick, points;
        std::vector<uint32_t> objects;
        std::vector<uint32_t> made;  // the handlers allocated in turn
        uint32_t tail;               // 0: returns
    };
    // The handlers passed to the allocator in R7: H1 serves both O1 and O3, H2 serves O2.
    const uint32_t H1 = game::F_0607D306, H2 = game::F_0607CBDA;
    // clang-format off
    const row rows[] = {
        {"frame 1: O1, sound 32, O2", 0, 1, 255, 0, 5, {O1, O2}, {H1, H2}, 0},
        {"frame 1, O1 fails: O2 still", 0, 1, 0, 0, 5, {0, O2}, {H1, H2}, 0},
        {"frame 1, tick 1: nothing", 0, 1, 0, 1, 5, {O1}, {}, 0},
        {"frame 4: O3 by a tail jump to the stat copy", 0, 4, 255, 0, 5, {O3}, {H1}, game::F_0606F434},
        {"frame 4, no free records", 0, 4, 0, 0, 5, {}, {H1}, 0},
        {"the end, points 0: standing", 1, 1, 0, 0, 0, {O1}, {}, game::F_0606AA00},
        {"the end, points below 0: action 9", 1, 4, 0, 0, 0xFFFF, {O1}, {}, game::F_0606C4EC},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig k;
        k.objects = w.objects;
        k.f.put8(A + act::ANIM_END, w.end);
        k.f.put8(A + act::FRAME, w.frame);
        k.f.put16(A + act::FRAME_TIMER, w.tick);
        k.f.put8(A + act::STATS + 2, w.stat);
        k.f.put16(A + act::GAUGE, w.points);
        k.f.put8(A + act::FACING, 0);
        k.f.run(0x0609CB56u);
        // Failed requests are listed too, so a row with no free records still expects its handler
        // here.
        EXPECT_EQ(k.args(k0::F_06009478, 7), w.made);
        for (uint32_t r4 : k.args(k0::F_06009478, 4)) EXPECT_EQ(r4, 176u);
        for (uint32_t r5 : k.args(k0::F_06009478, 5)) EXPECT_EQ(r5, 0x210u);
        for (uint32_t r6 : k.args(k0::F_06009478, 6)) EXPECT_EQ(r6, 3u);
        for (uint32_t r4 : k.args(k0::F_060094F4, 4)) EXPECT_EQ(r4, 320u);
        // True only when frame 1's first allocation succeeded: two requests rule out the frame 4
        // rows, and the first result rules out the row where it fails. The sound depends on this
        // as well.
        const bool o1 = !w.objects.empty() && w.objects[0] == O1 && w.made.size() == 2;
        EXPECT_EQ(k.args(k0::F_060082B4, 4), o1 ? std::vector<uint32_t>{32} : std::vector<uint32_t>{});
        if (w.tail) {
            EXPECT_EQ(k.f.calls.back().addr, w.tail);
            EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            EXPECT_EQ(gt_hex(k.f.calls.back().r[4]), gt_hex(A));
        }
        // The stat byte times 16 is added to the scale of O1 and O3: 255 gives 0xFF0, so 0x100
        // becomes 0x10F0. O2 keeps the plain 0x100.
        const uint32_t L = (uint32_t)w.stat << 4;
        if (o1) {
            EXPECT_EQ(gt_hex(k.f.get32(O1 + 124)), gt_hex(0x1000000u - (0x100u << 11)))
                << "facing 0: toward -X";
            EXPECT_EQ(gt_hex(k.f.get32(O1 + 128)), gt_hex(0x400000u - 0x6A0000u));
            EXPECT_EQ(k.f.get16(O1 + 164), 0x100u + L);
            EXPECT_EQ(k.f.get16(O1 + 174), 0x22u);
            EXPECT_EQ(k.f.get16(O1 + 176), 0u);
            EXPECT_EQ(k.f.get16(O1 + 180), 16u);
            EXPECT_EQ(k.f.get16(O1 + 160), 0x1850u);
            EXPECT_EQ(gt_hex(k.f.get32(O1 + 8)), gt_hex(A));
        }
        // Checked even when O1 failed, since the second object does not depend on the first.
        if (w.made.size() == 2) {
            EXPECT_EQ(gt_hex(k.f.get32(A + act::STATUS_OBJ)), gt_hex(O2));
            EXPECT_EQ(k.f.get16(O2 + 84), 54u);
            EXPECT_EQ(k.f.get16(O2 + 164), 0x100u) << "the actor's scale";
            EXPECT_EQ(k.f.get16(O2 + 174), 0x21u);
            EXPECT_EQ(k.f.get8(O2 + 259), 3u);
            EXPECT_EQ(gt_hex(k.f.get32(O2 + 8)), gt_hex(A));
            // O2's stat copy is the last one in frame 1.
            EXPECT_EQ(k.args(game::F_0606F434, 5).back(), O2);
        }
        if (w.tail == game::F_0606F434) {
            EXPECT_EQ(gt_hex(k.f.calls.back().r[5]), gt_hex(O3));
            // O3 is placed toward +X, on the other side from O1 and four times as far: 0x200000
            // against 0x80000. Its fields have to be complete before the tail jump, as control
            // does not come back to the routine afterwards.
            EXPECT_EQ(gt_hex(k.f.get32(O3 + 124)), gt_hex(0x1000000u + (0x100u << 13)));
            EXPECT_EQ(gt_hex(k.f.get32(O3 + 128)), gt_hex(0x400000u - 0x4C0000u));
            EXPECT_EQ(gt_hex(k.f.get32(O3 + 132)), "00030000");
            EXPECT_EQ(k.f.get16(O3 + 164), 0x100u + L);
            EXPECT_EQ(k.f.get16(O3 + 176), 0x100u);
            EXPECT_EQ(k.f.get16(O3 + 180), 32u);
            EXPECT_EQ(k.f.get8(O3 + 261), 4u);
            EXPECT_EQ(gt_hex(k.f.get32(O3 + 8)), gt_hex(A));
        }
    }
}

}  // namespace
