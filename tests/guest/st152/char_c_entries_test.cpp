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
constexpr uint32_t B = 0x060C1400u;      // a projectile
constexpr uint32_t RESET = 0x06066000u;  // a stand-in for the routine the plane change calls through R3

struct entry_rig {
    guest_fixture f{&st152_module};
    std::function<void(entry_rig &)> check;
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
        {"0609BB8A: variant 1 past its reset: the clear, then its fields",
         0x0609BB8A,
         [&](entry_rig &g) {
             setter(g);
             g.f.put32(A + act::AX, 7);
         },
         {game::F_0606C612},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 217u);
             EXPECT_EQ(g.f.get8(A + act::MOTION), 33u);
             EXPECT_EQ(g.f.get32(A + act::AX), 1u);
             EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
         }},
        {"0609BBE6: variant 2 past its clear: the fields alone",
         0x0609BBE6,
         [&](entry_rig &g) {
             setter(g);
             g.f.put8(A + act::CROUCH, 1);
         },
         {},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 217u);
             EXPECT_EQ(g.f.get8(A + act::MOTION), 33u);
             EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
             EXPECT_EQ(g.f.get32(A + act::AX), 2u);
         }},
        {"0609BC2C: R10 to R14 popped, then the jump to R2",
         0x0609BC2C,
         [](entry_rig &g) {
             for (uint32_t r : {14, 13, 12, 11, 10}) g.f.push_arg(0xA0000000u + r);
             g.f.c.r[2] = game::F_0606AA00, g.f.c.r[4] = A;
         },
         {game::F_0606AA00},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.c.r[10], 0xA000000Au);
             EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609C24C: R11 to R14 popped, then the follow-up in mode 30",
         0x0609C24C,
         [](entry_rig &g) {
             for (uint32_t r : {14, 13, 12, 11}) g.f.push_arg(0xA0000000u + r);
             g.f.c.r[4] = A;
             g.f.put32(A + act::VX, 0x00030000u);
         },
         {game::F_0606C5F0},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 160u);
             EXPECT_EQ(g.f.get8(A + act::MOTION), 30u);
             EXPECT_EQ(g.f.get32(A + act::VX), 0x00030000u);
             EXPECT_EQ(g.f.c.r[11], 0xA000000Bu);
             EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
         }},
        {"0609BD24: mode 26's last object takes its depth from R3, then sound 51",
         0x0609BD24,
         [](entry_rig &g) {
             g.f.stub(game::F_06077FFC);
             g.f.stub(k0::F_060082B4);
             g.frame({14, 13, 12, 11, 10, 9, 8}, 2);
             g.f.put32(A + act::DEPTH, 0x00600000u);
             g.f.c.r[13] = A, g.f.c.r[14] = game::SPAWN_REQUEST, g.f.c.r[12] = 0, g.f.c.r[9] = 1;
             g.f.c.r[3] = 0x00C00000u, g.f.c.r[0] = act::SCALE, g.f.c.r[2] = 0;
         },
         {game::F_06077FFC, k0::F_060082B4},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get32(game::SPAWN_REQUEST + 12), 0x00C00000u);
             EXPECT_EQ(g.f.get32(game::SPAWN_REQUEST + 20), 0xFFFF0000u);
             EXPECT_EQ(g.f.calls.at(0).r[4], game::SPAWN_REQUEST);
             EXPECT_EQ(g.f.calls.at(1).r[4], 51u);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609BFF4: mode 16's first burst from its first X offset: kept for the object's X",
         0x0609BFF4,
         [](entry_rig &g) {
             for (uint32_t a :
                  {k0::F_06012336, k0::F_0601B86C, k0::F_0601BBBC, game::F_06077FFC, k0::F_060082B4})
                 g.f.stub(a);
             g.frame({14, 13, 12, 11, 10, 9, 8}, 3);
             g.f.put32(g.f.c.r[15], 1);
             g.f.put32(A + act::PARAMS, A + 0x100);
             g.f.put32(A + 0x100 + 24, 0x00020000u);  // W
             g.f.put32(A + act::X, 0x00100000u);
             g.f.c.r[13] = A, g.f.c.r[14] = game::SPAWN_REQUEST, g.f.c.r[12] = 0;
             g.f.c.r[8] = 0xFFFF0000u, g.f.c.r[9] = 0x1880, g.f.c.r[10] = k0::F_06012336;
             g.f.c.r[11] = k0::F_0601BBBC, g.f.c.r[0] = 0x00050000u;
         },
         {k0::F_06012336, k0::F_0601B86C, k0::F_0601BBBC, k0::F_06012336, k0::F_0601B86C, k0::F_0601BBBC,
          game::F_06077FFC, k0::F_060082B4},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get32(game::SPAWN_REQUEST + 4), 0x00130000u);  // X + the offset - W
             EXPECT_EQ(g.f.get16(game::SPAWN_REQUEST + 50), 0x1880u);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609C058: mode 16's last first-burst object past its position, then sound 51",
         0x0609C058,
         [](entry_rig &g) {
             g.f.stub(game::F_06077FFC);
             g.f.stub(k0::F_060082B4);
             g.frame({14, 13, 12, 11, 10, 9, 8}, 3);
             g.f.put32(g.f.c.r[15], 1);
             g.f.put32(game::SPAWN_REQUEST + 12, 0x12345678u);
             g.f.c.r[13] = A, g.f.c.r[14] = game::SPAWN_REQUEST, g.f.c.r[12] = 0;
             g.f.c.r[8] = 0xFFFF0000u, g.f.c.r[9] = 0x1880, g.f.c.r[0] = act::SCALE, g.f.c.r[2] = 0;
         },
         {game::F_06077FFC, k0::F_060082B4},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get32(game::SPAWN_REQUEST + 12), 0x12345678u);
             EXPECT_EQ(g.f.get16(game::SPAWN_REQUEST + 50), 0x1880u);
             EXPECT_EQ(g.f.get32(game::SPAWN_REQUEST + 20), 0xFFFF0000u);
             EXPECT_EQ(g.f.calls.at(1).r[4], 51u);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609C3CC: the charge's first pair from its second depth (R2), then the vertical pair",
         0x0609C3CC,
         [](entry_rig &g) {
             static uint32_t first_depth;
             first_depth = 0;
             g.f.stub(game::F_0606F9C2, [&g](sh2_ctx &) {
                 if (first_depth == 0) first_depth = g.f.get32(game::EFFECT_REQUEST + 20);
             });
             g.frame({14, 13, 12, 11, 10, 9});
             g.f.push_arg(0);  // MACL
             g.f.push_arg(0);  // the sine local
             g.f.put32(A + act::DEPTH, 0x00600000u);
             g.f.put32(A + act::MOTION_WORD, 10);
             g.f.put16(game::SPAWN_REQUEST + 42, 2);
             g.f.c.r[14] = A, g.f.c.r[13] = game::SPAWN_REQUEST, g.f.c.r[12] = game::EFFECT_REQUEST;
             g.f.c.r[9] = game::F_0606F9C2, g.f.c.r[2] = 0x00C00000u;
             g.f.c.r[10] = 0x00100000u, g.f.c.r[11] = 0x00200000u;
             g.check = [](entry_rig &) { EXPECT_EQ(first_depth, 0x00C00000u); };
         },
         {game::F_0606F9C2, game::F_0606F9C2, game::F_0606F9C2, game::F_0606F9C2},
         [](entry_rig &g) {
             g.check(g);
             EXPECT_EQ(g.f.get32(game::EFFECT_REQUEST + 4),
                       0x00100000u - 0x2000u);  // the vertical pair's top
             EXPECT_EQ(g.f.get32(game::EFFECT_REQUEST + 20), 0x00600000u);
             EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 12u);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609C9FE: mode 30's projectile past its +156: four clears, its closing fields, sound 32",
         0x0609C9FE,
         [](entry_rig &g) {
             g.f.stub(game::F_0606F434);
             g.f.stub(k0::F_060082B4);
             g.frame({14, 13, 12, 11, 10, 9, 8});
             g.f.push_arg(0);  // MACL
             g.f.push_arg(0);  // the local
             g.f.fill(B, B + 440, 0);
             for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT})
                 g.f.put32(B + off, 0x55);
             g.f.c.r[13] = B, g.f.c.r[14] = A, g.f.c.r[0] = act::MOTION_WORD, g.f.c.r[2] = 0;
         },
         {game::F_0606F434, k0::F_060082B4},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get32(B + act::MOTION_WORD), 0x55u);
             for (uint32_t off : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT})
                 EXPECT_EQ(g.f.get32(B + off), 0u) << off;
             EXPECT_EQ(g.f.get16(B + act::MODE_TIMER), 32u);
             EXPECT_EQ(g.f.get32(B + 8), A);
             EXPECT_EQ(g.f.calls.at(0).r[5], B);
             EXPECT_EQ(g.f.calls.at(1).r[4], 32u);
         }},
        {"0609D1E8: the button part reads the held word and its directions from the locals",
         0x0609D1E8,
         [](entry_rig &g) {
             g.frame({14, 13, 12, 11}, 2);
             g.f.put16(g.f.c.r[15], 0x0084);      // the held word as read on entry: toward 0x80, B held
             g.f.put16(g.f.c.r[15] + 2, 0x0080);  // its directions
             g.f.c.r[14] = A, g.f.c.r[12] = 1, g.f.c.r[13] = 0;
         },
         {game::F_0606C5F0, game::F_0606C612},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 216u);
             EXPECT_EQ(g.f.get32(A + act::AHEIGHT), 1u);
             EXPECT_EQ(g.f.c.r[0], 1u);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609D1E8: no direction, A newly pressed: action 162 and the exit",
         0x0609D1E8,
         [](entry_rig &g) {
             for (uint32_t a : {game::F_0606AF70, game::F_0606B058}) g.f.stub(a);
             g.frame({14, 13, 12, 11}, 2);
             g.f.put16(g.f.c.r[15], 0);
             g.f.put16(g.f.c.r[15] + 2, 0);
             g.f.put16(A + act::PRESSED, 1);
             g.f.put32(A + act::AX, 9);
             g.f.c.r[14] = A, g.f.c.r[12] = 1, g.f.c.r[13] = 0, g.f.c.r[5] = 0, g.f.c.r[6] = 0, g.f.c.t = 0;
         },
         {game::F_0606AF70},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.c.r[0], 1u);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609D1E8: down alone with B newly pressed: action 168, variant 0",
         0x0609D1E8,
         [](entry_rig &g) {
             for (uint32_t a : {game::F_0606AF70, game::F_0606B058}) g.f.stub(a);
             g.frame({14, 13, 12, 11}, 2);
             g.f.put16(g.f.c.r[15], 0x0020);
             g.f.put16(g.f.c.r[15] + 2, 0x0020);
             g.f.put16(A + act::PRESSED, 4);
             g.f.put32(A + act::AX, 9);
             g.f.c.r[14] = A, g.f.c.r[12] = 1, g.f.c.r[13] = 0, g.f.c.r[5] = 0, g.f.c.r[6] = 0, g.f.c.t = 0;
         },
         {game::F_0606C5F0, game::F_0606C612},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 168u);
             EXPECT_EQ(g.f.get32(A + act::AX), 0u);
             EXPECT_EQ(g.f.c.r[0], 1u);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609D1E8: down with a direction and B newly pressed: action 168, variant 1",
         0x0609D1E8,
         [](entry_rig &g) {
             for (uint32_t a : {game::F_0606AF70, game::F_0606B058}) g.f.stub(a);
             g.frame({14, 13, 12, 11}, 2);
             g.f.put16(g.f.c.r[15], 0x00A0);
             g.f.put16(g.f.c.r[15] + 2, 0x00A0);
             g.f.put16(A + act::PRESSED, 4);
             g.f.put32(A + act::AX, 9);
             g.f.c.r[14] = A, g.f.c.r[12] = 1, g.f.c.r[13] = 0, g.f.c.r[5] = 0, g.f.c.r[6] = 0, g.f.c.t = 0;
         },
         {game::F_0606C5F0, game::F_0606C612},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 168u);
             EXPECT_EQ(g.f.get32(A + act::AX), 1u);
             EXPECT_EQ(g.f.c.r[0], 1u);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609D24C: R12 at the actor + R0, R0 = 1 and the exit",
         0x0609D24C,
         [](entry_rig &g) {
             g.frame({14, 13, 12, 11}, 2);
             g.f.c.r[14] = A, g.f.c.r[0] = act::AHEIGHT, g.f.c.r[12] = 1;
         },
         {},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get32(A + act::AHEIGHT), 1u);
             EXPECT_EQ(g.f.c.r[0], 1u);
             EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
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
