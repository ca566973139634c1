// Kinds 060CC7E4 and 060CD080: the checks the check flags select (the sequence moves, the pad attacks,
// the direction handler), kind 060CC7E4's slot-1/slot-11 chain and reaction step, kind 060CD080's mode 26.
#include <gtest/gtest.h>

#include <vector>

#include "guest/vs/vs.h"
#include "kindcc7e4_rig.h"

namespace {

using namespace q6;

// One row of a check: the object's action, facing, held and newly pressed words and done flags of
// slots 2, 3, 4; what it calls and returns, the facing and the flags after.
struct check_case {
    const char *name;
    // The facing before the check. Rows for slots 2 and 3 start with the opposite facing, so that
    // the new value is seen to be written.
    uint8_t action, facing;
    uint16_t held, pressed;
    uint8_t done2, done3, done4;
    // The routines expected, in order. The same list decides what is stubbed, so a row must name
    // every routine its path reaches.
    std::vector<uint32_t> calls;
    uint32_t r0;
    uint8_t facing_after, done2_after, done3_after, done4_after;
};

// Runs one row on a fresh fixture. lo and hi are the bounds of the routine under test: a return
// address strictly between them shows a real call that comes back into the routine, where a jump
// at the end would leave the caller's address in PR.
void run_check(uint32_t entry, const check_case &r, uint32_t lo, uint32_t hi) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&vs_module);
    for (uint32_t a : r.calls) f.stub(a, spend);
    f.put8(A + act::ACTION, r.action);
    f.put8(A + act::FACING, r.facing);
    f.put16(A + act::HELD, r.held);
    f.put16(A + act::PRESSED, r.pressed);
    // A slot's done flag says that its input sequence is complete; the check clears the flag of
    // the slot it acts on and leaves the others for later.
    f.put8(A + done_of(2), r.done2);
    f.put8(A + done_of(3), r.done3);
    f.put8(A + done_of(4), r.done4);
    f.c.r[4] = A;
    f.run(entry);
    EXPECT_EQ(addrs(f), r.calls);
    for (const call_rec &c : f.calls) {
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        EXPECT_GT(c.pr, lo) << gt_hex(c.addr);
        EXPECT_LT(c.pr, hi) << gt_hex(c.addr);
    }
    // R0 tells the caller whether the check started something: 0 for nothing, another value for a
    // move or attack.
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.r0));
    EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
    EXPECT_EQ(f.get8(A + done_of(2)), r.done2_after);
    EXPECT_EQ(f.get8(A + done_of(3)), r.done3_after);
    EXPECT_EQ(f.get8(A + done_of(4)), r.done4_after);
}

