// Shared set-up of the flyer kind's tests: an actor record, GAME.BIN's callees stubbed (each spoils R4,
// as a real callee may), the kernel's run-time routines, and work blocks handed out from a list.
#pragma once
#include <stdint.h>

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "guest/st072/st072.h"
#include "st072_rig.h"

namespace flyer {

constexpr uint32_t A = 0x060C1000u;                                       // the flyer
constexpr uint32_t C1 = 0x060C2000u, C2 = 0x060C2200u, C3 = 0x060C2400u;  // work blocks handed out

inline void spoil_r4(sh2_ctx &c) {
    c.r[4] = 0xDEADBEEFu;
}

struct rig {
    guest_fixture f{&st072_module};
    std::deque<uint32_t> blocks;  // what the allocator returns, in order (0 once empty)

    explicit rig(std::initializer_list<uint32_t> own_stubs = {}) {
        st072_runtime(f);
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] / 128 + ((c.r[4] % 128) != 0); });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = 0;
            if (!blocks.empty()) {
                c.r[0] = blocks.front();
                blocks.pop_front();
            }
        });
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C612, game::F_0606CE6E, game::F_0606925C, game::F_06069540,
              game::F_0606943C, game::F_0606C25C, game::F_0606AAAC, game::F_0606AB1C, game::F_0606AA00,
              game::F_0606AF0C, game::F_0606AF3E, game::F_06063B00, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606FDA0, game::F_0606F9C2,
              game::F_060780CA, game::F_0606F434, k0::F_060082B4})
            f.stub(a, spoil_r4);
        for (uint32_t a : own_stubs) f.stub(a, spoil_r4);
        for (uint32_t b : {A, C1, C2, C3}) f.fill(b, b + 440, 0);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
    }
    uint32_t run(uint32_t entry) {
        f.calls.clear();
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
    // The calls made, by address, without the run-time routines (the divisions, remainders, records).
    std::vector<call_rec> made() const {
        std::vector<call_rec> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601B6A0 && c.addr != k0::F_0601B7A4 && c.addr != k0::F_0601B86C &&
                c.addr != k0::F_0601BBBC && c.addr != k0::F_060094F4)
                v.push_back(c);
        return v;
    }
    // The same as names: the address's low six hex digits, blank-separated.
    std::string names() const {
        std::string s;
        for (const call_rec &c : made()) {
            if (!s.empty()) s.push_back(' ');
            s.append(gt_hex(c.addr), 2, 6);
        }
        return s;
    }
};

}  // namespace flyer
