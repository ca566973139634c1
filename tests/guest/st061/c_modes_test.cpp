// Character kind E's motion modes: the three of ST05VS.BIN's code and its own scatter burst, dive and
// throw.
#include <gtest/gtest.h>

#include <vector>

#include "b_rig.h"
#include "st061_rig.h"

namespace {

// Runs one motion routine at a time on a seeded actor, then compares the calls it made, the
// registers it passed and the memory it left. Each row builds a new b_rig, so no state passes
// between rows. Stubs and actor fields must be in place before g.run, because the routine reads
// the fields at once and its calls are answered and recorded through the stubs. The spawning modes
// take their memory through alloc_stubs, whose block address decides whether an object appears at
// OBJ. Positions and speeds are 16.16 fixed point, so 0x30000 is 3.0.
constexpr uint32_t A = B_ACTOR, OBJ = 0x060C2000u;
constexpr uint32_t AA00 = game::F_0606AA00, C4EC = game::F_0606C4EC;

// The kernel's task services: three records for 320 bytes, the allocation gives OBJ (or 0).
void alloc_stubs(b_rig &g, uint32_t block = OBJ) {
    // Rounds up to whole 128-byte records: 320 + 127 = 447, and 447 / 128 gives 3, where a plain
    // division would give 2.
    g.f.stub(k0::F_060094F4, [](sh2_ctx &x) { x.r[0] = (x.r[4] + 127) / 128; });
    // The block is captured by value because the stub runs after this function has returned.
    g.f.stub(k0::F_06009478, [block](sh2_ctx &x) { x.r[0] = block; });
    // These get no handler, so the object fields the tests read afterwards are the work of the
    // routine under test.
    for (uint32_t s : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, game::F_0606F434})
        g.f.stub(s);
    st061_runtime(g.f);
}

TEST(St061KindE, SharedModes) {
    // Frame, end and facing are the actor's bytes +87, +88 and +187, the timer its halfword +84.
    // From X 0x100000 at speed 0x30000, facing 0 adds and gives 0x130000, while facing 1 subtracts
    // and gives 0xD0000; the stored speed stays positive in both.
    struct {
        const char *name;
        uint32_t entry;
        uint8_t frame, end, facing;
        uint16_t timer;
        uint32_t vx_after, x_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"slide: frame 2 moves", 0x060A09FC, 2, 0, 0, 5, 0x30000, 0x130000, {}},
        {"slide: facing 1 moves back", 0x060A09FC, 2, 0, 1, 5, 0x30000, 0xD0000, {}},
        {"slide: frame 1 stays", 0x060A09FC, 1, 0, 0, 5, 0x30000, 0x100000, {}},
        {"slide: the end stands", 0x060A09FC, 2, 1, 0, 5, 0x30000, 0x100000, {AA00}},
        {"leap: frame 0 at 4.0", 0x060A0A32, 0, 0, 0, 5, 0x40000, 0x140000, {}},
        {"leap: frame 2 at 2.0", 0x060A0A32, 2, 0, 0, 5, 0x20000, 0x120000, {}},
        {"leap: frame 3 stops", 0x060A0A32, 3, 0, 0, 5, 0, 0x100000, {}},
        {"leap: frame 4 keeps the speed", 0x060A0A32, 4, 0, 1, 5, 0x30000, 0xD0000, {}},
        {"stamp: frame 2 first tick shakes", 0x060A0A98, 2, 0, 0, 0, 0x30000, 0x100000, {game::F_0606F06C}},
        {"stamp: frame 2 later tick", 0x060A0A98, 2, 0, 0, 1, 0x30000, 0x100000, {}},
        {"stamp: the end stands", 0x060A0A98, 2, 1, 0, 0, 0x30000, 0x100000, {AA00}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        g.f.stub(AA00);
        g.f.stub(game::F_0606F06C);
        g.f.put8(A + 87, r.frame);
        g.f.put8(A + 88, r.end);
        g.f.put8(A + 187, r.facing);
        g.f.put16(A + 84, r.timer);
        g.f.put32(A + 124, 0x100000);
        // The rows share this starting speed of 3.0, so 0x40000, 0x20000 or 0 afterwards shows
        // that the routine wrote a speed of its own. The write comes before the move: leap frame 0
        // ends at 0x100000 + 0x40000.
        g.f.put32(A + 136, 0x30000);
        g.run(r.entry);
        // The whole list is compared, so an extra call or a changed order fails the row just as a
        // missing call does.
        EXPECT_EQ(g.called(), r.calls);
        EXPECT_EQ(gt_hex(g.f.get32(A + 136)), gt_hex(r.vx_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(r.x_after));
        // Rows that expect no call have no calls[0] to look at.
        if (!r.calls.empty()) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(r.calls[0] == AA00 ? A : game::SHAKE));
        }
        if (r.calls == std::vector<uint32_t>{game::F_0606F06C}) {
            EXPECT_EQ(g.f.calls[0].r[5], 8u);
            EXPECT_EQ(g.f.calls[0].r[6], 64u);
        }
    }
}

