// Kind D: its per-frame steps and checks, each a table of cases with the callees stubbed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/module.h"
#include "guest/st122/st122.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, H = 0x060C2000u;
// Slot n lies at offset 290 + 4 * n: slot 2 at 298, slot 9 at 326.
constexpr uint32_t SLOT2 = 298, SLOT3 = 302, SLOT4 = 306, SLOT8 = 322, SLOT9 = 326;

// Runs one entry of Kind D on a zeroed actor with the listed callees stubbed. The stubs capture
// this, so the rig must stay where it was built.
struct kind_d_rig {
    guest_fixture f{&st122_module};
    // Answers by callee address, looked up at each call; an address without an entry answers 0.
    std::map<uint32_t, uint32_t> answers;
    explicit kind_d_rig(const std::vector<uint32_t> &stubs, std::map<uint32_t, uint32_t> r0 = {})
        : answers(std::move(r0)) {
        for (uint32_t a : stubs)
            f.stub(a, [this, a](sh2_ctx &c) {
                c.r[0] = answers.count(a) ? answers[a] : 0;
                c.r[4] = 0xDEAD0000u;  // the callees' scratch: each call must set R4 again
            });
        f.fill(A, A + 440, 0);
    }
    // The callees' addresses in call order, to be compared whole with a row's list.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    // Sets R4 just before the entry, since a stub leaves scratch in it.
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

// A pending reaction ends the step at once. Outside an event, actions 22 and 23 first draw for a
// special action; a hit skips the flag checks, a miss falls through to them. The checks then run
// in the order walk, command, ground, air, each if its flag is set, until a command or ground
// check reports success.
TEST(St122KindDSteps, CheckStep) {
    const uint32_t WALK = st122::F_060A4C54, CMD = st122::F_060A4FDE, GROUND = st122::F_060A4DE0,
                   AIR = st122::F_060A4F6C, RND = k0::F_06012336, MOD = k0::F_0601B86C,
                   I32 = st122::F_060A491A, I11 = st122::F_060A494C, I64 = st122::F_060A4978;
    struct row {
        const char *name;
        // In checks, bit 0x01 asks for the walk check and 0x04 for the command check; 0x02 and
        // 0x08 stand for the ground and air checks.
        uint8_t action, event, checks, reaction;
        // The first draw hits when its low nine bits are 0: 0x400 hits, 0x401 misses. The second
        // is the dividend of the modulo.
        std::vector<uint32_t> draws;
        // k is the stubbed remainder and need not agree with the draw; the operands are checked on
        // their own. cmd_r0 and ground_r0 count by their low byte: 0x101 ends the step, 0x100 and
        // 0x200 do not.
        uint32_t k, cmd_r0, ground_r0;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"a reaction pending: nothing", 22, 0, 0x0F, 1, {}, 0, 0, 0, {}},
        {"walking, 1 in 512, k 0: action 32", 22, 0, 0x0F, 0, {0x400, 7}, 0, 0, 0, {RND, RND, MOD, I32}},
        {"dashing, k 1: action 11", 23, 0, 0x0F, 0, {0, 8}, 1, 0, 0, {RND, RND, MOD, I11}},
        {"k 2: action 64 by a tail jump", 22, 0, 0x0F, 0, {0, 9}, 2, 0, 0, {RND, RND, MOD, I64}},
        {"a missed draw: the flag checks", 22, 0, 0x0F, 0, {0x401}, 0, 0, 0, {RND, WALK, CMD, GROUND, AIR}},
        {"in an event: no draw", 22, 1, 0x01, 0, {}, 0, 0, 0, {WALK}},
        {"standing: the command check ends it", 16, 0, 0x0F, 0, {}, 0, 0x101, 0, {WALK, CMD}},
        {"the ground check ends it", 16, 0, 0x0A, 0, {}, 0, 0, 1, {GROUND}},
        {"a result tested by its low byte", 16, 0, 0x0E, 0, {}, 0, 0x100, 0x200, {CMD, GROUND, AIR}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The walk check answers 1 and the step still goes on, so its result must not end the
        // chain.
        kind_d_rig r({WALK, AIR, I32, I11, I64}, {{WALK, 1}});
        r.f.stub_ret(CMD, w.cmd_r0);
        r.f.stub_ret(GROUND, w.ground_r0);
        r.f.stub_ret(MOD, w.k);
        size_t at = 0;
        // at() throws on a draw beyond the script instead of reading past the vector.
        r.f.stub(RND, [&](sh2_ctx &c) { c.r[0] = w.draws.at(at++); });
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(st122::F_060A5044);
        EXPECT_EQ(r.called(), w.calls);
        for (const call_rec &c : r.f.calls)
            if (c.addr != RND && c.addr != MOD) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
            }
        // Four calls with the modulo third mark a hit; the missed draw makes five calls.
        if (w.calls.size() == 4 && w.calls[2] == MOD) {
            EXPECT_EQ(r.f.calls[2].r[0], 3u) << "modulo 3";
            EXPECT_EQ(r.f.calls[2].r[1], w.draws[1]);
        }
        if (!w.calls.empty() && w.calls.back() == I64) {
            // A tail jump leaves PR as the caller set it, so the callee returns straight to the
            // sentinel; a normal call would have put its own return address there.
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
    }
}

// R6 names slots 8 and 9, the same two that the command check 060A4FDE reads, and R5 gives each
// its own table.
TEST(St122KindDSteps, CommandStep) {
    kind_d_rig r({game::F_0606CE6E, game::F_0606925C});
    r.run(st122::F_060A4C32);
    // Stops the test before the calls are indexed.
    ASSERT_EQ(r.f.calls.size(), 3u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606CE6E));
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(gt_hex(r.f.calls[i].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls[i].r[5]), i == 1 ? "06092E1E" : "06092E42");
        EXPECT_EQ(r.f.calls[i].r[6], i == 1 ? 8u : 9u);
    }
    EXPECT_EQ(gt_hex(r.f.calls[2].pr), gt_hex(SH2_SENTINEL_PR)) << "slot 9 by a tail jump";
}

