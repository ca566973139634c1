// Shared set-up of the tests of the type B character's motion routines (ST043.BIN's type B, which other
// stages hold at a shift): an actor, the kernel's record allocation handing out children from a list
// (0 = none free), and the services the routines call stubbed.
#pragma once
#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "guest/st043/st043.h"
#include "harness/guest_fixture.h"
#include "stage/type_b_calls.h"

constexpr uint32_t TB_A = 0x060C6000u;                                          // the actor
constexpr uint32_t TB_C1 = 0x060C7000u, TB_C2 = 0x060C7200u;                    // children handed out
constexpr uint32_t TB_X = 0x00400000u, TB_H = 0x00100000u, TB_D = 0x00300000u;  // the actor's position

inline std::string tb_names(const std::vector<call_rec> &v) {
    std::string s;
    for (const call_rec &r : v) s += gt_hex(r.addr) + " ";
    return s;
}
inline std::string tb_names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

// The actor at (TB_X, TB_H, TB_D), scales 1.0, facing `facing`, on the animation frame and timer given;
// children handed out in the order of `children`. Every service the motion routines call is stubbed (the
// module's own at `shift` from the model's addresses).
inline void tb_rig(guest_fixture &f, uint8_t facing, uint8_t frame, uint16_t timer,
                   std::vector<uint32_t> children = {TB_C1, TB_C2}, uint32_t shift = 0) {
    f.fill(TB_A, TB_A + 440, 0);
    for (uint32_t p : {TB_C1, TB_C2}) f.fill(p, p + 320, 0x5A);
    f.put32(TB_A + act::X, TB_X);
    f.put32(TB_A + act::HEIGHT, TB_H);
    f.put32(TB_A + act::FLOOR, TB_H + 0x00100000u);
    f.put32(TB_A + act::DEPTH, TB_D);
    f.put16(TB_A + act::SCALE, 0x0100);
    f.put16(TB_A + act::SCALE_X, 0x0100);
    f.put16(TB_A + act::SCALE_Y, 0x0100);
    f.put16(TB_A + act::DEPTH_BIAS, 40);
    f.put16(TB_A + act::COLOUR, 0x0123);
    f.put8(TB_A + act::BIT, 0x21);
    f.put8(TB_A + act::SAVED_SIDE, 0x43);
    f.put8(TB_A + act::FACING, facing);
    f.put8(TB_A + act::FRAME, frame);
    f.put16(TB_A + act::FRAME_TIMER, timer);
    f.stub_ret(k0::F_060094F4, 3);
    auto list = std::make_shared<std::vector<uint32_t>>(children);
    f.stub(k0::F_06009478, [list, &f](sh2_ctx &c) {
        c.r[0] = 0;
        if (!list->empty()) {
            c.r[0] = list->front();
            list->erase(list->begin());
        }
        if (c.r[0]) {  // the run's header
            f.put16(c.r[0] + tsk::RUN, c.r[6]);
            f.put16(c.r[0] + tsk::STATE, 0);
            f.put32(c.r[0] + tsk::HANDLER, c.r[7]);
        }
    });
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_0606AA00, game::F_0606AA36,
                       game::F_0606ACC0, game::F_06077FFC, game::F_0606C5F0, game::F_0606C612,
                       st021::F_060A0244 + shift, st043::F_060A47B8 + shift, game::F_0606ABD6})
        f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });  // the argument register spent
    f.c.r[4] = TB_A;
}

// The calls of one created child, in order: the count, the allocation and the five block services.
inline std::vector<uint32_t> tb_child_calls() {
    return {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC, game::F_0606CD04,
            game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8};
}

// Runs inner entry `addr` with a frame of `words` words already pushed (the last pushed at R15, the
// saved PR `pr_index` words above it, -1 = none): checks that the frame is removed, NEXT = the saved PR
// (or PR) and returns NEXT.
inline uint32_t tb_run_inner(guest_fixture &f, uint32_t addr, int words, int pr_index) {
    const uint32_t sp = f.c.r[15], pr = f.c.pr;
    f.c.r[15] -= 4u * (uint32_t)words;
    for (int i = 0; i < words; ++i) f.put32(f.c.r[15] + 4u * (uint32_t)i, 0x0E0E0E00u + (uint32_t)i);
    if (pr_index >= 0) {
        f.put32(f.c.r[15] + 4u * (uint32_t)pr_index, pr);
        f.c.pr = 0x06001234u;
    }
    const uint32_t next = f.run_raw(addr);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(next), gt_hex(pr));
    return next;
}

// The five block services of child `p`, each with its block.
inline void tb_expect_blocks(const guest_fixture &f, uint32_t p) {
    const uint32_t fn[] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8};
    const uint32_t off[] = {0, 76, 100, 120, 196};
    for (int i = 0; i < 5; ++i) {
        const auto v = tb_calls_to(f, fn[i]);
        ASSERT_EQ(v.size(), 1u) << gt_hex(fn[i]);
        EXPECT_EQ(gt_hex(v[0].r[4]), gt_hex(p + off[i]));
    }
}
