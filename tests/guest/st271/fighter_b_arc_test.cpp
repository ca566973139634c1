// Fighter B's jump arc: the object pairs of each jump action on every fourth tick of frame 0, the move
// along the arc, the air jump and the two landings; the landing entries of the arc and of the airborne
// attack.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

// Runs F_060A27E4 and F_060A34C8 on simulated guest memory and compares the calls they make and
// the fields they leave behind. Every case builds a fresh arc_rig, sets the actor fields it needs,
// then either runs a routine from its top or enters it part-way with the stack frame and registers
// laid out by hand. Both objects of a spawn go through the same record at SPAWN, so what differs
// between them is captured inside the stubs; memory read after the run shows just the record's
// last state.
constexpr uint32_t A = 0x060C2000u;
constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

// The spawn stub captures this, so a rig has to stay where it was built for as long as f may run.
struct arc_rig {
    guest_fixture f{&st271_module};
    // The objects' X and X speed at each spawn call.
    std::vector<uint32_t> xs, vxs;
    arc_rig() {
        f.fill(A, A + 448, 0);
        // A non-zero filler tells a field written as 0 from one that was never written; the checks
        // on the word at +0 and on skipped spawns rely on it.
        f.fill(SPAWN, SPAWN + 56, 0x5A);
        // Positions are 16.16 fixed point: X is 64.0, the height 128.0 and the floor 256.0. Height
        // grows downward, so rising subtracts, and landing means reaching or passing the floor
        // value.
        f.put32(A + act::X, 0x00400000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::FLOOR, 0x01000000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        // Not 0, so a plain copy in the record can be told from one less: the pairs expect 6, the
        // airborne attack 6 and then 7.
        f.put16(A + act::DEPTH_BIAS, 7);
        st271_runtime(f);
        // Reads the record during the call, because the second object's X and X speed overwrite
        // the first's before the routine ends.
        f.stub(game::F_06077FFC, [this](sh2_ctx &) {
            xs.push_back(f.get32(SPAWN + 4));
            vxs.push_back(f.get32(SPAWN + 16));
        });
        for (uint32_t a : {k0::F_060082B4, game::F_0606ABD6, game::F_0606AA00, game::F_0606ACC0}) f.stub(a);
        f.c.r[4] = A;
    }
    // Lists the called addresses in call order without F_0601B7A4. f.calls itself stays
    // unfiltered, so an index into it counts those calls too and can differ from an index into
    // this list.
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601B7A4) v.push_back(r.addr);
        return v;
    }
};

// Frame 0 and a tick divisible by 4 open the way to a spawn; the action then decides which pair,
// if any, is made.
TEST(St271FighterBArc, PairsByJumpActionOnEveryFourthTick) {
    struct row {
        const char *name;
        uint32_t action, frame, tick, facing;
        std::vector<uint32_t> xs, vxs;
        uint32_t height;  // the pair's height
    };
    // With the fighter at X 64.0 and height 128.0, action 27 gives X 56.0 and 72.0 at height 64.0,
    // and facing 1 swaps the positions but not the speeds. Action 28 sits at 128.0 - 68.0 = 60.0
    // (0x003C0000). Action 29 at facing 1 puts the first object at 64.0 + 16.0 = 80.0.
    const row rows[] = {
        {"27 facing 0: 8.0 either side",
         27,
         0,
         0,
         0,
         {0x00380000, 0x00480000},
         {0xFFFF0000, 0x00010000},
         0x00400000},
        {"27 facing 1", 27, 0, 4, 1, {0x00480000, 0x00380000}, {0xFFFF0000, 0x00010000}, 0x00400000},
        {"28 at 68.0 up", 28, 0, 8, 0, {0x00380000, 0x00480000}, {0xFFFE0000, 0xFFFF0000}, 0x003C0000},
        {"29: 16.0 out, then at the fighter",
         29,
         0,
         0,
         1,
         {0x00500000, 0x00400000},
         {0, 0x00008000},
         0x003C0000},
        {"a negative tick divisible by 4",
         27,
         0,
         0xFFFC,
         0,
         {0x00380000, 0x00480000},
         {0xFFFF0000, 0x00010000},
         0x00400000},
        {"tick 5: none", 27, 0, 5, 0, {}, {}, 0},
        {"frame 1: none", 28, 1, 0, 0, {}, {}, 0},
        {"action 30 on a hit tick: none", 30, 0, 0, 0, {}, {}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        arc_rig g;
        g.f.put8(A + act::ACTION, w.action);
        g.f.put8(A + act::FRAME, w.frame);
        g.f.put16(A + act::FRAME_TIMER, w.tick);
        g.f.put8(A + act::FACING, w.facing);
        g.f.run(st271::F_060A27E4);
        EXPECT_EQ(g.xs, w.xs);
        EXPECT_EQ(g.vxs, w.vxs);
        std::vector<uint32_t> want;
        if (!w.xs.empty()) want = {k0::F_060082B4, game::F_06077FFC, game::F_06077FFC};
        ASSERT_EQ(g.addrs(), want);
        // Not the same as having a pair: action 30 on tick 0 spawns nothing, yet the record's
        // shared fields are still written. Tick 0xFFFC is -4 as a signed halfword and divides by 4
        // either way.
        const bool hit = w.frame == 0 && w.tick % 4 == 0;
        if (!w.xs.empty()) {
            EXPECT_EQ(g.f.calls[1].r[4], 0x36u);
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 8)), gt_hex(w.height));
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 12)), "00100000");
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 20)), "00020000");
            EXPECT_EQ(g.f.get32(SPAWN + 24), 0u);
        }
        if (hit) {
            for (uint32_t o : {28u, 32u, 36u}) EXPECT_EQ(g.f.get32(SPAWN + o), 0u);
            EXPECT_EQ(g.f.get16(SPAWN + 42), 0x100u);
            EXPECT_EQ(g.f.get16(SPAWN + 46), 6u);
            EXPECT_EQ(g.f.get16(SPAWN + 50), 0x1840u);
            EXPECT_EQ(g.f.get8(SPAWN + 52), 66u);
            EXPECT_EQ(g.f.get8(SPAWN + 54), 1u);
            EXPECT_EQ(g.f.get8(SPAWN + 55), w.facing);
        } else {
            EXPECT_EQ(g.f.get8(SPAWN + 52), 0x5Au);
        }
        EXPECT_EQ(g.f.get32(SPAWN + 0), 0x5A5A5A5Au);
    }
}

