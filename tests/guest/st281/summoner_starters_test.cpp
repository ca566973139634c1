// The summoner's move starters: the calls at their return points, the action, motion mode and stance,
// each move's start values (the others kept), the entries past the calls, and the paid move's refusal.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000;
// Marks a longword before the run, so reading it back afterwards shows that the starter left the
// field alone.
constexpr uint32_t KEEP = 0xEEEEEEEE;
// The two leaps must end with this value in the carry field: it is what their first callee stores
// there, whereas the run, for one, stores 0 itself.
constexpr uint32_t CARRIED = 0x00012345;

struct row {
    const char *name;
    uint32_t entry;
    bool inside;  // entered past the calls: R14 = the actor, R14 and PR on the stack
    int16_t points;
    uint8_t action, mode;
    std::vector<uint32_t> calls;
    // The PR expected at each call, in step with calls, so the same callee reached from another
    // point in the code is told apart.
    std::vector<uint32_t> rets;
    // Keys are byte offsets into the actor. An offset left out must read its default: 0 after the
    // clearing call, KEEP when that call did not happen, and 0x00200000 for the height at 128.
    std::map<uint32_t, uint32_t> longs;  // longwords after the start (the speeds cleared to 0 first)
    int16_t points_after;
};

// Each row gets a fresh fixture with stubbed callees and marked fields, runs one entry, then
// checks the calls in order before the fields.
TEST(St281SummonerStarters, FieldsCallsAndEntries) {
    const uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
                   PAY = game::F_0606D428;
    // clang-format off
    const row rows[] = {
        {"run", 0x0609BB6A, false, 50, 23, 19, {RESET, CLEAR}, {0x0609BB74, 0x0609BB7C}, {{136, 0x40000}, {212, 0}}, 50},
        {"back-step", 0x0609BB9C, false, 50, 24, 19, {RESET, CLEAR}, {0x0609BBA6, 0x0609BBAE}, {{136, 0xFFFE0000}, {212, 0}}, 50},
        {"landing", 0x0609BBCE, false, 50, 184, 2, {RESET, CLEAR}, {0x0609BBD8, 0x0609BBE0}, {{128, 0x00700000}, {212, 0}}, 50},
        {"landing past its action", 0x0609BBE6, true, 50, 0x55, 2, {}, {}, {{128, 0x00700000}, {136, KEEP}, {212, 0}}, 50},
        {"short leap", 0x0609BC02, false, 50, 216, 26, {CARRY, RESET, CLEAR}, {0x0609BC0C, 0x0609BC12, 0x0609BC16},
         {{136, 0x50000}, {140, 0xFFFB0000}, {148, 0xFFFFC000}, {152, 0x4000}, {212, CARRIED}}, 50},
        {"short leap past its stance", 0x0609BC2C, true, 50, 0x55, 0x66, {}, {},
         {{136, 0x50000}, {140, 0xFFFB0000}, {148, 0xFFFFC000}, {152, 0x4000}, {212, KEEP}}, 50},
        {"long leap", 0x0609BC48, false, 50, 217, 26, {CARRY, RESET, CLEAR}, {0x0609BC52, 0x0609BC58, 0x0609BC5C},
         {{136, 0x80000}, {140, 0xFFF80000}, {148, 0xFFFFC000}, {152, 0x3800}, {212, CARRIED}}, 50},
        {"long leap past its calls", 0x0609BC5C, true, 50, 217, 26, {}, {},
         {{136, 0x80000}, {140, 0xFFF80000}, {148, 0xFFFFC000}, {152, 0x3800}, {212, KEEP}}, 50},
        {"two-object volley", 0x0609BCCC, false, 50, 218, 27, {RESET, CLEAR}, {0x0609BCD6, 0x0609BCDE}, {{136, 0x40000}, {212, 0}}, 50},
        {"four-object volley", 0x0609BCFE, false, 50, 219, 28, {RESET, CLEAR}, {0x0609BD08, 0x0609BD10}, {{136, 0x40000}, {212, 0}}, 50},
        {"fall", 0x0609BD30, false, 50, 220, 2, {RESET, CLEAR}, {0x0609BD3A, 0x0609BD42}, {{212, 0}}, 50},
        {"summoning paid", 0x0609BD5C, false, 40, 221, 29, {PAY, RESET, CLEAR}, {0x0609BD66, 0x0609BD74, 0x0609BD7C}, {{212, KEEP}}, -24},
        {"summoning refused at 32 points", 0x0609BD5C, false, 32, 0x55, 0x66, {PAY}, {0x0609BD66},
         {{136, KEEP}, {212, KEEP}}, 32},
        {"summoning past its calls", 0x0609BD7C, true, 50, 221, 29, {}, {}, {{136, KEEP}, {212, KEEP}}, 50},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        // Spoiling R4 here and in the next two stubs makes the starter load the actor again before
        // its next call, because the checks want R4 = A at every call.
        f.stub(CARRY, [&f](sh2_ctx &c) {
            f.put32(A + act::CARRY, CARRIED);
            c.r[4] = 0xDEAD;
        });
        f.stub(RESET, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // A speed stored before this call would be wiped, so the speeds in the rows prove that the
        // starter stores them afterwards.
        f.stub(CLEAR, [&f](sh2_ctx &c) {
            for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(A + o, 0);
            c.r[4] = 0xDEAD;
        });
        // The points are spent when half the price is below them; R0's low byte 0 then, else 1.
        f.stub(PAY, [&f](sh2_ctx &c) {
            const int16_t p = (int16_t)f.get16(c.r[4] + act::GAUGE);
            // With a price of 64 the half is 32: 40 points pass and drop to -24, while exactly 32
            // points fail the strict comparison and stay.
            const bool spent = (int32_t)(c.r[5] / 2) < p;
            if (spent) f.put16(c.r[4] + act::GAUGE, (uint16_t)(p - (int16_t)c.r[5]));
            // The upper byte is set in both results, so a starter that tested the whole register
            // would take the paid result for a refusal.
            c.r[0] = spent ? 0xAB00u : 0xAB01u;
        });
        f.fill(A, A + 440, 0);
        for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(A + o, KEEP);
        f.put32(A + act::CARRY, KEEP);
        // Floor and height differ so that the landing's copy of the floor into the height shows up
        // at offset 128.
        f.put32(A + act::FLOOR, 0x00700000);
        f.put32(A + act::HEIGHT, 0x00200000);
        f.put16(A + act::GAUGE, (uint16_t)w.points);
        f.put8(A + act::ACTION, 0x55);
        f.put8(A + act::MOTION, 0x66);
        f.put8(A + act::CROUCH, 1);
        // The inner entries pop PR first and R14 after it, so R14 has to be pushed first. R4 holds
        // junk because this code must work from R14.
        if (w.inside) {
            f.push_arg(0x0600E00Eu);
            f.push_arg(SH2_SENTINEL_PR);
            f.c.r[14] = A;
            f.c.r[4] = 0x0600DEADu;
        } else {
            f.c.r[4] = A;
        }
        if (w.inside) {
            EXPECT_EQ(f.run_raw(w.entry), SH2_SENTINEL_PR);
        } else {
            f.run(w.entry);
        }
        ASSERT_EQ(f.calls.size(), w.calls.size());
        for (size_t i = 0; i < f.calls.size(); ++i) {
            EXPECT_EQ(gt_hex(f.calls[i].addr), gt_hex(w.calls[i]));
            EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[i].pr), gt_hex(w.rets[i]));
        }
        if (f.calls.size() && f.calls[0].addr == PAY) {
            EXPECT_EQ(f.calls[0].r[5], 64u);
        }
        // Also true for the short leap entered past its stance, which writes neither action, mode
        // nor stance; the entry address in the next condition picks out the real refusal.
        const bool refused = w.action == 0x55 && w.mode == 0x66;
        if (w.entry == 0x0609BD5C && refused) {
            EXPECT_EQ(f.c.r[0], 1u) << "the refusal's low byte";
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), refused ? 1u : 0u);
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), w.points_after);
        for (uint32_t o : {128u, 136u, 140u, 144u, 148u, 152u, 156u, 212u}) {
            const auto it = w.longs.find(o);
            const uint32_t rest = w.inside || refused ? KEEP : 0u;
            const uint32_t want = it != w.longs.end() ? it->second : o == 128u ? 0x00200000u : rest;
            EXPECT_EQ(gt_hex(f.get32(A + o)), gt_hex(want)) << "+" << o;
        }
        if (w.inside) {
            EXPECT_EQ(f.c.r[14], 0x0600E00Eu);
            EXPECT_EQ(f.c.r[15], f.entry.r[15] + 8);
        }
    }
}

}  // namespace