// Two dispatchers in turn. The motion step sends modes 26 to 29 to Kind D's own steps and the
// other modes tried to the game's. The reaction step ends in a tail jump to the game's routine, or
// to its own for reaction 184 in action 64.
TEST(St122KindDSteps, MotionAndReaction) {
    const uint32_t GAME = game::F_0606943C, CHECKS = st122::F_060A5044;
    struct motion {
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
    };
    for (const motion &w : {motion{26, 0, {st122::F_060A4AE8}}, motion{27, 1, {st122::F_060A4B5C, CHECKS}},
                            motion{28, 0, {st122::F_060A4B92}}, motion{29, 0, {st122::F_060A4BF4}},
                            motion{30, 1, {GAME, CHECKS}}, motion{2, 2, {GAME}}}) {
        SCOPED_TRACE("mode " + std::to_string(w.mode));
        kind_d_rig r(
            {st122::F_060A4AE8, st122::F_060A4B5C, st122::F_060A4B92, st122::F_060A4BF4, GAME, CHECKS});
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.run(st122::F_060A5110);
        EXPECT_EQ(r.called(), w.calls);
        // Only the value 1 asks for the checks after the motion and is then reset; a 2 runs
        // nothing more and stays.
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun == 1 ? 0 : w.rerun);
    }
    const uint32_t A192 = game::F_0606B144, OWN = st122::F_060A49A4, REACT = game::F_06069540;
    struct reaction {
        const char *name;
        uint8_t action, pending;
        // ax holds a signed value: 0xFFFF0000 is negative and, together with button 0x0004 in
        // action 97, brings in the call to 0606B144 before the usual routine.
        uint32_t hitter, ax;
        uint16_t pressed, score_after;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const reaction rows[] = {
        {"hit in action 65: the hitter's count down by 4", 65, 3, H, 0, 0, 96, {REACT}},
        {"reaction 184 in action 64: the count, then the own starter", 64, 184, H, 0, 0, 96, {OWN}},
        {"no hitter: nothing lowered", 66, 3, 0, 0, 0, 100, {REACT}},
        {"action 67: the count kept", 67, 3, H, 0, 0, 100, {REACT}},
        {"no reaction: the count kept", 65, 0, H, 0, 0, 100, {REACT}},
        {"action 97 slowing with 0x0004: action 192 first", 97, 0, 0, 0xFFFF0000u, 4, 100, {A192, REACT}},
        {"action 99: no 192", 99, 0, 0, 0xFFFF0000u, 4, 100, {REACT}},
    };
    // clang-format on
    for (const reaction &w : rows) {
        SCOPED_TRACE(w.name);
        kind_d_rig r({A192, OWN, REACT});
        r.f.fill(H, H + 440, 0);
        // From 100 the count falls to 96 when a reaction is pending, a hitter is set and the
        // action is 64 or 65; if one of these fails it stays.
        r.f.put16(H + act::SCORE, 100);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.pending);
        r.f.put32(A + act::HITTER, w.hitter);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st122::F_060A516E);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get16(H + act::SCORE), w.score_after);
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
    }
}

