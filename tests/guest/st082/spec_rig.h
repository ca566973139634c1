// Shared set-up of the special actor kind's tests: an actor, the kernel's record allocation handing
// out children from a list (0 = none free), and the services the routines call stubbed.
#pragma once
#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "guest/st082/st082.h"
#include "st082_rig.h"

constexpr uint32_t SP_A = 0x060C6000u;                                          // the actor
constexpr uint32_t SP_C1 = 0x060C7000u, SP_C2 = 0x060C7200u;                    // children handed out
constexpr uint32_t SP_X = 0x01000000u, SP_H = 0x00400000u, SP_D = 0x00600000u;  // the actor's position

inline std::string sp_names(const std::vector<call_rec> &v) {
    std::string s;
    for (const call_rec &r : v) s += gt_hex(r.addr) + " ";
    return s;
}
inline std::string sp_names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

// The actor at (SP_X, SP_H, SP_D), scales 1.0, facing `facing`, on the animation frame and timer given;
// children handed out in the order of `children`, their bytes 0x5A. Every service is stubbed.
inline void sp_rig(guest_fixture &f, uint8_t facing, uint8_t frame, uint16_t timer,
                   std::vector<uint32_t> children = {SP_C1, SP_C2}) {
    f.fill(SP_A, SP_A + 440, 0);
    for (uint32_t p : {SP_C1, SP_C2}) f.fill(p, p + 320, 0x5A);
    f.put32(SP_A + act::X, SP_X);
    f.put32(SP_A + act::HEIGHT, SP_H);
    f.put32(SP_A + act::FLOOR, SP_H + 0x00100000u);
    f.put32(SP_A + act::DEPTH, SP_D);
    f.put16(SP_A + act::SCALE, 0x0100);
    f.put16(SP_A + act::SCALE_X, 0x0100);
    f.put16(SP_A + act::SCALE_Y, 0x0100);
    f.put16(SP_A + act::DEPTH_BIAS, 40);
    f.put16(SP_A + act::COLOUR, 0x0123);
    f.put8(SP_A + act::BIT, 0x21);
    f.put8(SP_A + act::SAVED_SIDE, 0x43);
    f.put8(SP_A + act::FACING, facing);
    f.put8(SP_A + act::FRAME, frame);
    f.put16(SP_A + act::FRAME_TIMER, timer);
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
                       game::F_06077FFC, game::F_0606C5F0, game::F_0606C612, st082::F_060A354C})
        f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });  // the argument register spent
    f.c.r[4] = SP_A;
}

// The calls of one created child, in order: the count, the allocation and the five block services.
inline std::vector<uint32_t> sp_child_calls() {
    return {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC, game::F_0606CD04,
            game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8};
}

// Runs inner entry `addr` with a frame of `words` words already pushed (the saved PR `pr_index` words
// above R15): checks that the frame is removed and NEXT = the saved PR.
inline void sp_run_inner(guest_fixture &f, uint32_t addr, int words, int pr_index) {
    const uint32_t sp = f.c.r[15], pr = f.c.pr;
    f.c.r[15] -= 4u * (uint32_t)words;
    for (int i = 0; i < words; ++i) f.put32(f.c.r[15] + 4u * (uint32_t)i, 0x0E0E0E00u + (uint32_t)i);
    f.put32(f.c.r[15] + 4u * (uint32_t)pr_index, pr);
    f.c.pr = 0x06001234u;
    const uint32_t next = f.run_raw(addr);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(next), gt_hex(pr));
}
