// The shapeshifter's move starters: the calls at their return points, the action, motion mode and
// posture flag, and each move's start values (the others kept).
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"
#include "st281_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000;
// Seed for the longwords that a starter has to clear or set. It equals none of the start values in
// the rows, so a skipped write shows up in the comparison.
constexpr uint32_t KEEP = 0xEEEEEEEE;

TEST(St281ShapeshifterStarters, FieldsAndCalls) {
    const uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
                   FACE = game::F_0606C66E;
    struct row {
        uint32_t entry;
        uint8_t facing;
        uint8_t action, mode;
        std::vector<uint32_t> calls;
        std::map<uint32_t, uint32_t> longs;  // the longwords after the start (the speeds cleared to 0 first)
        int32_t timer;                       // +180 after, or -1: kept
    };
    // clang-format off
    const row rows[] = {
        {0x06099C0A, 0, 64, 26, {RESET, CLEAR}, {{136, 0}, {212, 0}}, -1},
        {0x06099C36, 0, 23, 19, {RESET, CLEAR}, {{136, 0x60000}, {212, 0}}, -1},
        {0x06099C68, 0, 52, 27, {RESET, CLEAR}, {{136, 0x60000}, {212, 0}}, -1},
        {0x06099C9A, 0, 24, 19, {RESET, CLEAR}, {{136, 0xFFFA0000}, {212, 0}}, -1},
        {0x06099CCC, 0, 184, 2, {RESET, CLEAR}, {{128, 0x00700000}, {212, 0}}, -1},
        {0x06099D00, 0, 161, 28, {RESET, CLEAR, FACE}, {{212, 0}}, -1},
        {0x06099D58, 0, 216, 29, {CARRY, RESET, CLEAR}, {{140, 0xFFFA0000}, {152, 0x4000}, {156, 384}}, 0},
        {0x06099D9C, 0, 217, 29, {CARRY, RESET, CLEAR}, {{140, 0xFFF60000}, {152, 0x3800}, {156, 512}}, 0},
        {0x06099DE0, 0, 218, 30, {RESET, CLEAR}, {{136, 0x80000}, {156, 9}, {212, 0}}, -1},
        {0x06099E18, 0, 219, 30, {RESET, CLEAR}, {{136, 0x80000}, {156, 17}, {212, 0}}, -1},
        {0x06099E50, 0, 220, 31, {RESET, CLEAR}, {{136, 0x00B00000}, {144, 0x00300000}, {156, 0x00300000}, {152, 16}, {212, 0}}, 0xFF00},
        {0x06099E50, 1, 220, 31, {RESET, CLEAR}, {{136, 0x00100000}, {144, 0x00300000}, {156, 0x00300000}, {152, 0xFFFFFFF0}, {212, 0}}, 0x0100},
        {0x06099EF6, 0, 221, 32, {RESET, CLEAR}, {{136, 0x10000}, {212, 0}}, -1},
        {0x06099F28, 0, 224, 33, {RESET, CLEAR}, {{136, 0}, {140, 0xFFF80000}, {152, 0x3000}, {212, 0}}, -1},
        {0x06099F64, 0, 225, 34, {RESET, CLEAR}, {{136, 0x40000}, {140, 0x80000}, {212, 0}}, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry) + (w.facing ? " facing 1" : ""));
        guest_fixture f{&st281_module};
        // The stub stores a value used nowhere else, so the rows that begin with CARRY prove that
        // the starter leaves +212 as this call set it. Spoiling R4 on return means the starter has
        // to load the actor again before its next call.
        f.stub(CARRY, [&f](sh2_ctx &c) {
            f.put32(A + act::CARRY, 0x00012345);
            c.r[4] = 0xDEAD;
        });
        f.stub(RESET, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // Zeroes the same range that the test seeds with KEEP. A nonzero speed stored before this
        // call would be lost, so a row passes only if the starter writes its speeds afterwards.
        f.stub(CLEAR, [&f](sh2_ctx &c) {
            for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(A + o, 0);
            c.r[4] = 0xDEAD;
        });
        f.stub(FACE);
        f.fill(A, A + 440, 0);
        for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(A + o, KEEP);
        f.put32(A + act::CARRY, KEEP);
        // Floor and height differ so that the action 184 row can show +128 taking the floor value,
        // 0x00700000, while the other rows keep 0x00200000.
        f.put32(A + act::FLOOR, 0x00700000);
        f.put32(A + act::HEIGHT, 0x00200000);
        // The two action 220 rows depend on this value and the facing: +136 becomes 0x00600000 +
        // 0x00500000 = 0x00B00000 for facing 0, and 0x00600000 - 0x00500000 = 0x00100000 for
        // facing 1.
        f.put32(A + act::X, 0x00600000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::MODE_TIMER, 0x7777);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, 1);
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.calls);
        // The calls return to entry + 0x0A, + 0x12 (+ 0x1A); the facing routine is a tail jump.
        for (size_t i = 0; i < f.calls.size(); ++i) {
            EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A));
            // For entry 0x06099D58 the three return points are 0x06099D62, 0x06099D6A and
            // 0x06099D72. FACE has to be told apart by its address, because as the third call it
            // would otherwise be expected to return to entry + 0x1A.
            const uint32_t want =
                f.calls[i].addr == FACE ? SH2_SENTINEL_PR : w.entry + 0x0A + 8 * (uint32_t)i;
            EXPECT_EQ(gt_hex(f.calls[i].pr), gt_hex(want)) << gt_hex(f.calls[i].addr);
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        for (uint32_t o : {128u, 136u, 140u, 144u, 148u, 152u, 156u, 212u}) {
            // An offset that the row does not list still has a required value: the seeded height
            // at +128, the carry at +212, and 0 for the rest, as CLEAR left them.
            const auto it = w.longs.find(o);
            const uint32_t carried = w.calls[0] == CARRY ? 0x00012345u : KEEP;
            const uint32_t want = it != w.longs.end() ? it->second
                                  : o == 128u         ? 0x00200000u
                                  : o == 212u         ? carried
                                                      : 0u;
            EXPECT_EQ(gt_hex(f.get32(A + o)), gt_hex(want)) << "+" << o;
        }
        // The row's timer is a 32-bit signed number so that -1 can mean "kept" while 0xFF00 stays
        // a positive 65280 and compares equal to the stored halfword.
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), w.timer < 0 ? 0x7777u : (uint32_t)w.timer);
    }
}

}  // namespace
