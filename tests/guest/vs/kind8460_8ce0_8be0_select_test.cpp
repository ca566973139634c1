// VS.BIN's move-selection routines of types 8460, 8CE0 and 8BE0 (every starter stubbed): the basic moves
// with the guard stances, the sequence and pad attacks, the special sequences and the guard and throws.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Each row describes one call of a move-selection routine: the actor's buttons, state and finished
// sequence slots going in, and the starter, facing, cleared slot, box and result expected out.
// run_case builds a fresh guest from the row, runs the routine with its callees stubbed, and
// compares the recorded calls and the changed memory. The tests are tables of such rows, several
// of them repeated over the entries of different types because those share the same rules. Rows
// with two inputs set at once pin down which one wins, so the order of checks inside a routine is
// tested as well as its choices.
constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t BOX = vs::F_0606F1D8;

// Address of a slot's done flag: the command records are 4 bytes apart and the flag is byte 2 of
// its record, so slot 14 lies at COMMANDS + 58.
uint32_t done_of(int slot) {
    return A + act::COMMANDS + 4u * (uint32_t)slot + 2u;
}

// The 20 bytes of a box request from offset 4 on: two single bytes, then nine signed words.
// run_case turns them into guest byte order before comparing, so the field order here must stay
// that of the guest request.
struct box_row {
    uint8_t b4, b5;
    int16_t w[9];
};
// Shared by the 8460 and 8CE0 rows of the pad attacks; it is expected after the starter for held
// 0x80 with a new 0x04.
const box_row BOX_8460_1{184, 26, {8, -60, 0, 48, 4, 8, 32, 0, 0}};
const box_row BOX_8BE0_1{184, 28, {8, -16, 0, 32, 16, 8, 0, -32, 0}};
// Belongs to the slots that turn the actor without starting a move: 14 and 15 of type 8460, and
// slot 10 of type 8CE0 with a single direction held.
const box_row BOX_8460_2{186, 26, {24, -56, 0, 24, 8, 16, 32, 0, 0}};

// One run of a routine. The rows fill it by position, so a field added or moved here shifts the
// meaning of each table below.
struct sel_case {
    std::string name;
    uint32_t entry;
    // In the row names D and H give the held word, N the pressed word and C the changed word. The
    // special sequences go by changed, the pad attacks and throws by held and pressed.
    uint16_t held, pressed, changed;
    uint8_t action, facing, crouch;
    std::vector<int> slots;  // done flags set
    uint32_t to;             // the starter called (0: none)
    int facing_after;        // -1: unchanged
    // Since 0 means that no slot is cleared, a row cannot expect slot 0 to be cleared; the tables
    // use slots from 1 up.
    int cleared;             // the slot cleared after the start (0: none)
    const box_row *box;      // the box registered (after the start, if any)
    int r0;                  // -1: no result (bit 0: a tail call)
};

