// The fighter kind of 060B9B64 at TVS.BIN's addresses: its set-up, starters (the two gauge moves), command
// routine, choosers (the guard, the dashes, the box of the forward attack, the sequence moves), input
// dispatcher, action runner, reaction step (184 entered in place) and its motion modes 26 to 29 (the
// projectiles, the effects and the ends by the gauge). Callees are stubbed at TVS.BIN's addresses.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

// Two scratch records 0x400 bytes apart: A is the fighter that goes into R4, B is the block the
// stubbed allocator hands out. The tests fill 512 bytes at A and 320 at B, so neither fill reaches
// the other record.
constexpr uint32_t A = GT_SCRATCH, B = GT_SCRATCH + 0x400;
// Fixed guest blocks that the code fills before passing their address on: REQ goes to the effect
// routines in R4, BOX to 0x0606F5B0 in R5. The tests read them at these addresses, so both must
// match the module.
constexpr uint32_t REQ = 0x060E2324, BOX = 0x060E2390;
// Callees that take the fighter in R4. SPEND also takes the cost in R5 and answers in R0, where a
// nonzero value means the move is refused.
constexpr uint32_t RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, KEEP = 0x0606DAFE, FACE = 0x0606DB3E,
                   SPEND = 0x0606E8F8;
constexpr uint32_t STAND = 0x0606BED0, CROUCH = 0x0606BF06, EXHAUSTED = 0x0606D9BC;
// These entries play two parts: each chooser test runs one of them for real, while the dispatcher
// and runner tests stub them to watch the order of calls.
constexpr uint32_t BASIC = 0x060BA418, GROUND = 0x060BA58E, AIR = 0x060BA6D4, SEQ = 0x060BA732,
                   INPUT = 0x060BA836;
// Listed in call order. expect_alloc pairs entry k with its own offset k inside B, so reordering
// this list breaks the pairing.
constexpr uint32_t SETUPS[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

// Returns the called addresses in call order, so comparing the whole list also proves that nothing
// else was called. Calls to k0::F_06012336 are dropped for every test, and a test can name further
// addresses to drop.
std::vector<uint32_t> addrs(const guest_fixture &f, std::vector<uint32_t> skip = {}) {
    skip.push_back(k0::F_06012336);
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) {
        bool keep = true;
        for (uint32_t s : skip) keep = keep && c.addr != s;
        if (keep) v.push_back(c.addr);
    }
    return v;
}

TEST(TvsKindB9b64, SetUp) {
    guest_fixture f(&tvs_module);
    // A nonzero pattern makes each write show. Over cleared memory, a stray write of zero would
    // pass unnoticed.
    f.fill(A, A + 512, 0x33);
    f.c.r[4] = A;
    f.run(0x060B9B64);
    EXPECT_EQ(f.get32(A + 208), 0x060D8DB8u);
    EXPECT_EQ(f.get16(A + 164), 0x0100u);
    // The ranges exclude their end address: 164 to 166 is one 16-bit word and 208 to 212 one
    // 32-bit word. The set-up must leave the rest of the record as it was.
    f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
}

