// The scripted actor step: the empty slot, the states outside the case table, each case body through the
// table, and the entries inside the routine.
#include <gtest/gtest.h>

#include <functional>

#include "actor_rig.h"
#include "guest/st262/st262.h"

namespace {

// Steps one scripted actor at a time and checks the state byte, the parameter, the actor's fields
// and the calls made. step_rig lays out the event record and the actor table, and patches the case
// table so that the chosen state leads to the case body under test. The routine takes slot, record
// and index, and hands back the state in R0. The last test enters past the routine's beginning,
// with the frame and registers prepared by hand.
constexpr uint32_t REC = 0x060C3000u;  // the event record
constexpr uint32_t A = 0x060C1000u;    // the actor
constexpr uint32_t A6 = 0x060C1400u;   // the actor of slot 6
// Reached only through the pointer that the 534 rows store at A + 432.
constexpr uint32_t PART = 0x060C1800u;
constexpr uint32_t C = 0x03000000u;  // the window centre's target X
constexpr uint32_t RESET = game::F_0606C5F0, STOP = game::F_060627F0;

// Holds a fixture for one slot, ready to run. Tests may change memory or stubs between
// construction and run.
struct step_rig {
    guest_fixture f{&st262_module};
    uint32_t slot;
    // The slot's state is the byte at REC + 12 + slot and its parameter the long at REC + 80 + 4 *
    // slot; slot 3 uses REC + 15 and REC + 92.
    step_rig(uint32_t s, int8_t state, int16_t offset, uint32_t param = 0) : slot(s) {
        for (uint32_t a : {RESET, STOP, game::F_06062810, game::F_06062AE8}) f.stub(a);
        // By default the animation has not ended (0) and the walk has not arrived (1), so those
        // cases stay in their state unless a row stubs another result.
        f.stub_ret(game::F_0606EFB8, 0);
        f.stub_ret(game::F_06062970, 1);
        f.fill(REC, REC + 256, 0);
        f.fill(A, A + 440, 0);
        f.fill(A6, A6 + 440, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(k0::STORY_ACTORS + 4 * s, A);
        // Offset 24 is slot 6. It is written after the slot's own entry, so a rig built for slot 6
        // would step A6 and not A.
        f.put32(k0::STORY_ACTORS + 24, A6);
        f.put32(REC + 56, C);
        f.put8(REC + 12 + s, (uint8_t)state);
        f.put32(REC + 80 + 4 * s, param);
        // The table holds one 16-bit offset per state from 2 to 13, so state 4 uses the word at
        // SCRIPT_CASES + 4. Other states have no entry, and writing one for them would hit memory
        // outside the table.
        if (state >= 2 && state <= 13) f.put16(st262::SCRIPT_CASES + 2 * (state - 2), (uint16_t)offset);
    }
    uint32_t run(uint32_t index) {
        f.c.r[4] = slot, f.c.r[5] = REC, f.c.r[6] = index;
        f.run(st262::F_06099A42);
        return f.c.r[0];
    }
    int8_t state() const { return (int8_t)f.get8(REC + 12 + slot); }
    uint32_t param() const { return f.get32(REC + 80 + 4 * slot); }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

TEST(St262ScriptStep, EmptySlotAndStatesOutsideTheTable) {
    step_rig e(3, 5, 150);
    // Offset 12 is slot 3's entry, which the rig had pointed at A.
    e.f.put32(k0::STORY_ACTORS + 12, 0);
    EXPECT_EQ(gt_hex(e.run(3)), "FFFFFFFF");
    EXPECT_TRUE(e.f.calls.empty());
    EXPECT_EQ(e.state(), 5) << "nothing changed";
    // 1 and 14 are the nearest states on either side of the table; 0 and -3 check zero and a
    // negative value.
    for (int8_t s : {1, 14, -3, 0}) {
        SCOPED_TRACE(s);
        step_rig r(1, s, 0);
        // R0 carries the state byte sign-extended, so -3 comes back as 0xFFFFFFFD.
        EXPECT_EQ(r.run(1), (uint32_t)(int32_t)s);
        EXPECT_TRUE(r.f.calls.empty());
    }
    // An offset the routine does not know enters the image at the case base plus the offset.
    step_rig u(1, 2, 40);
    // The miss has to be allowed before the run. Only the recorded address is checked, not R0 or
    // the state.
    u.f.allow_miss(st262::SCRIPT_BASE + 40);
    u.f.c.r[4] = 1, u.f.c.r[5] = REC, u.f.c.r[6] = 1;
    u.f.run_raw(st262::F_06099A42);
    ASSERT_EQ(u.f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(u.f.misses[0]), gt_hex(st262::SCRIPT_BASE + 40));
}

TEST(St262ScriptStep, CaseBodies) {
    // One step through one case body. calls is the complete list in order, so an empty one demands
    // that nothing is called. set runs last before the step and may replace what the rig stored;
    // check runs after the common comparisons.
    struct row {
        const char *name;
        uint32_t slot, index;
        int16_t offset;
        uint8_t action;
        uint32_t param;
        std::function<void(step_rig &)> set;
        int8_t state_after;  // the state is 4 before
        std::vector<uint32_t> calls;
        std::function<void(step_rig &)> check;
    };
    // The number opening each name is the case offset. A state_after of 4 means the case is still
    // in progress, 1 is its usual end, and 2, 12 and 14 lead on to another state. Slot and index
    // are separate inputs: the 188 row for slot 7 passes index 255.
    const row rows[] = {
        {"34 standing: turned",
         1,
         1,
         34,
         16,
         0x123,
         nullptr,
         1,
         {game::F_06062810},
         [](step_rig &r) { EXPECT_EQ(calls_to(r.f, game::F_06062810)[0].r[5], 0x123u); }},
        {"34 not standing", 1, 1, 34, 2, 0, nullptr, 4, {}, nullptr},
        {"60 lying: up",
         1,
         1,
         60,
         1,
         0,
         [](step_rig &r) { r.f.put8(A + 285, 9); },
         1,
         {RESET},
         [](step_rig &r) {
             EXPECT_EQ(r.f.get8(A + act::ACTION), 3u);
             // The row stored 9 here beforehand, so the 0 shows that getting up clears the byte.
             EXPECT_EQ(r.f.get8(A + 285), 0u);
             EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
         }},
        {"60 otherwise", 1, 1, 60, 5, 0, nullptr, 1, {}, nullptr},
        {"98 starts action 4",
         1,
         1,
         98,
         0,
         0,
         nullptr,
         4,
         {RESET},
         [](step_rig &r) { EXPECT_EQ(r.f.get8(A + act::ACTION), 4u); }},
        {"98 action 4 running", 1, 1, 98, 4, 0, nullptr, 4, {game::F_0606EFB8}, nullptr},
        {"98 action 4 ended",
         1,
         1,
         98,
         4,
         0,
         [](step_rig &r) { r.f.stub_ret(game::F_0606EFB8, 0x101); },
         1,
         {game::F_0606EFB8, RESET},
         [](step_rig &r) { EXPECT_EQ(r.f.get8(A + act::ACTION), 1u); }},
        {"150 index 0: standing",
         0,
         0,
         150,
         0,
         0,
         nullptr,
         1,
         {RESET, STOP},
         [](step_rig &r) { EXPECT_EQ(r.f.get8(A + act::ACTION), 16u); }},
        {"150 another: lying",
         2,
         2,
         150,
         0,
         0,
         nullptr,
         1,
         {RESET, STOP},
         [](step_rig &r) { EXPECT_EQ(r.f.get8(A + act::ACTION), 1u); }},
        {"188 slot 0",
         0,
         0,
         188,
         0,
         0,
         [](step_rig &r) { r.f.put32(A + 132, 7); },
         12,
         {},
         [](step_rig &r) {
             // Places are relative to the centre target C at REC + 56: slot 0 stands at C -
             // 0x02000000. The long at A + 132 held 7 and must be overwritten with 0.
             EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01000000");
             EXPECT_EQ(r.f.get32(A + 132), 0u);
         }},
        {"188 slot 2",
         2,
         2,
         188,
         0,
         0,
         nullptr,
         12,
         {},
         [](step_rig &r) {
             // C - 0x01C00000, and unlike slot 0 this one gets a non-zero long at A + 132.
             EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01400000");
             EXPECT_EQ(gt_hex(r.f.get32(A + 132)), "00600000");
         }},
        {"188 slot 7",
         7,
         255,
         188,
         0,
         0,
         [](step_rig &r) { r.f.put16(A + act::COLOUR, 0x0003); },
         1,
         {RESET},
         [](step_rig &r) {
             // C + 0x00600000. This slot goes straight to state 1 and never passes through 12.
             EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "03600000");
             EXPECT_EQ(r.f.get8(A + act::ACTION), 1u);
             EXPECT_EQ(r.f.get8(A + act::FACING), 1u);
             // Bit 0x1000 is added while the low bits, 3 here, are kept.
             EXPECT_EQ(r.f.get16(A + act::COLOUR), 0x1003u);
         }},
        {"188 slot 4 with index 3: slot 6 takes its place",
         4,
         3,
         188,
         0,
         0,
         [](step_rig &r) {
             r.f.put32(A + act::X, 0x11);
             r.f.put32(A + 132, 0x22);
         },
         1,
         {},
         [](step_rig &r) {
             // Slot 4 is not placed, so A keeps the 0x11 set above. Index 3 still copies X and the
             // long at A + 132 into slot 6's actor, whatever they hold.
             EXPECT_EQ(r.f.get32(A + act::X), 0x11u) << "no place of its own";
             EXPECT_EQ(r.f.get32(A6 + act::X), 0x11u);
             EXPECT_EQ(r.f.get32(A6 + 132), 0x22u);
         }},
        {"356 slot 1 walking",
         1,
         1,
         356,
         0,
         5,
         nullptr,
         4,
         {game::F_06062970},
         [](step_rig &r) {
             const auto w = calls_to(r.f, game::F_06062970)[0];
             // The target in R5 is C - 0x00400000. While the walk call returns 1, the state and
             // the parameter stay as they were.
             EXPECT_EQ(gt_hex(w.r[5]), "02C00000");
             EXPECT_EQ(w.r[6], 0u);
             EXPECT_EQ(r.param(), 5u);
         }},
        {"356 slot 5 arrived: to its parameter at depth = its action",
         5,
         5,
         356,
         9,
         0x44,
         [](step_rig &r) { r.f.stub_ret(game::F_06062970, 0); },
         2,
         {game::F_06062970},
         [](step_rig &r) {
             const auto w = calls_to(r.f, game::F_06062970)[0];
             // Slot 5 walks to the X in its parameter, 0x44, with its action number, 9, as the
             // depth. On arrival the parameter is replaced by 0x03000000, the value of C, and the
             // state becomes 2.
             EXPECT_EQ(w.r[5], 0x44u);
             EXPECT_EQ(w.r[6], 9u);
             EXPECT_EQ(gt_hex(r.param()), "03000000");
         }},
        {"442 at 256: three",
         1,
         1,
         442,
         0,
         256,
         nullptr,
         4,
         {game::F_06062AE8},
         [](step_rig &r) {
             // R6 falls with the parameter: 3 at 256, 2 at 95 and 0 at 1.
             EXPECT_EQ(calls_to(r.f, game::F_06062AE8)[0].r[6], 3u);
             EXPECT_EQ(calls_to(r.f, game::F_06062AE8)[0].r[5], 16u);
             // The parameter drops by one each step, and the case ends when the result is zero.
             // From 1 it ends at once; from 0 it wraps to 0xFFFFFFFF, so the state stays 4.
             EXPECT_EQ(r.param(), 255u);
         }},
        {"442 at 95: two",
         1,
         1,
         442,
         0,
         95,
         nullptr,
         4,
         {game::F_06062AE8},
         [](step_rig &r) { EXPECT_EQ(calls_to(r.f, game::F_06062AE8)[0].r[6], 2u); }},
        {"442 at 1: done",
         1,
         1,
         442,
         0,
         1,
         nullptr,
         1,
         {game::F_06062AE8},
         [](step_rig &r) { EXPECT_EQ(calls_to(r.f, game::F_06062AE8)[0].r[6], 0u); }},
        {"442 at 0: never done",
         1,
         1,
         442,
         0,
         0,
         nullptr,
         4,
         {game::F_06062AE8},
         [](step_rig &r) { EXPECT_EQ(r.param(), 0xFFFFFFFFu); }},
        {"504 index 3: both looks restored",
         3,
         3,
         504,
         0,
         0,
         [](step_rig &r) {
             // The word at offset 162 is copied back to the colour. Different values in the two
             // actors show that each gets its own back.
             r.f.put16(A + 162, 0x55);
             r.f.put16(A6 + 162, 0x66);
         },
         1,
         {},
         [](step_rig &r) {
             EXPECT_EQ(r.f.get16(A + act::COLOUR), 0x55u);
             EXPECT_EQ(r.f.get16(A6 + act::COLOUR), 0x66u);
         }},
        {"534 index 5: the linked part",
         5,
         5,
         534,
         0,
         0,
         [](step_rig &r) {
             r.f.put32(A + 432, PART);
             // With all bits set, the expected 0xE3FF shows that exactly the bits 0x1C00 are
             // cleared.
             r.f.put16(PART + 160, 0xFFFF);
         },
         1,
         {},
         [](step_rig &r) { EXPECT_EQ(r.f.get16(PART + 160), 0xE3FFu); }},
        {"534 another index",
         4,
         4,
         534,
         0,
         0,
         [](step_rig &r) {
             // Same pointer and word as the row before, so the unchanged 0xFFFF shows that the
             // clearing depends on the index.
             r.f.put32(A + 432, PART);
             r.f.put16(PART + 160, 0xFFFF);
         },
         1,
         {},
         [](step_rig &r) { EXPECT_EQ(r.f.get16(PART + 160), 0xFFFFu); }},
        {"594 starts the slide",
         1,
         1,
         594,
         0,
         0,
         nullptr,
         4,
         {RESET, STOP},
         [](step_rig &r) {
             EXPECT_EQ(r.f.get8(A + act::ACTION), 2u);
             // The speed is set only when the slide starts. The next row begins with action 2 and
             // keeps its speed of 7 with no calls, so repeated steps do not restart it.
             EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00014000");
         }},
        {"594 sliding already",
         1,
         1,
         594,
         2,
         0,
         [](step_rig &r) { r.f.put32(A + act::VX, 7); },
         4,
         {},
         [](step_rig &r) { EXPECT_EQ(r.f.get32(A + act::VX), 7u); }},
        {"624 leaves",
         1,
         1,
         624,
         0,
         0,
         nullptr,
         14,
         {RESET, STOP},
         [](step_rig &r) {
             // The state becomes 14, which lies outside the case table, so a further step would
             // make no calls.
             EXPECT_EQ(r.f.get8(A + act::ACTION), 114u);
             EXPECT_EQ(r.f.get8(A + act::MOTION), 17u);
         }},
        {"656: the exit", 1, 1, 656, 0, 0, nullptr, 4, {}, nullptr},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig r(w.slot, 4, w.offset, w.param);
        // Written before set, so a row can still replace the action.
        r.f.put8(A + act::ACTION, w.action);
        if (w.set) w.set(r);
        EXPECT_EQ((int8_t)r.run(w.index), w.state_after) << "R0 = the state after the step";
        EXPECT_EQ(r.state(), w.state_after);
        std::vector<uint32_t> got;
        for (const call_rec &c : r.f.calls) {
            got.push_back(c.addr);
            // Each recorded call must take the stepped actor in R4, so a call made for slot 6's
            // actor would fail here.
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        }
        EXPECT_EQ(got, w.calls);
        if (w.check) w.check(r);
    }
}

// Entries inside the routine, entered with its frame pushed (PR word 0xA5A50001, the index below it).
TEST(St262ScriptStep, EntriesInsideTheRoutine) {
    // Builds the frame the routine expects to unwind: eight marked words with PR last, then the
    // index. Ending at 0xA5A50001 with 0xA5A50008 in R14 shows that the stack was balanced.
    auto enter = [](step_rig &r, uint32_t entry, uint32_t index, const std::function<void(sh2_ctx &)> &regs) {
        for (int k = 8; k >= 1; --k) r.f.push_arg(0xA5A50000u + (uint32_t)k);
        r.f.push_arg(index);
        sh2_ctx &c = r.f.c;
        // Values the body relies on after the skipped beginning, among them the actor, record and
        // slot, RESET in R9 and the state byte's address in R4. regs runs afterwards and may
        // replace any of them.
        c.r[14] = A, c.r[13] = REC, c.r[12] = r.slot, c.r[11] = 1, c.r[10] = 0, c.r[9] = RESET;
        c.r[8] = 4 * r.slot, c.r[7] = 0x00600000, c.r[4] = REC + 12 + r.slot;
        regs(c);
        r.f.run_raw(entry);
        EXPECT_EQ(gt_hex(c.next), "A5A50001");
        EXPECT_EQ(gt_hex(c.r[14]), "A5A50008");
    };
    // 06099A48: past the first three pushes.
    step_rig s(1, 4, 60);
    // Only three words are pushed because this entry saves the rest itself. PR is therefore still
    // in its register, and R4 to R6 still hold the arguments.
    for (uint32_t v : {0xA5A50008u, 0xA5A50007u, 0xA5A50006u}) s.f.push_arg(v);
    s.f.c.pr = 0xA5A50001u;
    s.f.c.r[4] = 1, s.f.c.r[5] = REC, s.f.c.r[6] = 1;
    s.f.run_raw(0x06099A48);
    EXPECT_EQ(gt_hex(s.f.c.next), "A5A50001");
    EXPECT_EQ(s.state(), 1);
    // 06099AF0: case 34 with the action in R6.
    step_rig t(1, 4, 34, 0x77);
    // The actor's own action byte is 0, so the turn call happens only if the 16 in R6 is used.
    enter(t, 0x06099AF0, 1, [](sh2_ctx &c) { c.r[6] = 16, c.r[5] = 0x77; });
    EXPECT_EQ(t.state(), 1);
    EXPECT_EQ(calls_to(t.f, game::F_06062810).at(0).r[5], 0x77u);
    // 06099B48: the animation's test result in R0.
    for (const auto &[r0, done] : {std::pair{0x100u, false}, std::pair{1u, true}}) {
        SCOPED_TRACE(r0);
        step_rig b(1, 4, 98);
        // The init-capture is needed because C++17 does not allow a structured binding to be
        // captured directly.
        enter(b, 0x06099B48, 1, [r0 = r0](sh2_ctx &c) { c.r[0] = r0; });
        EXPECT_EQ(b.state(), done ? 1 : 4);
        EXPECT_EQ(b.count(RESET), done ? 1u : 0u);
    }
    // 06099BCA: the placement's stores, then the index-3 copy.
    step_rig p(1, 1, 188);
    // R4 holds the state to store, 12, in place of the usual address of the state byte. Index 3
    // makes the copy to slot 6's actor follow the stores.
    enter(p, 0x06099BCA, 3, [](sh2_ctx &c) { c.r[0] = 136, c.r[5] = 0x1234, c.r[7] = 0x5678, c.r[4] = 12; });
    EXPECT_EQ(p.f.get32(A + 136), 0u);
    EXPECT_EQ(p.f.get32(A + act::X), 0x1234u);
    EXPECT_EQ(p.f.get32(A + 132), 0x5678u);
    EXPECT_EQ(p.state(), 12);
    EXPECT_EQ(p.f.get32(A6 + act::X), 0x1234u);
}

}  // namespace
