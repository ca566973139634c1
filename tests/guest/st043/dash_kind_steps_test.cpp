// The dash-charge kind's set-up, action step, check dispatcher, motion step, input checks and starters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

// Calls the dash-charge kind's routines directly, each row on a fresh fixture, with their callees
// stubbed, and compares the order of the calls and the actor's fields with the row. The input
// checks choose a starter, the starters write the action, motion mode and speeds, and the step
// routines decide which of these run in a frame. One rule runs through the tests: a callee may
// spoil R4, yet each callee that works on the actor must receive its address there.
constexpr uint32_t A = 0x060C6000u;  // the actor
constexpr uint32_t H = 0x060C6400u;  // the actor that hit it

// One string for the whole list, so a wrong order and a surplus call both fail, and the message
// shows the addresses in hex.
std::string names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// A callee's stand-in that leaves R4 changed, as a guest callee may.
void clobber_r4(sh2_ctx &c) {
    // If the caller relied on R4 surviving, this value would reach the next callee and fail the
    // comparison with A.
    c.r[4] = 0xDEAD;
}

// The common starting point: a zeroed actor, no scene running and the actor's address in R4. It
// clears the whole actor, so a test must write its own fields afterwards.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = A;
}

TEST(St043DashKind, SetUp) {
    guest_fixture f(&st043_module);
    actor(f);
    f.run(0x060A65B4);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(game::PARAMS_0609358C));
    EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
    EXPECT_EQ(f.c.r[0], 164u);
    // The two fields checked above are the only RAM the set-up may change; a write to any other
    // field of the actor fails here.
    f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
}