// The starters: the gauge spend first (a refusal changes nothing), the momentum, restart and clear, then
// action, mode, posture and the starter's own words.
TEST(TvsKindB9b64, Starters) {
    struct w {
        // One expected field: its offset from A, its width in bytes (4 reads 32 bits, any other
        // value reads 16) and the value after the run.
        uint32_t off, width, value;
    };
    // Each row is one starter entry with the fields it must leave behind. The cost rows pin the
    // rounding of +244 / 16: 0x0150 is 336 and gives 21 (0x15), while -17 gives -1 (0xFFFFFFFF).
    // An arithmetic right shift would give -2 there, so the division has to truncate toward zero.
    struct {
        const char *name;
        uint32_t entry;
        int16_t w244;
        uint32_t refuse;
        std::vector<uint32_t> calls;
        uint32_t cost;
        uint8_t action, mode, posture;
        std::vector<w> words;
    } rows[] = {
        {"dash", 0x060B9B72, 0, 0, {RESTART, CLEAR}, 0, 23, 19, 0, {{136, 4, 0x00050000}, {212, 4, 0}}},
        {"back hop",
         0x060B9BA4,
         0,
         0,
         {RESTART, CLEAR},
         0,
         24,
         21,
         0,
         {{136, 4, 0xFFFC0000}, {140, 4, 0xFFFD0000}, {152, 4, 0x4000}}},
        {"crouching throw", 0x060B9BDE, 0, 0, {KEEP, RESTART, CLEAR, FACE}, 0, 168, 26, 1, {}},
        {"dash 216", 0x060B9C44, 0, 0, {RESTART, CLEAR}, 0, 216, 27, 0, {{136, 4, 0x00080000}, {212, 4, 0}}},
        {"dash 217", 0x060B9C76, 0, 0, {RESTART, CLEAR}, 0, 217, 27, 0, {{136, 4, 0x00080000}, {212, 4, 0}}},
        {"large projectile, +244 / 16",
         0x060B9CE0,
         0x0150,
         0,
         {SPEND, RESTART, CLEAR},
         0x15,
         220,
         28,
         0,
         {{212, 4, 0}}},
        {"large projectile, negative +244 toward 0",
         0x060B9CE0,
         -17,
         0,
         {SPEND, RESTART, CLEAR},
         0xFFFFFFFF,
         220,
         28,
         0,
         {{212, 4, 0}}},
        {"stream for 64",
         0x060B9D2C,
         0,
         0,
         {SPEND, RESTART, CLEAR},
         64,
         219,
         29,
         0,
         {{212, 4, 0}, {180, 2, 0}}},
        {"stream refused", 0x060B9D2C, 0, 0x0101, {SPEND}, 64, 0x55, 0x55, 0x55, {{212, 4, 0x55555555}}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // The 0x55 pattern is what the refused row expects to find again in action, mode, posture
        // and +212, which proves that the starter left before writing any of them.
        f.fill(A, A + 512, 0x55);
        for (uint32_t a : {KEEP, RESTART, CLEAR, FACE}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        uint32_t cost = 0;
        // The stub keeps the requested cost and answers with the row's refusal. Starters that
        // never spend leave cost at 0, which is also what their rows expect, so the comparison
        // after the run holds for every row.
        f.stub(SPEND, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            cost = c.r[5];
            c.r[0] = r.refuse;
        });
        // This has to come after the fill, which would otherwise overwrite the gauge word with
        // 0x5555.
        f.put16(A + 244, (uint16_t)r.w244);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(gt_hex(cost), gt_hex(r.cost));
        EXPECT_EQ(f.get8(A + 86), r.action);
        EXPECT_EQ(f.get8(A + 263), r.mode);
        EXPECT_EQ(f.get8(A + 272), r.posture);
        for (const w &x : r.words)
            EXPECT_EQ(gt_hex(x.width == 4 ? f.get32(A + x.off) : f.get16(A + x.off)), gt_hex(x.value))
                << x.off;
    }
}

// The routine makes one call to 0x0606E33E and then registers four command tables under slots 8 to
// 11. These are the slots the sequence-move chooser later reads at +290 + 4 x slot, so slot 8 has
// its done byte at +322 and slot 11 at +334.
TEST(TvsKindB9b64, CommandRoutine) {
    guest_fixture f(&tvs_module);
    f.stub(0x0606E33E);
    f.stub(0x06069430);
    f.c.r[4] = A;
    f.run(0x060BA38E);
    // A fatal check, because the lines below index f.calls up to entry 4 and would read past its
    // end if fewer calls were recorded.
    ASSERT_EQ(f.calls.size(), 5u);
    EXPECT_EQ(f.calls[0].addr, 0x0606E33Eu);
    const std::pair<uint32_t, uint32_t> want[] = {
        {0x060D7BBC, 8}, {0x060D7C58, 9}, {0x060D7E02, 10}, {0x060D7E1A, 11}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.calls[1 + i].addr, 0x06069430u);
        EXPECT_EQ(f.calls[1 + i].r[4], A);
        EXPECT_EQ(gt_hex(f.calls[1 + i].r[5]), gt_hex(want[i].first));
        EXPECT_EQ(f.calls[1 + i].r[6], want[i].second);
    }
}

// The ground-movement chooser: the depth-line buttons first, then the guard, which blocks every later
// rule; without it the movement rules.
TEST(TvsKindB9b64, GroundMovement) {
    // Each row sets action, posture, facing and held buttons, and names the one routine that must
    // be called, or 0 for none. Several rows hold more than one button to prove priority: 0x0802
    // carries both the depth button 0x0800 and the guard bit 0x0002, and the depth routine wins.
    struct {
        const char *name;
        uint8_t action, posture, facing;
        uint16_t held;
        uint32_t to;
        uint8_t facing_after;
    } rows[] = {
        {"depth buttons before the guard", 16, 0, 0, 0x0802, 0x0606D72C, 0},
        {"guard with up", 16, 0, 0, 0x0012, 0x0606C2F0, 0},
        {"guard with down", 16, 0, 0, 0x0022, 0x0606C34C, 0},
        {"guard blocks the turn", 16, 0, 0, 0x0042, 0x0606C294, 0},
        {"jump", 16, 0, 0, 0x0010, 0x0606C01E, 0},
        {"turn while standing", 16, 0, 1, 0x0080, 0x0606BF7C, 0},
        {"turn while crouching", 18, 1, 0, 0x0060, 0x0606BFC4, 1},
        {"crouch", 22, 0, 0, 0x0020, 0x0606BF2C, 0},
        {"stand up", 18, 1, 0, 0x0000, 0x0606BF54, 0},
        {"no stand-up in action 21", 21, 1, 0, 0x0000, 0, 0},
        {"walk", 16, 0, 0, 0x0080, 0x0606BFEC, 0},
        {"stop walking", 22, 0, 0, 0x0000, STAND, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x0606D72Cu, 0x0606C2F0u, 0x0606C34Cu, 0x0606C294u, 0x0606C01Eu, 0x0606BF7Cu,
                           0x0606BFC4u, 0x0606BF2Cu, 0x0606BF54u, 0x0606BFECu, STAND})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.put8(A + 86, r.action);
        f.put8(A + 272, r.posture);
        f.put8(A + 187, r.facing);
        f.put16(A + 418, r.held);
        f.c.r[4] = A;
        f.run(BASIC);
        // Comparing the full list shows that the chooser stops after its first match, since a
        // second routine from a later rule would make the list longer.
        EXPECT_EQ(addrs(f), r.to ? std::vector<uint32_t>{r.to} : std::vector<uint32_t>{});
        // Only the two turning rows expect a change, and the chooser must write it itself because
        // the turn routines are stubbed. Standing, held 0x0080 takes facing 1 to 0; crouching,
        // held 0x0060 takes facing 0 to 1.
        EXPECT_EQ(f.get8(A + 187), r.facing_after);
    }
}