// One table serves three entries: the ground, air and command checks that the check step 060A5044
// calls.
TEST(St122KindDChecks, GroundAirAndCommands) {
    const uint32_t DASH = st122::F_060A48AA, BACK = st122::F_060A48E0, BOX = game::F_0606E0E0;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        std::vector<uint32_t> slots;
        // In held, 0x20 is down, 0x10 up, and 0x40 and 0x80 the two sides; they choose the attack
        // that a pressed 0x0001 or 0x0004 starts.
        uint16_t held, pressed;
        uint32_t r0;
        std::vector<uint32_t> calls;
        // Expected facing, or -1 when it must be left alone.
        int facing;
    };
    // clang-format off
    const row rows[] = {
        {"slot 2: the dash at facing 0", st122::F_060A4DE0, 16, {SLOT2}, 0, 0, 1, {DASH}, 0},
        {"slot 3: the dash at facing 1", st122::F_060A4DE0, 16, {SLOT3}, 0, 0, 1, {DASH}, 1},
        {"in action 23 slot 4 only", st122::F_060A4DE0, 23, {SLOT2, SLOT4}, 0, 0, 1, {BACK}, -1},
        {"in action 24 slot 4 waits", st122::F_060A4DE0, 24, {SLOT4}, 0, 1, 1, {game::F_0606AF70}, -1},
        {"no direction, 0x0004", st122::F_060A4DE0, 16, {}, 0, 4, 1, {game::F_0606AF0C}, -1},
        {"a side, 0x0001", st122::F_060A4DE0, 16, {}, 0x80, 1, 1, {game::F_0606AFA2}, -1},
        {"a side, 0x0004: 161 and its box", st122::F_060A4DE0, 16, {}, 0x40, 4, 1, {game::F_0606AF3E, BOX}, -1},
        {"down, 0x0001", st122::F_060A4DE0, 16, {}, 0x20, 1, 1, {game::F_0606B058}, -1},
        {"down, 0x0004", st122::F_060A4DE0, 16, {}, 0x20, 4, 1, {st122::F_060A4A04}, -1},
        {"down and a side, 0x0001: 171", st122::F_060A4DE0, 16, {}, 0xA0, 1, 1, {st122::F_060A4A3C}, -1},
        {"down and a side, 0x0004: 169", st122::F_060A4DE0, 16, {}, 0x60, 4, 1, {st122::F_060A4A74}, -1},
        {"up: nothing", st122::F_060A4DE0, 16, {}, 0x10, 5, 0, {}, -1},
        {"air, down, 0x0001: 179", st122::F_060A4F6C, 60, {}, 0x20, 1, 1, {game::F_0606B122}, -1},
        {"air, 0x0004: 176", st122::F_060A4F6C, 60, {}, 0x00, 4, 1, {game::F_0606B0BC}, -1},
        {"air, down, 0x0004: 177", st122::F_060A4F6C, 60, {}, 0x20, 4, 1, {game::F_0606B0DE}, -1},
        {"air, nothing", st122::F_060A4F6C, 60, {}, 0x20, 2, 0, {}, -1},
        {"slot 8: facing 0", st122::F_060A4FDE, 16, {SLOT8, SLOT9}, 0, 0, 1, {st122::F_060A4AB2}, 0},
        {"slot 9: facing 1", st122::F_060A4FDE, 16, {SLOT9}, 0, 0, 1, {st122::F_060A4AB2}, 1},
        {"no slot", st122::F_060A4FDE, 16, {}, 0, 0, 0, {}, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_d_rig r({DASH, BACK, BOX, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606AF3E,
                      game::F_0606B058, st122::F_060A4A04, st122::F_060A4A3C, st122::F_060A4A74,
                      game::F_0606B122, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC,
                      st122::F_060A4AB2});
        r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        r.f.put8(A + act::ACTION, w.action);
        // 7 is neither of the facings the checks write, so an untouched value stands out.
        r.f.put8(A + act::FACING, 7);
        // With slots 8 and 9 both set, the row expects facing 0: slot 8 is tried first. In action
        // 23 slot 2 is set too, but only slot 4 is taken.
        for (uint32_t s : w.slots) r.f.put8(A + s, 1);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(w.entry);
        // The stubs answer 0, so a 1 comes from the check itself; it is the result on which the
        // check step stops.
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.called(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing < 0 ? 7 : w.facing);
        // Only the side attack with 0x0004 makes two calls, the second being the box request.
        if (w.calls.size() == 2) {
            // The nine words fill offsets 6 to 23 of the 24-byte request; 0xFFE2 is -30 as a
            // signed word. The 0xEE fill makes the zeros among them count as writes.
            const uint16_t geometry[] = {8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0};
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 184u);
            for (int i = 0; i < 9; ++i) EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 6 + 2 * i), geometry[i]) << i;
        }
        if (!w.slots.empty() && !w.calls.empty()) {
            // Works out which slot the row consumed: slot 4 for the back dash, otherwise the one
            // that matches the facing, 0 for slots 8 and 2, 1 for slots 9 and 3.
            const uint32_t taken = w.calls[0] == BACK             ? SLOT4
                                   : w.entry == st122::F_060A4FDE ? (w.facing == 0 ? SLOT8 : SLOT9)
                                   : w.facing == 0                ? SLOT2
                                                                  : SLOT3;
            // In action 24 slot 4 is set but a button attack starts instead, so no slot was taken
            // and the value worked out above does not apply.
            if (w.calls[0] == DASH || w.calls[0] == BACK || w.entry == st122::F_060A4FDE) {
                EXPECT_EQ(r.f.get8(A + taken), 0u) << "the slot taken is cleared";
            }
        }
    }
}

}  // namespace
