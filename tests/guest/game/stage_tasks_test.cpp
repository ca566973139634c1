// The floor shadow task and the object placement task.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Drives two guest tasks from hand-written records: one draws a shadow on the floor under its
// owner, the other walks a sorted table as the camera moves and creates objects. The shadow
// fixture feeds chosen projection results to the task and logs its draw and free calls, so tests
// can check lifecycle, scaling, position and clipping apart. The placement fixture builds a table
// whose words are all recognisable and checks the copied fields inside the creator stub, at the
// moment of the call. Both fixtures write r4 again before a run, since it carries the task's
// address.
constexpr uint32_t T = 0x060C1000, O = 0x060C2000;

// A shadow task of a running owner; the projection answers with screen values chosen per call.
struct shadow {
    // Stubs below capture this, so the fixture must not be copied or moved once built.
    guest_fixture f{&game_module};
    int16_t sx = 10, sy = 20;  // what the two projections return
    std::vector<uint32_t> order;
    // The owner is live, length word 2 and state 1, with both scales at 0x100. Tests that need
    // another owner overwrite these words before the run.
    shadow(uint16_t state = 1) {
        f.put16(T, 1);
        f.put16(T + 2, state);
        f.put32(T + 8, O);
        f.put16(O, 2);
        f.put16(O + 2, 1);
        f.put16(O + 166, 0x100);
        f.put16(O + 168, 0x100);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Tells the two projections apart by counting the recorded calls to this address, the
        // current one included: the first answers sx, a later one sy. This needs the call list to
        // be cleared before each run.
        f.stub(game::F_06091C34, [this](sh2_ctx &c) {
            int n = 0;
            for (const call_rec &r : f.calls) n += r.addr == game::F_06091C34;
            c.r[0] = (uint32_t)(int32_t)(n == 1 ? sx : sy);
            c.r[4] = c.r[5] = 0xDEAD0000u;  // callees may change the argument registers
        });
        // Adds one to the size it was given, so a test can see that the stored value came from
        // this call and not from the scale itself. The argument registers are spoiled here too, so
        // the task must reload the depth for the next call.
        f.stub(game::F_06091BE8, [](sh2_ctx &c) {
            c.r[0] = c.r[4] + 1;
            c.r[4] = c.r[5] = 0xDEAD0000u;
        });
        // Draw and free share one log, so their order and the absence of either can be checked.
        for (uint32_t a : {k0::F_0600F0A8, k0::F_060093FA})
            f.stub(a, [this, a](sh2_ctx &) { order.push_back(a); });
    }
    void run() {
        f.calls.clear();
        order.clear();
        f.c.r[4] = T;
        f.run(game::F_06075F6C);
    }
    // True when the draw is the first logged call. A test that replaces the draw stub no longer
    // feeds this log.
    bool drawn() const { return !order.empty() && order[0] == k0::F_0600F0A8; }
    // Finds the k-th call to an address, counting from 0, or null if there are fewer. The pointer
    // refers into f.calls and lasts until that list changes.
    const call_rec *call(uint32_t a, int k = 0) const {
        for (const call_rec &r : f.calls)
            if (r.addr == a && k-- == 0) return &r;
        return nullptr;
    }
};