// Every starter the routines may reach, stubbed; the box call records the request and slot 14's and
// slot 10's flags as they are at the call.
void run_case(const sel_case &k) {
    SCOPED_TRACE(testing::Message() << k.name << " at " << gt_hex(k.entry));
    guest_fixture f(&vs_module);
    std::vector<uint8_t> box_seen;
    uint32_t flags_at_box = 0xFFFF;
    // One list serves the routines of the three types, so a routine that picks a starter belonging
    // to another type is still recorded and then fails the comparison of addresses.
    for (uint32_t a :
         {vs::F_0606D354, vs::F_0606BF18, vs::F_0606BF74, vs::F_0606BEBC, vs::F_0606BC46, vs::F_0606BBA4,
          vs::F_0606BBEC, vs::F_0606BB54, vs::F_0606BB7C, vs::F_0606BC14, vs::F_0606BAF8, vs::F_0606BFD0,
          vs::F_0606C004, vs::F_0606C068, vs::F_0606C09A, vs::F_0606C0CC, vs::F_0606C150, vs::F_0606C1B4,
          vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606D656, vs::F_060BE686, vs::F_060BE6B8, vs::F_060BE6F2,
          vs::F_060BE73A, vs::F_060BE822, vs::F_060BE868, vs::F_060BE8AE, vs::F_060BE8F6, vs::F_060BE96C,
          vs::F_060BE9A0, vs::F_060BE9DA, vs::F_060BEA14, vs::F_060BEA50, vs::F_060C0ADA, vs::F_060C0B0C,
          vs::F_060C0B46, vs::F_060C0B8E, vs::F_060C0C76, vs::F_060C0CBC, vs::F_060C0D02, vs::F_060C0D4A,
          vs::F_060C0DC0, vs::F_060C0DF4, vs::F_060C0E2E, vs::F_060C0E68, vs::F_060C0EA4, vs::F_060C2E42,
          vs::F_060C2E74, vs::F_060C2EE2, vs::F_060C2F14, vs::F_060C2F4C, vs::F_060C2FB4, vs::F_060C2FE2,
          vs::F_060C300E, vs::F_060C304C, vs::F_060C3082, vs::F_060C30BA})
        f.stub(a);
    // The request and the flags have to be copied during the call, because reading them after the
    // run would not show whether a slot was cleared before or after the box was registered. Slot
    // 14 goes in the high byte and slot 10 in the low one: with just slot 14 still set the value
    // is 0x0100.
    f.stub(BOX, [&](sh2_ctx &) {
        box_seen = f.get_bytes(vs::BOX_REQUEST + 4, 20);
        flags_at_box = f.get8(done_of(14)) << 8 | f.get8(done_of(10));
    });
    // The actor is zeroed before the row's values go in, so a field the row does not mention reads
    // as 0.
    f.fill(A, A + 440, 0);
    // The 0xEE pattern makes a request byte that the routine fails to write stand out when the 20
    // bytes are compared.
    f.fill(vs::BOX_REQUEST, vs::BOX_REQUEST + 24, 0xEE);
    f.put16(A + act::HELD, k.held);
    f.put16(A + act::PRESSED, k.pressed);
    f.put16(A + act::CHANGED, k.changed);
    f.put8(A + act::ACTION, k.action);
    f.put8(A + act::FACING, k.facing);
    f.put8(A + act::CROUCH, k.crouch);
    for (int s : k.slots) f.put8(done_of(s), 1);
    f.c.r[4] = A;
    // The low byte 0x5A is neither 0 nor 1, the two results the rows expect, so a routine that
    // leaves r0 untouched cannot pass the result check.
    f.c.r[0] = 0x5A5A5A5A;
    f.run(k.entry);
    // The whole call list is compared in order: the starter comes first, then the box. A missing,
    // extra or swapped call fails, and a row with neither expects an empty list.
    std::vector<uint32_t> want, got;
    if (k.to) want.push_back(k.to);
    if (k.box) want.push_back(BOX);
    for (const call_rec &c : f.calls) got.push_back(c.addr);
    EXPECT_EQ(got, want);
    for (const call_rec &c : f.calls) {
        if (c.addr == BOX) {
            EXPECT_EQ(c.r[5], vs::BOX_REQUEST);
        }
        // The actor must be in r4 at each call, including the box call that follows a starter.
        EXPECT_EQ(c.r[4], A);
        // Bit 0 leaves by tail calls; the other routines call and come back.
        if (k.r0 < 0) {
            // A tail call jumps with the caller's return address still in PR, which here is the
            // sentinel. A routine that calls and comes back has put its own return point there.
            EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
        } else {
            EXPECT_NE(c.pr, SH2_SENTINEL_PR);
        }
    }
    if (k.r0 >= 0) {
        // The result is a byte, so the upper bits of r0 are ignored.
        EXPECT_EQ(f.c.r[0] & 0xFFu, (uint32_t)k.r0);
    }
    EXPECT_EQ(f.get8(A + act::FACING), k.facing_after < 0 ? k.facing : (uint32_t)k.facing_after);
    // Slots that were set but not used must stay set. With slots 2 and 4 set and 4 cleared, slot 2
    // still reads 1 and slot 4 reads 0.
    for (int s : k.slots) EXPECT_EQ(f.get8(done_of(s)), s == k.cleared ? 0u : 1u) << "slot " << s;
    if (k.box) {
        std::vector<uint8_t> want_box{k.box->b4, k.box->b5};
        for (int16_t w : k.box->w) {
            // Guest words are stored high byte first: -60 is 0xFFC4 and gives 0xFF, then 0xC4.
            want_box.push_back((uint8_t)((uint16_t)w >> 8));
            want_box.push_back((uint8_t)w);
        }
        EXPECT_EQ(box_seen, want_box);
        // A slot that only turns the actor is cleared before the box is registered.
        if (!k.to && k.cleared == 14) {
            EXPECT_EQ(flags_at_box >> 8, 0u);
        }
        if (!k.to && k.cleared == 10) {
            EXPECT_EQ(flags_at_box & 0xFFu, 0u);
        }
    }
    // These are the bytes the routine may change: the facing, the cleared slot's flag and the
    // request from offset 4 on. The first four request bytes are left out on purpose of the range,
    // so they count as untouched memory.
    std::vector<ram_range> ok{{A + act::FACING, A + act::FACING + 1}};
    if (k.cleared) ok.push_back({done_of(k.cleared), done_of(k.cleared) + 1});
    if (k.box) ok.push_back({vs::BOX_REQUEST + 4, vs::BOX_REQUEST + 24});
    f.expect_ram_only(ok);
}

