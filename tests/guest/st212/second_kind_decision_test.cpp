// The second kind's move decision for its computer control: the success roll and the depth gate, the
// ground choice (the far band's jump, the charged shot's release, the charged shot, the odd and even
// tables and their draws) and the air rules, by the pad words, completed flags, face calls and draws
// they leave; and the entry past the double shot's draw.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/module.h"
#include "guest/st212/st212.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the move decision with a scripted set of random draws and checks what it writes into the
// actor's pad words and completed flags, plus its calls to the facing routine. decision_rig puts
// the actor and the opponent on the floor at one X, and each row then moves them apart. The words
// left by the approach step are seeded with distinct markers, so an untouched word can be told
// from a written one. Draws are consumed strictly in order, so a row's list also fixes which
// branches were tried. The last test starts midway with a hand-built frame.
constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u, C = 0x060C3000u;
constexpr uint32_t X0 = 0x01000000u, FLOOR = 0x00800000u;
// Stands for "unchanged" in a row. It cannot clash with a real expectation, since the pad words
// are only 16 bits wide.
constexpr uint32_t KEEP = 0xFFFFFFFFu;

// Address of the completed flag of one command: the entries are 4 bytes long and the flag is the
// byte at offset 2.
uint32_t done_of(uint32_t slot) {
    return A + act::COMMANDS + 4 * slot + 2;
}

struct decision_rig {
    guest_fixture f{&st212_module};
    // Values still to be drawn, front first. The stub below captures this rig by address, so the
    // rig must stay where it was built.
    std::deque<uint32_t> randoms;
    int draws = 0;
    decision_rig() {
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.fill(C, C + 128, 0);
        f.put32(C + ctl::ACTOR, A);
        f.put32(C + ctl::OPPONENT, O);
        for (uint32_t r : {A, O}) {
            // Equal positions make the distance 0 on both axes; HEIGHT equal to FLOOR means
            // standing on the ground.
            f.put32(r + act::X, X0);
            f.put32(r + act::FLOOR, FLOOR);
            f.put32(r + act::HEIGHT, FLOOR);
        }
        f.put16(A + act::HELD, 0x1111);  // what the approach step left
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
        f.put8(A + act::ACTION, 16);
        // Distances go through this routine, so the stub has to return a real absolute value; a
        // fixed answer would send every row into the same band.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            ++draws;
            // A draw past the end of the script fails the test but still answers 1, so the
            // decision can finish and the other checks are reported too.
            if (randoms.empty()) {
                ADD_FAILURE() << "draw " << draws << " beyond the script";
                c.r[0] = 1;
                return;
            }
            c.r[0] = randoms.front();
            randoms.pop_front();
        });
        f.stub(game::F_0606EEFE);
        f.c.r[4] = C;
    }
};