// The ground-attack chooser: the dash slots 2 and 3 outside action 23, slot 4 outside action 24, then a
// new 0x0004 by the held directions (the forward or back one registers its box), down with another
// direction; 0x0001 starts nothing.
TEST(TvsKindB9b64, GroundAttacks) {
    // s2, s3 and s4 are the done bytes of slots 2 to 4 at +298, +302 and +306, which is +290 + 4 x
    // slot. The after values show that a start clears only the slot it used: with all three set,
    // slot 2 is cleared and 3 and 4 stay at 1.
    struct {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        int facing;  // -1: untouched
        uint8_t s2_after, s3_after, s4_after;
    } rows[] = {
        {"slots 2 and 3: slot 2", 16, 1, 1, 1, 0, 0, {0x060B9B72}, 0, 0, 1, 1},
        {"slot 3", 16, 0, 1, 0, 0, 0, {0x060B9B72}, 1, 0, 0, 0},
        {"action 23: slot 4", 23, 1, 1, 1, 0, 0, {0x060B9BA4}, -1, 1, 1, 0},
        {"action 24: the buttons", 24, 0, 0, 1, 0, 0x0004, {0x0606C3DC}, -1, 0, 0, 1},
        {"back with its box", 16, 0, 0, 0, 0x0040, 0x0004, {0x0606C40E, 0x0606F5B0}, -1, 0, 0, 0},
        {"down alone", 16, 0, 0, 0, 0x0020, 0x0004, {0x060B9BDE}, -1, 0, 0, 0},
        {"down and forward", 16, 0, 0, 0, 0x00A0, 0x0004, {0x060B9BDE}, -1, 0, 0, 0},
        {"0x0001 starts nothing", 16, 0, 0, 0, 0x0020, 0x0001, {}, -1, 0, 0, 0},
        {"up and forward", 16, 0, 0, 0, 0x0090, 0x0004, {}, -1, 0, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x060B9B72, 0x060B9BA4, 0x0606C3DC, 0x0606C40E, 0x060B9BDE})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        std::vector<uint8_t> box;
        // The box is copied while the call is running, so the test sees what the callee receives
        // even if the block is reused later. Copying starts at byte 4, so the first four bytes are
        // not checked.
        f.stub(0x0606F5B0, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.r[5], BOX);
            for (uint32_t i = 4; i < 24; ++i) box.push_back((uint8_t)rd8(BOX + i));
        });
        // 7 is neither of the two facing values, so a row with facing -1 can tell an untouched
        // byte from one rewritten with 0 or 1. Slot 2 must write 0 and slot 3 must write 1 before
        // the shared dash entry 0x060B9B72 is called.
        f.put8(A + 187, 7);
        f.put8(A + 86, r.action);
        f.put8(A + 298, r.s2);
        f.put8(A + 302, r.s3);
        f.put8(A + 306, r.s4);
        f.put16(A + 418, r.held);
        f.put16(A + 420, r.pressed);
        f.c.r[4] = A;
        f.run(GROUND);
        EXPECT_EQ(addrs(f), r.calls);
        // Only the low byte of R0 is the answer: 1 when a move was started, 0 when none was. The
        // dispatcher uses it to decide whether to go on to the next chooser.
        EXPECT_EQ(f.c.r[0] & 0xFF, r.calls.empty() ? 0u : 1u);
        EXPECT_EQ(f.get8(A + 187), r.facing < 0 ? 7u : (uint32_t)r.facing);
        EXPECT_EQ(f.get8(A + 298), r.s2_after);
        EXPECT_EQ(f.get8(A + 302), r.s3_after);
        EXPECT_EQ(f.get8(A + 306), r.s4_after);
        // Only the back attack makes two calls, its starter and then the box registration, so the
        // size of the list picks out the row with a box to compare.
        if (r.calls.size() == 2) {
            const std::vector<uint8_t> want = {184, 26, 0, 8, 0xFF, 0xF8, 0, 0, 0, 32,
                                               0,   8,  0, 8, 0,    32,   0, 0, 0, 0};
            EXPECT_EQ(box, want);
        }
    }
}