// With several bits held, the depth change comes before the guard stances and the jump, and the
// guard stances before the jump: 0x12 contains the jump's 0x10 but starts action 42. Holding the
// direction opposite to the facing turns the actor, with a separate starter when crouched, while
// the direction it already faces makes it walk.
TEST(VsKind8460Select, BasicMovesWithGuard) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t to;
        int facing_after;
    };
    const row rows[] = {
        {"guard variant 0x12: action 42, not the jump", 0x12, 16, 0, 0, vs::F_0606BF18, -1},
        {"0x22: action 44", 0x22, 16, 0, 0, vs::F_0606BF74, -1},
        {"0x02: action 40", 0x02, 16, 0, 0, vs::F_0606BEBC, -1},
        {"0xA802: the depth change first", 0xA802, 16, 0, 0, vs::F_0606D354, -1},
        {"0x0810: the depth change over the jump", 0x0810, 16, 0, 0, vs::F_0606D354, -1},
        {"0x10: the jump", 0x10, 16, 0, 0, vs::F_0606BC46, -1},
        {"0x10 in the jump: no second", 0x10, 25, 0, 0, 0, -1},
        {"facing 1 holding 0x80 turns to 0", 0x80, 22, 1, 0, vs::F_0606BBA4, 0},
        {"facing 0 holding 0x40 crouched turns low", 0x40, 16, 0, 1, vs::F_0606BBEC, 1},
        {"facing 0 holding 0x80 walks", 0x80, 16, 0, 0, vs::F_0606BC14, -1},
        {"action 1 walks too", 0x80, 1, 0, 0, vs::F_0606BC14, -1},
        {"walking with nothing held stops", 0x00, 22, 0, 0, vs::F_0606BAF8, -1},
        {"walking on holding 0x80", 0x80, 22, 0, 0, 0, -1},
        {"0x20 crouches", 0x20, 16, 0, 0, vs::F_0606BB54, -1},
        {"action 20 with 0x20 up stands up", 0x00, 20, 0, 1, vs::F_0606BB7C, -1},
        {"action 21 skips the stand-up", 0x00, 21, 0, 1, 0, -1},
    };
    // Both entries must give the same answers, so the 16 rows make 32 runs. No slots, new buttons
    // or box are involved, and -1 as the result asks for the tail-call check.
    for (uint32_t entry : {vs::F_060BFC4C, vs::F_060C2060})
        for (const row &r : rows)
            run_case({r.name,
                      entry,
                      r.held,
                      0,
                      0,
                      r.action,
                      r.facing,
                      r.crouch,
                      {},
                      r.to,
                      r.facing_after,
                      0,
                      nullptr,
                      -1});
}

// The bit-1 moves of a type: X (slots 2, 3), Y (slot 4), P1..P8.
struct attack_type {
    // p is indexed by the move's number, so p[0] is an unused 0. P5 and P7 are the same starter in
    // the three types, and P6 and P8 also coincide for the third, so those rows cannot tell the
    // two paths apart.
    uint32_t entry, x, y, p[9];
    const box_row *box;
};

