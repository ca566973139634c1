// The first character kind's decisions: the movement decision's order of tests, the ground attacks (the
// recognised runs, the direction, the stance, action 160's extra box), the air attacks, the command
// reactions and the dispatcher's hold by a pending reaction.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"
#include "st241_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

struct checks_run {
    guest_fixture f{&st241_module};
    checks_run() {
        for (uint32_t a :
             {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4, game::F_0606AB4E,
              game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C,
              game::F_0606AA00, game::F_0606AF70, game::F_0606AF0C, game::F_0606B058, game::F_0606AFD4,
              game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC, game::F_0606C55E, game::F_06081174,
              game::F_0606E0E0, game::F_0606C5F0})
            f.stub(a);
        f.fill(A, A + 440, 0);
        // The box request is filled with 0xEE rather than 0, so that an attack without a box, and
        // the bytes a box leaves alone, can be told from a store of 0.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        f.c.r[4] = A;
    }
    // The first GAME.BIN routine called (0: none).
    uint32_t first() const {
        for (const call_rec &r : f.calls)
            if (r.addr != game::F_0606C5F0) return r.addr;
        return 0;
    }
};

TEST(St241CharAChecks, MovementDecision) {
    struct row {
        const char *name;
        // As the rows use them, 0x8000 is the plane change, 0x02 guard, 0x10 up, 0x20 down, 0x40
        // left and 0x80 right. Several bits together show the order of the tests: 0x8012 changes
        // plane before guard or up is looked at, and 0x0090 jumps instead of walking.
        uint16_t held;
        uint8_t action, face, stance;
        uint32_t to;
        uint8_t face_after;
    };
    // clang-format off
    const row rows[] = {
        {"0x8000 with others: the plane change", 0x8012, 16, 0, 0, game::F_0606C25C, 0},
        {"guard with up and down: 42", 0x0032, 16, 0, 0, game::F_0606AE20, 0},
        {"guard with down: 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard in the jump: 40", 0x0002, 25, 0, 0, game::F_0606ADC4, 0},
        {"up in the jump: nothing", 0x0010, 25, 0, 0, 0, 0},
        {"0x0090 jumps", 0x0090, 16, 0, 0, game::F_0606AB4E, 0},
        {"left with face 0: the turn", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"right with face 1: the turn", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"no standing turn in 17", 0x0040, 17, 0, 0, 0, 0},
        {"the crouching turn", 0x0040, 20, 0, 1, game::F_0606AAF4, 1},
        {"0x00A0 with stance 0 crouches", 0x00A0, 16, 0, 0, game::F_0606AA5C, 0},
        {"no new crouch in 20", 0x0020, 20, 0, 0, 0, 0},
        {"rise without down", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"down again in 21", 0x0020, 21, 0, 0, game::F_0606AA5C, 0},
        {"walk from 16", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk from 1", 0x0040, 1, 1, 0, game::F_0606AB1C, 1},
        {"no walk from 21", 0x0080, 21, 0, 0, 0, 0},
        {"stop", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"no stop with a direction", 0x0080, 22, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_run t;
        t.f.put16(A + act::HELD, w.held);
        t.f.put8(A + act::ACTION, w.action);
        // Facing 0 looks right and 1 looks left. A turn needs the opposite direction held and
        // flips the byte itself, so left with 0 gives 1, while right with 0 walks and leaves it.
        t.f.put8(A + act::FACING, w.face);
        t.f.put8(A + act::CROUCH, w.stance);
        t.f.run(st241::F_06099A90);
        EXPECT_EQ(gt_hex(t.first()), gt_hex(w.to));
        EXPECT_EQ(t.f.get8(A + act::FACING), w.face_after);
    }
}

TEST(St241CharAChecks, AttackDecisionsAndCommands) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        uint16_t held, pressed;
        // The offset is 290 + 4 * slot: slot 1 lies at 294, slot 2 at 298 and slot 11 at 334.
        uint16_t slot;  // a completed byte set (0: none)
        uint32_t to, r0;
        uint8_t face_after;
        bool box;
    };
    const uint32_t G = st241::F_06099C32, AIR = st241::F_06099D7A, K = st241::F_06099E10;
    // clang-format off
    const row rows[] = {
        {"slot 2: the run toward larger X", G, 16, 0, 0, 298, game::F_0606C5F0, 1, 0, false},
        {"slot 3: the run toward smaller X", G, 16, 0, 0, 302, game::F_0606C5F0, 1, 1, false},
        {"slot 2 in action 23: left set", G, 23, 0, 0, 298, 0, 0, 0, false},
        {"slot 4: action 24", G, 16, 0, 0, 306, game::F_0606C5F0, 1, 0, false},
        {"forward, both pressed: 162 without box", G, 16, 0x80, 5, 0, game::F_0606AF70, 1, 0, false},
        {"forward, 0x0004: 160 with the box", G, 16, 0x40, 4, 0, game::F_0606AF0C, 1, 0, true},
        {"down, 0x0001: 170", G, 16, 0x20, 1, 0, game::F_0606B058, 1, 0, false},
        {"down, 0x0004: 168", G, 16, 0x20, 4, 0, game::F_0606AFD4, 1, 0, false},
        {"no direction, 0x0004: 160 without box", G, 16, 0, 4, 0, game::F_0606AF0C, 1, 0, false},
        {"nothing pressed", G, 16, 0x80, 0, 0, 0, 0, 0, false},
        {"air 0x0001 with down: 178", AIR, 25, 0x20, 1, 0, game::F_0606B100, 1, 0, false},
        {"air 0x0004 with down: 177", AIR, 25, 0x20, 4, 0, game::F_0606B0DE, 1, 0, false},
        {"air 0x0004: 176", AIR, 25, 0, 4, 0, game::F_0606B0BC, 1, 0, false},
        {"air nothing", AIR, 25, 0, 0, 0, 0, 0, 0, false},
        {"slot 1: action 46", K, 16, 0, 0, 294, game::F_0606C55E, 1, 0, false},
        {"slot 11: action 218", K, 16, 0, 0, 334, game::F_06081174, 1, 0, false},
        {"no command", K, 16, 0, 0, 0, 0, 0, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_run t;
        t.f.put8(A + act::ACTION, w.action);
        t.f.put16(A + act::HELD, w.held);
        t.f.put16(A + act::PRESSED, w.pressed);
        // The facing starts as the opposite of the expected one, so a run has to write it to pass.
        // The two forward rows thus both start at facing 1, and either of 0x40 and 0x80 counts as
        // forward.
        t.f.put8(A + act::FACING, 1 - w.face_after);
        if (w.slot) t.f.put8(A + w.slot, 1);
        t.f.run(w.entry);
        EXPECT_EQ(t.f.c.r[0], w.r0);
        if (w.to == game::F_0606C5F0) {
            // Stops this test before calls[0] is read from an empty list. first() can't be used
            // for these rows, as it skips this very address.
            ASSERT_FALSE(t.f.calls.empty());
            EXPECT_EQ(t.f.calls[0].addr, w.to) << "the own setter ran";
        } else {
            EXPECT_EQ(gt_hex(t.first()), gt_hex(w.to));
        }
        if (w.slot) {
            // A command is used up when it is acted on. In action 23 the run is refused with R0 0,
            // and its slot stays set for a later call.
            EXPECT_EQ(t.f.get8(A + w.slot), w.r0 ? 0u : 1u);
        }
        if (w.slot == 298 || w.slot == 302) {
            // The run slots choose the facing, 0 toward larger X and 1 toward smaller X. A refused
            // run must leave the seeded, opposite value in place.
            EXPECT_EQ(t.f.get8(A + act::FACING), w.r0 ? w.face_after : 1 - w.face_after);
        }
        // The extra box belongs to action 160 with a direction held. The same attack without a
        // direction, and action 162 even with one, leave the request untouched.
        EXPECT_EQ(t.f.get8(game::BOX_REQUEST + 4), w.box ? 184u : 0xEEu);
        if (w.box) {
            // 0xFFF8 is -8 as a signed 16-bit word.
            EXPECT_EQ(t.f.get16(game::BOX_REQUEST + 8), 0xFFF8u);
            EXPECT_EQ(t.f.get16(game::BOX_REQUEST + 18), 32u);
            EXPECT_EQ(t.f.get8(game::BOX_REQUEST + 0), 0xEEu) << "bytes 0 to 3 kept";
        }
    }
}

TEST(St241CharAChecks, DispatcherHeldByAReaction) {
    for (uint8_t reaction : {0, 5}) {
        checks_run t;
        t.f.put8(A + act::REACTION, reaction);
        // 0x0B sets bits 0, 1 and 3: the movement decision, the ground attacks and the air
        // attacks. A plane change does not end the pass, a started attack does.
        t.f.put8(A + act::CHECKS, 0x0B);
        t.f.put16(A + act::HELD, 0x8000);
        t.f.put16(A + act::PRESSED, 1);
        t.f.run(st241::F_06099A26);
        std::vector<uint32_t> seen;
        for (const call_rec &r : t.f.calls) seen.push_back(r.addr);
        // The plane change, then action 162 ends the dispatcher before the air attacks.
        const std::vector<uint32_t> want =
            reaction ? std::vector<uint32_t>{} : std::vector<uint32_t>{game::F_0606C25C, game::F_0606AF70};
        EXPECT_EQ(seen, want);
    }
}

// Entered inside the dispatcher (at the ground attacks' call; the two decisions answered) and the
// movement decision (at the standing turn's facing-1 test), each with its frame (R14, PR) pushed and R14
// = the actor.
TEST(St241CharAChecks, InnerEntries) {
    const uint32_t GROUND = st241::F_06099C32, AIR = st241::F_06099D7A;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t checks, action, stance, face;
        uint16_t held;
        // The dispatcher looks at the low byte of the ground attacks' result. 0x100 therefore
        // counts as no attack and goes on to bit 3, while 1 ends the pass.
        uint32_t ground_r0;
        std::vector<uint32_t> calls;
        uint8_t face_after;
    };
    // clang-format off
    const row rows[] = {
        {"06099A48: an attack taken: no air test", 0x06099A48u, 0x08, 16, 0, 0, 0, 1, {GROUND}, 0},
        {"06099A48: low byte 0: the air attacks by bit 3", 0x06099A48u, 0x08, 16, 0, 0, 0, 0x100, {GROUND, AIR}, 0},
        {"06099A48: none, no bit 3", 0x06099A48u, 0x00, 16, 0, 0, 0, 0, {GROUND}, 0},
        {"06099B48: facing 1, right held: turn", 0x06099B48u, 0, 16, 0, 1, 0x80, 0, {game::F_0606AAAC}, 0},
        {"06099B48: facing 0, left held: no facing-0 test here", 0x06099B48u, 0, 16, 0, 0, 0x40, 0, {}, 0},
        {"06099B48: facing 1, down held: the crouch", 0x06099B48u, 0, 16, 0, 1, 0x20, 0, {game::F_0606AA5C}, 1},
        {"06099B48: past the stance test: a standing turn", 0x06099B48u, 0, 16, 1, 1, 0x80, 0, {game::F_0606AAAC}, 0},
        {"06099B48: stance 1, down released: rise", 0x06099B48u, 0, 16, 1, 1, 0x40, 0, {game::F_0606AA84}, 1},
        {"06099B48: action 22, nothing held: stop", 0x06099B48u, 0, 22, 0, 1, 0, 0, {game::F_0606AA00}, 1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_run t;
        t.f.stub_ret(GROUND, w.ground_r0);
        // Both decisions are answered, so the dispatcher rows test just the path between them. The
        // movement rows enter another routine and don't reach either.
        t.f.stub_ret(AIR, 0);
        t.f.put8(A + act::CHECKS, w.checks);
        t.f.put8(A + act::ACTION, w.action);
        t.f.put8(A + act::CROUCH, w.stance);
        // The facing-0 test lies before the entry 06099B48, so facing 0 with left held turns
        // nothing here, though the whole routine would turn. From facing 1 with right held the
        // turn is made and the byte becomes 0.
        t.f.put8(A + act::FACING, w.face);
        t.f.put16(A + act::HELD, w.held);
        // Past the entry point the code takes the actor from R14, which the skipped opening would
        // have loaded from R4.
        t.f.c.r[14] = A;
        st241_enter_inside(t.f, w.entry, {W14, WPR});
        std::vector<uint32_t> seen;
        for (const call_rec &r : t.f.calls) {
            seen.push_back(r.addr);
            EXPECT_EQ(r.r[4], A);
        }
        EXPECT_EQ(seen, w.calls);
        EXPECT_EQ(t.f.get8(A + act::FACING), w.face_after);
    }
}

}  // namespace