// 060A28DE: the action-28 pair from its sound on, inside the arc's frame with the registers the routine
// keeps (R13 the record, R9 = 2.0, R10 the sound, R11 the spawner, R12 = 0): the pair whatever the frame
// and tick, the record's first fields left as they were, then the move (an action 28 is never 29).
TEST(St271FighterBArc, ActionTwentyEightPairEntry) {
    arc_rig g;
    g.f.put8(A + act::ACTION, 28);
    // Frame 3 would spawn nothing from the top of the arc; the pair is still expected because this
    // entry lies past that test.
    g.f.put8(A + act::FRAME, 3);
    g.f.put32(A + act::VX, 0x00010000);
    const sh2_saves &sv = st271::SAVES_060A27E4;
    // Rebuilds the frame the prologue would have pushed, in the order SAVES_060A27E4 gives,
    // because the epilogue pops it. The PR slot holds the sentinel, the others a distinct 0xE0 +
    // k.
    for (int k = 0; k < sv.n; ++k) g.f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xE0u + k);
    // The stack grows downward, so adding four bytes per saved register gives R15 as it was before
    // the pushes, which the routine must restore.
    const uint32_t sp = g.f.c.r[15] + 4 * sv.n;
    g.f.c.r[14] = A, g.f.c.r[13] = SPAWN, g.f.c.r[12] = 0, g.f.c.r[11] = game::F_06077FFC;
    g.f.c.r[10] = k0::F_060082B4, g.f.c.r[9] = 0x00020000, g.f.c.r[2] = 0, g.f.c.r[3] = 0x100;
    // Ending at the sentinel means the routine returned through the PR popped from the hand-built
    // frame.
    EXPECT_EQ(gt_hex(g.f.run_raw(0x060A28DEu)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(g.addrs(), (std::vector<uint32_t>{k0::F_060082B4, game::F_06077FFC, game::F_06077FFC}));
    EXPECT_EQ(g.xs, (std::vector<uint32_t>{0x00380000, 0x00480000}));
    EXPECT_EQ(g.vxs, (std::vector<uint32_t>{0xFFFE0000, 0xFFFF0000}));
    EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 20)), "00020000");
    EXPECT_EQ(g.f.get8(SPAWN + 52), 0x5Au) << "the shared fields were written before the entry";
    EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), "00410000") << "then the move";
}