// The check tries slot 2, then 3, then 4, and only then the buttons, and stops at the first that
// applies. Action 23 shuts out slots 2 and 3 and action 24 shuts out slot 4; a slot shut out keeps
// its flag, so with all three set in action 23 only slot 4 is taken and cleared.
TEST(VsKindCC7E4Checks, Cc7e4SlotMovesAndPadAttacks) {
    const uint32_t DASH = vs::F_060CCCA8, BACK = vs::F_060CCD0C, A160 = vs::F_0606C004, A162 = vs::F_0606C068,
                   A168 = vs::F_0606C0CC, A170 = vs::F_0606C150, BOX = vs::F_0606F1D8;
    // Button 1 is tested before button 4, so 0x0005 acts as 0x0001. Held 0x20 turns the attacks
    // into 170 and 168, also together with 0x80. The box request needs button 4 with exactly 0x80
    // or 0x40 in the direction group: 0x90 or no direction starts 160 without it. Bit 0x0100 lies
    // outside the group, so 0x0180 counts as 0x80.
    const check_case rows[] = {
        {"slot 2: dash facing 0", 16, 1, 0, 0, 1, 0, 0, {DASH}, 1, 0, 0, 0, 0},
        {"slot 3: dash facing 1", 16, 0, 0, 0, 0, 1, 0, {DASH}, 1, 1, 0, 0, 0},
        {"slots 2 and 3: only slot 2, slot 3 stays", 16, 1, 0, 0, 1, 1, 0, {DASH}, 1, 0, 0, 1, 0},
        {"slot 2 in action 23: kept, slot 4 taken", 23, 1, 0, 0, 1, 1, 1, {BACK}, 1, 1, 1, 1, 0},
        {"slot 4: back step", 16, 1, 0, 0, 0, 0, 1, {BACK}, 1, 1, 0, 0, 0},
        {"slot 4 in action 24: kept, the buttons", 24, 1, 0, 0x0001, 0, 0, 1, {A162}, 1, 1, 0, 0, 1},
        {"slot 2 in action 24 still dashes", 24, 1, 0, 0, 1, 0, 1, {DASH}, 1, 0, 0, 0, 1},
        {"toward 0x80, button 1: 162", 16, 0, 0x0080, 0x0001, 0, 0, 0, {A162}, 1, 0, 0, 0, 0},
        {"toward 0x40, button 4: 160 and its box",
         16,
         0,
         0x0040,
         0x0004,
         0,
         0,
         0,
         {A160, BOX},
         1,
         0,
         0,
         0,
         0},
        {"both buttons: button 1 wins", 16, 0, 0x0040, 0x0005, 0, 0, 0, {A162}, 1, 0, 0, 0, 0},
        {"0x90 is no single direction: 160 without the box",
         16,
         0,
         0x0090,
         0x0004,
         0,
         0,
         0,
         {A160},
         1,
         0,
         0,
         0,
         0},
        {"0xA0: the low attack 168", 16, 0, 0x00A0, 0x0004, 0, 0, 0, {A168}, 1, 0, 0, 0, 0},
        {"0x20, button 1: 170", 16, 0, 0x0020, 0x0001, 0, 0, 0, {A170}, 1, 0, 0, 0, 0},
        {"0x20, both: 170", 16, 0, 0x0020, 0x0005, 0, 0, 0, {A170}, 1, 0, 0, 0, 0},
        {"no direction, button 4: 160 without the box",
         16,
         0,
         0x0000,
         0x0004,
         0,
         0,
         0,
         {A160},
         1,
         0,
         0,
         0,
         0},
        {"0x0100 outside the direction group, button 1: 162",
         16,
         0,
         0x0180,
         0x0001,
         0,
         0,
         0,
         {A162},
         1,
         0,
         0,
         0,
         0},
        {"no button: R0 = 0", 16, 0, 0x0080, 0x0002, 0, 0, 0, {}, 0, 0, 0, 0, 0},
        {"0x20, no button: R0 = 0", 16, 0, 0x0020, 0, 0, 0, 0, {}, 0, 0, 0, 0, 0},
    };
    // The upper bound is the entry of this kind's air check, which the AirAttacks test runs.
    for (const check_case &r : rows) run_check(vs::F_060CCA32, r, vs::F_060CCA32, vs::F_060CCB7A);
}

