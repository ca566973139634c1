// The actor routine: the state dispatch, the set-up (freeze, fields, the case by kind, player or
// non-player attributes), the X scale handed to the frame step, the drawing tail's screen tests, the
// ending and the removal.
#include <gtest/gtest.h>

#include <vector>

#include "frame_rig.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_link.h"

namespace {

constexpr uint32_t A = ST042_ACTOR;
constexpr uint32_t PARAMS = 0x060C2000u;
// Resource directory entries are 16 bytes long; index 3 goes with the rig's default kind.
constexpr uint32_t DIR_ENTRY = game::RES_DIR + 16 * 3;

// The actor routine from its start with R4 = the actor, the callees standing in; the frame step pops
// the routine's frame as the drawing tail does, `main` gets the registers it was entered with.
struct actor_run {
    guest_fixture f{&st042_module};
    sh2_ctx main{};
    explicit actor_run(uint16_t state, uint8_t kind = 3) {
        st042_actor(f, kind);
        st042_runtime(f);
        f.put16(A + act::STATE, state);
        f.put32(A + act::PARAMS, PARAMS);
        // Slot 1 goes with the status byte at STORY_PARTY + 1 below, whose 0x80 makes the actor a
        // player unless a test changes it.
        f.put8(A + act::SLOT, 1);
        f.put8(k0::STORY_PARTY + 1, 0x80);
        for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA, game::F_0606F474, game::F_0606F0E8,
                           game::F_0606D2BC, game::F_0607EEA4, st042::F_0609E368})
            f.stub(a);
        f.stub(st042::F_0609864E, [this](sh2_ctx &c) {
            // Taken before the frame is popped, so main still shows the registers as the routine
            // handed them over.
            main = c;
            // The frame is nine words: MACL at +0, PR at +4 and R8 to R14 from +8 to +32, hence
            // the 36 added to R15. If the routine's frame changes, these offsets must change with
            // it.
            c.macl = f.get32(c.r[15]);
            c.pr = f.get32(c.r[15] + 4);
            for (int n = 8; n <= 14; ++n) c.r[n] = f.get32(c.r[15] + 8 + 4 * (n - 8));
            c.r[15] += 36;
            // Continues at the popped return address, so control goes back to the caller of the
            // actor routine and not into the routine itself.
            c.next = c.pr;
        });
    }
    // One call of the routine: it must come back to its caller with R8-R15 as they were.
    void run() {
        // A different pattern in each register, so that swapped restores show up as well as
        // missing ones.
        for (int n = 8; n <= 14; ++n) f.c.r[n] = 0x5A000000u + n;
        f.c.r[4] = A;
        const sh2_ctx before = f.c;
        // The raw run gives back the address where execution stopped, which has to be the return
        // address held at entry.
        const uint32_t next = f.run_raw(st042::F_060981B0);
        EXPECT_EQ(gt_hex(next), gt_hex(before.pr)) << "back to the caller";
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(before.r[n])) << "R" << n;
    }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
};

TEST(St042Actor, FrozenSetUpWaitsThenRunsUndrawn) {
    actor_run r(0);
    r.f.put32(DIR_ENTRY + 0, 0x06100000u);
    r.f.put32(DIR_ENTRY + 4, 0x06100100u);
    r.f.put32(DIR_ENTRY + 8, 0x06100200u);
    r.f.put32(PARAMS + 60, 0x12345678u);
    // The case value 878 makes no extra call, which keeps this test to the common part of the
    // set-up.
    r.f.put16(st042::SETUP_CASES + 2 * 3, 878);
    r.f.put8(k0::STORY_PAUSE, 1);
    r.run();
    EXPECT_EQ(r.f.get16(A + act::STATE), 0u) << "frozen: still state 0";
    EXPECT_TRUE(r.f.calls.empty()) << "nothing set up, nothing drawn";

    // The same rig goes on, so the second run also shows that the frozen call left the whole
    // set-up to be done.
    r.f.put8(k0::STORY_PAUSE, 0);
    // Stale values in the fields that the set-up must reset; with a cleared actor the zeros
    // expected below would prove nothing.
    r.f.put16(A + act::PATTERN, 9);
    r.f.put32(A + 196, 0x11223344u);
    r.f.put8(A + act::FRAME, 5);
    r.f.put16(A + act::SUBSTEP, 40);
    r.f.put16(A + act::STRETCH_X, 0x80);
    r.f.put16(A + act::STRETCH_Y, 0x80);
    r.run();
    EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    ASSERT_EQ(r.count(k0::F_06005C04), 1u);
    EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06005C04)[0].r[4]), gt_hex(A + 16));
    EXPECT_EQ(r.f.get8(A + act::BIT), 1u) << "the slot copied";
    EXPECT_EQ(r.f.get16(A + act::STRETCH_X), 0x100u);
    EXPECT_EQ(r.f.get16(A + act::STRETCH_Y), 0x100u);
    // -1 as a 16-bit value.
    EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
    EXPECT_EQ(r.f.get8(A + act::FRAME_LEN), 8u);
    EXPECT_EQ(r.f.get8(A + act::FRAME), 0u);
    EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 0u);
    EXPECT_EQ(r.f.get32(A + 196), 0u);
    // The three words of the directory entry end up at +56, +76 and +100 of the actor, in their
    // order.
    EXPECT_EQ(gt_hex(r.f.get32(A + 56)), "06100000");
    EXPECT_EQ(gt_hex(r.f.get32(A + 76)), "06100100");
    EXPECT_EQ(gt_hex(r.f.get32(A + 100)), "06100200");
    EXPECT_EQ(r.f.get16(A + act::PATTERN), 0u);
    EXPECT_EQ(gt_hex(r.f.get16(A + 256)), "00005678") << "low half of the parameter block's word";
    EXPECT_EQ(r.count(k0::F_0600F0A8), 0u) << "not drawn in the frame of its set-up";
    EXPECT_EQ(r.count(st042::F_0609864E), 0u);
}