// The same new button 0x0004 leads to different starters by what is held: 0x0002 picks 0x0606C3A8
// and 0x0020 picks 0x0606C58C. A new 0x0001 starts nothing and must return 0.
TEST(TvsKindB9b64, AirChooser) {
    struct {
        uint16_t held, pressed;
        uint32_t start;
    } rows[] = {{0x0002, 0x0004, 0x0606C3A8}, {0x0020, 0x0004, 0x0606C58C}, {0x0000, 0x0001, 0}};
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.held) + " " + gt_hex(r.pressed));
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x0606C3A8, 0x0606C58C}) f.stub(a);
        f.put16(A + 418, r.held);
        f.put16(A + 420, r.pressed);
        f.c.r[4] = A;
        f.run(AIR);
        EXPECT_EQ(addrs(f), r.start ? std::vector<uint32_t>{r.start} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0] & 0xFF, r.start ? 1u : 0u);
    }
}

// The sequence-move chooser by the changed word: slot 1, then 0x0001 before 0x0004 with slots 10 and 11
// (facing 0 and 1), then 0x1000 with slot 9 before slot 8; the used slot is cleared and R0 = 1 also when
// the gauge starter refuses.
TEST(TvsKindB9b64, SequenceMoves) {
    // Rows set two or three done bytes at once to prove priority. With slots 10 and 11 done and
    // both buttons in 0x0005, slot 10 starts its move and only its byte is cleared; slot 11 keeps
    // its 1. The first row has no button in the changed word, so slot 1 needs none.
    struct {
        const char *name;
        uint16_t changed;
        std::vector<std::pair<uint32_t, uint8_t>> done;  // slot, done byte
        uint32_t start;
        int facing;
        uint32_t cleared;  // the slot cleared (0: none)
    } rows[] = {
        {"slot 1", 0x0000, {{1, 1}, {10, 1}}, 0x0606DA2E, -1, 1},
        {"0x0001 before 0x0004, slot 10", 0x0005, {{10, 1}, {11, 1}}, 0x060B9C44, 0, 10},
        {"0x0004 with slot 11", 0x0004, {{11, 1}}, 0x060B9C76, 1, 11},
        {"0x0001 and 0x0004 without their slots", 0x0005, {{11, 0}, {10, 0}, {9, 1}}, 0, -1, 0},
        {"0x1000: slot 9 before slot 8", 0x1000, {{9, 1}, {8, 1}}, 0x060B9CE0, -1, 9},
        {"0x1000: slot 8, refused", 0x1000, {{8, 1}}, 0x060B9D2C, -1, 8},
        {"slot 10 without its button", 0x1000, {{10, 1}}, 0, -1, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x0606DA2E, 0x060B9C44, 0x060B9C76, 0x060B9CE0})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        // The starter reports failure, yet the row still expects R0 = 1 and slot 8 cleared. The
        // chooser ignores the starter's answer, so a refused command is used up and does not try
        // again on the next run.
        f.stub_ret(0x060B9D2C, 1);  // the stream's refusal for want of gauge
        f.put8(A + 187, 7);
        f.put16(A + 422, r.changed);
        for (const auto &d : r.done) f.put8(A + 290 + 4 * d.first, d.second);
        f.c.r[4] = A;
        f.run(SEQ);
        EXPECT_EQ(addrs(f), r.start ? std::vector<uint32_t>{r.start} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0] & 0xFF, r.start ? 1u : 0u);
        EXPECT_EQ(f.get8(A + 187), r.facing < 0 ? 7u : (uint32_t)r.facing);
        // Each slot set up by the row is checked again: the one used must read 0 and the others
        // must keep their value, including those whose done byte was 0 from the start.
        for (const auto &d : r.done)
            EXPECT_EQ(f.get8(A + 290 + 4 * d.first), d.first == r.cleared ? 0u : d.second) << d.first;
    }
}

