// Shared set-up of the special kind's motion-case tests: an actor, the kernel's record allocation
// handing out children from a list (0 = none free), a synthetic sine and cosine, and every service the
// cases call stubbed.
#pragma once
#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "guest/st082/st082.h"
#include "st082_rig.h"

constexpr uint32_t SM_A = 0x060C6000u;                                          // the actor
constexpr uint32_t SM_C1 = 0x060C7000u, SM_C2 = 0x060C7200u;                    // children handed out
constexpr uint32_t SM_X = 0x01000000u, SM_H = 0x00100000u, SM_D = 0x00300000u;  // the actor's position
constexpr uint32_t SR = game::SPAWN_REQUEST;

// The synthetic trigonometry: distinct, signed, from the angle alone.
inline int16_t sm_sine(uint32_t angle) {
    return (int16_t)(((int32_t)(angle & 0x3FF) - 300) * 7);
}
inline int16_t sm_cosine(uint32_t angle) {
    return (int16_t)(1000 - (int32_t)(angle & 0x3FF) * 3);
}

inline std::string sm_names(const std::vector<call_rec> &v) {
    std::string s;
    for (const call_rec &r : v) s += gt_hex(r.addr) + " ";
    return s;
}
inline std::string sm_names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

// The actor at (SM_X, SM_H, SM_D) over its floor, scales 1.0, facing `facing`, on the animation frame
// and timer given; children handed out in the order of `children`.
inline void sm_rig(guest_fixture &f, uint8_t facing, uint8_t frame, uint16_t timer,
                   std::vector<uint32_t> children = {SM_C1, SM_C2}) {
    f.fill(SM_A, SM_A + 440, 0);
    for (uint32_t p : {SM_C1, SM_C2}) f.fill(p, p + 320, 0x5A);
    f.fill(SR, SR + 56, 0x5A);
    f.put32(SM_A + act::X, SM_X);
    f.put32(SM_A + act::HEIGHT, SM_H);
    f.put32(SM_A + act::FLOOR, SM_H + 0x00400000u);
    f.put32(SM_A + act::DEPTH, SM_D);
    f.put16(SM_A + act::SCALE, 0x0100);
    f.put16(SM_A + act::SCALE_X, 0x0100);
    f.put16(SM_A + act::SCALE_Y, 0x0100);
    f.put16(SM_A + act::DEPTH_BIAS, 40);
    f.put8(SM_A + act::BIT, 0x21);
    f.put8(SM_A + act::SAVED_SIDE, 0x43);
    f.put8(SM_A + act::FACING, facing);
    f.put8(SM_A + act::FRAME, frame);
    f.put16(SM_A + act::FRAME_TIMER, timer);
    st082_runtime(f);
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
    f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)sm_sine(c.r[4]); });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)sm_cosine(c.r[4]); });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_0606AA00, game::F_0606ACC0,
                       game::F_0606ABD6, game::F_06077FFC, game::F_0606C5F0, st082::F_0609EFD8,
                       st082::F_0609EEC0, st082::F_0609EEFA, st082::F_0609F10E})
        f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });  // the argument register spent
    f.c.r[4] = SM_A;
}

// The calls that make one child, in order: the count, the allocation and the five block services.
inline std::vector<uint32_t> sm_child_calls() {
    return {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC, game::F_0606CD04,
            game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8};
}
inline std::vector<uint32_t> operator+(std::vector<uint32_t> a, const std::vector<uint32_t> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The calls without the run-time division and remainder and the trigonometry.
inline std::vector<call_rec> sm_services(const guest_fixture &f) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr != k0::F_0601B6A0 && r.addr != k0::F_0601B7A4 && r.addr != k0::F_06009764 &&
            r.addr != k0::F_06009772 && r.addr != k0::F_06012336)
            v.push_back(r);
    return v;
}
// The five block services of child `p`, each with its block, and the allocation's arguments.
inline void sm_expect_child(const guest_fixture &f, uint32_t p, uint32_t handler) {
    const auto alloc = calls_to(f, k0::F_06009478);
    ASSERT_FALSE(alloc.empty());
    EXPECT_EQ(gt_hex(alloc[0].r[4]), gt_hex(0xB0));
    EXPECT_EQ(gt_hex(alloc[0].r[5]), gt_hex(0x210));
    EXPECT_EQ(alloc[0].r[6], 3u);
    EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(handler));
    EXPECT_EQ(gt_hex(calls_to(f, k0::F_060094F4)[0].r[4]), gt_hex(0x140));
    const uint32_t fn[] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8};
    const uint32_t off[] = {0, 76, 100, 120, 196};
    for (int i = 0; i < 5; ++i) {
        const auto v = calls_to(f, fn[i]);
        ASSERT_FALSE(v.empty()) << gt_hex(fn[i]);
        EXPECT_EQ(gt_hex(v[0].r[4]), gt_hex(p + off[i]));
    }
}
// The stat copy from the actor to `p`.
inline void sm_expect_stats(const guest_fixture &f, uint32_t p) {
    const auto v = calls_to(f, game::F_0606F434);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(gt_hex(v[0].r[4]), gt_hex(SM_A));
    EXPECT_EQ(gt_hex(v[0].r[5]), gt_hex(p));
}
