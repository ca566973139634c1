// The five block clears every new 320-byte object gets, as (clearer, address) pairs in call order.
#pragma once
#include <stdint.h>

#include <utility>
#include <vector>

#include "guest/game/game.h"
#include "harness/guest_fixture.h"

using clear_list = std::vector<std::pair<uint32_t, uint32_t>>;

inline clear_list block_clears(const guest_fixture &f) {
    clear_list v;
    for (const call_rec &c : f.calls)
        for (uint32_t k :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            if (c.addr == k) v.emplace_back(c.addr, c.r[4]);
    return v;
}
// What block_clears holds after objects os were set up, in that order.
inline clear_list clears_of(std::initializer_list<uint32_t> os) {
    clear_list v;
    for (uint32_t o : os) {
        v.emplace_back(game::F_0606CCFC, o);
        v.emplace_back(game::F_0606CD04, o + 76);
        v.emplace_back(game::F_0606CD3A, o + 100);
        v.emplace_back(game::F_0606CD5C, o + 120);
        v.emplace_back(game::F_0606CDB8, o + 196);
    }
    return v;
}