// 060A298E: the action-29 pair from its first record store on, past its sound, with the arc's registers
// and MACL = s * w: the first object's X from MACL (not from the facing and +166 again), the second at
// the fighter's X, then the move.
TEST(St271FighterBArc, ActionTwentyNinePairEntry) {
    // MACL times 0x1000 is the 16.16 offset from X 0x00400000: -256 gives -0x00100000 and 512
    // gives +0x00200000. The second row can't come from the actor's fields, whose scale of 0x100
    // yields 16.0.
    const struct {
        const char *name;
        uint32_t macl, x0;
    } rows[] = {
        {"MACL = -256: 16.0 toward -X", 0xFFFFFF00u, 0x00300000},
        {"MACL = 512: 32.0 toward +X", 0x200u, 0x00600000},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        arc_rig g;
        g.f.put8(A + act::ACTION, 28);  // the pair does not read the action again
        g.f.put8(A + act::FRAME, 3);
        g.f.put32(A + act::VX, 0x00010000);
        const sh2_saves &sv = st271::SAVES_060A27E4;
        for (int k = 0; k < sv.n; ++k) g.f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xE0u + k);
        const uint32_t sp = g.f.c.r[15] + 4 * sv.n;
        g.f.c.r[14] = A, g.f.c.r[13] = SPAWN, g.f.c.r[12] = 0, g.f.c.r[11] = game::F_06077FFC;
        g.f.c.r[10] = k0::F_060082B4, g.f.c.r[9] = 0x00020000, g.f.c.r[2] = 0, g.f.c.r[3] = 0x100;
        g.f.c.macl = w.macl;
        EXPECT_EQ(gt_hex(g.f.run_raw(0x060A298Eu)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(g.addrs(), (std::vector<uint32_t>{game::F_06077FFC, game::F_06077FFC})) << "no sound";
        EXPECT_EQ(g.xs, (std::vector<uint32_t>{w.x0, 0x00400000}));
        EXPECT_EQ(g.vxs, (std::vector<uint32_t>{0, 0x00008000}));
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 8)), "003C0000") << "68.0 above the fighter";
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 20)), "00020000");
        EXPECT_EQ(g.f.get8(SPAWN + 52), 0x5Au) << "the shared fields were written before the entry";
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), "00410000") << "then the move";
    }
}

// One record goes to two spawners in turn, with its bytes at +52 and its bias at +46 changed
// between the calls.
TEST(St271FighterBArc, AirborneAttackObjectsOnFrameOne) {
    struct row {
        const char *name;
        uint32_t frame, tick, facing;
        uint32_t x;  // 0: none
    };
    // X is 64.0 + 48.0 = 112.0 (0x00700000) at facing 0 and 64.0 - 48.0 = 16.0 (0x00100000) at
    // facing 1.
    const row rows[] = {
        {"facing 0: 48.0 toward +X", 1, 0, 0, 0x00700000},
        {"facing 1: toward -X", 1, 0, 1, 0x00100000},
        {"tick 1: none", 1, 1, 0, 0},
        {"frame 0: none", 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        arc_rig g;
        std::vector<uint32_t> actions, biases;
        // Takes the place of the rig's F_06077FFC stub, so X is still logged once per call. The
        // locals are captured by reference and outlive the run, which happens in the same
        // iteration.
        for (uint32_t a : {game::F_06077FFC, game::F_060780CA})
            g.f.stub(a, [&](sh2_ctx &) {
                g.xs.push_back(g.f.get32(SPAWN + 4));
                actions.push_back(g.f.get8(SPAWN + 52));
                biases.push_back(g.f.get16(SPAWN + 46));
            });
        g.f.put8(A + act::FRAME, w.frame);
        g.f.put16(A + act::FRAME_TIMER, w.tick);
        g.f.put8(A + act::FACING, w.facing);
        g.f.run(st271::F_060A34C8);
        if (!w.x) {
            EXPECT_TRUE(g.addrs().empty());
            EXPECT_EQ(g.f.get32(SPAWN + 4), 0x5A5A5A5Au);
            continue;
        }
        ASSERT_EQ(g.addrs(), (std::vector<uint32_t>{game::F_06077FFC, game::F_060780CA}));
        for (const call_rec &r : g.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(SPAWN));
        EXPECT_EQ(g.xs, (std::vector<uint32_t>{w.x, w.x}));
        EXPECT_EQ(actions, (std::vector<uint32_t>{17, 5}));
        EXPECT_EQ(biases, (std::vector<uint32_t>{6, 7}));
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 8)), "00440000");
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 12)), "00100000");
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(g.f.get32(SPAWN + off), 0u);
        EXPECT_EQ(g.f.get16(SPAWN + 42), 0x100u);
        EXPECT_EQ(g.f.get16(SPAWN + 50), 0x1850u);
        EXPECT_EQ(g.f.get8(SPAWN + 54), 0u);
        EXPECT_EQ(g.f.get8(SPAWN + 55), w.facing);
        EXPECT_EQ(g.f.get32(SPAWN + 0), 0x5A5A5A5Au);
        // The move still runs after the objects.
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), "00400000");
    }
}

