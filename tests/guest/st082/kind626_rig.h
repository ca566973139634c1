// Tests of the fighter kind of case 626: a zeroed actor, every callee of its steps stubbed (each leaves
// R4 and R0 changed, as real ones may, unless a test gives R0), and the callees called, in order.
#pragma once
#include <stdint.h>

#include <initializer_list>
#include <vector>

#include "guest/st082/st082.h"
#include "st082_rig.h"

constexpr uint32_t K626 = 0x060C3800u;

// The 22 routines of the stage's motion modes.
inline const std::vector<uint32_t> &k626_motion_routines() {
    static const std::vector<uint32_t> v = {
        st082::F_0609F14A, st082::F_0609F1C6, st082::F_0609F2FC, st082::F_0609F194, st082::F_0609F508,
        st082::F_0609F5DE, st082::F_0609F6EC, st082::F_0609F942, st082::F_0609FB24, st082::F_0609FC6A,
        st082::F_0609FDC2, st082::F_0609FF14, st082::F_060A00F2, st082::F_060A0346, st082::F_060A0454,
        st082::F_060A06A4, st082::F_060A0988, st082::F_060A0A38, st082::F_060A0B32, st082::F_060A0DFA,
        st082::F_060A1068, st082::F_060A1294};
    return v;
}

struct k626_rig {
    guest_fixture f{&st082_module};
    k626_rig() {
        f.fill(K626 - 64, K626 + act::SIZE + 64, 0xEE);
        f.fill(K626, K626 + act::SIZE, 0);
        for (uint32_t a :
             {game::F_0606C55E,  game::F_0606CE6E,  game::F_0606925C,  game::F_0606943C,  game::F_06069540,
              game::F_0606E0E0,  game::F_0606ADC4,  game::F_0606AE20,  game::F_0606AE7C,  game::F_0606AB4E,
              game::F_0606AAAC,  game::F_0606AAF4,  game::F_0606AA5C,  game::F_0606AA84,  game::F_0606AB1C,
              game::F_0606AA00,  st082::F_0609EB96, st082::F_0609EBC8, st082::F_0609EBFA, st082::F_0609EC2E,
              st082::F_0609EC5A, st082::F_0609EC86, st082::F_0609ECD4, st082::F_0609ED7A, st082::F_0609EDAA,
              st082::F_0609EE00, st082::F_0609EE30, st082::F_0609EE60, st082::F_0609EE90, st082::F_0609EF50,
              st082::F_0609EF94, st082::F_0609F004, st082::F_0609F02C, st082::F_0609F06C, st082::F_0609F0A2,
              st082::F_0609F0D8})
            answer(a, 0xFFu);
        for (uint32_t a : k626_motion_routines()) answer(a, 0xFFu);
    }
    // A stub that clobbers R4 and answers R0 = r0.
    void answer(uint32_t addr, uint32_t r0) {
        f.stub(addr, [r0](sh2_ctx &c) {
            c.r[4] = 0xDEADBEEFu;
            c.r[0] = r0;
        });
    }
    void put8(uint32_t off, uint32_t v) { f.put8(K626 + off, v); }
    void put16(uint32_t off, uint32_t v) { f.put16(K626 + off, v); }
    void put32(uint32_t off, uint32_t v) { f.put32(K626 + off, v); }
    uint32_t get8(uint32_t off) const { return f.get8(K626 + off); }
    uint32_t run(uint32_t entry) {
        f.calls.clear();
        f.c.r[4] = K626;
        f.run(entry);
        return f.c.r[0];
    }
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    // Every callee was handed the actor in R4.
    bool all_given_actor() const {
        for (const call_rec &c : f.calls)
            if (c.r[4] != K626) return false;
        return true;
    }
};

// The completed flag of command slot n.
constexpr uint32_t k626_done(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