// Fixes the priority of the held buttons. The plane change comes before the guard, the guard
// before the jump, then turning, crouching or standing up, and walking. At most one starter runs.
// A direction the actor does not face turns it, the one it faces makes it walk, and facing 2 does
// neither.
TEST(St043DashKind, MovementCheck) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t to;  // 0 = nothing started
        uint8_t facing_after;
    };
    // Held 0x0050 in action 25 shows a blocked choice falling through: the jump bit is ignored
    // because the actor is already jumping, and the left bit still turns it. Likewise 0x0040 while
    // crouching in action 19 cannot turn, and since down is not held the actor stands up.
    const row rows[] = {
        {"depth button with guard: the plane change", 0x0802, 16, 0, 0, game::F_0606C25C, 0},
        {"guard up", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"guard down", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"jump held while jumping: the turn runs", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"turn left", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"turn right", 0x0080, 22, 1, 0, game::F_0606AAAC, 0},
        {"no turn while turning", 0x0040, 17, 0, 0, 0, 0},
        {"facing 2: no turn, no walk", 0x0040, 16, 2, 0, 0, 2},
        {"facing 2 right: no walk", 0x0080, 16, 2, 0, 0, 2},
        {"crouching turn", 0x0060, 20, 0, 1, game::F_0606AAF4, 1},
        {"no crouching turn in action 19", 0x0040, 19, 0, 1, game::F_0606AA84, 0},
        {"crouch from action 19", 0x0020, 19, 0, 0, game::F_0606AA5C, 0},
        {"no crouch in action 20", 0x0020, 20, 0, 0, 0, 0},
        {"stand up", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"no stand-up in action 21", 0x0000, 21, 0, 1, 0, 0},
        {"walk right", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk left", 0x0040, 16, 1, 0, game::F_0606AB1C, 1},
        {"stop walking", 0x0100, 22, 0, 0, game::F_0606AA00, 0},
        {"keep walking", 0x0080, 22, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        actor(f);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.crouch);
        // Every starter that a row can name is stubbed, so a wrong choice appears in the call list
        // under its own address.
        for (uint32_t a : {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(a);
        f.run(st043::F_060A696C);
        // A row with 0 expects an empty list, which means no call at all, not just none of the
        // expected ones.
        std::vector<uint32_t> want;
        if (w.to) want.push_back(w.to);
        EXPECT_EQ(names(addrs(f)), names(want));
        // The stubs do not write the facing, so a change here was made by the check itself before
        // or after it called the turn.
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
    }
}

// The stored input slots at +298, +302 and +306 come before the buttons. A slot is cleared only
// when its move starts: with slots 2 and 3 both set, the dash right uses up slot 2 and leaves slot
// 3 at 1. A slot that the current action blocks keeps its value too.
TEST(St043DashKind, GroundMoveCheck) {
    struct row {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        std::vector<uint32_t> to;
        uint8_t facing, s2_after, s3_after, s4_after;
    };
    // Without a direction, button 1 wins over 4: pressed 0x0005 starts the move for 1. Direction
    // bits are matched as a combination, so down with right has a move of its own, while right
    // with left (0x00C0) starts nothing. Held 0x0002 does not count as a direction.
    const row rows[] = {
        {"slots 2 and 3: the dash right", 16, 1, 1, 0, 0, 0, {st043::F_060A65C2}, 0, 0, 1, 0},
        {"slot 3: the dash left", 16, 0, 1, 0, 0, 0, {st043::F_060A65C2}, 1, 0, 0, 0},
        {"no dash while dashing: the back-step", 23, 1, 0, 1, 0, 0, {st043::F_060A65F8}, 9, 1, 0, 0},
        {"no back-step while stepping back: the dash", 24, 1, 0, 1, 0, 0, {st043::F_060A65C2}, 0, 0, 0, 1},
        {"back-step while stepping back: nothing", 24, 0, 0, 1, 0, 0, {}, 9, 0, 0, 1},
        {"no direction, 1 and 4: button 1", 16, 0, 0, 0, 0x0000, 0x0005, {game::F_0606AF70}, 9, 0, 0, 0},
        {"no direction, 4", 16, 0, 0, 0, 0x0002, 0x0004, {game::F_0606AF0C}, 9, 0, 0, 0},
        {"right, 1", 16, 0, 0, 0, 0x0080, 0x0001, {game::F_0606AFA2}, 9, 0, 0, 0},
        {"left, 4: the box", 16, 0, 0, 0, 0x0040, 0x0004, {game::F_0606AF3E, game::F_0606E0E0}, 9, 0, 0, 0},
        {"down, 1", 16, 0, 0, 0, 0x0020, 0x0001, {game::F_0606B058}, 9, 0, 0, 0},
        {"down, 4", 16, 0, 0, 0, 0x0020, 0x0004, {st043::F_060A671C}, 9, 0, 0, 0},
        {"down-right, 4: action 169", 16, 0, 0, 0, 0x00A0, 0x0004, {st043::F_060A678C}, 9, 0, 0, 0},
        {"down-left, 1: action 171", 16, 0, 0, 0, 0x0060, 0x0005, {st043::F_060A6754}, 9, 0, 0, 0},
        {"up, 1: nothing", 16, 0, 0, 0, 0x0010, 0x0001, {}, 9, 0, 0, 0},
        {"down, no button", 16, 0, 0, 0, 0x0020, 0x0002, {}, 9, 0, 0, 0},
        {"right-left, 4: nothing", 16, 0, 0, 0, 0x00C0, 0x0004, {}, 9, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        actor(f);
        // Filled with 0x77 so that the box row can show which bytes it writes and the other rows
        // that they write none.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x77);
        f.put8(A + act::FACING, 9);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + 298, w.s2);
        f.put8(A + 302, w.s3);
        f.put8(A + 306, w.s4);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        // The stubs return 0x5500, so the 1 expected in R0 must be set by the check itself and
        // cannot be a callee's result passed on.
        for (uint32_t a : {st043::F_060A65C2, st043::F_060A65F8, game::F_0606AF70, game::F_0606AF0C,
                           game::F_0606AFA2, game::F_0606AF3E, game::F_0606E0E0, game::F_0606B058,
                           st043::F_060A671C, st043::F_060A6754, st043::F_060A678C})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0x5500; });
        f.run(st043::F_060A6AF8);
        EXPECT_EQ(f.c.r[0], w.to.empty() ? 0u : 1u);
        EXPECT_EQ(names(addrs(f)), names(w.to));
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(f.get8(A + 298), w.s2_after);
        EXPECT_EQ(f.get8(A + 302), w.s3_after);
        EXPECT_EQ(f.get8(A + 306), w.s4_after);
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        // Only the move for left with button 4 makes a second call, so two expected calls identify
        // the row with the box.
        const bool box = w.to.size() == 2;
        if (box) {
            const uint32_t b = game::BOX_REQUEST;
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(b));
            EXPECT_EQ(f.get8(b + 4), 0xB8u);
            EXPECT_EQ(f.get8(b + 5), 26u);
            // Two bytes at +4 and nine words from +6 fill the request up to its end at +24. 0xFFE2
            // is -30 as a signed word. The first four bytes belong to the part that the check
            // leaves alone.
            const uint16_t words[] = {8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0};
            for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(f.get16(b + 6 + 2 * i), words[i]) << "+" << 6 + 2 * i;
            EXPECT_EQ(f.get32(b), 0x77777777u);  // +0 left
        } else {
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 0x77u);
        }
    }
}