TEST(FloorShadow, Lifecycle) {
    // The hold delays a new shadow but does not stop one that is already drawing. An owner with
    // length 0, or with a state of 2 or more, sends states 0 and 1 straight to 3, and the free
    // follows on the next call. The state compares unsigned: 0xFFFF read as -1 would pass for a
    // live owner. State 4 is left alone even with an ending owner.
    struct row {
        const char *name;
        uint16_t state, owner_len, owner_state;
        uint8_t hold;
        uint16_t want;
        bool drawn, freed;
    } rows[] = {
        {"new, hold clear: starts without drawing", 0, 2, 1, 0, 1, false, false},
        {"new, hold set: waits", 0, 2, 1, 1, 0, false, false},
        {"drawing while the hold is set", 1, 2, 1, 1, 1, true, false},
        {"owner ending: 2 and on to 3 in one call", 1, 2, 2, 0, 3, false, false},
        {"owner freed", 0, 0, 1, 0, 3, false, false},
        {"owner state 0xFFFF read unsigned", 1, 2, 0xFFFF, 0, 3, false, false},
        {"free now", 3, 2, 1, 0, 3, false, true},
        {"other state", 4, 2, 2, 0, 4, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        shadow s(r.state);
        s.f.put16(O, r.owner_len);
        s.f.put16(O + 2, r.owner_state);
        s.f.put8(k0::STORY_PAUSE, r.hold);
        s.run();
        EXPECT_EQ(s.f.get16(T + 2), r.want);
        EXPECT_EQ(s.drawn(), r.drawn);
        // Compares the whole log, so a draw before the free would fail as well.
        EXPECT_EQ(s.order == std::vector<uint32_t>{k0::F_060093FA}, r.freed);
        if (r.freed) {
            EXPECT_EQ(gt_hex(s.f.calls.back().r[4]), gt_hex(T));
        }
    }
}

TEST(FloorShadow, ScalesByHeightAboveTheFloor) {
    // The factor is 256 - (distance >> 1), the same above and below the floor. At 100 it is 206:
    // width 0x100 x 206 / 256 = 206, and height 0x200 x 206 / 256 / 4 = 103. At 510 and 511 the
    // shift gives 255 and leaves 1; at 512 it reaches 0, and the task neither draws nor writes
    // anything. The results replace the owner's own scale words, so the scales have to be set
    // afresh before another run.
    struct row {
        const char *name;
        int32_t height;  // owner +128 - floor +120, pixels
        uint16_t w, h;
        bool drawn;
    } rows[] = {
        {"on the floor: own width, quarter height", 0, 0x100, 0x80, true},
        {"100 above", -100, 206, 103, true},
        {"100 below", 100, 206, 103, true},
        {"510 above: factor 1", -510, 1, 0, true},
        {"511 above: factor 1", -511, 1, 0, true},
        {"512 above: nothing", -512, 0x100, 0x200, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        shadow s;
        s.f.fill(O + 16, O + 200, 0xEE);
        s.f.put16(O, 2);
        s.f.put16(O + 2, 1);
        s.f.put16(O + 166, 0x100);
        s.f.put16(O + 168, 0x200);
        s.f.put32(O + 120, 0x400000);
        s.f.put32(O + 128, 0x400000 + (uint32_t)(r.height * 65536));
        s.run();
        EXPECT_EQ(s.f.get16(O + 166), r.w);
        EXPECT_EQ(s.f.get16(O + 168), r.h);
        EXPECT_EQ(s.drawn(), r.drawn);
        if (!r.drawn) s.f.expect_ram_only({});
    }
}

TEST(FloorShadow, PlacedAtTheFloorThroughThePerspective) {
    shadow s;
    s.f.fill(O + 16, O + 76, 0xEE);
    // Every term gets a different value, so a missing or swapped one changes the result. X is 80 -
    // 16 = 64, floor 64 less camera 5 and shake 3 leaves 56, and depth is -8 + 2 = -6.
    s.f.put32(game::CAMERA + 388, 0x00100000);
    s.f.put32(game::CAMERA + 392, 0x00050000);
    s.f.put32(game::CAMERA + 396, 0xFFF80000);  // depth -8
    s.f.put32(game::SHAKE, 0x00030000);
    s.f.put32(O + 124, 0x00500000);
    s.f.put32(O + 120, 0x00400000);
    s.f.put32(O + 128, 0x00400000);
    s.f.put32(O + 132, 0x00020000);
    s.f.put16(O + 80, 3);
    s.f.put8(O + 188, 0xFF);    // -1
    s.f.put16(O + 82, 0xFFFE);  // -2
    s.f.put8(O + 189, 1);
    s.f.put16(O + 50, 0x1234);  // bits 0x1C00 = 0x1000
    s.run();
    const call_rec *px = s.call(game::F_06091C34, 0), *py = s.call(game::F_06091C34, 1);
    const call_rec *pw = s.call(game::F_06091BE8, 0), *ph = s.call(game::F_06091BE8, 1);
    ASSERT_TRUE(px && py && pw && ph);
    // The offsets +188 and +80 add up to 2 and are scaled by the width: 0x100 counts as one pixel,
    // 0x10000. Vertically 1 - 2 = -1 is scaled by the quartered height 0x40, which gives -0x4000.
    EXPECT_EQ(gt_hex(px->r[4]), gt_hex(0x00400000u + 2 * 0x10000u)) << "X + (-1 + 3) x width";
    EXPECT_EQ(gt_hex(py->r[4]), gt_hex(0x00400000u - 0x00050000u - 0x00030000u - 0x4000u))
        << "floor, shake, (1 - 2) x height";
    for (const call_rec *r : {px, py, pw, ph}) EXPECT_EQ(gt_hex(r->r[5]), gt_hex(0xFFFFFFFAu)) << "depth -6";
    EXPECT_EQ(pw->r[4], 0x100u);
    EXPECT_EQ(ph->r[4], 0x40u);
    // The projected point is relative to the screen centre, so 160 and 112 are added: 10 + 160 =
    // 170 and 20 + 112 = 132.
    EXPECT_EQ(s.f.get16(O + 28), 170u);
    EXPECT_EQ(s.f.get16(O + 30), 132u);
    EXPECT_EQ(s.f.get16(O + 32), 0x101u);
    EXPECT_EQ(s.f.get16(O + 34), 0x41u);
    EXPECT_EQ(s.f.get16(O + 44), 0u);
    EXPECT_EQ(gt_hex(s.f.get16(O + 50)), gt_hex(0x10F0u));
    EXPECT_EQ(gt_hex(s.call(k0::F_0600F0A8)->r[4]), gt_hex(O + 16));
    // The task may write to the owner's draw block and its two scale words and nowhere else; a
    // stray write in RAM fails here.
    s.f.expect_ram_only({{O + 28, O + 36}, {O + 44, O + 46}, {O + 50, O + 52}, {O + 166, O + 170}});
    // The field 0x1C00 survives just when it equals 0x1000. These words hold other values in it,
    // so they come out as plain 0xF0, and the low bits 0x20F are dropped as well.
    for (uint16_t word : {0x1400, 0x0C00, 0x1C00}) {
        SCOPED_TRACE(word);
        shadow t;
        t.f.put16(O + 50, word | 0x20F);
        t.run();
        EXPECT_EQ(gt_hex(t.f.get16(O + 50)), gt_hex(0xF0u));
    }
}

TEST(FloorShadow, ScreenEdges) {
    // The limits themselves are outside. The margin moves the left, right and top limits but not
    // the bottom one: with 53 the top goes from -64 to -117 and the right from 384 to 437, while y
    // 480 stays the first undrawn line.
    struct row {
        int16_t x, y;
        int32_t wide;
        bool drawn;
    } rows[] = {
        {10, -63, 0, true},   {10, -64, 0, false},   {10, -116, 53, true}, {10, -117, 53, false},
        {-116, 10, 53, true}, {-117, 10, 53, false}, {436, 10, 53, true},  {437, 10, 53, false},
        {383, 10, 0, true},   {384, 10, 0, false},   {10, 479, 53, true},  {10, 480, 53, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "x " << r.x << " y " << r.y << " margin " << r.wide);
        shadow s;
        sh2_wide_x = r.wide;
        // Takes off the centre the task adds back, so the table can state final screen
        // coordinates.
        s.sx = (int16_t)(r.x - 160);
        s.sy = (int16_t)(r.y - 112);
        s.run();
        EXPECT_EQ(s.drawn(), r.drawn);
    }
}

// The colour-offset writes, recorded on the bus.
struct bus_write {
    uint32_t a, v;
    bool operator==(const bus_write &) const = default;
};
// Global because the bus hooks are plain functions with no context argument; a test has to clear
// it before recording.
std::vector<bus_write> g_writes;
void rec_wr(uint32_t a, uint32_t v, int) {
    g_writes.push_back({a, v});
}
uint32_t rec_rd(uint32_t, int) {
    return 0;
}

TEST(FloorShadow, ColourOffsetOnlyWhileTheGateIsSetAfterItsClearing) {
    // The gate is set before both runs, and the task clears it early. A value from before the call
    // therefore has no effect; the offset is written if a callee sets the gate again before the
    // draw.
    for (bool set_between : {false, true}) {
        SCOPED_TRACE(set_between ? "set by a callee" : "set only before the call");
        shadow s;
        s.f.put8(k0::COLOUR_GATE, 1);
        bus = {rec_rd, rec_wr};
        g_writes.clear();
        // An impossible count, so the check for 3 fails if the draw never runs.
        size_t at_draw = 99;
        s.f.stub(game::F_06091BE8, [&](sh2_ctx &c) {
            c.r[0] = c.r[4];
            if (set_between) s.f.put8(k0::COLOUR_GATE, 1);
        });
        s.f.stub(k0::F_0600F0A8, [&](sh2_ctx &) { at_draw = g_writes.size(); });
        s.run();
        // The hooks are global and come off before the checks and the continue, so they cannot
        // outlast this run.
        bus = {nullptr, nullptr};
        if (!set_between) {
            EXPECT_TRUE(g_writes.empty());
            EXPECT_EQ(s.f.get8(k0::COLOUR_GATE), 0u);
            continue;
        }
        // Three registers get 0x180 before the draw and 0 after it, so the offset covers this draw
        // alone.
        EXPECT_EQ(g_writes, (std::vector<bus_write>{{0x25F80114, 0x180},
                                                    {0x25F80116, 0x180},
                                                    {0x25F80118, 0x180},
                                                    {0x25F80114, 0},
                                                    {0x25F80116, 0},
                                                    {0x25F80118, 0}}));
        EXPECT_EQ(at_draw, 3u) << "queued between the two";
    }
}

// The placement task over a table of keys; the creator logs the indices and the copied fields.
constexpr uint32_t P = 0x060C1000, TABLE = 0x060C3000;
// Sorted ascending, with the lowest and highest 16-bit values as end markers that stop a scan and
// are not created. 576 and 577 straddle the limit 320 + 256. The fixture's loop has a fixed count
// of 10, which has to follow any change here.
const int16_t KEYS[] = {-32768, -600, -300, 0, 100, 300, 576, 577, 900, 0x7FFF};

struct placement {
    guest_fixture f{&game_module};
    std::vector<int> made;
    // Starts in state 1 with the given stored edges and cursors, as if earlier frames had left
    // them. The 5 at +36 lets a test see the task clear it.
    placement(int16_t left, int16_t right, int16_t lcur, int16_t rcur) {
        f.put16(P, 2);
        f.put16(P + 2, 1);
        f.put32(P + 8, TABLE);
        f.put16(P + 12, (uint16_t)left);
        f.put16(P + 14, (uint16_t)right);
        f.put16(P + 16, (uint16_t)lcur);
        f.put16(P + 18, (uint16_t)rcur);
        f.put8(P + 36, 5);
        for (int i = 0; i < 10; ++i) {
            f.put16(TABLE + 16 * i, (uint16_t)KEYS[i]);
            // Word k of entry i holds 0x100 x i + k, so a field copied from the wrong entry or
            // offset shows up.
            for (int k = 1; k < 8; ++k) f.put16(TABLE + 16 * i + 2 * k, (uint16_t)(0x100 * i + k));
        }
        f.stub(game::F_06075878, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], P);
            const int i = (int)(int32_t)c.r[5];
            made.push_back(i);
            const uint32_t e = TABLE + 16 * i;
            // Source offsets in the order of the destination words from P + 20: the first comes
            // from +6 of the entry, the last from +12.
            const uint32_t from[] = {6, 8, 0, 2, 4, 10, 14, 12};
            for (int k = 0; k < 8; ++k)
                EXPECT_EQ(f.get16(P + 20 + 2 * k), f.get16(e + from[k])) << "field " << k;
            c.r[4] = c.r[5] = 0xDEAD0000u;
        });
    }
    // The fractions 0x8000 and 0xFFFF must be ignored: the task keeps the high word alone, with no
    // rounding.
    void camera(int16_t l, int16_t r) {
        f.put32(game::CAMERA + 408, (uint32_t)(uint16_t)l << 16 | 0x8000);
        f.put32(game::CAMERA + 412, (uint32_t)(uint16_t)r << 16 | 0xFFFF);
    }
    void run() {
        f.c.r[4] = P;
        f.run(game::F_06075D34);
    }
};