// Modes 29 and 34 at the end of the animation: action 9 once the gauge is negative, else standing.
TEST(St061KindE, BurstAndThrowEnd) {
    for (uint32_t entry : {0x060A0AC6u, 0x060A0DC0u}) {
        // 0xFFFF is -1 as a signed halfword, so the two values lie directly on either side of the
        // sign test, and zero counts as not negative.
        for (uint32_t gauge : {0xFFFFu, 0u}) {
            SCOPED_TRACE(gt_hex(entry) + " gauge " + gt_hex(gauge));
            b_rig g;
            alloc_stubs(g);
            g.f.stub(AA00);
            g.f.stub(C4EC);
            g.f.put8(A + 88, 1);
            // Frame 3 at tick 0 would make mode 34 throw, and timer 0 would make mode 29 spawn.
            // With the end byte set, the single expected call shows that the end test comes before
            // the spawn.
            g.f.put8(A + 87, 3);
            g.f.put16(A + 84, 0);
            g.f.put16(A + 180, 0);
            g.f.put16(A + 246, gauge);
            g.run(entry);
            EXPECT_EQ(g.called(), std::vector<uint32_t>{gauge == 0 ? AA00 : C4EC});
            EXPECT_EQ(g.f.get16(A + 180), 0u) << "the timer counts only while the burst runs";
        }
    }
}