// Covers what follows the object spawns: the speed and position update, then the air jump, then
// the floor test.
TEST(St271FighterBArc, MoveAirJumpAndLanding) {
    struct row {
        const char *name;
        uint32_t action, facing, vx, vh, ah, height, pressed, jumps;
        uint32_t x_after, height_after, vh_after, ah_after;
        std::vector<uint32_t> calls;
        bool tail;  // the last call by a tail jump
        uint32_t checks, rerun;
    };
    const uint32_t JUMP = game::F_0606ABD6, STAND = game::F_0606AA00, LAND = game::F_0606ACC0;
    // The acceleration is added to the height speed before the speed moves the height: -3.0 + 0.25
    // = -2.75, and 128.0 - 2.75 = 125.25 (0x007D4000). A new speed above 0 sets the acceleration
    // to 0.25 for later ticks: 0xFFFFF000 + 0x8000 = 0x7000 does so, while 0xFFFF8000 + 0x8000 = 0
    // keeps 0x8000. Landing clamps the height, so 248.0 + 16.0 = 264.0 ends at 256.0, even when an
    // air jump was called in the same run.
    const row rows[] = {
        {"speed before position",
         27,
         0,
         0x00010000,
         0xFFFD0000,
         0x4000,
         0x00800000,
         0,
         0,
         0x00410000,
         0x007D4000,
         0xFFFD4000,
         0x4000,
         {},
         false,
         0,
         0},
        {"facing 1 moves toward -X",
         27,
         1,
         0x00010000,
         0xFFFD0000,
         0x4000,
         0x00800000,
         0,
         0,
         0x003F0000,
         0x007D4000,
         0xFFFD4000,
         0x4000,
         {},
         false,
         0,
         0},
        {"a positive speed forces 0.25",
         27,
         0,
         0,
         0xFFFFF000,
         0x8000,
         0x00800000,
         0,
         0,
         0x00400000,
         0x00807000,
         0x00007000,
         0x4000,
         {},
         false,
         0,
         0},
        {"speed 0 keeps the acceleration",
         27,
         0,
         0,
         0xFFFF8000,
         0x8000,
         0x00800000,
         0,
         0,
         0x00400000,
         0x00800000,
         0,
         0x8000,
         {},
         false,
         0,
         0},
        {"0x10 with a jump left",
         28,
         0,
         0,
         0,
         0,
         0x00800000,
         0x0010,
         1,
         0x00400000,
         0x00800000,
         0,
         0,
         {JUMP},
         false,
         0,
         0},
        {"0x10 with no jump left",
         28,
         0,
         0,
         0,
         0,
         0x00800000,
         0x0010,
         0,
         0x00400000,
         0x00800000,
         0,
         0,
         {},
         false,
         0,
         0},
        {"at the floor exactly: GAME.BIN's landing",
         28,
         0,
         0,
         0,
         0,
         0x01000000,
         0,
         0,
         0x00400000,
         0x01000000,
         0,
         0,
         {LAND},
         true,
         0,
         0},
        {"past the floor after an air jump: still lands",
         28,
         0,
         0,
         0x00100000,
         0,
         0x00F80000,
         0x0010,
         2,
         0x00400000,
         0x01000000,
         0x00100000,
         0x4000,
         {JUMP, LAND},
         true,
         0,
         0},
        {"action 60 stands and re-runs the checks",
         60,
         0,
         0,
         0,
         0,
         0x01100000,
         0,
         0,
         0x00400000,
         0x01000000,
         0,
         0,
         {STAND},
         false,
         7,
         1},
        {"action 117 too",
         117,
         0,
         0,
         0,
         0,
         0x01000000,
         0,
         0,
         0x00400000,
         0x01000000,
         0,
         0,
         {STAND},
         false,
         7,
         1},
    };
    for (uint32_t entry : {st271::F_060A27E4, st271::F_060A34C8})
        for (const row &w : rows) {
            SCOPED_TRACE(gt_hex(entry) + ": " + w.name);
            arc_rig g;
            // Frame 2 is neither the arc's spawn frame (0) nor the attack's (1), so the call list
            // holds nothing but jump and landing calls.
            g.f.put8(A + act::FRAME, 2);
            g.f.put8(A + act::ACTION, w.action);
            g.f.put8(A + act::FACING, w.facing);
            g.f.put32(A + act::VX, w.vx);
            g.f.put32(A + act::VHEIGHT, w.vh);
            g.f.put32(A + act::AHEIGHT, w.ah);
            g.f.put32(A + act::HEIGHT, w.height);
            g.f.put16(A + act::PRESSED, w.pressed);
            g.f.put8(A + act::AIR_JUMPS, w.jumps);
            g.f.run(entry);
            ASSERT_EQ(g.addrs(), w.calls);
            for (const call_rec &r : g.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
            if (!w.calls.empty()) {
                // A tail jump leaves PR at the routine's own return address, the sentinel; an
                // ordinary call would have set it to an address inside the routine.
                EXPECT_EQ(g.f.calls.back().pr == SH2_SENTINEL_PR, w.tail);
            }
            EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(w.x_after));
            EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
            EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
            EXPECT_EQ(gt_hex(g.f.get32(A + act::AHEIGHT)), gt_hex(w.ah_after));
            EXPECT_EQ(g.f.get8(A + act::CHECKS), w.checks);
            EXPECT_EQ(g.f.get8(A + act::RERUN), w.rerun);
        }
}

