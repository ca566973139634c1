// Kind A's action setters, teleports, puff request, rising jump (mode 27) and recogniser update, which
// ST051.BIN holds at the model's addresses and ST05VS.BIN 0x264 lower (one body for both). Each module's
// test names its module, its shift and the entries it lacks, and runs these cases; the addresses below
// are the model's.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

struct stage_kind_a {
    const sh2_module *m;
    uint32_t shift;                // the module's address of a model address a is a + shift
    std::vector<uint32_t> absent;  // model entries the module lacks
    uint32_t at(uint32_t a) const { return a + shift; }
    bool has(uint32_t a) const { return std::find(absent.begin(), absent.end(), a) == absent.end(); }
};

namespace stage_kind_a_cases {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t CAMERA_X = 0x06097880u;
constexpr uint32_t SPAWNER = 0x0609E946u;  // the model's effect spawner
constexpr uint32_t K = 0xCCCCCCCCu;        // a field the routine keeps

// The callees, stubbed; each logs its call and spoils R4. The speeds clear sets +136..+156 to 0 as
// GAME.BIN's routine does; the division is the run-time's, truncating toward zero.
struct rig {
    guest_fixture f;
    const stage_kind_a &k;
    explicit rig(const stage_kind_a &kk) : f(kk.m), k(kk) {
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C62E, game::F_0606CE6E, game::F_0606925C})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(A + o, 0);
            c.r[4] = 0xDEAD;
        });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(game::F_0606C66E);
        f.stub(k.at(SPAWNER));
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 16);
    }
    std::string names() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            if (!s.empty()) s.push_back(' ');
            s.append(c.addr == k.at(SPAWNER) ? "spawn" : gt_hex(c.addr).substr(2, 6));
        }
        return s;
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        return f.run(k.at(entry));
    }
};

// Every setter from its head: the calls (carry, reset, clear), the action, motion mode, crouch flag and
// the move's fields; a field the row does not name keeps its value or the clear's 0.
inline void setters_store_their_move(const stage_kind_a &k) {
    struct row {
        const char *name;
        uint32_t entry;
        std::string calls;
        uint8_t action, motion;
        uint32_t vx, vheight, ax, aheight, carry;
    };
    const std::string CLR = "06C5F0 06C612", CARRY = "06C62E 06C5F0 06C612";
    // clang-format off
    const row rows[] = {
        {"run", 0x0609D516, CLR, 23, 19, 0x40000, 0, 0, 0, 0},
        {"stop", 0x0609D548, CLR, 24, 2, 0, 0, 0, 0, 0},
        {"dive", 0x0609D5EC, CLR, 176, 26, 0x40000, 0x40000, 0, 0, 0},
        {"straight dive", 0x0609D622, CLR, 177, 26, 0, 0x60000, 0, 0, 0},
        {"rising jump", 0x0609D6D2, CARRY, 216, 27, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, K},
        {"long rising jump", 0x0609D718, CARRY, 216, 27, 0x80000, 0xFFF80000, 0xFFFFC000, 0x3800, K},
        {"glide", 0x0609D75E, CLR, 223, 28, 0x40000, 0, 0, 0, 0},
        {"fast glide", 0x0609D790, CLR, 224, 28, 0x80000, 0, 0, 0, 0},
        {"dash attack", 0x0609D5A8, CARRY + " 06C66E", 161, 25, 0x60000, 0, 0xFFFFC000, 0, K},
    };
    // clang-format on
    for (const row &w : rows) {
        if (!k.has(w.entry)) continue;
        SCOPED_TRACE(std::string(w.name) + " at " + gt_hex(k.at(w.entry)));
        rig r(k);
        r.f.put8(A + act::CROUCH, 1);
        r.f.put8(A + act::FACING, 1);
        for (uint32_t o : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT, act::CARRY}) r.f.put32(A + o, K);
        r.f.put32(A + act::HEIGHT, 0x00100000);
        r.f.put32(A + act::FLOOR, 0x00300000);
        r.run(w.entry);
        EXPECT_EQ(r.names(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        for (size_t i = 1; i < r.f.calls.size(); ++i) {
            if (r.f.calls[i].addr == game::F_0606C66E) continue;
            EXPECT_GT(r.f.calls[i].pr, r.f.calls[i - 1].pr) << "each call has its own return point";
            EXPECT_LT(r.f.calls[i].pr, k.at(w.entry) + 0x30u);
        }
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vheight));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.aheight));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00100000") << "the height stays";
        EXPECT_EQ(r.f.get8(A + act::FACING), 1u) << "the facing is GAME.BIN's to change";
        if (w.action == 161) {
            EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 14u);
            EXPECT_EQ(r.f.calls.back().pr, SH2_SENTINEL_PR) << "the facing is a tail call";
        }
    }
}

