// Kind B20A: its action starters, command specials and attacks, input checks and ground movement,
// motion step and modes, and reaction step.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "guest/st072/st072.h"
#include "st072_rig.h"

namespace {

// Runs guest routines on a simulated SH-2 and compares the calls they make and the actor fields
// they leave with expected values, mostly held in tables. Each table row gets a fresh rig, which
// zeroes two actor records and stubs the routines that the tested one calls. The test then fills
// the input fields, runs an entry address with R4 pointing at the actor, and checks the call log
// and guest memory. A logged return address equal to SH2_SENTINEL_PR marks a tail jump: the callee
// returns straight to whoever started the run.
constexpr uint32_t A = 0x060C1000u, OTHER = 0x060C1400u;

using calls = std::vector<std::pair<uint32_t, uint32_t>>;

// The callees stubbed leave R4 changed, as real ones may: every call must set its own.
void clobber_r4(sh2_ctx &c) {
    // The value is no actor's address, so a routine that counts on R4 surviving a call passes it
    // on to the next callee, where the R4 checks on the logged calls catch it.
    c.r[4] = 0xDEADBEEFu;
}

// Stubs come in layers: the remainder routine gets a working body, the shared game routines get
// the clobber, and own_stubs names routines of the kind itself that a test wants to see only as
// calls. Routines of the kind that are not named there run for real, so a test of a dispatching
// routine has to name the starters or steps it reaches.
struct b20a_rig {
    guest_fixture f{&st072_module};
    explicit b20a_rig(std::initializer_list<uint32_t> own_stubs = {}) {
        st072_runtime(f);
        // Unsigned remainder, R1 modulo R0, with the result in R0. A zero divisor gives 0, because
        // % by zero is undefined in the host's C++.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.fill(A, A + 440, 0);
        f.fill(OTHER, OTHER + 440, 0);
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606C66E, game::F_0606CE6E,
              game::F_0606925C, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606AF3E,
              game::F_0606E0E0, game::F_0606B058, game::F_0606B100, game::F_0606B0BC, game::F_0606B122,
              game::F_0606B0DE, game::F_0606943C, game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C,
              game::F_0606ADC4, game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
              game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00, game::F_0606AA36, game::F_0606B144,
              game::F_06069540})
            f.stub(a, clobber_r4);
        for (uint32_t a : own_stubs) f.stub(a, clobber_r4);
    }
    // Clears the log first, so a test can run several entries on one rig and see only the last
    // one's calls. Guest memory is kept between runs, which the tests that step an actor
    // repeatedly depend on.
    uint32_t run(uint32_t entry) {
        f.calls.clear();
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
    // Reduces the log to callee and return address in call order, so one comparison covers which
    // routines were reached, in what order and from where. The remainder routine and
    // k0::F_06012336 are left out here but remain in f.calls.
    calls called() const {
        calls v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601B86C && c.addr != k0::F_06012336) v.push_back({c.addr, c.pr});
        return v;
    }
};

// ---- Action starters.