// Finished sequences go before the pad: slot 2 wins over slot 3, and then comes slot 4. Action 23
// passes over slot 2 but still takes slot 4, while action 24 leaves slot 4 set and goes on to the
// pad. Among new buttons 0x01 wins over 0x04, so pressed 5 with nothing held starts P1.
TEST(VsKind8460Select, SequenceAndPadAttacks) {
    const attack_type types[] = {
        {vs::F_060BFE12,
         vs::F_060BE686,
         vs::F_060BE6B8,
         {0, vs::F_0606C068, vs::F_0606C004, vs::F_0606C09A, vs::F_060BE6F2, vs::F_0606C150, vs::F_0606C0CC,
          vs::F_0606C150, vs::F_060BE73A},
         &BOX_8460_1},
        {vs::F_060C220E,
         vs::F_060C0ADA,
         vs::F_060C0B0C,
         {0, vs::F_0606C068, vs::F_0606C004, vs::F_0606C09A, vs::F_060C0B46, vs::F_0606C150, vs::F_0606C0CC,
          vs::F_0606C150, vs::F_060C0B8E},
         &BOX_8460_1},
        {vs::F_060C3822,
         vs::F_060C2E42,
         vs::F_060C2E74,
         {0, vs::F_0606C068, vs::F_0606C004, vs::F_060C2F14, vs::F_060C2EE2, vs::F_0606C150, vs::F_0606C0CC,
          vs::F_0606C150, vs::F_0606C0CC},
         &BOX_8BE0_1},
    };
    for (const attack_type &t : types) {
        const uint32_t e = t.entry;
        // The table is built per type because the starters and the box differ, while inputs,
        // facing, cleared slots and results are the same for the three.
        const sel_case rows[] = {
            {"slot 2: X with facing 0", e, 0, 0, 0, 16, 1, 0, {2, 3}, t.x, 0, 2, nullptr, 1},
            {"slot 3: X with facing 1", e, 0, 0, 0, 16, 0, 0, {3}, t.x, 1, 3, nullptr, 1},
            {"action 23, slots 2 and 4: 4 starts, 2 kept",
             e,
             0,
             0,
             0,
             23,
             0,
             0,
             {2, 4},
             t.y,
             -1,
             4,
             nullptr,
             1},
            {"action 24: slot 4 kept, the pad move", e, 0, 1, 0, 24, 0, 0, {4}, t.p[1], -1, 0, nullptr, 1},
            {"D 0, N 0x05: 0x01 first", e, 0, 5, 0, 16, 0, 0, {}, t.p[1], -1, 0, nullptr, 1},
            {"D 0, N 0x04", e, 0, 4, 0, 16, 0, 0, {}, t.p[2], -1, 0, nullptr, 1},
            {"D 0x40, N 0x01", e, 0x40, 1, 0, 16, 0, 0, {}, t.p[3], -1, 0, nullptr, 1},
            {"D 0x80, N 0x04 and the box", e, 0x80, 4, 0, 16, 0, 0, {}, t.p[4], -1, 0, t.box, 1},
            {"D 0x20, N 0x05", e, 0x20, 5, 0, 16, 0, 0, {}, t.p[5], -1, 0, nullptr, 1},
            {"D 0x20, N 0x04", e, 0x20, 4, 0, 16, 0, 0, {}, t.p[6], -1, 0, nullptr, 1},
            {"H 0xA0 is neither 0x80 nor 0x20: P7", e, 0xA0, 1, 0, 16, 0, 0, {}, t.p[7], -1, 0, nullptr, 1},
            {"H 0x60, N 0x04: P8", e, 0x60, 4, 0, 16, 0, 0, {}, t.p[8], -1, 0, nullptr, 1},
            {"H 0xC0 without 0x20: nothing", e, 0xC0, 5, 0, 16, 0, 0, {}, 0, -1, 0, nullptr, 0},
            {"D 0x20 without a new button", e, 0x20, 0x02, 0, 16, 0, 0, {}, 0, -1, 0, nullptr, 0},
        };
        for (const sel_case &k : rows) run_case(k);
    }
}

// The three entries share their starters too. Held 0x22 with a new 0x01 gives action 60 before any
// throw is considered. Otherwise 0x01 gives 178 with or without 0x20, and 0x20 matters for 0x04:
// 177 with it, 176 without.
TEST(VsKind8460Select, GuardAndThrows) {
    for (uint32_t e : {vs::F_060BFFBC, vs::F_060C2392, vs::F_060C39B4}) {
        const sel_case rows[] = {
            {"H 0x22, N 0x01: action 60 first",
             e,
             0x22,
             1,
             0,
             16,
             0,
             0,
             {},
             vs::F_0606BFD0,
             -1,
             0,
             nullptr,
             1},
            {"H 0x20, N 0x05: 178", e, 0x20, 5, 0, 16, 0, 0, {}, vs::F_0606C1F8, -1, 0, nullptr, 1},
            {"H 0x20, N 0x04: 177", e, 0x20, 4, 0, 16, 0, 0, {}, vs::F_0606C1D6, -1, 0, nullptr, 1},
            {"N 0x01: 178", e, 0, 1, 0, 16, 0, 0, {}, vs::F_0606C1F8, -1, 0, nullptr, 1},
            {"N 0x04: 176", e, 0, 4, 0, 16, 0, 0, {}, vs::F_0606C1B4, -1, 0, nullptr, 1},
            {"no button", e, 0x20, 0, 0, 16, 0, 0, {}, 0, -1, 0, nullptr, 0},
        };
        for (const sel_case &k : rows) run_case(k);
    }
}

