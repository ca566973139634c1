// Shared set-up of the stage kinds' tests: one actor record over a non-zero background, run with R4 =
// the actor, and the addresses of the calls it made.
#pragma once
#include <stdint.h>

#include <initializer_list>
#include <vector>

#include "guest/st021/module.h"
#include "harness/guest_fixture.h"

constexpr uint32_t KIND_ACTOR = 0x060C1000u;

struct kind_rig {
    guest_fixture f{&st021_module};
    kind_rig() { f.fill(KIND_ACTOR, KIND_ACTOR + 440, 0xEE); }
    void run(uint32_t entry) {
        f.c.r[4] = KIND_ACTOR;
        f.run(entry);
    }
    void stubs(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

// The random generator scripted with up to five values.
inline void kind_script(guest_fixture &f, const std::vector<uint32_t> &v) {
    switch (v.size()) {
    case 1: f.random_script({v[0]}); break;
    case 2: f.random_script({v[0], v[1]}); break;
    case 3: f.random_script({v[0], v[1], v[2]}); break;
    case 4: f.random_script({v[0], v[1], v[2], v[3]}); break;
    case 5: f.random_script({v[0], v[1], v[2], v[3], v[4]}); break;
    default: break;
    }
}
