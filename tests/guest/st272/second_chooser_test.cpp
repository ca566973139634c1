// The second computer-control task's move chooser: its rules by distance, floor, height, action and
// draws, from its head and from its entry past the floor tests (the frame pushed, dir on the stack).
// 0xEEEE: a pad word left alone.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/module.h"
#include "harness/guest_fixture.h"

namespace {

// The control record and the two fighters it points to. Both fighters get the same floor,
// 0x00800000, and a smaller height value means higher up.
constexpr uint32_t C = 0x060C0000u, A = 0x060C1004u, O = 0x060C2004u, FLOOR = 0x00800000u;
// The two entry points, then recognisable values for the caller's R14 and return address, which
// the inner entry must hand back from its frame.
constexpr uint32_t HEAD = 0x060A0848u, RULES_C = 0x060A0B34u, OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u;

// The defaults describe a quiet case: the roll passes, both fighters stand on their floor at one
// place, and nothing is written. A row names only what differs, and the designated initialisers
// must keep the order of declaration.
struct chooser_case {
    const char *name;
    uint32_t entry = HEAD;
    uint32_t roll = 1, dx = 0, dz = 0, a_up = 0, o_up = 0;  // up: how far above its floor (height less)
    uint8_t action = 0, facing = 0;
    std::vector<uint32_t> draws;
    uint16_t held = 0xEEEE, pressed = 0xEEEE, changed = 0xEEEE;
    uint32_t byte = 0;  // the command byte set to 1, 0 for none
    bool faced = false;
    int abs_calls = -1;  // the absolute-value calls, -1 when not checked
};

void run_case(const chooser_case &r) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&st272_module);
    f.fill(A, A + 440, 0);
    f.fill(O, O + 440, 0);
    f.put32(C + ctl::ACTOR, A);
    f.put32(C + ctl::OPPONENT, O);
    // Height is stored as the floor less the distance above it, so 0 puts a fighter exactly on the
    // floor.
    f.put32(A + act::FLOOR, FLOOR), f.put32(O + act::FLOOR, FLOOR);
    // O is placed at A's X plus dx, and no row uses a negative dx. That is why moving toward O is
    // 0x80 in these rows.
    f.put32(A + act::X, 0x01000000), f.put32(O + act::X, 0x01000000 + r.dx);
    f.put32(A + act::HEIGHT, FLOOR - r.a_up), f.put32(O + act::HEIGHT, FLOOR - r.o_up);
    f.put32(A + act::DEPTH, 0x00300000), f.put32(O + act::DEPTH, 0x00300000 + r.dz);
    f.put8(A + act::ACTION, r.action);
    f.put8(A + act::FACING, r.facing);
    // The pads begin with the marker, so a rule that writes 0 can be told from one that writes
    // nothing.
    for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + off, 0xEEEE);
    // A roll of 1 lets the chooser go on; 0x100 ends it before any distance is taken.
    f.stub_ret(game::F_0606EF58, r.roll);
    // Works like the real absolute value, since the distances depend on it. Subtracting from an
    // unsigned 0 also keeps 0x80000000 well defined.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(game::F_0606EEFE);
    {
        std::vector<uint32_t> d = r.draws;
        size_t n = 0;
        // Hands out the row's draws in order from its own copy. Once they run out it gives
        // 0x5A5A5A5A, which is even and has bits set in its low four, so a surplus draw is not odd
        // and does not win a one in 16 or one in 64.
        f.stub(k0::F_06012336, [d, n](sh2_ctx &c) mutable { c.r[0] = n < d.size() ? d[n++] : 0x5A5A5A5Au; });
    }
    if (r.entry == RULES_C) {
        // Rebuilds the frame of the head: seven registers from R14 down to R8, the return address,
        // and dir on top. That is nine words, hence the 36 bytes added for the expected stack.
        for (uint32_t i = 0; i < 7; ++i) f.push_arg(OWN_R14 - 4 * i);
        f.push_arg(OWN_PR);
        f.push_arg(0x80);  // dir
        const uint32_t sp = f.c.r[15] + 36;
        // What the head has worked out by this point: both fighters, the distance in R12 and the
        // height difference in R8, taken larger less smaller so that it does not wrap.
        f.c.r[14] = A, f.c.r[13] = O, f.c.r[12] = r.dx,
        f.c.r[8] = r.a_up > r.o_up ? r.a_up - r.o_up : r.o_up - r.a_up;
        f.c.r[9] = 4, f.c.r[10] = game::F_0606EEFE, f.c.r[11] = 1;
        EXPECT_EQ(gt_hex(f.run_raw(RULES_C)), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
    } else {
        // The head needs only the control record; it finds both fighters through it.
        f.c.r[4] = C;
        f.run(HEAD);
    }
    EXPECT_EQ(f.get16(A + act::HELD), r.held);
    EXPECT_EQ(f.get16(A + act::PRESSED), r.pressed);
    EXPECT_EQ(f.get16(A + act::CHANGED), r.changed);
    // At most one of the four command bytes may be set. With byte 0 none matches, so all four must
    // still be 0.
    for (uint32_t b : {322u, 330u, 346u, 350u}) EXPECT_EQ(f.get8(A + b), b == r.byte ? 1u : 0u) << b;
    int faced = 0, abs_calls = 0;
    for (const call_rec &k : f.calls) {
        // The facing call must be made for A toward O, and once at most, as faced is compared with
        // 0 or 1.
        if (k.addr == game::F_0606EEFE) {
            ++faced;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O));
        }
        if (k.addr == k0::F_0601BBBC) ++abs_calls;
    }
    EXPECT_EQ(faced, r.faced ? 1 : 0);
    if (r.abs_calls >= 0) {
        EXPECT_EQ(abs_calls, r.abs_calls);
    }
}

