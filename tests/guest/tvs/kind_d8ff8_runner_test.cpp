// Fighter kind D8FF8 at TVS.BIN's addresses: the action runner (which handler each motion mode reaches,
// the input step once more on +274 == 1), motion mode 27 (the hop) and motion mode 31 (the rebound jump).
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Every field offset in these tests is added to this scratch address, which stands for the fighter
// record and is what the routines take in R4. Positions and speeds in it are signed 16.16 fixed
// point, with y growing downward, so 0xFFFA0000 in a y speed means 6.0 upward.
constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t COMMON = 0x0606A90C, INPUT = 0x0609AFD8, STAND = 0x0606BED0, LANDING = 0x06079AFC;
constexpr uint32_t REQ = 0x060E2324;  // the effect request
// The return address that marks the end of a run: a routine has come back to its caller when
// execution reaches it.
constexpr uint32_t S = SH2_SENTINEL_PR;

// Keeps call order and repeats, so comparing the result with an expected list also proves that no
// stubbed routine ran twice, out of turn or unexpectedly.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// Each mode reaches its handler (or the common motion step) once, with R4 = the fighter, and comes back
// to the runner; then the input step runs again only on +274 == 1, which it clears.
TEST(TvsKindD8ff8Runner, ModesAndRerun) {
    // All seven are stubbed in every row, so a mode sent to the wrong handler shows up as a wrong
    // address in the call list instead of running that handler's code.
    const uint32_t handlers[] = {0x0609956C, 0x06099866, 0x0609996C, 0x06099A48,
                                 0x06099B48, 0x06099BCA, 0x06099EC8};
    struct {
        uint8_t mode, rerun;
        // ret is the PR the handler is entered with. It differs for each handler, so it pins the
        // call site inside the runner as well as the target; the three rows that fall to COMMON
        // share 0x0609B0C2.
        uint32_t handler, ret;
        // A starting value of 2 must still be 2 afterwards: the runner compares +274 with 1 and
        // does not treat every nonzero value as a request.
        uint8_t rerun_after;
    } rows[] = {
        {26, 0, 0x0609956C, 0x0609B096, 0}, {27, 1, 0x06099866, 0x0609B09E, 0},
        {28, 0, 0x0609996C, 0x0609B084, 0}, {30, 2, 0x06099A48, 0x0609B08E, 2},
        {31, 0, 0x06099B48, 0x0609B0A6, 0}, {32, 1, 0x06099BCA, 0x0609B0B8, 0},
        {33, 0, 0x06099EC8, 0x0609B0AE, 0}, {29, 1, COMMON, 0x0609B0C2, 0},
        {34, 0, COMMON, 0x0609B0C2, 0},     {0, 0, COMMON, 0x0609B0C2, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << int(r.mode) << " +274 " << int(r.rerun));
        guest_fixture f(&tvs_module);
        for (uint32_t h : handlers) f.stub(h, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.stub(COMMON, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.stub(INPUT, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 263, r.mode);
        f.put8(F + 274, r.rerun);
        f.c.r[4] = F;
        f.run(0x0609B03E);
        std::vector<uint32_t> want{r.handler};
        if (r.rerun == 1) want.push_back(INPUT);
        EXPECT_EQ(addrs(f), want);
        // The checks below index the call list, so an empty list has to end the test here.
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls[0].pr, r.ret);
        if (r.rerun == 1) {
            EXPECT_EQ(f.calls[1].pr, 0x0609B0D8u);
        }
        EXPECT_EQ(f.get8(F + 274), r.rerun_after);
    }
}

// The runner's inner points: the call through R3, the return from it, the input step again, the pops.
TEST(TvsKindD8ff8Runner, InnerPoints) {
    // Each row starts further along the runner. Entry 0x0609B0D4 lies past the comparison with 1,
    // so INPUT runs even with +274 at 7 and the flag is still cleared. Entry 0x0609B0DE lies past
    // the clearing too, so its flag stays 1.
    struct {
        const char *name;
        uint32_t entry;
        uint8_t rerun;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"call through R3", 0x0609B08A, 0, {0x06099A48}},
        {"back from R3, +274 = 1", 0x0609B08E, 1, {INPUT}},
        {"input step again", 0x0609B0D4, 7, {INPUT}},
        {"pops", 0x0609B0DE, 1, {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(0x06099A48);
        f.stub(INPUT);
        f.put8(F + 274, r.rerun);
        const uint32_t canary = f.c.r[14], sp = f.c.r[15];
        // Rebuilds the frame the runner's own entry would have pushed, R14 first and PR on top,
        // because these entries skip the pushes but still run the pops.
        push(&f.c, canary);
        push(&f.c, f.c.pr);
        // With PR spoiled, the run can reach the sentinel only by popping the saved PR from the
        // stack.
        f.c.pr = 0x0BADBAD0;
        f.c.r[14] = F;
        f.c.r[3] = 0x06099A48;
        EXPECT_EQ(f.run_raw(r.entry), S);
        EXPECT_EQ(f.c.r[15], sp);
        EXPECT_EQ(f.c.r[14], canary);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.get8(F + 274), r.entry == 0x0609B0DE ? 1u : 0u);
    }
}

// The fighter's state before one step, written to the record field by field below. A frame_len of
// 255 marks a held frame, the condition for landing; landed is the count at +282.
struct hop {
    uint8_t landed, frame, frame_len, end, facing;
    uint32_t x, y, floor, vx, vy, ax, ay;
};

// Mode 27 at its head: frames 0-4 only watch the end flag; rising, the x speed runs down while positive
// and moves x along the facing; falling, gravity 0x3000 and x stays; on the floor in a held frame the
// landing (next frame, timer 0, the count up, the request filled, the landing effect, no end test).
TEST(TvsKindD8ff8Hop, Steps) {
    struct {
        const char *name;
        hop in;
        // Expected state after one step. Speeds change before they are applied: rising with facing
        // 0, vx 0x50000 - 0x4000 = 0x4C000 and x becomes 0x14C000. A y speed of exactly 0 already
        // counts as falling, so ay is replaced by 0x3000, and vy and y both become 0x3000.
        uint32_t x, y, vx, vy, ay;
        std::vector<uint32_t> calls;
        // True only for the row that touches down in this step. There y reaches 0x10000 + 0x4000 =
        // 0x14000 and is put back to the floor at 0x10000, while vy keeps 0x4000. With frame_len 3
        // the same fall stays at 0x14000 and goes on to the end test.
        bool landed;
    } rows[] = {
        {"frame 4 stands, end",
         {0, 4, 3, 1, 0, 0x100000, 0, 0x10000, 0x50000, 0xFFFA0000, 0xFFFFC000, 0x4000},
         0x100000,
         0,
         0x50000,
         0xFFFA0000,
         0x4000,
         {STAND},
         false},
        {"rising, facing 0",
         {0, 5, 3, 0, 0, 0x100000, 0, 0x10000, 0x50000, 0xFFFA0000, 0xFFFFC000, 0x4000},
         0x14C000,
         0xFFFA4000,
         0x4C000,
         0xFFFA4000,
         0x4000,
         {},
         false},
        {"rising, facing 1, speed 0",
         {0, 6, 3, 0, 1, 0x100000, 0, 0x10000, 0, 0xFFFA0000, 0xFFFFC000, 0x4000},
         0x100000,
         0xFFFA4000,
         0,
         0xFFFA4000,
         0x4000,
         {},
         false},
        {"speed 0 falls",
         {0, 6, 3, 0, 0, 0x100000, 0, 0x10000, 0x50000, 0, 0xFFFFC000, 0x4000},
         0x100000,
         0x3000,
         0x50000,
         0x3000,
         0x3000,
         {},
         false},
        {"floor, frame not held",
         {0, 7, 3, 1, 0, 0x100000, 0x10000, 0x10000, 0, 0x1000, 0, 0},
         0x100000,
         0x14000,
         0,
         0x4000,
         0x3000,
         {STAND},
         false},
        {"landing",
         {0, 7, 255, 1, 1, 0x100000, 0x10000, 0x10000, 0, 0x1000, 0, 0},
         0x100000,
         0x10000,
         0,
         0x4000,
         0x3000,
         {LANDING},
         true},
        {"landed waits",
         {1, 9, 255, 0, 0, 0x100000, 0x10000, 0x10000, 0x50000, 0x1000, 0, 0},
         0x100000,
         0x10000,
         0x50000,
         0x1000,
         0,
         {},
         false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(STAND);
        f.stub(LANDING, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], REQ); });
        const hop &h = r.in;
        f.put8(F + 282, h.landed);
        f.put8(F + 87, h.frame);
        f.put8(F + 92, h.frame_len);
        f.put8(F + 88, h.end);
        f.put8(F + 187, h.facing);
        // A nonzero timer, so that the 0 expected after landing proves a write.
        f.put16(F + 84, 3);
        f.put16(F + 164, 0x0123);
        f.put16(F + 174, 0x0456);
        f.put32(F + 124, h.x);
        f.put32(F + 128, h.y);
        f.put32(F + 132, 0x600000);
        f.put32(F + 120, h.floor);
        f.put32(F + 136, h.vx);
        f.put32(F + 140, h.vy);
        f.put32(F + 148, h.ax);
        f.put32(F + 152, h.ay);
        f.c.r[4] = F;
        f.run(0x06099866);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.get32(F + 124), r.x);
        EXPECT_EQ(f.get32(F + 128), r.y);
        EXPECT_EQ(f.get32(F + 136), r.vx);
        EXPECT_EQ(f.get32(F + 140), r.vy);
        EXPECT_EQ(f.get32(F + 152), r.ay);
        if (r.landed) {
            EXPECT_EQ(f.get8(F + 87), h.frame + 1u);
            EXPECT_EQ(f.get16(F + 84), 0u);
            EXPECT_EQ(f.get8(F + 282), 1u);
            EXPECT_EQ(f.get32(REQ + 4), h.x);
            // The request takes the height after it was set back to the floor, not the 0x14000 the
            // fall reached.
            EXPECT_EQ(f.get32(REQ + 8), h.floor);
            EXPECT_EQ(f.get32(REQ + 12), 0x600000u);
            EXPECT_EQ(f.get16(REQ + 42), 0x0123u);
            EXPECT_EQ(f.get16(REQ + 46), 0x0456u);
            EXPECT_EQ(f.get8(REQ + 55), h.facing);
        } else {
            EXPECT_EQ(f.get8(F + 87), h.frame);
        }
    }
}