TEST(St072KindB20A, Starters) {
    // A field given as J must come out as the test left it, so a row also pins down what its
    // starter does not write.
    struct row {
        const char *name;
        uint32_t entry;
        calls made;  // return points
        uint8_t action, motion, stance;
        uint32_t vx, vh, ax, ah, carry, height;
        // True where the starter ends by jumping to F_0606C66E; the loop then appends that jump to
        // made with the run's own return address.
        bool facing_setter;
    };
    // Speeds are 16.16 fixed point: 0x40000 is 4.0, 0xFFFD0000 is -3.0 and 0x4000 is 0.25. Action
    // 24 therefore starts with VX -4.0, VHEIGHT -3.0 and AHEIGHT 0.25.
    constexpr uint32_t J = 0x5A5A5A5Au;  // what the test leaves in the speed fields
    const uint32_t C5 = game::F_0606C5F0, C6 = game::F_0606C612, CC = game::F_0606C62E, P = SH2_SENTINEL_PR;
    // Actions 168, 171 and 169 call CC ahead of the two resets and leave CARRY alone. The others
    // call only the resets and, apart from 24, clear CARRY.
    const row rows[] = {
        {"23", 0x0609B20A, {{C5, 0x0609B214}, {C6, 0x0609B21A}}, 23, 19, 0, 0x40000, 0, J, J, 0, J, false},
        {"24",
         0x0609B240,
         {{C5, 0x0609B24A}, {C6, 0x0609B250}},
         24,
         21,
         0,
         0xFFFC0000,
         0xFFFD0000,
         J,
         0x4000,
         J,
         J,
         false},
        {"32", 0x0609B27A, {{C5, 0x0609B284}, {C6, 0x0609B28A}}, 32, 26, 0, 0x28000, J, J, J, 0, J, false},
        {"11", 0x0609B2AC, {{C5, 0x0609B2B6}, {C6, 0x0609B2BC}}, 11, 2, 0, J, J, J, J, 0, J, false},
        {"64", 0x0609B2D8, {{C5, 0x0609B2E2}, {C6, 0x0609B2E8}}, 64, 2, 0, J, J, J, J, 0, J, false},
        {"184",
         0x0609B304,
         {{C5, 0x0609B30E}, {C6, 0x0609B314}},
         184,
         2,
         0,
         J,
         J,
         J,
         J,
         0,
         0x00300000,
         false},
        {"168",
         0x0609B364,
         {{CC, 0x0609B36E}, {C5, 0x0609B374}, {C6, 0x0609B37A}},
         168,
         27,
         1,
         0x38000,
         J,
         J,
         J,
         J,
         J,
         true},
        {"171",
         0x0609B39C,
         {{CC, 0x0609B3A6}, {C5, 0x0609B3AC}, {C6, 0x0609B3B2}},
         171,
         27,
         1,
         0x30000,
         J,
         J,
         J,
         J,
         J,
         true},
        {"169",
         0x0609B3D4,
         {{CC, 0x0609B3DE}, {C5, 0x0609B3E4}, {C6, 0x0609B3EA}},
         169,
         28,
         0,
         0x40000,
         J,
         0xFFFFC000,
         J,
         J,
         J,
         true},
        {"216", 0x0609B412, {{C5, 0x0609B424}, {C6, 0x0609B42A}}, 216, 29, 0, 0x80000, J, J, J, 0, J, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        b20a_rig g;
        for (uint32_t off : {act::HEIGHT, act::VX, act::VHEIGHT, act::AX, act::AHEIGHT, act::CARRY})
            g.f.put32(A + off, J);
        // Action 184 is the one row that expects this value in HEIGHT, so it puts the actor on its
        // floor; the others leave HEIGHT at J.
        g.f.put32(A + act::FLOOR, 0x00300000);
        // No starter stores 7, so a stance of 0 afterwards proves a write just as 1 does.
        g.f.put8(A + act::CROUCH, 7);
        g.run(r.entry);
        calls want = r.made;
        if (r.facing_setter) want.push_back({game::F_0606C66E, P});
        EXPECT_EQ(g.called(), want);
        // The stubs spoil R4, so from the second call on this holds only if the starter loads R4
        // again.
        for (const call_rec &c : g.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(g.f.get8(A + act::MOTION), r.motion);
        EXPECT_EQ(g.f.get8(A + act::CROUCH), r.stance);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), gt_hex(r.vh));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::AX)), gt_hex(r.ax));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::AHEIGHT)), gt_hex(r.ah));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::CARRY)), gt_hex(r.carry));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(r.height));
    }
}

// Action 216 clears +212 before the resets (what they see), the carrying starters leave it to the carry.
TEST(St072KindB20A, CarryBeforeTheResets) {
    b20a_rig g;
    uint32_t seen = 1;
    // Reads the field at the moment of the call, which the final memory could not show. The field
    // starts at 9 and seen at 1, so a late clear and a skipped call both fail.
    g.f.stub(game::F_0606C5F0, [&](sh2_ctx &) { seen = g.f.get32(A + act::CARRY); });
    g.f.put32(A + act::CARRY, 9);
    g.run(0x0609B412);
    EXPECT_EQ(seen, 0u);
    // Action 169 calls this routine before the resets. A starter that cleared CARRY after that
    // call would lose the 0x12345 written here.
    g.f.stub(game::F_0606C62E, [&](sh2_ctx &) { g.f.put32(A + act::CARRY, 0x12345); });
    g.run(0x0609B3D4);
    EXPECT_EQ(g.f.get32(A + act::CARRY), 0x12345u);
}

// ---- Command specials and ground attacks.

