// VS.BIN's move selection of character types 82E0, 84A0 and 89E0: the basic movement (type 84A0's, and
// the same code at type 82E0's entry; the guard form at type 89E0's, 8760's and 8BE0's), the sequence and
// pad moves of bit 1, the slot moves of bit 2 and the button starts of bit 3. The engine's action setters
// and the types' action starts are stubbed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

// The cases name only the pad fields they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// Each case passes this record in R4, and the stubs read the facing and done flags from it while
// the routine is still running.
constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t BOX = 0x060E1F98u;  // the engine's box request

// Each slot takes four bytes from COMMANDS and its done flag is the third of them, so slot 8 is
// the byte at COMMANDS + 34.
constexpr uint32_t done(uint32_t s) {
    return act::COMMANDS + 4 * s + 2;
}

// The defaults are the neutral state: action 16, facing 0, not crouched, no buttons and no flags,
// from which the basic movement starts nothing. Initialisers in the tables must keep this member
// order, since designated initialisers may not be reordered.
struct pad {
    uint8_t action = 16, facing = 0, crouch = 0;
    uint16_t held = 0, pressed = 0, changed = 0;
    std::vector<uint32_t> slots;  // done flags set
};

// Every callee a routine may start: R0 left at 0x55 so the routine's own R0 shows; the facing and the
// done flags at the call are kept.
struct rig {
    guest_fixture f{&vs_module};
    // Both lists grow by one entry per stubbed call, so index 0 is the state the first callee saw,
    // not the state left after the run.
    std::vector<uint8_t> facing_at;
    std::vector<std::vector<uint8_t>> flags_at;
    // The order here is the order inside each flags_at entry: element i belongs to SLOTS[i], so
    // index 4 is slot 8. A case that uses a slot missing from this list would get no flag check
    // for it.
    static constexpr uint32_t SLOTS[] = {1, 2, 3, 4, 8, 9, 10, 11};

