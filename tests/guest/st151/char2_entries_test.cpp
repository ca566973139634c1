// Character 2's entries inside its control task and attack decision that ST091.BIN's phased control task
// does not name: each runs the routine from that point with the registers and frame the guest has there.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st151/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t REC = 0x060C2000u, A = 0x060C1000u, O = 0x060C1400u;

struct entry_rig {
    guest_fixture f{&st151_module};
    entry_rig() {
        f.fill(REC, REC + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put32(REC + ctl::OPPONENT, O);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606EEFE, game::F_0606EA28}) f.stub(a);
    }
    // The frame of R14 to R8 (marked words) and PR (the sentinel), then `locals` words.
    void frame(int locals) {
        for (uint32_t r : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) f.push_arg(0xA0000000u + r);
        f.push_arg(SH2_SENTINEL_PR);
        for (int i = 0; i < locals; ++i) f.push_arg(0);
    }
    void task_registers() {
        f.c.r[13] = REC, f.c.r[14] = A, f.c.r[12] = 0, f.c.r[8] = 48;
        f.c.r[9] = game::F_0606EA28, f.c.r[10] = k0::STORY_ACTORS, f.c.r[11] = 1;
    }
    void decision_registers() {
        f.c.r[14] = A, f.c.r[13] = O, f.c.r[8] = 1, f.c.r[9] = 4, f.c.r[11] = game::F_0606EEFE;
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &c : f.calls) v.push_back(c.addr);
        return v;
    }
    void restored() const {
        for (uint32_t r = 8; r <= 14; ++r) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(0xA0000000u + r)) << r;
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
};

struct row {
    const char *name;
    uint32_t addr;
    std::function<void(entry_rig &)> set;
    std::vector<uint32_t> calls;
    uint16_t held, pressed;  // the pad words after
    bool restores;           // R8 to R15 as the frame held them
};

TEST(St151Char2Entries, FromTheirPoints) {
    const row rows[] = {
        {"0609B48E: past three pushes, state 0 starts standing",
         0x0609B48E,
         [](entry_rig &g) {
             for (uint32_t r : {14u, 13u, 12u}) g.f.push_arg(0xA0000000u + r);
             g.f.c.r[13] = REC;
         },
         {game::F_0606C5F0, game::F_0606C612},
         0,
         0,
         false},
        {"0609B4C0: the suppression byte set: nothing",
         0x0609B4C0,
         [](entry_rig &g) {
             g.frame(0);
             g.task_registers();
             g.f.c.r[1] = 1;
         },
         {},
         0x1111,
         0x2222,
         true},
        {"0609B4C0: clear: the pad words cleared, state 0 starts",
         0x0609B4C0,
         [](entry_rig &g) {
             g.frame(0);
             g.task_registers();
             g.f.c.r[1] = 0;
         },
         {game::F_0606C5F0, game::F_0606C612},
         0,
         0,
         true},
        {"0609B526: the exit",
         0x0609B526,
         [](entry_rig &g) {
             g.frame(0);
             g.task_registers();
         },
         {},
         0x1111,
         0x2222,
         true},
        {"0609B63A: state 18 looks for an opponent",
         0x0609B63A,
         [](entry_rig &g) {
             g.frame(0);
             g.task_registers();
             g.f.put32(A + act::X, 0x01000000);
             g.f.stub_ret(game::F_0606EA28, 0);
         },
         {game::F_0606EA28},
         0x1111,
         0x2222,
         true},
        {"0609BA80: the jump toward +X",
         0x0609BA80,
         [](entry_rig &g) {
             g.frame(2);
             g.decision_registers();
         },
         {},
         0x0090,
         0x2222,
         true},
        {"0609BADC: T clear: the toward bit with button 4",
         0x0609BADC,
         [](entry_rig &g) {
             g.frame(0);
             g.f.push_arg(0x80);  // the toward bit
             g.f.push_arg(0xA0);  // the toward-down bits
             g.decision_registers();
             g.f.c.t = 0;
         },
         {game::F_0606EEFE},
         0x0080,
         0x0004,
         true},
        {"0609BC2C: the turn and the exit",
         0x0609BC2C,
         [](entry_rig &g) {
             g.frame(2);
             g.decision_registers();
         },
         {game::F_0606EEFE},
         0x1111,
         0x2222,
         true},
        {"0609BC5C: held 0x20 with button 4",
         0x0609BC5C,
         [](entry_rig &g) {
             g.frame(2);
             g.decision_registers();
         },
         {game::F_0606EEFE},
         0x0020,
         0x0004,
         true},
        {"0609BC8E: button 1 alone",
         0x0609BC8E,
         [](entry_rig &g) {
             g.frame(2);
             g.decision_registers();
         },
         {game::F_0606EEFE},
         0,
         0x0001,
         true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        entry_rig g;
        w.set(g);
        g.f.run_raw(w.addr);
        EXPECT_EQ(g.called(), w.calls);
        EXPECT_EQ(g.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(g.f.get16(A + act::PRESSED), w.pressed);
        if (w.restores) g.restored();
        for (auto &c : g.f.calls)
            if (c.addr == game::F_0606EEFE) {
                EXPECT_EQ(c.r[4], A);
                EXPECT_EQ(c.r[5], O);
            }
    }
}

}  // namespace