TEST(St072KindB20A, CommandSpecialsAndGroundAttacks) {
    // One input state and its outcome. done2 to done4 are the completed bytes of command slots 2
    // to 4, which lie at COMMANDS + 4 * slot + 2; slot 3's is at COMMANDS + 14.
    struct row {
        const char *name;
        uint8_t action;
        uint8_t done2, done3, done4;
        // In these rows the held direction bits choose a group of attacks, and pressed bits 0x01
        // and 0x04 choose within it. 0x01 decides when both are down: held 0xA0 gives 169 for
        // pressed 4 but 171 for pressed 5.
        uint16_t held, pressed;
        uint32_t call, ret;  // 0: none
        uint32_t r0;
        // Slot 2 stores 0 and slot 3 stores 1, so a 5 left over shows that neither wrote the
        // facing.
        uint8_t facing;               // after (starts at 5)
        // A completed byte is cleared only when its slot starts an action; one that is passed over
        // stays set for a later check.
        uint8_t left2, left3, left4;  // the completed bytes after
    };
    const uint32_t S23 = st072::F_0609B20A, S24 = st072::F_0609B240;
    // Slots are tried in the order 2, 3, 4, and the buttons only after them. Slots 2 and 3 are
    // passed over during action 23 and slot 4 during action 24, the action each would start. A
    // later slot can still fire, so in action 23 a completed slot 4 starts 24 while slots 2 and 3
    // stay set.
    const row rows[] = {
        {"slot 2", 16, 1, 0, 0, 0, 0, S23, 0x0609B774, 1, 0, 0, 0, 0},
        {"slot 2 before slot 3", 16, 1, 1, 0, 0, 0, S23, 0x0609B774, 1, 0, 0, 1, 0},
        {"slot 3", 16, 0, 1, 0, 0, 0, S23, 0x0609B78C, 1, 1, 0, 0, 0},
        {"slots 2 and 3 kept in action 23, slot 4", 23, 1, 1, 1, 0, 0, S24, 0x0609B7C6, 1, 5, 1, 1, 0},
        {"slot 4 kept in action 24", 24, 0, 0, 1, 0, 0, 0, 0, 0, 5, 0, 0, 1},
        {"slot 4", 16, 0, 0, 1, 0, 0, S24, 0x0609B7C6, 1, 5, 0, 0, 0},
        {"no direction, both buttons: 162", 16, 0, 0, 0, 0, 5, game::F_0606AF70, 0x0609B7EC, 1, 5, 0, 0, 0},
        {"no direction, 0x04: 160", 16, 0, 0, 0, 0, 4, game::F_0606AF0C, 0x0609B7FA, 1, 5, 0, 0, 0},
        {"no direction, no button", 16, 0, 0, 0, 0x0002, 0, 0, 0, 0, 5, 0, 0, 0},
        {"+X, both buttons: 163", 16, 0, 0, 0, 0x80, 5, game::F_0606AFA2, 0x0609B814, 1, 5, 0, 0, 0},
        {"-X, 0x04: 161 and its box", 16, 0, 0, 0, 0x40, 4, game::F_0606E0E0, 0x0609B856, 1, 5, 0, 0, 0},
        {"+X, no button", 16, 0, 0, 0, 0x80, 0, 0, 0, 0, 5, 0, 0, 0},
        {"0x20 alone, 0x01: 170", 16, 0, 0, 0, 0x20, 1, game::F_0606B058, 0x0609B86A, 1, 5, 0, 0, 0},
        {"0x20 alone, 0x04: 168", 16, 0, 0, 0, 0x20, 4, st072::F_0609B364, 0x0609B876, 1, 5, 0, 0, 0},
        {"0x20 and 0x10, 0x01: 171", 16, 0, 0, 0, 0x30, 1, st072::F_0609B39C, 0x0609B8AE, 1, 5, 0, 0, 0},
        {"0x80 and 0x20, 0x04: 169", 16, 0, 0, 0, 0xA0, 4, st072::F_0609B3D4, 0x0609B8BA, 1, 5, 0, 0, 0},
        {"0x20 and 0x80, both: 171", 16, 0, 0, 0, 0xA0, 5, st072::F_0609B39C, 0x0609B8AE, 1, 5, 0, 0, 0},
        {"0x10 alone, 0x01: nothing", 16, 0, 0, 0, 0x10, 1, 0, 0, 0, 5, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // These starters belong to the kind itself; unstubbed they would run and mix their own
        // calls and field writes into the result.
        b20a_rig g(
            {st072::F_0609B20A, st072::F_0609B240, st072::F_0609B364, st072::F_0609B39C, st072::F_0609B3D4});
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::FACING, 5);
        g.f.put8(A + act::COMMANDS + 4 * 2 + 2, r.done2);
        g.f.put8(A + act::COMMANDS + 4 * 3 + 2, r.done3);
        g.f.put8(A + act::COMMANDS + 4 * 4 + 2, r.done4);
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        // The fill lets bytes that were not written be told apart from the zeros the routine
        // stores.
        g.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        EXPECT_EQ(g.run(0x0609B740), r.r0);
        calls want;
        // Action 161 takes two calls, F_0606AF3E and then F_0606E0E0 with the box request in R5.
        // The row names only the second, so the first is added here.
        if (r.call == game::F_0606E0E0) want.push_back({game::F_0606AF3E, 0x0609B822});
        if (r.call) want.push_back({r.call, r.ret});
        EXPECT_EQ(g.called(), want);
        for (const call_rec &c : g.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
        EXPECT_EQ(g.f.get8(A + act::COMMANDS + 4 * 2 + 2), r.left2);
        EXPECT_EQ(g.f.get8(A + act::COMMANDS + 4 * 3 + 2), r.left3);
        EXPECT_EQ(g.f.get8(A + act::COMMANDS + 4 * 4 + 2), r.left4);
        if (r.call == game::F_0606E0E0) {
            EXPECT_EQ(gt_hex(g.f.calls.back().r[5]), gt_hex(game::BOX_REQUEST));
            // The first four bytes must keep the fill: the request is written from offset 4 on,
            // and the 20 bytes there are compared one by one.
            EXPECT_EQ(g.f.get32(game::BOX_REQUEST), 0xEEEEEEEEu);
            const uint8_t want_box[20] = {0xB8, 26, 0, 8, 0xFF, 0xE2, 0, 0, 0, 32,
                                          0,    4,  0, 8, 0,    0,    0, 8, 0, 8};
            for (uint32_t i = 0; i < 20; ++i)
                EXPECT_EQ(g.f.get8(game::BOX_REQUEST + 4 + i), want_box[i]) << i;
        }
    }
}

TEST(St072KindB20A, AirAttacks) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t call, ret, r0;
    };
    // Held 0x20 separates 179 and 177 from 178 and 176, and 0x01 goes before 0x04, so pressed 5
    // gives 179 or 178. The other held bits used here, 0x80 and 0x02, change nothing, and pressed
    // 2 is neither button.
    const row rows[] = {
        {"0x01: 178", 0x80, 1, game::F_0606B100, 0x0609B91A, 1},
        {"both: 178", 0, 5, game::F_0606B100, 0x0609B91A, 1},
        {"0x04: 176", 0, 4, game::F_0606B0BC, 0x0609B92C, 1},
        {"0x20, both: 179", 0x20, 5, game::F_0606B122, 0x0609B8F6, 1},
        {"0x20, 0x04: 177", 0x22, 4, game::F_0606B0DE, 0x0609B908, 1},
        {"no button", 0x20, 2, 0, 0, 0},
        {"no button, no 0x20", 0, 0, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        b20a_rig g;
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        EXPECT_EQ(g.run(0x0609B8CC), r.r0);
        EXPECT_EQ(g.called(), (r.call ? calls{{r.call, r.ret}} : calls{}));
    }
    // One word popped into R14 first.
    b20a_rig g;
    // 0x0609B8CA lies one two-byte instruction ahead of the entry used above. It takes a word off
    // the stack into R14 and runs on into the same check, so the test pushes a marker by hand and
    // expects the stack pointer back four higher, with the usual result 1.
    g.f.put16(A + act::PRESSED, 4);
    g.f.c.r[15] -= 4;
    g.f.put32(g.f.c.r[15], 0x0BADF00Du);
    const uint32_t sp = g.f.c.r[15];
    g.f.c.r[4] = A;
    g.f.run_raw(0x0609B8CA);
    EXPECT_EQ(gt_hex(g.f.c.r[14]), "0BADF00D");
    EXPECT_EQ(g.f.c.r[15], sp + 4);
    EXPECT_EQ(g.f.c.r[0], 1u);
}