// The input dispatcher: no idle move; the choosers of the flags in the order 0x01, 0x04, 0x02, 0x08.
TEST(TvsKindB9b64, InputDispatcher) {
    // The call order, which differs from the bit order: SEQ belongs to flag 0x04 and runs before
    // GROUND with flag 0x02. result[i] in the rows follows this same order.
    const uint32_t order[] = {BASIC, SEQ, GROUND, AIR};
    // In the first row BASIC returns 1 and the other choosers still run, so its answer does not
    // end the chain. In the second GROUND returns 1 and AIR is skipped although flag 0x08 is set.
    // Flag 0x10 in the third row calls nothing.
    struct {
        const char *name;
        uint8_t flags, reaction;
        uint32_t result[4];
        std::vector<uint32_t> calls;
    } rows[] = {
        {"walking: all four, no draw", 0x0F, 0, {1, 0, 0, 0}, {BASIC, SEQ, GROUND, AIR}},
        {"ground attack stops", 0x0E, 0, {0, 0, 1, 0}, {SEQ, GROUND}},
        {"air only", 0x18, 0, {0, 0, 0, 0}, {AIR}},
        {"a reaction: nothing", 0x0F, 1, {0, 0, 0, 0}, {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // i is captured by value because it changes as the loop goes on; by reference, the stubs
        // would not keep their own index. r may be a reference since it outlives the fixture.
        for (int i = 0; i < 4; ++i) f.stub(order[i], [&r, i](sh2_ctx &c) { c.r[0] = r.result[i]; });
        // A random value is on offer, so the zero draws expected at the end mean that the
        // dispatcher never asked for one.
        f.random_script({0});
        f.put8(A + 86, 22);
        f.put8(A + 273, r.flags);
        f.put8(A + 275, r.reaction);
        f.c.r[4] = A;
        f.run(INPUT);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.draws(), 0);
    }
}

// Modes 26 to 29 go to this kind's own routines and mode 21 falls through to the common runner
// 0x0606A90C. A set byte at +274 makes the runner call the input dispatcher after the motion,
// within the same run.
TEST(TvsKindB9b64, ActionRunner) {
    struct {
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
    } rows[] = {{26, 0, {0x060B9D6A}},
                {27, 0, {0x060B9EE8}},
                {28, 0, {0x060B9FE0}},
                {29, 1, {0x060BA22E, INPUT}},
                {21, 0, {0x0606A90C}}};
    for (const auto &r : rows) {
        SCOPED_TRACE(int(r.mode));
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x060B9D6Au, 0x060B9EE8u, 0x060B9FE0u, 0x060BA22Eu, 0x0606A90Cu, INPUT})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.put8(A + 263, r.mode);
        f.put8(A + 274, r.rerun);
        f.c.r[4] = A;
        f.run(0x060BA8A2);
        EXPECT_EQ(addrs(f), r.calls);
        // The request is used up: the row that sets +274 to 1 must find it back at 0, or the
        // dispatcher would be entered again on the next run.
        EXPECT_EQ(f.get8(A + 274), 0u);
    }
}

// The reaction step: the recovery, then reaction 184 entered in place (no common dispatch), any other
// through the common dispatch; +250 and +252 are not touched.
TEST(TvsKindB9b64, ReactionStep) {
    // The reaction byte decides the path, and the current action decides whether recovery runs
    // first: action 96 calls 0x0606C614 before reaction 184 is entered, action 16 does not.
    struct {
        const char *name;
        uint8_t action, reaction;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"184 in place", 16, 184, {RESTART, CLEAR}},
        {"recovery, then 184", 96, 184, {0x0606C614, RESTART, CLEAR}},
        {"185 to the dispatch", 16, 185, {0x0606AA10}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x0606C614u, RESTART, CLEAR, 0x0606AA10u})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        // The 0x44 pattern gives the untouched words +250 and +252 their expected 0x4444, and it
        // makes the zeros expected at +272 and +212 proof of real writes.
        f.fill(A, A + 512, 0x44);
        f.put8(A + 86, r.action);
        f.put8(A + 275, r.reaction);
        f.put32(A + 148, 0xFFFFFFFF);
        f.put16(A + 420, 0x0004);
        f.put32(A + 120, 0x00C00000);
        f.c.r[4] = A;
        f.run(0x060BA900);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.get16(A + 250), 0x4444u);
        EXPECT_EQ(f.get16(A + 252), 0x4444u);
        if (r.reaction == 184) {
            EXPECT_EQ(f.get8(A + 86), 184u);
            EXPECT_EQ(f.get8(A + 263), 2u);
            // +128 must take the value placed at +120 above, so entering reaction 184 puts the
            // fighter at that height.
            EXPECT_EQ(f.get32(A + 128), 0x00C00000u);
            EXPECT_EQ(f.get8(A + 272), 0u);
            EXPECT_EQ(f.get32(A + 212), 0u);
        } else {
            // The common dispatch is stubbed, so an unchanged action shows that the step itself
            // writes nothing there for other reactions.
            EXPECT_EQ(f.get8(A + 86), r.action);
        }
    }
}

// ---- Motion modes.

constexpr uint32_t X0 = 0x00640000, Y0 = 0x00A00000, Z0 = 0x00140000;

