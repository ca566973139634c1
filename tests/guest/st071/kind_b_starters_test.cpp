// Kind B's action starters.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "kinds_bc_rig.h"
#include "stage/kind_b_starter_cases.h"

namespace {

constexpr uint32_t A = BC_ACTOR;
// The services that the starters share: C5 is the reset, C6 the clear, C2 the carry and FACE the
// facing.
constexpr uint32_t C5 = game::F_0606C5F0, C6 = game::F_0606C612, C2 = game::F_0606C62E,
                   FACE = game::F_0606C66E;
constexpr uint32_t V = 0x11111111, CA = 0x22222222;

// The services as markers: the reset zeroes the frame byte and shows the carried speed it found, the
// clear zeroes +136 to +156, the carry stores a marker.
struct starter_run {
    bc_rig g;
    // Recorded inside the reset stub, because the value in memory after the run cannot tell
    // whether the carried speed was cleared before or after the reset.
    uint32_t carry_at_reset = 0;
    starter_run() {
        g.f.stub(C5, [this](sh2_ctx &) {
            carry_at_reset = g.f.get32(A + act::CARRY);
            g.f.put8(A + act::FRAME, 0);
        });
        g.f.stub(C6, [this](sh2_ctx &) {
            for (uint32_t o = 136; o <= 156; o += 4) g.f.put32(A + o, 0);
        });
        g.f.stub(C2, [this](sh2_ctx &) { g.f.put32(A + act::CARRY, 0x00012345); });
        g.f.stub(FACE);
        g.f.put32(A + act::CARRY, CA);
        // Height and floor differ on purpose, so a starter that puts the fighter on the floor can
        // be told from one that leaves the height alone.
        g.f.put32(A + act::HEIGHT, 0x00100000);
        g.f.put32(A + act::FLOOR, 0x00200000);
        // Neither 0 nor 1, so both expected results prove that the starter wrote the byte.
        g.f.put8(A + act::CROUCH, 7);
        g.f.put8(A + act::FACING, 0xEE);
    }
};

TEST(St071KindB, Starters) {
    // The clear zeroes the speeds, so a starter has to store its own speeds after that call;
    // stored earlier, they would read back as 0 here. Starters that call the carry do so before
    // the reset, and its marker 0x12345 must survive to the end.
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, mode, crouch;
        // At +212 the value shows what became of the carried speed: 0 is cleared, CA is kept as
        // found, and 0x12345 is taken from the carry service.
        std::map<uint32_t, uint32_t> longs;  // +128, +136 .. +156 and +212 after the start
    } rows[] = {
        {"run 23", 0x0609BBAE, {C5, C6}, 23, 19, 0, {{136, 0x40000}, {140, 0}, {212, 0}}},
        {"hop 24 keeps the carry",
         0x0609BBE4,
         {C5, C6},
         24,
         21,
         0,
         {{136, 0xFFFC0000}, {140, 0xFFFD0000}, {148, 0}, {152, 0x4000}, {212, CA}}},
        {"idle 32", 0x0609BC1E, {C5, C6}, 32, 26, 0, {{136, 0x28000}, {212, 0}}},
        {"idle 11", 0x0609BC50, {C5, C6}, 11, 2, 0, {{136, 0}, {212, 0}}},
        {"walk-in 64", 0x0609BC7C, {C5, C6}, 64, 2, 0, {{136, 0}, {212, 0}}},
        {"184 onto the floor", 0x0609BCA8, {C5, C6}, 184, 2, 0, {{128, 0x00200000}, {212, 0}}},
        {"low 168", 0x0609BD08, {C2, C5, C6, FACE}, 168, 27, 1, {{136, 0x38000}, {212, 0x12345}}},
        {"low 171", 0x0609BD40, {C2, C5, C6, FACE}, 171, 27, 1, {{136, 0x30000}, {212, 0x12345}}},
        {"slide 169",
         0x0609BD78,
         {C2, C5, C6, FACE},
         169,
         28,
         0,
         {{136, 0x40000}, {148, 0xFFFFC000}, {212, 0x12345}}},
        {"special 216", 0x0609BDB6, {C5, C6}, 216, 29, 0, {{136, 0x80000}, {212, 0}}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        starter_run s;
        s.g.run(r.entry);
        EXPECT_EQ(bc_names(s.g.called()), bc_names(r.calls));
        for (auto &k : s.g.logged()) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(s.g.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(s.g.f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(s.g.f.get8(A + act::CROUCH), r.crouch);
        for (auto &[off, v] : r.longs) EXPECT_EQ(gt_hex(s.g.f.get32(A + off)), gt_hex(v)) << "+" << off;
        if (r.longs.count(128) == 0) {
            EXPECT_EQ(gt_hex(s.g.f.get32(A + act::HEIGHT)), gt_hex(0x00100000));
        }
        EXPECT_EQ(s.g.f.get8(A + act::FACING), 0xEEu) << "the facing is GAME.BIN's to set";
        // The special clears the carried speed before the reset runs.
        if (r.action == 216) {
            EXPECT_EQ(s.carry_at_reset, 0u);
        }
    }
}

// The inner entries with the registers their guest code holds there, the frame pushed.
TEST(St071KindB, StarterInnerEntries) {
    // These entries start in the middle of a routine, so registers and stack must look as if its
    // earlier instructions had run. Odd values such as 77 for the action or 5 for the mode show
    // that the stores take the register and not a constant.
    struct {
        const char *name;
        uint32_t entry;
        int pushed;  // words of the frame on the stack: 2 = R14 and PR, 1 = R14
        uint32_t r0, r2, r3;
        // An entry past the reset must not call it again, so only the clear is left; R2 already
        // holds the clear's address there.
        std::vector<uint32_t> calls;
        uint8_t action, mode, crouch;
    } rows[] = {
        {"run past the reset", 0x0609BBBA, 2, 0, C6, 0, {C6}, 23, 19, 0},
        {"hop past the R14 push", 0x0609BBE6, 1, 0, 0, 0, {C5, C6}, 24, 21, 0},
        {"11 past the reset", 0x0609BC5C, 2, 0, C6, 0, {C6}, 11, 2, 0},
        {"the common tail", 0x0609BC8E, 2, 0, 0, 77, {}, 77, 2, 0},
        {"184's stores", 0x0609BCC0, 2, 0, 5, 0, {}, 0xEE, 5, 0},
        {"168's stores", 0x0609BD24, 2, 86, 150, 27, {FACE}, 150, 27, 1},
        {"slide past its pushes", 0x0609BD7C, 2, 0, 0, 0, {C2, C5, C6, FACE}, 169, 28, 0},
        {"the slide's pop, then 216", 0x0609BDB4, 1, 0, 0, 0, {C5, C6}, 216, 29, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        starter_run s;
        s.g.f.put8(A + act::ACTION, 0xEE);
        s.g.f.push_arg(0x11111111);                     // the caller's R14
        if (r.pushed == 2) s.g.f.push_arg(0x22222222);  // the caller's PR
        // With two words pushed, the routine has already copied the fighter into R14. With one
        // word it has not, so R14 holds junk and the fighter must come from R4.
        s.g.f.c.r[14] = r.pushed == 2 ? A : 0x33333333;
        s.g.f.c.r[4] = A;
        s.g.f.c.r[0] = r.r0;
        s.g.f.c.r[2] = r.r2;
        s.g.f.c.r[3] = r.r3;
        const uint32_t sp = s.g.f.c.r[15];
        s.g.f.run_raw(r.entry);
        EXPECT_EQ(bc_names(s.g.called()), bc_names(r.calls));
        EXPECT_EQ(s.g.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(s.g.f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(s.g.f.get8(A + act::CROUCH), r.crouch);
        EXPECT_EQ(gt_hex(s.g.f.c.r[14]), gt_hex(0x11111111));
        // The routine has to release exactly the words pushed above: 8 bytes for R14 and PR, 4 for
        // R14 alone. With R14 alone the return address is still in PR, so it is checked only in
        // the two-word case.
        EXPECT_EQ(s.g.f.c.r[15], sp + 4u * r.pushed);
        if (r.pushed == 2) {
            EXPECT_EQ(gt_hex(s.g.f.c.next), gt_hex(0x22222222));
        }
    }
}

// 0609BDEA pops R14 and goes on into motion mode 26 with the caller's PR.
TEST(St071KindB, SpecialEndRunsModeTwentySix) {
    bc_rig g;
    g.f.stub(st071::F_0609BDEC);
    g.f.push_arg(0x11111111);
    const uint32_t sp = g.f.c.r[15];
    g.f.c.r[4] = A;
    g.f.run_raw(0x0609BDEA);
    EXPECT_EQ(bc_names(g.called()), bc_names({st071::F_0609BDEC}));
    // Both values are captured at the moment mode 26 is entered: R14 is back to the caller's and
    // the stack is level again, with no return address pushed. The entry lies two bytes, one SH-2
    // instruction, before mode 26 and simply runs on into it.
    EXPECT_EQ(gt_hex(g.f.calls[0].r[14]), gt_hex(0x11111111));
    EXPECT_EQ(g.f.calls[0].r[15], sp + 4);
}

}  // namespace

namespace {

// The shared case table of the starters, here at the model's own addresses.
TEST(St071KindB, StarterCasesInPlace) {
    // The rows for the whole starters and for their inner entries are kept in
    // stage/kind_b_starter_cases.h, apart from the two tables above.
    kind_b_starter_cases::heads(&st071_module, 0);
    kind_b_starter_cases::tails(&st071_module, 0);
}

}  // namespace
