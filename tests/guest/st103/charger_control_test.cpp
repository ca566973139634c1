// The charge-attack kind's computer control: the task's states and its decision table by the distances,
// the two actors' standing and the random draws, with the entries inside both routines.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

// Runs guest SH-2 routines on a hand-built task block and two actor records, then checks the calls
// they made and the fields they wrote. Each case builds a new control_rig, whose stubs replace the
// routines called and whose scripted draws make the random choices repeatable. One test drives the
// task from 060A76BE with the decision stubbed out, the next drives the decision itself, and the
// last jumps into the middle of both with registers and stack set by hand. A case sets its fields
// after building the rig, because the constructor zeroes the three records.
constexpr uint32_t BLOCK = 0x060C0800u, A = 0x060C1000u, O = 0x060C2000u;
// Distances are 16.16 fixed point, so 30 * U is 0x1E0000.
constexpr uint32_t U = 0x10000;  // 1.0

struct control_rig {
    guest_fixture f{&st103_module};
    std::vector<uint32_t> draws;
    size_t drawn = 0;
    explicit control_rig(std::vector<uint32_t> d = {}) : draws(std::move(d)) {
        // Draws past the end of the script return 0xFFFF and leave drawn unchanged. The stub
        // captures this, so a rig has to stay where it was constructed.
        f.stub(k0::F_06012336,
               [this](sh2_ctx &c) { c.r[0] = drawn < draws.size() ? draws[drawn++] : 0xFFFFu; });
        // An absolute value on a signed R4: 0xFFF60000 (-10.0) gives 0x000A0000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C8B4, k0::F_060093FA, game::F_0606EEFE}) f.stub(a);
        f.stub_ret(game::F_0606ECF2, O);
        f.stub_ret(game::F_0606EA28, O);
        f.stub_ret(game::F_0606EF58, 1);
        f.fill(BLOCK, BLOCK + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        // These writes follow the fills, which would wipe them. By default the actor has state 1
        // and a nonzero RUN, the standing in which the running phase goes on.
        f.put32(BLOCK + 8, A);
        f.put32(BLOCK + 16, O);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put8(k0::STORY_EVENT, 0);
    }
    // Draws and absolute values are dropped so that the expected lists hold the calls that mark a
    // path; DecisionTable checks the draws through drawn instead.
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336 && c.addr != k0::F_0601BBBC) v.push_back(c.addr);
        return v;
    }
};

TEST(St103ChargerControl, TaskStates) {
    const uint32_t R = game::F_0606C5F0, PICK = game::F_0606ECF2, STEER = game::F_0606C8B4,
                   NEAR = game::F_0606EA28, DECIDE = st103::F_060A77BE, FREE = k0::F_060093FA;
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        int16_t timer;
        // The target goes into the block at +12, while nearest is what the stubbed search returns;
        // 0 means nobody in both. The steering depends on the first and the decision on the
        // second.
        uint32_t target, nearest;
        std::vector<uint32_t> want;
        uint16_t state_after;
    };
    // clang-format off
    const row rows[] = {
        {"waiting for a running actor", 0, 0, 4, 0, 0, O, {}, 0},
        {"the running phase starts", 0, 1, 4, 0, 0, O, {R}, 16},
        {"running, the timer out: a target", 16, 1, 4, 0, 0, O, {PICK, STEER, NEAR, DECIDE}, 16},
        {"running, no opponent near", 16, 1, 4, 3, O, 0, {STEER, NEAR}, 16},
        {"running without a target: no steering", 16, 1, 4, 3, 0, O, {NEAR, DECIDE}, 16},
        {"the actor's records freed", 16, 1, 0, 3, 0, O, {FREE}, 49},
        {"state 60: the end test does not apply", 60, 2, 4, 3, 0, O, {}, 60},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r({0x777});
        // Cut off here so that the decision's own calls stay out of the list.
        r.f.stub(DECIDE);
        r.f.stub_ret(NEAR, w.nearest);
        r.f.put16(BLOCK + 2, w.state);
        r.f.put16(BLOCK + 24, (uint16_t)w.timer);
        r.f.put32(BLOCK + 12, w.target);
        r.f.put16(A + act::STATE, w.actor_state);
        r.f.put16(A + act::RUN, w.run);
        r.f.c.r[4] = BLOCK;
        r.f.run(0x060A76BE);
        EXPECT_EQ(r.addrs(), w.want);
        EXPECT_EQ(r.f.get16(BLOCK + 2), w.state_after);
        // The start of the running phase also gives the actor its action and motion, so the new
        // task state alone would not prove the step.
        if (w.state == 0 && w.state_after == 16) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
        }
        // A pick at the head of the list means the timer had run out: it is reloaded from the draw
        // as 0x777 & 0x4FF = 0x477. The other running cases count from 3 down to 2. The freed case
        // has RUN 0 and takes neither check.
        if (!w.want.empty() && w.want[0] == PICK) {
            EXPECT_EQ(r.f.get16(BLOCK + 24), 0x777u & 0x4FF);
        } else if (w.state == 16 && w.run) {
            EXPECT_EQ(r.f.get16(BLOCK + 24), 2u);
        }
    }
}