TEST(St072KindB20A, SlotsEightAndNine) {
    struct row {
        const char *name;
        uint8_t done8, done9;
        uint32_t ret, r0;
        uint8_t facing, left8, left9;
    };
    // Both slots start action 216 through the same starter, so the return address and the facing,
    // 0 for slot 8 and 1 for slot 9, tell them apart. A slot counts as completed at 1, not at just
    // any nonzero value: the last row puts 2 in slot 8 and expects no call and the 2 left in
    // place.
    const row rows[] = {
        {"slot 8", 1, 0, 0x0609B958, 1, 0, 0, 0},
        {"slot 8 before slot 9", 1, 1, 0x0609B958, 1, 0, 0, 1},
        {"slot 9", 0, 1, 0x0609B972, 1, 1, 0, 0},
        {"neither", 2, 0, 0, 0, 5, 2, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        b20a_rig g({st072::F_0609B412});
        g.f.put8(A + act::FACING, 5);
        g.f.put8(A + act::COMMANDS + 4 * 8 + 2, r.done8);
        g.f.put8(A + act::COMMANDS + 4 * 9 + 2, r.done9);
        EXPECT_EQ(g.run(0x0609B93E), r.r0);
        EXPECT_EQ(g.called(), (r.ret ? calls{{st072::F_0609B412, r.ret}} : calls{}));
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
        EXPECT_EQ(g.f.get8(A + act::COMMANDS + 4 * 8 + 2), r.left8);
        EXPECT_EQ(g.f.get8(A + act::COMMANDS + 4 * 9 + 2), r.left9);
    }
}

// ---- Command recognisers, input checks, ground movement.

TEST(St072KindB20A, CommandRecognisers) {
    b20a_rig g;
    g.run(0x0609B592);
    EXPECT_EQ(g.called(), (calls{{game::F_0606CE6E, 0x0609B59C},
                                 {game::F_0606925C, 0x0609B5A6},
                                 {game::F_0606925C, SH2_SENTINEL_PR}}));
    // The two calls differ in R5, an address for each slot, and in R6, the slot number. These are
    // the slots 8 and 9 that the check at 0x0609B93E reads.
    const auto rec = calls_to(g.f, game::F_0606925C);
    EXPECT_EQ(gt_hex(rec[0].r[5]), "06092E1E");
    EXPECT_EQ(rec[0].r[6], 8u);
    EXPECT_EQ(gt_hex(rec[1].r[5]), "06092E42");
    EXPECT_EQ(rec[1].r[6], 9u);
    // The second call is a tail jump, yet it still needs R4 loaded afresh, because the first one
    // spoiled it.
    EXPECT_EQ(gt_hex(rec[1].r[4]), gt_hex(A));
}

TEST(St072KindB20A, GroundMovement) {
    struct row {
        const char *name;
        uint8_t action, stance, facing;
        uint16_t held;
        uint32_t setter;  // 0: none
        uint8_t facing_after;
    };
    // The first matching check wins. Held 0x2002 contains the guard bit too, but the plane setter
    // runs; 0x32 contains the jump bit 0x10, but guard comes first and uses it to choose 42. The
    // side bit 0x80 agrees with facing 0 and 0x40 with facing 1, and a turn needs the bit opposite
    // to the facing, so 0xC0 turns as well.
    const row rows[] = {
        {"plane bit", 16, 0, 0, 0x2002, game::F_0606C25C, 0},
        {"guard with 0x10 and 0x20: 42", 16, 0, 0, 0x32, game::F_0606AE20, 0},
        {"guard with 0x20: 44", 16, 0, 0, 0x22, game::F_0606AE7C, 0},
        {"guard: 40", 16, 0, 0, 0x02, game::F_0606ADC4, 0},
        {"jump", 16, 0, 0, 0x10, game::F_0606AB4E, 0},
        {"no jump in action 25", 25, 0, 0, 0x10, 0, 0},
        {"turn from facing 0", 16, 0, 0, 0x40, game::F_0606AAAC, 1},
        {"turn from facing 1", 22, 0, 1, 0x80, game::F_0606AAAC, 0},
        {"both directions turn", 16, 0, 0, 0xC0, game::F_0606AAAC, 1},
        {"turning, stance 1: 19", 17, 1, 1, 0x80, game::F_0606AAF4, 0},
        {"turning, stance 0: no turn, 20 on 0x20", 17, 0, 0, 0x60, game::F_0606AA5C, 0},
        {"stance 1, opposite: 19", 18, 1, 0, 0x40, game::F_0606AAF4, 1},
        {"in 19, stance 1, opposite: 21", 19, 1, 0, 0x40, game::F_0606AA84, 0},
        {"walking with 0x20: 20", 22, 0, 0, 0xA0, game::F_0606AA5C, 0},
        {"in 20 with 0x20: nothing", 20, 0, 0, 0x20, 0, 0},
        {"in 21, stance 1, no 0x20: nothing", 21, 1, 0, 0, 0, 0},
        {"stance 1 without 0x20: 21", 18, 1, 0, 0, game::F_0606AA84, 0},
        {"walk facing 0", 16, 0, 0, 0x80, game::F_0606AB1C, 0},
        {"walk facing 1", 16, 0, 1, 0x40, game::F_0606AB1C, 1},
        {"no walk from action 1", 1, 0, 0, 0x80, 0, 0},
        {"walk, bits outside 0xF0 ignored", 16, 0, 1, 0x0141, game::F_0606AB1C, 1},
        {"stand from a walk", 22, 0, 0, 0x0100, game::F_0606AA00, 0},
        {"walking on", 22, 0, 0, 0x80, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        b20a_rig g;
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::CROUCH, r.stance);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put16(A + act::HELD, r.held);
        g.run(0x0609B5B4);
        // A run makes at most one jump, and it is the routine's last act, so no two setters can
        // apply to one input.
        EXPECT_EQ(g.called(), (r.setter ? calls{{r.setter, SH2_SENTINEL_PR}} : calls{}));
        if (r.setter) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        }
        // The setters are stubs, so a changed facing is the work of the movement routine itself,
        // not of the setter it jumps to.
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing_after);
    }
}