    rig() {
        // A start routine that is not in this list gets no snapshot, so a new expected target must
        // be added here before a case can index facing_at[0]. The lambda captures this rig's
        // address, so a rig must be used where it was built and not copied or moved.
        for (uint32_t a :
             {vs::F_0606D354, vs::F_0606BC46, vs::F_0606BBA4, vs::F_0606BBEC, vs::F_0606BB54, vs::F_0606BB7C,
              vs::F_0606BC14, vs::F_0606BAF8, vs::F_0606BF18, vs::F_0606BF74, vs::F_0606BEBC, vs::F_0606C004,
              vs::F_0606C036, vs::F_0606C068, vs::F_0606C09A, vs::F_0606C150, vs::F_0606C1B4, vs::F_0606C1D6,
              vs::F_0606C1F8, vs::F_0606C21A, vs::F_0606BFD0, vs::F_0606D656, vs::F_0606F1D8, vs::F_060B7E46,
              vs::F_060B7E7C, vs::F_060B7F1C, vs::F_060B7F8C, vs::F_060B7FC4, vs::F_060B8002, vs::F_060B8BD4,
              vs::F_060B8C40, vs::F_060B8C78, vs::F_060B8CEC, vs::F_060B8D2A, vs::F_060B979A, vs::F_060B97CC,
              vs::F_060B9806, vs::F_060B986C, vs::F_060B989E, vs::F_060B9908, vs::F_060B9954})
            f.stub(a, [this](sh2_ctx &c) {
                // Read at the moment of the call, because the routine may still write the record
                // afterwards; this is what separates a flag cleared after the start from one
                // cleared before it.
                facing_at.push_back((uint8_t)sh2_bus_rd8(A + act::FACING));
                std::vector<uint8_t> v;
                for (uint32_t s : SLOTS) v.push_back((uint8_t)sh2_bus_rd8(A + done(s)));
                flags_at.push_back(v);
                c.r[0] = 0x55;
                // The callee spoils R4, so a routine that makes a second call, such as the box
                // registration, must load the record's address again to pass the check on its R4.
                c.r[4] = 0x0600DEADu;
            });
    }
    // Writes the pad state into the record and runs the routine once. It does not reset an earlier
    // run, so the cases build a new rig each time.
    void run(uint32_t entry, const pad &p) {
        f.put8(A + act::ACTION, p.action);
        f.put8(A + act::FACING, p.facing);
        f.put8(A + act::CROUCH, p.crouch);
        f.put16(A + act::HELD, p.held);
        f.put16(A + act::PRESSED, p.pressed);
        f.put16(A + act::CHANGED, p.changed);
        // Flags are only set here and not cleared; slots a case leaves out are expected to read 0
        // from the fresh fixture.
        for (uint32_t s : p.slots) f.put8(A + done(s), 1);
        // A nonzero R0 goes in, so the expected 0 of a move routine that starts nothing must be
        // written by the routine itself.
        f.c.r[0] = 0x77;
        f.c.r[4] = A;
        f.run(entry);
    }
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// ---- Basic movement.

struct basic_case {
    const char *name;
    pad p;
    uint32_t to;  // 0: no start
    // The facing the start routine must see, so a turn has to store it before the jump. It is not
    // read when `to` is 0, where no RAM change at all is allowed.
    uint8_t facing;
};

// The template's decisions; `guard` adds the guard form's cases.
std::vector<basic_case> basic_cases(bool guard) {
    // Many rows hold two bits to fix the order of the tests. Held 0x0810 is 0x0800 with 0x10 and
    // must give the depth change, and held 0x60 while crouched is 0x40 with 0x20 and must turn
    // instead of staying down. Held 0xC0 at facing 1 turns to 0, so 0x80 wins over 0x40 there.
    std::vector<basic_case> v = {
        {"depth change 0x8000", {.held = 0x8000}, vs::F_0606D354, 0},
        {"depth change 0x0800 beats the jump", {.held = 0x0810}, vs::F_0606D354, 0},
        {"depth change 0x2000 in a jump", {.action = 25, .held = 0x2000}, vs::F_0606D354, 0},
        {"jump", {.held = 0x10}, vs::F_0606BC46, 0},
        {"no jump while jumping", {.action = 25, .held = 0x10}, 0, 0},
        {"turn to 0", {.facing = 1, .held = 0x80}, vs::F_0606BBA4, 0},
        {"turn to 1", {.held = 0x40}, vs::F_0606BBA4, 1},
        {"walking, 0x40 turns first", {.action = 22, .held = 0x40}, vs::F_0606BBA4, 1},
        {"walking, 0x80 walks on", {.action = 22, .held = 0x80}, 0, 0},
        {"no turn in action 17", {.action = 17, .held = 0x40}, 0, 0},
        {"crouched turn", {.crouch = 1, .held = 0x60}, vs::F_0606BBEC, 1},
        {"crouched turn to 0", {.facing = 1, .crouch = 1, .held = 0xA0}, vs::F_0606BBEC, 0},
        {"no crouched turn in 19", {.action = 19, .crouch = 1, .held = 0x60}, 0, 0},
        {"crouch", {.held = 0x20}, vs::F_0606BB54, 0},
        {"no crouch in action 20", {.action = 20, .held = 0x20}, 0, 0},
        {"stand up in action 20", {.action = 20, .crouch = 1}, vs::F_0606BB7C, 0},
        {"stand up", {.crouch = 1}, vs::F_0606BB7C, 0},
        {"no stand-up in action 21", {.action = 21, .crouch = 1}, 0, 0},
        {"action 21 stops on no direction", {.action = 21}, 0, 0},
        {"walk from 16", {.held = 0x80}, vs::F_0606BC14, 0},
        {"walk from 1 facing 1", {.action = 1, .facing = 1, .held = 0x40}, vs::F_0606BC14, 1},
        {"two directions, no walk", {.facing = 1, .held = 0xC0}, vs::F_0606BBA4, 0},
        {"0xC0 in action 17, no walk", {.action = 17, .held = 0xC0}, 0, 0},
        {"no walk from 18", {.action = 18, .held = 0x80}, 0, 0},
        {"stop", {.action = 22}, vs::F_0606BAF8, 0},
        {"stop with 0x02 held but no guard",
         {.action = 22, .held = (uint16_t)(guard ? 0 : 0x02)},
         vs::F_0606BAF8,
         0},
        {"nothing standing", {}, 0, 0},
    };
    // With the guard form, bit 0x02 goes ahead of the jump and the crouch: 0x12 no longer jumps
    // and 0x22 no longer crouches. It also acts in action 25, where 0x10 alone starts nothing.
    if (guard) {
        v.push_back({"guard 0x12 gives 42", {.held = 0x12}, vs::F_0606BF18, 0});
        v.push_back({"guard 0x22 gives 44", {.held = 0x22}, vs::F_0606BF74, 0});
        v.push_back({"guard 0x02 gives 40", {.action = 25, .held = 0x02}, vs::F_0606BEBC, 0});
        // 0xA802 holds 0x8000, 0x2000 and 0x0800 beside 0x02, so this row puts the depth change
        // ahead of the guard.
        v.push_back({"guard 0xA802: the depth change", {.held = 0xA802}, vs::F_0606D354, 0});
    } else {
        // Same pad word as the first guard row: here 0x02 is ignored and the 0x10 left over jumps.
        v.push_back({"no guard form: 0x12 jumps", {.held = 0x12}, vs::F_0606BC46, 0});
    }
    return v;
}

void run_basic(uint32_t entry, const basic_case &k) {
    SCOPED_TRACE(std::string(gt_hex(entry)) + " " + k.name);
    rig r;
    r.run(entry, k.p);
    if (k.to == 0) {
        EXPECT_TRUE(r.f.calls.empty());
        r.f.expect_ram_only({});
        return;
    }
    // The assertion stops the case on a wrong or absent call, which keeps the index 0 reads below
    // in range.
    ASSERT_EQ(r.calls(), std::vector<uint32_t>{k.to});
    EXPECT_EQ(r.f.calls[0].r[4], A);
    EXPECT_EQ(r.f.calls[0].pr, SH2_SENTINEL_PR);  // every start is a jump
    EXPECT_EQ(r.facing_at[0], k.facing);
    // The facing byte may change only in a turn. A start that keeps the facing must leave all RAM
    // as it was, since the stubs write none.
    if (k.facing == k.p.facing)
        r.f.expect_ram_only({});
    else
        r.f.expect_ram_only({{A + act::FACING, A + act::FACING + 1}});
}

// Type 84A0's basic movement, and type 82E0's entry that holds the same code.
TEST(VsKindsB7B58Select, BasicMovement) {
    for (uint32_t entry : {vs::F_060B8EC8, vs::F_060B81A2})
        for (const basic_case &k : basic_cases(false)) run_basic(entry, k);
}

// The guard form at the entries of types 89E0, 8760 and 8BE0.
TEST(VsKindsB7B58Select, BasicMovementGuardForm) {
    for (uint32_t entry : {vs::F_060BA040, vs::F_060BDA1E, vs::F_060C366A})
        for (const basic_case &k : basic_cases(true)) run_basic(entry, k);
}

// ---- Moves that return R0 (bits 1 to 3).

struct move_case {
    const char *name;
    uint32_t entry;
    pad p;
    uint32_t to;     // 0: nothing started, R0 = 0
    // A value of 0 or more also allows the facing byte to be written; with -1 any change to it
    // fails the RAM check.
    int facing;      // the facing at the start (-1: as given)
    // 0 can stand for none because slot 0 is not among the slots checked.
    uint32_t clear;  // the done flag cleared after the start (0: none)
    bool box;        // a box registered after the start
};

// Runs each row on its own rig, so flags and recorded calls do not carry over. A row with `to` 0
// must make no call, return 0 and change no RAM; its last three fields are then not read.
void run_moves(const std::vector<move_case> &cases) {
    for (const move_case &k : cases) {
        SCOPED_TRACE(std::string(gt_hex(k.entry)) + " " + k.name);
        rig r;
        // The pattern makes an untouched request visible: a row without a box must still find 0xCC
        // at +4 afterwards.
        r.f.fill(BOX, BOX + 24, 0xCC);
        r.run(k.entry, k.p);
        if (k.to == 0) {
            EXPECT_TRUE(r.f.calls.empty());
            EXPECT_EQ(r.f.c.r[0], 0u);
            r.f.expect_ram_only({});
            continue;
        }
        std::vector<uint32_t> want{k.to};
        // The whole call list is compared in order, so the box must be registered after the start
        // and nothing else may be called.
        if (k.box) want.push_back(vs::F_0606F1D8);
        ASSERT_EQ(r.calls(), want);
        // The stub left 0x55 in R0, so the 1 has to be set by the routine after its callee
        // returns.
        EXPECT_EQ(r.f.c.r[0], 1u);
        EXPECT_EQ(r.f.calls[0].r[4], A);
        // Unlike the basic movement's jumps, these starts are real calls with a return address of
        // their own, as the routine must come back to clear the flag and set R0.
        EXPECT_NE(r.f.calls[0].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(r.facing_at[0], k.facing < 0 ? k.p.facing : (uint8_t)k.facing);
        // The done flags: all as given at the start (the cleared one still set), then only `clear` is 0.
        for (size_t i = 0; i < std::size(rig::SLOTS); ++i) {
            const uint32_t s = rig::SLOTS[i];
            bool set = false;
            for (uint32_t g : k.p.slots) set |= g == s;
            EXPECT_EQ(r.flags_at[0][i], set ? 1u : 0u) << "slot " << s << " at the start";
            // With slots 2 and 3 set and `clear` 2, both read 1 at the start; afterwards slot 2 is
            // 0 and slot 3 is still 1, so a losing slot keeps its flag.
            EXPECT_EQ(r.f.get8(A + done(s)), set && s != k.clear ? 1u : 0u) << "slot " << s;
        }
        std::vector<ram_range> allowed;
        if (k.facing >= 0) allowed.push_back({A + act::FACING, A + act::FACING + 1});
        if (k.clear) allowed.push_back({A + done(k.clear), A + done(k.clear) + 1});
        if (k.box) {
            // The long at +0 is left out of the range, so writing it fails the case.
            allowed.push_back({BOX + 4, BOX + 24});
            EXPECT_EQ(r.f.calls[1].r[4], A);
            EXPECT_EQ(r.f.calls[1].r[5], BOX);
        } else {
            EXPECT_EQ(r.f.get8(BOX + 4), 0xCCu);
        }
        r.f.expect_ram_only(allowed);
    }
}

// The box request as registered: bytes +4, +5, words +6 to +22.
void expect_box(guest_fixture &f, const std::vector<int> &want) {
    // `want` needs 11 values: two bytes, then nine signed words, the last at +22, which ends the
    // 24 bytes.
    EXPECT_EQ(f.get8(BOX + 4), (uint32_t)want[0]);
    EXPECT_EQ(f.get8(BOX + 5), (uint32_t)want[1]);
    for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ((int16_t)f.get16(BOX + 6 + 2 * i), want[2 + i]) << 6 + 2 * i;
    EXPECT_EQ(f.get32(BOX), 0xCCCCCCCCu);
}

TEST(VsKindsB7B58Select, PadMoves82E0) {
    // The rows fix the order: slots 2 and 3, then slot 4, then the pad. Action 23 skips slots 2
    // and 3 but takes 4; action 24 skips only 4. With 0x01 pressed, held 0x80 and held 0x20 have a
    // start each, and 0xA0 has a third of its own.
    const uint32_t E = vs::F_060B830E;
    run_moves({
        {"slot 2: facing 0", E, {.facing = 1, .slots = {2}}, vs::F_060B7E46, 0, 2, false},
        {"slot 3: facing 1", E, {.slots = {3}}, vs::F_060B7E46, 1, 3, false},
        {"slot 2 before 3", E, {.facing = 1, .slots = {2, 3}}, vs::F_060B7E46, 0, 2, false},
        {"action 23, slots 2 and 4: 4 starts, 2 kept",
         E,
         {.action = 23, .slots = {2, 4}},
         vs::F_060B7E7C,
         -1,
         4,
         false},
        {"action 24, slot 4 kept, the pad moves",
         E,
         {.action = 24, .pressed = 0x01, .slots = {4}},
         vs::F_0606C068,
         -1,
         0,
         false},
        {"action 24, slot 2", E, {.action = 24, .slots = {2, 4}}, vs::F_060B7E46, 0, 2, false},
        {"D 0, 0x01", E, {.pressed = 0x01}, vs::F_0606C068, -1, 0, false},
        {"D 0, 0x05: the 0x01 move", E, {.pressed = 0x05}, vs::F_0606C068, -1, 0, false},
        {"D 0, 0x04", E, {.pressed = 0x04}, vs::F_0606C004, -1, 0, false},
        {"D 0x80, 0x01", E, {.held = 0x80, .pressed = 0x01}, vs::F_0606C09A, -1, 0, false},
        {"D 0x40, 0x04 and the box", E, {.held = 0x40, .pressed = 0x04}, vs::F_0606C036, -1, 0, true},
        {"D 0x20, 0x05: the 0x01 move", E, {.held = 0x20, .pressed = 0x05}, vs::F_0606C150, -1, 0, false},
        {"D 0x20, 0x04", E, {.held = 0x20, .pressed = 0x04}, vs::F_060B7F1C, -1, 0, false},
        {"H 0xA0, 0x01: neither 0x80 nor 0x20",
         E,
         {.held = 0xA0, .pressed = 0x01},
         vs::F_060B7F8C,
         -1,
         0,
         false},
        {"H 0x60, 0x04", E, {.held = 0x60, .pressed = 0x04}, vs::F_060B7FC4, -1, 0, false},
        {"H 0xC0, 0x04: nothing", E, {.held = 0xC0, .pressed = 0x04}, 0, -1, 0, false},
        {"D 0x10, 0x01: nothing", E, {.held = 0x10, .pressed = 0x01}, 0, -1, 0, false},
        {"D 0x20, no button", E, {.held = 0x20, .pressed = 0x02}, 0, -1, 0, false},
        {"slots 8 and 9 not read", E, {.slots = {8, 9}}, 0, -1, 0, false},
    });
    // The table checks only where the request is written, so a separate run checks its values,
    // using 0x80 where the table's box row holds 0x40.
    rig r;
    r.f.fill(BOX, BOX + 24, 0xCC);
    r.run(E, {.held = 0x80, .pressed = 0x04});
    expect_box(r.f, {184, 26, 8, -30, 0, 32, 4, 8, 0, 0, 0});
}

TEST(VsKindsB7B58Select, PadMoves84A0) {
    // Slots 2 and 3 start nothing here in any row, and 0x40 with 0x04 reaches the same start as
    // type 82E0 but without registering a box.
    const uint32_t E = vs::F_060B9040;
    run_moves({
        {"action 23, slot 2: not looked at", E, {.action = 23, .slots = {2}}, 0, -1, 0, false},
        {"slots 2 and 3 never read", E, {.slots = {2, 3}}, 0, -1, 0, false},
        {"slot 4", E, {.action = 23, .slots = {2, 4}}, vs::F_060B8BD4, -1, 4, false},
        {"action 24, slot 4 kept",
         E,
         {.action = 24, .pressed = 0x04, .slots = {4}},
         vs::F_0606C004,
         -1,
         0,
         false},
        {"D 0x80, 0x01", E, {.held = 0x80, .pressed = 0x01}, vs::F_0606C09A, -1, 0, false},
        {"D 0x40, 0x04: no box", E, {.held = 0x40, .pressed = 0x04}, vs::F_0606C036, -1, 0, false},
        {"D 0x20, 0x01", E, {.held = 0x20, .pressed = 0x01}, vs::F_0606C150, -1, 0, false},
        {"D 0x20, 0x04", E, {.held = 0x20, .pressed = 0x04}, vs::F_060B8C40, -1, 0, false},
        {"H 0xA0, 0x01", E, {.held = 0xA0, .pressed = 0x01}, vs::F_060B8C78, -1, 0, false},
        {"H 0x30, 0x04", E, {.held = 0x30, .pressed = 0x04}, vs::F_060B8CEC, -1, 0, false},
    });
}

TEST(VsKindsB7B58Select, PadMoves89E0) {
    // Button 0x01 starts nothing in these rows, so 0x05 gives the 0x04 move, where type 82E0 gives
    // the 0x01 move. Held 0x20 and 0xA0 share one start.
    const uint32_t E = vs::F_060BA1B6;
    run_moves({
        {"slot 2", E, {.facing = 1, .slots = {2}}, vs::F_060B979A, 0, 2, false},
        {"slot 3", E, {.slots = {3, 4}}, vs::F_060B979A, 1, 3, false},
        {"action 23: slot 4", E, {.action = 23, .slots = {3, 4}}, vs::F_060B97CC, -1, 4, false},
        {"D 0, 0x01: nothing", E, {.pressed = 0x01}, 0, -1, 0, false},
        {"D 0, 0x05: the 0x04 move", E, {.pressed = 0x05}, vs::F_0606C004, -1, 0, false},
        {"D 0x80, 0x01: nothing", E, {.held = 0x80, .pressed = 0x01}, 0, -1, 0, false},
        {"D 0x80, 0x04 and the box", E, {.held = 0x80, .pressed = 0x04}, vs::F_0606C036, -1, 0, true},
        {"D 0x20, 0x01: nothing", E, {.held = 0x20, .pressed = 0x01}, 0, -1, 0, false},
        {"D 0x20, 0x04", E, {.held = 0x20, .pressed = 0x04}, vs::F_060B9806, -1, 0, false},
        {"H 0xA0, 0x05", E, {.held = 0xA0, .pressed = 0x05}, vs::F_060B9806, -1, 0, false},
    });
    rig r;
    r.f.fill(BOX, BOX + 24, 0xCC);
    r.run(E, {.held = 0x40, .pressed = 0x04});
    // This differs from type 82E0's request in three words: +8 is -8 instead of -30, +14 is 8
    // instead of 4, and +18 is 32 instead of 0.
    expect_box(r.f, {184, 26, 8, -8, 0, 32, 8, 8, 32, 0, 0});
}

TEST(VsKindsB7B58Select, SlotMoves) {
    std::vector<move_case> cases;
    // Each pair is a routine's entry and the start it must reach. Slots 8 and 9 lead to the same
    // start and differ only in the facing stored before it.
    for (auto [e, z] :
         {std::pair{vs::F_060B8500, vs::F_060B8002}, std::pair{vs::F_060B91AA, vs::F_060B8D2A}}) {
        cases.push_back({"slot 8: facing 0", e, {.facing = 1, .slots = {8}}, z, 0, 8, false});
        cases.push_back({"slot 9: facing 1", e, {.slots = {9}}, z, 1, 9, false});
        cases.push_back({"slot 8 before 9", e, {.facing = 1, .slots = {8, 9}}, z, 0, 8, false});
        cases.push_back(
            {"no pad word read", e, {.held = 0xFF, .pressed = 0xFF, .slots = {1, 2, 3, 4}}, 0, -1, 0, false});
    }
    run_moves(cases);
}

TEST(VsKindsB7B58Select, SequenceMoves89E0) {
    // Slot 1 wins even with other slots and changed bits set. Then 0x01 is tried before 0x04, each
    // with slots 10 and 11, and 0x1000 comes with slot 9 before 8. A changed bit whose slots are
    // clear falls through: 0x1001 with only slot 9 set ends at the 0x1000 start.
    const uint32_t E = vs::F_060BA35A;
    run_moves({
        {"slot 1: action 46", E, {.changed = 0x1005, .slots = {1, 8, 9, 10}}, vs::F_0606D656, -1, 1, false},
        {"changed 0x01, slot 10",
         E,
         {.facing = 1, .changed = 0x01, .slots = {10, 11}},
         vs::F_060B986C,
         0,
         10,
         false},
        {"changed 0x01, slot 11", E, {.changed = 0x01, .slots = {11}}, vs::F_060B986C, 1, 11, false},
        {"changed 0x05: the 0x01 move", E, {.changed = 0x05, .slots = {10}}, vs::F_060B986C, 0, 10, false},
        {"changed 0x04, slot 11", E, {.changed = 0x04, .slots = {11}}, vs::F_060B989E, 1, 11, false},
        {"changed 0x1001, slots 9 only: on to 0x1000",
         E,
         {.changed = 0x1001, .slots = {9}},
         vs::F_060B9908,
         -1,
         9,
         false},
        {"changed 0x1000, slots 8 and 9",
         E,
         {.changed = 0x1000, .slots = {8, 9}},
         vs::F_060B9908,
         -1,
         9,
         false},
        {"changed 0x1000, slot 8",
         E,
         {.facing = 1, .changed = 0x1000, .slots = {8}},
         vs::F_060B9954,
         -1,
         8,
         false},
        {"slot 10 without a changed bit",
         E,
         {.held = 0x05, .pressed = 0x05, .slots = {10, 11, 8, 9}},
         0,
         -1,
         0,
         false},
        {"changed 0x02: nothing", E, {.changed = 0x02, .slots = {10, 11, 8, 9}}, 0, -1, 0, false},
    });
}

TEST(VsKindsB7B58Select, ButtonStarts) {
    std::vector<move_case> cases;
    // Held 0x20 selects one pair of starts and its absence the other; inside each pair the pressed
    // button decides. In 0x05 the 0x01 bit wins, and 0x80 beside 0x20 makes no difference.
    for (uint32_t e : {vs::F_060B848E, vs::F_060B9138}) {
        cases.push_back(
            {"0x20 held, 0x05: 179", e, {.held = 0x20, .pressed = 0x05}, vs::F_0606C21A, -1, 0, false});
        cases.push_back(
            {"0xA0 held, 0x04: 177", e, {.held = 0xA0, .pressed = 0x04}, vs::F_0606C1D6, -1, 0, false});
        cases.push_back({"0x01: 178", e, {.held = 0x80, .pressed = 0x01}, vs::F_0606C1F8, -1, 0, false});
        cases.push_back({"0x04: 176", e, {.pressed = 0x04}, vs::F_0606C1B4, -1, 0, false});
        cases.push_back({"0x20 held, no button", e, {.held = 0x22, .pressed = 0x02}, 0, -1, 0, false});
        cases.push_back({"no button", e, {.held = 0x02, .pressed = 0x10, .slots = {1, 8}}, 0, -1, 0, false});
    }
    // This entry takes held 0x02 ahead of the button. Its 0x04 start is the one the other two
    // entries use without 0x20, though 0x20 is held here.
    const uint32_t E = vs::F_060BA2FC;
    cases.push_back(
        {"89E0 0x02 held: 60 before 0x04", E, {.held = 0x02, .pressed = 0x04}, vs::F_0606BFD0, -1, 0, false});
    cases.push_back(
        {"89E0 0x04 with 0x20: 176", E, {.held = 0x20, .pressed = 0x04}, vs::F_0606C1B4, -1, 0, false});
    cases.push_back({"89E0 0x01: nothing", E, {.held = 0x20, .pressed = 0x01}, 0, -1, 0, false});
    run_moves(cases);
}

}  // namespace