TEST(St103ChargerControl, DecisionTable) {
    struct row {
        const char *name;
        // The first three are whole units, but dz is raw 16.16: 0x100000 (16.0) is still in range
        // and 0x100001 is the first value beyond it.
        int32_t dx, a_up, o_up, dz;
        // At 140 a draw of 0x10 takes the jump. At 150 a first draw of 1 misses it and a second 1
        // picks the odd outcome. Cases with somebody in the air take no draw.
        std::vector<uint32_t> draws;
        // The opponent stands at +X, so 0x80 is toward it; with 0x10 for up, the jump holds 0x90,
        // and with 0x20 for down, outcome g holds 0xA0.
        uint16_t held, pressed, changed;
        // Offset of a sequence flag set to 1, or 0 for none. 326 comes with changed bit 0x01 or
        // 0x02, the pair the sequence command step looks for in slot 9.
        uint32_t flag;
        bool finish;
    };
    // Marks a button word the decision left alone, which a plain 0 could not show because some
    // outcomes write 0.
    constexpr uint16_t K = 0x7777;
    // clang-format off
    const row rows[] = {
        {"too far in depth", 10, 0, 0, 0x100001, {}, K, K, K, 0, false},
        {"a: the jump", 140, 0, 0, 0x100000, {0x10}, 0x90, K, K, 0, false},
        {"b: near, odd", 30, 0, 0, 0, {1}, 0, 1, K, 0, true},
        {"c: odd, 80", 80, 0, 0, 0, {1}, 4, K, K, 0, true},
        {"d: odd, 100", 100, 0, 0, 0, {1}, 0x84, K, K, 0, true},
        {"e: odd, 150 after a missed jump draw", 150, 0, 0, 0, {1, 1}, 0, K, K, 322, true},
        {"f: odd, 300", 300, 0, 0, 0, {1}, K, K, 2, 326, true},
        {"odd, 288.0 exactly: nothing", 288, 0, 0, 0, {1}, K, K, K, 0, false},
        {"g: even, 30", 30, 0, 0, 0, {2}, 0xA0, 1, K, 0, true},
        {"h: even, 80", 80, 0, 0, 0, {2}, 0xA0, 4, K, 0, true},
        {"i: even, 100", 100, 0, 0, 0, {2}, K, K, 1, 326, true},
        {"opponent in the air, near: g", 20, 0, 50, 0, {}, 0xA0, 1, K, 0, true},
        {"opponent high, 50: k", 50, 0, 200, 0, {}, 0x20, 4, K, 0, true},
        {"actor higher, near: l", 20, 40, 0, 0, {}, 0x20, 1, K, 0, true},
        {"actor higher, 20 but dy 90: k", 20, 90, 0, 0, {}, 0x20, 4, K, 0, true},
        {"both in the air, actor lower: b", 20, 10, 40, 0, {}, 0, 1, K, 0, true},
        {"equal heights in the air: nothing", 20, 10, 10, 0, {}, K, K, K, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(w.draws);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(O + act::X, 0x01000000 + (uint32_t)w.dx * U);
        r.f.put32(A + act::FLOOR, 0x00800000);
        r.f.put32(O + act::FLOOR, 0x00800000);
        // Height falls as an actor rises, so the rise is subtracted from the floor at 128.0. A
        // rise of 200 gives -72.0, stored wrapped as 0xFFB80000.
        r.f.put32(A + act::HEIGHT, 0x00800000 - (uint32_t)w.a_up * U);
        r.f.put32(O + act::HEIGHT, 0x00800000 - (uint32_t)w.o_up * U);
        r.f.put32(O + act::DEPTH, (uint32_t)w.dz);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(A + o, K);
        r.f.c.r[4] = BLOCK;
        r.f.run(st103::F_060A77BE);
        // Fails a case that skips a scripted draw even when its buttons come out right.
        EXPECT_EQ(r.drawn, w.draws.size());
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
        if (w.flag) {
            EXPECT_EQ(r.f.get8(A + w.flag), 1u);
        }
        // F_0606EF58 is expected in each case, even the one too far in depth; an outcome that
        // finishes adds F_0606EEFE after it.
        EXPECT_EQ(r.addrs(), (w.finish ? std::vector<uint32_t>{game::F_0606EF58, game::F_0606EEFE}
                                       : std::vector<uint32_t>{game::F_0606EF58}));
    }
}

// The entries inside the decision routine, its frame and two locals pushed (toward 0x40).
TEST(St103ChargerControl, DecisionEntries) {
    struct row {
        const char *name;
        // At 060A7A1C R2 is the height limit: 0x500000 is 80.0, so a dy of 70 presses 1 and a dy
        // of 90 presses 4.
        uint32_t entry, r2, r3, dx, dy;
        uint16_t held, pressed;
    };
    const row rows[] = {
        {"the table with R3 = 0x60: even, 30", 0x060A7830, 0, 0x60, 30 * U, 0, 0x60, 1},
        {"outcome c", 0x060A78E8, 0, 0, 0, 0, 4, 0x7777},
        {"the finish alone", 0x060A7980, 0, 0, 0, 0, 0x7777, 0x7777},
        {"stage 2b near, dy below R2", 0x060A7A1C, 0x500000, 0, 10 * U, 70 * U, 0x20, 1},
        {"stage 2b near, dy 90: k", 0x060A7A1C, 0x500000, 0, 10 * U, 90 * U, 0x20, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r({2});
        r.f.put32(A + act::HEIGHT, 0);
        r.f.put32(O + act::HEIGHT, 0);
        for (uint32_t o : {act::HELD, act::PRESSED}) r.f.put16(A + o, 0x7777);
        // Eight longwords stand for R14 to R8 and the return address, each ending in its
        // register's number except the last, then come the two locals. The exit must release ten
        // longwords, hence sp + 40 below.
        for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A5000Bu, 0xA5A5000Au, 0xA5A50009u,
                           0xA5A50008u, 0xA5A50001u, 0x40u, 0x60u})
            r.f.push_arg(v);
        const uint32_t sp = r.f.c.r[15];
        // An entry in mid-routine skips the code that loads these, so the test supplies the
        // actors, the distances and the finish routine.
        r.f.c.r[14] = A, r.f.c.r[13] = O, r.f.c.r[12] = w.dx, r.f.c.r[9] = w.dy,
        r.f.c.r[11] = game::F_0606EEFE;
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 40));
        EXPECT_EQ(gt_hex(r.f.c.r[8]), "A5A50008");
    }
    // 060A772C and 060A777C with the task's frame pushed.
    control_rig t;
    for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A50001u}) t.f.push_arg(v);
    // R0 is the offset of the action byte and R4 the value to be stored there.
    t.f.c.r[14] = BLOCK, t.f.c.r[13] = A, t.f.c.r[12] = 0, t.f.c.r[0] = act::ACTION, t.f.c.r[4] = 16;
    t.f.run_raw(0x060A772C);
    EXPECT_EQ(t.f.get8(A + act::ACTION), 16u);
    EXPECT_EQ(t.f.get16(BLOCK + 2), 16u);
    EXPECT_EQ(gt_hex(t.f.c.next), "A5A50001");
    control_rig u;
    u.f.stub(st103::F_060A77BE);
    for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A50001u}) u.f.push_arg(v);
    // R1 carries the target. The block's own target is still 0, so the steering call shows that
    // this entry goes by the register.
    u.f.c.r[14] = BLOCK, u.f.c.r[13] = A, u.f.c.r[12] = 0, u.f.c.r[1] = O;
    u.f.run_raw(0x060A777C);
    EXPECT_EQ(u.addrs(), (std::vector<uint32_t>{game::F_0606C8B4, game::F_0606EA28, st103::F_060A77BE}));
    EXPECT_EQ(gt_hex(u.f.calls.back().pr), "A5A50001") << "the decision by a tail jump";
}

}  // namespace