// The walk check entered directly also stands an actor of action 22 with no direction held.
TEST(St072KindB20A, WalkCheckEntry) {
    b20a_rig g;
    // This entry lies inside the movement routine, behind the point where R14 was saved, so the
    // test supplies the saved word itself.
    g.f.c.r[15] -= 4;
    g.f.put32(g.f.c.r[15], 0x0BADF00Du);
    // At this point R5 carries the held word and R6 the action. The actor record is all zero, so
    // the 22 can come only from R6. 0x0100 has no bit inside 0xF0, which counts as no direction.
    g.f.c.r[5] = 0x0100;
    g.f.c.r[6] = 22;
    g.f.c.r[7] = 1;
    g.f.c.t = false;
    g.f.calls.clear();
    g.f.c.r[4] = A;
    g.f.run_raw(0x0609B704);
    EXPECT_EQ(g.called(), (calls{{game::F_0606AA00, SH2_SENTINEL_PR}}));
    EXPECT_EQ(gt_hex(g.f.c.r[14]), "0BADF00D");
}

TEST(St072KindB20A, InputChecks) {
    struct row {
        const char *name;
        uint8_t action, reaction, event, checks;
        // Values the random routine hands out in turn. The length of the list is also the number
        // of draws expected, unless a reaction is pending.
        std::vector<uint32_t> random;
        uint32_t r0_940, r0_740;  // what the two specials return
        calls made;
    };
    const uint32_t MOVE = st072::F_0609B5B4, S89 = st072::F_0609B93E, GR = st072::F_0609B740,
                   AIR = st072::F_0609B8CC;
    // The flags in CHECKS are tested in the order 0x01 movement, 0x04 slots 8 and 9, 0x02 ground
    // attacks, 0x08 air attacks, not in the order of their bits. For the slot check only the low
    // byte of R0 counts: 0x101 ends the checks, 0x100 lets them go on.
    const row rows[] = {
        {"a pending reaction stops everything", 22, 3, 0, 0x0F, {0}, 0, 0, {}},
        {"idle roll: action 32", 22, 0, 0, 0x0F, {0x200, 6}, 0, 0, {{st072::F_0609B27A, 0x0609B9F4}}},
        {"idle roll: action 11", 23, 0, 0, 0x0F, {0x400, 7}, 0, 0, {{st072::F_0609B2AC, 0x0609B9FE}}},
        {"idle roll: action 64", 22, 0, 0, 0x0F, {0, 8}, 0, 0, {{st072::F_0609B2D8, SH2_SENTINEL_PR}}},
        {"failed roll: the flag checks",
         22,
         0,
         0,
         0x0F,
         {1},
         0,
         0,
         {{MOVE, 0x0609BA1A}, {S89, 0x0609BA26}, {GR, 0x0609BA3E}, {AIR, 0x0609BA50}}},
        {"no roll during an event", 22, 0, 2, 0x01, {}, 0, 0, {{MOVE, 0x0609BA1A}}},
        {"no roll outside 22 and 23", 16, 0, 0, 0x08, {}, 0, 0, {{AIR, 0x0609BA50}}},
        {"slot 8/9 special ends the checks", 16, 0, 0, 0x0E, {}, 0x101, 0, {{S89, 0x0609BA26}}},
        {"a high byte alone does not", 16, 0, 0, 0x0C, {}, 0x100, 0, {{S89, 0x0609BA26}, {AIR, 0x0609BA50}}},
        {"ground attack ends the checks", 16, 0, 0, 0x0A, {}, 0, 1, {{GR, 0x0609BA3E}}},
        {"bit 4 calls nothing", 16, 0, 0, 0x10, {}, 0, 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        b20a_rig g({MOVE, st072::F_0609B27A, st072::F_0609B2AC, st072::F_0609B2D8});
        g.f.stub_ret(S89, r.r0_940);
        g.f.stub_ret(GR, r.r0_740);
        // The air check comes last, so its result of 1 has nothing left to stop.
        g.f.stub_ret(AIR, 1);
        if (!r.random.empty()) {
            // In these rows a first draw of 0x200, 0x400 or 0 succeeds and 1 fails. A success
            // draws again, and 6, 7 and 8, whose remainders by 3 are 0, 1 and 2, lead to actions
            // 32, 11 and 64 without any flag check. A failure draws once and goes on to the flags.
            std::vector<uint32_t> v = r.random;
            g.f.random_script({v.size() > 0 ? v[0] : 0, v.size() > 1 ? v[1] : 0});
        }
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::REACTION, r.reaction);
        g.f.put8(A + act::CHECKS, r.checks);
        g.f.put8(k0::STORY_EVENT, r.event);
        g.run(0x0609B9A4);
        EXPECT_EQ(g.called(), r.made);
        // A pending reaction ends the routine before the roll, so that row expects no draw
        // although it scripts one.
        const int want_draws = r.reaction ? 0 : (int)r.random.size();
        EXPECT_EQ(g.f.draws(), want_draws);
    }
}

