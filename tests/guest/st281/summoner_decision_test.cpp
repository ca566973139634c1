// The summoner's control decision: the success roll, the depth plane, the coin's two tables, the height
// rules, the rolls drawn in order, and the continuations entered with their registers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"

namespace {

// Guest addresses of the control task, the actor and the opponent. The task holds pointers to the
// other two, which is how the decision finds them from R4 alone.
constexpr uint32_t TASK = 0x060C6800u, A = 0x060C1000u, O = 0x060C3000u;
constexpr uint32_t FL = 0x00800000u, X0 = 0x02000000u;
// Marks a pad word that must stay unwritten. Expected pad values are never negative, so -1 cannot
// be mistaken for one.
constexpr int KEEP = -1;
constexpr int32_t U = 0x10000;  // one whole unit

struct row {
    const char *name;
    // 1 passes and 0x100 fails although it is not zero, so the decision cannot be testing the
    // whole register against zero.
    uint32_t roll;  // R0 of the actor's success roll
    // Both the script and an expectation: the number of draws must equal the list's length, so a
    // row also fixes which rolls are skipped.
    std::vector<uint32_t> random;
    int32_t dx;       // the opponent's X less the actor's
    // Heights fall as a fighter rises: a value below FL is above the floor.
    uint32_t ah, oh;  // heights (the floors at FL)
    uint32_t dz;      // the opponent's depth (the actor's 0)
    int16_t points;
    uint8_t facing;
    int held, pressed, changed;
    int slot;  // the completed slot, or -1
    bool turns;
};

void arrange(guest_fixture &f, const row &w) {
    f.fill(TASK, TASK + 36, 0);
    f.fill(A, A + 440, 0);
    f.fill(O, O + 440, 0);
    f.put32(TASK + ctl::ACTOR, A);
    f.put32(TASK + ctl::OPPONENT, O);
    f.stub_ret(game::F_0606EF58, w.roll);
    f.stub(game::F_0606EEFE);
    // Stands in for the absolute value routine. Negating as unsigned avoids signed overflow for
    // 0x80000000, which comes back unchanged.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    const std::vector<uint32_t> &r = w.random;
    // The script is passed as a braced list, whose length is fixed in the source, hence one case
    // per length. The default passes just the first four values, so a row with five draws needs a
    // new case.
    switch (r.size()) {
    case 0: f.random_script({}); break;
    case 1: f.random_script({r[0]}); break;
    case 2: f.random_script({r[0], r[1]}); break;
    case 3: f.random_script({r[0], r[1], r[2]}); break;
    default: f.random_script({r[0], r[1], r[2], r[3]}); break;
    }
    f.put8(A + act::FACING, w.facing);
    f.put16(A + act::GAUGE, (uint16_t)w.points);
    f.put32(A + act::X, X0);
    // The conversion wraps for a negative dx and the sum comes out right: -70 units from 512.0
    // gives 442.0.
    f.put32(O + act::X, X0 + (uint32_t)w.dx);
    f.put32(A + act::FLOOR, FL);
    f.put32(O + act::FLOOR, FL);
    f.put32(A + act::HEIGHT, w.ah);
    f.put32(O + act::HEIGHT, w.oh);
    // The actor's depth stays 0 from the fill, so this value is the whole depth distance.
    f.put32(O + act::DEPTH, w.dz);
    // A filler pattern in the three pad words shows which of them the decision wrote.
    f.put16(A + act::HELD, 0xEEEE);
    f.put16(A + act::PRESSED, 0xEEEE);
    f.put16(A + act::CHANGED, 0xEEEE);
}

void check(const guest_fixture &f, const row &w) {
    EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held == KEEP ? 0xEEEEu : (uint32_t)w.held));
    EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed == KEEP ? 0xEEEEu : (uint32_t)w.pressed));
    EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(w.changed == KEEP ? 0xEEEEu : (uint32_t)w.changed));
    // Checks the completion bytes of all 24 slots, so a mark set in a wrong slot fails as well as
    // a missing one.
    for (int n = 0; n < 24; ++n) EXPECT_EQ(f.get8(A + 290 + 4 * n), n == w.slot ? 1u : 0u) << "slot " << n;
    bool turned = false;
    for (const call_rec &c : f.calls) {
        // The success roll and the absolute values are logged too; only the turn matters here, and
        // it must receive the actor in R4 and the opponent in R5.
        if (c.addr != game::F_0606EEFE) continue;
        turned = true;
        EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(c.r[5], O);
    }
    EXPECT_EQ(turned, w.turns);
    EXPECT_EQ(f.draws(), (int)w.random.size());
}

