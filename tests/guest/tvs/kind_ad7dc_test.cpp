// Fighter kind 060AD7DC at TVS.BIN's addresses: the set-up, the three starters, the command routine,
// the four checks, the input-check sequence, the motion-step runner and the reaction step: which
// routine runs, from which call site, what is written and R0.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs one fighter kind's SH-2 routines on a scratch fighter record and compares calls, record
// bytes and registers with fixed expectations. The table-driven tests build a new kind_fixture per
// row, fill the record, run one entry point and then read back hits() and the fields, so nothing
// carries over between rows. The stubs change registers only, so a changed record byte was written
// by the routine under test. The constructor must come first, since it sets the stubs and R4. An
// address tested directly in one place is a stub in another: the sequence test replaces the four
// checks it calls.
constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t SETUP = 0x060AD7DC, S71 = 0x060AD7EA, S24 = 0x060AD816, S163 = 0x060AD848;
constexpr uint32_t CMD = 0x060ADD44, MOVE = 0x060ADD8A, THIRD = 0x060ADE86, FOURTH = 0x060ADF72,
                   SECOND = 0x060ADFE4, STUB = 0x060AE020, SEQ = 0x060AE03C, RUNNER = 0x060AE09A,
                   REACT = 0x060AE0E0;
constexpr uint32_t RESET = 0x0606DAC0, SPEEDS = 0x0606DAE2, KEEP = 0x0606DAFE, FACE = 0x0606DB3E;

// PR holds the return address at the moment of the call, so it tells which call site was used.
// Comparing both fields makes a row fail when the right routine is reached through the wrong
// branch.
struct hit {
    uint32_t addr, pr;
    bool operator==(const hit &) const = default;
};

// The callees of interest stubbed (R0 = `r0` each); `hits()` the calls with their return points.
struct kind_fixture {
    guest_fixture f{&tvs_module};
    // Serves one run: a stubbed callee leaves R4 spoiled, so a second run on the same object would
    // need R4 set to F again.
    kind_fixture(const std::vector<uint32_t> &targets, uint32_t r0 = 0) {
        // The lambda outlives the constructor inside the fixture, so it must hold r0 by value; a
        // reference to the parameter would dangle by the time the guest code runs.
        for (uint32_t a : targets)
            f.stub(a, [r0](sh2_ctx &c) {
                // From the second call on, this holds only if the routine under test reloaded R4,
                // because the stub before it left 0x0BAD0004 there.
                EXPECT_EQ(c.r[4], F);
                c.r[0] = r0;
                c.r[4] = 0x0BAD0004;  // a callee may leave R4 changed
            });
        f.c.r[4] = F;
    }
    // Keeps the calls in the order they happened, so comparing the vector checks order and number
    // as well as targets.
    std::vector<hit> hits() const {
        std::vector<hit> v;
        for (const call_rec &r : f.calls) v.push_back({r.addr, r.pr});
        return v;
    }
};

TEST(TvsKindAd7dc, SetUpWritesRecordAndScale) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = F;
    f.run(SETUP);
    EXPECT_EQ(f.get32(F + 208), 0x060D8E38u);
    EXPECT_EQ(f.get16(F + 164), 0x0100u);
    // The registers keep the operands of the two writes: R0 the offset 164, R2 the halfword stored
    // there, R3 the long stored at +208. They are pinned because the guest's register results are
    // part of what must match.
    EXPECT_EQ(f.c.r[0], 164u);
    EXPECT_EQ(f.c.r[2], 0x0100u);
    EXPECT_EQ(f.c.r[3], 0x060D8E38u);
}