TEST(VsKindCC7E4Checks, Cc7e4AttackBoxFilledBeforeTheCall) {
    guest_fixture f(&vs_module);
    // A known background, so that bytes the routine has not written yet, or never writes, can be
    // told apart.
    f.fill(vs::BOX_REQUEST, vs::BOX_REQUEST + 24, 0x5A);
    const uint16_t words[] = {8, 0xFFF8, 0, 24, 8, 8, 32, 0, 0};
    // Runs inside the first call and finds byte 4 still at 0x5A: the box is filled after the
    // attack has started, not before.
    f.stub(vs::F_0606C004, [&f](sh2_ctx &) { EXPECT_EQ(f.get8(vs::BOX_REQUEST + 4), 0x5Au); });
    f.stub(vs::F_0606F1D8, [&](sh2_ctx &) {
        EXPECT_EQ(f.get8(vs::BOX_REQUEST + 4), 184u);
        EXPECT_EQ(f.get8(vs::BOX_REQUEST + 5), 26u);
        // Nine words from offset 6 reach to offset 24, the end of the filled area. 0xFFF8 is -8 as
        // a signed word.
        for (int i = 0; i < 9; ++i) EXPECT_EQ(f.get16(vs::BOX_REQUEST + 6 + 2 * i), words[i]) << i;
    });
    f.put16(A + act::HELD, 0x0080);
    f.put16(A + act::PRESSED, 0x0004);
    f.c.r[4] = A;
    f.run(vs::F_060CCA32);
    // Also guards the checks inside the stubs, which would pass unnoticed if a stub were never
    // called.
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(vs::BOX_REQUEST));
    EXPECT_EQ(f.c.r[0], 1u);
    // Offsets 0 to 3 of the request are not among the permitted bytes, so the routine has to leave
    // them alone.
    f.expect_ram_only({{vs::BOX_REQUEST + 4, vs::BOX_REQUEST + 24}});
}

// The two kinds differ only in button 4: 060CC7E4 chooses 177 while 0x20 is held and 176
// otherwise, while 060CD080 uses 176 in both cases. Button 1 gives 178 and wins when both are
// pressed.
TEST(VsKindCC7E4Checks, AirAttacks) {
    const uint32_t A176 = vs::F_0606C1B4, A177 = vs::F_0606C1D6, A178 = vs::F_0606C1F8;
    const struct {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
    } rows[] = {
        {"CC7E4 0x20, button 1: 178", vs::F_060CCB7A, 0x0020, 0x0001, {A178}, 1},
        {"CC7E4 0x20, button 4: 177", vs::F_060CCB7A, 0x0020, 0x0004, {A177}, 1},
        {"CC7E4 button 4: 176", vs::F_060CCB7A, 0x0080, 0x0004, {A176}, 1},
        {"CC7E4 both: 178", vs::F_060CCB7A, 0, 0x0005, {A178}, 1},
        {"CC7E4 none", vs::F_060CCB7A, 0x0020, 0x0002, {}, 0},
        {"CD080 button 1: 178", vs::F_060CD30E, 0x0020, 0x0001, {A178}, 1},
        {"CD080 button 4: 176, 0x20 or not", vs::F_060CD30E, 0x0020, 0x0004, {A176}, 1},
        {"CD080 both: 178", vs::F_060CD30E, 0, 0x0005, {A178}, 1},
        {"CD080 none", vs::F_060CD30E, 0, 0x0002, {}, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // All three attacks are stubbed in each row, so a wrong choice shows up as a wrong address
        // in the list.
        for (uint32_t a : {A176, A177, A178}) f.stub(a, spend);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(c.r[4], A);
            // The return address must lie a short way after the entry, so the attack is called and
            // the handler still sets R0 afterwards.
            EXPECT_GT(c.pr, r.entry);
            EXPECT_LT(c.pr, r.entry + 0x90);
        }
        EXPECT_EQ(f.c.r[0], r.r0);
        f.expect_ram_only({});
    }
}