TEST(St042Actor, SetUpCaseByKind) {
    struct row {
        const char *name;
        uint8_t kind;
        // The word stored for the kind in the case table, which selects the set-up case to run.
        int16_t value;
        uint32_t callee;  // 0: no case call
    };
    const row rows[] = {
        {"GAME setter", 3, 186, game::F_0607EEA4},
        {"interpreted case", 3, 196, st042::F_0609E368},
        {"interpreted case at 648", 3, 648, st042::F_0609E368},
        {"case entered at its own label", 3, 738, st042::F_0609E368},
        {"last kind of the table", 84, 186, game::F_0607EEA4},
        {"no call", 3, 878, 0},
        {"kind 85 skips the table", 85, 186, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_run r(0, w.kind);
        // Kind 84 is the last one looked up. For kind 85 the word is written just behind it with
        // 186, a value that would call the GAME setter if it were read.
        r.f.put16(st042::SETUP_CASES + 2 * w.kind, (uint16_t)w.value);
        r.run();
        // Both candidates are counted in each row, so a call to the wrong one fails as well as a
        // missing call.
        for (uint32_t a : {game::F_0607EEA4, st042::F_0609E368})
            EXPECT_EQ(r.count(a), a == w.callee ? 1u : 0u) << gt_hex(a);
        if (w.callee) {
            EXPECT_EQ(gt_hex(calls_to(r.f, w.callee)[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.count(game::F_0606F474), 1u) << "the common end follows";
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    }
}

TEST(St042Actor, CaseEntryCallsTheInterpretedRoutineThenTheCommonEnd) {
    actor_run r(0);
    st042_main_regs(r.f);
    // Useless values in R3 and R4 show that this entry point sets up both the callee and its
    // argument without help from the code before it.
    r.f.c.r[3] = 0x06000001u;  // the entry loads its own callee
    r.f.c.r[4] = 0x06000003u;
    // Enters in the middle of the routine with its stack frame in place, as a jump from the case
    // table would.
    st042_run_in_frame(r.f, 0x06098582u);
    ASSERT_EQ(r.count(st042::F_0609E368), 1u);
    EXPECT_EQ(gt_hex(calls_to(r.f, st042::F_0609E368)[0].r[4]), gt_hex(A));
    EXPECT_EQ(r.count(game::F_0606F474), 1u);
    EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
}

TEST(St042Actor, ModuleSettersBlockAndScale) {
    struct row {
        int16_t value;
        uint32_t block;
        uint16_t scale;
    };
    const row rows[] = {{226, 0x0609358Cu, 0x100}, {316, 0x060937CCu, 0x100}, {558, 0x06093BCCu, 0x180}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.value);
        actor_run r(0);
        r.f.put16(st042::SETUP_CASES + 2 * 3, (uint16_t)w.value);
        // The low half is the case value itself, so the word at +256 tells which block it came
        // from. It can match only if the setter replaces the parameter pointer before that word is
        // read.
        r.f.put32(w.block + 60, 0xABCD0000u + (uint32_t)w.value);
        r.run();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), gt_hex(w.block));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::SCALE)), gt_hex(w.scale));
        EXPECT_EQ(r.f.get16(A + 256), (uint16_t)w.value) << "read from the block the setter chose";
    }
}