// Mode 29: one object on every second call while the frame is below 16; the timer counts on every call.
TEST(St061KindE, BurstCadence) {
    // Parity alone decides between neighbouring timers, negative ones included: 0xFFFE is -2 and
    // spawns, 0xFFFF is -1 and does not. Frames 15 and 16 with the same even timer bracket the
    // frame limit.
    struct {
        const char *name;
        uint16_t timer;
        uint8_t frame;
        bool spawns;
    } rows[] = {
        {"timer 0", 0, 0, true},
        {"timer 1", 1, 0, false},
        {"timer 2 at frame 15", 2, 15, true},
        {"frame 16", 2, 16, false},
        {"timer -1 is odd", 0xFFFF, 0, false},
        {"timer -2 is even", 0xFFFE, 3, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        alloc_stubs(g);
        // Four values are scripted because one spawn takes four draws; the draw count below is 4
        // or 0, never something between.
        g.f.random_script({0, 0, 0, 0});
        g.f.put8(A + 88, 0);
        g.f.put8(A + 87, r.frame);
        g.f.put16(A + 180, r.timer);
        g.run(0x060A0AC6);
        EXPECT_EQ(calls_to(g.f, k0::F_06009478).size(), r.spawns ? 1u : 0u);
        EXPECT_EQ(g.f.draws(), r.spawns ? 4 : 0);
        // The sum is masked to 16 bits because the timer wraps: 0xFFFF + 1 is 0x10000 and is
        // stored as 0.
        EXPECT_EQ(g.f.get16(A + 180), (r.timer + 1u) & 0xFFFFu);
    }
}

// Mode 29's object: its fields from the actor and the four draws; the X spread by the facing.
TEST(St061KindE, BurstObject) {
    // The first draw gives an X offset of (draw - 16) units: 0 gives -16.0 and 31 gives +15.0,
    // negated for facing 1. The second lifts the object by 16 + draw units, so 63 gives 79.0, or
    // 0x4F0000. The third less 0x40000 is the X speed, from -4.0 to just under 4.0, and facing
    // does not negate it. The fourth is negated into the height speed: 0x3FFFF becomes 0xFFFC0001.
    struct {
        const char *name;
        uint8_t facing;
        uint32_t draws[4];
        uint32_t x, height, vx, vh;
    } rows[] = {
        {"facing 0, least spread",
         0,
         {0, 0, 0, 0},
         0x00400000u - 0x100000u,
         0x00300000u - 0x100000u,
         0xFFFC0000u,
         0},
        {"facing 1, least spread",
         1,
         {0, 0, 0, 0},
         0x00400000u + 0x100000u,
         0x00300000u - 0x100000u,
         0xFFFC0000u,
         0},
        {"facing 0, most spread",
         0,
         {31, 63, 0x7FFFF, 0x3FFFF},
         0x00400000u + 0xF0000u,
         0x00300000u - 0x4F0000u,
         0x3FFFFu,
         0xFFFC0001u},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        alloc_stubs(g);
        // The filler makes a field the routine failed to write read as 0xCC bytes, so the zeros
        // expected below prove real stores.
        g.f.fill(OBJ, OBJ + 320, 0xCC);
        // Bits above each mask that a missing mask or absolute value would let through.
        g.f.random_script({r.draws[0] | 0x00F01FE0u, r.draws[1] | 0x00F01FC0u, r.draws[2] | 0x00F80000u,
                           r.draws[3] | 0x00FC0000u});
        g.f.put8(A + 88, 0);
        g.f.put8(A + 87, 0);
        g.f.put16(A + 180, 0);
        g.f.put8(A + 187, r.facing);
        g.f.put32(A + 124, 0x00400000);
        g.f.put32(A + 128, 0x00300000);
        g.f.put32(A + 132, 0x00120000);
        g.f.put16(A + 164, 0x0100);
        g.f.put16(A + 166, 0x0100);
        g.f.put16(A + 168, 0x0100);
        // The object gets this halfword plus one, 8 for 7, while the bytes +259 and +261 are
        // copied unchanged.
        g.f.put16(A + 174, 7);
        g.f.put8(A + 259, 3);
        g.f.put8(A + 261, 4);
        g.run(0x060A0AC6);
        auto alloc = calls_to(g.f, k0::F_06009478);
        // ASSERT stops the test here, since alloc[0] would not exist without the call.
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 0xB0u);
        EXPECT_EQ(alloc[0].r[5], 0x210u);
        // This is the record count that the F_060094F4 stub returned for 320 bytes.
        EXPECT_EQ(alloc[0].r[6], 3u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(g.f.get8(OBJ + 186), 0u);
        EXPECT_EQ(g.f.get8(OBJ + 86), 75u);
        EXPECT_EQ(g.f.get8(OBJ + 263), 51u);
        EXPECT_EQ(g.f.get16(OBJ + 160), 0x1850u);
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 124)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 128)), gt_hex(r.height));
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 132)), gt_hex(0x00120000));
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 136)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 140)), gt_hex(r.vh));
        EXPECT_EQ(g.f.get32(OBJ + 144), 0u);
        EXPECT_EQ(g.f.get32(OBJ + 148), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 152)), gt_hex(0x4000));
        EXPECT_EQ(g.f.get32(OBJ + 156), 0u);
        EXPECT_EQ(g.f.get8(OBJ + 187), r.facing);
        EXPECT_EQ(g.f.get16(OBJ + 174), 8u);
        // The object has twice the actor's 0x0100 here; the throw of mode 34 halves the same field
        // instead.
        EXPECT_EQ(g.f.get16(OBJ + 164), 0x200u);
        EXPECT_EQ(g.f.get16(OBJ + 182), 64u);
        EXPECT_EQ(g.f.get8(OBJ + 259), 3u);
        EXPECT_EQ(g.f.get8(OBJ + 261), 4u);
        // The object keeps the address of the actor that spawned it.
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 8)), gt_hex(A));
        auto copy = calls_to(g.f, game::F_0606F434);
        ASSERT_EQ(copy.size(), 1u);
        EXPECT_EQ(gt_hex(copy[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(copy[0].r[5]), gt_hex(OBJ));
    }
}