TEST(St212SecondKindDecision, Choices) {
    struct row {
        const char *name;
        // Answer of the success roll. With 0 nothing else is decided, so pad words and flags keep
        // their markers.
        uint32_t roll;
        // Offsets of the opponent from the actor in 16.16 fixed point: 0x300000 is 48.0. Rows sit
        // on a limit or just below it, as 0x2FFFFF and 0x300000 do, to pin which side the limit
        // belongs to.
        int32_t dx, dz;
        uint32_t a_up, o_up;  // how far above the floor
        // Facing selects between paired slots: the shots complete 14 when it is 0 and 15 when it
        // is 1.
        uint8_t action, facing;
        // The exact script. An empty list means the choice is made without chance, as in the air
        // rules and the release from action 221.
        std::vector<uint32_t> randoms;
        // Plain attacks write held and pressed, while special moves write changed and set a
        // completed flag. A 0 in held is a real write that clears the approach's direction.
        uint32_t held, pressed, changed;  // KEEP: as the approach left it
        uint32_t flag;                    // the completed slot set, 0 for none
        bool face;
    } rows[] = {
        {"a failed roll", 0, 0x300000, 0, 0, 0, 16, 0, {}, KEEP, KEEP, KEEP, 0, false},
        {"depth above 16.0", 1, 0x300000, 0x100001, 0, 0, 16, 0, {}, KEEP, KEEP, KEEP, 0, false},
        {"depth 16.0 goes on, odd 48.0", 1, 0x300000, -0x100000, 0, 0, 16, 0, {1, 1}, 0, 1, KEEP, 0, true},
        {"the far band's jump, no press, no turn",
         1,
         0x900000,
         0,
         0,
         0,
         16,
         0,
         {0x10},
         0x90,
         KEEP,
         KEEP,
         0,
         false},
        {"the jump toward -X", 1, -0x900000, 0, 0, 0, 16, 0, {0x20}, 0x50, KEEP, KEEP, 0, false},
        {"the band falls through, even 128.0 band",
         1,
         0x900000,
         0,
         0,
         0,
         16,
         0,
         {1, 1, 0, 0x20},
         KEEP,
         KEEP,
         4,
         10,
         false},
        {"160.0 is past the band", 1, 0xA00000, 0, 0, 0, 16, 0, {1, 1, 1, 0}, KEEP, KEEP, 4, 14, false},
        {"action 221 close: the release", 1, 0x7FFFFF, 0, 0, 0, 221, 0, {}, KEEP, 0x1000, KEEP, 0, false},
        {"action 221 far: nothing", 1, 0x1000000, 0, 0, 0, 221, 0, {}, KEEP, KEEP, KEEP, 0, false},
        {"the charged shot keeps facing 1",
         1,
         0x300000,
         0,
         0,
         0,
         16,
         1,
         {0x40},
         KEEP,
         KEEP,
         0x1000,
         15,
         false},
        {"odd below 48.0", 1, 0x2FFFFF, 0, 0, 0, 16, 0, {1, 1}, 0x80, 4, KEEP, 0, true},
        {"odd 64.0", 1, 0x400000, 0, 0, 0, 16, 0, {1, 3}, 0, 4, KEEP, 0, true},
        {"odd 80.0 toward -X", 1, -0x500000, 0, 0, 0, 16, 0, {1, 5}, 0x40, 1, KEEP, 0, true},
        {"odd 96.0", 1, 0x600000, 0, 0, 0, 16, 0, {1, 1}, 0x80, 4, KEEP, 0, true},
        {"odd 128.0: the double shot", 1, 0x800000, 0, 0, 0, 16, 0, {1, 1, 0x30}, KEEP, KEEP, 1, 14, false},
        {"odd 256.0: only the fast one", 1, 0x1000000, 0, 0, 0, 16, 0, {1, 1, 0}, KEEP, KEEP, 4, 14, false},
        {"odd 512.0: the air rules, nothing",
         1,
         0x2000000,
         0,
         0,
         0,
         16,
         0,
         {1, 1},
         KEEP,
         KEEP,
         KEEP,
         0,
         false},
        {"even below 48.0", 1, 0x100000, 0, 0, 0, 16, 0, {1, 0}, 0x20, 1, KEEP, 0, true},
        {"even 48.0", 1, 0x300000, 0, 0, 0, 16, 0, {1, 2}, 0x20, 4, KEEP, 0, true},
        {"even 80.0: the slide", 1, 0x500000, 0, 0, 0, 16, 0, {1, 2}, KEEP, KEEP, 1, 10, false},
        {"even 128.0 band missed", 1, 0x800000, 0, 0, 0, 16, 0, {1, 0, 1}, KEEP, KEEP, KEEP, 0, false},
        {"even 256.0: nothing", 1, 0x1000000, 0, 0, 0, 16, 0, {1, 0}, KEEP, KEEP, KEEP, 0, false},
        {"an airborne opponent close: the jump attack",
         1,
         0x500000,
         0,
         0,
         0x200000,
         16,
         0,
         {},
         KEEP,
         KEEP,
         1,
         8,
         false},
        {"an airborne opponent farther", 1, 0x700000, 0, 0, 0x700000, 16, 0, {}, KEEP, KEEP, 4, 8, false},
        {"too far for the jump attack", 1, 0x900000, 0, 0, 0x200000, 16, 0, {}, KEEP, KEEP, KEEP, 0, false},
        {"above the opponent", 1, 0x300000, 0, 0x400000, 0, 16, 0, {}, 0x20, 1, KEEP, 0, true},
        {"above, 80.0 to 96.0 apart in height",
         1,
         0x300000,
         0,
         0x580000,
         0,
         16,
         0,
         {},
         0x20,
         4,
         KEEP,
         0,
         true},
        {"both in the air, below it", 1, 0x300000, 0, 0x100000, 0x400000, 16, 0, {}, 0, 1, KEEP, 0, true},
        {"both in the air, below it, 64.0",
         1,
         0x400000,
         0,
         0x100000,
         0x400000,
         16,
         0,
         {},
         0,
         4,
         KEEP,
         0,
         true},
        {"both in the air, below it, 96.0",
         1,
         0x600000,
         0,
         0x100000,
         0x400000,
         16,
         0,
         {},
         KEEP,
         KEEP,
         KEEP,
         0,
         false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        decision_rig k;
        k.f.stub_ret(game::F_0606EF58, r.roll);
        // Unsigned addition wraps, so a negative offset works: 0x01000000 with -0x900000 gives
        // 0x00700000.
        k.f.put32(O + act::X, X0 + (uint32_t)r.dx);
        // The actor's depth is 0, so this value is the depth difference itself, sign included.
        k.f.put32(O + act::DEPTH, (uint32_t)r.dz);
        // Up is toward smaller values: 0x200000 above the floor is stored as 0x00600000.
        k.f.put32(A + act::HEIGHT, FLOOR - r.a_up);
        k.f.put32(O + act::HEIGHT, FLOOR - r.o_up);
        k.f.put8(A + act::ACTION, r.action);
        k.f.put8(A + act::FACING, r.facing);
        k.randoms.assign(r.randoms.begin(), r.randoms.end());
        k.f.run(0x0609D8EC);
        // Too few draws are caught here; too many are already reported by the stub.
        EXPECT_EQ(k.draws, (int)r.randoms.size());
        EXPECT_EQ(k.f.get16(A + act::HELD), r.held == KEEP ? 0x1111u : r.held);
        EXPECT_EQ(k.f.get16(A + act::PRESSED), r.pressed == KEEP ? 0x2222u : r.pressed);
        EXPECT_EQ(k.f.get16(A + act::CHANGED), r.changed == KEEP ? 0x3333u : r.changed);
        // Checks the four slots together, so completing the wrong one fails as surely as
        // completing none.
        for (uint32_t s : {8u, 10u, 14u, 15u}) EXPECT_EQ(k.f.get8(done_of(s)), s == r.flag ? 1u : 0u) << s;
        std::vector<uint32_t> faces;
        for (const call_rec &c : k.f.calls)
            if (c.addr == game::F_0606EEFE) {
                faces.push_back(c.r[4]);
                EXPECT_EQ(gt_hex(c.r[5]), gt_hex(O));
            }
        // At most one turn is allowed, and it must be the actor turning to the opponent.
        EXPECT_EQ(faces, r.face ? std::vector<uint32_t>{A} : std::vector<uint32_t>{});
        // The roll has to come before any other recorded call, even in rows where it fails.
        EXPECT_EQ(k.f.calls.front().addr, game::F_0606EF58);
        EXPECT_EQ(gt_hex(k.f.calls.front().r[4]), gt_hex(A));
    }
}

// 0609DAF0: past the double shot's draw (R0 = its value): 0 completes the facing's slot with 0x0001,
// else the fast one's draw follows.
TEST(St212SecondKindDecision, PastTheDoubleShotsDraw) {
    struct row {
        const char *name;
        uint32_t r0;
        std::vector<uint32_t> randoms;
        // 1 is the double shot's word and 4 the fast one's. Both complete the same slot, so this
        // word is what tells them apart.
        uint32_t changed;
    } rows[] = {
        {"drawn 0", 0, {}, 1},
        {"drawn 3, the fast one hits", 3, {0x10}, 4},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        decision_rig k;
        // Facing 1 makes slot 15 the expected one, where the rows above reach these two shots only
        // with facing 0 and slot 14.
        k.f.put8(A + act::FACING, 1);
        // Taken before the pushes, because the routine's exit must bring the stack pointer back to
        // this level.
        const uint32_t sp = k.f.c.r[15], pr = k.f.c.pr;
        uint32_t saved[8];
        const uint8_t regs[7] = {14, 13, 12, 11, 10, 9, 8};
        // The frame goes on in the order R14 down to R8, then the return address, then one local
        // word: nine words that the exit has to remove. The values are saved before the working
        // registers overwrite them below.
        for (int i = 0; i < 7; ++i) saved[i] = k.f.c.r[regs[i]], k.f.push_arg(saved[i]);
        k.f.push_arg(pr);
        k.f.push_arg(0x80);  // the direction word
        // The working registers as the ground choice holds them at this point: actor, opponent and
        // a distance of 128.0, the one at which the double shot is on offer.
        k.f.c.r[14] = A, k.f.c.r[13] = O, k.f.c.r[12] = 0x800000, k.f.c.r[8] = 0;
        // R0 carries the draw already made, so the script holds only what follows it: nothing
        // after a 0, and one draw for the fast shot after a 3.
        k.f.c.r[9] = 4, k.f.c.r[10] = game::F_0606EEFE, k.f.c.r[11] = 1, k.f.c.r[0] = r.r0;
        k.randoms.assign(r.randoms.begin(), r.randoms.end());
        k.f.run_raw(st212::F_0609DAF0);
        EXPECT_EQ(k.draws, (int)r.randoms.size());
        EXPECT_EQ(k.f.get8(done_of(15)), 1u);
        EXPECT_EQ(k.f.get16(A + act::CHANGED), r.changed);
        // Stack pointer, return address and saved registers are compared because an entry in the
        // middle shares the normal exit, which restores them from the frame built above.
        EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(k.f.c.pr), gt_hex(pr));
        for (int i = 0; i < 7; ++i) EXPECT_EQ(gt_hex(k.f.c.r[regs[i]]), gt_hex(saved[i]));
    }
}

}  // namespace