TEST(PlacementTask, Scans) {
    // The right cursor is the first entry beyond R + 256, the left one the last entry before L -
    // 256. With L = -44 the limit is -300, so 4, 3 and 2 are created and the cursor rests on 1.
    // Moving the other way shifts a cursor without creating. The last two rows push the limits to
    // 32856 and -33024, outside 16 bits, where the end markers still stop the scan.
    struct row {
        const char *name;
        int16_t left, right, lcur, rcur;  // stored edges and cursors
        int16_t cl, cr;                   // the camera's edges
        std::vector<int> made;
        int16_t want_lcur, want_rcur;
    } rows[] = {
        {"first frame: right side up to R + 256", 0, 0, 1, 1, 0, 320, {1, 2, 3, 4, 5, 6}, 1, 7},
        {"a key of R + 256 is created", 0, 100, 1, 6, 0, 320, {6}, 1, 7},
        {"left side down to L - 256, equal key created", 400, 320, 4, 7, -44, 320, {4, 3, 2}, 1, 7},
        {"a still camera creates nothing", 400, 320, 4, 7, 400, 320, {}, 4, 7},
        {"right edge back: cursor back, nothing created", 400, 644, 4, 9, 400, 320, {}, 4, 7},
        {"left edge on: cursor on, nothing created", -44, 320, 1, 7, 400, 320, {}, 4, 7},
        {"right side stops at the end entry", 0, 0, 1, 1, 0, 32600, {1, 2, 3, 4, 5, 6, 7, 8}, 1, 9},
        {"left side stops at the start entry", 0, 320, 3, 7, -32768, 320, {3, 2, 1}, 0, 7},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        placement p(r.left, r.right, r.lcur, r.rcur);
        p.camera(r.cl, r.cr);
        p.run();
        EXPECT_EQ(p.made, r.made);
        EXPECT_EQ((int16_t)p.f.get16(P + 16), r.want_lcur);
        EXPECT_EQ((int16_t)p.f.get16(P + 18), r.want_rcur);
        EXPECT_EQ((int16_t)p.f.get16(P + 12), r.cl);
        EXPECT_EQ((int16_t)p.f.get16(P + 14), r.cr);
        EXPECT_EQ(p.f.get8(P + 36), 0u);
    }
}

