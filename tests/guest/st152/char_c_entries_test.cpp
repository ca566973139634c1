// Character C's entries that ST021.BIN's fighter kind D does not name: each runs its routine from that
// point with the registers and frame the guest has there.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st152/module.h"
#include "st152_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t RESET = 0x06066000u;  // a stand-in for the routine the plane change calls through R3

struct entry_rig {
    guest_fixture f{&st152_module};
    entry_rig() {
        st152_runtime(f);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606AA00, game::F_0606AAF4,
                           game::F_0606AA84, RESET})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, 0);
        f.fill(A, A + 440, 0);
    }
    // The frame of `regs` (push order) holding marked words and PR the sentinel, then `locals` words.
    void frame(std::initializer_list<uint32_t> regs, int locals = 0) {
        for (uint32_t r : regs) f.push_arg(0xA0000000u + r);
        f.push_arg(SH2_SENTINEL_PR);
        for (int i = 0; i < locals; ++i) f.push_arg(0);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

struct row {
    const char *name;
    uint32_t addr;
    std::function<void(entry_rig &)> set;
    std::vector<uint32_t> calls;
    std::function<void(entry_rig &)> check;
};

TEST(St152CharCEntries, FromTheirPoints) {
    auto setter = [](entry_rig &g) {
        g.frame({14});
        g.f.c.r[14] = A, g.f.c.r[4] = A;
    };
    const row rows[] = {
        {"0609B94C: the dash past its reset",
         0x0609B94C,
         setter,
         {game::F_0606C612},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 23u);
             EXPECT_EQ(g.f.get8(A + act::MOTION), 26u);
             EXPECT_EQ(g.f.get32(A + act::VX), 0x00600000u);
             EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
         }},
        {"0609B9A4: the plane change calls R3, then the target",
         0x0609B9A4,
         [&](entry_rig &g) {
             setter(g);
             g.f.c.r[3] = RESET;
         },
         {RESET, game::F_0606C612},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 50u);
             EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x00600000u);
         }},
        {"0609BA12: R5 at the actor + R0",
         0x0609BA12,
         [&](entry_rig &g) {
             setter(g);
             g.f.c.r[0] = act::MOTION_WORD, g.f.c.r[5] = 0x00C00000u;
         },
         {},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x00C00000u);
             EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
         }},
        {"0609BB5A: the variant-0 tail",
         0x0609BB5A,
         [&](entry_rig &g) {
             setter(g);
             g.f.c.r[3] = 217;
             g.f.put32(A + act::AX, 5);
             g.f.put8(A + act::CROUCH, 1);
         },
         {},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 217u);
             EXPECT_EQ(g.f.get8(A + act::MOTION), 33u);
             EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
             EXPECT_EQ(g.f.get32(A + act::AX), 0u);
         }},
        {"0609BDB4: T set ends mode 27 standing",
         0x0609BDB4,
         [](entry_rig &g) {
             g.frame({14, 13, 12, 11, 10, 9, 8}, 2);
             g.f.c.r[13] = A, g.f.c.t = 1;
         },
         {game::F_0606AA00},
         [](entry_rig &g) { EXPECT_EQ(g.f.calls.at(0).r[4], A); }},
        {"0609BDB4: T clear between the bursts returns",
         0x0609BDB4,
         [](entry_rig &g) {
             g.frame({14, 13, 12, 11, 10, 9, 8}, 2);
             g.f.c.r[13] = A, g.f.c.t = 0;
             g.f.put16(A + act::FRAME_TIMER, 5);
         },
         {},
         [](entry_rig &g) { EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP); }},
        {"0609CE74: a later tick returns",
         0x0609CE74,
         [](entry_rig &g) {
             g.frame({14, 13});
             g.f.c.r[13] = A;
             g.f.put16(A + act::FRAME_TIMER, 1);
         },
         {},
         nullptr},
        {"0609CE74: the first tick asks for the object",
         0x0609CE74,
         [](entry_rig &g) {
             g.frame({14, 13});
             g.f.c.r[13] = A;
         },
         {k0::F_060094F4, k0::F_06009478},
         nullptr},
        {"0609D088: facing 1 with 0x80 turns crouched to 0",
         0x0609D088,
         [](entry_rig &g) {
             g.f.push_arg(0xA000000Eu);  // the caller's R14
             g.f.c.r[4] = A, g.f.c.r[5] = 0x80, g.f.c.r[6] = 1, g.f.c.r[7] = 0, g.f.c.r[14] = 20;
             g.f.put8(A + act::FACING, 1);
             g.f.put8(A + act::CROUCH, 1);
         },
         {game::F_0606AAF4},
         [](entry_rig &g) { EXPECT_EQ(g.f.get8(A + act::FACING), 0u); }},
        {"0609D088: no turn, then the stand-up",
         0x0609D088,
         [](entry_rig &g) {
             g.f.push_arg(0xA000000Eu);  // the caller's R14
             g.f.c.r[4] = A, g.f.c.r[5] = 0x40, g.f.c.r[6] = 1, g.f.c.r[7] = 0, g.f.c.r[14] = 20;
             g.f.put8(A + act::FACING, 1);
             g.f.put8(A + act::CROUCH, 1);
         },
         {game::F_0606AA84},
         [](entry_rig &g) { EXPECT_EQ(g.f.get8(A + act::FACING), 1u); }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        entry_rig g;
        w.set(g);
        g.f.run_raw(w.addr);
        EXPECT_EQ(g.called(), w.calls);
        if (w.check) w.check(g);
    }
}

}  // namespace