TEST(St272SecondChooser, GroundRules) {
    // The draws are used in order. In {1, 1, 1, 0x20} the first misses the one in 64, the second
    // is odd, the third misses a one in 16 and the fourth wins one, its low four bits being 0. The
    // absolute-value calls add up the same way: three for the distances and one for each of these
    // chance draws but none for odd or even, so 3 + 1 + 2 = 6.
    const chooser_case rows[] = {
        {.name = "a failed roll", .roll = 0x100, .dx = 0x200000, .draws = {}, .abs_calls = 0},
        {.name = "depth 0x100001: no move", .dx = 0x200000, .dz = 0x100001, .draws = {}, .abs_calls = 3},
        {.name = "depth 0x100000, near, odd draw: toward and 4, faced",
         .dx = 0x200000,
         .dz = 0x100000,
         .draws = {1, 1},
         .held = 0x80,
         .pressed = 4,
         .faced = true},
        {.name = "the window 0x900000, one in 16: held 0x90 only",
         .dx = 0x900000,
         .draws = {0x30},
         .held = 0x90},
        {.name = "action 221 near: pressed 0x1000",
         .dx = 0x700000,
         .action = 221,
         .draws = {},
         .pressed = 0x1000},
        {.name = "action 221 far: nothing", .dx = 0x800000, .action = 221, .draws = {}},
        {.name = "one in 64 through the absolute value, facing 1: +350",
         .dx = 0x200000,
         .facing = 1,
         .draws = {0x40},
         .changed = 0x1000,
         .byte = 350,
         .abs_calls = 4},
        {.name = "odd, 0x300000: 0 and 1",
         .dx = 0x300000,
         .draws = {1, 1},
         .held = 0,
         .pressed = 1,
         .faced = true},
        {.name = "odd, 0x500000: toward and 1",
         .dx = 0x500000,
         .draws = {1, 1},
         .held = 0x80,
         .pressed = 1,
         .faced = true},
        {.name = "odd, 0xC00000, first one in 16: +346 and 1",
         .dx = 0xC00000,
         .draws = {1, 1, 0x10},
         .changed = 1,
         .byte = 346,
         .abs_calls = 5},
        {.name = "odd, 0xC00000, second one in 16: +346 and 4",
         .dx = 0xC00000,
         .draws = {1, 1, 1, 0x20},
         .changed = 4,
         .byte = 346,
         .abs_calls = 6},
        {.name = "odd, 0x1800000, one draw: +346 and 4",
         .dx = 0x1800000,
         .draws = {1, 1, 0},
         .changed = 4,
         .byte = 346},
        {.name = "odd, 0x2000000: nothing", .dx = 0x2000000, .draws = {1, 1}, .abs_calls = 4},
        {.name = "even, 0x200000: 0x20 and 1",
         .dx = 0x200000,
         .draws = {1, 2},
         .held = 0x20,
         .pressed = 1,
         .faced = true},
        {.name = "even, 0x400000: 0x20 and 4",
         .dx = 0x400000,
         .draws = {1, 2},
         .held = 0x20,
         .pressed = 4,
         .faced = true},
        {.name = "even, 0x700000: +330 and 1", .dx = 0x700000, .draws = {1, 2}, .changed = 1, .byte = 330},
        {.name = "even, 0x900000, one in 16: +330 and 4",
         .dx = 0x900000,
         .draws = {1, 1, 2, 0x10},
         .changed = 4,
         .byte = 330},
        {.name = "even, 0x900000, no luck: nothing", .dx = 0x900000, .draws = {1, 1, 2, 1}},
    };
    for (const auto &r : rows) run_case(r);
}