TEST(PlacementTask, StatesAndHold) {
    {
        SCOPED_TRACE("set-up");
        // Set-up puts both edges at 0 and both cursors at 1, past the start marker, and creates
        // nothing yet although the camera is in place. The first row of Scans carries on from that
        // state.
        placement p(7, 9, 4, 5);
        p.f.put16(P + 2, 0);
        p.camera(0, 320);
        p.run();
        EXPECT_EQ(p.f.get16(P + 2), 1u);
        for (uint32_t o : {12u, 14u}) EXPECT_EQ(p.f.get16(P + o), 0u);
        for (uint32_t o : {16u, 18u}) EXPECT_EQ(p.f.get16(P + o), 1u);
        EXPECT_EQ(p.f.get8(P + 36), 0u);
        EXPECT_TRUE(p.f.calls.empty());
    }
    {
        SCOPED_TRACE("the hold: nothing moves");
        placement p(0, 0, 1, 1);
        // Without the hold this camera would create six objects, so an unchanged RAM shows that
        // the scan was skipped.
        p.camera(0, 320);
        p.f.put8(k0::STORY_PAUSE, 1);
        p.run();
        EXPECT_TRUE(p.made.empty());
        p.f.expect_ram_only({});
    }
    {
        SCOPED_TRACE("state 2 frees the run");
        placement p(0, 0, 1, 1);
        p.f.put16(P + 2, 2);
        p.f.stub(k0::F_060093FA);
        p.run();
        ASSERT_EQ(p.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(p.f.calls[0].addr), gt_hex(k0::F_060093FA));
        EXPECT_EQ(p.f.calls[0].r[4], P);
    }
}

}  // namespace