// In the air, down is tested as a single bit, so 0x00A0 still counts as down; both buttons
// together have a move of their own. In the charge check a slot counts at 1 but not at 2: the row
// with slot 8 at 2 passes over it, takes slot 9 and leaves the 2 in place.
TEST(St043DashKind, AirAndChargeChecks) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed;
        uint8_t s8, s9;
        uint32_t to;
        uint8_t facing, s8_after, s9_after;
    };
    const row rows[] = {
        {"air: down, both buttons", st043::F_060A6C84, 0x0020, 0x0005, 0, 0, game::F_0606B122, 9, 0, 0},
        {"air: down, 4", st043::F_060A6C84, 0x00A0, 0x0004, 0, 0, game::F_0606B0DE, 9, 0, 0},
        {"air: 1", st043::F_060A6C84, 0x0080, 0x0001, 0, 0, game::F_0606B100, 9, 0, 0},
        {"air: 4", st043::F_060A6C84, 0x0000, 0x0004, 0, 0, game::F_0606B0BC, 9, 0, 0},
        {"air: no button", st043::F_060A6C84, 0x0020, 0x0002, 0, 0, 0, 9, 0, 0},
        {"charge: slots 8 and 9: right", st043::F_060A6CF6, 0, 0, 1, 1, st043::F_060A67CA, 0, 0, 1},
        {"charge: slot 9: left", st043::F_060A6CF6, 0, 0, 2, 1, st043::F_060A67CA, 1, 2, 0},
        {"charge: none", st043::F_060A6CF6, 0, 0, 0, 0, 0, 9, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        actor(f);
        f.put8(A + act::FACING, 9);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + 322, w.s8);
        f.put8(A + 326, w.s9);
        for (uint32_t a :
             {game::F_0606B122, game::F_0606B0DE, game::F_0606B100, game::F_0606B0BC, st043::F_060A67CA})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0x5500; });
        f.run(w.entry);
        // R0 reports whether a move was started, and the check dispatcher uses that result to
        // decide whether to go on.
        EXPECT_EQ(f.c.r[0], w.to ? 1u : 0u);
        std::vector<uint32_t> want;
        if (w.to) want.push_back(w.to);
        EXPECT_EQ(names(addrs(f)), names(want));
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(f.get8(A + 322), w.s8_after);
        EXPECT_EQ(f.get8(A + 326), w.s9_after);
    }
}