// A full table skips the spawn; the burst's timer still counts, the throw just returns.
TEST(St061KindE, FullTableSkipsTheSpawn) {
    // Both entries start from values that would spawn, frame 3 at tick 0 and timer 0, so the zero
    // block is the one thing that holds the spawn back.
    for (uint32_t entry : {0x060A0AC6u, 0x060A0DC0u}) {
        SCOPED_TRACE(gt_hex(entry));
        b_rig g;
        alloc_stubs(g, 0);
        g.f.random_script({});
        g.f.put8(A + 88, 0);
        g.f.put8(A + 87, 3);
        g.f.put16(A + 84, 0);
        g.f.put16(A + 180, 0);
        g.run(entry);
        // With a zero block the routine must leave before it sets anything up: no call to
        // F_0606CCFC and no draw taken.
        EXPECT_TRUE(calls_to(g.f, game::F_0606CCFC).empty());
        EXPECT_EQ(g.f.draws(), 0);
        // Timer 0 becomes 1 even though nothing was spawned, so a full table does not shift the
        // every-second-call rhythm.
        if (entry == 0x060A0AC6u) {
            EXPECT_EQ(g.f.get16(A + 180), 1u);
        }
    }
}

// Mode 34: one object on the first tick of frames 3 and 5 only, 36.0 ahead of and above the actor.
TEST(St061KindE, Throw) {
    // The rows change one condition at a time: the same frame one tick later, and a frame between
    // the two that throw.
    struct {
        const char *name;
        uint8_t frame, facing;
        uint16_t tick;
        bool spawns;
    } rows[] = {
        {"frame 3", 3, 0, 0, true},
        {"frame 5 facing 1", 5, 1, 0, true},
        {"frame 3, second tick", 3, 0, 1, false},
        {"frame 4", 4, 0, 0, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        alloc_stubs(g);
        g.f.fill(OBJ, OBJ + 320, 0xCC);
        g.f.put8(A + 88, 0);
        g.f.put8(A + 87, r.frame);
        g.f.put16(A + 84, r.tick);
        g.f.put8(A + 187, r.facing);
        g.f.put32(A + 124, 0x00400000);
        g.f.put32(A + 128, 0x00300000);
        g.f.put32(A + 132, 0x00120000);
        // This is -1, the value that tells a division from a shift: -1 / 2 is 0, but an arithmetic
        // shift right would leave -1.
        g.f.put16(A + 164, 0xFFFF);
        g.f.put16(A + 166, 0x0100);
        g.f.put16(A + 168, 0x0100);
        g.run(0x060A0DC0);
        auto alloc = calls_to(g.f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), r.spawns ? 1u : 0u);
        if (!r.spawns) {
            // Without a spawn the routine may change no RAM at all, and the object checks below
            // would find nothing but filler.
            g.f.expect_ram_only({});
            continue;
        }
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607C074));
        EXPECT_EQ(g.f.get16(OBJ + 182), 16u);
        EXPECT_EQ(g.f.get8(OBJ + 186), 0u);
        EXPECT_EQ(g.f.get8(OBJ + 263), 28u);
        EXPECT_EQ(g.f.get8(OBJ + 108), 4u);
        EXPECT_EQ(g.f.get8(OBJ + 86), 0xCCu) << "the throw leaves the object's action";
        EXPECT_EQ(g.f.get16(OBJ + 160), 0x1870u);
        // 0x240000 is 36.0. Ahead means a larger X for facing 0, 0x640000, and a smaller one for
        // facing 1, 0x1C0000.
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 124)),
                  gt_hex(r.facing ? 0x00400000u - 0x240000u : 0x00400000u + 0x240000u));
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 128)), gt_hex(0x00300000u - 0x240000u));
        // The speed is +16.0 for both facings; only the position is mirrored.
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 136)), gt_hex(0x00100000));
        for (uint32_t o : {140u, 144u, 148u, 152u}) EXPECT_EQ(g.f.get32(OBJ + o), 0u) << "+" << o;
        EXPECT_EQ(g.f.get32(OBJ + 156), 0x20u);
        EXPECT_EQ(g.f.get8(OBJ + 187), r.facing);
        EXPECT_EQ(g.f.get16(OBJ + 164), 0u) << "-1 halved toward zero";
    }
}