// The starters: their calls and return points, the action, mode, +272 and their own fields.
TEST(TvsKindAd7dc, Starters) {
    struct {
        const char *name;
        uint32_t entry;
        // SH2_SENTINEL_PR as a return point marks a tail jump: S163 has already restored PR when
        // it goes to FACE, so FACE returns straight to S163's own caller.
        std::vector<hit> hits;
        uint8_t action, mode;
        // The value expected at +136 afterwards. 0x11111111 is the fill pattern, so those starters
        // must leave the field alone; 0xFFFB0000 is -5.0 in 16.16 fixed point, -5 * 65536.
        uint32_t vx;
    } rows[] = {
        {"71/26", S71, {{RESET, 0x060AD7F4}, {SPEEDS, 0x060AD7FA}}, 71, 26, 0x11111111},
        {"24/19 at -5.0", S24, {{RESET, 0x060AD820}, {SPEEDS, 0x060AD826}}, 24, 19, 0xFFFB0000},
        {"163/27, then the facing",
         S163,
         {{KEEP, 0x060AD852}, {RESET, 0x060AD858}, {SPEEDS, 0x060AD85E}, {FACE, SH2_SENTINEL_PR}},
         163,
         27,
         0x11111111},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_fixture s({RESET, SPEEDS, KEEP, FACE});
        // Non-zero fills make the result readable: 9 must become 0 at +272, while the patterns at
        // +136 and +212 show whether the starter wrote there.
        s.f.put8(F + 272, 9);
        s.f.put32(F + 136, 0x11111111);
        s.f.put32(F + 212, 0x22222222);
        s.f.run(r.entry);
        EXPECT_EQ(s.hits(), r.hits);
        EXPECT_EQ(s.f.get8(F + 86), r.action);
        EXPECT_EQ(s.f.get8(F + 263), r.mode);
        EXPECT_EQ(s.f.get8(F + 272), 0u);
        EXPECT_EQ(s.f.get32(F + 136), r.vx);
        // S71 and S24 clear +212, but S163 must leave the pattern in place.
        EXPECT_EQ(s.f.get32(F + 212), r.entry == S163 ? 0x22222222u : 0u);
        // R0 is left as the offset of the cleared field. After S163 it is not compared, since the
        // tail-jumped FACE stub is the last to set it.
        if (r.entry != S163) {
            EXPECT_EQ(s.f.c.r[0], 212u);
        }
    }
}

TEST(TvsKindAd7dc, CommandRoutineStepsItsSlots) {
    kind_fixture s({0x0606E33E});
    std::vector<std::pair<uint32_t, uint32_t>> seen;  // (slot, table)
    std::vector<uint32_t> rets;
    // The callee at 0x0606E33E has just spoiled R4, so finding F here on the first slot needs a
    // reload. This stub leaves R4 alone and only records R6 (slot), R5 (table) and the return
    // point.
    s.f.stub(0x06069430, [&](sh2_ctx &c) {
        seen.push_back({c.r[6], c.r[5]});
        rets.push_back(c.pr);
        EXPECT_EQ(c.r[4], F);
    });
    s.f.run(CMD);
    EXPECT_EQ(s.f.calls[0].addr, 0x0606E33Eu);
    EXPECT_EQ(s.f.calls[0].pr, 0x060ADD50u);
    // The slots go 8 to 11 and then 16 and 17, with 12 to 15 not stepped here. The order of the
    // pairs is checked too.
    EXPECT_EQ(seen, (std::vector<std::pair<uint32_t, uint32_t>>{{8, 0x060D7C28},
                                                                {9, 0x060D7C40},
                                                                {10, 0x060D7C58},
                                                                {11, 0x060D7C6A},
                                                                {16, 0x060D7EB6},
                                                                {17, 0x060D7ED4}}));
    EXPECT_EQ(rets, (std::vector<uint32_t>{0x060ADD5A, 0x060ADD62, 0x060ADD6A, 0x060ADD72, 0x060ADD7A,
                                           0x060ADD82}));
}