// Slots 1, 12, 13, 14 and 15 are looked at before the changed buttons; the others need a matching
// changed bit, and a pressed bit does not replace it. A button group that finds none of its slots
// falls through to the next: changed 5 with slot 16 finds nothing under 0x01 and starts the 0x04
// move.
TEST(VsKind8460Select, SpecialSequences8460) {
    const uint32_t e = vs::F_060C0042;
    const sel_case rows[] = {
        {"slot 1 first: action 46", e, 0, 0, 1, 16, 1, 0, {1, 14}, vs::F_0606D656, -1, 1, nullptr, 1},
        {"slot 14: facing 0 and a box, no action", e, 0, 0, 0, 16, 1, 0, {14}, 0, 0, 14, &BOX_8460_2, 1},
        {"slot 15: facing 1 and a box", e, 0, 0, 0, 16, 0, 0, {15}, 0, 1, 15, &BOX_8460_2, 1},
        {"slots 12 and 8, C 0x01: 12 before the pad",
         e,
         0,
         0,
         1,
         16,
         1,
         0,
         {12, 8},
         vs::F_060BE96C,
         0,
         12,
         nullptr,
         1},
        {"slot 13: facing 1", e, 0, 0, 0, 16, 0, 0, {13}, vs::F_060BE96C, 1, 13, nullptr, 1},
        {"C 0x01, slot 9", e, 0, 0, 1, 16, 0, 0, {9}, vs::F_060BE822, 1, 9, nullptr, 1},
        {"C 0x01, slot 10", e, 0, 0, 1, 16, 1, 0, {10}, vs::F_060BE8F6, 0, 10, nullptr, 1},
        {"C 0x01, slot 18 keeps the facing", e, 0, 0, 1, 16, 1, 0, {18}, vs::F_060BE9A0, -1, 18, nullptr, 1},
        {"C 0x05, only slot 16: the 0x04 group",
         e,
         0,
         0,
         5,
         16,
         1,
         0,
         {16},
         vs::F_060BE8AE,
         0,
         16,
         nullptr,
         1},
        {"C 0x04, slot 9", e, 0, 0, 4, 16, 0, 0, {9}, vs::F_060BE868, 1, 9, nullptr, 1},
        {"C 0x04, slot 18", e, 0, 0, 4, 16, 0, 0, {18}, vs::F_060BE9DA, -1, 18, nullptr, 1},
        {"C 0x1000, slot 21", e, 0, 0, 0x1000, 16, 0, 0, {21}, vs::F_060BEA14, 1, 21, nullptr, 1},
        {"C 0x1000, slot 18", e, 0, 0, 0x1000, 16, 1, 0, {18}, vs::F_060BEA50, -1, 18, nullptr, 1},
        {"C 0x1000, slot 16 only: nothing", e, 0, 0, 0x1000, 16, 0, 0, {16}, 0, -1, 0, nullptr, 0},
        {"slot 8 without a changed bit: nothing", e, 0x01, 1, 0, 16, 0, 0, {8}, 0, -1, 0, nullptr, 0},
    };
    for (const sel_case &k : rows) run_case(k);
}