// Mode 27's inner entries TVS.BIN enters, each with the registers its step takes.
TEST(TvsKindD8ff8Hop, InnerEntries) {
    // Entering mid-step skips the loads before it, so r0, r2 and r6 supply what the step expects.
    // R0 carries a field offset in the flight rows (148, 187, 136). R6 is the x speed in the first
    // row, 0x50000 - 0x4000 = 0x4C000, and the current x in the next two, 0x100000 + 0x50000 =
    // 0x150000.
    struct {
        const char *name;
        uint32_t entry, r0, r2, r6;
        std::vector<uint32_t> calls;
        uint32_t x;
    } rows[] = {
        {"x speed plus R2", 0x06099890, 148, 0xFFFFC000, 0x50000, {}, 0x14C000},
        {"facing test", 0x060998A2, 187, 0, 0x100000, {}, 0x150000},
        {"x speed read", 0x060998AA, 136, 0, 0x100000, {}, 0x150000},
        {"held frame R2", 0x06099900, 0, 0, 0, {LANDING}, 0x100000},
        {"floor read", 0x0609990E, 120, 0, 0, {LANDING}, 0x100000},
        {"request offset", 0x0609992A, 0, 0, 0, {LANDING}, 0x100000},
        {"facing into the request", 0x06099942, 0, 0, 0, {LANDING}, 0x100000},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(STAND);
        f.stub(LANDING);
        f.put8(F + 92, 255);
        f.put8(F + 187, 0);
        f.put32(F + 124, 0x100000);
        f.put32(F + 136, 0x50000);
        f.put32(F + 120, 0x10000);
        f.put32(F + 128, 0);  // above the floor: the flight steps do not land
        f.put16(F + 174, 0x0456);
        f.c.r[4] = F;
        f.c.r[0] = r.r0;
        f.c.r[2] = r.r2;
        f.c.r[6] = r.r6;
        f.c.r[5] = REQ;
        f.c.t = 1;
        f.run(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.get32(F + 124), r.x);
        // This entry is late in filling the request, yet the copy of +174 to the request's +46
        // must still happen after it.
        if (r.entry == 0x06099942) {
            EXPECT_EQ(f.get16(REQ + 46), 0x0456u);
        }
    }
}

