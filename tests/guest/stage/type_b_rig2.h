// Set-up shared by the tests of the type B character's free flight, bursts, sprays and ring move (ST043.BIN's
// type B, which other stages hold at a shift): an actor record, the kernel's run-time arithmetic,
// synthetic sine and cosine, a task allocator that hands out children from a list, and recorders of the
// spawns and the sounds.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "guest/st043/st043.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"
#include "stage/type_b_calls.h"

constexpr uint32_t TB_A = 0x060C6000u;     // the actor
constexpr uint32_t TB_KIDS = 0x060C8000u;  // children, 0x200 apart
constexpr uint32_t TB_X0 = 0x01000000u, TB_H0 = 0x00800000u, TB_D0 = 0x00100000u;

// Synthetic sine and cosine of an angle (distinct per angle, signed 16 bits).
inline int16_t tb_sin(uint32_t a) {
    return (int16_t)(3 * (int32_t)(a & 0x3FF) - 1200);
}
inline int16_t tb_cos(uint32_t a) {
    return (int16_t)(900 - 2 * (int32_t)(a & 0x3FF));
}

struct tb_spawn {
    uint32_t fn;
    std::vector<uint8_t> desc;  // the spawn request at the call
};

struct tb_rig {
    guest_fixture f;
    uint32_t shift;  // the module's addresses of the character's own routines, from the model's
    std::vector<uint32_t> sounds;
    std::vector<tb_spawn> spawns;
    std::vector<uint32_t> kids;  // what the allocator hands out, in order (0 = no room)
    size_t next_kid = 0;
    std::vector<uint32_t> allocated;

    explicit tb_rig(const stage_held_at &kind) : f(kind.m), shift(kind.shift) {
        f.fill(TB_A, TB_A + 440, 0);
        f.fill(TB_KIDS, TB_KIDS + 0x200 * 8, 0xEE);
        f.fill(GT_STACK_TOP - 0x100, GT_STACK_TOP, 0xCC);  // stale locals below the caller's stack
        f.put32(TB_A + act::X, TB_X0);
        f.put32(TB_A + act::HEIGHT, TB_H0);
        f.put32(TB_A + act::DEPTH, TB_D0);
        f.put32(TB_A + act::FLOOR, 0x02000000u);
        f.put16(TB_A + act::SCALE, 0x100);
        f.put16(TB_A + act::SCALE_X, 0x100);
        f.put16(TB_A + act::SCALE_Y, 0x100);
        f.put16(TB_A + act::DEPTH_BIAS, 7);
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        // (the table look-ups leave R4 spent)
        f.stub(k0::F_06009764, [](sh2_ctx &c) {
            c.r[0] = (uint32_t)(int32_t)tb_sin(c.r[4]);
            c.r[4] = 0xDEAD0000u;
        });
        f.stub(k0::F_06009772, [](sh2_ctx &c) {
            c.r[0] = (uint32_t)(int32_t)tb_cos(c.r[4]);
            c.r[4] = 0xDEAD0000u;
        });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = next_kid < kids.size() ? kids[next_kid++] : 0;
            if (c.r[0]) allocated.push_back(c.r[0]);
        });
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        for (uint32_t fn : {game::F_06077FFC, game::F_060780CA})
            f.stub(fn, [this, fn](sh2_ctx &c) {
                spawns.push_back({fn, f.get_bytes(game::SPAWN_REQUEST, 56)});
                c.r[0] = 0;
            });
        for (uint32_t fn : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                            game::F_0606CDB8, game::F_0606F434, game::F_0606C5F0, game::F_0606AA00,
                            game::F_0606ACC0, game::F_0606D428, st021::F_060A0244 + shift,
                            st043::F_060A037A + shift, st043::F_060A0166 + shift, st043::F_060A012C + shift})
            f.stub(fn);
    }
    // Children at TB_KIDS + 0x200 * k for the first n allocations.
    void room(int n) {
        kids.clear();
        for (int k = 0; k < n; ++k) kids.push_back(TB_KIDS + 0x200u * k);
    }
    void anim(uint8_t frame, uint16_t timer, uint8_t end = 0) {
        f.put8(TB_A + act::FRAME, frame);
        f.put16(TB_A + act::FRAME_TIMER, timer);
        f.put8(TB_A + act::ANIM_END, end);
    }
    uint32_t run(uint32_t addr) {
        f.c.r[4] = TB_A;
        return f.run(addr);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
    int count(uint32_t addr) const {
        int n = 0;
        for (const call_rec &r : f.calls) n += r.addr == addr;
        return n;
    }
};

inline uint32_t tb_be32(const std::vector<uint8_t> &b, uint32_t off) {
    return (uint32_t)b[off] << 24 | (uint32_t)b[off + 1] << 16 | (uint32_t)b[off + 2] << 8 | b[off + 3];
}
inline uint32_t tb_be16(const std::vector<uint8_t> &b, uint32_t off) {
    return (uint32_t)b[off] << 8 | b[off + 1];
}
