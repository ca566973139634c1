// VS.BIN's fighter of types 55 and 57: the dash and attack commands (dash sequences, back-step, attacks
// by the held direction, one with a box request) and the velocity-keeping commands.
#include <gtest/gtest.h>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
// Each command slot takes four bytes here and its done flag is byte 2 of the slot, so slot n has
// its flag at 4n + 2: slot 2 at 10, slot 3 at 14, slot 4 at 18.
constexpr uint32_t DONE2 = act::COMMANDS + 10, DONE3 = act::COMMANDS + 14, DONE4 = act::COMMANDS + 18;

// Holds each routine that the rows expect as a starter, plus the box request routine F_0606F1D8. A
// new expected starter has to be added here too, or it would not be stubbed.
const uint32_t STARTERS[] = {vs::F_060A5F08, vs::F_060A5F6C, vs::F_0606C09A, vs::F_060A603C, vs::F_060A606E,
                             vs::F_060A5FD2, vs::F_060A6104, vs::F_060A60A0, vs::F_060A60D2, vs::F_060A5F3A,
                             vs::F_0606BFD0, vs::F_060A6136, vs::F_0606C1B4, vs::F_0606C1D6, vs::F_0606F1D8};

// d2 to d4 are the done flags before the run and the _after fields those expected afterwards. want
// also decides the expected R0: 1 with a starter, 0 without.
struct row {
    const char *name;
    uint8_t action, d2, d3, d4;
    uint16_t held, pressed;
    uint32_t want;  // 0: nothing started
    uint8_t facing;
    uint8_t d2_after, d3_after, d4_after;
};

// Runs one group over the rows: the starter, R0, the facing and the done flags afterwards.
void run_rows(uint32_t entry, const row *rows, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const row &r = rows[i];
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // The stubs spoil R4, as a real callee may, so a command cannot count on R4 still holding
        // the fighter after its starter returns.
        for (uint32_t s : STARTERS) f.stub(s, [](sh2_ctx &c) { c.r[4] = 0x0600DEADu; });
        f.put8(A + act::ACTION, r.action);
        // 7 is neither of the facings a dash sets, so a 7 found afterwards shows that the command
        // left the facing alone.
        f.put8(A + act::FACING, 7);
        f.put8(A + DONE2, r.d2);
        f.put8(A + DONE3, r.d3);
        f.put8(A + DONE4, r.d4);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        f.c.r[4] = A;
        EXPECT_EQ(f.run(entry), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[0], r.want ? 1u : 0u);
        if (r.want == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            // At least one call, not exactly one, because the side attack with button 0x04 makes
            // its box request after the starter.
            ASSERT_GE(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, r.want);
            EXPECT_EQ(f.calls[0].r[4], A);
        }
        EXPECT_EQ(f.get8(A + act::FACING), r.facing);
        EXPECT_EQ(f.get8(A + DONE2), r.d2_after);
        EXPECT_EQ(f.get8(A + DONE3), r.d3_after);
        EXPECT_EQ(f.get8(A + DONE4), r.d4_after);
    }
}