TEST(St042Actor, PlayerOrNonPlayerAttributes) {
    const struct {
        // Bit 0x80 alone decides: 0xFF still counts as a player, 0x7F does not.
        uint8_t status;
        uint32_t callee;
    } rows[] = {{0x80, game::F_0606F474},
                {0xFF, game::F_0606F474},
                {0x00, game::F_0606F0E8},
                {0x7F, game::F_0606F0E8}};
    for (const auto &w : rows) {
        SCOPED_TRACE(w.status);
        actor_run r(0);
        r.f.put16(st042::SETUP_CASES + 2 * 3, 878);
        r.f.put8(k0::STORY_PARTY + 1, w.status);
        r.run();
        ASSERT_EQ(r.count(w.callee), 1u);
        EXPECT_EQ(r.count(game::F_0606F474) + r.count(game::F_0606F0E8), 1u);
        EXPECT_EQ(gt_hex(calls_to(r.f, w.callee)[0].r[4]), gt_hex(A));
    }
}

TEST(St042Actor, RunningHandsTheXScaleToTheFrameStep) {
    const struct {
        // The product divided by 256, rounded toward zero: -129 * 257 = -33153 gives -129, where
        // an arithmetic shift would give -130, and 1 * 0xFF gives 0.
        int16_t stretch, scale, want;
    } rows[] = {{0x100, 0x180, 0x180}, {-129, 257, -129}, {0x200, -0x80, -0x100}, {1, 0xFF, 0}};
    for (const auto &w : rows) {
        SCOPED_TRACE(w.stretch);
        actor_run r(1);
        r.f.put16(A + act::STRETCH_X, (uint16_t)w.stretch);
        r.f.put16(A + act::SCALE, (uint16_t)w.scale);
        r.run();
        ASSERT_EQ(r.count(st042::F_0609864E), 1u);
        EXPECT_EQ((int16_t)r.main.r[0], w.want);
        // The scale travels in R0 and the offset of its field in R1. These two and the registers
        // checked below are what the frame step relies on at entry.
        EXPECT_EQ(r.main.r[1], (uint32_t)act::SCALE_X);
        EXPECT_EQ(gt_hex(r.main.r[4]), gt_hex(k0::STORY_PAUSE));
        EXPECT_EQ(r.main.r[11], 256u);
        EXPECT_EQ(gt_hex(r.main.r[12]), "FFFFFFFF");
        EXPECT_EQ(r.main.r[13], 0u);
        EXPECT_EQ(gt_hex(r.main.r[14]), gt_hex(A));
    }
}