// Reaction 184 puts an airborne actor on its floor; the float keeps a quarter of each speed (truncated
// toward zero) without clearing the speeds, and keeps the accelerations and the carried speed.
inline void floor_reaction_and_float(const stage_kind_a &k) {
    {
        rig r(k);
        r.f.put32(A + act::HEIGHT, 0x00100000);
        r.f.put32(A + act::FLOOR, 0x00300000);
        r.f.put32(A + act::CARRY, K);
        r.f.put8(A + act::CROUCH, 1);
        r.run(0x0609D574);
        EXPECT_EQ(r.names(), "06C5F0 06C612");
        EXPECT_EQ(r.f.get8(A + act::ACTION), 184u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00300000");
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(r.f.get32(A + act::CARRY), 0u);
    }
    struct row {
        const char *name;
        uint32_t vx, vheight, qx, qheight;
    };
    const row rows[] = {{"back and down", 0xFFFB0000, 0x00030000, 0xFFFEC000, 0x0000C000},
                        {"odd values", 0xFFFFFFFD, 0x00000007, 0, 1},
                        {"up", 0x00050000, 0xFFFC0001, 0x00014000, 0xFFFF0001}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        r.f.put32(A + act::VX, w.vx);
        r.f.put32(A + act::VHEIGHT, w.vheight);
        r.f.put32(A + act::AX, 0x1234);
        r.f.put32(A + act::VDEPTH, 0x5678);
        r.f.put32(A + act::MOTION_WORD, 0x9ABC);
        r.f.put32(A + act::AHEIGHT, 0x4000);
        r.f.put32(A + act::CARRY, K);
        r.run(0x0609D688);
        EXPECT_EQ(r.names(), "06C5F0 01B6A0 01B6A0");
        EXPECT_EQ(r.f.get8(A + act::ACTION), 178u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 5u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.qx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.qheight));
        EXPECT_EQ(r.f.get32(A + act::AHEIGHT), 0x400u);
        EXPECT_EQ(r.f.get32(A + act::AX), 0x1234u);
        EXPECT_EQ(r.f.get32(A + act::VDEPTH), 0x5678u);
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 0x9ABCu);
        EXPECT_EQ(r.f.get32(A + act::CARRY), K);
        ASSERT_EQ(r.f.calls.size(), 3u);
        EXPECT_EQ(r.f.calls[1].r[1], w.vx);
        EXPECT_EQ(r.f.calls[1].r[0], 4u);
    }
}

// The teleports: the puff request from where the actor stands (the request's owner and +54 kept), then
// X at the camera X - 192.0, + 0 or + 192.0 with no clamp; height and depth stay.
inline void teleports_leave_a_puff_and_move_x_only(const stage_kind_a &k) {
    struct row {
        const char *name;
        uint32_t entry, camera, x;
    };
    const row rows[] = {{"left", 0x0609D850, 0x00100000, 0xFF500000},
                        {"to the camera", 0x0609D88C, 0x02000000, 0x02000000},
                        {"right", 0x0609D8C4, 0x7FA00000, 0x80600000}};
    const uint32_t Q = game::SPAWN_REQUEST;
    for (const row &w : rows) {
        SCOPED_TRACE(std::string(w.name) + " at " + gt_hex(k.at(w.entry)));
        rig r(k);
        r.f.fill(Q, Q + 56, 0xEE);
        r.f.put32(CAMERA_X, w.camera);
        r.f.put32(A + act::X, 0x01230000);
        r.f.put32(A + act::HEIGHT, 0x00100000);
        r.f.put32(A + act::FLOOR, 0x00300000);
        r.f.put32(A + act::DEPTH, 0x00450000);
        r.f.put32(A + act::VX, K);
        r.f.put32(A + act::CARRY, K);
        r.f.put16(A + act::SCALE, 0x0180);
        r.f.put16(A + act::BASE_COLOUR, 0x0321);
        r.f.put8(A + act::FACING, 1);
        r.f.put16(A + act::DEPTH_BIAS, 7);
        r.run(w.entry);
        EXPECT_EQ(r.names(), "06C5F0 06C612 spawn");
        EXPECT_EQ(r.f.calls.back().r[4], Q);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 219u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(r.f.get32(A + act::CARRY), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00100000") << "still airborne";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), "00450000");
        EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), "01230000") << "the puff where the actor stood";
        EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), "00100000");
        EXPECT_EQ(gt_hex(r.f.get32(Q + 12)), "00450000");
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(r.f.get32(Q + o), 0u) << o;
        EXPECT_EQ(r.f.get16(Q + 42), 0x180u);
        EXPECT_EQ(r.f.get16(Q + 44), 0u);
        EXPECT_EQ(r.f.get16(Q + 46), 6u);
        EXPECT_EQ(r.f.get16(Q + 50), 0x321u);
        EXPECT_EQ(r.f.get8(Q + 52), 218u);
        EXPECT_EQ(r.f.get8(Q + 55), 1u);
        EXPECT_EQ(r.f.get32(Q + 0), 0xEEEEEEEEu) << "the owner is the last writer's";
        EXPECT_EQ(r.f.get8(Q + 54), 0xEEu);
        EXPECT_EQ(r.f.get16(Q + 40), 0xEEEEu);
        EXPECT_EQ(r.f.get8(Q + 53), 0xEEu);
    }
}