// Slot 10 depends on the held direction here: 0x80 or 0x40 alone sets the facing and registers a
// box, and 0xC0 starts a move with the facing kept. Slots 8 and 9 keep the facing as well, whereas
// for type 8460 slot 9 sets it to 1.
TEST(VsKind8460Select, SpecialSequences8CE0) {
    const uint32_t e = vs::F_060C2442;
    const sel_case rows[] = {
        {"slot 1: action 46", e, 0, 0, 0, 16, 0, 0, {1}, vs::F_0606D656, -1, 1, nullptr, 1},
        {"slot 10, D 0x80: facing 0 and a box", e, 0x80, 0, 0, 16, 1, 0, {10}, 0, 0, 10, &BOX_8460_2, 1},
        {"slot 10, D 0x40: facing 1 and a box", e, 0x40, 0, 0, 16, 0, 0, {10}, 0, 1, 10, &BOX_8460_2, 1},
        {"slot 10, D 0xC0: its move, no box",
         e,
         0xC0,
         0,
         0,
         16,
         1,
         0,
         {10},
         vs::F_060C0DC0,
         -1,
         10,
         nullptr,
         1},
        {"C 0x01, slot 8 keeps the facing", e, 0, 0, 1, 16, 1, 0, {8}, vs::F_060C0C76, -1, 8, nullptr, 1},
        {"C 0x01, slot 12", e, 0, 0, 1, 16, 1, 0, {12}, vs::F_060C0D4A, 0, 12, nullptr, 1},
        {"C 0x01, slot 9", e, 0, 0, 1, 16, 0, 0, {9}, vs::F_060C0DF4, -1, 9, nullptr, 1},
        {"C 0x04, slot 13", e, 0, 0, 4, 16, 0, 0, {13}, vs::F_060C0D02, 1, 13, nullptr, 1},
        {"C 0x04, slot 9", e, 0, 0, 4, 16, 0, 0, {9}, vs::F_060C0E2E, -1, 9, nullptr, 1},
        {"C 0x1000, slot 8", e, 0, 0, 0x1000, 16, 0, 0, {8}, vs::F_060C0E68, -1, 8, nullptr, 1},
        {"C 0x1000, slot 13", e, 0, 0, 0x1000, 16, 0, 0, {13}, vs::F_060C0EA4, 1, 13, nullptr, 1},
        {"C 0x1000, only slot 9: nothing, 9 kept", e, 0, 0, 0x1000, 16, 0, 0, {9}, 0, -1, 0, nullptr, 0},
    };
    for (const sel_case &k : rows) run_case(k);
}

// Slot 8 appears in both routines with different starters, so the entry called decides the move:
// changed 0x01 leads to F_060C2F4C from the first and F_060C304C from the second. Neither takes
// slot 8 on 0x1000, and the flag then stays set for a later call.
TEST(VsKind8460Select, SpecialSequences8BE0) {
    const uint32_t e = vs::F_060C3A3A, b4 = vs::F_060C3B86;
    const sel_case rows[] = {
        {"slot 1: action 46", e, 0, 0, 0, 16, 0, 0, {1}, vs::F_0606D656, -1, 1, nullptr, 1},
        {"C 0x01, slot 14", e, 0, 0, 1, 16, 1, 0, {14}, vs::F_060C2FE2, 0, 14, nullptr, 1},
        {"C 0x01, slot 8", e, 0, 0, 1, 16, 1, 0, {8}, vs::F_060C2F4C, -1, 8, nullptr, 1},
        {"C 0x04, slot 15", e, 0, 0, 4, 16, 0, 0, {15}, vs::F_060C300E, 1, 15, nullptr, 1},
        {"C 0x04, slot 8", e, 0, 0, 4, 16, 0, 0, {8}, vs::F_060C2FB4, -1, 8, nullptr, 1},
        {"C 0x1000, slot 15", e, 0, 0, 0x1000, 16, 0, 0, {15}, vs::F_060C30BA, 1, 15, nullptr, 1},
        {"C 0x1000, only slot 8: nothing", e, 0, 0, 0x1000, 16, 0, 0, {8}, 0, -1, 0, nullptr, 0},
        {"bit 4: C 0x01, slot 8", b4, 0, 0, 1, 16, 1, 0, {8}, vs::F_060C304C, -1, 8, nullptr, 1},
        {"bit 4: C 0x04, slot 8", b4, 0, 0, 4, 16, 1, 0, {8}, vs::F_060C3082, -1, 8, nullptr, 1},
        {"bit 4: C 0x1000, slot 8: nothing", b4, 0, 0, 0x1000, 16, 0, 0, {8}, 0, -1, 0, nullptr, 0},
        {"bit 4: C 0x01 without slot 8", b4, 0, 0, 1, 16, 0, 0, {9}, 0, -1, 0, nullptr, 0},
    };
    for (const sel_case &k : rows) run_case(k);
}

}  // namespace