TEST(St281SummonerDecision, Rules) {
    // UP is 64.0 above the floor. The rows sit on the limits: a depth distance of 16 is still the
    // same plane and 17 is not; 65 points allow slot 16 and 64 do not. In the row drawing 1, 3, 0,
    // the odd 1 picks the table, 3 misses the first roll and 0 hits the second, which completes
    // slot 16.
    const uint32_t ON = FL, UP = FL - 0x00400000u;
    // clang-format off
    const row rows[] = {
        {"success roll fails", 0x100, {}, 40 * U, ON, ON, 0, 100, 0, KEEP, KEEP, KEEP, -1, false},
        {"other plane, near: slot 14", 1, {0x20}, 100 * U, ON, ON, 17 * U, 17, 0, KEEP, KEEP, 0x1000, 14, false},
        {"other plane, near, 16 points: the far rule only", 1, {}, 100 * U, ON, ON, 17 * U, 16, 0, KEEP, KEEP, KEEP, -1, false},
        {"other plane, far: slot 19", 1, {0}, 200 * U, ON, ON, 17 * U, 129, 1, KEEP, KEEP, 0x1000, 19, false},
        {"dz 16 is the plane, odd coin, 40", 1, {1}, 40 * U, ON, ON, 16 * U, 0, 0, 0x80, 4, KEEP, -1, true},
        {"odd coin, 60", 1, {1}, 60 * U, ON, ON, 0, 0, 0, 0, 1, KEEP, -1, true},
        {"odd coin, 70, behind", 1, {1}, -70 * U, ON, ON, 0, 0, 0, 0x40, 1, KEEP, -1, true},
        {"odd coin, 90", 1, {1}, 90 * U, ON, ON, 0, 0, 0, 0x80, 4, KEEP, -1, true},
        {"odd coin, 100", 1, {1}, 100 * U, ON, ON, 0, 0, 0, 0, 4, KEEP, -1, true},
        {"equal X: toward falling X", 1, {1}, 0, ON, ON, 0, 0, 0, 0x40, 4, KEEP, -1, true},
        {"140: the direction held, no coin", 1, {0x10}, -140 * U, ON, ON, 0, 0, 0, 0x50, KEEP, KEEP, -1, false},
        {"128 exactly, odd coin, slot 15", 1, {3, 0}, 128 * U, ON, ON, 0, 0, 1, KEEP, KEEP, 4, 15, false},
        {"odd coin, 200, slot 16 on the second roll", 1, {1, 3, 0}, 200 * U, ON, ON, 0, 65, 0, KEEP, KEEP, 0x1000, 16, false},
        {"odd coin, 200, 64 points: nothing", 1, {1, 3}, 200 * U, ON, ON, 0, 64, 0, KEEP, KEEP, KEEP, -1, false},
        {"even coin, 40: slot 21, no turn", 1, {0}, 40 * U, ON, ON, 0, 0, 1, KEEP, KEEP, 4, 21, false},
        {"even coin, 60", 1, {0}, 60 * U, ON, ON, 0, 0, 0, 0x20, 1, KEEP, -1, true},
        {"even coin, 80: the shared tail", 1, {0}, 80 * U, ON, ON, 0, 0, 0, 0x20, 4, KEEP, -1, true},
        {"even coin, 100, rolled: slot 10", 1, {0, 0}, 100 * U, ON, ON, 0, 0, 0, KEEP, KEEP, 1, 10, true},
        {"even coin, 100, missed: the direction plus 0x20", 1, {0, 5}, 100 * U, ON, ON, 0, 0, 0, 0xA0, 4, KEEP, -1, true},
        {"even coin, 200, three rolls missed", 1, {0, 1, 1, 1}, 200 * U, ON, ON, 0, 100, 0, KEEP, KEEP, KEEP, -1, false},
        {"even coin, 200, slot 8 on the second roll", 1, {0, 1, 0}, 200 * U, ON, ON, 0, 100, 0, KEEP, KEEP, 0x1000, 8, false},
        {"even coin, 400, third roll: slot 10", 1, {0, 0}, 400 * U, ON, ON, 0, 100, 0, KEEP, KEEP, 0x1000, 10, true},
        {"opponent up, 20: slot 10", 1, {0}, 20 * U, ON, UP, 0, 65, 0, KEEP, KEEP, 0x1000, 10, true},
        {"opponent up, 20, missed: slot 9", 1, {2}, 20 * U, ON, UP, 0, 65, 1, KEEP, KEEP, 1, 9, false},
        {"opponent up, 100: slot 10", 1, {}, 100 * U, ON, UP, 0, 0, 0, KEEP, KEEP, 4, 10, true},
        {"above, 40, missed", 1, {1}, 40 * U, UP - 0x300000u, UP, 0, 0, 0, 0x20, 1, KEEP, -1, true},
        {"above, 40, rolled: slot 12", 1, {0}, 40 * U, UP - 0x300000u, UP, 0, 0, 0, 0, KEEP, KEEP, 12, false},
        {"above, 90: the shared tail", 1, {}, 90 * U, UP - 0x300000u, UP, 0, 0, 0, 0x20, 4, KEEP, -1, true},
        {"above, 120: slot 4", 1, {0}, 120 * U, UP - 0x600000u, UP, 0, 0, 0, KEEP, KEEP, 1, 4, false},
        {"above, far: slot 4", 1, {0}, 200 * U, UP - 0x900000u, UP, 0, 0, 0, KEEP, KEEP, 4, 4, false},
        {"both up, below, 40, missed", 1, {1}, 40 * U, UP, UP - 0x300000u, 0, 0, 0, 0, 1, KEEP, -1, true},
        {"both up, below, 80", 1, {}, 80 * U, UP, UP - 0x500000u, 0, 0, 0, 0, 4, KEEP, -1, true},
        {"both up, level: nothing", 1, {}, 40 * U, UP, UP, 0, 0, 0, KEEP, KEEP, KEEP, -1, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        arrange(f, w);
        f.c.r[4] = TASK;
        f.run(0x0609CB80);
        check(f, w);
    }
}

// The continuations, with the registers past the distances and the two words of the frame: the same
// plane (T = the actor on its floor), the odd coin's slot 16/17 roll with its own height rules, and the
// shared tail.
TEST(St281SummonerDecision, Continuations) {
    const uint32_t ON = FL, UP = FL - 0x00400000u;
    struct entry_row {
        uint32_t entry;
        row w;
    };
    // clang-format off
    const entry_row rows[] = {
        {0x0609CCB0, {"plane: odd coin, 40", 1, {1}, 40 * U, ON, ON, 0, 0, 0, 0x80, 4, KEEP, -1, true}},
        {0x0609CCB0, {"plane, opponent up: the height rules", 1, {}, 100 * U, ON, UP, 0, 0, 0, KEEP, KEEP, 4, 10, true}},
        {0x0609CDD6, {"slot 16/17 roll", 1, {0}, 200 * U, ON, ON, 0, 65, 1, KEEP, KEEP, 0x1000, 17, false}},
        {0x0609CDD6, {"slot 16/17 missed, opponent up", 1, {4}, 200 * U, ON, UP, 0, 65, 1, KEEP, KEEP, KEEP, -1, false}},
        {0x0609D088, {"shared tail", 1, {}, 200 * U, ON, ON, 0, 0, 0, 0x20, 4, KEEP, -1, true}},
    };
    // clang-format on
    for (const entry_row &e : rows) {
        SCOPED_TRACE(e.w.name);
        guest_fixture f{&st281_module};
        arrange(f, e.w);
        // Taken before R14 is loaded with the actor, to prove that the exit restores the caller's
        // value from the frame.
        const uint32_t canary14 = f.c.r[14];
        // Builds the frame the continuations expect: seven saved registers, the return address,
        // then two local words. The sentinel in the return address's place is what ends the raw
        // run.
        for (uint32_t v : {f.c.r[14], f.c.r[13], f.c.r[12], f.c.r[11], f.c.r[10], f.c.r[9], f.c.r[8],
                           SH2_SENTINEL_PR, 0x5555u, 0x6666u})
            f.push_arg(v);
        // The registers carry distances without sign. For the row with the opponent up, dy is
        // 0x800000 - 0x400000 = 0x400000, or 64.0.
        const int32_t dx = e.w.dx < 0 ? -e.w.dx : e.w.dx;
        const uint32_t dy = e.w.ah > e.w.oh ? e.w.ah - e.w.oh : e.w.oh - e.w.ah;
        // Entering past the head skips the loads made there, so each register must be supplied by
        // hand; R10 holds the turn routine's address.
        f.c.r[14] = A, f.c.r[11] = O, f.c.r[12] = (uint32_t)dx, f.c.r[9] = dy, f.c.r[13] = 1;
        f.c.r[8] = 0x800000u, f.c.r[10] = game::F_0606EEFE;
        // T carries the result of a comparison made before the entry point: set when the actor
        // stands on its floor, as it does in each of these rows.
        f.c.t = e.w.ah == FL;
        const uint32_t sp = f.c.r[15];
        EXPECT_EQ(f.run_raw(e.entry), SH2_SENTINEL_PR);
        // Ten words were pushed, so a balanced exit leaves the stack 40 bytes higher, with the
        // locals dropped as well.
        EXPECT_EQ(f.c.r[15], sp + 40);
        EXPECT_EQ(f.c.r[14], canary14);
        check(f, e.w);
    }
}

}  // namespace