TEST(St272SecondChooser, AirRulesFromTheHeadAndTheirEntry) {
    // Rows from the head and from RULES_C share the same rules, so the inner entry must choose as
    // the head would. Where both are in the air the difference counts: 0x500000 less 0x100000 is
    // 0x400000 with O higher. At a distance of 0x500000 that group still acts, at 0x600000 it does
    // not.
    const chooser_case rows[] = {
        {.name = "O in the air, near: +322 and 1",
         .dx = 0x500000,
         .o_up = 0x500000,
         .draws = {},
         .changed = 1,
         .byte = 322},
        {.name = "O in the air, 0x700000: +322 and 4",
         .dx = 0x700000,
         .o_up = 0x700000,
         .draws = {},
         .changed = 4,
         .byte = 322},
        {.name = "O high and far: nothing", .dx = 0x900000, .o_up = 0x100000, .draws = {}},
        {.name = "entry: O in the air, near: +322 and 1",
         .entry = RULES_C,
         .dx = 0x500000,
         .o_up = 0x500000,
         .draws = {},
         .changed = 1,
         .byte = 322},
        {.name = "entry: A above O: 0x20 and 1, faced",
         .entry = RULES_C,
         .dx = 0x300000,
         .a_up = 0x400000,
         .draws = {},
         .held = 0x20,
         .pressed = 1,
         .faced = true},
        {.name = "A above O, 0x700000 and 0x500000: 0x20 and 4",
         .dx = 0x700000,
         .a_up = 0x500000,
         .draws = {},
         .held = 0x20,
         .pressed = 4,
         .faced = true},
        {.name = "both in the air, O higher: 0 and 1",
         .entry = RULES_C,
         .dx = 0x300000,
         .a_up = 0x100000,
         .o_up = 0x500000,
         .draws = {},
         .held = 0,
         .pressed = 1,
         .faced = true},
        {.name = "both in the air, O higher, 0x500000: 0 and 4",
         .dx = 0x500000,
         .a_up = 0x100000,
         .o_up = 0x600000,
         .draws = {},
         .held = 0,
         .pressed = 4,
         .faced = true},
        {.name = "both in the air, O higher, 0x600000: nothing",
         .dx = 0x600000,
         .a_up = 0x100000,
         .o_up = 0x600000,
         .draws = {}},
    };
    for (const auto &r : rows) run_case(r);
}

}  // namespace
