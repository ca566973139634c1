// The beam-charging fighter's ground-movement check: the setter each held word, action, facing and
// stance choose (a tail call with the caller's R14 popped), the facing written with the turns, and the
// inner entries with the registers they take.
#include <gtest/gtest.h>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

// The input fields are written to the record before the run, with low going to the crouch byte.
// facing_after is checked in every row, including those where no turn is expected.
struct row {
    const char *name;
    uint16_t held;
    uint8_t action, facing, low;
    uint32_t setter;  // 0: none
    uint8_t facing_after;
};

// Runs one row from the given entry. A null regs means the check is entered at its start;
// otherwise regs loads the registers that an inner entry expects, and a word is pushed for the R14
// that the check pops on its way out.
void run_row(const row &w, uint32_t entry, void (*regs)(sh2_ctx &, const row &)) {
    guest_fixture f(&st272_module);
    for (uint32_t s : {game::F_0606C25C, game::F_0606ADC4, game::F_0606AE20, game::F_0606AE7C,
                       game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                       game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
        f.stub(s);
    f.fill(A, A + 440, 0);
    f.put16(A + act::HELD, w.held);
    f.put8(A + act::ACTION, w.action);
    f.put8(A + act::FACING, w.facing);
    f.put8(A + act::CROUCH, w.low);
    // Taken before the optional push, so an inner entry must pop the pushed word to get back to
    // this value, while the full check must balance its own stack use.
    uint32_t top = f.c.r[15];
    if (regs) {
        // A recognisable value for the caller's R14. The regs functions then put the action in
        // R14, so finding this value there at the end proves it was restored from the stack.
        f.push_arg(0x0E0E0E0Eu);
        regs(f.c, w);
    }
    f.c.r[4] = A;
    f.run_raw(entry);
    // An assertion that stops the row, since calls[0] is read next and must exist.
    ASSERT_EQ(f.calls.size(), w.setter ? 1u : 0u);
    if (w.setter) {
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
        EXPECT_EQ(f.calls[0].r[4], A);
    }
    EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(gt_hex(f.c.r[14]), regs ? "0E0E0E0E" : gt_hex(f.entry.r[14]));
}

// Several rows hold competing bits to fix the order. 0x0032 gives action 42, so 0x0010 is
// preferred to 0x0020 when 0x0002 is held. At facing 0, 0x0040 turns and 0x0080 walks, and 0x00C0
// turns; at facing 1 the two bits swap roles.
TEST(St272BeamGround, Rules) {
    const row rows[] = {
        {"depth bit with 0x0002: the depth plane", 0x0802, 16, 0, 0, game::F_0606C25C, 0},
        {"0x0012: action 42", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"0x0032: action 42", 0x0032, 16, 0, 0, game::F_0606AE20, 0},
        {"0x0022: action 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"0x0002: action 40", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"0x0010: the jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"jumping: 0x0010 does not jump again", 0x0010, 25, 0, 0, 0, 0},
        {"standing, 0x0040: turn to facing 1", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"standing, 0x0080: walk", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"standing, 0x00C0: the turn first", 0x00C0, 16, 0, 0, game::F_0606AAAC, 1},
        {"standing facing 1, 0x0040: walk", 0x0040, 1, 1, 0, game::F_0606AB1C, 1},
        {"turning, 0x0040: no turn again", 0x0040, 17, 0, 0, 0, 0},
        {"turning, 0x0020: action 20", 0x0020, 17, 0, 0, game::F_0606AA5C, 0},
        {"low posture, 0x0060: facing 1 and action 19", 0x0060, 20, 0, 1, game::F_0606AAF4, 1},
        {"low posture facing 1, 0x0080: facing 0 and action 19", 0x0080, 20, 1, 1, game::F_0606AAF4, 0},
        {"low posture, nothing: action 21", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"low posture, 0x0020 held: stays", 0x0020, 20, 0, 1, 0, 0},
        {"action 20 not low, 0x0020: no action 20 again", 0x0020, 20, 0, 0, 0, 0},
        {"action 19, 0x0020, not low: action 20", 0x0020, 19, 0, 0, game::F_0606AA5C, 0},
        {"action 21 low, nothing: no rise again", 0x0000, 21, 0, 1, 0, 0},
        {"walking, nothing held: stand", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walking facing 0, 0x0080: unchanged", 0x0080, 22, 0, 0, 0, 0},
        {"walking facing 1, 0x0080: turn", 0x0080, 22, 1, 0, game::F_0606AAAC, 0},
        {"facing 2 takes no turn nor walk", 0x0040, 16, 2, 0, 0, 2},
        {"facing 2 low takes no turn: it rises", 0x0080, 20, 2, 1, game::F_0606AA84, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Null regs: each row enters at the start of the check, which has to save and restore R14
        // itself.
        run_row(w, 0x060A1CD2u, nullptr);
    }
}

// The inner entries, the caller's R14 pushed, the registers as the check has them there.
TEST(St272BeamGround, InnerEntries) {
    struct inner {
        uint32_t entry;
        row w;
        void (*regs)(sh2_ctx &, const row &);
    };
    // The register state shared by most inner entries: action in R14, the held word in R5 and two
    // of its bits already masked out. A held word of 0x0010 gives R6 = 0x10 and R7 = 0.
    const auto base = [](sh2_ctx &c, const row &w) {
        c.r[14] = w.action;
        c.r[5] = w.held;
        c.r[6] = w.held & 0x10u;
        c.r[7] = w.held & 0x20u;
    };
    // The lambdas capture nothing, so they convert to the plain function pointers that run_row
    // takes; anything that varies by row has to come in through w.
    static void (*const plain)(sh2_ctx &, const row &) = base;
    // At this entry R6 holds 1, the facing of its rows, and no longer the masked 0x0010 bit.
    static void (*const facing_1)(sh2_ctx &, const row &) = [](sh2_ctx &c, const row &w) {
        c.r[14] = w.action, c.r[5] = w.held, c.r[6] = 1, c.r[7] = w.held & 0x20u;
    };
    // Here R1 holds the masked direction and R3 the value 0x80. Held 0x0080 makes them equal and
    // the walk starts; held 0x00C0 gives R1 = 0xC0 and nothing starts, although the full check
    // turns on that word.
    static void (*const walk_0)(sh2_ctx &, const row &) = [](sh2_ctx &c, const row &w) {
        c.r[14] = w.action, c.r[5] = w.held, c.r[6] = 0, c.r[7] = w.held & 0x20u, c.r[1] = w.held & 0xF0u,
        c.r[3] = 0x80;
    };
    // An entry runs on into the tests after it when its own does not match: from 0x060A1D82 at
    // facing 1, 0x0080 turns, while 0x0040 falls through to the walk.
    const inner rows[] = {
        {0x060A1D4C, {"past the jumping test: the jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0}, plain},
        {0x060A1D4C, {"past the jumping test: the walk", 0x0080, 16, 0, 0, game::F_0606AB1C, 0}, plain},
        {0x060A1D82, {"turn test for facing 1", 0x0080, 16, 1, 0, game::F_0606AAAC, 0}, facing_1},
        {0x060A1D82,
         {"turn test for facing 1: no bit, walk", 0x0040, 16, 1, 0, game::F_0606AB1C, 1},
         facing_1},
        {0x060A1DA4, {"low turn, facing 0", 0x0040, 20, 0, 1, game::F_0606AAF4, 1}, plain},
        {0x060A1DBE, {"low turn, facing 1", 0x0080, 20, 1, 1, game::F_0606AAF4, 0}, plain},
        {0x060A1DBE, {"low turn, facing 1: no bit, rise", 0x0000, 20, 1, 1, game::F_0606AA84, 1}, plain},
        {0x060A1E08, {"stance tests: rise", 0x0000, 20, 0, 1, game::F_0606AA84, 0}, plain},
        {0x060A1E08, {"stance tests: stop", 0x0000, 22, 0, 0, game::F_0606AA00, 0}, plain},
        {0x060A1E3A, {"walk test for facing 0", 0x0080, 16, 0, 0, game::F_0606AB1C, 0}, walk_0},
        {0x060A1E3A, {"walk test: nothing", 0x00C0, 16, 0, 0, 0, 0}, walk_0},
    };
    for (const inner &r : rows) {
        SCOPED_TRACE(r.w.name);
        run_row(r.w, r.entry, r.regs);
    }
}

}  // namespace
