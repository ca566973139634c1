// The stationary actor: the reaction step, the damage effects and pieces of the motion step, and the
// destruction (bursts, the large piece, the removal).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "harness/guest_fixture.h"

namespace {

// Each test runs one of the module's routines on actor memory the test lays out itself, then
// judges it by the memory left behind and by the log of calls. A case needs a fresh fixture, its
// stubs, a cleared block at A, the fields of its row and A in R4, all before the run. The motion
// and destruction tests enter the same address, and the motion byte picks the path through it.
constexpr uint32_t A = 0x060C1000u, X = 0x060C3000u;

// Keeps the order of the calls, so a test can ask which one came last.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}
size_t count(const guest_fixture &f, uint32_t addr) {
    size_t n = 0;
    for (const call_rec &k : f.calls) n += k.addr == addr;
    return n;
}

// Stubs for the arithmetic helpers, which take the dividend in R1 and the divisor in R0 and answer
// in R0. With R1 = -7 and R0 = 2 the first gives -3 and the second -1. A zero divisor answers 0,
// which keeps the host from dividing by zero.
void runtime(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    // The negation is unsigned, so 0x80000000 comes back unchanged instead of overflowing a signed
    // integer.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

TEST(St093Stationary, ReactionStep) {
    struct row {
        const char *name;
        int16_t vitality;
        uint8_t reaction;
        bool held, destroyed;
    };
    const row rows[] = {
        {"intact: held in place", 5, 3, true, false},
        {"vitality 0 is intact", 0, 3, true, false},
        {"below 0 without a reaction: nothing", -1, 0, false, false},
        {"below 0 with a reaction: the destruction", -1, 3, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st093_module};
        // Stubbing the destruction leaves this test to check only whether it is reached.
        f.stub(0x060A35B6);
        f.fill(A, A + 440, 0);
        f.put16(A + 242, (uint16_t)w.vitality);
        f.put8(A + act::REACTION, w.reaction);
        // The stored position differs from the current one, so a held actor shows as X going from
        // 0x0999 to 0x0123.
        f.put32(A + 216, 0x01230000), f.put32(A + 224, 0x00450000);
        f.put32(A + act::X, 0x09990000), f.put32(A + act::HEIGHT, 0x00990000);
        f.put8(A + 262, 7);
        f.c.r[4] = A;
        f.run(0x060A3AB8);
        // These three checks hold for every row, even the one that otherwise does nothing: both
        // words become 9999 and the byte at 262 reaches 261.
        EXPECT_EQ(f.get16(A + 250), 9999u);
        EXPECT_EQ(f.get16(A + 252), 9999u);
        EXPECT_EQ(f.get8(A + 261), 7u);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), w.held ? "01230000" : "09990000");
        EXPECT_EQ(count(f, 0x060A35B6), w.destroyed ? 1u : 0u);
    }
}

// The motion step: no draws at full vitality; at vitality 0 two effect chances of one in 1 and a piece
// chance of one in 8; mode 17 runs the destruction, others GAME.BIN's step.
TEST(St093Stationary, MotionStep) {
    struct row {
        const char *name;
        int16_t vitality;
        uint8_t mode;
        std::vector<uint32_t> draws;
        size_t effects, pieces;
        bool common;
    };
    // The two vitality 0 rows part at the fifth draw: 3 misses the piece, while 8, a multiple of
    // 8, lets it through, and three more values follow for it.
    const row rows[] = {
        {"full vitality: nothing but the motion", 100, 0, {}, 0, 0, true},
        {"vitality 0: two effects, the piece missed", 0, 0, {5, 1, 5, 2, 3}, 2, 0, true},
        {"vitality 0: the piece too", 0, 0, {5, 1, 5, 2, 8, 3, 4, 1}, 2, 1, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st093_module};
        runtime(f);
        for (uint32_t a : {game::F_0606F9C2, game::F_060780CA, k0::F_060082B4, game::F_0606943C}) f.stub(a);
        // The script is passed as a braced list, so each length is spelled out. A row with a
        // length other than 5 or 8 runs without a script.
        if (w.draws.size() == 5)
            f.random_script({w.draws[0], w.draws[1], w.draws[2], w.draws[3], w.draws[4]});
        if (w.draws.size() == 8)
            f.random_script({w.draws[0], w.draws[1], w.draws[2], w.draws[3], w.draws[4], w.draws[5],
                             w.draws[6], w.draws[7]});
        f.fill(A, A + 440, 0);
        f.put16(A + 242, (uint16_t)w.vitality);
        f.put16(A + 244, 100);
        f.put16(A + 168, 0x100);
        f.put8(A + act::MOTION, w.mode);
        f.c.r[4] = A;
        f.run(0x060A3894);
        EXPECT_EQ(count(f, game::F_0606F9C2), w.effects);
        EXPECT_EQ(count(f, game::F_060780CA), w.pieces);
        EXPECT_EQ(count(f, game::F_0606943C), w.common ? 1u : 0u);
        EXPECT_EQ(called(f).back(), game::F_0606943C) << "a tail call";
    }
}

// The destruction: the removal at the animation's end, a burst of three on every fourth tick of step 0,
// the large piece and its sound at the start of step 1.
TEST(St093Stationary, Destruction) {
    struct row {
        const char *name;
        uint8_t end, frame;
        uint16_t timer;
        uint32_t piece;  // the allocation's answer
        size_t bursts;
        bool piece_made, removed;
    };
    // The first row has timer 0, itself a fourth tick, yet expects no burst: the animation's end
    // takes precedence.
    const row rows[] = {
        {"the end: removed, no burst", 1, 0, 0, X, 0, false, true},
        {"step 0, tick 4: a burst", 0, 0, 4, X, 3, false, false},
        {"step 0, tick 5: nothing", 0, 0, 5, X, 0, false, false},
        {"step 1, tick 0: the large piece", 0, 1, 0, X, 0, true, false},
        {"step 1, no room: nothing", 0, 1, 0, 0, 0, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st093_module};
        runtime(f);
        for (uint32_t a : {game::F_060787A4, k0::F_060082B4, game::F_0606CCFC, game::F_0606CD04,
                           game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        // An answer of 0 stands for a failed allocation, after which neither the piece nor its
        // sound may follow.
        f.stub_ret(k0::F_06009478, w.piece);
        f.random_script({3, 7});
        f.fill(A, A + 440, 0);
        f.fill(X, X + 320, 0);
        f.put8(A + act::MOTION, 17);
        // Vitality equal to the full value keeps the damage effects from drawing, so the two
        // scripted values are left to the destruction.
        f.put16(A + 242, 100), f.put16(A + 244, 100);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put16(A + act::SCALE, 0x100);
        f.c.r[4] = A;
        f.run(0x060A3894);
        EXPECT_EQ(count(f, game::F_060787A4), w.bursts);
        EXPECT_EQ(count(f, game::F_0606F434), w.piece_made ? 1u : 0u);
        EXPECT_EQ(f.get16(A + act::STATE), w.removed ? 2u : 0u);
        // The block at X is read only when a piece was made. The sound must be the last call, with
        // 24 in R4.
        if (w.piece_made) {
            EXPECT_EQ(f.get8(X + 263), 44u);
            EXPECT_EQ(f.get32(X + 156), 32u);
            EXPECT_EQ(called(f).back(), k0::F_060082B4);
            EXPECT_EQ(f.calls.back().r[4], 24u);
        }
    }
}

}  // namespace