// The actor is filled with 0xCC beforehand, so K in a row means that the starter must not write
// the field. Speeds are 16.16: 0x00028000 is 2.5, 0xFFFC0000 is -4.0 and 0xFFFFC000 is -0.25.
TEST(St043DashKind, Starters) {
    struct row {
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, mode, crouch;
        uint32_t vx, vh, ax, ah, carry;
        bool floor;
    };
    const uint32_t K = 0xCCCCCCCCu;  // kept
    const uint32_t C62E = game::F_0606C62E, R1 = game::F_0606C5F0, R2 = game::F_0606C612,
                   FACE = game::F_0606C66E;
    const row rows[] = {
        {0x060A65C2, {R1, R2}, 23, 19, 0, 0x00040000u, 0, K, K, 0, false},
        {0x060A65F8, {R1, R2}, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, K, 0x4000, K, false},
        {0x060A6632, {R1, R2}, 32, 26, 0, 0x00028000u, K, K, K, 0, false},
        {0x060A6664, {R1, R2}, 11, 2, 0, K, K, K, K, 0, false},
        {0x060A6690, {R1, R2}, 64, 2, 0, K, K, K, K, 0, false},
        {0x060A66BC, {R1, R2}, 184, 2, 0, K, K, K, K, 0, true},
        {0x060A671C, {C62E, R1, R2, FACE}, 168, 27, 1, 0x00038000u, K, K, K, K, false},
        {0x060A6754, {C62E, R1, R2, FACE}, 171, 27, 1, 0x00030000u, K, K, K, K, false},
        {0x060A678C, {C62E, R1, R2, FACE}, 169, 28, 0, 0x00040000u, K, 0xFFFFC000u, K, K, false},
        {0x060A67CA, {R1, R2}, 216, 29, 0, 0x00080000u, K, K, K, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st043_module);
        f.fill(A, A + 440, 0xCC);
        // A floor value unlike the fill pattern, so a height copied from the floor can be told
        // from one left alone.
        f.put32(A + act::FLOOR, 0x00300000u);
        f.c.r[4] = A;
        std::vector<uint32_t> seen;  // the action byte each call found
        for (uint32_t a : {C62E, R1, R2, FACE})
            f.stub(a, [&](sh2_ctx &c) {
                // Notes the action byte as it stands at the time of each call, which the state
                // after the run could no longer show.
                seen.push_back(f.get8(A + act::ACTION));
                c.r[4] = 0xDEAD;  // R4 is not kept across a call
            });
        f.run(w.entry);
        EXPECT_EQ(names(addrs(f)), names(w.calls));
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        // The facing routine comes last, after the new action is stored. Called any earlier it
        // would find the old byte, here 0xCC, and this check would fail.
        if (w.calls.back() == FACE) {
            EXPECT_EQ(seen.back(), w.action) << "the facing follows the action";
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.crouch);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        // Only the starter at 0x060A66BC puts the actor on its floor; the others must leave the
        // height as it was.
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.floor ? 0x00300000u : K));
    }
}

// The starters' inner entries: the pops that run into the next starter, and the pieces past a call.
TEST(St043DashKind, StarterInnerEntries) {
    struct row {
        uint32_t entry;
        int pushed;  // 1: R14 pushed (a pop entry); 2: the starter's frame
        uint32_t in4, in14, in2;
        std::vector<uint32_t> calls;
        uint8_t action;
    };
    // The fourth callee, the one the attack starters call first, is missing here because these
    // entries lie behind that call.
    const uint32_t R1 = game::F_0606C5F0, R2 = game::F_0606C612, FACE = game::F_0606C66E;
    const row rows[] = {
        {0x060A65F6, 1, A, 0, 0, {R1, R2}, 24},
        {0x060A6630, 1, A, 0, 0, {R1, R2}, 32},
        {0x060A6662, 1, A, 0, 0, {R1, R2}, 11},
        {0x060A66C0, 2, A, 0, 0, {R1, R2}, 184},
        {0x060A66C8, 2, 0, A, game::F_0606C612, {R2}, 184},
        {0x060A672A, 2, 0, A, 0, {R2, FACE}, 168},
        {0x060A675C, 2, A, 0, 0, {R1, R2, FACE}, 171},
        {0x060A6796, 2, 0, A, 0, {R1, R2, FACE}, 169},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st043_module);
        actor(f);
        for (uint32_t a : {R1, R2, FACE}) f.stub(a, clobber_r4);
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        // With a full frame the stack drops by 8: the return address at +0 and the caller's R14 at
        // +4. For a pop entry it drops by 4 and R14 lies at +0, which the offset 4 * (pushed - 1)
        // yields in both cases.
        f.c.r[15] -= 4 * w.pushed;
        f.put32(f.c.r[15] + 4 * (w.pushed - 1), 0x0E0E0E0Eu);  // the caller's R14
        if (w.pushed == 2) f.put32(f.c.r[15], pr);
        // With a full frame the return address must come from the stack, so PR gets a decoy. A pop
        // entry has no saved address there and returns through PR itself.
        f.c.pr = w.pushed == 2 ? 0x06001234u : pr;
        // Depending on the entry, the actor is still in R4 or has already moved to R14. The unused
        // register is 0, so reading the wrong one gives a wrong argument.
        f.c.r[4] = w.in4;
        f.c.r[14] = w.in14;
        f.c.r[2] = w.in2;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0E0E0E0E");
        EXPECT_EQ(names(addrs(f)), names(w.calls));
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
    }
}