// 060A2A36 (the arc's landing test: T, R4 = the floor) and 060A35FC (the airborne attack's landing
// choice: R0 = the action's low byte, R4 the action sign-extended), each inside its routine's frame:
// standing with the checks re-run from actions 60 and 117, GAME.BIN's landing by a tail jump otherwise,
// nothing in the air.
TEST(St271FighterBArc, LandingEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        bool t;
        uint32_t r0;     // 060A35FC: the action in R0
        uint8_t action;  // the actor's action byte
        uint32_t call;   // 0: none
        bool stands;
    };
    // In the attack rows R0 and the actor's action byte lead to different outcomes (117 or 60
    // against 33, then 33 against 60), so the result shows which of them decides.
    const row rows[] = {
        {"arc, in the air", 0x060A2A36u, false, 0, 60, 0, false},
        {"arc, landed from 60: standing", 0x060A2A36u, true, 0, 60, game::F_0606AA00, true},
        {"arc, landed from 27: the landing", 0x060A2A36u, true, 0, 27, game::F_0606ACC0, false},
        {"attack, 117 in R0: standing", 0x060A35FCu, false, 117, 33, game::F_0606AA00, true},
        {"attack, 60 in R0, not the actor's byte", 0x060A35FCu, false, 60, 33, game::F_0606AA00, true},
        {"attack, 33 in R0: the landing", 0x060A35FCu, false, 33, 60, game::F_0606ACC0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        arc_rig g;
        g.f.put8(A + act::ACTION, w.action);
        const sh2_saves &sv = w.entry == 0x060A2A36u ? st271::SAVES_060A27E4 : st271::SAVES_060A34C8;
        for (int k = 0; k < sv.n; ++k) g.f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xE0u + k);
        const uint32_t sp = g.f.c.r[15] + 4 * sv.n;
        // T stands in for the floor comparison, which lies before the arc's entry and does not run
        // here.
        g.f.c.r[14] = A, g.f.c.t = w.t, g.f.c.r[0] = w.r0;
        // The arc gets a floor of 248.0, unlike the rig's FLOOR of 256.0, so the height check
        // shows that R4 was used. The attack gets the low byte of R0 sign-extended; 117 stays 117.
        g.f.c.r[4] = w.entry == 0x060A2A36u ? 0x00F80000u : (uint32_t)(int32_t)(int8_t)w.r0;
        EXPECT_EQ(gt_hex(g.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        // The slot for k = 0 was pushed as 0xE0 and belongs to R14, so the epilogue must bring
        // that value back.
        EXPECT_EQ(g.f.c.r[14], 0xE0u);
        EXPECT_EQ(g.addrs(), w.call ? std::vector<uint32_t>{w.call} : std::vector<uint32_t>{});
        if (w.call) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        }
        if (w.call == game::F_0606ACC0) {
            EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        EXPECT_EQ(g.f.get8(A + act::RERUN), w.stands ? 1u : 0u);
        EXPECT_EQ(g.f.get8(A + act::CHECKS), w.stands ? 7u : 0u);
        if (w.entry == 0x060A2A36u) {
            // Without a landing the height keeps the rig's 128.0.
            EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), w.t ? "00F80000" : "00800000") << "set to R4";
        }
    }
}

}  // namespace
