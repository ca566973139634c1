// The pieces the tables of type B inner entries share: a row's registers (the T bit among them), the
// fields it sets before the run and checks after it, and the callees a run made.
#pragma once
#include <stdint.h>

#include <utility>
#include <vector>

#include "harness/guest_fixture.h"

namespace st103_inner {

constexpr int T_BIT = 16;  // a row's "register" 16 is the T bit

// A field of guest memory: its address, width in bytes (1, 2 or 4) and value.
struct field {
    uint32_t addr;
    uint8_t width;
    uint32_t value;
};
using regs = std::vector<std::pair<int, uint32_t>>;

inline void set_regs(guest_fixture &f, const regs &rs) {
    for (const auto &[r, v] : rs) {
        if (r == T_BIT) {
            f.c.t = v;
        } else {
            f.c.r[r] = v;
        }
    }
}
inline void put_field(guest_fixture &f, const field &d, uint32_t base = 0) {
    if (d.width == 1) f.put8(base + d.addr, d.value);
    if (d.width == 2) f.put16(base + d.addr, d.value);
    if (d.width == 4) f.put32(base + d.addr, d.value);
}
inline uint32_t get_field(const guest_fixture &f, const field &d, uint32_t base = 0) {
    return d.width == 1   ? f.get8(base + d.addr)
           : d.width == 2 ? f.get16(base + d.addr)
                          : f.get32(base + d.addr);
}
inline void expect_fields(const guest_fixture &f, const std::vector<field> &fields, uint32_t base = 0) {
    for (const field &d : fields) EXPECT_EQ(gt_hex(get_field(f, d, base)), gt_hex(d.value)) << gt_hex(d.addr);
}
inline std::vector<uint32_t> callees(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}
inline std::vector<uint32_t> cat(std::vector<uint32_t> a, const std::vector<uint32_t> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace st103_inner
