// The actor script step: one frame of a slot's command, the command table read from the image.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st092/st092.h"
#include "runtime.h"

namespace {

// Each test runs one frame of a slot's script command and checks the command byte, the parameter
// word, the actor's fields and the calls made. The rig builds an event record and an actor, writes
// the tables the routine jumps through, and stubs GAME.BIN's services, whose answers pick the
// branch: arrived or not, length of a jump, random draw. A test changes the rig after construction
// and before the run. The value left in R0 is compared with the command expected for the next
// frame, so a waiting command shows up as an unchanged number.
constexpr uint32_t D = 0x060C4000u;  // the event record
// A is the actor under test, B takes slot 0 for the leap and F takes slot 6 for the follower. They
// lie 0x400 apart, more than the 440 bytes the rig clears for an actor.
constexpr uint32_t A = 0x060C1000u, B = 0x060C1400u, F = 0x060C1800u;
// Positions are 16.16 fixed point, so this is 128.0.
constexpr uint32_t CENTRE = 0x00800000u;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;

// The handlers in command order 2 to 15, as the test's command table lists them.
const int16_t HANDLERS[] = {42, 70, 106, 160, 258, 690, 752, 802, 1046, 1174, 1338, 1364, 1404, 1424};
// Numbers run on from 2, so RELEASE is 4 and VANISH is 15. Command c uses entry c - 2 of HANDLERS;
// inserting a name here shifts every later command away from its handler.
enum cmd : uint8_t {
    FACE = 2,
    POSE,
    RELEASE,
    REST,
    PLACE,
    LEAP,
    MOVE,
    POST,
    POINT,
    EXIT,
    PRESS,
    BACK,
    OFF,
    VANISH
};

// By default the slot holds a standing actor (action 16) at X 48.0 and depth 96.0, with the
// camera's left edge at 16.0. The expected coordinates in the tests are worked out from these
// numbers.
struct step_rig {
    guest_fixture f{&st092_module};
    uint32_t s;
    step_rig(uint32_t slot, uint8_t command, uint32_t param, uint8_t action = 16) : s(slot) {
        st092_runtime(f);
        for (uint32_t a : {game::F_06062810, game::F_0606C5F0, game::F_060627F0, game::F_0606285C,
                           game::F_06062876, game::F_06062970})
            f.stub_ret(a, 0);
        // The draw is negative on purpose: -2 % 3 is -2, its absolute value 2, and 64 + 2 gives
        // the action 66 expected of a rest. A positive draw would pass even without the absolute
        // value.
        f.stub_ret(game::F_06063504, (uint32_t)-2);
        // Negating as unsigned keeps 0x80000000 defined on the host; it maps to itself.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Entries are offsets from 0x06099DE2, not from the table. The first, 42, gives
        // 0x06099E0C, which is just where the 14 two-byte entries end.
        for (unsigned i = 0; i < 14; ++i) f.put16(0x06099DF0 + 2 * i, (uint16_t)HANDLERS[i]);
        f.fill(D, D + 240, 0);
        f.fill(A, A + 440, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(k0::STORY_ACTORS + 4 * slot, A);
        // Commands are bytes from D + 12 and parameters longs from D + 80, both indexed by slot:
        // slot 3 uses D + 15 and D + 92.
        f.put8(D + 12 + slot, command);
        f.put32(D + 80 + 4 * slot, param);
        f.put32(D + 56, CENTRE);
        f.put8(A + act::ACTION, action);
        f.put32(A + act::X, 0x00300000);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put32(EDGE_L, 0x00100000);
    }
    // R4 to R6 carry the slot, the event record and a tag. The tag matters to the placement: 3
    // makes the actor in slot 6 follow, while the other tests leave it at 255.
    uint32_t run(uint32_t tag = 255) {
        f.c.r[4] = s, f.c.r[5] = D, f.c.r[6] = tag;
        f.run(st092::F_06099D64);
        return f.c.r[0];
    }
    uint8_t command() { return f.get8(D + 12 + s); }
    uint32_t param() { return f.get32(D + 80 + 4 * s); }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

// The command bytes lie on both sides of the table: 0 and 1 below it, 16 just past command 15, and
// 0x80 and 0xFF negative. The result is sign-extended, so 0x80 comes back as 0xFFFFFF80.
TEST(St092ScriptStep, IdleCommandsAndEmptySlots) {
    for (uint8_t c : {0, 1, 16, 0x80, 0xFF}) {
        SCOPED_TRACE((int)c);
        step_rig r(3, c, 5);
        EXPECT_EQ(r.run(), (uint32_t)(int32_t)(int8_t)c);
        EXPECT_TRUE(r.f.calls.empty());
        r.f.expect_ram_only({});
    }
    // The command is a valid one here, so the null actor pointer alone causes the -1. The command
    // stays in place.
    step_rig e(3, FACE, 5);
    e.f.put32(k0::STORY_ACTORS + 12, 0);
    EXPECT_EQ(e.run(), 0xFFFFFFFFu);
    EXPECT_EQ(e.command(), FACE);
    e.f.expect_ram_only({});
}

// The commands that wait for the actor to stand, and what each does once it stands.
TEST(St092ScriptStep, CommandsOnAStandingActorOrNot) {
    // One value, after, serves for both the returned number and the command byte left in the
    // record. The calls are compared in order, and an empty list means that the frame called
    // nothing.
    struct row {
        const char *name;
        uint8_t command, action;
        uint8_t after;
        std::vector<uint32_t> calls;
        uint8_t action_after;
    };
    const row rows[] = {
        {"face, standing", FACE, 16, 1, {game::F_06062810}, 16},
        {"face, not standing: waits", FACE, 3, FACE, {}, 3},
        {"pose from action 1", POSE, 1, 1, {game::F_06062810, game::F_0606C5F0}, 1},
        {"pose from standing", POSE, 16, 1, {game::F_06062810, game::F_0606C5F0}, 1},
        {"pose from action 2: waits", POSE, 2, POSE, {}, 2},
        {"release from action 1", RELEASE, 1, 1, {game::F_0606C5F0, game::F_060627F0}, 3},
        {"release from another action: done, unchanged", RELEASE, 16, 1, {}, 16},
        {"rest: a random pose 64 + |draw % 3|",
         REST,
         16,
         1,
         {game::F_06062810, game::F_0606C5F0, game::F_060627F0, game::F_06063504, k0::F_0601BBBC},
         66},
        {"rest, not standing: waits", REST, 5, REST, {}, 5},
        {"command move", MOVE, 16, 1, {game::F_0606285C}, 16},
        {"command move, not standing: waits", MOVE, 9, MOVE, {}, 9},
        {"press while standing: again next frame", PRESS, 16, PRESS, {}, 16},
        {"press, not standing: done", PRESS, 9, 1, {}, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig r(3, w.command, 0x00500000, w.action);
        EXPECT_EQ(r.run(), w.after);
        EXPECT_EQ(r.command(), w.after);
        std::vector<uint32_t> got;
        for (const call_rec &c : r.f.calls) {
            got.push_back(c.addr);
            // The draw and the absolute value take a number in R4, while the other services take
            // the actor.
            if (c.addr != game::F_06063504 && c.addr != k0::F_0601BBBC) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
            if (c.addr == game::F_06062810) {
                EXPECT_EQ(gt_hex(c.r[5]), "00500000");
            }
            if (c.addr == game::F_06063504) {
                EXPECT_EQ(c.r[4], 3u);
            }
            if (c.addr == game::F_0606285C) {
                EXPECT_EQ(c.r[5], 8u);
            }
        }
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action_after);
        if (w.command == RELEASE && w.action == 1) {
            EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(r.f.get8(A + act::BOX_MASK), 0xFFu);
        }
        if (w.command == MOVE && w.after == 1) {
            EXPECT_EQ(r.f.get16(A + act::CHANGED), 4u);
            EXPECT_EQ(r.f.get8(A + act::BOX_MASK), 0xFFu);
        }
        // Both press rows are checked, since the button is written even on the frame that ends the
        // command.
        if (w.command == PRESS) {
            EXPECT_EQ(r.f.get16(A + act::PRESSED), 4u);
        }
        // Rest also ends in motion 1; the waiting row is left out because it changes nothing.
        if (w.command == REST && w.after == 1) {
            EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
        }
    }
    // Type 76 rests in action 9 without a draw.
    step_rig t(3, REST, 0, 16);
    t.f.put8(A + act::KIND, 76);
    t.run();
    EXPECT_EQ(t.f.get8(A + act::ACTION), 9u);
    EXPECT_EQ(t.count(game::F_06063504), 0u);
}

// The placement by the slot's entry (the table written here), command 3 (2 for entry 48); the third
// fixed actor's follower in slot 6 onto the same spot.
TEST(St092ScriptStep, PlacementBySlot) {
    // Here e is the jump entry written for the slot, and the other numbers are the state expected
    // after the frame.
    struct row {
        const char *name;
        int16_t e;
        uint32_t x, depth, param;
        uint8_t after;
    };
    // Same value as the rig writes to the camera's left edge. Entries 48, 114 and 140 leave it in
    // the parameter; 192, 240 and 308 leave the centre.
    const uint32_t EDGE = 0x00100000;
    // X is the centre plus a signed offset: entry 48 gives 128.0 + 16.0 = 144.0, and entry 240
    // gives 128.0 - 256.0 = -128.0, stored as 0xFF800000.
    const row rows[] = {
        {"entry 48", 48, CENTRE + 0x100000, 0, EDGE, 2},
        {"entry 114", 114, CENTRE - 0x200000, 0x600000, EDGE, 3},
        {"entry 140", 140, CENTRE + 0x300000, 0x600000, EDGE, 3},
        {"entry 192", 192, CENTRE - 0x800000, 0x600000, CENTRE, 3},
        {"entry 240", 240, CENTRE - 0x1000000, 0xC00000, CENTRE, 3},
        {"entry 308", 308, CENTRE + 0x1000000, 0xC00000, CENTRE, 3},
        {"entry 328: nothing moved", 328, 0x00300000, 0x600000, 0x77, 3},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The parameter 0x77 is a marker: entry 328 must leave it alone, while the entries that
        // move the actor replace it.
        step_rig r(4, PLACE, 0x77);
        // Two bytes per slot, so slot 4 reads at +8. The table covers slots 0 to 14 and ends at
        // 0x06099F4E, which is also the base 0x06099F1E plus 48, the first handler.
        r.f.put16(0x06099F30 + 8, (uint16_t)w.e);
        EXPECT_EQ(r.run(), w.after);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), gt_hex(w.depth));
        EXPECT_EQ(gt_hex(r.param()), gt_hex(w.param));
    }
    step_rig f(4, PLACE, 0);
    f.f.put16(0x06099F30 + 8, 192);
    f.f.put32(k0::STORY_ACTORS + 24, F);
    // With tag 3 the position also goes to the actor in slot 6, whose pointer is at +24.
    f.run(3);
    EXPECT_EQ(gt_hex(f.f.get32(F + act::X)), gt_hex(CENTRE - 0x800000));
    EXPECT_EQ(gt_hex(f.f.get32(F + act::DEPTH)), "00600000");
    // Slot 15 and up take no place.
    step_rig n(15, PLACE, 0x77);
    n.run();
    EXPECT_EQ(gt_hex(n.f.get32(A + act::X)), "00300000");
    EXPECT_EQ(n.command(), 3u);
}

// The walks: to the slot's post (5 at the far depth), to a point (-1 and -2 by the centre).
TEST(St092ScriptStep, WalksToPostsAndPoints) {
    // A target of zero in both to_x and to_z means that no walk call is expected. An answer of 0
    // from the walk means arrived, anything else still walking.
    struct row {
        const char *name;
        uint8_t command;
        uint32_t param;
        uint8_t action;
        uint32_t depth;
        uint32_t arrived;  // game_06062970's answer
        uint32_t to_x, to_z;
        uint8_t after;
        uint32_t param_after;
    };
    const uint32_t FAR = 0x01200000;
    // For a post, parameter 0 marks the first frame, which needs a standing actor; 1 means under
    // way. Entry 58 sends the actor to 128.0 - 96.0 = 32.0. For a point, -1 and -2 are replaced by
    // a real X (136.0 and 64.0) when the walk starts, so later frames see a plain target, which
    // needs no standing actor. On arrival the parameter becomes the centre.
    const row rows[] = {
        {"post, first frame, arrives", POST, 0, 16, 0, 0, CENTRE - 0x600000, 0x600000, 2, CENTRE},
        {"post from the far depth: command 5", POST, 0, 16, FAR, 0, CENTRE - 0x600000, 0x600000, 5, CENTRE},
        {"post, first frame, not standing", POST, 0, 3, 0, 0, 0, 0, POST, 0},
        {"post, walking on", POST, 1, 3, 0, 1, CENTRE - 0x600000, 0x600000, POST, 1},
        {"point -1", POINT, 0xFFFFFFFF, 16, 0, 1, CENTRE + 0x80000, 0, POINT, CENTRE + 0x80000},
        {"point -2", POINT, 0xFFFFFFFE, 16, 0, 1, CENTRE - 0x400000, 0, POINT, CENTRE - 0x400000},
        {"point -3 walks to -3", POINT, 0xFFFFFFFD, 16, 0, 1, 0xFFFFFFFD, 0, POINT, 0xFFFFFFFD},
        {"point -1, not standing", POINT, 0xFFFFFFFF, 4, 0, 0, 0, 0, POINT, 0xFFFFFFFF},
        {"point reached", POINT, 0x00400000, 4, 0, 0, 0x00400000, 0, 2, CENTRE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig r(5, w.command, w.param, w.action);
        r.f.put16(0x0609A158 + 10, 58);
        r.f.put32(A + act::DEPTH, w.depth);
        r.f.stub_ret(game::F_06062970, w.arrived);
        EXPECT_EQ(r.run(), w.after);
        EXPECT_EQ(gt_hex(r.param()), gt_hex(w.param_after));
        const auto moves = calls_to(r.f, game::F_06062970);
        ASSERT_EQ(moves.size(), w.to_x || w.to_z ? 1u : 0u);
        if (!moves.empty()) {
            EXPECT_EQ(gt_hex(moves[0].r[5]), gt_hex(w.to_x));
            EXPECT_EQ(gt_hex(moves[0].r[6]), gt_hex(w.to_z));
        }
    }
}

// The leap onto slot 0, the jump back, the walk off, the exit to the left and the vanishing.
TEST(St092ScriptStep, JumpsExitsAndVanishing) {
    // The parameter is an offset from slot 0's X: 32.0 + 16.0 = 48.0 is the landing point, at slot
    // 0's depth.
    step_rig l(3, LEAP, 0x00100000);
    l.f.put32(k0::STORY_ACTORS, B);
    l.f.put32(B + act::X, 0x00200000);
    l.f.put32(B + act::DEPTH, 0x00C00000);
    // The stub moves slot 0 to 37.0 during the jump call. The final parameter lies 64.0 beyond
    // that, at 101.0; with the old X it would be 96.0.
    l.f.stub(game::F_06062876, [&](sh2_ctx &) { l.f.put32(B + act::X, 0x00250000); });
    EXPECT_EQ(l.run(), 3u);
    const call_rec j = calls_to(l.f, game::F_06062876).at(0);
    EXPECT_EQ(gt_hex(j.r[5]), "00300000");
    EXPECT_EQ(gt_hex(j.r[6]), "00C00000");
    EXPECT_EQ(j.r[7], 48u);
    EXPECT_EQ(gt_hex(l.param()), "00650000") << "slot 0's X read again after the jump";

    // The jump back lands at the X kept in D + 140 and at the actor's own depth, then leaves the
    // camera's left limit as the parameter for command 2.
    step_rig b(3, BACK, 0);
    b.f.put32(D + 140, 0x00900000);
    b.f.put32(game::CAMERA + cam::LIMIT_L, 0x00010000);
    EXPECT_EQ(b.run(), 2u);
    const call_rec k = calls_to(b.f, game::F_06062876).at(0);
    EXPECT_EQ(gt_hex(k.r[5]), "00900000");
    EXPECT_EQ(gt_hex(k.r[6]), "00600000");
    EXPECT_EQ(k.r[7], 0u);
    EXPECT_EQ(gt_hex(b.param()), "00010000");

    // The walk stub answers 0, which ends a post or a point, yet this command stays at 14. The
    // target is 256.0 to the left of the actor.
    step_rig o(3, OFF, 0);
    EXPECT_EQ(o.run(), OFF);
    const call_rec m = calls_to(o.f, game::F_06062970).at(0);
    EXPECT_EQ(gt_hex(m.r[5]), gt_hex(0x00300000u - 0x1000000u));
    EXPECT_EQ(gt_hex(m.r[6]), "00600000");

    // The exit: a first jump of J = 10 frames (P = 9 + 48 - 1 = 56 after its frame), a run at 4.0 while
    // standing, the camera centre on the actor; at P = 0 the second jump and command 15.
    step_rig x(3, EXIT, 0);
    x.f.stub_ret(game::F_06062876, 9);
    EXPECT_EQ(x.run(), EXIT);
    EXPECT_EQ(x.param(), 56u);
    const call_rec first = calls_to(x.f, game::F_06062876).at(0);
    EXPECT_EQ(gt_hex(first.r[5]), gt_hex(0x00100000u - 0x800000u));
    EXPECT_EQ(gt_hex(first.r[6]), "00600000");
    EXPECT_EQ(x.f.get8(A + act::ACTION), 23u);
    EXPECT_EQ(gt_hex(x.f.get32(A + act::VX)), "00040000");
    EXPECT_EQ(gt_hex(x.f.get32(D + 56)), "00300000");
    // With 1 left, this frame's decrement reaches 0 and starts the second jump, to 256.0 left of
    // the edge instead of 128.0.
    x.f.put32(D + 80 + 12, 1);
    x.f.put32(A + act::DEPTH, 0x00C00000);
    // The answer 20 leaves a parameter of 12, that is 8 less. Command 15 then counts those frames
    // down.
    x.f.stub_ret(game::F_06062876, 20);
    // Clearing the log makes entry 0 the second jump.
    x.f.calls.clear();
    EXPECT_EQ(x.run(), 15u);
    const call_rec second = calls_to(x.f, game::F_06062876).at(0);
    EXPECT_EQ(gt_hex(second.r[5]), gt_hex(0x00100000u - 0x1000000u));
    EXPECT_EQ(gt_hex(second.r[6]), "00C00000");
    EXPECT_EQ(x.param(), 12u);

    struct row {
        uint32_t param, after;
        uint8_t command;
        uint16_t state;
    };
    // The count is decremented before it is tested. 1 becomes 0 and ends the command with state 2,
    // but a start of 0 wraps to 0xFFFFFFFF and goes on counting.
    for (const row &w : {row{1, 0, 16, 2}, row{5, 4, VANISH, 1}, row{0, 0xFFFFFFFF, VANISH, 1}}) {
        SCOPED_TRACE(w.param);
        step_rig v(3, VANISH, w.param);
        v.f.put16(A + act::STATE, 1);
        EXPECT_EQ(v.run(), (uint32_t)w.command);
        EXPECT_EQ(v.param(), w.after);
        EXPECT_EQ(v.f.get16(A + act::STATE), w.state);
    }
}

// A table entry the routine does not know enters the image at the base plus the entry.
TEST(St092ScriptStep, UnknownEntriesEnterTheImage) {
    struct row {
        uint8_t command;
        uint32_t table, base;
    };
    // Each table address already includes the index: FACE is the first command entry, and slot 3
    // is at +6 in the other two tables.
    for (const row &w : {row{FACE, 0x06099DF0, 0x06099DE2}, row{PLACE, 0x06099F30 + 6, 0x06099F1E},
                         row{POST, 0x0609A158 + 6, 0x0609A14A}}) {
        SCOPED_TRACE((int)w.command);
        step_rig r(3, w.command, 1, 16);
        // The entry 30 has no handler in the routine. For FACE it leads to 0x06099DE2 + 30 =
        // 0x06099E00, the address that must be reported as the one miss.
        r.f.put16(w.table, 30);
        r.f.allow_miss(w.base + 30);
        r.f.c.r[4] = 3, r.f.c.r[5] = D, r.f.c.r[6] = 255;
        r.f.run_raw(st092::F_06099D64);
        ASSERT_EQ(r.f.misses.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.misses[0]), gt_hex(w.base + 30));
    }
}

}  // namespace