// Mode 27 with the long jump's values: still before step 3; the X speed reaches 0 after 32 frames and
// stays; at the top (the height speed no longer negative) action 178 in the shared fall, speeds 0,
// gravity 1/64. A speed that crosses 0 is applied once before it is held at 0.
inline void mode27_rises_slows_and_tops_out(const stage_kind_a &k) {
    {
        rig r(k);
        r.f.put8(A + act::FRAME, 2);
        r.f.put32(A + act::VX, 0x80000);
        r.f.put32(A + act::VHEIGHT, 0xFFF80000);
        r.f.put32(A + act::X, 0x01000000);
        r.run(0x0609D980);
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.f.get32(A + act::X), 0x01000000u) << "still before step 3";
    }
    rig r(k);
    r.f.put8(A + act::FRAME, 3);
    r.f.put32(A + act::X, 0x01000000);
    r.f.put32(A + act::HEIGHT, 0x00C00000);
    r.f.put32(A + act::VX, 0x80000);
    r.f.put32(A + act::VHEIGHT, 0xFFF80000);
    r.f.put32(A + act::AX, 0xFFFFC000);
    r.f.put32(A + act::AHEIGHT, 0x3800);
    r.f.put8(A + act::CROUCH, 1);
    int frames = 0;
    uint32_t x = 0x01000000, vx = 0x80000, y = 0x00C00000, vy = 0xFFF80000;
    while (r.f.get8(A + act::MOTION) != 5 && frames < 100) {
        r.run(0x0609D980);
        if (r.f.get8(A + act::MOTION) == 5) break;
        ++frames;
        vx = (int32_t)vx <= 0 ? 0 : vx - 0x4000;
        x += vx;
        vy += 0x3800;
        y += vy;
        ASSERT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(vx)) << frames;
        ASSERT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(x)) << frames;
        ASSERT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(y)) << frames;
        if (frames == 32) {
            EXPECT_EQ(r.f.get32(A + act::VX), 0u) << "no forward speed left after 32 frames";
        }
    }
    EXPECT_EQ(frames, 37) << "rising frames before the top";
    EXPECT_EQ(r.names(), "06C5F0 06C612");
    EXPECT_EQ(r.f.get8(A + act::ACTION), 178u);
    EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(r.f.get32(A + act::VX), 0u);
    EXPECT_EQ(r.f.get32(A + act::VHEIGHT), 0u);
    EXPECT_EQ(r.f.get32(A + act::AHEIGHT), 0x400u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(x)) << "no move at the top";

    rig crossing(k);
    crossing.f.put8(A + act::FRAME, 4);
    crossing.f.put8(A + act::FACING, 1);
    crossing.f.put32(A + act::VX, 0x1000);
    crossing.f.put32(A + act::AX, 0xFFFFC000);
    crossing.f.put32(A + act::VHEIGHT, 0xFFFF0000);
    crossing.run(0x0609D980);
    EXPECT_EQ(gt_hex(crossing.f.get32(A + act::VX)), "FFFFD000");
    EXPECT_EQ(gt_hex(crossing.f.get32(A + act::X)), "00003000") << "the crossing speed moves it back once";
    crossing.run(0x0609D980);
    EXPECT_EQ(crossing.f.get32(A + act::VX), 0u);
    EXPECT_EQ(gt_hex(crossing.f.get32(A + act::X)), "00003000");
}

// The recogniser update: the standard ones, then slots 8, 10, 11, 12, 13 with their tables, each with
// R4 = the actor.
inline void recognisers_run_the_standard_then_the_kinds_slots(const stage_kind_a &k) {
    for (uint32_t entry : {0x0609DAF0u, 0x0609DAF2u}) {
        if (!k.has(entry)) continue;
        SCOPED_TRACE(gt_hex(k.at(entry)));
        rig r(k);
        r.run(entry);
        EXPECT_EQ(r.names(), "06CE6E 06925C 06925C 06925C 06925C 06925C");
        const uint32_t tables[] = {0x06092CEC, 0x06092CBC, 0x06092CD4, 0x06092E96, 0x06092EAE};
        const uint32_t slots[] = {8, 10, 11, 12, 13};
        ASSERT_EQ(r.f.calls.size(), 6u);
        EXPECT_EQ(r.f.calls[0].r[4], A);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(r.f.calls[i + 1].r[4], A);
            EXPECT_EQ(gt_hex(r.f.calls[i + 1].r[5]), gt_hex(tables[i]));
            EXPECT_EQ(r.f.calls[i + 1].r[6], slots[i]);
        }
    }
}

}  // namespace stage_kind_a_cases