// ---- Motion step and modes.

TEST(St072KindB20A, MotionStep) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        calls made;
    };
    // Modes 26 to 29 go to the kind's own steps, and the other modes listed go to F_0606943C. None
    // of these is a tail jump, since the routine still has work after the common step: a re-run
    // flag of 1 makes the input checks run in the same call.
    const row rows[] = {
        {"mode 26", 26, 0, {{st072::F_0609B448, 0x0609BA94}}},
        {"mode 27", 27, 0, {{st072::F_0609B4BC, 0x0609BA9C}}},
        {"mode 28", 28, 0, {{st072::F_0609B4F2, 0x0609BAA4}}},
        {"mode 29", 29, 0, {{st072::F_0609B554, 0x0609BAAC}}},
        {"common modes", 19, 0, {{game::F_0606943C, 0x0609BAB6}}},
        {"re-run", 2, 1, {{game::F_0606943C, 0x0609BAB6}, {st072::F_0609B9A4, 0x0609BAC2}}},
        {"re-run flag 2 is no re-run", 30, 2, {{game::F_0606943C, 0x0609BAB6}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        b20a_rig g(
            {st072::F_0609B448, st072::F_0609B4BC, st072::F_0609B4F2, st072::F_0609B554, st072::F_0609B9A4});
        g.f.put8(A + act::MOTION, r.mode);
        g.f.put8(A + act::RERUN, r.rerun);
        g.run(0x0609BA70);
        EXPECT_EQ(g.called(), r.made);
        for (const call_rec &c : g.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        // A flag of 1 is used up, so the checks do not repeat on the next step; a 2 stays as it
        // was.
        EXPECT_EQ(g.f.get8(A + act::RERUN), r.rerun == 1 ? 0u : r.rerun);
    }
}

TEST(St072KindB20A, ModeStepsMoveAlongTheFacing) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing, end;
        int32_t dx;
        uint32_t end_setter;
    };
    // X moves by VX only in certain frames: 4 but not 8 in mode 26, 1 but not 2 in mode 27, 2 but
    // not 3 in mode 29. The end of the animation is handled separately, so a mode 27 step can move
    // and jump to its end setter in one call. The last row enters mode 29 two bytes earlier.
    const row rows[] = {
        {"26 frame 4", 0x0609B448, 4, 0, 0, 0x20000, 0},
        {"26 frame 8", 0x0609B448, 8, 0, 1, 0, game::F_0606AA00},
        {"27 frame 1", 0x0609B4BC, 1, 0, 0, 0x20000, 0},
        {"27 frame 1 facing -X", 0x0609B4BC, 1, 1, 1, -0x20000, game::F_0606AA36},
        {"27 frame 2", 0x0609B4BC, 2, 0, 0, 0, 0},
        {"28 frame 0 facing -X", 0x0609B4F2, 0, 1, 1, -0x20000, game::F_0606AA36},
        {"29 frame 2 facing -X", 0x0609B554, 2, 1, 0, -0x20000, 0},
        {"29 frame 3", 0x0609B552, 3, 0, 1, 0, game::F_0606AA00},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        b20a_rig g;
        g.f.put32(A + act::X, 0x01000000);
        g.f.put32(A + act::VX, 0x20000);
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put8(A + act::ANIM_END, r.end);
        g.run(r.entry);
        // The cast makes a step back wrap like the guest's 32-bit arithmetic: 0x01000000 - 0x20000
        // = 0x00FE0000.
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(0x01000000u + (uint32_t)r.dx));
        EXPECT_EQ(g.called(), (r.end_setter ? calls{{r.end_setter, SH2_SENTINEL_PR}} : calls{}));
    }
}