// A reaction in actions 64 to 66 takes 4 from the hitter's score, in 16 bits: 0x8000 becomes
// 0x7FFC. Separately, a dive can be cancelled with button 4 while its acceleration is negative,
// though not from action 99. Reaction 184 goes to this kind's own starter instead of the shared
// step.
TEST(St043DashKind, ActionStep) {
    struct row {
        const char *name;
        uint8_t reaction, action;
        uint32_t hitter, ax;
        uint16_t pressed, score;
        uint16_t score_after;
        std::vector<uint32_t> calls;
    };
    const uint32_t OWN = st043::F_060A66BC, STEP = game::F_06069540, DIVE = game::F_0606B144;
    const row rows[] = {
        {"reaction in action 65: the hitter's score lowered", 1, 65, H, 0, 0, 100, 96, {STEP}},
        {"the score wraps", 1, 64, H, 0, 0, 0x8000, 0x7FFC, {STEP}},
        {"action 66", 1, 66, H, 0, 0, 9, 5, {STEP}},
        {"action 67: left alone", 1, 67, H, 0, 0, 100, 100, {STEP}},
        {"no hitter", 1, 65, 0, 0, 0, 100, 100, {STEP}},
        {"no reaction", 0, 65, H, 0, 0, 100, 100, {STEP}},
        {"dive cancel, then the own reaction", 184, 97, 0, 0x80000000u, 4, 100, 100, {DIVE, OWN}},
        {"no cancel with a positive acceleration", 0, 96, 0, 0x00010000u, 4, 100, 100, {STEP}},
        {"no cancel past action 98", 0, 99, 0, 0x80000000u, 4, 100, 100, {STEP}},
        {"no cancel without button 4", 0, 98, 0, 0x80000000u, 1, 100, 100, {STEP}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        actor(f);
        f.fill(H, H + 440, 0);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::ACTION, w.action);
        f.put32(A + act::HITTER, w.hitter);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        // The score is set even in the row without a hitter, to show that it stays at 100 when the
        // pointer is 0.
        f.put16(H + act::SCORE, w.score);
        // In the cancel row the dive routine runs first and spoils R4, so the call after it tests
        // that the actor's address is loaded again.
        for (uint32_t a : {OWN, STEP, DIVE}) f.stub(a, clobber_r4);
        f.run(0x060A6E86);
        EXPECT_EQ(names(addrs(f)), names(w.calls));
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(f.get16(H + act::SCORE), w.score_after);
    }
}

