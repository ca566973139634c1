// Tests of ST091's first fighter kind: a zeroed actor, every callee of its steps stubbed (each leaves R4
// and R0 changed, as real ones may, unless a test gives R0), and the callees called, in order.
#pragma once
#include <stdint.h>

#include <initializer_list>
#include <vector>

#include "act_rig.h"
#include "guest/st091/st091.h"

constexpr uint32_t K3 = 0x060C3800u;

struct f1_rig {
    guest_fixture f{&st091_module};
    f1_rig() {
        f.fill(K3 - 64, K3 + act::SIZE + 64, 0xEE);
        f.fill(K3, K3 + act::SIZE, 0);
        for (uint32_t a :
             {game::F_0606C55E,  game::F_0606CE6E,  game::F_0606925C,  game::F_0606943C,  game::F_06069540,
              game::F_0606E0E0,  game::F_0606ADC4,  game::F_0606AE20,  game::F_0606AE7C,  game::F_0606AB4E,
              game::F_0606AAAC,  game::F_0606AAF4,  game::F_0606AA5C,  game::F_0606AA84,  game::F_0606AB1C,
              game::F_0606AA00,  game::F_0606C25C,  game::F_0606B144,  game::F_0606AFA2,  game::F_0606AF70,
              game::F_0606AF0C,  game::F_0606B058,  game::F_0606AFD4,  game::F_0606AED8,  game::F_0606B100,
              game::F_0606B0DE,  game::F_0606B0BC,  st091::F_0609A2BE, st091::F_0609A2F0, st091::F_0609A32A,
              st091::F_0609A372, st091::F_0609A3A6, st091::F_0609A438, st091::F_0609A482, st091::F_0609A4B6,
              st091::F_0609A4EA, st091::F_0609A518, st091::F_0609A57C, st091::F_0609A5B8, st091::F_0609A6D0,
              st091::F_0609A734, st091::F_0609A9BC})
            answer(a, 0xFFu);
    }
    // A stub that clobbers R4 and answers R0 = r0.
    void answer(uint32_t addr, uint32_t r0) {
        f.stub(addr, [r0](sh2_ctx &c) {
            c.r[4] = 0xDEADBEEFu;
            c.r[0] = r0;
        });
    }
    void put8(uint32_t off, uint32_t v) { f.put8(K3 + off, v); }
    void put16(uint32_t off, uint32_t v) { f.put16(K3 + off, v); }
    void put32(uint32_t off, uint32_t v) { f.put32(K3 + off, v); }
    uint32_t get8(uint32_t off) const { return f.get8(K3 + off); }
    uint32_t run(uint32_t entry) {
        f.calls.clear();
        f.c.r[4] = K3;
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
            if (c.r[4] != K3) return false;
        return true;
    }
};

// The completed byte of command slot n.
constexpr uint32_t f1_done(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