TEST(VsKind55Dash, DashAndAttackCommands) {
    // The slots come before the buttons, and slot 2 before slot 3; only the flag of the slot taken
    // is cleared. Action 23 shuts out slots 2 and 3 but not 4, action 24 the reverse. The
    // direction is bits 0x10 to 0x80 of the held word, so 0x0100 still counts as no direction.
    // Button 0x01 wins over 0x04: pressed 0x05 with no direction gives F_060A606E.
    const row rows[] = {
        {"slot 2 dashes facing 0", 16, 1, 0, 0, 0, 0, vs::F_060A5F08, 0, 0, 0, 0},
        {"slots 2 and 3: slot 2, 3 kept", 16, 1, 1, 0, 0, 0, vs::F_060A5F08, 0, 0, 1, 0},
        {"slot 3 dashes facing 1", 16, 0, 1, 0, 0, 0, vs::F_060A5F08, 1, 0, 0, 0},
        {"done flag 2 is not 1", 16, 2, 0, 0, 0, 0, 0, 7, 2, 0, 0},
        {"action 23 skips the dashes, not the back step", 23, 1, 1, 1, 0, 0x01, vs::F_060A5F6C, 7, 1, 1, 0},
        {"action 23 skips the dashes", 23, 1, 1, 0, 0, 0x01, vs::F_060A606E, 7, 1, 1, 0},
        {"slot 4 steps back", 16, 0, 0, 1, 0, 0x01, vs::F_060A5F6C, 7, 0, 0, 0},
        {"action 24 dashes", 24, 1, 0, 1, 0, 0, vs::F_060A5F08, 0, 0, 0, 1},
        {"action 24 skips slot 4", 24, 0, 0, 1, 0, 0x04, vs::F_060A5FD2, 7, 0, 0, 1},
        {"no direction 0x01 before 0x04", 16, 0, 0, 0, 0, 0x05, vs::F_060A606E, 7, 0, 0, 0},
        {"no direction 0x04", 16, 0, 0, 0, 0x0100, 0x04, vs::F_060A5FD2, 7, 0, 0, 0},
        {"no direction no press", 16, 0, 0, 0, 0, 0x02, 0, 7, 0, 0, 0},
        {"side 0x80 button 0x01", 16, 0, 0, 0, 0x80, 0x01, vs::F_0606C09A, 7, 0, 0, 0},
        {"side 0x40 button 0x04", 16, 0, 0, 0, 0x40, 0x04, vs::F_060A603C, 7, 0, 0, 0},
        {"side, no press", 16, 0, 0, 0, 0x40, 0, 0, 7, 0, 0, 0},
        {"both sides start nothing", 16, 0, 0, 0, 0xC0, 0x05, 0, 7, 0, 0, 0},
        {"up starts nothing", 16, 0, 0, 0, 0x10, 0x05, 0, 7, 0, 0, 0},
        {"down alone 0x01", 16, 0, 0, 0, 0x20, 0x01, vs::F_060A6104, 7, 0, 0, 0},
        {"down alone 0x04", 16, 0, 0, 0, 0x20, 0x04, vs::F_060A60A0, 7, 0, 0, 0},
        {"down alone no press", 16, 0, 0, 0, 0x20, 0, 0, 7, 0, 0, 0},
        {"up and down 0x01", 16, 0, 0, 0, 0x30, 0x01, vs::F_060A6104, 7, 0, 0, 0},
        {"up and down 0x04", 16, 0, 0, 0, 0x30, 0x04, vs::F_060A60D2, 7, 0, 0, 0},
        {"down and side 0x04", 16, 0, 0, 0, 0xA0, 0x04, vs::F_060A60D2, 7, 0, 0, 0},
    };
    run_rows(vs::F_060A823C, rows, sizeof rows / sizeof rows[0]);
}

// The box request follows the 0x04 attack with one side, after its starter: the record's fields and
// the call with R4 = the fighter, R5 = the record; no other attack makes one.
TEST(VsKind55Dash, BoxRequestAfterTheSideAttack) {
    guest_fixture f(&vs_module);
    for (uint32_t s : STARTERS) f.stub(s);
    // The fill makes untouched bytes visible: the long at +0 and the word at +24 must still read
    // 0xEE in every byte.
    f.fill(vs::BOX_REQUEST, vs::BOX_REQUEST + 28, 0xEE);
    f.put16(A + act::HELD, 0x80);
    f.put16(A + act::PRESSED, 0x04);
    f.c.r[4] = A;
    f.run(vs::F_060A823C);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0].addr, vs::F_060A603C);
    EXPECT_EQ(f.calls[1].addr, vs::F_0606F1D8);
    EXPECT_EQ(f.calls[1].r[4], A);
    EXPECT_EQ(f.calls[1].r[5], vs::BOX_REQUEST);
    // A return address inside the command shows an ordinary call rather than a tail jump, so
    // control comes back to the command after the request.
    EXPECT_EQ(f.calls[1].pr, 0x060A836Au);
    EXPECT_EQ(f.get32(vs::BOX_REQUEST), 0xEEEEEEEEu);
    EXPECT_EQ(f.get8(vs::BOX_REQUEST + 4), 184u);
    EXPECT_EQ(f.get8(vs::BOX_REQUEST + 5), 28u);
    // Nine words from +6 to +22, right behind the bytes at +4 and +5. 0xFFC0 is -64 as a signed
    // word.
    const uint16_t words[] = {16, 0xFFC0, 0, 48, 32, 32, 16, 0xFFC0, 0};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.get16(vs::BOX_REQUEST + 6 + 2 * i), words[i]);
    }
    EXPECT_EQ(f.get16(vs::BOX_REQUEST + 24), 0xEEEEu);
    f.expect_ram_only({{vs::BOX_REQUEST + 4, vs::BOX_REQUEST + 24}});
}