// The shared update runs first, then one routine runs twice with different tables. Its R6 values 8
// and 9 are the numbers of the slots that the charge check looks at.
TEST(St043DashKind, SequenceUpdate) {
    guest_fixture f(&st043_module);
    actor(f);
    for (uint32_t a : {game::F_0606CE6E, game::F_0606925C}) f.stub(a, clobber_r4);
    f.run(0x060A694A);
    // Ends the test if the calls differ, because the lines below index the second and third.
    ASSERT_EQ(names(addrs(f)), names({game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), "06092E1E");
    EXPECT_EQ(f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(f.calls[2].r[5]), "06092E42");
    EXPECT_EQ(f.calls[2].r[6], 9u);
    for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
}

// A pending reaction stops everything. A walking actor outside a scene may draw an idle action,
// which then replaces the checks. Otherwise the flag bits select them, in the order movement,
// charge, ground, air; a charge or ground move that has started ends the chain, so that no second
// move starts in the same pass.
TEST(St043DashKind, CheckDispatcher) {
    struct row {
        const char *name;
        uint8_t reaction, action, event, flags;
        std::vector<uint32_t> randoms;
        uint32_t charge, ground;  // the checks' results
        std::vector<uint32_t> calls;
    };
    const uint32_t MOVE = st043::F_060A696C, CHARGE = st043::F_060A6CF6, GROUND = st043::F_060A6AF8,
                   AIR = st043::F_060A6C84;
    // Only the low byte of a check's result counts: 0x100 means nothing started and the chain goes
    // on, 0x201 means a move started. For the idle, second draws of 6, 7 and 8 pick the three
    // actions in turn, as remainders by three do.
    const row rows[] = {
        {"reaction pending: nothing", 1, 22, 0, 0x0F, {}, 0, 0, {}},
        {"walking, no idle draw: the checks", 0, 22, 0, 0x0F, {0x201}, 0, 0, {MOVE, CHARGE, GROUND, AIR}},
        {"idle 32", 0, 23, 0, 0x0F, {0x400, 6}, 0, 0, {st043::F_060A6632}},
        {"idle 11", 0, 22, 0, 0x0F, {0x400, 7}, 0, 0, {st043::F_060A6664}},
        {"idle 64", 0, 22, 0, 0x0F, {0x400, 8}, 0, 0, {st043::F_060A6690}},
        {"scene running: no draw", 0, 22, 1, 0x01, {}, 0, 0, {MOVE}},
        {"standing: no draw", 0, 16, 0, 0x08, {}, 0, 0, {AIR}},
        {"0x0E, the charge started", 0, 16, 0, 0x0E, {}, 1, 1, {CHARGE}},
        {"0x0E, a ground move", 0, 16, 0, 0x0E, {}, 0x100, 0x201, {CHARGE, GROUND}},
        {"0x0E, neither", 0, 16, 0, 0x0E, {}, 0x100, 0x100, {CHARGE, GROUND, AIR}},
        {"bit 4 selects nothing", 0, 16, 0, 0xF0, {}, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        actor(f);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CHECKS, w.flags);
        f.put8(k0::STORY_EVENT, w.event);
        if (w.randoms.size() == 1) f.random_script({w.randoms[0]});
        if (w.randoms.size() == 2) f.random_script({w.randoms[0], w.randoms[1]});
        // Stands in for an unsigned remainder with the dividend in R1 and the divisor in R0. The
        // divisor must not be 0, since the host would then divide by zero.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(CHARGE, [&w](sh2_ctx &c) { c.r[0] = w.charge, c.r[4] = 0xDEAD; });
        f.stub(GROUND, [&w](sh2_ctx &c) { c.r[0] = w.ground, c.r[4] = 0xDEAD; });
        for (uint32_t a : {MOVE, AIR, st043::F_060A6632, st043::F_060A6664, st043::F_060A6690})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });  // R4 is not kept across a call
        f.run(st043::F_060A6D5C);
        std::vector<uint32_t> got;
        // The draw and remainder helpers are left out of the list; the number of draws is compared
        // on its own below.
        for (uint32_t a : addrs(f))
            if (a != k0::F_06012336 && a != k0::F_0601B86C) got.push_back(a);
        EXPECT_EQ(names(got), names(w.calls));
        EXPECT_EQ(f.draws(), (int)w.randoms.size());
        // Those two helpers do not take the actor in R4, so the argument check passes over them.
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_06012336 && r.addr != k0::F_0601B86C) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
            }
    }
}

// Modes 26 to 29 have steps of their own; the neighbours 25 and 30 and the largest byte, 255, go
// to the shared step. The re-run byte is read as exactly 1: it is then cleared and the checks run
// once more, while a 2 is left as it is and runs nothing.
TEST(St043DashKind, MotionStep) {
    struct row {
        uint8_t mode, rerun;
        uint32_t to;
        bool rerun_checks;
        uint8_t rerun_after;
    };
    const row rows[] = {
        {26, 0, st043::F_060A6800, false, 0}, {27, 1, st043::F_060A6874, true, 0},
        {28, 0, st043::F_060A68AA, false, 0}, {29, 1, st043::F_060A690C, true, 0},
        {30, 0, game::F_0606943C, false, 0},  {255, 2, game::F_0606943C, false, 2},
        {25, 1, game::F_0606943C, true, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE("mode " + std::to_string(w.mode) + ", re-run " + std::to_string(w.rerun));
        guest_fixture f(&st043_module);
        actor(f);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        for (uint32_t a : {st043::F_060A6800, st043::F_060A6874, st043::F_060A68AA, st043::F_060A690C,
                           game::F_0606943C, st043::F_060A6D5C})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.run(0x060A6E28);
        std::vector<uint32_t> want{w.to};
        // The checks come after the motion step, so the order in this list matters. The step has
        // spoiled R4 by then, and the dispatcher must still receive the actor.
        if (w.rerun_checks) want.push_back(st043::F_060A6D5C);
        EXPECT_EQ(names(addrs(f)), names(want));
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun_after);
    }
}

}  // namespace