// Mode 28 from 4.0 slowing by 0.25: 4.0 per step on frames 0 to 3, then 3.75 down to 0.25, then 0.
TEST(St072KindB20A, ModeTwentyEightRunsDown) {
    b20a_rig g;
    g.f.put32(A + act::X, 0);
    g.f.put32(A + act::VX, 0x40000);
    g.f.put32(A + act::AX, 0xFFFFC000u);
    std::vector<uint32_t> steps;
    for (int i = 0; i < 24; ++i) {
        // The test plays the animation itself: the frame runs from 0 to 3 and then stays at 4,
        // where the slowing begins and the stance becomes 1.
        g.f.put8(A + act::FRAME, i < 4 ? i : 4);
        const uint32_t x = g.f.get32(A + act::X);
        g.run(0x0609B4F2);
        steps.push_back(g.f.get32(A + act::X) - x);
        EXPECT_EQ(g.f.get8(A + act::CROUCH), i < 4 ? 0u : 1u) << i;
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(steps[i], 0x40000u) << i;
    // The speed is lowered before it is used, so step 4 already moves 0x3C000, and step 18 moves
    // 0x40000 - 0x4000 * 15 = 0x4000.
    for (int i = 4; i < 19; ++i) EXPECT_EQ(steps[i], 0x40000u - 0x4000u * (i - 3)) << i;
    for (int i = 19; i < 24; ++i) EXPECT_EQ(steps[i], 0u) << i;
    // A positive speed below the acceleration's size steps back once.
    g.f.put32(A + act::VX, 0x1000);
    // 0x1000 - 0x4000 = -0x3000, which is 0xFFFFD000. A positive speed is lowered without a clamp;
    // the next step finds it no longer positive and sets it to 0.
    g.run(0x0609B4F2);
    EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), "FFFFD000");
    g.run(0x0609B4F2);
    EXPECT_EQ(g.f.get32(A + act::VX), 0u);
}