TEST(VsKind55Dash, VelocityKeepingCommands) {
    // The order is slots 2 and 3, then held bit 0x02, then button 0x01, then 0x04. The first row
    // holds 0x02 and presses 0x01 yet still dashes. Down matters only for 0x04, where it picks
    // F_0606C1D6 instead of F_0606C1B4.
    const row rows[] = {
        {"slot 2 facing 0", 16, 1, 1, 0, 0x02, 0x01, vs::F_060A5F3A, 0, 0, 1, 0},
        {"slot 3 facing 1", 16, 0, 1, 0, 0, 0, vs::F_060A5F3A, 1, 0, 0, 0},
        {"action 23 skips the dashes", 23, 1, 1, 0, 0x02, 0, vs::F_0606BFD0, 7, 1, 1, 0},
        {"slot 4 is not read", 16, 0, 0, 1, 0, 0, 0, 7, 0, 0, 1},
        {"guard before the buttons", 16, 0, 0, 0, 0x02, 0x05, vs::F_0606BFD0, 7, 0, 0, 0},
        {"0x01 with down", 16, 0, 0, 0, 0x20, 0x05, vs::F_060A6136, 7, 0, 0, 0},
        {"0x01 without down", 16, 0, 0, 0, 0, 0x01, vs::F_060A6136, 7, 0, 0, 0},
        {"0x04 with down", 16, 0, 0, 0, 0x20, 0x04, vs::F_0606C1D6, 7, 0, 0, 0},
        {"0x04 without down", 16, 0, 0, 0, 0x80, 0x04, vs::F_0606C1B4, 7, 0, 0, 0},
        {"nothing", 16, 0, 0, 0, 0x20, 0x02, 0, 7, 0, 0, 0},
    };
    run_rows(vs::F_060A83C2, rows, sizeof rows / sizeof rows[0]);
}

// The inner entries of the dash and attack commands inside their frame (the direction word as the
// local, the caller's registers pushed): each picks by the registers as found and returns through the
// shared end.
TEST(VsKind55Dash, InnerEntries) {
    // The registers stand for work done before the entry. At F_060A82B8 and F_060A82BC, R4 is the
    // mask for the pressed word; from F_060A8328 on, R4 and R5 hold the results for buttons 0x04
    // and 0x01, which is why pressed is 0 there. R6 is the held word's down bit, and T set means
    // down alone.
    struct irow {
        const char *name;
        uint32_t entry;
        uint32_t r0, r4, r5, r6, r12;
        bool t;
        uint16_t pressed;
        uint32_t want;
    } rows[] = {
        {"82B8 no direction 0x04", vs::F_060A82B8, 0, 4, 0, 0, 0x10000, false, 0x04, vs::F_060A5FD2},
        {"82B8 mask from R4", vs::F_060A82B8, 0, 0, 0, 0, 0, false, 0x04, 0},
        {"82BC with R0 as found", vs::F_060A82BC, act::PRESSED, 4, 0, 0, 0x80, false, 0x01, vs::F_0606C09A},
        {"8328 button 0x04", vs::F_060A8328, 0, 4, 0, 0, 0x40, false, 0, vs::F_060A603C},
        {"8328 none, down alone", vs::F_060A8328, 0, 0, 1, 0, 0x20, false, 0, vs::F_060A6104},
        {"8372 T set 0x04", vs::F_060A8372, 0, 4, 0, 0, 0, true, 0, vs::F_060A60A0},
        {"8372 T clear, down held", vs::F_060A8372, 0, 4, 0, 0x20, 0, false, 0, vs::F_060A60D2},
        {"8396 no down", vs::F_060A8396, 0, 4, 1, 0, 0, false, 0, 0},
        {"8396 down 0x01", vs::F_060A8396, 0, 4, 1, 0x20, 0, false, 0, vs::F_060A6104},
    };
    for (const irow &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t s : STARTERS) f.stub(s);
        f.put16(A + act::PRESSED, r.pressed);
        // Pushed in the order the shared end undoes in reverse: R14's value first, R11's fourth
        // and the return address last. Another order would restore the wrong registers or return
        // to the wrong place.
        for (uint32_t v : {0x06075000u, 0x06075004u, 0x06075008u, 0x0607500Cu, 0x06071234u}) f.push_arg(v);
        f.push_arg(0);  // the direction word's local
        f.c.r[14] = A;
        f.c.r[13] = 0;
        // 32 is 0x20, the down bit; the code that would load it lies before these entries, so the
        // test has to supply it.
        f.c.r[11] = 32;
        f.c.r[0] = r.r0;
        f.c.r[4] = r.r4;
        f.c.r[5] = r.r5;
        f.c.r[6] = r.r6;
        f.c.r[12] = r.r12;
        f.c.t = r.t;
        // The routine must return to the address in the hand-built frame, which also proves that
        // the local was dropped before the registers were popped.
        EXPECT_EQ(f.run_raw(r.entry), 0x06071234u);
        EXPECT_EQ(f.c.r[14], 0x06075000u);
        EXPECT_EQ(f.c.r[11], 0x0607500Cu);
        EXPECT_EQ(f.c.r[0], r.want ? 1u : 0u);
        if (r.want == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            ASSERT_GE(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, r.want);
            EXPECT_EQ(f.calls[0].r[4], A);
        }
    }
}

}  // namespace