// The fighter at X0/Y0/Z0 with its scale words, attribute byte +268, +174 = 40, +259 = 5, +261 = 2.
void put_fighter(guest_fixture &f, uint8_t facing, uint16_t scale, uint16_t scale_x, uint8_t power) {
    // Positions are 16.16 fixed point: x 100.0, y 160.0 and z 20.0. The scale words use 0x0100 for
    // 1.0. The helper also loads R4, so a test can run a mode right after setting its own fields.
    f.put32(A + 124, X0);
    f.put32(A + 128, Y0);
    f.put32(A + 132, Z0);
    f.put8(A + 187, facing);
    f.put16(A + 164, scale);
    f.put16(A + 166, scale_x);
    f.put16(A + 174, 40);
    f.put8(A + 259, 5);
    f.put8(A + 261, 2);
    f.put8(A + 268, power);
    f.c.r[4] = A;
}
// The allocator: 3 records for 320 bytes, then B (or 0 when `none`); the set-up calls recorded.
void stub_alloc(guest_fixture &f, bool none) {
    // Only a request for 320 bytes is answered with 3. Any other size yields 99, which then shows
    // up as a wrong record count in expect_alloc.
    f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 320 ? 3 : 99; });
    // A result of 0 means that no run of records is free, and the mode must then leave the
    // projectile out.
    f.stub(k0::F_06009478, [none](sh2_ctx &c) { c.r[0] = none ? 0 : B; });
    for (uint32_t a : SETUPS) f.stub(a);
    // The block set-ups are stubbed and write nothing, so a field of B that does not read 0x77 was
    // written by the mode itself. This gives the expected zeros, such as +136, their meaning.
    f.fill(B, B + 320, 0x77);
}
// The allocation: records 176 to 527, 3 of them, the handler, then the five block set-ups of B.
void expect_alloc(const guest_fixture &f, uint32_t handler) {
    size_t i = 0;
    while (i < f.calls.size() && f.calls[i].addr != k0::F_06009478) ++i;
    // Guards the indexing below, since the five set-up calls must follow the allocation. The
    // assertion leaves only this helper, so the calling test still goes on to its own checks.
    ASSERT_LT(i + 5, f.calls.size());
    EXPECT_EQ(f.calls[i].r[4], 176u);
    EXPECT_EQ(f.calls[i].r[5], 528u);
    EXPECT_EQ(f.calls[i].r[6], 3u);
    EXPECT_EQ(gt_hex(f.calls[i].r[7]), gt_hex(handler));
    const uint32_t off[] = {0, 76, 100, 120, 196};
    // The set-ups must come directly after the allocation, in this order and with nothing between
    // them, each on its own part of B.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(f.calls[i + 1 + k].addr, SETUPS[k]);
        EXPECT_EQ(gt_hex(f.calls[i + 1 + k].r[4]), gt_hex(B + off[k]));
    }
}
int count(const guest_fixture &f, uint32_t addr) {
    int n = 0;
    for (const call_rec &c : f.calls) n += c.addr == addr;
    return n;
}

// Mode 26: the throw on the first tick of frame 2 (the projectile 64.0 times the horizontal scale ahead,
// the effects 64.0 times the scale ahead, four of them, sound 21), also when no run is free; the end
// crouching.
TEST(TvsKindB9b64, Mode26) {
    // The last row has the end flag set on frame 2, tick 0, where a throw would otherwise be due.
    // It expects no throw, so the end is tested first.
    struct {
        const char *name;
        uint8_t end, frame;
        uint16_t timer;
        bool none;
        uint8_t facing;
        bool throws;
    } rows[] = {
        {"frame 2, tick 0, facing 0", 0, 2, 0, false, 0, true},
        {"facing 1", 0, 2, 0, false, 1, true},
        {"no free run", 0, 2, 0, true, 0, true},
        {"frame 2, tick 1", 0, 2, 1, false, 0, false},
        {"frame 3", 0, 3, 0, false, 0, false},
        {"the end", 1, 2, 0, false, 0, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_alloc(f, r.none);
        f.stub(0x060798BC, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], REQ); });
        f.stub(0x060082B4, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], 21u); });
        f.stub(CROUCH, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        // The two scales differ on purpose, 1.0 and 0.5, so that mixing them up moves an object
        // visibly. For facing 0 the effect lands at 100.0 + 64.0 = 164.0 and the projectile at
        // 100.0 + 32.0 = 132.0.
        put_fighter(f, r.facing, 0x0100, 0x0080, 0);
        f.put8(A + 88, r.end);
        f.put8(A + 87, r.frame);
        f.put16(A + 84, r.timer);
        f.run(0x060B9D6A);
        EXPECT_EQ(count(f, CROUCH), r.end ? 1 : 0);
        EXPECT_EQ(count(f, 0x060798BC), r.throws ? 4 : 0);
        EXPECT_EQ(count(f, 0x060082B4), r.throws ? 1 : 0);
        if (!r.throws) continue;
        // sgn is 1 or -1 as an unsigned word, and the products wrap modulo 2^32. Subtracting sgn x
        // distance therefore moves ahead: toward larger x for facing 0 and smaller x for facing 1.
        const uint32_t sgn = r.facing ? 1u : 0xFFFFFFFFu;
        EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(X0 - sgn * 0x400000u));
        EXPECT_EQ(f.get32(REQ + 8), Y0);
        EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(f.get16(REQ + 42), 0x0100u);
        EXPECT_EQ(f.get8(REQ + 55), r.facing);
        EXPECT_EQ(f.get16(REQ + 46), 40u);
        // With no free run the effects and the sound above are still required, but B was never
        // handed out, so its fields are not looked at.
        if (r.none) continue;
        expect_alloc(f, 0x0607D544);
        EXPECT_EQ(gt_hex(f.get32(B + 124)), gt_hex(X0 - sgn * 0x200000u));
        EXPECT_EQ(f.get16(B + 182), 16u);
        EXPECT_EQ(f.get8(B + 263), 27u);
        EXPECT_EQ(f.get8(B + 108), 1u);
        EXPECT_EQ(f.get16(B + 160), 0x1870u);
        EXPECT_EQ(f.get32(B + 156), 32u);
        EXPECT_EQ(f.get32(B + 136), 0u);
        EXPECT_EQ(f.get8(B + 187), r.facing);
    }
}