// The movement check: the depth line first, the jump (not from 25), the turns and walks while +272 is 0
// and not in the turn 17, the stop of 22.
TEST(TvsKindAd7dc, MovementCheck) {
    constexpr uint32_t DEPTH = 0x0606D72C, JUMP = 0x0606C01E, TURN = 0x0606BF7C, WALK = 0x0606BFEC,
                       STAND = 0x0606BED0;
    // Rows with several bits held pin the order of the tests. 0x08F0 in action 25 also carries
    // 0x0010 and both horizontal bits, yet the depth line wins; 0x0060 with facing 1 starts
    // nothing although 0x0040 alone would walk.
    struct {
        const char *name;
        uint16_t held;
        uint8_t action, facing, flag;
        uint32_t to;  // 0: nothing
        // TURN is a stub that writes no memory, so a flipped facing was stored by the movement
        // check itself before it jumped. Held 0x0050 in action 25 with facing 0: the jump is
        // refused, 0x0040 points against the facing, +187 becomes 1 and TURN runs.
        uint8_t facing_after;
    } rows[] = {
        {"0x0800 with the others, in the jump", 0x08F0, 25, 1, 0, DEPTH, 1},
        {"0x2000: depth line", 0x2000, 16, 0, 0, DEPTH, 0},
        {"jump", 0x0010, 16, 0, 0, JUMP, 0},
        {"in the jump: the turn instead", 0x0050, 25, 0, 0, TURN, 1},
        {"facing 1, 16, 0x0080: turn", 0x0080, 16, 1, 0, TURN, 0},
        {"facing 1, 16, 0x00C0: turn", 0x00C0, 16, 1, 0, TURN, 0},
        {"+272 set: no turn, no walk", 0x0040, 16, 0, 1, 0, 0},
        {"in the turn 17: nothing", 0x0040, 17, 0, 0, 0, 0},
        {"facing 1, action 1, 0x0040: walk", 0x0040, 1, 1, 0, WALK, 1},
        {"facing 0, action 16, 0x0080: walk", 0x0080, 16, 0, 0, WALK, 0},
        {"facing 1, 0x0060: nothing", 0x0060, 1, 1, 0, 0, 1},
        {"action 22, no direction: standing", 0x0000, 22, 0, 0, STAND, 0},
        {"action 22, 0x0010: jump", 0x0010, 22, 0, 0, JUMP, 0},
        {"action 22, a direction: nothing", 0x0020, 22, 0, 0, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_fixture s({DEPTH, JUMP, TURN, WALK, STAND});
        s.f.put16(F + 418, r.held);
        s.f.put8(F + 86, r.action);
        s.f.put8(F + 187, r.facing);
        s.f.put8(F + 272, r.flag);
        s.f.run(MOVE);
        // One start at most, reached by a tail jump; with `to` at 0 the call list must be empty.
        const std::vector<hit> want = r.to ? std::vector<hit>{{r.to, SH2_SENTINEL_PR}} : std::vector<hit>{};
        EXPECT_EQ(s.hits(), want);
        EXPECT_EQ(s.f.get8(F + 187), r.facing_after);
    }
}

// The second and third checks: the done flags of slots 1 and 4, the attack buttons by the direction
// group, the call sites and R0.
TEST(TvsKindAd7dc, SecondAndThirdChecks) {
    constexpr uint32_t A162 = 0x0606C440, A46 = 0x0606DA2E;
    struct {
        const char *name;
        uint32_t entry;
        // A flag counts only at 1: slot 1 holding 2 starts nothing and keeps its 2. In action 24 a
        // done slot 4 is passed over and keeps its 1, and the press of 0x0001 starts A162 instead.
        uint8_t action, s1, s4;
        // For the mixed directions, 0xA0 and 0x30 contain 0x0020 and start S163, each from its own
        // site, while 0xC0 and 0x10 lack that bit and start nothing.
        uint16_t held, pressed;
        // The return point is what separates the cases here. With no direction A162 returns to
        // 0x060ADEDA for 0x0001 and to 0x060ADEE6 for 0x0004.
        std::vector<hit> hits;
        uint32_t r0;
        uint8_t s1_after, s4_after;
    } rows[] = {
        {"slot 1: move 46", SECOND, 16, 1, 0, 0, 0, {{A46, 0x060ADFF8}}, 1, 0, 0},
        {"slot 1 not done", SECOND, 16, 2, 0, 0, 1, {}, 0, 2, 0},
        {"slot 4: back-off before a press", THIRD, 16, 0, 1, 0, 1, {{S24, 0x060ADEB2}}, 1, 0, 0},
        {"slot 4 in action 24: the attacks", THIRD, 24, 0, 1, 0, 1, {{A162, 0x060ADEDA}}, 1, 0, 1},
        {"D 0, 0x0004", THIRD, 16, 0, 0, 0, 4, {{A162, 0x060ADEE6}}, 1, 0, 0},
        {"D 0x80, 0x0001", THIRD, 16, 0, 0, 0x80, 1, {{S163, 0x060ADEFE}}, 1, 0, 0},
        {"D 0x40, 0x0004", THIRD, 16, 0, 0, 0x40, 4, {{S163, 0x060ADF0A}}, 1, 0, 0},
        {"D 0x20, 0x0001", THIRD, 16, 0, 0, 0x20, 1, {{A162, 0x060ADF1C}}, 1, 0, 0},
        {"D 0x20, 0x0004", THIRD, 16, 0, 0, 0x20, 4, {{A162, 0x060ADF40}}, 1, 0, 0},
        {"held 0xA0, 0x0005", THIRD, 16, 0, 0, 0xA0, 5, {{S163, 0x060ADF54}}, 1, 0, 0},
        {"held 0x30, 0x0004", THIRD, 16, 0, 0, 0x30, 4, {{S163, 0x060ADF60}}, 1, 0, 0},
        {"held 0x10, 0x0004: nothing", THIRD, 16, 0, 0, 0x10, 4, {}, 0, 0, 0},
        {"held 0xC0, 0x0004: nothing", THIRD, 16, 0, 0, 0xC0, 4, {}, 0, 0, 0},
        {"D 0x80 without a press", THIRD, 16, 0, 0, 0x80, 2, {}, 0, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // The stubs return 0x1234, so an R0 of exactly 1 shows that the check sets its own result
        // and does not pass on the callee's.
        kind_fixture s({A162, A46, S24, S163}, 0x1234);
        s.f.put8(F + 86, r.action);
        // The done flag of slot s lies at 288 + 4 * s + 2, which gives 294 for slot 1 and 306 for
        // slot 4.
        s.f.put8(F + 294, r.s1);
        s.f.put8(F + 306, r.s4);
        s.f.put16(F + 418, r.held);
        s.f.put16(F + 420, r.pressed);
        s.f.run(r.entry);
        EXPECT_EQ(s.hits(), r.hits);
        EXPECT_EQ(s.f.c.r[0], r.r0);
        EXPECT_EQ(s.f.get8(F + 294), r.s1_after);
        EXPECT_EQ(s.f.get8(F + 306), r.s4_after);
    }
}

// The fourth check: 0x0001 before 0x0004; the call site by held 0x0020.
TEST(TvsKindAd7dc, FourthCheck) {
    constexpr uint32_t A178 = 0x0606C5D0, A177 = 0x0606C5AE;
    struct {
        const char *name;
        uint16_t held, pressed;
        std::vector<hit> hits;
        uint32_t r0;
    } rows[] = {
        {"both: 178", 0x0000, 5, {{A178, 0x060ADFC0}}, 1},
        {"0x0004: 177", 0x0000, 4, {{A177, 0x060ADFD2}}, 1},
        {"held 0x20, 0x0001", 0x0020, 1, {{A178, 0x060ADF9C}}, 1},
        {"held 0x20, 0x0004", 0x0020, 4, {{A177, 0x060ADFAE}}, 1},
        {"no attack button", 0x0020, 2, {}, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_fixture s({A178, A177}, 0x1234);
        s.f.put16(F + 418, r.held);
        s.f.put16(F + 420, r.pressed);
        s.f.run(FOURTH);
        EXPECT_EQ(s.hits(), r.hits);
        EXPECT_EQ(s.f.c.r[0], r.r0);
    }
}

// The input-check sequence: the reaction byte stops all; bits 0, 2, 1, 3 in that order; the second and
// third checks stop it on a non-zero low byte, the movement check never.
TEST(TvsKindAd7dc, InputCheckSequence) {
    const hit mv{MOVE, 0x060AE056}, c2{SECOND, 0x060AE062}, c3{THIRD, 0x060AE07E}, c4{FOURTH, 0x060AE090};
    struct {
        const char *name;
        // 0x1F sets bit 4 as well, and still only the four checks run. 0x09 selects bits 0 and 3,
        // so the movement check is followed directly by the fourth.
        uint8_t flags, reaction;
        // The value all stubs return. 0x100 has a zero low byte and so counts as no start, while
        // 0x201 has low byte 1 and stops the sequence after the third check.
        uint32_t r0;
        std::vector<hit> hits;
    } rows[] = {
        {"all, nothing starts", 0x1F, 0, 0x100, {mv, c2, c3, c4}},
        {"reaction pending", 0x1F, 3, 0, {}},
        {"a start stops after the second", 0x0F, 0, 1, {mv, c2}},
        {"the movement check never stops it", 0x09, 0, 1, {mv, c4}},
        {"third alone starts: no fourth", 0x0A, 0, 0x201, {c3}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // STUB is replaced too, so that a call to it would be listed in hits() and fail the row.
        kind_fixture s({MOVE, SECOND, THIRD, FOURTH, STUB}, r.r0);
        s.f.put8(F + 273, r.flags);
        s.f.put8(F + 275, r.reaction);
        s.f.run(SEQ);
        EXPECT_EQ(s.hits(), r.hits);
    }
}

// The runner: modes 26 and 27 their actions, any other the common step; +274 = 1 runs the sequence once
// more and clears it.
TEST(TvsKindAd7dc, MotionStepRunner) {
    constexpr uint32_t M26 = 0x060AD89C, M27 = 0x060ADB66, COMMON = 0x0606A90C;
    struct {
        const char *name;
        // Only the value 1 asks for the re-run: a 2 leads to no second pass and stays in the
        // record.
        uint8_t mode, rerun;
        std::vector<hit> hits;
        // SEQ is stubbed and writes nothing, so the 0 after the re-run is the runner's own store.
        uint8_t rerun_after;
    } rows[] = {
        {"mode 26", 26, 0, {{M26, 0x060AE0B6}}, 0},
        {"mode 27 with the re-run", 27, 1, {{M27, 0x060AE0BE}, {SEQ, 0x060AE0D4}}, 0},
        {"mode 2", 2, 0, {{COMMON, 0x060AE0C8}}, 0},
        {"mode 28, re-run flag 2 kept", 28, 2, {{COMMON, 0x060AE0C8}}, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_fixture s({M26, M27, COMMON, SEQ});
        s.f.put8(F + 263, r.mode);
        s.f.put8(F + 274, r.rerun);
        s.f.run(RUNNER);
        EXPECT_EQ(s.hits(), r.hits);
        EXPECT_EQ(s.f.get8(F + 274), r.rerun_after);
    }
}

TEST(TvsKindAd7dc, ReactionStepAndStub) {
    {
        kind_fixture s({0x0606AA10});
        // The top bit is set on purpose. SH-2 byte loads sign-extend, which would give 0xFFFFFFB8,
        // so the expected 0xB8 in R0 needs a zero extension before the jump.
        s.f.put8(F + 275, 0xB8);
        s.f.run(REACT);
        EXPECT_EQ(s.hits(), (std::vector<hit>{{0x0606AA10, SH2_SENTINEL_PR}}));
        EXPECT_EQ(s.f.calls[0].r[0], 0xB8u);
    }
    guest_fixture f(&tvs_module);
    f.run(STUB);
    EXPECT_EQ(f.c.r[0], 0u);
}

}  // namespace