// Mode 31 at its head and at its inner steps.
TEST(TvsKindD8ff8Rebound, Steps) {
    // Later entries skip the earlier tests and moves. From 0x06099B6A the step moves and lands
    // although the end flag is set and the frame is 8; from 0x06099B72 x stays; from 0x06099B94 y
    // stays as well.
    struct {
        const char *name;
        uint32_t entry;
        uint8_t end, frame, contacts;
        // Landing needs both a downward speed and a height at or past the floor of 0x40000. Rising
        // from 0x50000 by 0xC000 gives 0x44000, still past the floor, yet does not land; falling
        // from 0x40000 by 0x5000 gives 0x45000, which is set back to 0x40000.
        uint32_t y, vy;
        std::vector<uint32_t> calls;
        // vx is the speed left after the step. On contact it becomes 0xFFFF0000, that is -1.0, but
        // only after x has moved with the old speed: 0x100000 - 0x20000 = 0xE0000.
        uint32_t x, y_after, vx;
        uint8_t frame_after;
    } rows[] = {
        {"end: standing", 0x06099B48, 1, 3, 0, 0, 0, {STAND}, 0x100000, 0, 0x20000, 3},
        {"frame 8 holds", 0x06099B48, 0, 8, 0, 0, 0, {}, 0x100000, 0, 0x20000, 8},
        {"flight, contact", 0x06099B48, 0, 3, 4, 0, 0xFFFF0000, {}, 0x0E0000, 0xFFFF4000, 0xFFFF0000, 3},
        {"rising on the floor", 0x06099B48, 0, 3, 0, 0x50000, 0xFFFF0000, {}, 0x0E0000, 0x44000, 0x20000, 3},
        {"landing", 0x06099B48, 0, 3, 0, 0x40000, 0x1000, {}, 0x0E0000, 0x40000, 0x20000, 8},
        {"from the x move", 0x06099B6A, 1, 8, 0, 0x40000, 0x1000, {}, 0x0E0000, 0x40000, 0x20000, 8},
        {"from the height step", 0x06099B72, 0, 3, 0, 0, 0, {}, 0x100000, 0x4000, 0x20000, 3},
        {"from the contact test", 0x06099B94, 0, 3, 1, 0, 0, {}, 0x100000, 0, 0xFFFF0000, 3},
        {"from the landing test", 0x06099BAA, 0, 3, 0, 0x40000, 1, {}, 0x100000, 0x40000, 0x20000, 8},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(STAND);
        f.put8(F + 88, r.end);
        f.put8(F + 87, r.frame);
        f.put8(F + 284, r.contacts);
        // Facing 1 turns a positive x speed into a move toward smaller x.
        f.put8(F + 187, 1);
        f.put16(F + 84, 5);
        f.put32(F + 124, 0x100000);
        f.put32(F + 128, r.y);
        f.put32(F + 120, 0x40000);
        f.put32(F + 136, 0x20000);
        f.put32(F + 140, r.vy);
        f.put32(F + 152, 0x4000);
        f.c.r[4] = F;
        f.run(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.get32(F + 124), r.x);
        EXPECT_EQ(f.get32(F + 128), r.y_after);
        EXPECT_EQ(f.get32(F + 136), r.vx);
        EXPECT_EQ(f.get8(F + 87), r.frame_after);
        // Rows that begin in frame 8 are left out, since there the frame number alone cannot tell
        // a landing from a hold. A landing replaces the seeded timer of 5 with 0xFFFF, which is -1
        // in 16 bits.
        if (r.frame_after == 8 && r.frame != 8) {
            EXPECT_EQ(f.get16(F + 84), 0xFFFFu);
        }
    }
}

}  // namespace