// Mode 27: a trail effect every fourth run while faster than 2.0 (the first on the first run), two thirds
// of the speed from the second animation frame's first tick, the step in x; the end standing.
TEST(TvsKindB9b64, Mode27) {
    // The slowed speed 0x55554 shows the rounding: 0x80000 is 524288, a third truncates to 174762
    // and twice that is 349524. Doubling before the division would give 0x55555. The row at
    // exactly 2.0 has a counter divisible by 4, so only the strict speed limit keeps the trail
    // away.
    struct {
        const char *name;
        uint32_t counter;
        int32_t vx;
        uint8_t frame, facing, end;
        bool trail;
        int32_t vx_after;
    } rows[] = {
        {"first run at 8.0", 0, 0x80000, 0, 0, 0, true, 0x80000},
        {"run 1: no trail", 1, 0x80000, 0, 0, 0, false, 0x80000},
        {"exactly 2.0: no trail", 4, 0x20000, 0, 1, 0, false, 0x20000},
        {"frame 1, tick 0: two thirds", 8, 0x80000, 1, 1, 0, true, 0x55554},
        {"the end", 0, 0x80000, 0, 0, 1, false, 0x80000},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        f.stub(0x06079A38, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], REQ); });
        f.stub(STAND, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        put_fighter(f, r.facing, 0x0100, 0x0100, 0);
        f.put32(A + 148, r.counter);
        f.put32(A + 136, (uint32_t)r.vx);
        f.put8(A + 87, r.frame);
        f.put8(A + 88, r.end);
        f.run(0x060B9EE8);
        EXPECT_EQ(count(f, STAND), r.end ? 1 : 0);
        EXPECT_EQ(count(f, 0x06079A38), r.trail ? 1 : 0);
        if (r.end) continue;
        EXPECT_EQ(f.get32(A + 148), r.counter + 1);
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex((uint32_t)r.vx_after));
        // The step already uses the reduced speed of the same run. For facing 0 at 8.0, x goes
        // from 100.0 to 108.0; for facing 1 the speed is subtracted.
        EXPECT_EQ(gt_hex(f.get32(A + 124)),
                  gt_hex(r.facing ? X0 - (uint32_t)r.vx_after : X0 + (uint32_t)r.vx_after));
        if (r.trail) {
            // The trail is placed at the x from before the step, so it stays behind the moving
            // fighter.
            EXPECT_EQ(f.get32(REQ + 4), X0);
            EXPECT_EQ(f.get16(REQ + 46), 40u);
        }
    }
}