// ---- Reaction step.

TEST(St072KindB20A, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        uint16_t pressed;
        bool hitter;
        bool start_192;
        uint32_t tail;
        int16_t score_after;
    };
    // Two things come before the dispatch. Action 192 starts from actions 96 to 98 when AX is
    // negative and 0x04 is pressed. A reaction during action 64 or 65 takes 4 from the other
    // actor's score, 100 to 96. The dispatch then goes to F_0609B304 for reaction 184 and to
    // F_06069540 for the other values used.
    const row rows[] = {
        {"192 then the dispatch", 97, 0, -1, 4, true, true, game::F_06069540, 100},
        {"192 then 184", 96, 184, -1, 4, true, true, st072::F_0609B304, 100},
        {"no 192 with acceleration 0", 98, 0, 0, 4, true, false, game::F_06069540, 100},
        {"no 192 without 0x04", 97, 0, -1, 1, true, false, game::F_06069540, 100},
        {"action 99", 99, 0, -1, 4, true, false, game::F_06069540, 100},
        {"action 95", 95, 0, -1, 4, true, false, game::F_06069540, 100},
        {"penalty in 65", 65, 3, 0, 0, true, false, game::F_06069540, 96},
        {"penalty in 64, reaction 184", 64, 184, 0, 0, true, false, st072::F_0609B304, 96},
        {"no penalty without a reaction", 66, 0, 0, 0, true, false, game::F_06069540, 100},
        {"no penalty in 67", 67, 3, 0, 0, true, false, game::F_06069540, 100},
        {"no other actor", 65, 3, 0, 0, false, false, game::F_06069540, 100},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        b20a_rig g({st072::F_0609B304});
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::REACTION, r.reaction);
        g.f.put32(A + act::AX, (uint32_t)r.ax);
        g.f.put16(A + act::PRESSED, r.pressed);
        // HITTER holds a guest address, and 0 means there is no other actor. The score at OTHER
        // must then stay at 100.
        g.f.put32(A + act::HITTER, r.hitter ? OTHER : 0);
        g.f.put16(OTHER + act::SCORE, 100);
        g.run(0x0609BACE);
        calls want;
        // 192 is started by an ordinary call, so the reaction dispatch still follows it.
        if (r.start_192) want.push_back({game::F_0606B144, 0x0609BB34});
        want.push_back({r.tail, SH2_SENTINEL_PR});
        EXPECT_EQ(g.called(), want);
        EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(A));
        // The common dispatch gets the reaction number in R0 besides the actor in R4, so R0 is
        // checked for that tail only.
        if (r.tail == game::F_06069540) {
            EXPECT_EQ(g.f.calls.back().r[0], r.reaction);
        }
        EXPECT_EQ((int16_t)g.f.get16(OTHER + act::SCORE), r.score_after);
    }
}

}  // namespace
