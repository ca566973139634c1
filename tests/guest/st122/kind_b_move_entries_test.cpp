// Kind B's held motion routines entered inside (the angled throw from the air, the free flight, the ring,
// level and spray bursts): each inner entry, under the frame and registers the guest has there, ends as
// the routine run from its head ends. The exits of the bursts' frames that the stage is entered at on
// their own pop what the routine pushed and leave as it does.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "guest/st122/module.h"
#include "stage/held_at.h"
#include "stage/type_b_rig2.h"

namespace {

const stage_held_at KIND{&st122_module, 0u - 0x8D0u};

// The routines' heads in the stage's addresses.
constexpr uint32_t AIR_THROW = 0x060A0A8E, FLIGHT = 0x060A1040, SINGLE = 0x060A13D4, RING = 0x060A14CE,
                   LEVEL = 0x060A1796, SPRAY = 0x060A1A04;

uint32_t saved_word(uint8_t code) {
    return code == SH2_PR ? SH2_SENTINEL_PR : 0xA5A50000u + code;
}

// The frame the routine has pushed (its saves, in push order, then `locals` bytes), as the guest has it
// at an inner entry; the locals' words from `halves` (offset, value).
void push_frame(tb_rig &r, const sh2_saves &s, uint32_t locals,
                const std::vector<std::pair<uint32_t, uint16_t>> &halves) {
    for (int k = 0; k < s.n; ++k) r.f.push_arg(saved_word(s.code[k]));
    r.f.c.r[15] -= locals;
    for (const auto &[off, v] : halves) r.f.put16(r.f.c.r[15] + off, v);
}

void expect_frame_popped(const tb_rig &r, const sh2_saves &s, uint32_t next) {
    EXPECT_EQ(gt_hex(next), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    for (int k = 0; k < s.n; ++k) {
        if (s.code[k] < 16) {
            EXPECT_EQ(gt_hex(r.f.c.r[s.code[k]]), gt_hex(saved_word(s.code[k]))) << (int)s.code[k];
        }
    }
}

// The allocations' arguments (R4 to R7 of each call), in order.
std::vector<uint32_t> alloc_args(const tb_rig &r) {
    std::vector<uint32_t> v;
    for (const call_rec &c : r.f.calls)
        if (c.addr == k0::F_06009478) v.insert(v.end(), {c.r[4], c.r[5], c.r[6], c.r[7]});
    return v;
}

struct entry_case {
    const char *name;
    uint32_t head, entry;
    sh2_saves saves;
    uint32_t locals;
    std::function<void(tb_rig &)> scene;            // the actor, the room and the draws
    std::function<void(tb_rig &, sh2_ctx &)> regs;  // the registers and locals at the entry
    bool copy_kids;     // the head wrote the child's first fields before the entry: start from its result
    bool calls = true;  // the entry calls something before it ends
};

// sin and cos of the angle of timer t, the locals of the level burst and the spray (sin at +4, cos at +0).
std::vector<std::pair<uint32_t, uint16_t>> turn_locals(uint16_t t) {
    const uint32_t a = ((uint32_t)(int16_t)t * 32) & 0x3FF;
    return {{4, (uint16_t)tb_sin(a)}, {0, (uint16_t)tb_cos(a)}};
}

void burst_scene(tb_rig &r, uint16_t timer, uint8_t stat, int room) {
    r.room(room);
    r.anim(2, timer);
    r.f.put8(TB_A + act::STATS + 2, stat);
    r.f.put8(TB_A + act::FACING, 1);
    r.f.put16(TB_A + act::SCALE_X, 0x0180);
    r.f.put16(TB_A + act::SCALE_Y, 0x00C0);
    r.f.put8(TB_A + act::BIT, 2);
    r.f.put8(TB_A + act::SAVED_SIDE, 9);
}

constexpr uint32_t P_LEVEL = 8 * 3 + 176, K_SPRAY = 16 * 5 + 256;

// Inside the level burst (stat 3) and the spray (stat 5) past their angle: the turn's sine and cosine in
// the locals, R11 and R12 as each keeps them, R13 the actor.
void level_inside(tb_rig &r, sh2_ctx &c, uint16_t timer) {
    for (const auto &[off, v] : turn_locals(timer)) r.f.put16(c.r[15] + off, v);
    c.r[11] = P_LEVEL, c.r[12] = 0xB0, c.r[13] = TB_A;
}
// Inside the ring past its turn (timer 2): its frame counter +156 counted (0 -> 1), sine at +0 and cosine
// at +4, R9 = R11 = P, R10 = 256, R12 = 0.
void ring_inside(tb_rig &r, sh2_ctx &c, uint32_t p) {
    const uint32_t a = (2 * 32) & 0x3FF;
    r.f.put32(TB_A + act::MOTION_WORD, 1);
    r.f.put16(c.r[15] + 0, (uint16_t)tb_sin(a));
    r.f.put16(c.r[15] + 4, (uint16_t)tb_cos(a));
    c.r[9] = c.r[11] = p, c.r[10] = 256, c.r[12] = 0, c.r[13] = TB_A;
}
void spray_inside(tb_rig &r, sh2_ctx &c, uint16_t timer) {
    for (const auto &[off, v] : turn_locals(timer)) r.f.put16(c.r[15] + off, v);
    c.r[11] = 256, c.r[12] = K_SPRAY, c.r[13] = TB_A;
}

TEST(St122KindBMoveEntries, EndAsFromTheHead) {
    const uint32_t K_RING = 20 * 7 + 256;
    const uint32_t SW = 0x0180;  // the scaled width; facing 1 gives s = 1
    const entry_case rows[] = {
        {"the single child's record count", SINGLE, 0x060A1424, st043::SAVES_060A1CA4, 0,
         [](tb_rig &r) { burst_scene(r, 0, 0, 1); },
         [](tb_rig &, sh2_ctx &c) { c.r[4] = 320, c.r[13] = TB_A; }, false},
        {"the single child's allocation", SINGLE, 0x060A1432, st043::SAVES_060A1CA4, 0,
         [](tb_rig &r) { burst_scene(r, 0, 0, 1); },
         [](tb_rig &, sh2_ctx &c) {
             c.r[0] = 3, c.r[2] = k0::F_06009478, c.r[4] = 0xB0, c.r[5] = 0x210, c.r[7] = game::F_0607C074;
             c.r[13] = TB_A;
         },
         false},
        {"the single child's allocation, no room", SINGLE, 0x060A1432, st043::SAVES_060A1CA4, 0,
         [](tb_rig &r) { burst_scene(r, 0, 0, 0); },
         [](tb_rig &, sh2_ctx &c) {
             c.r[0] = 3, c.r[2] = k0::F_06009478, c.r[4] = 0xB0, c.r[5] = 0x210, c.r[7] = game::F_0607C074;
             c.r[13] = TB_A;
         },
         false},
        {"the single child's fields from +182", SINGLE, 0x060A1464, st043::SAVES_060A1CA4, 0,
         [](tb_rig &r) { burst_scene(r, 0, 0, 1); },
         [](tb_rig &r, sh2_ctx &c) {
             r.kids.erase(r.kids.begin());  // the child is made
             c.r[5] = 32, c.r[13] = TB_A, c.r[14] = TB_KIDS;
         },
         false, false},
        {"the single child from its height", SINGLE, 0x060A1496, st043::SAVES_060A1CA4, 0,
         [](tb_rig &r) { burst_scene(r, 0, 0, 1); },
         [](tb_rig &r, sh2_ctx &c) {
             r.kids.erase(r.kids.begin());
             c.r[0] = act::HEIGHT, c.r[3] = (uint32_t)0x00C0 << 14, c.r[4] = 0, c.r[5] = 32;
             c.r[13] = TB_A, c.r[14] = TB_KIDS;
         },
         true, false},
        {"the ring object's count and allocation", RING, 0x060A1616, st043::SAVES_060A1D9E, 8,
         [](tb_rig &r) { burst_scene(r, 2, 7, 1); },
         [K_RING](tb_rig &r, sh2_ctx &c) { ring_inside(r, c, K_RING); }, false},
        {"the ring object's count, no room", RING, 0x060A1616, st043::SAVES_060A1D9E, 8,
         [](tb_rig &r) { burst_scene(r, 2, 7, 0); },
         [K_RING](tb_rig &r, sh2_ctx &c) { ring_inside(r, c, K_RING); }, false},
        {"the ring object's third block", RING, 0x060A1646, st043::SAVES_060A1D9E, 8,
         [](tb_rig &r) { burst_scene(r, 2, 7, 1); },
         [K_RING](tb_rig &r, sh2_ctx &c) {
             ring_inside(r, c, K_RING);
             r.kids.erase(r.kids.begin());
             c.r[3] = game::F_0606CD3A, c.r[4] = c.r[14] = TB_KIDS;
         },
         false},
        {"the ring object from its height copy", RING, 0x060A16FC, st043::SAVES_060A1D9E, 8,
         [](tb_rig &r) { burst_scene(r, 2, 7, 1); },
         [K_RING](tb_rig &r, sh2_ctx &c) {
             ring_inside(r, c, K_RING);
             r.kids.erase(r.kids.begin());
             c.r[0] = act::X, c.r[1] = TB_A + act::SCALE_Y, c.r[5] = 32, c.r[14] = TB_KIDS;
         },
         true},
        {"the ring object from its speeds", RING, 0x060A172C, st043::SAVES_060A1D9E, 8,
         [](tb_rig &r) { burst_scene(r, 2, 7, 1); },
         [K_RING](tb_rig &r, sh2_ctx &c) {
             ring_inside(r, c, K_RING);
             r.kids.erase(r.kids.begin());
             c.r[0] = act::VX, c.r[3] = 0u - (K_RING << 10), c.r[5] = 32, c.r[14] = TB_KIDS;
         },
         true},
        {"the ring object's life", RING, 0x060A175C, st043::SAVES_060A1D9E, 8,
         [](tb_rig &r) { burst_scene(r, 2, 7, 1); },
         [K_RING](tb_rig &r, sh2_ctx &c) {
             ring_inside(r, c, K_RING);
             r.kids.erase(r.kids.begin());
             c.r[0] = 182, c.r[5] = 32, c.r[14] = TB_KIDS;
         },
         true},
        {"the ring at its size from 5 x the stat", RING, 0x060A14F6, st043::SAVES_060A1D9E, 8,
         [](tb_rig &r) { burst_scene(r, 0, 7, 1); },
         [](tb_rig &, sh2_ctx &c) { c.r[0] = 0, c.r[10] = 256, c.r[11] = 5 * 7, c.r[13] = TB_A; }, false},
        {"the ring at its size, the end flag set", RING, 0x060A14F6, st043::SAVES_060A1D9E, 8,
         [](tb_rig &r) {
             burst_scene(r, 0, 7, 1);
             r.f.put8(TB_A + act::ANIM_END, 1);
         },
         [](tb_rig &, sh2_ctx &c) { c.r[0] = 1, c.r[10] = 256, c.r[11] = 5 * 7, c.r[13] = TB_A; }, false},
        {"the ring's companion request from +8", RING, 0x060A1570, st043::SAVES_060A1D9E, 8,
         [](tb_rig &r) { burst_scene(r, 2, 7, 1); },
         [K_RING](tb_rig &r, sh2_ctx &c) {
             r.f.put32(game::SPAWN_REQUEST + 4, TB_X0);
             c.r[0] = act::HEIGHT, c.r[4] = game::SPAWN_REQUEST, c.r[9] = K_RING, c.r[10] = 256;
             c.r[11] = K_RING, c.r[12] = 0, c.r[13] = TB_A;
         },
         false},
        {"the level burst's attached object at its allocation", LEVEL, 0x060A180A, st043::SAVES_060A2066, 8,
         [](tb_rig &r) { burst_scene(r, 0, 3, 2); },
         [](tb_rig &, sh2_ctx &c) {
             c.r[2] = k0::F_06009478, c.r[5] = 0x210, c.r[6] = 3, c.r[7] = game::F_0607CBDA;
             c.r[11] = P_LEVEL, c.r[12] = 0xB0, c.r[13] = TB_A;
         },
         false},
        {"the level burst from its frame test", LEVEL, 0x060A17EC, st043::SAVES_060A2066, 8,
         [](tb_rig &r) { burst_scene(r, 0, 3, 2); },
         [](tb_rig &, sh2_ctx &c) { c.t = 1, c.r[11] = P_LEVEL, c.r[12] = 0xB0, c.r[13] = TB_A; }, false},
        {"the attached object's record count", LEVEL, 0x060A17FC, st043::SAVES_060A2066, 8,
         [](tb_rig &r) { burst_scene(r, 0, 3, 2); },
         [](tb_rig &, sh2_ctx &c) { c.r[11] = P_LEVEL, c.r[12] = 0xB0, c.r[13] = TB_A; }, false},
        {"the attached object from its last block", LEVEL, 0x060A1830, st043::SAVES_060A2066, 8,
         [](tb_rig &r) { burst_scene(r, 0, 3, 2); },
         [](tb_rig &r, sh2_ctx &c) {
             r.kids.erase(r.kids.begin());  // the attached object is made
             c.r[11] = P_LEVEL, c.r[12] = 0xB0, c.r[13] = TB_A, c.r[14] = TB_KIDS, c.r[4] = TB_KIDS + 100;
         },
         false},
        {"the attached object's fields", LEVEL, 0x060A183C, st043::SAVES_060A2066, 8,
         [](tb_rig &r) { burst_scene(r, 0, 3, 2); },
         [](tb_rig &r, sh2_ctx &c) {
             r.kids.erase(r.kids.begin());
             c.r[11] = P_LEVEL, c.r[12] = 0xB0, c.r[13] = TB_A, c.r[14] = TB_KIDS, c.r[2] = 64;
         },
         false},
        {"the level burst's every-fourth-tick test", LEVEL, 0x060A186E, st043::SAVES_060A2066, 8,
         [](tb_rig &r) { burst_scene(r, 4, 3, 1); },
         [](tb_rig &, sh2_ctx &c) {
             c.r[3] = k0::F_0601B7A4, c.r[11] = P_LEVEL, c.r[12] = 0xB0, c.r[13] = TB_A;
         },
         false},
        {"the ground object's record count", LEVEL, 0x060A18A0, st043::SAVES_060A2066, 8,
         [](tb_rig &r) { burst_scene(r, 4, 3, 1); }, [](tb_rig &r, sh2_ctx &c) { level_inside(r, c, 4); },
         false},
        {"the ground object's allocation with R0 as the count", LEVEL, 0x060A18A2, st043::SAVES_060A2066, 8,
         [](tb_rig &r) { burst_scene(r, 4, 3, 1); },
         [](tb_rig &r, sh2_ctx &c) {
             level_inside(r, c, 4);
             c.r[0] = 3;
         },
         false},
        {"the spray's sound on a multiple of 64", SPRAY, 0x060A1A74, st043::SAVES_060A22D4, 8,
         [](tb_rig &r) { burst_scene(r, 64, 5, 1); },
         [](tb_rig &, sh2_ctx &c) { c.r[11] = 256, c.r[12] = K_SPRAY, c.r[13] = TB_A; }, false},
        {"the ground object from its third block", LEVEL, 0x060A18C8, st043::SAVES_060A2066, 8,
         [](tb_rig &r) { burst_scene(r, 4, 3, 1); },
         [](tb_rig &r, sh2_ctx &c) {
             level_inside(r, c, 4);
             c.r[14] = TB_KIDS;
         },
         false},
        {"the ground object from its fourth block", LEVEL, 0x060A18CE, st043::SAVES_060A2066, 8,
         [](tb_rig &r) { burst_scene(r, 4, 3, 1); },
         [](tb_rig &r, sh2_ctx &c) {
             level_inside(r, c, 4);
             c.r[14] = TB_KIDS, c.r[4] = 0x12345678u;
         },
         false},
        {"the ground object's X from MACL", LEVEL, 0x060A18FA, st043::SAVES_060A2066, 8,
         [](tb_rig &r) { burst_scene(r, 4, 3, 1); },
         [SW](tb_rig &r, sh2_ctx &c) {
             level_inside(r, c, 4);
             c.r[14] = TB_KIDS;
             c.r[0] = act::X, c.macl = SW;
         },
         true},
        {"the ground object's X from R3", LEVEL, 0x060A1908, st043::SAVES_060A2066, 8,
         [](tb_rig &r) { burst_scene(r, 4, 3, 1); },
         [SW](tb_rig &r, sh2_ctx &c) {
             level_inside(r, c, 4);
             c.r[14] = TB_KIDS;
             c.r[0] = act::X, c.r[3] = SW * 0x900;
         },
         true},
        {"the ground object from its +148 store", LEVEL, 0x060A19AA, st043::SAVES_060A2066, 8,
         [](tb_rig &r) { burst_scene(r, 4, 3, 1); },
         [](tb_rig &r, sh2_ctx &c) {
             level_inside(r, c, 4);
             r.kids.erase(r.kids.begin());
             c.r[0] = 152, c.r[14] = TB_KIDS;
         },
         true},
        {"the spray's object from its height", SPRAY, 0x060A1B34, st043::SAVES_060A22D4, 8,
         [](tb_rig &r) { burst_scene(r, 6, 5, 1); },
         [](tb_rig &r, sh2_ctx &c) {
             spray_inside(r, c, 6);
             r.kids.erase(r.kids.begin());
             c.r[2] = 0x00C0u * 0x2400u, c.r[14] = TB_KIDS;
         },
         true},
        {"the spray's object from its drawing order", SPRAY, 0x060A1B98, st043::SAVES_060A22D4, 8,
         [](tb_rig &r) { burst_scene(r, 6, 5, 1); },
         [](tb_rig &r, sh2_ctx &c) {
             spray_inside(r, c, 6);
             r.kids.erase(r.kids.begin());
             c.r[0] = act::DEPTH_BIAS, c.r[14] = TB_KIDS;
         },
         true},
        {"the spray's object's last attribute byte", SPRAY, 0x060A1C08, st043::SAVES_060A22D4, 8,
         [](tb_rig &r) { burst_scene(r, 6, 5, 1); },
         [](tb_rig &r, sh2_ctx &c) {
             spray_inside(r, c, 6);
             r.kids.erase(r.kids.begin());
             c.r[14] = TB_KIDS;
         },
         true},
        {"the spray at its size", SPRAY, 0x060A1A1E, st043::SAVES_060A22D4, 8,
         [](tb_rig &r) { burst_scene(r, 6, 5, 1); },
         [](tb_rig &, sh2_ctx &c) { c.r[11] = 256, c.r[12] = 5, c.r[13] = TB_A; }, false},
        {"the spray at its cosine call", SPRAY, 0x060A1AA4, st043::SAVES_060A22D4, 8,
         [](tb_rig &r) { burst_scene(r, 6, 5, 1); },
         [](tb_rig &r, sh2_ctx &c) {
             r.f.put16(c.r[15] + 4, (uint16_t)tb_sin(6 * 32));
             c.r[3] = k0::F_06009772, c.r[14] = 6 * 32, c.r[11] = 256, c.r[12] = K_SPRAY, c.r[13] = TB_A;
         },
         false},
        {"the spray's object from its third block", SPRAY, 0x060A1AD4, st043::SAVES_060A22D4, 8,
         [](tb_rig &r) { burst_scene(r, 6, 5, 1); },
         [](tb_rig &r, sh2_ctx &c) {
             spray_inside(r, c, 6);
             c.r[14] = TB_KIDS;
         },
         false},
        {"the spray's object from its colour word", SPRAY, 0x060A1B04, st043::SAVES_060A22D4, 8,
         [](tb_rig &r) { burst_scene(r, 6, 5, 1); },
         [](tb_rig &r, sh2_ctx &c) {
             spray_inside(r, c, 6);
             c.r[14] = TB_KIDS;
             c.r[0] = 160, c.r[3] = 0x1850, c.r[2] = 1;
         },
         true},
        {"the air throw past its allocation", AIR_THROW, 0x060A0B34, st043::SAVES_060A135E, 8,
         [](tb_rig &r) {
             burst_scene(r, 0, 0, 1);
             r.f.random_script({5});
         },
         [](tb_rig &r, sh2_ctx &c) {
             r.f.put16(c.r[15] + 4, (uint16_t)tb_sin(0x145));
             r.f.put16(c.r[15] + 0, (uint16_t)tb_cos(0x145));
             c.r[13] = TB_A, c.r[14] = TB_KIDS;
         },
         false},
        {"the air throw with no room, landing", AIR_THROW, 0x060A0B34, st043::SAVES_060A135E, 8,
         [](tb_rig &r) {
             burst_scene(r, 0, 0, 0);
             r.f.random_script({5});
             r.f.put32(TB_A + act::FLOOR, 0);
         },
         [](tb_rig &, sh2_ctx &c) { c.r[13] = TB_A, c.r[14] = 0; }, false},
        {"the air throw's flash request past +36 and +32", AIR_THROW, 0x060A0C7E, st043::SAVES_060A135E, 8,
         [](tb_rig &r) {
             burst_scene(r, 0, 0, 1);
             r.f.random_script({5});
         },
         [](tb_rig &r, sh2_ctx &c) {
             const uint32_t s = game::SPAWN_REQUEST;
             r.f.put32(s + 4, r.f.get32(TB_KIDS + act::X));
             r.f.put32(s + 8, r.f.get32(TB_KIDS + act::HEIGHT));
             r.f.put32(s + 12, r.f.get32(TB_KIDS + act::DEPTH));
             r.f.put32(s + 36, 0), r.f.put32(s + 32, 0);
             c.r[4] = s, c.r[13] = TB_A, c.r[14] = TB_KIDS, c.r[12] = 0, c.r[2] = 16, c.r[0] = 164;
         },
         true},
        {"the flight's forced held word", FLIGHT, 0x060A1056, st043::SAVES_060A1910, 0,
         [](tb_rig &r) {
             r.f.put8(k0::STORY_EVENT, 1);
             r.f.put16(TB_A + act::HELD, 0x8040);
             r.f.put32(TB_A + act::VX, 0x00030000u);
             r.f.put8(TB_A + act::ACTION, 54);
         },
         [](tb_rig &, sh2_ctx &c) { c.r[0] = act::HELD, c.r[6] = 0x20, c.r[14] = TB_A; }, false},
        {"the flight's depth steps, 0x8000 held", FLIGHT, 0x060A10DE, st043::SAVES_060A1910, 0,
         [](tb_rig &r) {
             r.f.put16(TB_A + act::HELD, 0x8000);
             r.f.put32(TB_A + act::VDEPTH, 0x00012000u);
             r.f.put8(TB_A + act::ACTION, 53);
         },
         [](tb_rig &, sh2_ctx &c) {
             c.r[2] = 0xFFFF8000u, c.r[3] = 0x8000, c.r[4] = 0xFFFFA000u, c.r[5] = 0x6000, c.r[6] = 0x20;
             c.r[12] = 1, c.r[13] = 0, c.r[14] = TB_A;
         },
         false},
        {"the flight's depth steps, both held", FLIGHT, 0x060A10DE, st043::SAVES_060A1910, 0,
         [](tb_rig &r) {
             r.f.put16(TB_A + act::HELD, 0x8800);
             r.f.put32(TB_A + act::VDEPTH, 0xFFFA0000u);  // at the top speed: only the step up
             r.f.put8(TB_A + act::ACTION, 53);
         },
         [](tb_rig &, sh2_ctx &c) {
             c.r[2] = 0xFFFF8800u, c.r[3] = 0x8000, c.r[4] = 0xFFFFA000u, c.r[5] = 0x6000, c.r[6] = 0x20;
             c.r[12] = 1, c.r[13] = 0, c.r[14] = TB_A;
         },
         false},
        {"the flight's depth step down", FLIGHT, 0x060A10EE, st043::SAVES_060A1910, 0,
         [](tb_rig &r) {
             r.f.put16(TB_A + act::HELD, 0x8000);
             r.f.put32(TB_A + act::VDEPTH, 0x00012000u);
             r.f.put8(TB_A + act::ACTION, 53);
         },
         [](tb_rig &, sh2_ctx &c) {
             c.r[0] = act::VDEPTH, c.r[4] = 0xFFFFA000u, c.r[5] = 0x6000, c.r[6] = 0x20;
             c.r[12] = 1, c.r[13] = 0, c.r[14] = TB_A;
         },
         false},
    };
    for (const entry_case &w : rows) {
        SCOPED_TRACE(w.name);
        // The run from the head, kept before the second rig resets the guest's memory.
        std::vector<uint8_t> actor, kids;
        std::vector<uint32_t> sounds, hc, allocs;
        std::vector<std::vector<uint8_t>> spawns;
        {
            tb_rig head(KIND);
            w.scene(head);
            head.run(w.head);
            allocs = alloc_args(head);
            actor = head.f.get_bytes(TB_A, 440);
            kids = head.f.get_bytes(TB_KIDS, 0x400);
            sounds = head.sounds;
            hc = head.called();
            for (const tb_spawn &sp : head.spawns) spawns.push_back(sp.desc);
        }
        tb_rig in(KIND);
        w.scene(in);
        if (w.copy_kids) in.f.put_bytes(TB_KIDS, kids);
        push_frame(in, w.saves, w.locals, {});
        w.regs(in, in.f.c);
        const uint32_t next = in.f.run_raw(w.entry);
        expect_frame_popped(in, w.saves, next);
        EXPECT_EQ(in.f.get_bytes(TB_A, 440), actor);
        EXPECT_EQ(in.f.get_bytes(TB_KIDS, 0x400), kids);
        // The sounds and spawns from the entry on are the head's last ones.
        ASSERT_LE(in.sounds.size(), sounds.size());
        EXPECT_EQ(in.sounds, std::vector<uint32_t>(sounds.end() - (long)in.sounds.size(), sounds.end()));
        ASSERT_LE(in.spawns.size(), spawns.size());
        for (size_t k = 0; k < in.spawns.size(); ++k)
            EXPECT_EQ(in.spawns[k].desc, spawns[spawns.size() - in.spawns.size() + k]) << k;
        // The calls from the entry on are the head's last ones, the allocations with the same arguments.
        const std::vector<uint32_t> ic = in.called(), ia = alloc_args(in);
        ASSERT_LE(ic.size(), hc.size());
        EXPECT_EQ(ic, std::vector<uint32_t>(hc.end() - (long)ic.size(), hc.end()));
        EXPECT_EQ(ic.empty(), !w.calls);
        ASSERT_LE(ia.size(), allocs.size());
        EXPECT_EQ(ia, std::vector<uint32_t>(allocs.end() - (long)ia.size(), allocs.end()));
    }
}

// The standing move's single child from its record count (R4 = 320, R13 the actor): with room, the child
// made with its fields (colour 0x1850, life 32, mode 28, +108 = 3, at the actor's X and depth, h x 2^14
// above); without, nothing written past the allocation, and the frame popped either way.
TEST(St122KindBMoveEntries, SingleChildFromItsCount) {
    for (int room : {1, 0}) {
        SCOPED_TRACE(room);
        tb_rig in(KIND);
        burst_scene(in, 0, 0, room);
        push_frame(in, st043::SAVES_060A1CA4, 0, {});
        in.f.c.r[4] = 320, in.f.c.r[13] = TB_A;
        expect_frame_popped(in, st043::SAVES_060A1CA4, in.f.run_raw(0x060A1424));
        EXPECT_EQ(in.called(), (room ? std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478, game::F_0606CCFC,
                                                             game::F_0606CD04, game::F_0606CD3A,
                                                             game::F_0606CD5C, game::F_0606CDB8}
                                     : std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
        const uint32_t o = TB_KIDS;
        if (room) {
            EXPECT_EQ(in.f.get16(o + obj::COLOUR), 0x1850u);
            EXPECT_EQ(in.f.get16(o + obj::LIFE), 32u);
            EXPECT_EQ(in.f.get8(o + obj::STEP), 28u);
            EXPECT_EQ(in.f.get8(o + 108), 3u);
            EXPECT_EQ(gt_hex(in.f.get32(o + obj::X)), gt_hex(TB_X0));
            EXPECT_EQ(gt_hex(in.f.get32(o + obj::HEIGHT)), gt_hex(TB_H0 - (0x00C0u << 14)));
            EXPECT_EQ(gt_hex(in.f.get32(o + obj::DEPTH)), gt_hex(TB_D0));
        } else {
            EXPECT_EQ(in.f.get_bytes(o, 0x200), std::vector<uint8_t>(0x200, 0xEE));
        }
    }
}

// The return points of the level burst's and the spray's calls, on a run through every call: each call
// returns past the one before it, after the inner entry that precedes the call and ahead of the next one
// (the spray's plain exit 060A1A62 lies between its remainder by 64 and its sound at 060A1A74).
TEST(St122KindBMoveEntries, ReturnPointsInOrder) {
    struct bound {
        uint32_t fn;      // the call
        uint32_t lo, hi;  // its return point lies in (lo, hi)
    };
    struct row {
        const char *name;
        uint32_t head;
        uint16_t timer;
        uint8_t stat;
        std::vector<bound> calls;  // in call order, from the first call on
    };
    const row rows[] = {
        {"the level burst on a tick 0 (the attached object, the turn, the ground object)",
         LEVEL,
         0,
         3,
         {{k0::F_060094F4, 0x060A17FC, 0x060A180A},
          {k0::F_06009478, 0x060A180A, 0x060A1814},
          {game::F_0606CCFC, 0x060A1814, 0x060A1830},
          {game::F_0606CD04, 0x060A1814, 0x060A1830},
          {game::F_0606CD3A, 0x060A1814, 0x060A1830},
          {game::F_0606CD5C, 0x060A1814, 0x060A1834},
          {game::F_0606CDB8, 0x060A1830, 0x060A183C},
          // eight field stores, the arguments and the call lie between the fields' entry and the return
          {game::F_0606F434, 0x060A183C + 0x14, 0x060A186E},
          {k0::F_0601B7A4, 0x060A186E, 0x060A1874},
          {k0::F_06009764, 0x060A1874, 0x060A18A0},
          {k0::F_06009772, 0x060A1874, 0x060A18A0},
          {k0::F_060094F4, 0x060A18A0, 0x060A18AC},
          {k0::F_06009478, 0x060A18AC, 0x060A18BA}}},
        {"the spray on a tick 64 (the sound, the even tick, the turn)",
         SPRAY,
         64,
         5,
         {{k0::F_0601B7A4, 0x060A1A1E, 0x060A1A62},
          {k0::F_060082B4, 0x060A1A74, 0x060A1A8A},
          {k0::F_0601B7A4, 0x060A1A74, 0x060A1A8A},
          {k0::F_06009764, 0x060A1A9C, 0x060A1AA4},
          {k0::F_06009772, 0x060A1AA4, 0x060A1AB4}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        tb_rig r(KIND);
        burst_scene(r, w.timer, w.stat, 2);
        r.run(w.head);
        ASSERT_GE(r.f.calls.size(), w.calls.size());
        uint32_t last = w.head;
        for (size_t k = 0; k < w.calls.size(); ++k) {
            const call_rec &c = r.f.calls[k];
            SCOPED_TRACE(k);
            EXPECT_EQ(gt_hex(c.addr), gt_hex(w.calls[k].fn));
            EXPECT_GT(c.pr, last);
            EXPECT_GT(c.pr, w.calls[k].lo);
            EXPECT_LT(c.pr, w.calls[k].hi);
            last = c.pr;
        }
    }
}

// The spray entered in its second division's delay slot (the call not made): its object's depth speed is
// K x 256, R0 = R11 taken as the quotient; every other field as the run from the head leaves it.
TEST(St122KindBMoveEntries, SprayQuotientSlot) {
    std::vector<uint8_t> kids;
    {
        tb_rig head(KIND);
        burst_scene(head, 6, 5, 1);
        head.run(SPRAY);
        kids = head.f.get_bytes(TB_KIDS, 0x400);
    }
    tb_rig in(KIND);
    burst_scene(in, 6, 5, 1);
    in.f.put_bytes(TB_KIDS, kids);
    in.f.put32(TB_KIDS + act::VDEPTH, 0x12345678u);
    push_frame(in, st043::SAVES_060A22D4, 8, {});
    spray_inside(in, in.f.c, 6);
    in.f.c.r[0] = 0x1111, in.f.c.r[14] = TB_KIDS;
    expect_frame_popped(in, st043::SAVES_060A22D4, in.f.run_raw(0x060A1B6E));
    EXPECT_EQ(gt_hex(in.f.get32(TB_KIDS + act::VDEPTH)), gt_hex(K_SPRAY * 256));
    in.f.put32(TB_KIDS + act::VDEPTH, 0);
    std::vector<uint8_t> want = kids;
    for (int k = 0; k < 4; ++k) want[act::VDEPTH + k] = 0;
    EXPECT_EQ(in.f.get_bytes(TB_KIDS, 0x400), want);
    EXPECT_EQ(in.called(), (std::vector<uint32_t>{game::F_0606F434}));
}

// The bursts' exits entered on their own: the locals released, the frame popped (MACL, PR, R11 and R12,
// then R13 and R14 for the level burst's), then the jump to R2 or the return; the level burst's
// every-fourth-tick test entered with T = 0 (the remainder not 0) leaves the same way.
TEST(St122KindBMoveEntries, BurstExits) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2;      // the jump target (0: a return)
        uint32_t called;  // what the stub records (0: nothing)
    };
    const row rows[] = {
        {"the level burst's last exit: the sound request", 0x060A19E6, k0::F_060082B4, k0::F_060082B4},
        {"the spray's end: the standing action", 0x060A1A30, game::F_0606AA00, game::F_0606AA00},
        {"the spray's plain exit", 0x060A1A62, 0, 0},
        {"the level burst's every-fourth-tick test failed (T = 0)", 0x060A1874, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        tb_rig r(KIND);
        const sh2_saves &s = st043::SAVES_060A22D4;  // the level burst's frame is the same
        push_frame(r, s, 8, {});
        r.f.c.macl = 0x11111111u;
        r.f.c.r[2] = w.r2;
        r.f.c.r[4] = 0x20;
        r.f.c.r[11] = r.f.c.r[12] = r.f.c.r[13] = r.f.c.r[14] = 0;
        r.f.c.t = 0;
        const uint32_t next = r.f.run_raw(w.entry);
        expect_frame_popped(r, s, next);
        EXPECT_EQ(gt_hex(r.f.c.macl), gt_hex(saved_word(SH2_MACL)));
        if (w.called) {
            ASSERT_EQ(r.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.called));
            EXPECT_EQ(r.f.calls[0].r[4], 0x20u);
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
        } else {
            EXPECT_TRUE(r.f.calls.empty());
        }
        EXPECT_EQ(r.sounds,
                  w.called == k0::F_060082B4 ? std::vector<uint32_t>{0x20} : std::vector<uint32_t>{});
    }
}

// The ring move's launch entered inside its bodies (A to D for the first four places, E the one-body
// loop): the six orbs, their sounds and stat copies as from the head on the launch's tick.
TEST(St122KindBMoveEntries, RingLaunchEntries) {
    constexpr uint32_t RING_MOVE = 0x060A1C30, ANGLE = 170, HY = 0xC0;
    struct row {
        const char *name;
        uint32_t entry;
        int place;       // the place (0 to 5) whose body the entry lies in
        bool allocated;  // its orb already allocated (in R14)
        bool copy_kids;  // its orb's first fields already written
        std::function<void(sh2_ctx &, uint32_t a)> regs;
    };
    const row rows[] = {
        {"body A's height offset", 0x060A265E, 0, true, true,
         [](sh2_ctx &c, uint32_t) { c.r[0] = act::SCALE_Y, c.r[3] = c.r[4] = HY; }},
        {"body B's fourth block", 0x060A2798, 1, true, false, [](sh2_ctx &c, uint32_t) { c.r[4] = c.r[14]; }},
        {"body B after its type byte", 0x060A27B0, 1, true, true,
         [](sh2_ctx &c, uint32_t) { c.r[0] = 86, c.r[2] = 1, c.r[3] = 7; }},
        {"body C's height product", 0x060A298E, 2, true, true,
         [](sh2_ctx &c, uint32_t a) {
             c.r[0] = (uint32_t)(int32_t)tb_cos(a), c.r[2] = TB_H0 - HY * 0x3000, c.r[3] = k0::F_0601B6A0;
             c.r[4] = HY;
         }},
        {"body D after its record count", 0x060A2A36, 3, false, false,
         [](sh2_ctx &c, uint32_t) { c.r[0] = 3; }},
        {"body E at its allocation call", 0x060A2BE2, 4, false, false,
         [](sh2_ctx &c, uint32_t) {
             c.r[0] = 3, c.r[2] = k0::F_06009478, c.r[4] = 0xB0, c.r[5] = 0x210, c.r[7] = game::F_0607B5EA;
         }},
        {"body E after +156", 0x060A2CF0, 4, true, true, [](sh2_ctx &c, uint32_t) { c.r[0] = 156; }},
        {"body D from the stat copy's load", 0x060A2B88, 3, true, true,
         [](sh2_ctx &c, uint32_t) { c.r[0] = 259, c.r[5] = c.r[14]; }},
    };
    auto scene = [](tb_rig &r) {
        r.room(6);
        r.anim(3, 0);
        r.f.put8(TB_A + act::FACING, 1);
        r.f.put8(TB_A + act::BIT, 2);
        r.f.put8(TB_A + act::SAVED_SIDE, 9);
        r.f.put16(TB_A + act::SCALE_X, 0x0180);
        r.f.put16(TB_A + act::SCALE_Y, HY);
        r.f.put32(TB_A + act::MOTION_WORD, 0x00300000);
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        std::vector<uint8_t> kids;
        std::vector<uint32_t> sounds, hc, allocated;
        {
            tb_rig head(KIND);
            scene(head);
            head.run(RING_MOVE);
            kids = head.f.get_bytes(TB_KIDS, 0xC00);
            sounds = head.sounds;
            hc = head.called();
            allocated = head.allocated;
        }
        ASSERT_EQ(allocated.size(), 6u);
        tb_rig in(KIND);
        scene(in);
        // The orbs of the places before the entry's are the head's; so is the entry's own when its first
        // fields are written.
        const long done = 0x200L * (w.place + (w.copy_kids ? 1 : 0));
        in.f.put_bytes(TB_KIDS, std::vector<uint8_t>(kids.begin(), kids.begin() + done));
        in.kids.assign(allocated.begin() + w.place + (w.allocated ? 1 : 0), allocated.end());
        push_frame(in, st043::SAVES_060A2500, 20, {});
        const uint32_t a = ANGLE * (uint32_t)w.place;
        for (const auto &[off, v] : std::vector<std::pair<uint32_t, uint16_t>>{{0, (uint16_t)a},
                                                                               {4, (uint16_t)w.place},
                                                                               {12, (uint16_t)tb_sin(a)},
                                                                               {16, (uint16_t)tb_cos(a)}})
            in.f.put16(in.f.c.r[15] + off, v);
        sh2_ctx &c = in.f.c;
        c.r[8] = 11, c.r[9] = ANGLE, c.r[10] = 64, c.r[11] = 256, c.r[12] = 0, c.r[13] = TB_A;
        c.r[14] = allocated[w.place];
        w.regs(c, a);
        const uint32_t next = in.f.run_raw(w.entry);
        expect_frame_popped(in, st043::SAVES_060A2500, next);
        EXPECT_EQ(in.f.get_bytes(TB_KIDS, 0xC00), kids);
        ASSERT_LE(in.sounds.size(), sounds.size());
        EXPECT_EQ(in.sounds.size(), (size_t)(6 - w.place));
        const std::vector<uint32_t> ic = in.called();
        ASSERT_LE(ic.size(), hc.size());
        EXPECT_EQ(ic, std::vector<uint32_t>(hc.end() - (long)ic.size(), hc.end()));
    }
}

// The ring move's driver entered at its charge step's division (the prologue done) and at the first
// tick's sound call (R3 the sound request, the registers of the loops set): the tick ends as from the head
// (the actor, the sounds, the spawns and the calls from the entry on).
TEST(St122KindBMoveEntries, RingDriverEntries) {
    constexpr uint32_t RING_MOVE = 0x060A1C30;
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t step;  // the charge step already in the locals (0: not yet)
        std::function<void(sh2_ctx &)> regs;
    };
    const row rows[] = {
        {"the charge step's division", 0x060A1C4C, 0,
         [](sh2_ctx &c) { c.r[0] = act::STATS + 2, c.r[3] = k0::F_0601B6A0, c.r[10] = 64, c.r[13] = TB_A; }},
        {"the first tick's sound", 0x060A1CA0, 4 * 0x1000,
         [](sh2_ctx &c) {
             c.r[3] = k0::F_060082B4, c.r[4] = 46, c.r[8] = 11, c.r[9] = 170, c.r[10] = 64, c.r[11] = 256;
             c.r[12] = 0, c.r[13] = TB_A;
         }},
    };
    auto scene = [](tb_rig &r) {
        r.room(12);
        r.anim(2, 0);
        r.f.put8(TB_A + act::STATS + 2, 3);
        r.f.put32(TB_A + act::MOTION_WORD, 0x00300000);
        r.f.random_script({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        std::vector<uint8_t> actor;
        std::vector<uint32_t> sounds, hc;
        std::vector<std::vector<uint8_t>> spawns;
        {
            tb_rig head(KIND);
            scene(head);
            head.run(RING_MOVE);
            actor = head.f.get_bytes(TB_A, 440);
            sounds = head.sounds;
            hc = head.called();
            for (const tb_spawn &sp : head.spawns) spawns.push_back(sp.desc);
        }
        tb_rig in(KIND);
        scene(in);
        push_frame(in, st043::SAVES_060A2500, 20, {{16, (uint16_t)(w.step >> 16)}, {18, (uint16_t)w.step}});
        w.regs(in.f.c);
        expect_frame_popped(in, st043::SAVES_060A2500, in.f.run_raw(w.entry));
        EXPECT_EQ(in.f.get_bytes(TB_A, 440), actor);
        EXPECT_EQ(in.sounds, sounds);
        ASSERT_EQ(in.spawns.size(), spawns.size());
        for (size_t k = 0; k < spawns.size(); ++k) EXPECT_EQ(in.spawns[k].desc, spawns[k]) << k;
        const std::vector<uint32_t> ic = in.called();
        ASSERT_LE(ic.size(), hc.size());
        EXPECT_EQ(ic, std::vector<uint32_t>(hc.end() - (long)ic.size(), hc.end()));
        EXPECT_EQ(ic.front(), w.step ? k0::F_060082B4 : k0::F_0601B6A0);
    }
}

// The ring move's charge ring entered inside its first two copies: the ring objects and sparks from the
// entry's place on as from the head on a charge tick (frame 2, timer 0: sparks on every place).
TEST(St122KindBMoveEntries, ChargeRingEntries) {
    constexpr uint32_t RING_MOVE = 0x060A1C30, ANGLE = 170, HY = 0xC0;
    const std::vector<uint32_t> DRAWS = {0x12345678, 0xFFFFFFFF, 0x00200000, 0x001FFFFF,
                                         0,          0x7FFFFFFF, 0x00300000, 0x00100000,
                                         0x11111111, 0x22222222, 0x33333333, 0x44444444};
    struct row {
        const char *name;
        uint32_t entry;
        int place;   // the copy's place (0 or 1)
        bool spark;  // the request holds the place's spark (else its ring object) at the entry
        int draws;   // the draws made before the entry
        std::function<void(sh2_ctx &)> regs;
    };
    const row rows[] = {
        // R0 the cosine, as on the routine's own path past the call
        {"the first copy's cosine call's slot", 0x060A1CE0, 0, false, 0,
         [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)tb_cos(0); }},
        {"the first copy's height offset", 0x060A1D16, 0, false, 0,
         [](sh2_ctx &c) {
             c.r[0] = act::SCALE_Y, c.r[2] = c.r[5] = HY, c.r[3] = 2 * HY,
             c.r[4] = (uint32_t)(int32_t)tb_cos(0);
         }},
        {"the first copy's depth", 0x060A1D4C, 0, false, 0,
         [](sh2_ctx &c) { c.r[0] = act::DEPTH, c.r[3] = TB_D0, c.r[1] = TB_A + act::MOTION_WORD; }},
        {"the first copy's draw order", 0x060A1D82, 0, false, 0,
         [](sh2_ctx &c) { c.r[3] = 7, c.r[4] = game::SPAWN_REQUEST; }},
        {"the first spark after +28 and +32", 0x060A1DA4, 0, true, 0, [](sh2_ctx &) {}},
        {"the first spark's X", 0x060A1DBE, 0, true, 1,
         [](sh2_ctx &c) { c.r[0] = TB_X0 + (0x12345678u & 0x3FFFFF), c.r[2] = 0xFFE00000u; }},
        {"the first spark's byte +52", 0x060A1E08, 0, true, 2,
         [](sh2_ctx &c) { c.r[0] = 52, c.r[3] = 17, c.r[1] = 19, c.r[4] = game::SPAWN_REQUEST; }},
        {"the second spark's height", 0x060A1F70, 1, true, 3, [](sh2_ctx &c) { c.r[0] = act::SCALE; }},
        {"the second copy's sine (the angle's copy stored)", 0x060A1E3A, 1, false, 2, [](sh2_ctx &) {}},
        // R0 = the second draw as the call would have left it, R1 = the centre (set below)
        {"the second spark's height push in the draw's slot", 0x060A1F88, 1, true, 4,
         [](sh2_ctx &c) { c.r[0] = 0x001FFFFF; }},
        {"the third spark's call", 0x060A217C, 2, true, 6, [](sh2_ctx &c) { c.r[4] = game::SPAWN_REQUEST; }},
        {"the fourth copy's depth", 0x060A2252, 3, false, 6,
         [](sh2_ctx &c) { c.r[0] = act::DEPTH, c.r[3] = TB_D0, c.r[1] = TB_A + act::MOTION_WORD; }},
        // R4 = the cosine of step 3, which step 4 keeps
        {"the further copy's X store", 0x060A23C0, 4, false, 8,
         [](sh2_ctx &c) {
             c.r[0] = 3u * (uint32_t)(((int32_t)tb_sin(4 * ANGLE) * 0x0180) / 256), c.r[3] = TB_X0;
             c.r[4] = (uint32_t)(int32_t)tb_cos(4 * ANGLE);
         }},
    };
    auto scene = [](tb_rig &r) {
        r.anim(2, 0);
        r.f.put8(TB_A + act::FACING, 1);
        r.f.put8(TB_A + act::BIT, 2);
        r.f.put8(TB_A + act::SAVED_SIDE, 9);
        r.f.put16(TB_A + act::SCALE_X, 0x0180);
        r.f.put16(TB_A + act::SCALE_Y, HY);
        r.f.put32(TB_A + act::MOTION_WORD, 0x00300000);
        r.f.put8(TB_A + act::STATS + 2, 3);
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        std::vector<uint8_t> actor;
        std::vector<uint32_t> sounds, hc;
        std::vector<tb_spawn> spawns;
        {
            tb_rig head(KIND);
            scene(head);
            head.f.random_script({DRAWS[0], DRAWS[1], DRAWS[2], DRAWS[3], DRAWS[4], DRAWS[5], DRAWS[6],
                                  DRAWS[7], DRAWS[8], DRAWS[9], DRAWS[10], DRAWS[11]});
            head.run(RING_MOVE);
            actor = head.f.get_bytes(TB_A, 440);
            sounds = head.sounds;
            hc = head.called();
            spawns = head.spawns;
        }
        ASSERT_EQ(spawns.size(), 12u);  // a ring object and a spark at each place
        tb_rig in(KIND);
        scene(in);
        const std::vector<uint32_t> &d = DRAWS;  // the draws still to come
        switch (w.draws) {
        case 0:
            in.f.random_script({d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[10], d[11]});
            break;
        case 1:
            in.f.random_script({d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[10], d[11]});
            break;
        case 2: in.f.random_script({d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[10], d[11]}); break;
        case 3: in.f.random_script({d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[10], d[11]}); break;
        case 4: in.f.random_script({d[4], d[5], d[6], d[7], d[8], d[9], d[10], d[11]}); break;
        case 6: in.f.random_script({d[6], d[7], d[8], d[9], d[10], d[11]}); break;
        default: in.f.random_script({d[8], d[9], d[10], d[11]}); break;
        }
        // The request as the head has it at the spawn of the entry's object (its earlier fields written).
        const size_t at = 2 * (size_t)w.place + (w.spark ? 1 : 0);
        in.f.put_bytes(game::SPAWN_REQUEST, spawns[at].desc);
        push_frame(in, st043::SAVES_060A2500, 20, {});
        const uint32_t a = ANGLE * (uint32_t)w.place;
        sh2_ctx &c = in.f.c;
        in.f.put16(c.r[15] + 0, a), in.f.put16(c.r[15] + 4, (uint32_t)w.place), in.f.put16(c.r[15] + 8, a);
        in.f.put16(c.r[15] + 12, (uint16_t)tb_sin(a));
        in.f.put32(c.r[15] + 16, (3u + 1) * 0x1000);  // the charge step of stat 3
        c.r[8] = 11, c.r[9] = ANGLE, c.r[10] = 64, c.r[11] = 256, c.r[12] = 0, c.r[13] = TB_A;
        c.r[14] = game::SPAWN_REQUEST;
        w.regs(c);
        if (w.entry == 0x060A1F88)
            c.r[1] =
                in.f.get32(TB_A + act::HEIGHT) - (uint32_t)(int16_t)in.f.get16(TB_A + act::SCALE) * 0x3000u;
        const uint32_t next = in.f.run_raw(w.entry);
        expect_frame_popped(in, st043::SAVES_060A2500, next);
        EXPECT_EQ(in.f.get_bytes(TB_A, 440), actor);
        ASSERT_EQ(in.spawns.size(), spawns.size() - at);
        for (size_t k = 0; k < in.spawns.size(); ++k) {
            EXPECT_EQ(in.spawns[k].fn, spawns[at + k].fn) << k;
            EXPECT_EQ(in.spawns[k].desc, spawns[at + k].desc) << k;
        }
        EXPECT_EQ(in.sounds, std::vector<uint32_t>{});  // the tick's sound came before the ring
        const std::vector<uint32_t> ic = in.called();
        ASSERT_LE(ic.size(), hc.size());
        EXPECT_EQ(ic, std::vector<uint32_t>(hc.end() - (long)ic.size(), hc.end()));
    }
}

}  // namespace