// Mode 28: on the first tick of frame 2 the effect 6.0 behind and 120.0 above (at scale 1.0), then the
// projectile with +156 = P / 32; the end exhausted when the gauge is negative, else standing.
TEST(TvsKindB9b64, Mode28) {
    // adepth is the value expected at B + 156. The rows agree with P = 256 + 16 x the byte at
    // +268: 0 gives 256 / 32 = 8, and 255 gives 4336 / 32 = 135 after truncation.
    struct {
        const char *name;
        uint8_t end, power, facing;
        int16_t gauge;
        bool none;
        uint32_t adepth;
        uint32_t to;
    } rows[] = {
        {"power 0", 0, 0, 0, 0, false, 8, 0},
        {"power 255, facing 1", 0, 255, 1, 0, false, 135, 0},
        {"no free run", 0, 0, 0, 0, true, 0, 0},
        {"the end, gauge -1", 1, 0, 0, -1, false, 0, EXHAUSTED},
        {"the end, gauge 0", 1, 0, 0, 0, false, 0, STAND},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_alloc(f, r.none);
        f.stub(0x060794CC, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], REQ); });
        f.stub(0x06070904, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.r[5], B);
        });
        for (uint32_t a : {STAND, EXHAUSTED}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        put_fighter(f, r.facing, 0x0100, 0x0100, r.power);
        f.put16(A + 246, (uint16_t)r.gauge);
        f.put8(A + 88, r.end);
        f.put8(A + 87, 2);
        f.run(0x060B9FE0);
        if (r.end) {
            // The end rows also stand on frame 2, yet the list holds the end routine alone, so
            // neither effect nor projectile is made on the run that ends the move.
            EXPECT_EQ(addrs(f), std::vector<uint32_t>{r.to});
            continue;
        }
        const uint32_t sgn = r.facing ? 1u : 0xFFFFFFFFu;
        EXPECT_EQ(count(f, 0x060794CC), 1);
        // Here sgn is added, which places the effect behind: x is 94.0 for facing 0 and 106.0 for
        // facing 1. A smaller y is higher, so 120.0 above 160.0 is 40.0.
        EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(X0 + sgn * 0x60000u));
        EXPECT_EQ(gt_hex(f.get32(REQ + 8)), gt_hex(Y0 - 0x780000u));
        EXPECT_EQ(f.get16(REQ + 42), 0x0100u);
        EXPECT_EQ(f.get8(REQ + 52), 17u);
        EXPECT_EQ(f.get16(REQ + 50), 0x18A0u);
        // One less than the fighter's 40 at +174, unlike the effects of modes 26 and 27, which
        // take the 40 unchanged.
        EXPECT_EQ(f.get16(REQ + 46), 39u);
        EXPECT_EQ(count(f, 0x06070904), r.none ? 0 : 1);
        if (r.none) continue;
        expect_alloc(f, 0x0607D544);
        EXPECT_EQ(f.get32(B + 156), r.adepth);
        EXPECT_EQ(f.get16(B + 182), 321u);
        EXPECT_EQ(f.get16(B + 180), 64u);
        EXPECT_EQ(f.get8(B + 263), 53u);
        EXPECT_EQ(f.get8(B + 259), 5u);
        EXPECT_EQ(f.get8(B + 261), 251u);
    }
}

// Mode 29: a projectile on the even runs 8 to 110 scaled 2 x scale x P / 256, the counter up by one on
// every run; the run that finds 129 ends the move (exhausted by a negative gauge).
TEST(TvsKindB9b64, Mode29) {
    // n is the run counter at +180, which the starter sets to 0. Even values from 8 to 110 give 52
    // projectiles; the rows test both limits and their neighbours 6, 9 and 112. With power 8, P is
    // 256 + 16 x 8 = 384, and 2 x 256 x 384 / 256 = 768, the expected 0x0300.
    struct {
        const char *name;
        int16_t n;
        uint8_t power;
        int16_t gauge;
        bool spawns;
        uint32_t scale;
        uint32_t to;
    } rows[] = {
        {"run 8, power 0: twice the scale", 8, 0, 0, true, 0x0200, 0},
        {"run 110, power 8", 110, 8, 0, true, 0x0300, 0},
        {"run 9", 9, 0, 0, false, 0, 0},
        {"run 6", 6, 0, 0, false, 0, 0},
        {"run 112", 112, 0, 0, false, 0, 0},
        {"run 128 goes on", 128, 0, -5, false, 0, 0},
        {"run 129, gauge negative", 129, 0, -5, false, 0, EXHAUSTED},
        {"run 129, gauge 0", 129, 0, 0, false, 0, STAND},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        stub_alloc(f, false);
        f.stub(0x06070904, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.r[5], B);
        });
        for (uint32_t a : {STAND, EXHAUSTED}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        put_fighter(f, 1, 0x0100, 0x0100, r.power);
        f.put16(A + 180, (uint16_t)r.n);
        // Run 128 has a negative gauge as well and must go on, so the gauge only chooses how the
        // move ends, not when.
        f.put16(A + 246, (uint16_t)r.gauge);
        f.put8(A + 88, 1);  // the animation's end plays no part
        f.run(0x060BA22E);
        if (r.to) {
            EXPECT_EQ(addrs(f, {k0::F_0601B7A4}), std::vector<uint32_t>{r.to});
            // The ending run leaves the counter at 129; only runs that carry on add one.
            EXPECT_EQ(f.get16(A + 180), (uint16_t)r.n);
            continue;
        }
        EXPECT_EQ(f.get16(A + 180), (uint16_t)(r.n + 1));
        EXPECT_EQ(count(f, 0x06070904), r.spawns ? 1 : 0);
        if (!r.spawns) continue;
        // The stream's projectiles use a different handler from those of modes 26 and 28, but the
        // same allocation and block set-ups.
        expect_alloc(f, 0x0607CABA);
        EXPECT_EQ(gt_hex(f.get16(B + 164)), gt_hex(r.scale));
        EXPECT_EQ(f.get8(B + 186), 1u);
        EXPECT_EQ(f.get8(B + 86), 20u);
        EXPECT_EQ(f.get8(B + 263), 0u);
        EXPECT_EQ(f.get16(B + 174), 39u);
        // The projectile keeps the address of the fighter that made it.
        EXPECT_EQ(f.get32(B + 8), A);
        EXPECT_EQ(f.get8(B + 187), 1u);
    }
}

}  // namespace