// The chain is one routine with three entries that share a single end. Entered at 060CCC10 it
// builds its own stack frame; the two later entries rely on what the earlier steps have pushed and
// loaded, so the test has to lay that out by hand.
TEST(VsKindCC7E4Checks, Cc7e4SlotOneAndElevenChain) {
    const uint32_t S46 = vs::F_0606D656, S218 = vs::F_0608226C;
    const struct {
        const char *name;
        uint32_t entry;
        // Only the value 1 counts as done: the row with 2 in slot 1 takes no action.
        uint8_t done1, done11;
        std::vector<uint32_t> calls;
        uint32_t r0;
    } rows[] = {
        {"slot 1: action 46", vs::F_060CCC10, 1, 1, {S46}, 1},
        {"slot 11: action 218", vs::F_060CCC10, 0, 1, {S218}, 1},
        {"neither: R0 = 0 through the shared end", vs::F_060CCC10, 2, 0, {}, 0},
        {"second step, slot 1", vs::F_060CCC16, 1, 0, {S46}, 1},
        {"third step skips slot 1", vs::F_060CCC32, 1, 1, {S218}, 1},
        {"third step, neither", vs::F_060CCC32, 1, 0, {}, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(S46, spend);
        f.stub(S218, spend);
        f.put8(A + done_of(1), r.done1);
        f.put8(A + done_of(11), r.done11);
        // The frame as the chain's earlier steps leave it: R14 pushed (then PR), R14 = the object.
        const int pushed = r.entry == vs::F_060CCC10 ? 0 : r.entry == vs::F_060CCC16 ? 1 : 2;
        // Kept before R14 is overwritten below, to check that the shared end gives it back.
        const uint32_t caller_r14 = f.c.r[14];
        f.c.r[4] = A;
        // From the second step on, the caller's R14 is on the stack, R14 holds the object and R0
        // holds 294. The stack grows downward, so the pointer drops by 4 before the store.
        if (pushed >= 1) {
            f.c.r[15] -= 4;
            f.put32(f.c.r[15], caller_r14);
            f.c.r[14] = A;
            f.c.r[0] = 294;
        }
        if (pushed == 2) {
            f.c.r[15] -= 4;
            f.put32(f.c.r[15], f.c.pr);
            // A false return address in the register: the run ends at the right place only if the
            // shared end takes PR back from the stack.
            f.c.pr = 0x0600BEEF;
        }
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(SH2_SENTINEL_PR));
        // The stack must be level again from all three entries, whether nothing, one long or two
        // had been pushed beforehand.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(caller_r14));
        EXPECT_EQ(addrs(f), r.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(f.c.r[0], r.r0);
        std::vector<ram_range> ok;
        if (!r.calls.empty()) {
            // Only the flag of the slot that acted may change. In the first row both slots are
            // done, slot 1 wins and the flag of slot 11 has to stay 1.
            const uint32_t off = r.calls[0] == S46 ? done_of(1) : done_of(11);
            EXPECT_EQ(f.get8(A + off), 0u);
            ok.push_back({A + off, A + off + 1});
        }
        f.expect_ram_only(ok);
    }
}

// The step has two parts: an optional start of action 192, and then a jump that is always made, to
// the kind's own starter for reaction 184 and to the shared dispatch otherwise. The first does not
// replace the second, so the row with both ends up with two entries.
TEST(VsKindCC7E4Checks, Cc7e4ReactionStep) {
    const uint32_t A192 = vs::F_0606C23C, OWN = vs::F_060CC7F2, SHARED = vs::F_0606A638;
    const struct {
        const char *name;
        uint8_t action;
        // The rows that start 192 have the top bit set in this long, that is a negative
        // acceleration; 0 does not start it. The action must also be 96, 97 or 98 and button 4
        // newly pressed.
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> calls;  // the last is the jump
    } rows[] = {
        {"falling hit 96, button 4: 192, then the shared dispatch",
         96,
         0xFFFF0000,
         0x0004,
         0,
         {A192, SHARED}},
        {"98 too", 98, 0x80000000, 0x0005, 3, {A192, SHARED}},
        {"95 is no falling hit", 95, 0xFFFF0000, 0x0004, 0, {SHARED}},
        {"99 neither", 99, 0xFFFF0000, 0x0004, 0, {SHARED}},
        {"x acceleration 0", 97, 0, 0x0004, 0, {SHARED}},
        {"button 1 only", 97, 0xFFFF0000, 0x0001, 0, {SHARED}},
        {"reaction 184: the kind's own starter", 16, 0, 0, 184, {OWN}},
        {"192 then 184", 97, 0xFFFFFFFF, 0x0004, 184, {A192, OWN}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : {A192, OWN, SHARED}) f.stub(a, spend);
        f.put8(A + act::ACTION, r.action);
        f.put32(A + act::AX, r.ax);
        f.put16(A + act::PRESSED, r.pressed);
        f.put8(A + act::REACTION, r.reaction);
        f.c.r[4] = A;
        f.run(vs::F_060CCC56);
        EXPECT_EQ(addrs(f), r.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        // The list is never empty here, since every row ends in a jump, so back() is valid once
        // the lists match.
        const call_rec &jump = f.calls.back();
        EXPECT_EQ(jump.pr, SH2_SENTINEL_PR);
        // Stack pointer and R14 are back at the caller's values before the jump, so the target can
        // return straight to the caller.
        EXPECT_EQ(jump.r[15], GT_STACK_TOP);
        EXPECT_EQ(jump.r[14], GT_CANARY + 14);
        f.expect_ram_only({});
    }
}

// ---- Kind 060CD080's handlers

struct dir_case {
    const char *name;
    // The facing is not just 0 or 1: with 2 neither a turn nor a walk applies.
    uint8_t action, facing, crouch;
    uint16_t held;
    uint32_t jump;  // 0: a plain return
    uint8_t facing_after;
};

// The order of the tests settles mixed input. 0x8000 and 0x0800 go to the depth line even when
// 0x10 is held too; then 0x10 jumps, except in action 25; then come the turn, the walk and the
// return to standing. The handler makes one jump at most and leaves the rest for a later frame.
TEST(VsKindCC7E4Checks, Cd080DirectionHandler) {
    const uint32_t DEPTH = vs::F_0606D354, JUMP = vs::F_0606BC46, TURN = vs::F_0606BBA4,
                   WALK = vs::F_0606BC14, STAND = vs::F_0606BAF8;
    // Turning needs a held direction against the facing: facing 1 with 0x80 becomes 0 and facing 0
    // with 0x40 becomes 1. Walking needs the direction of the facing with nothing beside it, so
    // 0xA0 does not walk. Action 22 is already walking, so a held direction changes nothing there
    // and its release leads to STAND.
    const dir_case rows[] = {
        {"0x8000: depth line first", 25, 0, 0, 0x8010, DEPTH, 0},
        {"0x0800 in action 17", 17, 1, 1, 0x0800, DEPTH, 1},
        {"jump", 16, 0, 0, 0x0090, JUMP, 0},
        {"no jump in action 25: walk on", 25, 0, 0, 0x0010, 0, 0},
        {"action 17: no turn", 17, 1, 0, 0x0080, 0, 1},
        {"facing 1, 0x80: turn to 0", 16, 1, 0, 0x0080, TURN, 0},
        {"facing 0, 0x40: turn to 1", 22, 0, 0, 0x0040, TURN, 1},
        {"low stance: no turn, no walk", 16, 1, 1, 0x0080, 0, 1},
        {"facing 0, 0x80 alone: walk", 16, 0, 0, 0x0080, WALK, 0},
        {"facing 1, 0x40 alone from action 1: walk", 1, 1, 0, 0x0040, WALK, 1},
        {"facing 0, 0xA0: no walk", 16, 0, 0, 0x00A0, 0, 0},
        {"facing 2: no turn, no walk", 16, 2, 0, 0x0080, 0, 2},
        {"facing 2 with 0x40 neither", 16, 2, 0, 0x0040, 0, 2},
        {"walking with the direction held: nothing", 22, 0, 0, 0x0080, 0, 0},
        {"walking with nothing held: stand", 22, 0, 0, 0x0000, STAND, 0},
        {"walking low with nothing held: stand", 22, 1, 1, 0x0100, STAND, 1},
        {"standing, nothing held: nothing", 16, 0, 0, 0, 0, 0},
    };
    for (const dir_case &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // Every target is stubbed in every row, so a wrong branch is recorded as a wrong address.
        for (uint32_t a : {DEPTH, JUMP, TURN, WALK, STAND}) f.stub(a, spend);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + act::FACING, r.facing);
        f.put8(A + act::CROUCH, r.crouch);
        f.put16(A + act::HELD, r.held);
        f.c.r[4] = A;
        f.run(vs::F_060CD138);
        if (r.jump) {
            // The target takes over with the caller's return address, stack and R14, so nothing in
            // the handler runs after it; the facing is therefore already written when TURN starts.
            ASSERT_EQ(addrs(f), std::vector<uint32_t>{r.jump});
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP);
            EXPECT_EQ(f.calls[0].r[14], GT_CANARY + 14);
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
        // The facing is the only byte the handler may write itself, and only in the rows that
        // turn.
        if (r.facing == r.facing_after)
            f.expect_ram_only({});
        else
            f.expect_ram_only({{A + act::FACING, A + act::FACING + 1}});
    }
}

// The slots work as in 060CC7E4's check, with the same shut-outs for actions 23 and 24, but R0
// comes back as 298, 302 or 306 for slots 2, 3 and 4. A caller may therefore test it only for zero
// or not, never for 1.
TEST(VsKindCC7E4Checks, Cd080AttackHandler) {
    const uint32_t DASH = vs::F_060CD370, HOP = vs::F_060CD3A0, A160 = vs::F_0606C004, A162 = vs::F_0606C068,
                   J163 = vs::F_060CD3D4, J161 = vs::F_060CD412;
    // With 0x80 or 0x40 held the buttons give the jump attacks 163 and 161, also when 0x20 is held
    // as well. No direction or 0x20 alone gives 162 and 160. 0x10, alone or with 0x20, gives
    // nothing, whatever the button.
    const check_case rows[] = {
        {"slot 2: dash facing 0, R0 = 298", 16, 1, 0, 0, 1, 0, 0, {DASH}, 298, 0, 0, 0, 0},
        {"slot 3: dash facing 1, R0 = 302", 16, 0, 0, 0, 0, 1, 0, {DASH}, 302, 1, 0, 0, 0},
        {"slots 2 and 3: only slot 2", 16, 1, 0, 0, 1, 1, 0, {DASH}, 298, 0, 0, 1, 0},
        {"action 23 keeps slots 2, 3; slot 4 hops", 23, 1, 0, 0, 1, 1, 1, {HOP}, 306, 1, 1, 1, 0},
        {"action 23, slots 2, 3 only: the buttons", 23, 1, 0, 0x0001, 1, 1, 0, {A162}, 1, 1, 1, 1, 0},
        {"action 24 keeps slot 4", 24, 1, 0, 0x0004, 0, 0, 1, {A160}, 1, 1, 0, 0, 1},
        {"no direction, button 1: 162", 16, 0, 0x0000, 0x0001, 0, 0, 0, {A162}, 1, 0, 0, 0, 0},
        {"0x20 alone, button 4: 160", 16, 0, 0x0020, 0x0004, 0, 0, 0, {A160}, 1, 0, 0, 0, 0},
        {"0x80, button 1: jump attack 163", 16, 0, 0x0080, 0x0001, 0, 0, 0, {J163}, 1, 0, 0, 0, 0},
        {"0x40, button 4: jump attack 161", 16, 0, 0x0040, 0x0004, 0, 0, 0, {J161}, 1, 0, 0, 0, 0},
        {"0xA0, button 1: 163", 16, 0, 0x00A0, 0x0001, 0, 0, 0, {J163}, 1, 0, 0, 0, 0},
        {"both buttons: button 1 wins", 16, 0, 0x0040, 0x0005, 0, 0, 0, {J163}, 1, 0, 0, 0, 0},
        {"0x10: nothing, R0 = 0", 16, 0, 0x0010, 0x0005, 0, 0, 0, {}, 0, 0, 0, 0, 0},
        {"0x30: nothing, R0 = 0", 16, 0, 0x0030, 0x0001, 0, 0, 0, {}, 0, 0, 0, 0, 0},
        {"0x80, no button: R0 = 0", 16, 0, 0x0080, 0x0002, 0, 0, 0, {}, 0, 0, 0, 0, 0},
        {"no direction, no button: R0 = 0", 16, 0, 0x0000, 0, 0, 0, 0, {}, 0, 0, 0, 0, 0},
    };
    // The upper bound is the entry of this kind's air check.
    for (const check_case &r : rows) run_check(vs::F_060CD228, r, vs::F_060CD228, vs::F_060CD30E);
}

// ---- Kind 060CD080's mode 26

TEST(VsKindCC7E4Checks, Cd080JumpArc) {
    // 128.0 in 16.16. Height grows downward here: a negative speed rises, and landing means going
    // past this value.
    constexpr uint32_t GROUND = 0x00800000;
    const struct {
        const char *name;
        uint8_t facing;
        uint32_t y, vy;
        // The acceleration is added to the speed first and the new speed then moves the height:
        // 0xFFFD0000 + 0x4000 = 0xFFFD4000, or -2.75, and 0x700000 - 0x2C000 = 0x6D4000.
        uint32_t x_after, vy_after, y_after;
        // Landing needs a height greater than the ground: 0x7FC000 + 0x4000 is exactly 0x800000
        // and stays in the air, while 0x7FC000 + 0x5000 = 0x801000 lands. The comparison is
        // signed, or 0xFF014000 would count as past the ground.
        bool lands;
    } rows[] = {
        {"facing 0: x + speed, rising", 0, 0x00700000, 0xFFFD0000, 0x00130000, 0xFFFD4000, 0x006D4000, false},
        {"facing 1: x - speed", 1, 0x00700000, 0xFFFD0000, 0x000D0000, 0xFFFD4000, 0x006D4000, false},
        {"facing 2: x - speed", 2, 0x00700000, 0xFFFD0000, 0x000D0000, 0xFFFD4000, 0x006D4000, false},
        {"y exactly the ground: no landing", 0, 0x007FC000, 0, 0x00130000, 0x4000, GROUND, false},
        {"y past the ground: landing", 0, 0x007FC000, 0x1000, 0x00130000, 0x5000, 0x00801000, true},
        {"far below, negative values signed", 0, 0xFF000000, 0x10000, 0x00130000, 0x14000, 0xFF014000, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606BDB8, spend);
        // Only 0 adds the x speed; both 1 and 2 take it away.
        f.put8(A + act::FACING, r.facing);
        f.put32(A + act::X, 0x00100000);
        f.put32(A + act::VX, 0x00030000);
        f.put32(A + act::HEIGHT, r.y);
        f.put32(A + act::VHEIGHT, r.vy);
        f.put32(A + act::AHEIGHT, 0x4000);
        f.put32(A + act::FLOOR, GROUND);
        f.put32(A + act::DEPTH, 0x1234);
        // A depth speed that must have no effect: the depth is not among the ranges that may
        // change below.
        f.put32(A + act::VDEPTH, 0x10000);
        f.c.r[4] = A;
        f.run(vs::F_060CD4AC);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(r.vy_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(r.y_after));  // the landing puts it down
        if (r.lands) {
            ASSERT_EQ(addrs(f), std::vector<uint32_t>{vs::F_0606BDB8});
            EXPECT_EQ(f.calls[0].r[4], A);
            // Landing is a jump made after the move is stored, so the landing routine sees the new
            // position and returns to the handler's caller.
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        f.expect_ram_only({{A + act::X, A + act::X + 4},
                           {A + act::HEIGHT, A + act::HEIGHT + 4},
                           {A + act::VHEIGHT, A + act::VHEIGHT + 4}});
    }
}

}  // namespace