TEST(St042Actor, DrawingTailScreenTests) {
    struct row {
        const char *name;
        // Drawn while x is from -63 to 383 and y from -63 to 479. A wide margin of 53 moves the
        // left, right and top limits outward, for example -64 - 53 = -117 and 384 + 53 = 437, but
        // leaves the bottom at 480.
        int16_t x, y;
        int32_t wide;
        bool drawn;
    };
    const row rows[] = {
        {"centre", 100, 100, 0, true},
        {"left edge", -64, 100, 0, false},
        {"just inside left", -63, 100, 0, true},
        {"right edge", 384, 100, 0, false},
        {"just inside right", 383, 100, 0, true},
        {"top edge", 100, -64, 0, false},
        {"just below the top", 100, -63, 0, true},
        {"bottom edge", 100, 480, 0, false},
        {"just above the bottom", 100, 479, 0, true},
        {"wide: left edge", -117, 100, 53, false},
        {"wide: inside left", -116, 100, 53, true},
        {"wide: right edge", 437, 100, 53, false},
        {"wide: inside right", 436, 100, 53, true},
        {"wide: top edge", 100, -117, 53, false},
        {"wide: below the top", 100, -116, 53, true},
        {"wide: bottom unchanged", 100, 480, 53, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_run r(1);
        sh2_wide_x = w.wide;
        // The screen position is written during this call, so the tail passes the tests only if it
        // reads the coordinates afterwards.
        r.f.stub(game::F_0606D2BC, [&r, w](sh2_ctx &c) {
            c.r[4] = 0;  // a callee's R4 is its own
            r.f.put16(A + act::SCREEN_X, (uint16_t)w.x);
            r.f.put16(A + act::SCREEN_Y, (uint16_t)w.y);
        });
        r.f.put8(A + act::FACING, 0x81);
        r.f.put8(A + act::FRAME_FLIP, 0x02);
        r.f.put8(A + act::BOX_PAT, 0xC7);
        r.f.put16(A + act::COLOUR, 0x1234);
        st042_main_regs(r.f);
        // The registers this entry expects from the code before it; R3 holds the facing byte 0x81
        // sign-extended.
        r.f.c.r[0] = act::FRAME_FLIP;
        r.f.c.r[3] = 0xFFFFFF81u;
        r.f.c.r[5] = A;
        r.f.c.r[6] = A + act::ANIM;
        st042_run_in_frame(r.f, st042::F_060993B8);
        // The margin is a global, so it is put back before the checks and cannot carry over into
        // other tests.
        sh2_wide_x = 0;
        // The bits of 0x81 and 0x02 combine to 0x83, and four places to the left make 0x830. The
        // sign extension of the facing must not remain, or the word would be 0xF830.
        EXPECT_EQ(gt_hex(r.f.get16(A + act::FLIP)), "00000830");
        // The pattern byte is widened without its sign; otherwise 0xC7 would become 0xFFC7.
        EXPECT_EQ(r.f.get16(A + act::PATTERN), 0xC7u);
        EXPECT_EQ(r.f.get16(A + act::DRAW_WORD), 0x1234u);
        const std::vector<call_rec> place = calls_to(r.f, game::F_0606D2BC);
        ASSERT_EQ(place.size(), 1u);
        EXPECT_EQ(gt_hex(place[0].r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(place[0].r[5]), gt_hex(A + 120));
        EXPECT_EQ(gt_hex(place[0].r[6]), gt_hex(A + 76));
        const std::vector<call_rec> draw = calls_to(r.f, k0::F_0600F0A8);
        ASSERT_EQ(draw.size(), w.drawn ? 1u : 0u);
        if (w.drawn) {
            EXPECT_EQ(gt_hex(draw[0].r[4]), gt_hex(A + 16));
        }
    }
}

TEST(St042Actor, EndingRemovalAndOtherStates) {
    struct row {
        // State 2 moves on to 3, and 3 removes the actor. Other values, including 0xFFFF, must
        // leave everything untouched.
        uint16_t state, after;
        bool removed;
    };
    const row rows[] = {{2, 3, false}, {3, 3, true}, {4, 4, false}, {0xFFFF, 0xFFFF, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.state);
        actor_run r(w.state);
        r.f.put8(A + act::SLOT, 5);
        // Fills the entries on both sides of slot 5 as well, so clearing the wrong index in one of
        // the three tables is noticed.
        for (uint32_t t : {k0::STORY_PANEL_TABLE, k0::STORY_ACTORS, k0::STORY_SUBTASKS})
            for (uint32_t s = 4; s <= 6; ++s) r.f.put32(t + 4 * s, 0x0600AA00u + s);
        r.f.put16(A + act::PATTERN, 7);
        r.run();
        EXPECT_EQ(r.f.get16(A + act::STATE), w.after);
        EXPECT_EQ(r.count(st042::F_0609864E), 0u) << "neither moved";
        for (uint32_t t : {k0::STORY_PANEL_TABLE, k0::STORY_ACTORS, k0::STORY_SUBTASKS}) {
            EXPECT_EQ(r.f.get32(t + 4 * 5), w.removed ? 0u : 0x0600AA05u) << gt_hex(t);
            EXPECT_EQ(r.f.get32(t + 4 * 4), 0x0600AA04u);
            EXPECT_EQ(r.f.get32(t + 4 * 6), 0x0600AA06u);
        }
        EXPECT_EQ(r.f.get16(A + act::PATTERN), w.removed ? 0u : 7u);
        if (!w.removed) {
            EXPECT_TRUE(r.f.calls.empty());
            continue;
        }
        // The removal makes one last drawing call with the pattern already 0 in the end state,
        // then gives up the actor's record through the second call.
        ASSERT_EQ(r.f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(k0::F_0600F0A8));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(r.f.calls[1].addr), gt_hex(k0::F_060093FA));
        EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A));
        // The second call already sees the caller's registers, so the frame has to be popped
        // before it and the actor must be in R4 by then.
        for (int n = 8; n <= 14; ++n) EXPECT_EQ(r.f.calls[1].r[n], 0x5A000000u + n) << "frame popped, R" << n;
    }
}

}  // namespace