// Mode 30: the move and the landing on frame 1 or a waiting frame, the hop back off a hit there, the end
// test otherwise.
TEST(St061KindE, Dive) {
    // Heights grow downwards, so the floor is reached when the height is at or above its value.
    // From 0x1C0000 the step of 0x40000 lands exactly on 0x200000; from 0x1F0000 it would reach
    // 0x230000 and is set back to the floor. A landing advances frame 1 to 2 and still runs the
    // end test in the same call. The hit row has the end byte set too, yet neither moves nor
    // stands, so the hit comes first.
    struct {
        const char *name;
        uint8_t frame, len, contacts, end;
        uint32_t height;
        std::vector<uint32_t> calls;
        uint8_t frame_after, action_after;
        uint32_t x_after, height_after;
    } rows[] = {
        {"frame 1 moves", 1, 4, 0, 0, 0x00100000, {}, 1, 0xEE, 0x00440000, 0x00140000},
        {"a waiting frame moves", 2, 255, 0, 0, 0x00100000, {}, 2, 0xEE, 0x00440000, 0x00140000},
        {"frame 2 stays", 2, 4, 0, 0, 0x00100000, {}, 2, 0xEE, 0x00400000, 0x00100000},
        {"frame 2 at the end stands", 2, 4, 0, 1, 0x00100000, {AA00}, 2, 0xEE, 0x00400000, 0x00100000},
        {"landing exactly on the floor",
         1,
         4,
         0,
         0,
         0x001C0000,
         {game::F_0607862C},
         2,
         0xEE,
         0x00440000,
         0x00200000},
        {"landing below the floor, then the end",
         1,
         4,
         0,
         1,
         0x001F0000,
         {game::F_0607862C, AA00},
         2,
         0xEE,
         0x00440000,
         0x00200000},
        {"a hit hops back in the air",
         1,
         4,
         0x04,
         1,
         0x00100000,
         {game::F_0606C5F0},
         1,
         221,
         0x00400000,
         0x00100000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        g.f.stub(AA00);
        g.f.stub(game::F_0607862C);
        g.f.stub(game::F_0606C5F0);
        // Filled with a marker so that the check at the end can tell the fields the landing writes
        // from those it must leave.
        g.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xDD);
        g.f.put8(A + 87, r.frame);
        g.f.put8(A + 92, r.len);
        g.f.put8(A + 284, r.contacts);
        g.f.put8(A + 88, r.end);
        g.f.put8(A + 187, 0);
        // A non-zero timer makes its reset on landing visible.
        g.f.put16(A + 84, 9);
        g.f.put32(A + 120, 0x00200000);
        g.f.put32(A + 124, 0x00400000);
        g.f.put32(A + 128, r.height);
        g.f.put32(A + 132, 0x00120000);
        g.f.put32(A + 136, 0x00040000);
        g.f.put32(A + 140, 0x00040000);
        g.f.put16(A + 164, 0x0180);
        g.f.put16(A + 174, 6);
        g.run(0x060A0CD8);
        EXPECT_EQ(g.called(), r.calls);
        EXPECT_EQ(g.f.get8(A + 87), r.frame_after);
        // 0xEE is what the rig leaves in a field the test does not seed, so it means the action
        // was not written.
        EXPECT_EQ(g.f.get8(A + 86), r.action_after);
        EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(r.x_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + 128)), gt_hex(r.height_after));
        // The hop back replaces both speeds: -2.0 along X and -4.0 in height, which is upwards,
        // with 0x4000 at +152.
        if (r.action_after == 221) {
            EXPECT_EQ(g.f.get8(A + 263), 5u);
            EXPECT_EQ(g.f.get8(A + 272), 0u);
            EXPECT_EQ(g.f.get8(A + 287), 0u);
            EXPECT_EQ(gt_hex(g.f.get32(A + 136)), gt_hex(0xFFFE0000));
            EXPECT_EQ(gt_hex(g.f.get32(A + 140)), gt_hex(0xFFFC0000));
            EXPECT_EQ(gt_hex(g.f.get32(A + 152)), gt_hex(0x4000));
        }
        if (!r.calls.empty() && r.calls[0] == game::F_0607862C) {
            const uint32_t q = game::SPAWN_REQUEST;
            EXPECT_EQ(g.f.get16(A + 84), 0u);
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(q));
            // The request holds the position after the move and after the correction to the floor,
            // not the one seeded above.
            EXPECT_EQ(gt_hex(g.f.get32(q + 4)), gt_hex(0x00440000));
            EXPECT_EQ(gt_hex(g.f.get32(q + 8)), gt_hex(0x00200000));
            EXPECT_EQ(gt_hex(g.f.get32(q + 12)), gt_hex(0x00120000));
            EXPECT_EQ(g.f.get16(q + 42), 0x180u);
            EXPECT_EQ(g.f.get8(q + 55), 0u);
            EXPECT_EQ(g.f.get16(q + 46), 6u);
            EXPECT_EQ(gt_hex(g.f.get32(q + 16)), gt_hex(0xDDDDDDDD)) << "the other fields stay";
        }
    }
}

}  // namespace
